// The skin reader: the shipped skins, what the format accepts, and a table of
// damaged files with the message each must give.
#include <gtest/gtest.h>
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
    EXPECT_NE(at, std::string::npos) << "fixture lacks " << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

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
    const char *what;
    std::string text;
};

class AcceptedVariant : public testing::TestWithParam<Variant> {};

TEST_P(AcceptedVariant, ReadsLikeThePlainFile) {
    const Skin plain = ParseSkin(kValid, "plain.skn");
    const Skin skin = ParseSkin(GetParam().text, "variant.skn");
    EXPECT_EQ(skin.name, plain.name);
    EXPECT_EQ(skin.titleBar.background, plain.titleBar.background);
    EXPECT_EQ(skin.button.normal, plain.button.normal);
    EXPECT_EQ(skin.menu.separator, plain.menu.separator);
    EXPECT_EQ(skin.scrollBar.width, plain.scrollBar.width);
}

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
    const Skin skin = ParseSkin(
        Replace(kValid, "Thumb = #bbbbbb", "Thumb = hgradient(#010203, #A0B0C0, #fFfFfF, #000000)"),
        "t.skn");
    EXPECT_EQ(skin.titleBar.background.stops,
              (std::vector<Rgb>{{0x10, 0x20, 0x30}, {0x40, 0x50, 0x60}}));
    EXPECT_FALSE(skin.titleBar.background.horizontal);
    EXPECT_EQ(skin.window.background.stops, (std::vector<Rgb>{{0xf0, 0xf0, 0xf0}}));
    EXPECT_TRUE(skin.scrollBar.thumb.horizontal);
    ASSERT_EQ(skin.scrollBar.thumb.stops.size(), 4u);
    EXPECT_EQ(skin.scrollBar.thumb.stops[1], (Rgb{0xa0, 0xb0, 0xc0}));
    EXPECT_EQ(skin.titleBar.height, 24);
    EXPECT_EQ(skin.frame.width, 4);
    EXPECT_EQ(skin.styleSheet, "");
    EXPECT_EQ(Rgb({1, 171, 255}).ToHex(), "#01abff");
}

TEST(SkinFile, KeepsTheStyleSheetFragmentAndResolvesItsPictures) {
    const std::string sheet =
        "QPushButton { border-image: url(button.png) 3; }\n"
        "/* a comment with {braces} */\n"
        "QLineEdit { background: url( \"edit-bg.png\" ); font: \"宋体\"; }\n"
        "QLabel { font-family: \"url(label.png)\"; }\n";
    const Skin skin = ParseSkin(kValid + "[StyleSheet]\n" + sheet, "t.skn");
    EXPECT_EQ(skin.styleSheet, sheet);
    EXPECT_EQ(skin.pictures, (std::vector<std::string>{"button.png", "edit-bg.png"}));
    EXPECT_EQ(zumeko::ResolveStyleSheet(skin, "/opt/z/skins"),
              "QPushButton { border-image: url(\"/opt/z/skins/button.png\") 3; }\n"
              "/* a comment with {braces} */\n"
              "QLineEdit { background: url(\"/opt/z/skins/edit-bg.png\"); font: \"宋体\"; }\n"
              "QLabel { font-family: \"url(label.png)\"; }\n");
}

// --- older files: refused with the engine's exact message, whatever follows ---

TEST(SkinFile, RefusesOlderFormatsWithTheOlderMessage) {
    for (const std::string &text :
         {Replace(kValid, "Format = 2", "Format = 1"), Replace(kValid, "Format = 2", "Format = 0"),
          std::string("[Skin]\nFormat = 1\n\x01\x02 junk of the old layout\n[Colors]\nX=1\n")}) {
        try {
            ParseSkin(text, "old.skn");
            ADD_FAILURE() << "accepted an older file";
        } catch (const SkinFileError &error) {
            EXPECT_EQ(error.kind(), SkinFileError::Kind::Older);
            EXPECT_STREQ(error.what(), "This is Older Skin File\nPlease update to new version !");
        }
    }
}

// --- damaged files: each refused with a message naming the file and the fault ---

struct Damage {
    const char *what;
    std::string text;
    const char *message;  // must appear in what()
};

