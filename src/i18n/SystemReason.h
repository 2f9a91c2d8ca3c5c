// Why the system refused one of the player's files, in the player's
// language, for the windows: the usual reasons in the game's own words
// (i18n/ErrnoTexts.h), a rare one in the system's.
#pragma once

#include <QCoreApplication>
#include <QString>
#include <system_error>

#include "i18n/ErrnoTexts.h"

namespace zumeko::i18n {

inline QString SystemReason(const std::error_code &error) {
    if (const char *text = ErrnoText(error)) {
        return QCoreApplication::translate(kSystemReasonContext, text);
    }
    return QString::fromLocal8Bit(error.message().c_str());
}

}  // namespace zumeko::i18n
