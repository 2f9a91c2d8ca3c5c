#include "components/Image.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPainter>

#include "components/AccessibleFactory.h"

namespace {

class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Graphic) {}
};

}  // namespace

QAccessibleInterface *TImage::Accessible(const QString &className, QObject *object) {
    return AccessibleFactory<TImage, ImageAccessible>(className, object);
}

TImage::TImage(QWidget *parent) : QWidget(parent) {}

void TImage::SetPicture(const QImage &picture) {
    FPicture = picture;
    switch (picture.format()) {
        case QImage::Format_RGB32:
        case QImage::Format_ARGB32_Premultiplied:
            FShown = picture;
            break;
        default:
            FShown = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            break;
    }
    if (FAutoSize && !FPicture.isNull()) {
        resize(FPicture.size());
    }
    update();
    emit PictureChanged();
}

void TImage::SetAutoSize(bool on) {
    FAutoSize = on;
    if (FAutoSize && !FPicture.isNull()) {
        resize(FPicture.size());
    }
}

void TImage::SetStretch(bool on) {
    FStretch = on;
    update();
}

void TImage::paintEvent(QPaintEvent *) {
    if (FShown.isNull()) {
        return;
    }
    QPainter painter(this);
    // Smooth whenever the picture is scaled, also at its own size on a screen with a device
    // pixel ratio above 1: unfiltered it turns blocky. Pixel for pixel it is copied as it
    // is: asked to smooth, the painter takes its slow path, span by span, for nothing.
    const bool scaled =
        devicePixelRatioF() != 1.0 || (FStretch && size() != FShown.deviceIndependentSize());
    painter.setRenderHint(QPainter::SmoothPixmapTransform, scaled);
    if (FStretch) {
        painter.drawImage(rect(), FShown);
    } else {
        painter.drawImage(QPoint(0, 0), FShown);
    }
}
