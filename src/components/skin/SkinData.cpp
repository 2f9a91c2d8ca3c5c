// The loader: reads a skin file, checks the pictures it names and keeps it
// for the windows bound to it.
#include "components/skin/SkinData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QSet>
#include <filesystem>

#include "components/skin/SkinFaultText.h"
#include "components/skin/SkinStyle.h"
#include "core/stylesheet.h"
#include "i18n/SystemReason.h"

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
        return TSkinData::tr("它用到的图片“%1”不存在。").arg(picture);
    }
    if (info.isDir()) {
        return TSkinData::tr("它用到的图片“%1”是一个文件夹。").arg(picture);
    }
    if (!info.isFile()) {
        return TSkinData::tr("它用到的图片“%1”是管道或设备，不是文件。").arg(picture);
    }
    if (QFileInfo(info.canonicalFilePath()).absolutePath() != folder) {
        return TSkinData::tr("它用到的图片“%1”不在皮肤所在的文件夹里。").arg(picture);
    }
    return QString();
}

// Why the pictures, measured by their headers without decoding them, are too
// large for a skin, or "". `bytes` sums what they take decoded.
QString PictureSizeFault(const QString &folder, const QString &picture, qint64 &bytes) {
    QImageReader reader(QDir(folder).filePath(picture));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty()) {
        return TSkinData::tr("它用到的图片“%1”读不出大小，不是能用的图片。").arg(picture);
    }
    if (size.width() > kMaxSkinPictureSide || size.height() > kMaxSkinPictureSide) {
        return TSkinData::tr("它用到的图片“%1”有 %2×%3 像素，超过了每张图片最多 %4×%4 像素。")
            .arg(picture)
            .arg(size.width())
            .arg(size.height())
            .arg(kMaxSkinPictureSide);
    }
    bytes += qint64(size.width()) * size.height() * 4;
    if (bytes > kMaxSkinPicturesBytes) {
        return TSkinData::tr("它用到的图片合起来解码后超过了一个皮肤最多 %1 MB。")
            .arg(kMaxSkinPicturesBytes >> 20);
    }
    return QString();
}

// A refusal of the file checker in the player's language. The checker reports
// what is wrong as values; the format's own key and section names stay as
// they are written.
QString Refusal(const zumeko::SkinFileError &error) {
    const QString name = ShownFileText(error.fileName());
    switch (error.kind()) {
        case zumeko::SkinFileError::Kind::Older:
            return TSkinData::tr("This is Older Skin File\nPlease update to new version !");
        case zumeko::SkinFileError::Kind::Unreadable:
            if (error.systemError() == std::errc::invalid_argument) {
                // What the reader says of a pipe or device put there after
                // the file was looked at.
                return TSkinData::tr("皮肤文件“%1”是管道或设备，不是文件。").arg(name);
            }
            return TSkinData::tr("无法读取皮肤文件“%1”（%2）。")
                .arg(name, zumeko::i18n::SystemReason(error.systemError()));
        case zumeko::SkinFileError::Kind::Damaged:
            break;
    }
    const QString detail = SkinFaultText(error.fault());
    const QString where =
        error.line() > 0 ? TSkinData::tr("第 %1 行：%2").arg(QString::number(error.line()), detail)
                         : detail;
    return TSkinData::tr("皮肤文件“%1”已损坏，没有载入。").arg(name) + QLatin1Char('\n') + where;
}

}  // namespace

TSkinData::TSkinData(QObject *parent) : QObject(parent) {}

TSkinData::~TSkinData() = default;

void TSkinData::Refuse(const QString &message) {
    throw TSkinRefused(message.toStdString());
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
            Refuse(tr("无法找到皮肤文件“%1”：文件夹“%2”无法进入。")
                       .arg(name, QDir::toNativeSeparators(barred)));
        }
        return;
    }
    if (!info.isFile() && !info.isDir()) {
        // Opening a pipe nobody writes to would wait for ever.
        Refuse(tr("皮肤文件“%1”是管道或设备，不是文件。").arg(name));
        return;
    }
    std::optional<zumeko::Skin> skin;
    try {
        skin = zumeko::ReadSkinFile(std::filesystem::path(QFile::encodeName(path).toStdString()));
    } catch (const zumeko::SkinFileError &error) {
        Refuse(Refusal(error));
        return;
    }

    // Pictures of the style sheet must be plain files of the skin's own folder.
    const QString folder = QFileInfo(info.absolutePath()).canonicalFilePath();
    if (!skin->pictures.empty() && !zumeko::FolderFitsStyleSheet(folder.toStdString())) {
        Refuse(
            tr("皮肤文件“%1”用到图片，但它所在文件夹的名字含有引号、反斜杠或控制字符。").arg(name));
        return;
    }
    qint64 decodedBytes = 0;
    QSet<QString> measured;  // a picture named twice is decoded once
    for (const std::string &named : skin->pictures) {
        const QString picture = QString::fromStdString(named);
        QString fault = PictureFault(folder, picture);
        if (fault.isEmpty() && !measured.contains(picture)) {
            measured.insert(picture);
            fault = PictureSizeFault(folder, picture, decodedBytes);
        }
        if (!fault.isEmpty()) {
            Refuse(tr("皮肤文件“%1”已损坏，没有载入。").arg(name) + QLatin1Char('\n') + fault);
            return;
        }
    }

    FFragment = QString::fromStdString(zumeko::ResolveStyleSheet(*skin, folder.toStdString()));
    FSkin = std::move(skin);
    if (!FStyle) {
        FStyle = new TSkinStyle;
        FStyle->setParent(this);
    }
    FStyle->SetSkin(*FSkin);
    FLoadedFile = info.absoluteFilePath();
    ++FSerial;
    emit SkinLoaded();
}
