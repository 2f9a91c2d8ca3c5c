// The game's own arguments, answered before any window-system connection is
// made: --help and --version, and a --lang that names no language, work and
// are told without a display, in the player's language.
#pragma once

#include <QString>
#include <optional>

#include "i18n/Language.h"

struct TCommandLine {
    std::optional<zumeko::i18n::Language> language;  // --lang's, when given
    std::optional<int> status;  // set: the answer is printed, end with this status
};

// Reads --lang (as "--lang X" or "--lang=X"), --help (-h, -?, --help-all)
// and --version (-v) from the arguments, and answers the last two, or an
// unknown language, on standard output or error. Other arguments are left
// for the application to check.
TCommandLine ReadCommandLine(int argc, char **argv);

// `text` broken into lines of at most `columns` columns (a wide character
// takes two) at the places Unicode allows a line break, never inside a word;
// each line after the first starts with `indent` spaces. A word longer than
// a line stands on a line of its own.
QString WrapText(const QString &text, int columns, int indent = 0);
