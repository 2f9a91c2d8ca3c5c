// zumeko-cli's ways to play: the options of play that choose a mode, what
// play shows of the mode in force, and the daily command.
#pragma once

#include <cstddef>
#include <ostream>
#include <span>
#include <string>

#include "core/modes.h"
#include "core/session.h"

namespace zumeko::cli {

struct PlayMode {
    Mode mode = Mode::Classic;
    int seconds = kDefaultChallengeSeconds;  // a challenge's
};

// --daily, --practice or --challenge SECONDS (also --challenge=SECONDS) at
// args[k]; moves k past a value. False for another word; throws UsageError
// for a second mode or a number of seconds out of 1 to kMaxChallengeSeconds.
bool ReadPlayMode(std::span<const std::string> args, std::size_t &k, PlayMode &mode);

// The line play shows of the mode with each hand; empty in classic.
std::string ModeStatusLine(const GameSession &session);
// What a challenge came to: the score, the best and the place, then the
// hands solved and missed with a solution each; the last line "score: N".
void PrintChallengeResult(std::ostream &out, const ChallengeResult &result);
// "Zumeko 每日 2027-01-02 ●●●○● 1:42", for sharing.
std::string DailyShareLine(const CivilDate &date, const DailyResult &result);
// The line a challenge's hint or peek gets.
std::string NoHelpText();

}  // namespace zumeko::cli
