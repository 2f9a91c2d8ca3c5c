// Standard input line by line, read the same way by every command that reads
// lines: a cap on a line's length, and output that reaches a pipe in time.
#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "cli/commands.h"

namespace zumeko::cli {

// The longest line read, line break not counted: 1 MiB. A longer line is
// refused as soon as its first 1 MiB is in, and the rest of it is skipped
// without being kept.
inline constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;

enum class LineRead {
    Line,     // line holds the next line, without its line break or a CR before it
    TooLong,  // the next line passed kMaxLineBytes; the rest of it is still unread
    End,      // no more input
};

// Before reading, flushes out when no more input is waiting, so that a
// program at the other end of a pipe sees each answer before it has to send
// the next line, while input that is all there is answered in large writes.
LineRead ReadLine(std::istream &in, std::ostream &out, std::string &line);

// Skips the rest of a line that ReadLine found too long, through its line break.
void SkipRestOfLine(std::istream &in);

// Why a line longer than kMaxLineBytes is refused, in the player's language.
std::string LineTooLongText();

// The answer to one line of standard input: its text, and whether it is a "no" (a hand
// without a solution, an entry that is not right) that makes the exit status kExitNo.
struct LineAnswer {
    std::string text;
    bool no = false;
};

// Prints answer(line) as one line for each line of standard input, or
// "error: REASON" for a line that answer throws for and for a line longer
// than kMaxLineBytes. Answers kExitUsage if any line had an error, else
// kExitNo if any answer was a "no", else kExitOk.
int AnswerEachLine(Context &ctx, const std::function<LineAnswer(std::string_view)> &answer);

// Each line of standard input as a hand, read by `read`, answered as the hand commands
// answer it: "A B C D -> ANSWER", or "A B C D -> " and the no-solution line (a "no").
int AnswerEachHand(Context &ctx, const std::function<std::vector<int>(std::string_view)> &read,
                   const std::function<HandAnswer(const std::vector<int> &)> &answer);

}  // namespace zumeko::cli
