/*
 * Answers standard input one line at a time: AnswerEachLine pulls lines through ReadLine, hands
 * each to a callback and folds the outcomes into one exit status, and AnswerEachHand adds the
 * parsing and wording of a hand on top. A line that is too long is reported, then dropped with
 * SkipRestOfLine before the next read.
 */
#include "cli/lines.h"

#include <exception>
#include <istream>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cli/text.h"

namespace zumeko::cli {

LineRead ReadLine(std::istream &in, std::ostream &out, std::string &line) {
    line.clear();
    std::streambuf *buffer = in.rdbuf();
    if (!buffer || !in.good())
        return LineRead::End;
    // Nothing more waits in the buffer or the pipe: whoever sends the input
    // may be waiting for the answers so far before sending more.
    if (buffer->in_avail() <= 0)
        out.flush();
    using Traits = std::istream::traits_type;
    for (;;) {
        // sgetc only peeks, so the byte that makes a line too long is still unread on return.
        const Traits::int_type c = buffer->sgetc();
        if (Traits::eq_int_type(c, Traits::eof())) {
            // Reading the buffer directly leaves the stream's state alone, so the end is recorded
            // here. A last line without a break is still returned; the next call then stops at the
            // good() test.
            in.setstate(std::ios::eofbit);
            if (line.empty())
                return LineRead::End;
            break;
        }
        const char ch = Traits::to_char_type(c);
        // The line may hold one byte more than the cap: the CR of a CR LF line.
        const bool full = line.size() > kMaxLineBytes;
        // With kMaxLineBytes + 1 bytes held, a break ends the line only after a CR, which is
        // dropped below. Otherwise it stays unread, or SkipRestOfLine would swallow the following
        // line.
        if (ch == '\n' && !(full && line.back() != '\r')) {
            buffer->sbumpc();
            break;
        }
        if (full)
            return LineRead::TooLong;  // the line break stays for SkipRestOfLine
        line.push_back(ch);
        buffer->sbumpc();
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    // Only input that ended without a line break can still be over the cap here, by one byte.
    return line.size() > kMaxLineBytes ? LineRead::TooLong : LineRead::Line;
}

void SkipRestOfLine(std::istream &in) {
    in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
}

std::string LineTooLongText() {
    return Fill(Text(QT_TRANSLATE_NOOP("zumeko-cli", "这一行超过了 %1 MiB")),
                {std::to_string(kMaxLineBytes >> 20)});
}

int AnswerEachLine(Context &ctx, const std::function<LineAnswer(std::string_view)> &answer) {
    int status = kExitOk;
    std::string line;
    for (;;) {
        const LineRead read = ReadLine(ctx.in, ctx.out, line);
        if (read == LineRead::End)
            break;
        if (read == LineRead::TooLong) {
            // Flushed at once, because skipping the rest may wait for the sender.
            ctx.out << "error: " << LineTooLongText() << std::endl;
            status = kExitUsage;
            SkipRestOfLine(ctx.in);
            continue;
        }
        try {
            const LineAnswer answered = answer(line);
            ctx.out << answered.text << '\n';
            // A "no" must not replace the kExitUsage of an earlier line.
            if (answered.no && status == kExitOk)
                status = kExitNo;
        } catch (const std::exception &e) {
            ctx.out << "error: " << e.what() << '\n';
            status = kExitUsage;
        }
    }
    return status;
}

int AnswerEachHand(Context &ctx, const std::function<std::vector<int>(std::string_view)> &read,
                   const std::function<HandAnswer(const std::vector<int> &)> &answer) {
    return AnswerEachLine(ctx, [&](std::string_view line) {
        const std::vector<int> values = read(line);
        const HandAnswer answered = answer(values);
        return LineAnswer{ValuesAnswer(values, answered ? *answered : NoSolutionText()), !answered};
    });
}

std::string NoSolutionText() {
    return Text(QT_TRANSLATE_NOOP("zumeko-cli", "无解"));
}

int PrintHandAnswer(std::ostream &out, const HandAnswer &answer) {
    out << (answer ? *answer : NoSolutionText()) << '\n';
    return answer ? kExitOk : kExitNo;
}

}  // namespace zumeko::cli
