/*
 * Turns the bytes of a skin file into a filled Skin, or throws a SkinFileError that carries the
 * line and the fault. Parser walks the bytes line by line: CheckText vets the raw line, then
 * ReadSectionHeader or ReadKey handles it according to FStage, and StoreValue writes the value
 * through the matching KeyRule. The first fault ends the parse by exception, so a half-filled Skin
 * never reaches the caller. A style-sheet section takes the rest of the text and ends the walk.
 * CheckComplete runs last, because only then can a missing section or key be told from one still
 * to come.
 */
#include "core/skinfile.h"

#include "core/ascii.h"
#include "core/posixfile.h"
#include "core/skinkeys.h"
#include "core/stylesheet.h"
#include "core/utf8.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <system_error>
#include <tuple>
#include <utility>

namespace zumeko {
namespace {

using skinkeys::KeyRule;
using skinkeys::KeyRules;
using skinkeys::kSections;
using skinkeys::kStyleSheetSection;
using skinkeys::ValueType;

// Carriage returns are left out on purpose of this set: CheckText has refused them before a line
// is trimmed.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back()))
        s.remove_suffix(1);
    return s;
}

// `s` cut to at most kMaxQuotedBytes, never inside a character; whether it was cut.
std::pair<std::string, bool> Cut(std::string_view s) {
    if (s.size() <= kMaxQuotedBytes)
        return {std::string(s), false};
    std::size_t end = kMaxQuotedBytes;
    // s[end] is the first byte left out. If it is a continuation byte (10xxxxxx), the cut would
    // split a character, so the end moves back to that character's lead byte. A two-byte character
    // at bytes 39 and 40 is dropped whole and 39 bytes remain.
    while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80)
        --end;
    return {std::string(s.substr(0, end)), true};
}

// For the English message only. A SkinFault gets the same cut text without quotes or dots, with
// the cut told by its flag (see Quoting).
std::string Quoted(std::string_view s) {
    const auto [shown, cut] = Cut(s);
    return "\"" + shown + (cut ? "..." : "") + "\"";
}

SkinFault Fault(SkinProblem problem) {
    SkinFault fault;
    fault.problem = problem;
    return fault;
}

SkinFault Fault(SkinProblem problem, const KeyRule &rule) {
    SkinFault fault = Fault(problem);
    fault.section = rule.section;
    fault.key = rule.key;
    return fault;
}

// Takes the fault by value and hands it back, as Limits does, so that calls can be nested around
// Fault() in a single expression.
SkinFault Quoting(SkinFault fault, std::string_view text) {
    std::tie(fault.text, fault.cut) = Cut(text);
    return fault;
}

SkinFault Limits(SkinFault fault, long long low, long long high) {
    fault.low = low;
    fault.high = high;
    return fault;
}

std::string ByteHex(unsigned char b) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "0x%02X", b);
    return buf;
}

// Good for one file only: the stage, the seen lists and the Skin build up during Parse and are not
// reset.
class Parser {
public:
    explicit Parser(std::string_view fileName) : FFileName(fileName) {}

    Skin Parse(std::string_view bytes);

private:
    // `what` says the fault in English for what(); the windows word `fault`.
    [[noreturn]] void Fail(int line, SkinFault fault, const std::string &what) const {
        std::string message =
            "The skin file \"" + FFileName + "\" is damaged and was not loaded.\n";
        if (line > 0)
            message += "Line " + std::to_string(line) + ": ";
        throw SkinFileError(SkinFileError::Kind::Damaged, message + what, FFileName, line,
                            std::move(fault));
    }
    // Shared by the first header and the first key. Blank lines and comments ahead of [Skin] do
    // not lead here, since Parse skips them.
    [[noreturn]] void FailNotSkinFile(int lineNo) const {
        Fail(lineNo, Fault(SkinProblem::NotSkinFile),
             "This is not a Zumeko skin file: it must begin with the [Skin] section.");
    }
    // Reached in stage ExpectFormat, either by a key other than Format or by another section
    // header that comes too early.
    [[noreturn]] void FailFormatNotFirst(int lineNo) const {
        SkinFault fault = Fault(SkinProblem::FormatNotFirst);
        fault.number = kSkinFormatVersion;
        Fail(lineNo, std::move(fault),
             "The [Skin] section must begin with Format = " + std::to_string(kSkinFormatVersion) +
                 ".");
    }

