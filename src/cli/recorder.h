// How zumeko-cli keeps the rounds it plays in the player's records, and how
// it words what the records store reports.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>

#include "core/records.h"

namespace zumeko::cli {

// One sentence per problem the store reported, each on a line of its own on
// err; nothing when all is well. `whenPlaying` says the rounds being played
// are not kept where that follows.
void PrintStoreReport(std::ostream &err, const RecordStore &store, const StoreLoad &load,
                      bool whenPlaying);

// The rounds of one session of play. A round starts at Dealt and ends at the
// next Dealt, at End or when the recorder goes; each is appended as it ends.
class RoundRecorder {
public:
    // store: none keeps nothing. Problems go to err, each once.
    RoundRecorder(std::optional<RecordStore> store, std::ostream &err);
    ~RoundRecorder();
    RoundRecorder(const RoundRecorder &) = delete;
    RoundRecorder &operator=(const RoundRecorder &) = delete;

    void Dealt(const std::array<int, 4> &values, std::optional<Band> band, double steadyNow);
    // A right answer: the first one of the round reads now() for its time.
    void Right(const std::function<double()> &now);
    void Peeked();
    void Hinted();
    void End();

private:
    std::optional<RecordStore> store_;
    std::ostream &err_;
    bool failureReported_ = false;
    std::optional<RoundRecord> round_;
    double dealtAt_ = 0;
};

}  // namespace zumeko::cli
