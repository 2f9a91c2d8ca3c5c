// The yardstick for `zumeko-cli solve` as a whole process: the same lines in
// and out (the hand, then its solution or the Chinese no-solution line), read and written the plain
// way (std::getline on the tied, synced standard streams) and solved by the naive search.
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "support/naive_solver.h"

int main() {
    zumeko::naive::NaiveSolver solver;
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::vector<int> values;
        for (int v; words >> v;)
            values.push_back(v);
        const std::string solution = solver.Solve(values, 24);
        for (int v : values)
            std::cout << v << ' ';
        std::cout << "-> " << (solution.empty() ? "无解" : solution) << '\n';
    }
}
