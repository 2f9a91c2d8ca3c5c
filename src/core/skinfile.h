// Reader of Zumeko skin files: a versioned, UTF-8, INI-style text of named
// colours and gradients. Every file is checked whole before it is used.
//
// The format, as a skin author sees it (skins/README.md has a worked example):
//
//   * The text is UTF-8 without NUL or other control characters (tab excepted).
//     Lines end in LF alone: CR LF endings, a carriage return anywhere and a
//     byte-order mark anywhere are refused with a message that names them.
//     Files above kMaxSkinFileBytes are refused.
//   * Blank lines and lines whose first non-blank character is ';' or '#'
//     are ignored. Comments take whole lines: a value never holds one.
//   * "[Section]" opens a section; "Key = Value" sets a key of the open
//     section. Section and key names are ASCII and compared case-blind;
//     blanks around names and values are dropped.
//   * The file begins with the section [Skin], whose first key is
//     "Format = <n>". A format below kSkinFormatVersion is an older file and
//     is refused with kOlderSkinMessage whatever follows; a higher one is
//     refused as made for a newer program.
//   * Every other section and key of the table in skinfile.cpp must be
//     present exactly once (a few [Skin] keys are optional); unknown
//     sections and keys are errors, so a typing slip never passes unseen.
//   * Values: a colour is #RRGGBB; a fill is a colour, gradient(c1, c2[, c3
//     [, c4]]) running top to bottom, or hgradient(...) running left to
//     right; whole numbers are decimal within the key's range; texts are at
//     most 64 characters.
//   * An optional last section [StyleSheet] takes every following line
//     verbatim as a Qt style-sheet fragment. It may name pictures only as
//     url(name.png) (or url("name.png")): a bare file name, looked up in the
//     skin's own folder. Backslashes, at-rules ("@import") and
//     "qproperty-" settings are refused there, so a skin can restyle the
//     windows but never read another file or change what a control does;
//     and only rules Qt is known to read pass (core/stylesheet.h).
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/stylesheet.h"

namespace zumeko {

inline constexpr int kSkinFormatVersion = 2;
inline constexpr std::size_t kMaxSkinFileBytes = 64 * 1024;
// What an older skin file is refused with, in two lines.
inline constexpr std::string_view kOlderSkinMessage =
    "This is Older Skin File\nPlease update to new version !";

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb &, const Rgb &) = default;
    std::string ToHex() const;  // "#rrggbb"
};

// A plain colour (one stop) or an evenly spaced gradient of 2 to 4 stops.
struct Fill {
    std::vector<Rgb> stops{Rgb{}};
    bool horizontal = false;  // left to right instead of top to bottom
    friend bool operator==(const Fill &, const Fill &) = default;
    // The colour that stands for the fill where only one can be used.
    Rgb Average() const;
};

struct SkinTitleBar {
    int height = 24;
    Fill background, inactiveBackground;
    Rgb text, inactiveText;
    Fill closeHover, closePressed;
    Rgb closeGlyph, closeGlyphHover;
};

// Outer line, a band of `color`, an inner line next to the window's content.
struct SkinFrame {
    int width = 4;
    Rgb outer, color, inner;
};

struct SkinWindow {
    Fill background;
};

struct SkinButton {
    int radius = 3;
    Fill normal, hover, pressed, disabled;
    Rgb text, hoverText, pressedText, disabledText;
    Rgb border, hoverBorder, focusBorder;
};

struct SkinEdit {
    Rgb background, text, border, focusBorder, disabledBackground, disabledText, selection,
        selectionText;
};

struct SkinList {
    Rgb background, text, border, selection, selectionText;
};

struct SkinRadioButton {
    Rgb text, disabledText, indicator, indicatorBorder, hoverBorder, mark;
};

struct SkinScrollBar {
    int width = 14;
    Rgb track, border;
    Fill thumb, thumbHover, thumbPressed;
};

// Plain raised panels, group boxes, tool and status bars.
struct SkinPanel {
    Fill background;
    Rgb text, light, shadow;
};

// Menus drawn by the skin (those without their own drawing).
struct SkinMenu {
    Rgb background, text, border, selection, selectionText, separator;
};

struct Skin {
    int format = kSkinFormatVersion;
    std::string name, author, description;
    SkinTitleBar titleBar;
    SkinFrame frame;
    SkinWindow window;
    SkinButton button;
    SkinEdit edit;
    SkinList list;
    SkinRadioButton radioButton;
    SkinScrollBar scrollBar;
    SkinPanel panel;
    SkinMenu menu;
    std::string styleSheet;             // the fragment, "" when absent
    std::vector<std::string> pictures;  // bare file names its url()s name, in order
};

