// Why the system refused to open, read or write one of the player's files,
// in plain words for the usual reasons. The game and zumeko-cli word the
// records, the settings, the skins and the card library with them, so they
// stand here once, as source texts of the "SystemReasons" context for each
// front end to translate its own way; a rare reason keeps the system's own
// words.
#pragma once

#include <cerrno>
#include <system_error>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(scope, text) text
#endif

namespace zumeko {

inline constexpr char kSystemReasonContext[] = "SystemReasons";

// The source text for a usual errno value; nullptr for any other error,
// which the front ends give in the system's words (std::error_code::message).
inline const char *ErrnoText(const std::error_code &error) {
    if (error.category() != std::generic_category() && error.category() != std::system_category())
        return nullptr;
    switch (error.value()) {
        case EACCES:
        case EPERM:
            return QT_TRANSLATE_NOOP("SystemReasons", "没有访问权限");
        case ENOENT:
            return QT_TRANSLATE_NOOP("SystemReasons", "找不到这个文件或文件夹");
        case EISDIR:
            return QT_TRANSLATE_NOOP("SystemReasons", "那里是一个同名的文件夹");
        case ENOTDIR:
            return QT_TRANSLATE_NOOP("SystemReasons", "路径上有一个同名文件挡住了文件夹");
        case ENOSPC:
        case EDQUOT:
            return QT_TRANSLATE_NOOP("SystemReasons", "磁盘空间已满");
        case EROFS:
            return QT_TRANSLATE_NOOP("SystemReasons", "磁盘只能读、不能写");
        case ELOOP:
            return QT_TRANSLATE_NOOP("SystemReasons", "路径上的符号链接太多，或者绕成了圈");
        case EMLINK:
            return QT_TRANSLATE_NOOP("SystemReasons", "链接太多");
        case EFBIG:
        case EOVERFLOW:
            return QT_TRANSLATE_NOOP("SystemReasons", "文件太大");
        case EIO:
            return QT_TRANSLATE_NOOP("SystemReasons", "读写磁盘出错");
        case ENAMETOOLONG:
            return QT_TRANSLATE_NOOP("SystemReasons", "文件名或路径太长");
        case EBUSY:
        case ETXTBSY:
            return QT_TRANSLATE_NOOP("SystemReasons", "文件正被占用");
        case EWOULDBLOCK:
        case ENOLCK:
            return QT_TRANSLATE_NOOP("SystemReasons", "文件被锁住了");
        case EMFILE:
        case ENFILE:
            return QT_TRANSLATE_NOOP("SystemReasons", "同时打开的文件太多");
        case ENOMEM:
            return QT_TRANSLATE_NOOP("SystemReasons", "内存不足");
        default:
            return nullptr;
    }
}

}  // namespace zumeko
