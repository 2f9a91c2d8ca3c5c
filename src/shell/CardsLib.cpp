/*
 * Loads the card picture library and hands out its pictures as QImages, turning the core's error
 * values into sentences in the player's language. Load opens the library and keeps either it or
 * the finished failure message; Picture decodes one card on request and quotes that message when
 * there is no library. Failures leave both methods as std::runtime_error with UTF-8 text, so Load
 * has to run before Picture can give anything but an error.
 */
#include "shell/CardsLib.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstring>
#include <stdexcept>

#include "i18n/SystemReason.h"

namespace {

using zumeko::CardLibError;

// Looks the text up at each call, so the wording follows the translator installed at that moment;
// QT_TRANSLATE_NOOP around the literals only marks them for extraction.
QString Tr(const char *text) {
    return QCoreApplication::translate("TCardsLib", text);
}

QString Shown(const QString &path) {
    return Tr(QT_TRANSLATE_NOOP("TCardsLib", "“%1”")).arg(QDir::toNativeSeparators(path));
}

// What stands in the library's place, or why it cannot be read.
QString OpenReason(const CardLibError &error) {
    using Problem = CardLibError::OpenProblem;
    switch (error.openProblem()) {
        case Problem::Folder:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "这是一个文件夹，不是文件"));
        case Problem::Pipe:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "这是一个管道（FIFO），不是文件"));
        case Problem::Device:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "这是一个设备，不是文件"));
        case Problem::Socket:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "这是一个套接字，不是文件"));
        case Problem::TooLarge:
            // For this problem offset() carries the file's size, not a position in it.
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "文件太大（%1 字节，纸牌图片库最多 %2 字节）"))
                .arg(QString::number(error.offset()), QString::number(zumeko::kMaxCardLibBytes));
        case Problem::Permission:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "没有读取权限"));
        default:
            // The system's reason in the player's words; what stands there
            // otherwise, in the reader's.
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "无法读取这个文件（%1）"))
                .arg(error.systemError() ? zumeko::i18n::SystemReason(error.systemError())
                                         : QString::fromStdString(error.detail()));
    }
}

// The reader's diagnostic stays in brackets: it says, in the words of the file format, what a
// damaged file gets wrong.
QString LoadReason(const CardLibError &error) {
    const QString detail = QString::fromStdString(error.detail());
    switch (error.kind()) {
        case CardLibError::Kind::NotFound:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "找不到这个文件"));
        case CardLibError::Kind::CannotOpen:
            return OpenReason(error);
        case CardLibError::Kind::NotResourceFile:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "这不是纸牌图片库（%1）")).arg(detail);
        case CardLibError::Kind::Damaged:
            // The digits alone are put in upper case, the 0x being part of the text: offset 26
            // reads 0x1A.
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "文件在第 0x%1 字节处已损坏（%2）"))
                .arg(QString::number(error.offset(), 16).toUpper(), detail);
        default:
            return Tr(QT_TRANSLATE_NOOP("TCardsLib", "文件已损坏（%1）")).arg(detail);
    }
}

}  // namespace

void TCardsLib::Load(const QString &path) {
    // Dropped before the attempt, so a failed load leaves no library rather than the previous one.
    // FPath keeps the new path even then.
    FLibrary.reset();
    FPath = path;
    FError.clear();
    QString reason;
    try {
        FLibrary.emplace(zumeko::CardLibrary::Open(QFile::encodeName(path).toStdString()));
        return;
    } catch (const CardLibError &error) {
        reason = LoadReason(error);
    } catch (const std::bad_alloc &) {
        // Has to stand before the std::exception handler, which would otherwise take bad_alloc too
        // and show its untranslated what().
        reason = Tr(QT_TRANSLATE_NOOP("TCardsLib", "内存不足"));
    } catch (const std::exception &error) {
        reason = QString::fromStdString(error.what());
    }
    // Stored before the throw, since Picture repeats it later. Passing both arguments in one call
    // keeps a %2 inside the path from being taken for the reason's place.
    FError =
        Tr(QT_TRANSLATE_NOOP("TCardsLib", "无法载入纸牌图片库 %1：%2")).arg(Shown(path), reason);
    throw std::runtime_error(FError.toStdString());
}

QImage TCardsLib::Picture(int number) const {
    if (!FLibrary) {
        const QString why =
            FError.isEmpty() ? Tr(QT_TRANSLATE_NOOP("TCardsLib", "纸牌图片库还没有载入")) : FError;
        // The number goes in first, so percent signs within the reason are not searched for
        // places.
        throw std::runtime_error(Tr(QT_TRANSLATE_NOOP("TCardsLib", "无法显示第 %1 号纸牌图片：%2"))
                                     .arg(number)
                                     .arg(why)
                                     .toStdString());
    }
    try {
        // ToImage's own std::runtime_error is no CardLibError and passes the handler below
        // unchanged.
        return ToImage(FLibrary->Picture(number));
    } catch (const CardLibError &error) {
        QString message;
        if (error.kind() == CardLibError::Kind::NoSuchPicture) {
            message = Tr(QT_TRANSLATE_NOOP("TCardsLib", "纸牌图片库 %1 里没有第 %2 号图片"))
                          .arg(Shown(FPath))
                          .arg(number);
        } else {
            message =
                Tr(QT_TRANSLATE_NOOP("TCardsLib", "纸牌图片库 %1 里的第 %2 号图片已损坏（%3）"))
                    .arg(Shown(FPath))
                    .arg(number)
                    .arg(QString::fromStdString(error.what()));
        }
        throw std::runtime_error(message.toStdString());
    }
}

QImage TCardsLib::ToImage(const zumeko::Pixmap &pixmap) {
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    // QImage reports a failed allocation by being null, not by throwing.
    if (image.isNull())
        throw std::runtime_error(
            Tr(QT_TRANSLATE_NOOP("TCardsLib", "纸牌图片太大，内存不足")).toStdString());
    for (int y = 0; y < pixmap.height; ++y) {
        // The source rows are packed without padding, while the image's rows are found through
        // scanLine. At width 73, row 2 starts at pixel 146 and 292 bytes are copied. Widening y
        // first keeps the product out of int range limits, and the copy lets the image outlive the
        // pixmap.
        std::memcpy(image.scanLine(y), pixmap.pixels.data() + std::size_t(y) * pixmap.width,
                    std::size_t(pixmap.width) * sizeof(std::uint32_t));
    }
    return image;
}
