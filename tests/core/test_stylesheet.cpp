// The check of a skin's style-sheet fragment: what it admits, what it refuses and why, and the
// resolving of its pictures.
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/stylesheet.h"

namespace zumeko {
namespace {

// Keeps the order of scan.urls, so a comparison with a list checks the order of the pictures as
// well as their names.
std::vector<std::string> Targets(const StyleSheetScan &scan) {
    std::vector<std::string> targets;
    for (const StyleSheetUrl &url : scan.urls)
        targets.push_back(url.target);
    return targets;
}

// A sheet that must scan without a problem, with the picture names expected from it in the order
// they stand in the text.
struct Accepted {
    // Becomes the end of the test's name, so it must be unique in its table and made of letters,
    // digits or underscores.
    const char *name;
    std::string sheet;
    std::vector<std::string> urls;
};

// Prints the row's name on failure instead of the whole sheet, which may run over several lines.
void PrintTo(const Accepted &c, std::ostream *os) {
    *os << c.name;
}

class AcceptedSheet : public testing::TestWithParam<Accepted> {};

TEST_P(AcceptedSheet, ScansWithItsUrls) {
    const StyleSheetScan scan = ScanStyleSheet(GetParam().sheet);
    // Has to be an ASSERT, since the urls mean little once the scan has failed. The message is
    // evaluated only on failure, which is just when there is a problem to dereference.
    ASSERT_FALSE(scan.problem) << scan.problem->what << " at " << scan.problem->offset;
    EXPECT_EQ(Targets(scan), GetParam().urls);
}

// The url rows fix what a target is: the name without its quotes and without the blanks, tabs or
// line breaks around it, so URL(\tc.png\n) gives c.png. The function name is matched in either
// case, and a url inside another function's parentheses counts too. Look-alikes give nothing:
// xurl(a.png) is a function of another name. Colours of three and six hex digits both pass, as do
// blanks between ! and important.
INSTANTIATE_TEST_SUITE_P(
    StyleSheet, AcceptedSheet,
    testing::Values(
        Accepted{"Nothing", "", {}}, Accepted{"OnlyComments", "/* a { b } */\n\t/**/\n", {}},
        Accepted{"EmptyBlocksAndSemicolons", "* { }\nQLabel{;;}", {}},
        Accepted{
            "SelectorsOfEveryKind",
            "QPushButton:hover:!pressed, QLabel#name-2 > *[flat=\"true\"] .Foo\n"
            "QScrollBar::handle:vertical, QLabel + QLabel ~ [a] :hover, _x, :!hover { color: red }",
            {}},
        Accepted{"ValuesOfEveryKind",
                 "QLabel { border: 1px solid #a0B0c0; margin: -2.5em +3 50% .5ex;\n"
                 "  font: 'x' \"宋体\"; color: rgb(1, 2, 3) ! important; padding: 1/2, -x;\n"
                 "  background: qlineargradient(x1:0, y1:0, stop:0 #fff, stop:1 rgba(0,0,0,9)); }",
                 {}},
        Accepted{"UrlsQuotedBareAndInAFunction",
                 "QLabel { image: url(a.png); border-image: url( \"b.png\" ) 3 }\n"
                 "QPushButton { background: URL(\tc.png\n); x: f(1, url('d.png')) }",
                 {"a.png", "b.png", "c.png", "d.png"}},
        // Text that only looks like a url: in quotes, in a comment, part of another name.
        Accepted{"NotUrls",
                 "QLabel { font-family: \"url(ok.png)\"; x: xurl(a.png) }\n"
                 "/* url(c.png) */",
                 {}}),
    [](const auto &info) { return std::string(info.param.name); });

// A sheet that must be refused, with each part of the report it should give: a piece of the
// sentence, the fault, and the figures that go with it.
struct Refused {
    const char *name;
    std::string sheet;
    const char *message;  // must appear in the problem's English sentence
    // Compared in full, whereas the sentence is only searched for a piece, so two faults with
    // similar wording are still told apart.
    StyleSheetFault fault;
    // problemName is what the fault is about, such as the property color or the sign '>' that came
    // before; found is what stood in the wrong place. Rows that leave them out still expect both
    // to be empty, so a fault that starts to fill one in fails its row.
    std::string problemName = {}, found = {};  // the figures the windows word it with
};

void PrintTo(const Refused &c, std::ostream *os) {
    *os << c.name;
}

class RefusedSheet : public testing::TestWithParam<Refused> {};

TEST_P(RefusedSheet, NamesTheProblem) {
    const StyleSheetScan scan = ScanStyleSheet(GetParam().sheet);
    // The lines below dereference the problem, so the test must stop here if the sheet was
    // accepted.
    ASSERT_TRUE(scan.problem) << "accepted";
    EXPECT_NE(scan.problem->what.find(GetParam().message), std::string::npos) << scan.problem->what;
    // Equality is allowed: a problem may point just past the last character, where a sheet ends
    // too early.
    EXPECT_LE(scan.problem->offset, GetParam().sheet.size());
    EXPECT_EQ(scan.problem->fault, GetParam().fault);
    EXPECT_EQ(scan.problem->name, GetParam().problemName);
    EXPECT_EQ(scan.problem->found, GetParam().found);
}

// What found holds depends on the fault. For a missing colon in "color red" it is the single
// character r, but a bad colour is reported whole: #fffred is read as one run, not as #fff
// followed by red. After the # of an id a blank is itself the wrong character, while in
// QLabel[x="y" { } the blank is passed over and { is reported. In rgb(1, 2, 3)) the first
// parenthesis closes the function, so the second turns up where the value of color should end.
INSTANTIATE_TEST_SUITE_P(
    StyleSheet, RefusedSheet,
    testing::Values(
        Refused{"DeeplyNestedBraces", std::string(20000, '{') + std::string(20000, '}'),
                "A '{' without a selector before it.", StyleSheetFault::OpenWithoutSelector},
        Refused{"NestedRule", "QLabel { QPushButton { color: red } }", "rules do not nest",
                StyleSheetFault::NestedRule},
        Refused{"BlankBeforeUrlParenthesis", "QLabel { image: url (x.png); }", "no blank between",
                StyleSheetFault::BlankBeforeParenthesis},
        Refused{"BlankBeforeFunctionParenthesis", "QLabel { color: rgb (1, 2, 3); }",
                "no blank between", StyleSheetFault::BlankBeforeParenthesis},
        Refused{"ParenthesesTooDeep", "QLabel { x: f(((((((((1))))))))); }",
                "nested more than 8 deep", StyleSheetFault::NestedTooDeep},
        Refused{"ParenthesisNotClosed", "QLabel { color: rgb(1, 2; }",
                "A '(' without its ')' before ';'", StyleSheetFault::ParenthesisUnclosed, "", ";"},
        Refused{"ParenthesisNotOpened", "QLabel { color: rgb(1, 2, 3)); }",
                "Expected ';' or '}' after the value of color, not ')'",
                StyleSheetFault::ExpectedEndOfValue, "color", ")"},
        Refused{"LoneHashInAFunction", "QLabel { x: f(1 #) }", "a colour such as #ff8000",
                StyleSheetFault::ExpectedColour, "", ")"},
        Refused{"StrayCharacterInAFunction", "QLabel { x: f(1 $ 2) }",
                "'$' cannot stand inside a function's parentheses.", StyleSheetFault::NotInFunction,
                "", "$"},
        Refused{"NonAsciiName", "QLabel { color: 红 }", "only in quotes and comments",
                StyleSheetFault::NonAscii},
        Refused{"OddCharacterInAUrl", "QLabel { image: url(a?.png) }", "one picture name",
                StyleSheetFault::UrlNotOneName},
        Refused{"BracketInAValue", "QLabel { color: red [x]; }", "not '['",
                StyleSheetFault::ExpectedEndOfValue, "color", "["},
        Refused{"SettingOutsideABlock", "color: red;", "belongs inside a { } block",
                StyleSheetFault::SettingOutsideBlock},
        Refused{"TextAfterTheLastRule", "QLabel { } junk", "without its { } block at the end",
                StyleSheetFault::SelectorWithoutBlock},
        Refused{"StrayCharacterInSelector", "QLabel $ { }", "not '$'",
                StyleSheetFault::ExpectedBlock, "", "$"},
        Refused{"EmptySelectorInAList", "QLabel, { }", "Expected a selector such as",
                StyleSheetFault::ExpectedSelector, "", "{"},
        Refused{"SelectorStartsWithADigit", "1abc { }", "not '1'",
                StyleSheetFault::ExpectedSelector, "", "1"},
        Refused{"TwoCombinators", "QLabel > > QLabel { }", "a selector after '>'",
                StyleSheetFault::ExpectedSelectorAfter, ">", ">"},
        Refused{"AttributeNotClosed", "QLabel[x=\"y\" { }", "Expected ']'",
                StyleSheetFault::ExpectedCloseBracket, "", "{"},
        Refused{"AttributeWithoutValue", "QLabel[x=] { }", "a name or a quoted text",
                StyleSheetFault::ExpectedNameOrText, "", "]"},
        Refused{"IdWithoutName", "QLabel# { }", "a name after '#'",
                StyleSheetFault::ExpectedNameAfter, "#", " "},
        Refused{"UnclosedBlock", "QLabel { color: red;", "A '{' without its '}'.",
                StyleSheetFault::BlockUnclosed},
        Refused{"StrayCloseBrace", "QLabel { } }", "A '}' without its '{'.",
                StyleSheetFault::CloseWithoutOpen},
        Refused{"PropertyMissing", "QLabel { : red; }", "Expected a property name",
                StyleSheetFault::ExpectedProperty, "", ":"},
        Refused{"ColonMissing", "QLabel { color red; }", "Expected ':' after color",
                StyleSheetFault::ExpectedColon, "color", "r"},
        Refused{"ValueMissing", "QLabel { color: ; }", "Expected a value for color",
                StyleSheetFault::ExpectedValue, "color", ";"},
        Refused{"ShortHexColour", "QLabel { color: #12345; }", "Bad colour \"#12345\"",
                StyleSheetFault::BadColour, "", "#12345"},
        Refused{"HexColourWithALetter", "QLabel { color: #fffred; }", "Bad colour",
                StyleSheetFault::BadColour, "", "#fffred"},
        Refused{"PriorityMisspelt", "QLabel { color: red !importnt; }", "Only !important",
                StyleSheetFault::OnlyImportant},
        Refused{"UrlNotClosed", "QLabel { image: url(a.png; }", "url( without its ')'.",
                StyleSheetFault::UrlUnclosed},
        Refused{"UrlOfTwoNames", "QLabel { image: url(a.png b.png); }", "one picture name",
                StyleSheetFault::UrlNotOneName},
        Refused{"QuoteAcrossLines", "QLabel { font: \"a\nb\"; }", "does not end on its line",
                StyleSheetFault::QuoteUnclosed},
        Refused{"CommentNotClosed", "QLabel { } /* x", "A comment that never ends.",
                StyleSheetFault::CommentUnclosed},
        Refused{"Backslash", "QLabel { font: \"a\\\"b\"; }", "Backslashes",
                StyleSheetFault::Backslash}),
    [](const auto &info) { return std::string(info.param.name); });

// The first url loses its padding and the second its single quotes, and both come out in double
// quotes behind the folder. The folder already ends in a slash and no second one is added. Two
// pictures in one sheet also show that rewriting one leaves the other's place intact, while the
// quoted text, the comment and xurl stay as they were.
TEST(ResolveStyleSheet, RewritesEveryUrlAndNothingElse) {
    const std::string sheet =
        "QLabel { image: url(on.png          ); font-family: \"url(ok.png)\" }\n"
        "/* url(c.png) */ QPushButton { x: f(url( 'd.png' )) xurl(e.png) }\n";
    EXPECT_EQ(ResolveStyleSheet(sheet, "/opt/z/skins/"),
              "QLabel { image: url(\"/opt/z/skins/on.png\"); font-family: \"url(ok.png)\" }\n"
              "/* url(c.png) */ QPushButton { x: f(url(\"/opt/z/skins/d.png\")) xurl(e.png) }\n");
}

// The blank before the parenthesis is the same fault as in the BlankBeforeUrlParenthesis row; here
// it must come out as an exception rather than as a half-resolved sheet.
TEST(ResolveStyleSheet, RefusesASheetThatDoesNotScan) {
    EXPECT_THROW(ResolveStyleSheet("QLabel { image: url (x.png) }", "/s"), std::invalid_argument);
}

// The folder ends up between double quotes in the resolved sheet, so it may hold only what a
// quoted text can. Blanks and non-ASCII letters are fine there.
TEST(ResolveStyleSheet, TellsWhichFoldersFitInAQuotedUrl) {
    EXPECT_TRUE(FolderFitsStyleSheet("/usr/lib/zumeko/skins"));
    EXPECT_TRUE(FolderFitsStyleSheet("/home/李 四/skins"));
    // A double quote would end the text early, a backslash is refused by the scan, and a quoted
    // text may not run past its line. A tab is turned down as well.
    for (const char *folder : {"/a\"b", "/a\\b", "/a\nb", "/a\tb"})
        EXPECT_FALSE(FolderFitsStyleSheet(folder)) << folder;
}

}  // namespace
}  // namespace zumeko
