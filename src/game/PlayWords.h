// How the window words what the game session answers: the steps of a hint
// and a solution written with × and ÷, the hint's notice, and the texts a
// round shares with zumeko-cli (i18n/PlayTexts.h) in the player's language.
#pragma once

#include <QString>
#include <string>

#include "core/difficulty.h"
#include "core/session.h"

// A text of the "Play" context in the player's language.
QString PlayText(const char *source);
// A step as the notice writes it: "8 ÷ 3 = 8/3". The operators stand between
// blanks; a fraction's bar has none and stays a bar.
QString StepText(const zumeko::HintStep &step);
// A whole expression holds whole numbers only, so every bar is a division.
QString ExpressionText(const std::string &expression);
// The notice of a hint: the steps so far one a line, or the whole solution.
QString HintText(const zumeko::HintResult &hint);
