#include "shell/commandLine.h"
#include "shell/dataFolder.h"
#include "shell/mainLoop.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    if (const std::optional<int> status = answerCommandLine(argc, argv, std::cout, std::cerr)) return *status;
    std::error_code ignored;
    if (const std::optional<std::string> line = notADataFolder(std::filesystem::current_path(ignored))) {
        std::cerr << *line << '\n';
        return 1;
    }
    readScreenChoice();
    intro();
    return mainLoop(codeToPlay(argc, argv));
}
