// The skin reader: the shipped skins, what the format accepts, and a table of
// damaged files with the fault and the figures each must report.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/skinfile.h"

namespace {

using zumeko::Fill;
using zumeko::ParseSkin;
using zumeko::Rgb;
using zumeko::Skin;
using zumeko::SkinFileError;

// Checks the skin reader against texts derived from one small complete skin, kValid, by replacing
// or appending a few characters. Accepted variants must read like the plain text, while each
// damaged one must throw a SkinFileError whose kind, line and figures match its row in the table.
// A second group goes through real files, with a temporary folder for unreadable and oversized
// ones. The skins in kSkinsDir are then loaded and measured for legible text and for backgrounds
// that differ from skin to skin.
const std::filesystem::path kSkinsDir = std::filesystem::path(ZUMEKO_SOURCE_DIR) / "skins";

// The smallest complete skin: every section, every required key.
const std::string kValid = R"([Skin]
Format = 2
Name = Test
[TitleBar]
Height = 24
Background = gradient(#102030, #405060)
InactiveBackground = #808080
Text = #ffffff
InactiveText = #eeeeee
CloseHover = #c00000
ClosePressed = #800000
CloseGlyph = #ffffff
CloseGlyphHover = #ffffff
[Frame]
Width = 4
Outer = #000000
Color = #333333
Inner = #cccccc
[Window]
Background = #f0f0f0
[Button]
Radius = 3
Normal = gradient(#ffffff, #dddddd)
Hover = #eeeeee
Pressed = #cccccc
Disabled = #e0e0e0
Text = #000000
HoverText = #000000
PressedText = #000000
DisabledText = #888888
Border = #666666
HoverBorder = #333333
FocusBorder = #0000aa
[Edit]
Background = #ffffff
Text = #000000
Border = #777777
FocusBorder = #0000aa
DisabledBackground = #eeeeee
DisabledText = #888888
Selection = #0000aa
SelectionText = #ffffff
[List]
Background = #ffffff
Text = #000000
Border = #777777
Selection = #0000aa
SelectionText = #ffffff
[RadioButton]
Text = #000000
DisabledText = #888888
Indicator = #ffffff
IndicatorBorder = #666666
HoverBorder = #333333
Mark = #0000aa
[ScrollBar]
Width = 14
Track = #eeeeee
Border = #999999
Thumb = #bbbbbb
ThumbHover = #aaaaaa
ThumbPressed = #999999
[Panel]
Background = #e8e8e8
Text = #000000
Light = #ffffff
Shadow = #808080
[Menu]
Background = #ffffff
Text = #000000
Border = #666666
Selection = #0000aa
SelectionText = #ffffff
Separator = #cccccc
)";

std::string Replace(std::string text, const std::string &from, const std::string &to) {
    const auto at = text.find(from);
    // Without this, a changed kValid would turn a row of the tables into the unmodified skin, and
    // the row would no longer test what its name says. The check is not fatal because ASSERT
    // macros cannot be used in a function that returns a value.
    EXPECT_NE(at, std::string::npos) << "fixture lacks " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Puts a carriage return before each line feed: "a\nb\n" becomes "a\r\nb\r\n". The input has to
// use plain line feeds, as one already in the CRLF form would end up with two returns.
std::string Crlf(const std::string &text) {
    std::string out;
    for (char c : text) {
        if (c == '\n')
            out += '\r';
        out += c;
    }
    return out;
}

// --- accepted variants: each reads to the same skin as kValid ---

struct Variant {
    // Becomes the last part of the test's name, so it must be unique in its table and made of
    // ASCII letters, digits and underscores.
    const char *what;
    std::string text;
};

class AcceptedVariant : public testing::TestWithParam<Variant> {};

TEST_P(AcceptedVariant, ReadsLikeThePlainFile) {
    // The plain text is parsed again for each variant, so the expected values come from kValid
    // itself and need no second copy here.
    const Skin plain = ParseSkin(kValid, "plain.skn");
    const Skin skin = ParseSkin(GetParam().text, "variant.skn");
    EXPECT_EQ(skin.name, plain.name);
    EXPECT_EQ(skin.titleBar.background, plain.titleBar.background);
    EXPECT_EQ(skin.button.normal, plain.button.normal);
    // Separator is the last line of kValid. In the variant without a final newline, this is the
    // value that would be lost if a line counted only once it was ended.
    EXPECT_EQ(skin.menu.separator, plain.menu.separator);
    EXPECT_EQ(skin.scrollBar.width, plain.scrollBar.width);
}

// The variants cover what a writer of skins may do freely: drop the last line end, add comments
// and blank lines even before the first section, change the case of section and key names or of
// hex digits, and put blanks or tabs around keys and values. Author and Description are keys that
// kValid does without, and their text may go beyond ASCII.
INSTANTIATE_TEST_SUITE_P(
    SkinFile, AcceptedVariant,
    testing::Values(
        Variant{"no_final_newline", kValid.substr(0, kValid.size() - 1)},
        Variant{"comments_and_blanks", "; a skin\n# another comment\n\n" +
                                           Replace(kValid, "[Frame]\n", "\n  ; frame\n[Frame]\n")},
        Variant{"case_blind_names",
                Replace(Replace(kValid, "[TitleBar]", "[titlebar]"), "Height = 24", "HEIGHT=24")},
        Variant{"blanks_and_tabs", Replace(kValid, "Width = 4\n", "\t Width\t=\t4 \t\n")},
        Variant{"upper_case_hex", Replace(kValid, "Separator = #cccccc", "Separator = #CCCCCC")},
        Variant{"optional_keys", Replace(kValid, "Name = Test\n",
                                         "Name = Test\nAuthor = 某人\nDescription = 说明\n")}),
    [](const auto &info) { return std::string(info.param.what); });

TEST(SkinFile, ReadsFillsAndNumbers) {
    // Four colours is the most a gradient takes; the damaged table refuses five. Upper, lower and
    // mixed case digits stand side by side here.
    const Skin skin = ParseSkin(
        Replace(kValid, "Thumb = #bbbbbb", "Thumb = hgradient(#010203, #A0B0C0, #fFfFfF, #000000)"),
        "t.skn");
    // The stops keep the order they have in the file, and each pair of hex digits is one channel.
    EXPECT_EQ(skin.titleBar.background.stops,
              (std::vector<Rgb>{{0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}}));
    // The direction lies in the word used: gradient leaves `horizontal` false and hgradient sets
    // it.
    EXPECT_FALSE(skin.titleBar.background.horizontal);
    // A single colour is a fill too, with one stop, so drawing code can treat both forms alike.
    EXPECT_EQ(skin.window.background.stops, (std::vector<Rgb>{{0xf0, 0xf0, 0xf0}}));
    EXPECT_TRUE(skin.scrollBar.thumb.horizontal);
    // Fatal if the count is wrong, because the next line indexes into the stops.
    ASSERT_EQ(skin.scrollBar.thumb.stops.size(), 4u);
    EXPECT_EQ(skin.scrollBar.thumb.stops[1], (Rgb{0xa0, 0xb0, 0xc0}));
    EXPECT_EQ(skin.titleBar.height, 24);
    EXPECT_EQ(skin.frame.width, 4);
    // kValid has no StyleSheet section, which is allowed and gives an empty sheet.
    EXPECT_EQ(skin.styleSheet, "");
    // Each channel is written with two lower-case digits: 1 becomes 01, 171 becomes ab and 255
    // becomes ff.
    EXPECT_EQ(Rgb({1, 171, 255}).ToHex(), "#01abff");
}

TEST(SkinFile, KeepsTheStyleSheetFragmentAndResolvesItsPictures) {
    // Four things that must be told apart: a bare picture name, a quoted one with blanks around
    // it, braces inside a comment, and a url that is merely text within a string.
    const std::string sheet =
        "QPushButton { border-image: url(button.png) 3; }\n"
        "/* a comment with {braces} */\n"
        "QLineEdit { background: url( \"edit-bg.png\" ); font: \"宋体\"; }\n"
        "QLabel { font-family: \"url(label.png)\"; }\n";
    const Skin skin = ParseSkin(kValid + "[StyleSheet]\n" + sheet, "t.skn");
    // The sheet is kept byte for byte, comments and line ends included; the pictures are listed
    // beside it and not rewritten in it.
    EXPECT_EQ(skin.styleSheet, sheet);
    // Names are listed in order of appearance without quotes or blanks. label.png is absent
    // because its url stands inside a string.
    EXPECT_EQ(skin.pictures, (std::vector<std::string>{"button.png", "edit-bg.png"}));
    // Resolving puts the folder before each picture and writes the path in quotes, whether or not
    // it had them. Blanks inside the parentheses go, while the comment and the quoted
    // url(label.png) come through untouched.
    EXPECT_EQ(zumeko::ResolveStyleSheet(skin, "/opt/z/skins"),
              "QPushButton { border-image: url(\"/opt/z/skins/button.png\") 3; }\n"
              "/* a comment with {braces} */\n"
              "QLineEdit { background: url(\"/opt/z/skins/edit-bg.png\"); font: \"宋体\"; }\n"
              "QLabel { font-family: \"url(label.png)\"; }\n");
}

// --- older files: refused with the engine's exact message, whatever follows ---

TEST(SkinFile, RefusesOlderFormatsWithTheOlderMessage) {
    // The third text has control characters and an unknown section after its format line. It must
    // still be called older and not damaged, so the format number has to be judged before faults
    // that come later in the file.
    for (const std::string &text :
         {Replace(kValid, "Format = 2", "Format = 1"), Replace(kValid, "Format = 2", "Format = 0"),
          std::string("[Skin]\nFormat = 1\n\x01\x02 junk of the old layout\n[Colors]\nX=1\n")}) {
        try {
            ParseSkin(text, "old.skn");
            // Reached only when nothing was thrown. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "accepted an older file";
        } catch (const SkinFileError &error) {
            EXPECT_EQ(error.kind(), SkinFileError::Kind::Older);
            // The whole message is fixed, and unlike that of a damaged file it gives neither the
            // file's name nor a line.
            EXPECT_STREQ(error.what(), "This is Older Skin File\nPlease update to new version !");
        }
    }
}

// --- damaged files: each refused with the kind of fault and its figures ---

using P = zumeko::SkinProblem;
using F = zumeko::StyleSheetFault;

// What the check must report: the line (0 for the file as a whole) and the
// figures of the fault; every figure not named stays empty or 0.
struct Expected {
    P problem;
    // Lines count from 1. Zero goes with faults that belong to no single line, such as an empty
    // file, a missing section or key, or too many bytes.
    int line = 0;
    // For faults inside a section these hold its name and the key, while `text` quotes the
    // offending value. Names come back in the format's own spelling: a second "radius" is reported
    // as "Radius".
    std::string section = {}, key = {}, text = {};
    // Set when `text` is only the beginning of a longer value.
    bool cut = false;
    // `number` is the figure found, such as a format, a count of stops or the value of a byte.
    // `low` and `high` are the limits it broke, so a gradient of five stops gives 5, 2 and 4.
    long long number = 0, low = 0, high = 0;
    int firstLine = 0;
    // Compared in every row, also in those with no style sheet fault, so this default has to equal
    // what a fault holds before a sheet fault is set.
    F sheet = F::Backslash;
    // The property concerned and the piece of text met in its place: for "color: ;" they are
    // "color" and ";".
    std::string sheetName = {}, sheetFound = {};
};

struct Damage {
    const char *what;
    std::string text;
    Expected expected;
};

// GoogleTest finds this by the type of its argument and uses it to describe a parameter. The name
// is enough; some texts run to tens of thousands of bytes.
void PrintTo(const Damage &d, std::ostream *os) {
    *os << d.what;
}

// Repeats a whole string, as needed for a character of several bytes, where the std::string
// constructor repeats a single byte. Zero or a negative count gives an empty string.
std::string Repeat(const std::string &s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

class DamagedFile : public testing::TestWithParam<Damage> {};

// One body serves the whole table. Every figure is compared, including those a row leaves out, so
// a fault that fills in a field it should not fails as surely as a wrong one.
TEST_P(DamagedFile, ReportsTheFaultAndItsFigures) {
    const Expected &want = GetParam().expected;
    try {
        // A name outside ASCII, so that the checks on fileName and on the message also show it
        // comes through unharmed.
        ParseSkin(GetParam().text, "坏皮肤.skn");
        ADD_FAILURE() << "accepted a damaged file";
    } catch (const SkinFileError &error) {
        EXPECT_EQ(error.kind(), SkinFileError::Kind::Damaged);
        EXPECT_EQ(error.fileName(), "坏皮肤.skn");
        EXPECT_EQ(error.line(), want.line);
        // A reference into the caught exception, valid until the handler ends.
        const zumeko::SkinFault &got = error.fault();
        EXPECT_EQ(got.problem, want.problem);
        EXPECT_EQ(got.section, want.section);
        EXPECT_EQ(got.key, want.key);
        EXPECT_EQ(got.text, want.text);
        EXPECT_EQ(got.cut, want.cut);
        EXPECT_EQ(got.number, want.number);
        EXPECT_EQ(got.low, want.low);
        EXPECT_EQ(got.high, want.high);
        EXPECT_EQ(got.firstLine, want.firstLine);
        EXPECT_EQ(got.sheet.fault, want.sheet);
        EXPECT_EQ(got.sheet.name, want.sheetName);
        EXPECT_EQ(got.sheet.found, want.sheetFound);
        // The developers' text names the file and the line.
        const std::string message = error.what();
        EXPECT_NE(message.find("\"坏皮肤.skn\""), std::string::npos) << message;
        if (want.line > 0) {
            EXPECT_NE(message.find("Line " + std::to_string(want.line) + ": "), std::string::npos)
                << message;
        }
    }
}

const std::string kSheet = kValid + "[StyleSheet]\n";

// Line numbers count through kValid, so adding or removing a line there shifts them, and the size
// in the last row changes with its length: 1331 bytes plus 65536 make 66867. Byte faults give the
// first offending byte as a number, so 0xC3 shows as 195. Quoted text stops at 40 bytes: "#x" and
// twelve characters of three bytes make 38, and a thirteenth would make 41, so it is left out
// whole. Rows with embedded zero bytes pass a length, as the literal would otherwise end at the
// zero.
INSTANTIATE_TEST_SUITE_P(
    SkinFile, DamagedFile,
    testing::Values(
        Damage{"empty", "", {.problem = P::Empty, .line = 0}},
        Damage{"only_comments", "; nothing\n\n", {.problem = P::NoSkinSection, .line = 0}},
        Damage{"plain_text",
               "hello world\n",
               {.problem = P::NotKeyLine, .line = 1, .text = "hello world"}},
        Damage{"other_ini", "[General]\nx=1\n", {.problem = P::NotSkinFile, .line = 1}},
        Damage{
            "key_before_section", "Format = 2\n" + kValid, {.problem = P::NotSkinFile, .line = 1}},
        Damage{"format_not_first",
               Replace(kValid, "Format = 2\nName = Test", "Name = Test\nFormat = 2"),
               {.problem = P::FormatNotFirst, .line = 2, .number = 2}},
        Damage{"format_missing",
               "[Skin]\n[TitleBar]\n",
               {.problem = P::FormatNotFirst, .line = 2, .number = 2}},
        Damage{"format_not_number",
               Replace(kValid, "Format = 2", "Format = two"),
               {.problem = P::FormatNotNumber, .line = 2, .text = "two"}},
        Damage{"format_newer",
               Replace(kValid, "Format = 2", "Format = 3"),
               {.problem = P::NewerFormat, .line = 2, .number = 3, .high = 2}},
        Damage{"unknown_key",
               Replace(kValid, "Hover = #eeeeee", "Hoover = #eeeeee"),
               {.problem = P::UnknownKey, .line = 24, .section = "Button", .key = "Hoover"}},
        Damage{"unknown_section",
               kValid + "[Sounds]\n",
               {.problem = P::UnknownSection, .line = 75, .section = "Sounds"}},
        Damage{"bad_section_header",
               kValid + "[Menu 2]\n",
               {.problem = P::BadSectionHeader, .line = 75, .text = "[Menu 2]"}},
        Damage{"bad_colour_digit",
               Replace(kValid, "Outer = #000000", "Outer = #00000g"),
               {.problem = P::BadColour,
                .line = 16,
                .section = "Frame",
                .key = "Outer",
                .text = "#00000g"}},
        Damage{"bad_colour_short",
               Replace(kValid, "Outer = #000000", "Outer = #000"),
               {.problem = P::BadColour,
                .line = 16,
                .section = "Frame",
                .key = "Outer",
                .text = "#000"}},
        Damage{"colour_name",
               Replace(kValid, "Outer = #000000", "Outer = black"),
               {.problem = P::BadColour,
                .line = 16,
                .section = "Frame",
                .key = "Outer",
                .text = "black"}},
        Damage{"colour_empty",
               Replace(kValid, "Outer = #000000", "Outer ="),
               {.problem = P::BadColour, .line = 16, .section = "Frame", .key = "Outer"}},
        Damage{"gradient_for_colour",
               Replace(kValid, "Outer = #000000", "Outer = gradient(#000000, #111111)"),
               {.problem = P::BadColour,
                .line = 16,
                .section = "Frame",
                .key = "Outer",
                .text = "gradient(#000000, #111111)"}},
        Damage{"bad_fill",
               Replace(kValid, "Hover = #eeeeee", "Hover = radial(#000000)"),
               {.problem = P::BadFill,
                .line = 24,
                .section = "Button",
                .key = "Hover",
                .text = "radial(#000000)"}},
        Damage{"gradient_one_stop",
               Replace(kValid, "Hover = #eeeeee", "Hover = gradient(#eeeeee)"),
               {.problem = P::GradientStops,
                .line = 24,
                .section = "Button",
                .key = "Hover",
                .number = 1,
                .low = 2,
                .high = 4}},
        Damage{"gradient_five_stops",
               Replace(kValid, "Hover = #eeeeee",
                       "Hover = gradient(#111111,#222222,#333333,#444444,#555555)"),
               {.problem = P::GradientStops,
                .line = 24,
                .section = "Button",
                .key = "Hover",
                .number = 5,
                .low = 2,
                .high = 4}},
        Damage{"gradient_unclosed",
               Replace(kValid, "Hover = #eeeeee", "Hover = gradient(#111111, #222222"),
               {.problem = P::GradientUnclosed, .line = 24, .section = "Button", .key = "Hover"}},
        Damage{"number_out_of_range",
               Replace(kValid, "Height = 24", "Height = 400"),
               {.problem = P::BadNumber,
                .line = 5,
                .section = "TitleBar",
                .key = "Height",
                .text = "400",
                .low = 18,
                .high = 40}},
        Damage{"number_not_number",
               Replace(kValid, "Width = 4", "Width = 4px"),
               {.problem = P::BadNumber,
                .line = 15,
                .section = "Frame",
                .key = "Width",
                .text = "4px",
                .low = 1,
                .high = 8}},
        Damage{"name_too_long",
               Replace(kValid, "Name = Test", "Name = " + std::string(65, 'x')),
               {.problem = P::TextLength,
                .line = 3,
                .section = "Skin",
                .key = "Name",
                .low = 1,
                .high = 64}},
        Damage{"name_empty",
               Replace(kValid, "Name = Test", "Name ="),
               {.problem = P::TextLength,
                .line = 3,
                .section = "Skin",
                .key = "Name",
                .low = 1,
                .high = 64}},
        Damage{"missing_section",
               Replace(kValid, "[Window]\nBackground = #f0f0f0\n", ""),
               {.problem = P::MissingSection, .line = 0, .section = "Window"}},
        Damage{"missing_key",
               Replace(kValid, "Selection = #0000aa\nSelectionText = #ffffff\n[List]",
                       "SelectionText = #ffffff\n[List]"),
               {.problem = P::MissingKey, .line = 0, .section = "Edit", .key = "Selection"}},
        Damage{"duplicate_key",
               Replace(kValid, "Radius = 3\n", "Radius = 3\nradius = 4\n"),
               {.problem = P::KeyTwice, .line = 23, .section = "Button", .key = "Radius"}},
        Damage{"duplicate_section",
               kValid + "[frame]\n",
               {.problem = P::SectionTwice, .line = 75, .section = "Frame", .firstLine = 14}},
        Damage{"line_without_equals",
               Replace(kValid, "Radius = 3", "Radius 3"),
               {.problem = P::NotKeyLine, .line = 22, .text = "Radius 3"}},
        Damage{"bad_key_name",
               Replace(kValid, "Radius = 3", "Ra-dius = 3"),
               {.problem = P::BadKeyName, .line = 22, .text = "Ra-dius"}},
        Damage{"nul_byte",
               Replace(kValid, "Radius = 3", std::string("Radius = 3\0", 11)),
               {.problem = P::ControlCharacter, .line = 22}},
        Damage{"control_character",
               Replace(kValid, "Radius = 3", "Radius = 3\x1b"),
               {.problem = P::ControlCharacter, .line = 22, .number = 27}},
        Damage{"invalid_utf8",
               Replace(kValid, "Name = Test", "Name = \xC3\x28"),
               {.problem = P::NotUtf8, .line = 3, .number = 195}},
        Damage{"overlong_utf8",
               Replace(kValid, "Name = Test", "Name = \xC0\xAF"),
               {.problem = P::NotUtf8, .line = 3, .number = 192}},
        Damage{"truncated_utf8",
               kValid + "; \xE4\xBD",
               {.problem = P::NotUtf8, .line = 75, .number = 228}},
        Damage{"binary_junk",
               std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16),
               {.problem = P::NotUtf8, .line = 1, .number = 137}},
        Damage{"lone_cr",
               Replace(kValid, "Radius = 3\n", "Radius = 3\rNormal2 = 1\n"),
               {.problem = P::LoneCarriageReturn, .line = 22}},
        Damage{"old_mac_endings",
               "[Skin]\rFormat = 2\r",
               {.problem = P::LoneCarriageReturn, .line = 1}},
        Damage{"bom_in_middle",
               Replace(kValid, "[Frame]", "\xEF\xBB\xBF[Frame]"),
               {.problem = P::ByteOrderMarkInside, .line = 14}},
        Damage{"two_boms",
               "\xEF\xBB\xBF\xEF\xBB\xBF" + kValid,
               {.problem = P::ByteOrderMarkAtStart, .line = 1}},
        Damage{"bom", "\xEF\xBB\xBF" + kValid, {.problem = P::ByteOrderMarkAtStart, .line = 1}},
        Damage{"crlf", Crlf(kValid), {.problem = P::WindowsLineEnding, .line = 1}},
        Damage{"crlf_in_sheet",
               kSheet + "QWidget { color: #000000; }\r\n",
               {.problem = P::WindowsLineEnding, .line = 76}},
        Damage{"crlf_last_line_only",
               Replace(kValid, "Radius = 3\n", "Radius = 3\r\n"),
               {.problem = P::WindowsLineEnding, .line = 22}},
        Damage{"sheet_url_parent",
               kSheet + "QWidget { image: url(../secret.png); }\n",
               {.problem = P::PictureOutsideFolder, .line = 76, .text = "../secret.png"}},
        Damage{"sheet_url_absolute",
               kSheet + "QWidget { image: url(/etc/passwd); }\n",
               {.problem = P::PictureOutsideFolder, .line = 76, .text = "/etc/passwd"}},
        Damage{
            "sheet_url_web",
            kSheet + "QWidget { image: url(http://example.org/a.png); }\n",
            {.problem = P::PictureOutsideFolder, .line = 76, .text = "http://example.org/a.png"}},
        Damage{"sheet_url_resource",
               kSheet + "QWidget { image: url(:/glyphs/deal.svg); }\n",
               {.problem = P::PictureOutsideFolder, .line = 76, .text = ":/glyphs/deal.svg"}},
        Damage{"sheet_url_not_picture",
               kSheet + "QWidget { image: url(notes.txt); }\n",
               {.problem = P::PictureOutsideFolder, .line = 76, .text = "notes.txt"}},
        Damage{"sheet_url_hidden",
               kSheet + "QWidget { image: URL(.hidden.png); }\n",
               {.problem = P::PictureOutsideFolder, .line = 76, .text = ".hidden.png"}},
        Damage{"sheet_url_unclosed",
               kSheet + "QWidget { image: url(a.png; }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::UrlUnclosed}},
        Damage{"sheet_backslash",
               kSheet + "QWidget { image: u\\72l(x.png); }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::Backslash}},
        Damage{"sheet_import",
               kSheet + "@import \"other.qss\";\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::AtRule}},
        Damage{"sheet_qproperty",
               kSheet + "QLabel { qproperty-text: \"x\"; }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::QProperty}},
        Damage{"sheet_unbalanced_open",
               kSheet + "QLabel { color: red;\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::BlockUnclosed}},
        Damage{"sheet_unbalanced_close",
               kSheet + "QLabel { color: red; } }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::CloseWithoutOpen}},
        Damage{"sheet_comment_unclosed",
               kSheet + "/* no end\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::CommentUnclosed}},
        Damage{"sheet_string_unclosed",
               kSheet + "QLabel { font: \"宋体; }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::QuoteUnclosed}},
        Damage{"sheet_binary",
               kSheet + std::string("QLabel {}\n\0", 11),
               {.problem = P::ControlCharacter, .line = 77}},
        Damage{"sheet_nested_braces",
               kSheet + "QLabel {}\n" + std::string(20000, '{') + std::string(20000, '}'),
               {.problem = P::StyleSheet, .line = 77, .sheet = F::OpenWithoutSelector}},
        Damage{"sheet_blank_before_url",
               kSheet + "QLabel { image: url (x.png); }\n",
               {.problem = P::StyleSheet, .line = 76, .sheet = F::BlankBeforeParenthesis}},
        Damage{"sheet_line_number",
               kSheet + "QLabel {}\n\nQLabel { qproperty-x: 1; }\n",
               {.problem = P::StyleSheet, .line = 78, .sheet = F::QProperty}},
        // A long text is quoted cut short, never inside a character.
        Damage{"long_value_cut",
               Replace(kValid, "Outer = #000000", "Outer = #x" + Repeat("红", 20)),
               {.problem = P::BadColour,
                .line = 16,
                .section = "Frame",
                .key = "Outer",
                .text = "#x" + Repeat("红", 12),
                .cut = true}},
        Damage{"long_unknown_section",
               kValid + "[" + std::string(50, 'Q') + "]\n",
               {.problem = P::UnknownSection, .line = 75, .section = std::string(40, 'Q')}},
        Damage{"sheet_value_missing",
               kSheet + "QLabel { color: ; }\n",
               {.problem = P::StyleSheet,
                .line = 76,
                .sheet = F::ExpectedValue,
                .sheetName = "color",
                .sheetFound = ";"}},
        Damage{
            "sheet_bad_colour",
            kSheet + "QLabel { color: #12345; }\n",
            {.problem = P::StyleSheet, .line = 76, .sheet = F::BadColour, .sheetFound = "#12345"}},
        Damage{"sheet_parenthesis_unclosed",
               kSheet + "QLabel {\n color: rgb(1, 2; }\n",
               {.problem = P::StyleSheet,
                .line = 77,
                .sheet = F::ParenthesisUnclosed,
                .sheetFound = ";"}},
        Damage{"too_large",
               kValid + std::string(zumeko::kMaxSkinFileBytes, ';'),
               {.problem = P::TooLarge, .line = 0, .number = 66867, .high = 65536}}),
    [](const auto &info) { return std::string(info.param.what); });

// --- the files on disk ---

class SkinFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // A folder of this run's own: two runs of the suite at once (a
        // sanitizer build beside the main one) must not share it.
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zumeko-skinfile-XXXXXX").string();
        // mkdtemp creates the folder and writes the chosen name over the six X's, so it needs the
        // string's own writable buffer. On failure the test ends here, before FDir is set.
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        // Taken after the call, when the pattern holds the real name.
        FDir = pattern;
    }
    // Takes the folder with everything in it, the pipe included, so the tests need not remove what
    // they make.
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::filesystem::path Write(const std::string &name, const std::string &bytes) {
        // The name is UTF-8 whatever the locale, which the Chinese file names need.
        const auto path = FDir / std::filesystem::u8path(name);
        // Binary mode writes the bytes as given. The temporary stream closes at the end of the
        // statement, so the file is complete when its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    std::filesystem::path FDir;
};

TEST_F(SkinFileOnDisk, ReadsAFileAndNamesItInMessages) {
    EXPECT_EQ(zumeko::ReadSkinFile(Write("好.skn", kValid)).name, "Test");
    try {
        zumeko::ReadSkinFile(Write("坏.skn", "junk\n"));
        ADD_FAILURE();
    } catch (const SkinFileError &error) {
        EXPECT_EQ(error.kind(), SkinFileError::Kind::Damaged);
        // The quote stands directly before the name, so the message must give the file's name
        // alone and not the path of the temporary folder.
        EXPECT_NE(std::string(error.what()).find("\"坏.skn\""), std::string::npos);
    }
}

TEST_F(SkinFileOnDisk, RefusesWhatCannotBeRead) {
    // A pipe in a skin's place has no writer: opening it to read must not wait for one.
    const auto pipe = FDir / "pipe.skn";
    // Should this fail, the pipe case would only test another missing file, so the test stops
    // here.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // Each with the system's reason, for the windows to word.
    const std::pair<std::filesystem::path, std::errc> cases[] = {
        {FDir / "missing.skn", std::errc::no_such_file_or_directory},
        {FDir, std::errc::is_a_directory},
        {pipe, std::errc::invalid_argument}};
    // A missing file, a folder and a pipe have no skin text to find fault with, so all three must
    // come back as Unreadable with a system error, not as Damaged.
    for (const auto &[path, reason] : cases) {
        try {
            zumeko::ReadSkinFile(path);
            ADD_FAILURE() << path;
        } catch (const SkinFileError &error) {
            EXPECT_EQ(error.kind(), SkinFileError::Kind::Unreadable) << path;
            EXPECT_EQ(error.systemError(), reason) << path;
            EXPECT_NE(std::string(error.what()).find("cannot be read"), std::string::npos);
        }
    }
    try {
        // Ten times the limit, all of it one comment. Apart from its size the text has no odd
        // byte, but the size must be reported rather than the missing Skin section.
        zumeko::ReadSkinFile(Write("big.skn", std::string(10 * zumeko::kMaxSkinFileBytes, ';')));
        ADD_FAILURE();
    } catch (const SkinFileError &error) {
        EXPECT_EQ(error.kind(), SkinFileError::Kind::Damaged);
        EXPECT_EQ(error.fault().problem, zumeko::SkinProblem::TooLarge);
        // Only more than the limit is asked for, which leaves open whether the reader reports the
        // whole size or stops counting once past the bound.
        EXPECT_GT(error.fault().number, static_cast<long long>(zumeko::kMaxSkinFileBytes));
        EXPECT_EQ(error.fault().high, static_cast<long long>(zumeko::kMaxSkinFileBytes));
    }
}

// --- the six shipped skins ---

// WCAG contrast ratio of two colours.
double Contrast(Rgb a, Rgb b) {
    // Relative luminance, from 0 for black to 1 for white.
    auto luminance = [](Rgb c) {
        auto channel = [](std::uint8_t v) {
            const double s = v / 255.0;
            // Turns an sRGB channel into linear light: a straight line for the darkest values and
            // a power curve above. Both ends stay put, 0 giving 0 and 255 giving 1.
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        // The weights add up to 1, with green counting most and blue least. Pure red therefore has
        // a luminance of 0.2126 and pure blue one of 0.0722.
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and the result
    // is at least 1. Black and white give 1.05 / 0.05 = 21, the highest possible; the added 0.05
    // also keeps black from dividing by zero.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of `text` against any stop of `fill`.
double WorstContrast(Rgb text, const Fill &fill) {
    // Starts above the highest possible ratio of 21, so the first stop always replaces it. A fill
    // without stops would return the 100 itself.
    double worst = 100;
    // The poorest stop decides. Black text on a gradient from #ffffff to #dddddd has 21 at one end
    // and about 15.5 at the other, and 15.5 is returned.
    for (Rgb stop : fill.stops)
        worst = std::min(worst, Contrast(text, stop));
    return worst;
}

// Each entry is both the file's name without its ending and the Name expected inside the file. Two
// tests run once per entry, and the last one compares all of them with each other.
const char *const kShippedSkins[] = {"古色古香", "海洋之心", "金属时代",
                                     "蓝色妖姬", "天然淡雅", "新奇前卫"};

class ShippedSkin : public testing::TestWithParam<const char *> {
protected:
    Skin Load() {
        // Read from disk at each call. The parameter is made a std::string first because two char
        // pointers cannot be joined with +.
        return zumeko::ReadSkinFile(kSkinsDir /
                                    std::filesystem::u8path(std::string(GetParam()) + ".skn"));
    }
};

TEST_P(ShippedSkin, LoadsUnderItsOwnName) {
    // The name inside the file has to match the one on disk, so renaming a skin means changing
    // both, and the list above as well.
    EXPECT_EQ(Load().name, GetParam());
}

// Every text the skin draws, and the texts the windows draw in their own
// colours (black labels, the red deal caption, blue links), must stay legible.
TEST_P(ShippedSkin, KeepsEveryTextLegible) {
    // Must outlive the table below, whose entries refer to fills inside it.
    const Skin s = Load();
    const Rgb black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255};
    struct Pair {
        const char *what;
        Rgb text;
        // A reference, not a copy, so whatever is given here must be a named object that lasts
        // until the loop is done.
        const Fill &ground;
        double least;
    };
    // The edit and list colours are single colours, not fills. Each is wrapped as a fill of one
    // stop so the same measure serves, and given a name because the table keeps references.
    const Fill edit{{s.edit.background}}, editSel{{s.edit.selection}}, list{{s.list.background}},
        listSel{{s.list.selection}}, editOff{{s.edit.disabledBackground}};
    // The demands fall with the role of the text: 7.0 for what is read most, 4.5 for the caption,
    // links and selections, 3.0 for glyphs and the inactive caption, 2.0 for disabled text. The
    // red caption has to make do with 3.0, since pure red reaches only about 4.0 even on white:
    // 1.05 / 0.2626.
    const Pair pairs[] = {
        {"caption", s.titleBar.text, s.titleBar.background, 4.5},
        {"inactive caption", s.titleBar.inactiveText, s.titleBar.inactiveBackground, 3.0},
        {"close glyph", s.titleBar.closeGlyph, s.titleBar.background, 3.0},
        {"close glyph hovered", s.titleBar.closeGlyphHover, s.titleBar.closeHover, 3.0},
        {"labels", black, s.window.background, 7.0},
        {"links", blue, s.window.background, 4.5},
        {"radio text", s.radioButton.text, s.window.background, 7.0},
        {"button", s.button.text, s.button.normal, 7.0},
        {"button hovered", s.button.hoverText, s.button.hover, 7.0},
        {"button pressed", s.button.pressedText, s.button.pressed, 7.0},
        {"button disabled", s.button.disabledText, s.button.disabled, 2.0},
        {"red caption", red, s.button.normal, 3.0},
        {"black caption", black, s.button.normal, 7.0},
        {"edit", s.edit.text, edit, 7.0},
        {"edit disabled", s.edit.disabledText, editOff, 2.0},
        {"edit selection", s.edit.selectionText, editSel, 4.5},
        {"list", s.list.text, list, 7.0},
        {"list selection", s.list.selectionText, listSel, 4.5},
        {"panel", s.panel.text, s.panel.background, 7.0},
    };
    for (const Pair &pair : pairs) {
        // Not fatal, so one run lists every pair that falls short, each by its name.
        EXPECT_GE(WorstContrast(pair.text, pair.ground), pair.least) << pair.what;
    }
}

// Test names take only ASCII letters, digits and underscores, which rules out the skins' own
// names. The position in the list is used instead, skin0 to skin5, so reordering the list renames
// the tests.
INSTANTIATE_TEST_SUITE_P(SkinFile, ShippedSkin, testing::ValuesIn(kShippedSkins),
                         [](const auto &info) { return "skin" + std::to_string(info.index); });

TEST(SkinFile, ShippedSkinsAreDistinct) {
    std::vector<Skin> skins;
    for (const char *name : kShippedSkins) {
        // All the skins are loaded before any are compared, since each is held against every
        // other.
        skins.push_back(
            zumeko::ReadSkinFile(kSkinsDir / std::filesystem::u8path(std::string(name) + ".skn")));
    }
    for (std::size_t i = 0; i < skins.size(); ++i) {
        // Starting after i takes each pair once and no skin against itself: six skins make 15
        // pairs.
        for (std::size_t j = i + 1; j < skins.size(); ++j) {
            // Both backgrounds must differ within a pair. A skin copied under a new name fails
            // here, and so does one that shares just its title bar or just its window with
            // another.
            EXPECT_NE(skins[i].titleBar.background, skins[j].titleBar.background) << i << " " << j;
            EXPECT_NE(skins[i].window.background, skins[j].window.background) << i << " " << j;
        }
    }
}

}  // namespace
