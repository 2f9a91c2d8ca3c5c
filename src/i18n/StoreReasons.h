// Why one of the player's files (the records, their folder) could not be
// used, in plain words where the reason is the store's own. The game and
// zumeko-cli both word these reasons, so they stand here once, as source
// texts of the "Records" context for each front end to translate its own way.
#pragma once

#include <system_error>

#include "core/recordsdb.h"

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

// The source text for a reason of the store's own; nullptr for any other,
// which the front ends give as the system's reason (i18n/SystemReason.h).
inline const char *StoreReasonText(const std::error_code &error) {
    using E = std::errc;
    using S = StoreErrc;
    if (error == S::Link)
        return QT_TRANSLATE_NOOP("Records", "那里是一个符号链接，为安全起见不跟随它");
    if (error == S::Fifo)
        return QT_TRANSLATE_NOOP("Records", "那里是一个命名管道，不是文件");
    if (error == S::Device)
        return QT_TRANSLATE_NOOP("Records", "那里是一个设备，不是文件");
    if (error == S::Busy)
        return QT_TRANSLATE_NOOP("Records", "另一个程序正占用着它");
    if (error == S::Damaged)
        return QT_TRANSLATE_NOOP("Records", "不是完好的数据库");
    if (error == S::TooLarge)
        return QT_TRANSLATE_NOOP("Records", "文件太大");
    if (error == S::NotOurs)
        return QT_TRANSLATE_NOOP("Records", "那是别的程序的数据库");
    if (error == S::NoLibrary)
        return QT_TRANSLATE_NOOP("Records", "无法载入 SQLite 程序库");
    // Where the records go is a folder; the other reasons are the system's
    // (i18n/ErrnoTexts.h).
    if (error == E::no_such_file_or_directory)
        return QT_TRANSLATE_NOOP("Records", "找不到文件夹");
    return nullptr;
}

// The source text for a library that could not be loaded, when the problem
// names it: %1 the library, %2 the system loader's reason, as it gives it.
inline const char *StoreLibraryText() {
    return QT_TRANSLATE_NOOP("Records", "无法载入 SQLite 程序库 %1：%2");
}

}  // namespace zumeko