    void CheckText(std::string_view line, int lineNo) const;
    void ReadKey(std::string_view line, int lineNo);
    void ReadFormat(std::string_view key, std::string_view value, int lineNo);
    void ReadSectionHeader(std::string_view line, int lineNo);
    void StoreValue(const KeyRule &rule, std::string_view value, int lineNo);
    Rgb ParseColour(std::string_view text, const KeyRule &rule, int lineNo) const;
    Fill ParseFill(std::string_view text, const KeyRule &rule, int lineNo) const;
    void ReadStyleSheet(std::string_view rest, int firstLine);
    void CheckComplete() const;

    // Moves forward only: the [Skin] header leads to ExpectFormat, an accepted Format to Body, and
    // the style-sheet section to Done. A file without a style sheet ends in Body.
    enum class Stage { BeforeSkin, ExpectFormat, Body, Done };

    std::string FFileName;
    Skin FSkin;
    Stage FStage = Stage::BeforeSkin;
    // Taken from the section tables and not from the file's spelling, so it can be compared with a
    // rule's section by plain ==.
    std::string_view FSection;  // canonical name of the open section
    std::vector<std::pair<std::string_view, int>> FSeenSections;  // name, line
    // Points into the table of KeyRules(), so a key is recognised by the address of its rule.
    std::vector<const KeyRule *> FSeenKeys;
};

void Parser::CheckText(std::string_view line, int lineNo) const {
    // The loop has no step of its own: DecodeUtf8 moves pos past the character it reads. The lead
    // byte is therefore kept beforehand for the messages.
    for (std::size_t pos = 0; pos < line.size();) {
        const auto byte = static_cast<unsigned char>(line[pos]);
        // Tested before the control characters below, which would also catch it but with a less
        // helpful message. Lines are split at LF, so a carriage return in the last place is taken
        // for half of a CR LF pair.
        if (byte == '\r') {
            if (pos + 1 == line.size()) {
                Fail(lineNo, Fault(SkinProblem::WindowsLineEnding),
                     "The line ends in a carriage return and a line feed (Windows line "
                     "endings); save the file with plain line feeds.");
            }
            Fail(lineNo, Fault(SkinProblem::LoneCarriageReturn),
                 "A carriage return that does not end the line.");
        }
        bool valid = true;
        const char32_t cp = DecodeUtf8(line, pos, &valid);
        if (!valid) {
            SkinFault fault = Fault(SkinProblem::NotUtf8);
            fault.number = byte;
            Fail(lineNo, std::move(fault),
                 "The file holds binary data or text that is not UTF-8 (byte " + ByteHex(byte) +
                     ").");
        }
        if (cp == 0xFEFF)
            Fail(lineNo, Fault(SkinProblem::ByteOrderMarkInside),
                 "A byte-order mark in the middle of the file.");
        // Refuses the C0 controls except tab, and also DEL with the C1 range up to U+009F. The
        // test is on the decoded character, because bytes from 0x80 to 0x9F are normal inside
        // longer UTF-8 sequences.
        if ((cp < 0x20 && cp != '\t') || (cp >= 0x7F && cp < 0xA0)) {
            SkinFault fault = Fault(SkinProblem::ControlCharacter);
            fault.number = byte;
            Fail(lineNo, std::move(fault),
                 "The file holds binary data (control character " + ByteHex(byte) + ").");
        }
    }
}