// What is wrong with a damaged skin file, one kind for each fault the check
// finds. The figures each kind fills in SkinFault are named beside it.
enum class SkinProblem {
    TooLarge,              // number: the file's size, high: the largest allowed
    ByteOrderMarkAtStart,  // (a byte-order mark opens the file)
    ByteOrderMarkInside,   // (one further on)
    WindowsLineEnding,     // (the line ends in CR LF)
    LoneCarriageReturn,    // (a CR inside a line)
    NotUtf8,               // number: the first byte that is not UTF-8
    ControlCharacter,      // number: the byte of the control character
    Empty,                 // (nothing but blanks)
    NoSkinSection,         // (the file as a whole holds no [Skin] with its Format)
    NotSkinFile,           // (the first section or key is not [Skin])
    BadSectionHeader,      // text: the header line
    FormatNotFirst,        // number: the format this program reads
    FormatNotNumber,       // text: the value given
    NewerFormat,           // number: the file's format, high: the format this program reads
    UnknownSection,        // section: the name as written
    SectionTwice,          // section, firstLine: where it was opened first
    NotKeyLine,            // text: the line
    BadKeyName,            // text: the key as written
    UnknownKey,            // section; key: as written
    KeyTwice,              // section, key
    BadColour,             // section, key, text: the colour given
    BadFill,               // section, key, text: the fill given
    GradientUnclosed,      // section, key
    GradientStops,         // section, key, number: the colours given, low..high: allowed
    BadNumber,             // section, key, text: the value given, low..high: allowed
    TextLength,            // section, key, low..high: characters allowed
    PictureOutsideFolder,  // text: what the url() holds
    StyleSheet,            // sheet: what the style-sheet check refused
    MissingSection,        // section (the file as a whole)
    MissingKey,            // section, key (the file as a whole)
};

// The longest text of the file a fault quotes, in bytes; longer ones are cut
// at a character and marked `cut`.
inline constexpr std::size_t kMaxQuotedBytes = 40;

// A fault of a damaged file as values; the windows word it for the player.
// Texts are the file's own, valid UTF-8 without control characters.
struct SkinFault {
    SkinProblem problem = SkinProblem::Empty;
    std::string section, key;  // the format's names (as written, when unknown)
    std::string text;          // the offending text, at most kMaxQuotedBytes
    bool cut = false;          // whether `text` was cut short
    long long number = 0;
    long long low = 0, high = 0;
    int firstLine = 0;
    StyleSheetProblem sheet;
};

// A refused skin file, as a value: its kind, the file's name, and for a damaged
// file the line (0 when the fault is the file's as a whole) and the fault.
// The windows word the refusal for the player; what() is the whole refusal in
// English, for developers, logs and tests.
class SkinFileError : public std::runtime_error {
public:
    enum class Kind { Older, Damaged, Unreadable };
    SkinFileError(Kind kind, const std::string &message, std::string fileName = {}, int line = 0,
                  SkinFault fault = {}, std::error_code systemError = {})
        : std::runtime_error(message),
          FKind(kind),
          FFileName(std::move(fileName)),
          FLine(line),
          FFault(std::move(fault)),
          FSystemError(systemError) {}
    Kind kind() const { return FKind; }
    const std::string &fileName() const { return FFileName; }
    int line() const { return FLine; }
    // What is wrong, for a damaged file.
    const SkinFault &fault() const { return FFault; }
    // Unreadable: why the system would not read the file (errno).
    std::error_code systemError() const { return FSystemError; }

private:
    Kind FKind;
    std::string FFileName;
    int FLine;
    SkinFault FFault;
    std::error_code FSystemError;
};

// Checks and reads the bytes of a skin file. `fileName` only names the file in
// messages. Throws SkinFileError: Older with exactly kOlderSkinMessage, or
// Damaged with the line and the fault (what() names the file, the line and
// the fault in English).
Skin ParseSkin(std::string_view bytes, std::string_view fileName);

// Reads a file (at most kMaxSkinFileBytes) and parses it; Unreadable when the
// file cannot be read or is too large.
Skin ReadSkinFile(const std::filesystem::path &path);

// The style-sheet fragment with each url(name) turned into an absolute,
// quoted path inside `folder` (UTF-8), which must fit (FolderFitsStyleSheet).
std::string ResolveStyleSheet(const Skin &skin, std::string_view folder);

}  // namespace zumeko
