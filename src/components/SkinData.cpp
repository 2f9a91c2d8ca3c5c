// The loader: reads a skin file, checks the pictures it names and keeps it
// for the windows bound to it.
#include "components/SkinData.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <filesystem>

#include "components/Application.h"

namespace {

TSkinData::MessageSink &Sink() {
    static TSkinData::MessageSink sink = [](const QString &text) {
        QMessageBox box(QMessageBox::Warning, TApplication::Title(), text, QMessageBox::Ok,
                        QApplication::activeWindow());
        box.exec();
    };
    return sink;
}

}  // namespace

TSkinData::TSkinData(QObject *parent) : QObject(parent) {}

TSkinData::~TSkinData() = default;

TSkinData::MessageSink TSkinData::SetMessageSink(MessageSink sink) {
    MessageSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

void TSkinData::Refuse(const QString &message) {
    QString text = message;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (Sink()) {
        Sink()(text);
    }
}

void TSkinData::SetSkinFile(const QString &path) {
    FSkinFile = path;
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists()) {
        return;
    }
    const QString name = info.fileName();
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
    if (!skin->pictures.empty() &&
        (folder.contains(QLatin1Char('"')) || folder.contains(QLatin1Char('\\')))) {
        Refuse(QStringLiteral("The skin file \"%1\" names pictures, but its folder's name holds a"
                              " quotation mark or backslash.")
                   .arg(name));
        return;
    }
    for (const std::string &picture : skin->pictures) {
        const QFileInfo pic(QDir(folder).filePath(QString::fromStdString(picture)));
        if (!pic.isFile() || QFileInfo(pic.canonicalFilePath()).absolutePath() != folder) {
            Refuse(QStringLiteral("The skin file \"%1\" is damaged and was not loaded.\n"
                                  "The picture \"%2\" it names is not in the skin's folder.")
                       .arg(name, QString::fromStdString(picture)));
            return;
        }
    }

    FFragment = QString::fromStdString(zumeko::ResolveStyleSheet(*skin, folder.toStdString()));
    FSkin = std::move(skin);
    FLoadedFile = info.absoluteFilePath();
    ++FSerial;
    emit SkinLoaded();
}
