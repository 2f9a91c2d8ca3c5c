// The Qt style-sheet fragment a skin may carry: its check and the resolving of its pictures.
//
// Qt gives up on a whole style sheet at the first rule it cannot parse, and the generated
// look and the fragment are one sheet, so a fragment that Qt misreads would drop the look
// with only a warning on stderr. The check therefore admits a plain subset of Qt's grammar
// that Qt is known to read, and names what it refuses:
//
//   sheet     rules, blanks and /* comments */
//   rule      selector { declarations }        rules never nest
//   selector  compounds joined by blanks, '>', '+' or '~'; several joined by ','
//   compound  a type name or '*', then #id, .class, [attr], [attr="v"], :state, :!state,
//             ::subcontrol
//   decl      name: term term, term / term ... [!important], separated by ';'
//   term      a number (5, -1.5, 3px, 50%), a name, "text", #rrggbb, url(name.png), or a
//             function such as rgb(...) or qlineargradient(...) written without a blank
//             before its '('; parentheses nest at most kMaxStyleSheetNesting deep
//
// Names are ASCII: other characters may stand only in quotes and comments. Backslashes,
// at-rules ("@import") and "qproperty-" are refused anywhere, even in quotes.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zumeko {

inline constexpr int kMaxStyleSheetNesting = 8;

// One url(...) of a sheet: the bytes it takes, from "url(" to its ')', and what it names,
// without blanks or quotes.
struct StyleSheetUrl {
    std::size_t begin = 0, end = 0;
    std::string target;
};

// What a sheet holds that the check refuses. The Expected... kinds say what should stand
// where `found` does.
enum class StyleSheetFault {
    Backslash,
    AtRule,
    QProperty,
    CommentUnclosed,
    QuoteUnclosed,           // a quoted text that does not end on its line
    NonAscii,                // beyond ASCII outside quotes and comments
    CloseWithoutOpen,        // a '}' without its '{'
    OpenWithoutSelector,     // a '{' without a selector
    NestedRule,              // a '{' inside a rule
    BlockUnclosed,           // a '{' without its '}'
    SelectorWithoutBlock,    // at the end of the sheet
    SettingOutsideBlock,     // "color: red" where a selector stands
    BlankBeforeParenthesis,  // "url (x.png)"
    ParenthesisUnclosed,     // found: what stands before the ')' would ("" at the end)
    NestedTooDeep,           // deeper than kMaxStyleSheetNesting
    NotInFunction,           // found: a character a function's parentheses cannot hold
    OnlyImportant,           // something other than !important after '!'
    BadColour,               // found: the colour as written
    UrlUnclosed,
    UrlNotOneName,
    ExpectedNameAfter,  // name: the sign the name was to follow
    ExpectedBlock,      // '{' or ',' after a selector
    ExpectedSelector,
    ExpectedSelectorAfter,  // name: the combinator
    ExpectedNameOrText,     // in an attribute test
    ExpectedCloseBracket,
    ExpectedProperty,
    ExpectedColon,       // name: the property
    ExpectedEndOfValue,  // name: the property
    ExpectedValue,       // name: the property
    ExpectedValueAfter,  // name: the separator
    ExpectedColour,      // after '#' inside a function
};

// The longest name or text of the sheet a problem quotes, in bytes.
inline constexpr std::size_t kMaxStyleSheetNameBytes = 40;

struct StyleSheetProblem {
    std::size_t offset = 0;  // where in the sheet
    StyleSheetFault fault = StyleSheetFault::Backslash;
    std::string name;   // a property or a sign, as the kind says (ASCII)
    std::string found;  // the text found there, "" at the end of the sheet
    std::string what;   // one sentence in English, for developers and tests
};

struct StyleSheetScan {
    std::vector<StyleSheetUrl> urls;           // every url(...), in order, up to a problem
    std::optional<StyleSheetProblem> problem;  // the first one, if any
};

// Reads the structure of a sheet as above. Picture names are not judged here.
StyleSheetScan ScanStyleSheet(std::string_view sheet);

// Whether a url() target is a bare picture file name of a skin's folder, like "button.png".
bool IsSkinPictureName(std::string_view name);

// Whether a folder's path can stand inside a quoted url("..."): no '"', '\' or control
// character.
bool FolderFitsStyleSheet(std::string_view folder);

// The sheet with each url(name) turned into url("<folder>/name"), all else left as it is.
// The sheet must scan without a problem (std::invalid_argument otherwise), and a folder that
// does not fit (FolderFitsStyleSheet) gives a sheet Qt cannot read: callers check it first.
std::string ResolveStyleSheet(std::string_view sheet, std::string_view folder);

}  // namespace zumeko