void Parser::ReadSectionHeader(std::string_view line, int lineNo) {
    // Parse calls this only for a trimmed line with '[' in front and ']' at the back, so it has at
    // least two characters and size() - 2 cannot wrap. "[ Skin ]" has 8, of which the middle 6 are
    // trimmed to "Skin".
    const std::string_view name = Trim(line.substr(1, line.size() - 2));
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsAsciiLetter)) {
        Fail(lineNo, Quoting(Fault(SkinProblem::BadSectionHeader), line),
             "Bad section header " + Quoted(line) + ".");
    }
    // Judged before the name is looked up, so a file of another kind is reported as not being a
    // skin file and not as having an unknown section.
    if (FStage == Stage::BeforeSkin) {
        if (!SameName(name, "Skin")) {
            FailNotSkinFile(lineNo);
        }
        // Goes on to the lookup below, so that [Skin] itself is recorded as open and seen.
        FStage = Stage::ExpectFormat;
    } else if (FStage == Stage::ExpectFormat) {
        FailFormatNotFirst(lineNo);
    }
    std::string_view canonical;
    for (std::string_view known : kSections) {
        if (SameName(known, name))
            canonical = known;
    }
    // Kept apart from kSections because CheckComplete demands each section listed there, while a
    // style sheet may be absent.
    if (SameName(name, kStyleSheetSection))
        canonical = kStyleSheetSection;
    if (canonical.empty()) {
        SkinFault fault = Fault(SkinProblem::UnknownSection);
        fault.section = Cut(name).first;
        Fail(lineNo, std::move(fault), "Unknown section [" + std::string(name) + "].");
    }
    // A section cannot be reopened, even with other keys. The line stored with each name lets the
    // message point to the first opening.
    for (const auto &[seen, seenLine] : FSeenSections) {
        if (seen == canonical) {
            SkinFault fault = Fault(SkinProblem::SectionTwice);
            fault.section = canonical;
            fault.firstLine = seenLine;
            Fail(lineNo, std::move(fault),
                 "Section [" + std::string(canonical) + "] appears twice (first at line " +
                     std::to_string(seenLine) + ").");
        }
    }
    FSeenSections.emplace_back(canonical, lineNo);
    FSection = canonical;
}

void Parser::ReadFormat(std::string_view key, std::string_view value, int lineNo) {
    if (!SameName(key, "Format"))
        FailFormatNotFirst(lineNo);
    // Six digits at most keep std::stoi well within int, and a sign is refused because it is not a
    // digit.
    if (value.empty() || value.size() > 6 || !std::all_of(value.begin(), value.end(), IsDigit)) {
        Fail(lineNo, Quoting(Fault(SkinProblem::FormatNotNumber), value),
             "Format must be a whole number, not " + Quoted(value) + ".");
    }
    const int format = std::stoi(std::string(value));
    if (format < kSkinFormatVersion) {
        // Thrown directly and not through Fail, which would put the file name and line in front:
        // the message must be exactly kOlderSkinMessage. With version 2, "Format = 1" ends here
        // and "Format = 3" in the branch below.
        throw SkinFileError(SkinFileError::Kind::Older, std::string(kOlderSkinMessage), FFileName,
                            lineNo);
    }
    if (format > kSkinFormatVersion) {
        SkinFault fault = Fault(SkinProblem::NewerFormat);
        fault.number = format;
        fault.high = kSkinFormatVersion;
        Fail(lineNo, std::move(fault),
             "The file is made for a newer version of Zumeko (format " + std::to_string(format) +
                 "; this program reads format " + std::to_string(kSkinFormatVersion) + ").");
    }
    FSkin.format = format;
    // Format does not pass through ReadKey's bookkeeping, so it is marked as seen here. This
    // relies on its rule being the first of the table; otherwise CheckComplete would miss Format
    // and a second Format line would not count as a repeat.
    FSeenKeys.push_back(&KeyRules().front());
    FStage = Stage::Body;
}

