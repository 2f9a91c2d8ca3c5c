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
    if (FPicture.isNull()) {
        return;
    }
    QPainter painter(this);
    // Smooth also at the picture's own size: on a screen with a device pixel ratio above 1
    // the picture is still scaled, and unfiltered it turns blocky.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (FStretch) {
        painter.drawImage(rect(), FPicture);
    } else {
        painter.drawImage(QPoint(0, 0), FPicture);
    }
}
