// zumeko-cli: the game of 24 in the terminal.
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli.h"

int main(int argc, char **argv) {
    // Output is buffered and flushed when no more input waits (see cli/lines.h),
    // instead of once for every line read.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = zumeko::RunCli(args, std::cin, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
