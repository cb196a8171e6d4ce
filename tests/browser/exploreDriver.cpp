// Runs one browser visit in the current directory and prints how it ended, for the real-window
// tests: explore [packIndex [solved level path]]. Prints
// "chosen=<0|1> path=<path> packIndex=<n> size=<w>x<h>".
#include <SFML/Graphics/RenderWindow.hpp>
#include <cstdlib>
#include <iostream>
#include <unistd.h>

#include "browser/explorer.h"
#include "catalogue/sauvegarde.h"

int main(int argc, char** argv) {
    int packIndex = argc > 1 ? std::atoi(argv[1]) : 0;
    if (argc > 2) sauvegarde::levelList.push_back(argv[2]);
    ::alarm(30);  // a visit that never gets its input must not hang the test run
    sf::RenderWindow window;
    std::string path = "untouched";
    const bool chosen = explore(path, window, packIndex);
    std::cout << "chosen=" << chosen << " path=" << path << " packIndex=" << packIndex << " size=" << window.getSize().x
              << "x" << window.getSize().y << std::endl;
    return 0;
}
