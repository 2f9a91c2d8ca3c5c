// zumeko-cli as a function over streams: the terminal companion's commands,
// runnable in-process by tests, with the clocks it reads made injectable.
#pragma once

#include <functional>
#include <iosfwd>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/round.h"

namespace zumeko {

// Seconds on a steady clock (its origin is of no meaning).
double SteadySeconds();

struct CliEnv {
    // The time-of-day reading that seeds each deal.
    TimeOfDayClock timeOfDay = SystemTimeOfDayMs;
    // A steady clock in seconds, for the time a round of play takes.
    std::function<double()> secondsNow = SteadySeconds;
    // The wall clock, for the date of the daily hands and of the records.
    EpochClock epochNow = SystemEpochMs;
};

// args are the command-line arguments after the program name. Answers the
// exit status: 0 success (solved, right), 1 a well-formed "no" (no solution,
// wrong answer), 2 a usage or input error, reported on err.
int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err);

// Takes "--lang zh|en" or "--lang=zh|en" (the language of every text shown, wherever it
// stands) out of `args` into `language`. Answers 0, or 2 after telling err when the option
// lacks its value or names another language.
int TakeLanguageOption(std::vector<std::string> &args, std::optional<std::string> &language,
                       std::ostream &err);
int RunCli(std::span<const std::string> args, std::istream &in, std::ostream &out,
           std::ostream &err, const CliEnv &env);

}  // namespace zumeko