class DamagedFile : public testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsRefusedWithItsReason) {
    try {
        ParseSkin(GetParam().text, "坏皮肤.skn");
        ADD_FAILURE() << "accepted a damaged file";
    } catch (const SkinFileError &error) {
        EXPECT_EQ(error.kind(), SkinFileError::Kind::Damaged);
        const std::string message = error.what();
        EXPECT_NE(message.find("\"坏皮肤.skn\""), std::string::npos) << message;
        EXPECT_NE(message.find(GetParam().message), std::string::npos) << message;
    }
}

const std::string kSheet = kValid + "[StyleSheet]\n";

INSTANTIATE_TEST_SUITE_P(
    SkinFile, DamagedFile,
    testing::Values(
        Damage{"empty", "", "The file is empty."},
        Damage{"only_comments", "; nothing\n\n", "has no [Skin] section"},
        Damage{"plain_text", "hello world\n", "Line 1: Expected a [Section]"},
        Damage{"other_ini", "[General]\nx=1\n", "must begin with the [Skin] section"},
        Damage{"key_before_section", "Format = 2\n" + kValid, "must begin with the [Skin] section"},
        Damage{"format_not_first",
               Replace(kValid, "Format = 2\nName = Test", "Name = Test\nFormat = 2"),
               "Line 2: The [Skin] section must begin with Format = 2"},
        Damage{"format_missing", "[Skin]\n[TitleBar]\n", "must begin with Format = 2"},
        Damage{"format_not_number", Replace(kValid, "Format = 2", "Format = two"),
               "Format must be a whole number"},
        Damage{"format_newer", Replace(kValid, "Format = 2", "Format = 3"),
               "newer version of Zumeko (format 3"},
        Damage{"unknown_key", Replace(kValid, "Hover = #eeeeee", "Hoover = #eeeeee"),
               "Line 24: Unknown key \"Hoover\" in section [Button]"},
        Damage{"unknown_section", kValid + "[Sounds]\n", "Unknown section [Sounds]"},
        Damage{"bad_section_header", kValid + "[Menu 2]\n", "Bad section header"},
        Damage{"bad_colour_digit", Replace(kValid, "Outer = #000000", "Outer = #00000g"),
               "Bad colour \"#00000g\" for Outer in section [Frame]"},
        Damage{"bad_colour_short", Replace(kValid, "Outer = #000000", "Outer = #000"), "#RRGGBB"},
        Damage{"colour_name", Replace(kValid, "Outer = #000000", "Outer = black"), "Bad colour"},
        Damage{"colour_empty", Replace(kValid, "Outer = #000000", "Outer ="), "Bad colour \"\""},
        Damage{"gradient_for_colour",
               Replace(kValid, "Outer = #000000", "Outer = gradient(#000000, #111111)"),
               "Bad colour"},
        Damage{"bad_fill", Replace(kValid, "Hover = #eeeeee", "Hover = radial(#000000)"),
               "Bad fill"},
        Damage{"gradient_one_stop", Replace(kValid, "Hover = #eeeeee", "Hover = gradient(#eeeeee)"),
               "A gradient takes 2 to 4 colours"},
        Damage{"gradient_five_stops",
               Replace(kValid, "Hover = #eeeeee",
                       "Hover = gradient(#111111,#222222,#333333,#444444,#555555)"),
               "A gradient takes 2 to 4 colours"},
        Damage{"gradient_unclosed",
               Replace(kValid, "Hover = #eeeeee", "Hover = gradient(#111111, #222222"),
               "closing parenthesis"},
        Damage{"number_out_of_range", Replace(kValid, "Height = 24", "Height = 400"),
               "Height in section [TitleBar] must be a whole number from 18 to 40"},
        Damage{"number_not_number", Replace(kValid, "Width = 4", "Width = 4px"),
               "whole number from 1 to 8"},
        Damage{"name_too_long", Replace(kValid, "Name = Test", "Name = " + std::string(65, 'x')),
               "1 to 64 characters"},
        Damage{"name_empty", Replace(kValid, "Name = Test", "Name ="), "1 to 64 characters"},
        Damage{"missing_section", Replace(kValid, "[Window]\nBackground = #f0f0f0\n", ""),
               "The section [Window] is missing."},
        Damage{"missing_key",
               Replace(kValid, "Selection = #0000aa\nSelectionText = #ffffff\n[List]",
                       "SelectionText = #ffffff\n[List]"),
               "The key Selection is missing from section [Edit]."},
        Damage{"duplicate_key", Replace(kValid, "Radius = 3\n", "Radius = 3\nradius = 4\n"),
               "Key Radius in section [Button] is set twice."},
        Damage{"duplicate_section", kValid + "[frame]\n",
               "Section [Frame] appears twice (first at line 14)"},
        Damage{"line_without_equals", Replace(kValid, "Radius = 3", "Radius 3"),
               "Expected a [Section]"},
        Damage{"bad_key_name", Replace(kValid, "Radius = 3", "Ra-dius = 3"), "Bad key name"},
        Damage{"nul_byte", Replace(kValid, "Radius = 3", std::string("Radius = 3\0", 11)),
               "binary data (control character 0x00)"},
        Damage{"control_character", Replace(kValid, "Radius = 3", "Radius = 3\x1b"),
               "control character 0x1B"},
        Damage{"invalid_utf8", Replace(kValid, "Name = Test", "Name = \xC3\x28"),
               "not UTF-8 (byte 0xC3)"},
        Damage{"overlong_utf8", Replace(kValid, "Name = Test", "Name = \xC0\xAF"), "not UTF-8"},
        Damage{"truncated_utf8", kValid + "; \xE4\xBD", "not UTF-8"},
        Damage{"binary_junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "Line 1:"},
        Damage{"lone_cr", Replace(kValid, "Radius = 3\n", "Radius = 3\rNormal2 = 1\n"),
               "A carriage return that does not end the line."},
        Damage{"old_mac_endings", "[Skin]\rFormat = 2\r", "carriage return"},
        Damage{"bom_in_middle", Replace(kValid, "[Frame]", "\xEF\xBB\xBF[Frame]"),
               "A byte-order mark in the middle of the file."},
        Damage{"two_boms", "\xEF\xBB\xBF\xEF\xBB\xBF" + kValid, "byte-order mark"},
        Damage{"bom", "\xEF\xBB\xBF" + kValid,
               "Line 1: The file begins with a byte-order mark; save it as UTF-8 without one."},
        Damage{"crlf", Crlf(kValid), "Line 1: The line ends in a carriage return and a line feed"},
        Damage{"crlf_in_sheet", kSheet + "QWidget { color: #000000; }\r\n", "Windows line endings"},
        Damage{"crlf_last_line_only", Replace(kValid, "Radius = 3\n", "Radius = 3\r\n"),
               "Windows line endings"},
        Damage{"sheet_url_parent", kSheet + "QWidget { image: url(../secret.png); }\n",
               "url(../secret.png) must name a picture in the skin's own folder"},
        Damage{"sheet_url_absolute", kSheet + "QWidget { image: url(/etc/passwd); }\n",
               "own folder"},
        Damage{"sheet_url_web", kSheet + "QWidget { image: url(http://example.org/a.png); }\n",
               "own folder"},
        Damage{"sheet_url_resource", kSheet + "QWidget { image: url(:/glyphs/deal.svg); }\n",
               "own folder"},
        Damage{"sheet_url_not_picture", kSheet + "QWidget { image: url(notes.txt); }\n",
               "own folder"},
        Damage{"sheet_url_hidden", kSheet + "QWidget { image: URL(.hidden.png); }\n", "own folder"},
        Damage{"sheet_url_unclosed", kSheet + "QWidget { image: url(a.png; }\n", "without its ')'"},
        Damage{"sheet_backslash", kSheet + "QWidget { image: u\\72l(x.png); }\n", "Backslashes"},
        Damage{"sheet_import", kSheet + "@import \"other.qss\";\n", "At-rules"},
        Damage{"sheet_qproperty", kSheet + "QLabel { qproperty-text: \"x\"; }\n", "qproperty-"},
        Damage{"sheet_unbalanced_open", kSheet + "QLabel { color: red;\n", "A '{' without its '}'"},
        Damage{"sheet_unbalanced_close", kSheet + "QLabel { color: red; } }\n",
               "A '}' without its '{'"},
        Damage{"sheet_comment_unclosed", kSheet + "/* no end\n", "A comment that never ends."},
        Damage{"sheet_string_unclosed", kSheet + "QLabel { font: \"宋体; }\n", "quoted text"},
        Damage{"sheet_binary", kSheet + std::string("QLabel {}\n\0", 11), "control character 0x00"},
        Damage{"sheet_nested_braces",
               kSheet + "QLabel {}\n" + std::string(20000, '{') + std::string(20000, '}'),
               "Line 77: A '{' without a selector before it."},
        Damage{"sheet_blank_before_url", kSheet + "QLabel { image: url (x.png); }\n",
               "Line 76: A '(' must follow its function's name with no blank between"},
        Damage{"sheet_line_number", kSheet + "QLabel {}\n\nQLabel { qproperty-x: 1; }\n",
               "Line 78: qproperty-"},
        Damage{"too_large", kValid + std::string(zumeko::kMaxSkinFileBytes, ';'), "too large"}),
    [](const auto &info) { return std::string(info.param.what); });

// --- the files on disk ---

class SkinFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        FDir = std::filesystem::temp_directory_path() /
               ("zumeko-skinfile-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(FDir);
    }
    void TearDown() override { std::filesystem::remove_all(FDir); }
    std::filesystem::path Write(const std::string &name, const std::string &bytes) {
        const auto path = FDir / std::filesystem::u8path(name);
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
        EXPECT_NE(std::string(error.what()).find("\"坏.skn\""), std::string::npos);
    }
}