void Parser::ReadKey(std::string_view line, int lineNo) {
    // Only the first '=' splits the line, so "Name = a=b" gives the value "a=b".
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) {
        Fail(lineNo, Quoting(Fault(SkinProblem::NotKeyLine), line),
             "Expected a [Section], a Key = Value line or a comment, not " + Quoted(line) + ".");
    }
    const std::string_view key = Trim(line.substr(0, eq));
    const std::string_view value = Trim(line.substr(eq + 1));
    // The empty test must come first, as front() needs at least one character.
    if (key.empty() || !IsAsciiLetter(key.front()) ||
        !std::all_of(key.begin(), key.end(),
                     [](char c) { return IsAsciiLetter(c) || IsDigit(c); })) {
        Fail(lineNo, Quoting(Fault(SkinProblem::BadKeyName), key),
             "Bad key name " + Quoted(key) + ".");
    }
    // The form of the line is checked before the stage, so a first line without '=' is reported as
    // no key line, while a well-formed key ahead of [Skin] ends here.
    if (FStage == Stage::BeforeSkin) {
        FailNotSkinFile(lineNo);
    }
    // Must come before the lookup and the repeat check: until Format is accepted, no other key is
    // considered.
    if (FStage == Stage::ExpectFormat) {
        ReadFormat(key, value, lineNo);
        return;
    }
    // The section is part of the match because names such as Background and Text occur in several
    // sections. FSection is already canonical, so only the key needs the case-blind comparison.
    const KeyRule *rule = nullptr;
    for (const KeyRule &r : KeyRules()) {
        if (r.section == FSection && SameName(r.key, key))
            rule = &r;
    }
    if (!rule) {
        SkinFault fault = Fault(SkinProblem::UnknownKey);
        fault.section = FSection;
        fault.key = Cut(key).first;
        Fail(
            lineNo, std::move(fault),
            "Unknown key \"" + std::string(key) + "\" in section [" + std::string(FSection) + "].");
    }
    if (std::find(FSeenKeys.begin(), FSeenKeys.end(), rule) != FSeenKeys.end()) {
        Fail(lineNo, Fault(SkinProblem::KeyTwice, *rule),
             "Key " + std::string(rule->key) + " in section [" + std::string(rule->section) +
                 "] is set twice.");
    }
    FSeenKeys.push_back(rule);
    StoreValue(*rule, value, lineNo);
}

Rgb Parser::ParseColour(std::string_view text, const KeyRule &rule, int lineNo) const {
    auto hex = [](char c) -> int {
        if (IsDigit(c))
            return c - '0';
        c = AsciiLower(c);
        return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
    };
    // The length is tested first, so neither text[0] nor the loop below can read past the end.
    // Short forms such as "#FFF" are refused.
    bool ok = text.size() == 7 && text[0] == '#';
    for (std::size_t i = 1; ok && i < 7; ++i)
        ok = hex(text[i]) >= 0;
    if (!ok) {
        Fail(lineNo, Quoting(Fault(SkinProblem::BadColour, rule), text),
             "Bad colour " + Quoted(text) + " for " + std::string(rule.key) + " in section [" +
                 std::string(rule.section) + "]: write a colour as #RRGGBB.");
    }
    // Joins two hex digits into a byte; the check above has made sure that hex() cannot return -1
    // here. "#1A2b3C" gives 1*16+10 = 26, 2*16+11 = 43 and 3*16+12 = 60.
    auto byteAt = [&](std::size_t i) {
        return static_cast<std::uint8_t>(hex(text[i]) * 16 + hex(text[i + 1]));
    };
    return Rgb{byteAt(1), byteAt(3), byteAt(5)};
}

