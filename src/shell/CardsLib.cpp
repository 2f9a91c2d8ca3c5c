#include "shell/CardsLib.h"

#include <QDir>
#include <QFile>
#include <cstring>
#include <stdexcept>

namespace {

using zumeko::CardLibError;

QString Shown(const QString &path) {
    return QStringLiteral("“%1”").arg(QDir::toNativeSeparators(path));
}

// The reader's own wording stays in brackets: it says where a damaged file goes wrong.
QString LoadReason(const CardLibError &error) {
    const QString detail = QString::fromStdString(error.detail());
    switch (error.kind()) {
        case CardLibError::Kind::NotFound:
            return QStringLiteral("找不到这个文件");
        case CardLibError::Kind::CannotOpen:
            return QStringLiteral("无法读取这个文件（%1）").arg(detail);
        case CardLibError::Kind::NotResourceFile:
            return QStringLiteral("这不是纸牌图片库（%1）").arg(detail);
        default:
            return QStringLiteral("文件已损坏（%1）").arg(detail);
    }
}

}  // namespace

bool TCardsLib::Load(const QString &path) {
    FLibrary.reset();
    FPath = path;
    FError.clear();
    QString reason;
    try {
        FLibrary.emplace(zumeko::CardLibrary::Open(QFile::encodeName(path).toStdString()));
        return true;
    } catch (const CardLibError &error) {
        reason = LoadReason(error);
    } catch (const std::bad_alloc &) {
        reason = QStringLiteral("内存不足");
    } catch (const std::exception &error) {
        reason = QString::fromStdString(error.what());
    }
    FError = QStringLiteral("无法载入纸牌图片库 %1：%2").arg(Shown(path), reason);
    return false;
}

QImage TCardsLib::Picture(int number) const {
    if (!FLibrary) {
        const QString why = FError.isEmpty() ? QStringLiteral("纸牌图片库还没有载入") : FError;
        throw std::runtime_error(
            QStringLiteral("无法显示第 %1 号纸牌图片：%2").arg(number).arg(why).toStdString());
    }
    try {
        return ToImage(FLibrary->Picture(number));
    } catch (const CardLibError &error) {
        QString message;
        if (error.kind() == CardLibError::Kind::NoSuchPicture) {
            message =
                QStringLiteral("纸牌图片库 %1 里没有第 %2 号图片").arg(Shown(FPath)).arg(number);
        } else {
            message = QStringLiteral("纸牌图片库 %1 里的第 %2 号图片已损坏（%3）")
                          .arg(Shown(FPath))
                          .arg(number)
                          .arg(QString::fromStdString(error.what()));
        }
        throw std::runtime_error(message.toStdString());
    }
}

QImage TCardsLib::ToImage(const zumeko::Pixmap &pixmap) {
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    if (image.isNull())
        throw std::runtime_error("纸牌图片太大，内存不足");
    for (int y = 0; y < pixmap.height; ++y) {
        std::memcpy(image.scanLine(y), pixmap.pixels.data() + std::size_t(y) * pixmap.width,
                    std::size_t(pixmap.width) * sizeof(std::uint32_t));
    }
    return image;
}