TEST_F(SkinFileOnDisk, RefusesWhatCannotBeRead) {
    // A pipe in a skin's place has no writer: opening it to read must not wait for one.
    const auto pipe = FDir / "pipe.skn";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const auto &path : {FDir / "missing.skn", FDir, pipe}) {
        try {
            zumeko::ReadSkinFile(path);
            ADD_FAILURE() << path;
        } catch (const SkinFileError &error) {
            EXPECT_EQ(error.kind(), SkinFileError::Kind::Unreadable) << path;
            EXPECT_NE(std::string(error.what()).find("cannot be read"), std::string::npos);
        }
    }
    try {
        zumeko::ReadSkinFile(Write("big.skn", std::string(10 * zumeko::kMaxSkinFileBytes, ';')));
        ADD_FAILURE();
    } catch (const SkinFileError &error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos);
    }
}

// --- the six shipped skins ---

// WCAG contrast ratio of two colours.
double Contrast(Rgb a, Rgb b) {
    auto luminance = [](Rgb c) {
        auto channel = [](std::uint8_t v) {
            const double s = v / 255.0;
            return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The least contrast of `text` against any stop of `fill`.
double WorstContrast(Rgb text, const Fill &fill) {
    double worst = 100;
    for (Rgb stop : fill.stops)
        worst = std::min(worst, Contrast(text, stop));
    return worst;
}

const char *const kShippedSkins[] = {"古色古香", "海洋之心", "金属时代",
                                     "蓝色妖姬", "天然淡雅", "新奇前卫"};

class ShippedSkin : public testing::TestWithParam<const char *> {
protected:
    Skin Load() {
        return zumeko::ReadSkinFile(kSkinsDir /
                                    std::filesystem::u8path(std::string(GetParam()) + ".skn"));
    }
};

TEST_P(ShippedSkin, LoadsUnderItsOwnName) {
    EXPECT_EQ(Load().name, GetParam());
}

// Every text the skin draws, and the texts the windows draw in their own
// colours (black labels, the red deal caption, blue links), must stay legible.
TEST_P(ShippedSkin, KeepsEveryTextLegible) {
    const Skin s = Load();
    const Rgb black{0, 0, 0}, red{255, 0, 0}, blue{0, 0, 255};
    struct Pair {
        const char *what;
        Rgb text;
        const Fill &ground;
        double least;
    };
    const Fill edit{{s.edit.background}}, editSel{{s.edit.selection}}, list{{s.list.background}},
        listSel{{s.list.selection}}, editOff{{s.edit.disabledBackground}};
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
        EXPECT_GE(WorstContrast(pair.text, pair.ground), pair.least) << pair.what;
    }
}

INSTANTIATE_TEST_SUITE_P(SkinFile, ShippedSkin, testing::ValuesIn(kShippedSkins),
                         [](const auto &info) { return "skin" + std::to_string(info.index); });

TEST(SkinFile, ShippedSkinsAreDistinct) {
    std::vector<Skin> skins;
    for (const char *name : kShippedSkins) {
        skins.push_back(
            zumeko::ReadSkinFile(kSkinsDir / std::filesystem::u8path(std::string(name) + ".skn")));
    }
    for (std::size_t i = 0; i < skins.size(); ++i) {
        for (std::size_t j = i + 1; j < skins.size(); ++j) {
            EXPECT_NE(skins[i].titleBar.background, skins[j].titleBar.background) << i << " " << j;
            EXPECT_NE(skins[i].window.background, skins[j].window.background) << i << " " << j;
        }
    }
}

}  // namespace
