// The reader of the text store of earlier versions, for its import into the
// database: a header line "zumeko-records 1", then one round per line.
#include "core/linecursor.h"
#include "core/recordsdb.h"

namespace zumeko {
namespace {

constexpr std::string_view kHeaderWord = "zumeko-records";

// The version a header line names; none when it is not a header.
std::optional<int> HeaderVersion(std::string_view line) {
    if (!line.starts_with(kHeaderWord))
        return std::nullopt;
    line.remove_prefix(kHeaderWord.size());
    std::int64_t v = 0;
    if (!TakeChar(line, ' ') || !TakeNumber(line, 1'000'000, v) || !line.empty() || v < 1)
        return std::nullopt;
    return static_cast<int>(v);
}

}  // namespace

TextStoreReader::TextStoreReader(std::function<void(const RoundRecord &)> visit)
    : visit_(std::move(visit)) {}

void TextStoreReader::Feed(std::string_view bytes) {
    if (!bytes.empty())
        empty_ = false;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end != std::string_view::npos && line_.empty()) {
            // A whole line in this piece, the usual case: read where it is.
            const std::string_view whole = bytes.substr(0, end);
            bytes.remove_prefix(end + 1);
            if (whole.size() > kMaxRecordLine + 1)
                ++read_.skippedLines;
            else
                Line(whole);
            continue;
        }
        const std::string_view piece = bytes.substr(0, end);
        if (!overlong_) {
            const std::size_t room = kMaxRecordLine + 1 - line_.size();
            line_.append(piece.substr(0, room));
            overlong_ = piece.size() > room;
        }
        if (end == std::string_view::npos)
            return;
        bytes.remove_prefix(end + 1);
        if (overlong_)
            ++read_.skippedLines;
        else
            Line(line_);
        line_.clear();
        overlong_ = false;
    }
}

void TextStoreReader::Line(std::string_view line) {
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (first_) {
        first_ = false;
        if (const std::optional<int> version = HeaderVersion(line)) {
            read_.version = *version;
            return;
        }
        ++read_.skippedLines;  // no header: damaged, yet its rounds are read
        if (!ParseRecordLine(line))
            return;
    }
    if (line.empty())
        return;
    if (std::optional<RoundRecord> round = ParseRecordLine(line)) {
        ++read_.rounds;
        visit_(*round);
    } else {
        ++read_.skippedLines;
    }
}

TextStoreRead TextStoreReader::Finish() {
    // Text after the last line break: an interrupted write when it is short
    // enough to be one, else damage.
    if (overlong_)
        ++read_.skippedLines;
    else if (!line_.empty())
        read_.tornTail = true;
    line_.clear();
    overlong_ = false;
    return read_;
}

TextStoreRead ReadTextStore(std::string_view text,
                            const std::function<void(const RoundRecord &)> &visit) {
    TextStoreReader reader(visit);
    reader.Feed(text);
    return reader.Finish();
}

}  // namespace zumeko
