// zumeko-cli: the game of 24 in the terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char **argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return zumeko::RunCli(args, std::cin, std::cout, std::cerr);
}
