/*
 * Checks the form of a Qt style sheet without building a tree, and turns its picture names into
 * paths. ScanStyleSheet runs one Scanner, which searches the whole text for forbidden constructs
 * and then walks it once, from rules down through selectors, blocks, values and terms. These steps
 * share one reading place, FP, and one result, FOut, which takes the url(...) parts they read and
 * the first fault, thrown up to Run as Stop. ResolveStyleSheet scans again and splices the folder
 * in at the recorded offsets, so it accepts only a sheet without a problem.
 */
#include "core/stylesheet.h"

#include <algorithm>
#include <stdexcept>

#include "core/ascii.h"

namespace zumeko {
namespace {

// Letters and '_'. CSS also lets non-ASCII characters into names, but Qt does not read all of
// them, so they may stand only in quotes and comments.
bool IsNameStart(char c) {
    return IsAsciiLetter(c) || c == '_';
}
bool IsNameChar(char c) {
    return IsNameStart(c) || IsDigit(c) || c == '-';
}
// A carriage return is not a blank here, so it is refused wherever it stands outside quotes and
// comments.
bool IsWhite(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Reads a sheet by recursive descent; the first problem ends the reading.
class Scanner {
public:
    // Keeps a view, not a copy: the text must outlive the scanner.
    explicit Scanner(std::string_view sheet) : FS(sheet) {}

    // Good for one call, since it moves FOut away and leaves FP where the reading ended. After a
    // fault the result still holds the urls read before it, beside the problem.
    StyleSheetScan Run() {
        try {
            // Goes first, so a forbidden construct is reported even when a syntax fault stands
            // earlier in the sheet, and String can rely on there being no backslashes.
            CheckForbidden();
            for (;;) {
                SkipBlanks();
                if (AtEnd())
                    break;
                if (Peek() == '}')
                    Fail(FP, StyleSheetFault::CloseWithoutOpen, "A '}' without its '{'.");
                if (Peek() == '{')
                    Fail(FP, StyleSheetFault::OpenWithoutSelector,
                         "A '{' without a selector before it.");
                Rule();
            }
        } catch (const Stop &) {
        }
        return std::move(FOut);
    }

private:
    // Carries nothing, because Fail has already put the details in FOut; it only unwinds the
    // nested calls to Run.
    struct Stop {};

    // `what` says the problem in English; `name` and `found` are its figures.
    [[noreturn]] void Fail(std::size_t at, StyleSheetFault fault, std::string what,
                           std::string_view name = {}, std::string_view found = {}) {
        StyleSheetProblem problem;
        problem.offset = at;
        problem.fault = fault;
        // Both figures are copied and cut to a fixed number of bytes, so a huge token in the sheet
        // cannot swell the problem.
        problem.name = std::string(name.substr(0, kMaxStyleSheetNameBytes));
        problem.found = std::string(found.substr(0, kMaxStyleSheetNameBytes));
        problem.what = std::move(what);
        FOut.problem = std::move(problem);
        throw Stop{};
    }

    bool AtEnd() const { return FP >= FS.size(); }
    // Gives '\0' past the end, so looking ahead needs no bounds check. A sheet may hold a real
    // '\0' as well, which is why callers that must tell the two apart also ask AtEnd.
    char Peek(std::size_t ahead = 0) const {
        return FP + ahead < FS.size() ? FS[FP + ahead] : '\0';
    }

    // The character at the reading place, "" at the end.
    std::string_view HereChar() const {
        if (AtEnd())
            return {};
        std::size_t n = 1;
        // Takes in the UTF-8 continuation bytes (10xxxxxx), so a message never shows half a
        // character: for the bytes C3 A9, A9 & C0 is 80 and n becomes 2.
        while (FP + n < FS.size() && (static_cast<unsigned char>(FS[FP + n]) & 0xC0) == 0x80)
            ++n;
        return FS.substr(FP, n);
    }

    // The character at the reading place, for a message.
    std::string Here() const {
        if (AtEnd())
            return "the end of the sheet";
        std::string here(1, '\'');  // not "'" + ...: GCC 12 at -O3 warns about it, wrongly
        here += HereChar();
        here += '\'';
        return here;
    }

    // What does not belong at the reading place; a '(' gets its own advice, since a blank
    // before a function's parenthesis is the usual slip.
    // `fault` names what was expected after `name`, `expected` says it in English.
    [[noreturn]] void Unexpected(StyleSheetFault fault, const std::string &expected,
                                 std::string_view name = {}) {
        // The special cases come before the general message, because each explains the slip better
        // than "Expected ..." would. Callers can therefore get a fault other than the one they
        // passed.
        if (static_cast<unsigned char>(Peek()) >= 0x80)
            Fail(FP, StyleSheetFault::NonAscii,
                 "Characters beyond ASCII may stand only in quotes and comments.");
        if (FInBlock && Peek() == '{')
            Fail(FP, StyleSheetFault::NestedRule, "A '{' inside a rule: rules do not nest.");
        if (Peek() == '(') {
            Fail(FP, StyleSheetFault::BlankBeforeParenthesis,
                 "A '(' must follow its function's name with no blank between, as in "
                 "url(button.png) or rgb(0, 0, 0).");
        }
        Fail(FP, fault, "Expected " + expected + ", not " + Here() + ".", name, HereChar());
    }

    void CheckForbidden() {
        // Looks at every byte, those in comments and quoted texts included, and leaves FP alone,
        // so the walk still starts at 0.
        for (std::size_t i = 0; i < FS.size(); ++i) {
            if (FS[i] == '\\')
                Fail(i, StyleSheetFault::Backslash, "Backslashes are not allowed in [StyleSheet].");
            if (FS[i] == '@')
                Fail(i, StyleSheetFault::AtRule,
                     "At-rules such as @import are not allowed in [StyleSheet].");
            if (StartsWithCaseBlind(FS.substr(i), "qproperty-"))
                Fail(i, StyleSheetFault::QProperty,
                     "qproperty- settings are not allowed in [StyleSheet].");
        }
    }

    // Skips blanks and comments; true when there was a blank (a comment alone separates
    // nothing).
    bool SkipBlanks() {
        bool blank = false;
        for (;;) {
            if (IsWhite(Peek()) && !AtEnd()) {
                ++FP;
                blank = true;
            } else if (Peek() == '/' && Peek(1) == '*') {
                const std::size_t end = FS.find("*/", FP + 2);
                if (end == std::string_view::npos)
                    Fail(FP, StyleSheetFault::CommentUnclosed, "A comment that never ends.");
                FP = end + 2;
            } else {
                return blank;
            }
        }
    }

    // The length of the name at the reading place, 0 when there is none.
    std::size_t NameLength() const {
        // One leading '-' is allowed if a letter or '_' follows: "-qt-x" gives 5, while "-1" and
        // "--x" give 0. Nothing is consumed, so callers use this to decide what comes next.
        std::size_t n = Peek() == '-' ? 1 : 0;
        if (!IsNameStart(Peek(n)) || FP + n >= FS.size())
            return 0;
        while (FP + n < FS.size() && IsNameChar(FS[FP + n]))
            ++n;
        return n;
    }

    std::string_view Name() {
        // With no name here the result is empty and FP stays put. The view points into the sheet,
        // so it stays good as FP moves on.
        const std::size_t n = NameLength();
        const std::string_view name = FS.substr(FP, n);
        FP += n;
        return name;
    }

    void NeedName(const char *after) {
        if (Name().empty())
            Unexpected(StyleSheetFault::ExpectedNameAfter,
                       std::string("a name after '") + after + "'", after);
    }

    void String() {
        const char quote = Peek();
        // Stops at the same kind of quote or at a line end, whichever is first; the other kind of
        // quote is plain text. There are no escaped quotes to consider, as CheckForbidden has
        // refused every backslash.
        const std::size_t end = FS.find_first_of(std::string{quote, '\n'}, FP + 1);
        if (end == std::string_view::npos || FS[end] != quote)
            Fail(FP, StyleSheetFault::QuoteUnclosed,
                 "A quoted text that does not end on its line.");
        FP = end + 1;
    }

    // Reads selectors separated by commas, then one block. A comma commits to another selector, so
    // "QLabel, {" fails in Selector.
    void Rule() {
        for (;;) {
            Selector();
            SkipBlanks();
            if (Peek() != ',')
                break;
            ++FP;
            SkipBlanks();
        }
        if (AtEnd())
            Fail(FP, StyleSheetFault::SelectorWithoutBlock,
                 "A selector without its { } block at the end of the sheet.");
        if (Peek() != '{')
            Unexpected(StyleSheetFault::ExpectedBlock, "'{' or ',' after the selector");
        Block();
    }

    void Selector() {
        if (!Compound())
            Unexpected(StyleSheetFault::ExpectedSelector, "a selector such as QPushButton or *");
        for (;;) {
            const bool blank = SkipBlanks();
            const char c = Peek();
            if (c == '>' || c == '+' || c == '~') {
                ++FP;
                SkipBlanks();
                if (!Compound())
                    Unexpected(StyleSheetFault::ExpectedSelectorAfter,
                               std::string("a selector after '") + c + "'", std::string(1, c));
            } else if (blank && (NameLength() > 0 || c == '*' || c == '#' || c == '.' || c == '[' ||
                                 c == ':')) {
                // The result can be ignored: the condition has made sure that something starts
                // here, so Compound either moves on or fails.
                Compound();
            } else {
                return;
            }
        }
    }

    // A type name or '*' and what narrows it; false when there is nothing of the kind.
    bool Compound() {
        bool any = false;
        if (NameLength() > 0) {
            Name();
            any = true;
        } else if (Peek() == '*') {
            ++FP;
            any = true;
        }
        // The step sets any after each narrowing part, so ":hover" or "#ok" alone is a compound
        // too.
        for (;; any = true) {
            const char c = Peek();
            if (c == '#' || c == '.') {
                ++FP;
                if (c == '.') {
                    // A class must start like a name, but an id may start with any name character:
                    // "#1st" passes and ".1st" does not. For a class the loop below finds nothing
                    // left to read.
                    NeedName(".");
                } else if (!IsNameChar(Peek()) || AtEnd()) {
                    Unexpected(StyleSheetFault::ExpectedNameAfter, "a name after '#'", "#");
                }
                while (!AtEnd() && IsNameChar(Peek()))
                    ++FP;
            } else if (c == '[') {
                Attribute();
            } else if (c == ':') {
                ++FP;
                if (Peek() == ':') {
                    ++FP;
                    NeedName("::");
                } else {
                    // The '!' negates a state, as in :!hover.
                    if (Peek() == '!')
                        ++FP;
                    // Catches "color: red" written outside a block, which up to here reads as a
                    // type name with a state. Without the blank, "color:red;" passes as a selector
                    // and fails in Rule at the ';'.
                    if (IsWhite(Peek()))
                        Fail(FP, StyleSheetFault::SettingOutsideBlock,
                             "Expected a name after ':'; a setting such as color: red "
                             "belongs inside a { } block.");
                    NeedName(":");
                }
            } else {
                return any;
            }
        }
    }

    void Attribute() {
        ++FP;  // '['
        SkipBlanks();
        NeedName("[");
        SkipBlanks();
        const char c = Peek();
        // These characters count only together with '='. Alone, one of them is left unread and
        // fails the test for ']' below.
        const bool twoChar =
            (c == '~' || c == '|' || c == '^' || c == '$' || c == '*') && Peek(1) == '=';
        if (c == '=' || twoChar) {
            FP += twoChar ? 2 : 1;
            SkipBlanks();
            if (Peek() == '"' || Peek() == '\'') {
                String();
            } else if (Name().empty()) {
                Unexpected(StyleSheetFault::ExpectedNameOrText,
                           "a name or a quoted text to compare with");
            }
            SkipBlanks();
        }
        if (Peek() != ']')
            Unexpected(StyleSheetFault::ExpectedCloseBracket, "']'");
        ++FP;
    }

    void Block() {
        // Remembers the '{', so that a missing '}' is reported where the block began and not at
        // the end of the sheet.
        const std::size_t open = FP++;
        // Lets Unexpected report a '{' met from here on as a nested rule; it is cleared at the
        // '}'.
        FInBlock = true;
        for (;;) {
            SkipBlanks();
            if (AtEnd())
                Fail(open, StyleSheetFault::BlockUnclosed, "A '{' without its '}'.");
            const char c = Peek();
            if (c == '}') {
                ++FP;
                FInBlock = false;
                return;
            }
            // Takes both the ';' that ends a setting and any extra ones. The last setting may go
            // without, since '}' ends a value too.
            if (c == ';') {
                ++FP;
                continue;
            }
            if (NameLength() == 0)
                Unexpected(StyleSheetFault::ExpectedProperty, "a property name such as color");
            const std::string property(Name());
            SkipBlanks();
            if (Peek() != ':')
                Unexpected(StyleSheetFault::ExpectedColon, "':' after " + property, property);
            ++FP;
            SkipBlanks();
            Value(property);
            SkipBlanks();
            // Tested before the missing ';', so a sheet that breaks off after a value is blamed on
            // its open block.
            if (AtEnd())
                Fail(open, StyleSheetFault::BlockUnclosed, "A '{' without its '}'.");
            if (Peek() != ';' && Peek() != '}')
                Unexpected(StyleSheetFault::ExpectedEndOfValue,
                           "';' or '}' after the value of " + property, property);
        }
    }

    // Reads terms set apart by blanks, '/' or ','. A separator must be followed by another term,
    // while after a blank the value may simply end.
    void Value(const std::string &property) {
        if (!Term())
            Unexpected(StyleSheetFault::ExpectedValue, "a value for " + property, property);
        for (;;) {
            const std::size_t before = FP;
            SkipBlanks();
            const char c = Peek();
            // A '/' seen here is a real separator, because SkipBlanks has already taken any
            // comment.
            if (c == '/' || c == ',') {
                ++FP;
                SkipBlanks();
                if (!Term())
                    Unexpected(StyleSheetFault::ExpectedValueAfter,
                               std::string("a value after '") + c + "'", std::string(1, c));
            } else if (c == '!') {
                ++FP;
                SkipBlanks();
                if (!SameName(Name(), "important"))
                    Fail(FP, StyleSheetFault::OnlyImportant, "Only !important may follow a '!'.");
                // Nothing more of the value may follow, so Block next wants ';' or '}'.
                return;
            } else if (!Term()) {
                // Steps back to just behind the last term; Block skips the blanks again. Term has
                // not moved FP when it returns false.
                FP = before;
                return;
            }
        }
    }

    // A number with its unit, a name, a quoted text, a #colour, a url or a function call;
    // false when none starts here.
    bool Term() {
        const char c = Peek();
        const bool sign = c == '+' || c == '-';
        const char first = Peek(sign ? 1 : 0);
        // Numbers are tried before names because '-' can begin either: "-5px" and "-.5em" are
        // numbers, "-qt-x" is a name.
        if (IsDigit(first) || (first == '.' && IsDigit(Peek(sign ? 2 : 1)))) {
            FP += sign ? 1 : 0;
            Number();
        } else if (c == '"' || c == '\'') {
            String();
        } else if (c == '#') {
            Colour();
        } else if (NameLength() > 0) {
            const std::size_t start = FP;
            const std::string_view name = Name();
            // Only a '(' directly after the name makes a call. The url gets the offset of its 'u',
            // so the whole call can be replaced later.
            if (Peek() == '(' && SameName(name, "url"))
                Url(start);
            else if (Peek() == '(')
                Arguments();
        } else {
            return false;
        }
        return true;
    }

    // Digits, a decimal part, then '%' or a unit such as px.
    void Number() {
        while (IsDigit(Peek()))
            ++FP;
        // The point belongs to the number only if a digit follows. The digits before it may be
        // absent, as in ".5".
        if (Peek() == '.' && IsDigit(Peek(1))) {
            ++FP;
            while (IsDigit(Peek()))
                ++FP;
        }
        if (Peek() == '%')
            ++FP;
        else
            Name();
    }

    // #rgb, #rrggbb, #aarrggbb or the longer forms Qt also reads; anything else makes Qt warn.
    void Colour() {
        const std::size_t start = FP++;
        // Reads on past wrong digits, so the message shows the whole word, such as #ff80zz.
        while (!AtEnd() && IsNameChar(Peek()))
            ++FP;
        const std::string_view digits = FS.substr(start + 1, FP - start - 1);
        const bool hex = std::all_of(digits.begin(), digits.end(), [](char d) {
            return IsDigit(d) || (AsciiLower(d) >= 'a' && AsciiLower(d) <= 'f');
        });
        const std::size_t n = digits.size();
        // The length test also refuses a lone '#', for which all_of is true.
        if (!hex || (n != 3 && n != 6 && n != 8 && n != 9 && n != 12)) {
            Fail(start, StyleSheetFault::BadColour,
                 "Bad colour \"#" + std::string(digits) + "\": write #rgb, #rrggbb or #aarrggbb.",
                 {}, FS.substr(start, FP - start));
        }
    }

    // A function's parentheses, from '(' to its ')': anything but braces, brackets and ';',
    // with its own url()s read as such.
    void Arguments() {
        const std::size_t open = FP++;
        // Inner parentheses are counted and not read by recursion, so deep nesting uses no stack.
        // The opening one counts as 1, and the loop ends when its own ')' brings depth to 0.
        int depth = 1;
        while (depth > 0) {
            SkipBlanks();
            if (AtEnd())
                Fail(open, StyleSheetFault::ParenthesisUnclosed, "A '(' without its ')'.");
            const char c = Peek();
            if (c == '(' || c == ')') {
                depth += c == '(' ? 1 : -1;
                if (depth > kMaxStyleSheetNesting) {
                    Fail(FP, StyleSheetFault::NestedTooDeep,
                         "Parentheses nested more than " + std::to_string(kMaxStyleSheetNesting) +
                             " deep.");
                }
                ++FP;
            } else if (c == '"' || c == '\'') {
                String();
            } else if (c == '{' || c == '}' || c == ';' || c == '[' || c == ']') {
                // Reported at the opening '(', since these characters suggest that its ')' was
                // forgotten.
                Fail(open, StyleSheetFault::ParenthesisUnclosed,
                     "A '(' without its ')' before " + Here() + ".", {}, HereChar());
            } else if (c == '#') {
                ++FP;
                if (!IsNameChar(Peek()) || AtEnd())
                    Unexpected(StyleSheetFault::ExpectedColour,
                               "a colour such as #ff8000 after '#'");
                while (!AtEnd() && IsNameChar(Peek()))
                    ++FP;
            } else if (IsDigit(c) || (c == '.' && IsDigit(Peek(1)))) {
                // One token with its unit, so that "1url(" is no url.
                ++FP;
                while (!AtEnd() && (IsNameChar(Peek()) || Peek() == '.'))
                    ++FP;
                if (Peek() == '%')
                    ++FP;
            } else if (NameLength() > 0) {
                const std::size_t start = FP;
                const std::string_view name = Name();
                if (Peek() == '(' && SameName(name, "url"))
                    Url(start);
            } else if (std::string_view(",:.+-*/=!>~|").find(c) != std::string_view::npos) {
                ++FP;
            } else if (static_cast<unsigned char>(c) >= 0x80) {
                // The empty text is never shown: Unexpected tests for such bytes first and fails
                // with its own message.
                Unexpected(StyleSheetFault::NonAscii, "");
            } else {
                Fail(FP, StyleSheetFault::NotInFunction,
                     Here() + " cannot stand inside a function's parentheses.", {}, HereChar());
            }
        }
    }

    // url( blanks, a quoted or bare target, blanks ).
    void Url(std::size_t start) {
        ++FP;  // '('
        const auto skipWhite = [&] {
            while (!AtEnd() && IsWhite(Peek()))
                ++FP;
        };
        skipWhite();
        std::string target;
        if (Peek() == '"' || Peek() == '\'') {
            const std::size_t from = FP + 1;
            String();
            // FP now stands behind the closing quote, hence the -1. In url("a.png") read from
            // offset 0, from is 5 and FP is 11, which leaves 5 characters.
            target = std::string(FS.substr(from, FP - 1 - from));
        } else {
            const std::size_t from = FP;
            // Enough for any picture name, and for the names a message then refuses.
            while (!AtEnd() && (IsAsciiLetter(Peek()) || IsDigit(Peek()) ||
                                std::string_view("_.-/:").find(Peek()) != std::string_view::npos))
                ++FP;
            target = std::string(FS.substr(from, FP - from));
        }
        skipWhite();
        if (Peek() != ')') {
            // Any later ')' in the sheet chooses the second message: url(a b.png) stops at the b
            // and is reported as more than one name.
            if (FS.find(')', FP) == std::string_view::npos)
                Fail(start, StyleSheetFault::UrlUnclosed, "url( without its ')'.");
            Fail(start, StyleSheetFault::UrlNotOneName,
                 "url(...) must hold one picture name, like url(button.png).");
        }
        ++FP;
        // Records the half-open range from the 'u' to just behind the ')'. The target is kept as
        // written, possibly empty, without judging it as a file name. FP only advances between
        // urls, so the list is in ascending order without overlaps.
        FOut.urls.push_back(StyleSheetUrl{start, FP, std::move(target)});
    }

    std::string_view FS;
    // Byte offset of the next character to read; problems and urls are given in the same offsets.
    std::size_t FP = 0;
    bool FInBlock = false;
    StyleSheetScan FOut;
};

}  // namespace

StyleSheetScan ScanStyleSheet(std::string_view sheet) {
    return Scanner(sheet).Run();
}

// Accepts a plain file name with no folder: '/' and ':' are outside the allowed set, and a leading
// dot or ".." is refused.
bool IsSkinPictureName(std::string_view name) {
    const std::size_t dot = name.rfind('.');
    const bool bare =
        !name.empty() && name.size() <= 64 && name.front() != '.' &&
        std::all_of(name.begin(), name.end(),
                    [](char c) {
                        return IsAsciiLetter(c) || IsDigit(c) || c == '_' || c == '-' || c == '.';
                    }) &&
        name.find("..") == std::string_view::npos && dot != std::string_view::npos;
    // Must come before the extension is cut off: without a dot, dot + 1 wraps to 0 and the name
    // "png" would pass as its own extension.
    if (!bare)
        return false;
    const std::string_view ext = name.substr(dot + 1);
    return SameName(ext, "png") || SameName(ext, "jpg") || SameName(ext, "jpeg") ||
           SameName(ext, "bmp") || SameName(ext, "gif");
}

// Refuses what would end or alter the double-quoted text that ResolveStyleSheet writes the folder
// into. A path must therefore use '/' between its folders; an empty one passes.
bool FolderFitsStyleSheet(std::string_view folder) {
    return std::none_of(folder.begin(), folder.end(), [](char c) {
        // Plain char may be signed, and then a UTF-8 byte such as C3 would be negative and count
        // as below 0x20.
        const auto b = static_cast<unsigned char>(c);
        return c == '"' || c == '\\' || b < 0x20 || b == 0x7F;
    });
}

// Replaces the scanned ranges and copies everything else unchanged, so "url(" inside a comment or
// a quoted text stays as it is.
std::string ResolveStyleSheet(std::string_view sheet, std::string_view folder) {
    const StyleSheetScan scan = ScanStyleSheet(sheet);
    if (scan.problem)
        throw std::invalid_argument("ResolveStyleSheet needs a sheet that scans: " +
                                    scan.problem->what);
    std::string base(folder);
    // An empty folder gets no '/', which would turn a relative name into one from the root.
    if (!base.empty() && base.back() != '/')
        base.push_back('/');
    std::string out;
    std::size_t copied = 0;
    for (const StyleSheetUrl &url : scan.urls) {
        // Copies the text between the previous url and this one; the subtraction relies on the
        // ascending order of the ranges. For "a{b:url(x.png)}" and the folder "skins", the range
        // is 4 to 14, so out becomes a{b: and then url("skins/x.png").
        out.append(sheet.substr(copied, url.begin - copied));
        out += "url(\"" + base + url.target + "\")";
        copied = url.end;
    }
    // The rest after the last url, or the whole sheet when there is none.
    out.append(sheet.substr(copied));
    return out;
}

}  // namespace zumeko