Fill Parser::ParseFill(std::string_view text, const KeyRule &rule, int lineNo) const {
    Fill fill;
    // A leading '#' settles that this is a plain colour, so anything after its six digits is
    // refused as a bad colour and not as a bad fill.
    if (!text.empty() && text.front() == '#') {
        fill.stops = {ParseColour(text, rule, lineNo)};
        return fill;
    }
    std::string_view args;
    // The parenthesis is part of the prefix, so a blank before it is refused. The offsets 9 and 10
    // are the lengths of the two prefixes and must change with them.
    if (StartsWithCaseBlind(text, "gradient(")) {
        args = text.substr(9);
    } else if (StartsWithCaseBlind(text, "hgradient(")) {
        args = text.substr(10);
        fill.horizontal = true;
    } else {
        Fail(lineNo, Quoting(Fault(SkinProblem::BadFill, rule), text),
             "Bad fill " + Quoted(text) + " for " + std::string(rule.key) + " in section [" +
                 std::string(rule.section) +
                 "]: write #RRGGBB, gradient(#RRGGBB, #RRGGBB) or hgradient(...).");
    }
    // The value arrives trimmed, so the parenthesis must be its last character. The empty test
    // covers a bare "gradient(", for which back() would be invalid.
    if (args.empty() || args.back() != ')') {
        Fail(lineNo, Fault(SkinProblem::GradientUnclosed, rule),
             "The gradient for " + std::string(rule.key) + " in section [" +
                 std::string(rule.section) + "] lacks its closing parenthesis.");
    }
    args.remove_suffix(1);
    std::vector<std::string_view> parts;
    for (std::size_t comma; (comma = args.find(',')) != std::string_view::npos;) {
        parts.push_back(Trim(args.substr(0, comma)));
        args.remove_prefix(comma + 1);
    }
    // The piece after the last comma is added even when empty. "gradient()" thus yields one part
    // and fails the count, while "gradient(#000000,)" yields two and fails in ParseColour.
    parts.push_back(Trim(args));
    if (parts.size() < 2 || parts.size() > 4) {
        SkinFault fault = Limits(Fault(SkinProblem::GradientStops, rule), 2, 4);
        fault.number = static_cast<long long>(parts.size());
        Fail(lineNo, std::move(fault),
             "A gradient takes 2 to 4 colours (" + std::string(rule.key) + " in section [" +
                 std::string(rule.section) + "]).");
    }
    // A new Fill already holds one default stop, which would otherwise become an extra first
    // colour of the gradient.
    fill.stops.clear();
    for (std::string_view part : parts)
        fill.stops.push_back(ParseColour(part, rule, lineNo));
    return fill;
}

void Parser::StoreValue(const KeyRule &rule, std::string_view value, int lineNo) {
    // The pointer carries no type, so each cast below must name the type of the member that the
    // table pairs with this ValueType.
    void *field = rule.field(FSkin);
    switch (rule.type) {
        case ValueType::Colour:
            *static_cast<Rgb *>(field) = ParseColour(value, rule, lineNo);
            break;
        case ValueType::FillValue:
            *static_cast<Fill *>(field) = ParseFill(value, rule, lineNo);
            break;
        case ValueType::Integer: {
            std::string_view digits = value;
            const bool negative = !digits.empty() && digits.front() == '-';
            if (negative)
                digits.remove_prefix(1);
            // The digit limit keeps std::stoi from overflowing before the range is tested. "+5" is
            // refused since '+' is not a digit, and a lone "-" leaves no digits.
            const bool ok = !digits.empty() && digits.size() <= 6 &&
                            std::all_of(digits.begin(), digits.end(), IsDigit);
            // The 0 for bad input is only a filler. The !ok test below is what refuses it, since 0
            // can lie within a key's range, as it does for the button radius.
            const int number = ok ? std::stoi(std::string(digits)) * (negative ? -1 : 1) : 0;
            if (!ok || number < rule.min || number > rule.max) {
                Fail(
                    lineNo,
                    Limits(Quoting(Fault(SkinProblem::BadNumber, rule), value), rule.min, rule.max),
                    std::string(rule.key) + " in section [" + std::string(rule.section) +
                        "] must be a whole number from " + std::to_string(rule.min) + " to " +
                        std::to_string(rule.max) + ", not " + Quoted(value) + ".");
            }
            *static_cast<int *>(field) = number;
            break;
        }
        case ValueType::Text: {
            // Counts characters and not bytes by skipping continuation bytes; a two-byte letter
            // counts as one. This holds because CheckText has already accepted the line as valid
            // UTF-8.
            const auto length = std::count_if(value.begin(), value.end(), [](char c) {
                return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            });
            if (length < rule.min || length > rule.max) {
                Fail(lineNo, Limits(Fault(SkinProblem::TextLength, rule), rule.min, rule.max),
                     std::string(rule.key) + " in section [" + std::string(rule.section) +
                         "] must be " + (rule.min > 0 ? "1" : "0") + " to " +
                         std::to_string(rule.max) + " characters long.");
            }
            *static_cast<std::string *>(field) = std::string(value);
            break;
        }
    }
}

