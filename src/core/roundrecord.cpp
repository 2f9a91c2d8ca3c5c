// One kept round: its line in the records file, and the summary of many.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/linecursor.h"
#include "core/records.h"

namespace zumeko {
namespace {

// The largest value a card is worth under any rules (J Q K at 11 to 13).
constexpr int kMaxValue = Rules{FaceValues::ElevenToThirteen}.MaxValue();

}  // namespace

// Writes seven fields parted by spaces, in the order ParseRecordLine reads them, so the two must
// change together. A hand 3 3 8 8 dealt at 1000, without a band, solved in 4200 ms with no peek
// and one hint, gives "1000 3,3,8,8 - solved 4200 0 1". Rules, mode, card numbers and checks are
// not written, so a line read back has their defaults.
std::string FormatRecordLine(const RoundRecord &round) {
    std::string line = std::to_string(round.dealtAtMs);
    for (std::size_t k = 0; k < 4; ++k) {
        line += k == 0 ? ' ' : ',';
        line += std::to_string(round.values[k]);
    }
    line += ' ';
    line += round.band ? BandKeyword(*round.band) : "-";
    line += round.solved ? " solved " : " unsolved ";
    line += round.solved && round.solveMs ? std::to_string(*round.solveMs) : "-";
    line += round.peeked ? " 1 " : " 0 ";
    line += std::to_string(round.hints);
    return line;
}

std::optional<RoundRecord> ParseRecordLine(std::string_view line) {
    // Lets a line with a CRLF ending through; the carriage return would otherwise fail the check
    // at the end that nothing is left over.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (line.size() > kMaxRecordLine)
        return std::nullopt;
    RoundRecord round;
    std::int64_t n = 0;
    if (!TakeNumber(line, kMaxRecordMs, round.dealtAtMs))
        return std::nullopt;
    for (std::size_t k = 0; k < 4; ++k) {
        // The line does not say its rules, so values are held to the widest range, 1 to 13. The
        // zero has to be refused separately, since kMaxValue is only the upper bound.
        if (!TakeChar(line, k == 0 ? ' ' : ',') || !TakeNumber(line, kMaxValue, n) || n < 1)
            return std::nullopt;
        round.values[k] = static_cast<int>(n);
    }
    if (!TakeChar(line, ' '))
        return std::nullopt;
    const std::string_view band = TakeWord(line);
    // A dash means a hand without a rating; any other word must be a known band or the whole line
    // is refused.
    if (band != "-") {
        round.band = ParseBand(band);
        if (!round.band)
            return std::nullopt;
    }
    if (!TakeChar(line, ' '))
        return std::nullopt;
    const std::string_view result = TakeWord(line);
    if (result != "solved" && result != "unsolved")
        return std::nullopt;
    round.solved = result == "solved";
    if (!TakeChar(line, ' '))
        return std::nullopt;
    // A dash leaves solveMs empty and is accepted after "solved" too, since NoteRight can drop the
    // time. A number after "unsolved" is refused.
    if (!TakeChar(line, '-')) {
        std::int64_t ms = 0;
        if (!round.solved || !TakeNumber(line, kMaxRecordMs, ms))
            return std::nullopt;
        round.solveMs = ms;
    }
    if (!TakeChar(line, ' ') || !TakeNumber(line, 1, n))
        return std::nullopt;
    round.peeked = n == 1;
    // Anything left after the hints refuses the line, so longer lines are not read in part.
    if (!TakeChar(line, ' ') || !TakeNumber(line, kMaxRecordHints, n) || !line.empty())
        return std::nullopt;
    round.hints = static_cast<int>(n);
    return round;
}

std::string_view OutcomeKeyword(Outcome outcome) {
    switch (outcome) {
        case Outcome::Solved:
            return "solved";
        case Outcome::Unsolved:
            return "unsolved";
        case Outcome::Skipped:
            return "skipped";
    }
    return "unsolved";
}

Outcome RoundRecord::Result() const {
    if (solved)
        return Outcome::Solved;
    // When checks is none, nobody knows whether an answer was tried, so the round falls through to
    // Unsolved instead of Skipped.
    if (checks && *checks == 0 && hints == 0 && !peeked)
        return Outcome::Skipped;
    return Outcome::Unsolved;
}

// The one definition of the figures, over rounds in memory; the database
// keeps the same figures up to date as rounds are added (recordsdb.cpp).
RecordSummary Summarize(std::span<const RoundRecord> rounds) {
    RecordSummary summary;
    std::array<std::vector<std::int64_t>, 4> times;  // the bands, then overall
    std::array<std::size_t, 4> runs{};
    const auto count = [&](RecordFigures &figures, std::vector<std::int64_t> &solveTimes,
                           std::size_t &run, const RoundRecord &round) {
        ++figures.rounds;
        const Outcome outcome = round.Result();
        // A skipped round counts among the rounds but leaves before the streak is touched, so it
        // neither extends nor breaks one. Unaided, skipped, unaided, hinted gives a best streak of
        // 2 and a current run of 0.
        if (outcome == Outcome::Skipped) {
            ++figures.skipped;
            return;
        }
        if (round.solved)
            ++figures.solved;
        if (round.Unaided()) {
            ++figures.unaided;
            figures.bestStreak = std::max(figures.bestStreak, ++run);
            if (round.solveMs)
                solveTimes.push_back(*round.solveMs);
        } else {
            run = 0;
        }
    };
    for (const RoundRecord &round : rounds) {
        count(summary.overall, times[3], runs[3], round);
        if (round.band) {
            // The band's numeric value is the index into bands, times and runs, so it must stay
            // within 0 to 2; slot 3 belongs to the overall figures.
            const auto b = static_cast<std::size_t>(*round.band);
            count(summary.bands[b], times[b], runs[b], round);
        }
    }
    const std::vector<std::int64_t> &all = times[3];
    const std::size_t recent = std::min(all.size(), kRecentSolveTimes);
    // Must come before finish runs on times[3]: nth_element reorders that vector, and the last
    // entries would no longer be the latest solves.
    summary.recentSolveMs.assign(all.end() - static_cast<std::ptrdiff_t>(recent), all.end());
    const auto finish = [](RecordFigures &figures, std::vector<std::int64_t> &solveTimes,
                           std::size_t run) {
        // Set before the early return, because a streak can exist without a single solve time.
        figures.streak = run;
        if (solveTimes.empty())
            return;
        figures.bestMs = *std::min_element(solveTimes.begin(), solveTimes.end());
        const std::size_t mid = solveTimes.size() / 2;
        std::nth_element(solveTimes.begin(), solveTimes.begin() + mid, solveTimes.end());
        std::int64_t median = solveTimes[mid];
        // With an even count, mid is the upper of the two middle times, and the lower one is the
        // largest of those before it. For 4, 10, 7, 20 that is 10 and 7, giving 7 + 3 / 2 = 8 in
        // whole ms. Halving the difference avoids adding two large times.
        if (solveTimes.size() % 2 == 0) {
            const std::int64_t lower =
                *std::max_element(solveTimes.begin(), solveTimes.begin() + mid);
            median = lower + (median - lower) / 2;
        }
        figures.medianMs = median;
    };
    for (std::size_t b = 0; b < 3; ++b)
        finish(summary.bands[b], times[b], runs[b]);
    finish(summary.overall, times[3], runs[3]);
    return summary;
}

}  // namespace zumeko
