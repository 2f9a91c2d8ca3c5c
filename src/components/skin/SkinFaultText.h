// What is wrong with a damaged skin file, worded for the player in the
// language of the windows from the values the file checker reports.
#pragma once

#include <QString>
#include <string_view>

#include "core/skinfile.h"

// One sentence for `fault`; the file's own texts in it are quoted safely.
QString SkinFaultText(const zumeko::SkinFault &fault);

// A text of the file as the player may see it: a byte that is not UTF-8 and
// a control character each show as \xNN, and a cut text ends in "…".
QString ShownFileText(std::string_view text, bool cut = false);