void Parser::ReadStyleSheet(std::string_view rest, int firstLine) {
    auto lineOf = [&](std::size_t offset) {
        return firstLine + static_cast<int>(std::count(rest.begin(), rest.begin() + offset, '\n'));
    };
    // A fragment that Qt cannot parse would drop the whole look, so only what it reads passes.
    const StyleSheetScan scan = ScanStyleSheet(rest);
    // The urls are judged before the scan's own problem, so when a fragment has both faults, the
    // picture name is the one reported.
    for (const StyleSheetUrl &url : scan.urls) {
        if (!IsSkinPictureName(url.target)) {
            // The span runs from the 'u' to just past the closing parenthesis. For "url(a.png)" it
            // is 10 long: 4 skips "url(" and 10 - 5 leaves the 5 characters of "a.png".
            const std::string_view inside = rest.substr(url.begin + 4, url.end - url.begin - 5);
            Fail(lineOf(url.begin), Quoting(Fault(SkinProblem::PictureOutsideFolder), inside),
                 "url(" + std::string(inside) +
                     ") must name a picture in the skin's own folder, like "
                     "url(button.png).");
        }
        FSkin.pictures.push_back(url.target);
    }
    if (scan.problem) {
        SkinFault fault = Fault(SkinProblem::StyleSheet);
        fault.sheet = *scan.problem;
        Fail(lineOf(scan.problem->offset), std::move(fault), scan.problem->what);
    }
    // Kept as written, with bare picture names; ResolveStyleSheet puts in the folder later.
    FSkin.styleSheet = std::string(rest);
}

void Parser::CheckComplete() const {
    for (std::string_view section : kSections) {
        const bool seen = std::any_of(FSeenSections.begin(), FSeenSections.end(),
                                      [&](const auto &s) { return s.first == section; });
        if (!seen) {
            SkinFault fault = Fault(SkinProblem::MissingSection);
            fault.section = section;
            Fail(0, std::move(fault), "The section [" + std::string(section) + "] is missing.");
        }
        // The loop variable must stay a reference: FSeenKeys holds addresses of the table's own
        // rules, which a copy would never match.
        for (const KeyRule &rule : KeyRules()) {
            if (rule.section == section && rule.required &&
                std::find(FSeenKeys.begin(), FSeenKeys.end(), &rule) == FSeenKeys.end()) {
                Fail(0, Fault(SkinProblem::MissingKey, rule),
                     "The key " + std::string(rule.key) + " is missing from section [" +
                         std::string(section) + "].");
            }
        }
    }
}

