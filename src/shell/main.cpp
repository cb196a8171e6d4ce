#include "shell/mainLoop.h"

int main() {
    intro();
    return mainLoop();
}
