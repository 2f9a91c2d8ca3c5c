// The loader: reads a skin file, checks the pictures it names and keeps it
// for the windows bound to it.
#include "components/SkinData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <filesystem>

#include "components/Application.h"
#include "core/stylesheet.h"

namespace {

// The folder on the way to `path` that cannot be entered (one that is a
// file, or a folder without search permission), or "" when the way is open
// and the file is merely missing.
QString BarredFolder(const QString &path) {
    QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        const QFileInfo info(folder);
        if (info.exists()) {
            return info.isDir() && info.isExecutable() ? QString() : folder;
        }
        const QString up = info.absolutePath();
        if (up == folder) {
            return QString();
        }
        folder = up;
    }
}

// Why `picture`, named by a skin in `folder`, cannot be used, or "".
QString PictureFault(const QString &folder, const QString &picture) {
    const QFileInfo info(QDir(folder).filePath(picture));
    if (!info.exists()) {
        return QStringLiteral("The picture \"%1\" it names does not exist.").arg(picture);
    }
    if (info.isDir()) {
        return QStringLiteral("The picture \"%1\" it names is a folder.").arg(picture);
    }
    if (!info.isFile()) {
        return QStringLiteral("The picture \"%1\" it names is a pipe or a device, not a file.")
            .arg(picture);
    }
    if (QFileInfo(info.canonicalFilePath()).absolutePath() != folder) {
        return QStringLiteral("The picture \"%1\" it names is not in the skin's folder.")
            .arg(picture);
    }
    return QString();
}

}  // namespace

TSkinData::TSkinData(QObject *parent) : QObject(parent) {}

TSkinData::~TSkinData() = default;

void TSkinData::Refuse(const QString &message) {
    TApplication::ReportSkinMessage(message);
}

void TSkinData::SetSkinFile(const QString &path) {
    FSkinFile = path;
    const QFileInfo info(path);
    if (path.isEmpty()) {
        return;
    }
    const QString name = info.fileName();
    if (!info.exists()) {
        const QString barred = BarredFolder(path);
        if (!barred.isEmpty()) {
            Refuse(QStringLiteral("The skin file \"%1\" cannot be reached: the folder \"%2\" "
                                  "cannot be entered.")
                       .arg(name, QDir::toNativeSeparators(barred)));
        }
        return;
    }
    if (!info.isFile() && !info.isDir()) {
        // Opening a pipe nobody writes to would wait for ever.
        Refuse(QStringLiteral("The skin file \"%1\" is a pipe or a device, not a file.").arg(name));
        return;
    }
    std::optional<zumeko::Skin> skin;
    try {
        skin = zumeko::ReadSkinFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    } catch (const zumeko::SkinFileError &error) {
        Refuse(QString::fromUtf8(error.what()));
        return;
    }

    // Pictures of the style sheet must be plain files of the skin's own folder.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!skin->pictures.empty() && !zumeko::FolderFitsStyleSheet(folder.toStdString())) {
        Refuse(QStringLiteral("The skin file \"%1\" names pictures, but its folder's name holds a"
                              " quotation mark, backslash or control character.")
                   .arg(name));
        return;
    }
    for (const std::string &picture : skin->pictures) {
        const QString fault = PictureFault(folder, QString::fromStdString(picture));
        if (!fault.isEmpty()) {
            Refuse(QStringLiteral("The skin file \"%1\" is damaged and was not loaded.\n%2")
                       .arg(name, fault));
            return;
        }
    }

    FFragment = QString::fromStdString(zumeko::ResolveStyleSheet(*skin, folder.toStdString()));
    FSkin = std::move(skin);
    FLoadedFile = info.absoluteFilePath();
    ++FSerial;
    emit SkinLoaded();
}