Skin Parser::Parse(std::string_view bytes) {
    if (bytes.size() > kMaxSkinFileBytes) {
        SkinFault fault = Fault(SkinProblem::TooLarge);
        fault.number = static_cast<long long>(bytes.size());
        fault.high = kMaxSkinFileBytes;
        Fail(0, std::move(fault),
             "The file is too large for a skin (" + std::to_string(bytes.size()) +
                 " bytes; at most " + std::to_string(kMaxSkinFileBytes) + ").");
    }
    // One encoding and one line ending, so that what an editor shows is what
    // the program reads: a byte-order mark or CR LF endings name themselves.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
        Fail(1, Fault(SkinProblem::ByteOrderMarkAtStart),
             "The file begins with a byte-order mark; save it as UTF-8 without one.");
    int lineNo = 0;
    std::size_t pos = 0;
    while (pos < bytes.size()) {
        ++lineNo;
        // Without a further line feed find() gives npos, and the minimum turns that into the end
        // of the bytes, so a last line without LF is read too.
        const std::size_t end = std::min(bytes.find('\n', pos), bytes.size());
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end + 1;
        // Runs on the raw line ahead of trimming and skipping, so comments must obey the text
        // rules as well.
        CheckText(line, lineNo);
        line = Trim(line);
        // A leading '#' cannot be mistaken for a colour, which only stands after a key and its
        // '='.
        if (line.empty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            ReadSectionHeader(line, lineNo);
            if (FSection == kStyleSheetSection) {
                // After a last line without LF, pos is one past the size, and substr() would throw
                // std::out_of_range; hence the test.
                std::string_view rest = pos < bytes.size() ? bytes.substr(pos) : std::string_view{};
                // Every line of the fragment meets the same text rules.
                std::string sheet;
                int sheetLine = lineNo;
                // Copies the lines untrimmed and skips none, since '#' opens an id selector in a
                // style sheet and not a comment. Each copied line ends in LF, even the last, so
                // lines in the copy keep the count of the file.
                for (std::size_t p = 0; p < rest.size();) {
                    ++sheetLine;
                    const std::size_t e = std::min(rest.find('\n', p), rest.size());
                    std::string_view l = rest.substr(p, e - p);
                    p = e + 1;
                    CheckText(l, sheetLine);
                    sheet.append(l).push_back('\n');
                }
                ReadStyleSheet(sheet, lineNo + 1);
                FStage = Stage::Done;
                break;
            }
            continue;
        }
        ReadKey(line, lineNo);
    }
    if (FStage == Stage::BeforeSkin || FStage == Stage::ExpectFormat) {
        // Only a file of nothing but blanks counts as empty; one that holds just comments gets the
        // message below.
        if (bytes.find_first_not_of(" \t\r\n") == std::string_view::npos)
            Fail(0, Fault(SkinProblem::Empty), "The file is empty.");
        Fail(0, Fault(SkinProblem::NoSkinSection),
             "This is not a Zumeko skin file: it has no [Skin] section with its Format.");
    }
    CheckComplete();
    return FSkin;
}

}  // namespace

// The buffer fits exactly: '#', six digits and the closing NUL. ParseColour reads the result back,
// as it takes hex digits in either case.
std::string Rgb::ToHex() const {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x", r, g, b);
    return buf;
}

Rgb Fill::Average() const {
    // Guards the division below, because stops is a public member that can be emptied; the result
    // is then black.
    if (stops.empty())
        return Rgb{};
    int r = 0, g = 0, b = 0;
    for (const Rgb &c : stops)
        r += c.r, g += c.g, b += c.b;
    // Each stop weighs the same and the division rounds down: black and white give 255 / 2 = 127
    // in each channel.
    const int n = static_cast<int>(stops.size());
    return Rgb{static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n),
               static_cast<std::uint8_t>(b / n)};
}

Skin ParseSkin(std::string_view bytes, std::string_view fileName) {
    return Parser(fileName).Parse(bytes);
}

Skin ReadSkinFile(const std::filesystem::path &path) {
    // Goes through u8string() so that the name is UTF-8 in messages on every platform, whatever
    // its native path encoding; the copy turns char8_t into char byte by byte.
    const std::u8string u8name = path.filename().u8string();
    const std::string name(u8name.begin(), u8name.end());
    // One byte more than allowed tells a too-large file from a full one.
    const posix::FileBytes file = posix::ReadWhole(path, kMaxSkinFileBytes);
    if (!file.exists || file.error) {
        // A file that does not exist is given the matching standard error code, so that
        // systemError() tells the cause in both cases.
        const std::error_code error =
            file.exists ? file.error : std::make_error_code(std::errc::no_such_file_or_directory);
        throw SkinFileError(
            SkinFileError::Kind::Unreadable,
            "The skin file \"" + name + "\" cannot be read (" + error.message() + ").", name, 0, {},
            error);
    }
    return ParseSkin(file.bytes, name);
}

std::string ResolveStyleSheet(const Skin &skin, std::string_view folder) {
    // Passing the text and not the Skin selects the other overload, so this does not call itself.
    return ResolveStyleSheet(skin.styleSheet, folder);
}

}  // namespace zumeko
