#include "components/SvgIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace {

// One picture, shared by every copy of its icon: the parsed drawing and the
// renders made so far, one per pixel size.
class SvgPicture {
public:
    explicit SvgPicture(QSvgRenderer *renderer) : FRenderer(renderer) {}

    // The picture filling a square of `side` pixels, as the plain (Normal)
    // icon; made once per side.
    QPixmap Render(int side) {
        if (const auto found = FRenders.constFind(side); found != FRenders.constEnd()) {
            return *found;
        }
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        FRenderer->render(&painter, QRectF(0, 0, side, side));
        painter.end();
        FRenders.insert(side, pixmap);
        return pixmap;
    }

private:
    std::unique_ptr<QSvgRenderer> FRenderer;
    QHash<int, QPixmap> FRenders;
};

class SvgIconEngine : public QIconEngine {
public:
    explicit SvgIconEngine(std::shared_ptr<SvgPicture> picture) : FPicture(std::move(picture)) {}

    QIconEngine *clone() const override { return new SvgIconEngine(FPicture); }
    QString key() const override { return QStringLiteral("ZumekoSvgIconEngine"); }

    // Square, like the renders, and as large as fits.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return side > 0 ? QSize(side, side) : QSize();
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    // `size` is in pixels already; the caller sets the pixel ratio.
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal) override {
        const QSize actual = actualSize(size, mode, state);
        if (actual.isEmpty()) {
            return QPixmap();
        }
        QPixmap pixmap = FPicture->Render(actual.width());
        // Disabled and selected looks come from the style, as for any other
        // icon the application draws.
        if (mode != QIcon::Normal && qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QStyleOption option(0);
            option.palette = QGuiApplication::palette();
            const QPixmap generated =
                QApplication::style()->generatedIconPixmap(mode, pixmap, &option);
            if (!generated.isNull()) {
                pixmap = generated;
            }
        }
        return pixmap;
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode,
               QIcon::State state) override {
        const qreal ratio = painter->device()->devicePixelRatio();
        const QPixmap pixmap = scaledPixmap(rect.size() * ratio, mode, state, ratio);
        painter->drawPixmap(rect, pixmap);
    }

private:
    std::shared_ptr<SvgPicture> FPicture;
};

}  // namespace

QIcon SvgIcon(const QString &svgPath) {
    auto renderer = std::make_unique<QSvgRenderer>(svgPath);
    if (!renderer->isValid()) {
        return QIcon();
    }
    return QIcon(new SvgIconEngine(std::make_shared<SvgPicture>(renderer.release())));
}
