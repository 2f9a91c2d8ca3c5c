// A keeper of rounds in memory for the game session's tests: it remembers
// what it was given, counts the calls that matter, and answers the problems
// a test tells it to.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "core/keeper.h"

namespace zumeko::testing {

struct FakeKeeper : RoundKeeper {
    std::vector<RoundRecord> kept;
    std::vector<StoreProblem> answer;  // what each Keep answers
    int opened = 0;
    int cleared = 0;

    std::vector<StoreProblem> Open() override {
        ++opened;
        return {};
    }
    std::vector<StoreProblem> Keep(const RoundRecord &round) override {
        kept.push_back(round);
        return answer;
    }
    std::optional<RecordSummary> Summary(std::vector<StoreProblem> &,
                                         std::optional<Rules>) override {
        return Summarize(kept);
    }
    bool ForEachRound(const std::function<void(const RoundRecord &)> &visit,
                      std::vector<StoreProblem> &) override {
        for (const RoundRecord &round : kept)
            visit(round);
        return true;
    }
    std::vector<StoreProblem> Clear() override {
        ++cleared;
        kept.clear();
        return {};
    }
    std::vector<StoreProblem> Close() override {
        ++closed;
        return {};
    }
    int closed = 0;
};

}  // namespace zumeko::testing
