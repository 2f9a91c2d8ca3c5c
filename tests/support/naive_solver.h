// The straightforward solver that builds the text of every trial as it goes:
// the yardstick for the real solver's speed and the reference for its output.
#pragma once

#include <cmath>
#include <span>
#include <string>
#include <vector>

namespace zumeko::naive {

// Joins two of the live numbers into one, depth first, until a single number is left that meets
// the target. Slots 0 to n - 1 of FValues and FTexts are live and go in step: Combine picks a
// pair, Try puts the result in slot i and recurses with n - 1. A hit returns through the levels
// without undoing anything, so its text stays in slot 0.
class NaiveSolver {
public:
    std::string Solve(std::span<const int> values, int target) {
        FTarget = target;
        FValues.assign(values.begin(), values.end());
        FTexts.clear();
        for (int v : values)
            FTexts.push_back(std::to_string(v));
        return Combine(int(values.size())) ? FTexts[0] : std::string();
    }

private:
    bool Combine(int n) {
        // Division leaves rounding errors: 8/(3-8/3) may miss 24 by a hair, so the match has a
        // tolerance.
        if (n <= 1 && std::fabs(FValues[0] - FTarget) <= 1e-6L)
            return true;
        for (int i = 0; i < n; ++i) {
            for (int j = i + 1; j < n; ++j) {
                const long double a = FValues[i], b = FValues[j];
                const std::string ta = FTexts[i], tb = FTexts[j];
                // The last live number fills the gap at j; deeper calls don't write slot n - 1, so
                // undoing needs only i and j.
                FValues[j] = FValues[n - 1];
                FTexts[j] = FTexts[n - 1];
                if (Try("(" + ta + "+" + tb + ")", a + b, i, n))
                    return true;
                if (Try("(" + ta + "-" + tb + ")", a - b, i, n))
                    return true;
                if (Try("(" + tb + "-" + ta + ")", b - a, i, n))
                    return true;
                if (Try("(" + ta + "*" + tb + ")", a * b, i, n))
                    return true;
                if (b != 0 && Try("(" + ta + "/" + tb + ")", a / b, i, n))
                    return true;
                if (a != 0 && Try("(" + tb + "/" + ta + ")", b / a, i, n))
                    return true;
                FValues[i] = a;
                FValues[j] = b;
                FTexts[i] = ta;
                FTexts[j] = tb;
            }
        }
        return false;
    }

    bool Try(std::string text, long double value, int i, int n) {
        FTexts[i] = std::move(text);
        FValues[i] = value;
        return Combine(n - 1);
    }

    long double FTarget = 0;
    std::vector<long double> FValues;
    std::vector<std::string> FTexts;
};

}  // namespace zumeko::naive
