#include "components/SvgIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <algorithm>
#include <memory>

namespace {

// One picture, shared by every copy of its icon: the renders made so far, one
// per pixel size, and the parsed drawing, read when a size is asked that no
// render made at build time has.
class SvgPicture {
public:
    SvgPicture(QString path, std::unique_ptr<QSvgRenderer> renderer, QList<int> madeSides)
        : FPath(std::move(path)),
          FRenderer(std::move(renderer)),
          FMadeSides(std::move(madeSides)) {}

    // The picture filling a square of `side` pixels, as the plain (Normal)
    // icon; made once per side.
    QPixmap Render(int side) {
        if (const auto found = FRenders.constFind(side); found != FRenders.constEnd()) {
            return *found;
        }
        QPixmap pixmap = MadeRender(side);
        if (pixmap.isNull()) {
            if (!FRenderer) {
                FRenderer = std::make_unique<QSvgRenderer>(FPath);
            }
            pixmap = QPixmap(side, side);
            pixmap.fill(Qt::transparent);
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            FRenderer->render(&painter, QRectF(0, 0, side, side));
            painter.end();
        }
        FRenders.insert(side, pixmap);
        return pixmap;
    }

private:
    // The render made at build time for `side` (the same steps as above, by
    // tools/RenderGlyph.cpp), or a null pixmap.
    QPixmap MadeRender(int side) const {
        if (!FMadeSides.contains(side)) {
            return QPixmap();
        }
        const QResource made(QStringLiteral("%1.%2.argb").arg(FPath).arg(side));
        const QByteArray pixels = made.uncompressedData();
        if (pixels.size() != qsizetype(side) * side * 4) {
            return QPixmap();
        }
        const QImage image(reinterpret_cast<const uchar *>(pixels.constData()), side, side,
                           side * 4, QImage::Format_ARGB32_Premultiplied);
        return QPixmap::fromImage(image.copy());
    }

    QString FPath;
    std::unique_ptr<QSvgRenderer> FRenderer;
    QList<int> FMadeSides;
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
    // A picture shipped with renders made at build time (listed beside it,
    // one side a line) was read then; it is parsed only for other sizes.
    QList<int> madeSides;
    const QResource listing(svgPath + QStringLiteral(".renders"));
    for (const QByteArray &line : listing.uncompressedData().split('\n')) {
        bool ok = false;
        const int side = line.toInt(&ok);
        if (ok && side > 0) {
            madeSides << side;
        }
    }
    std::unique_ptr<QSvgRenderer> renderer;
    if (madeSides.isEmpty()) {
        renderer = std::make_unique<QSvgRenderer>(svgPath);
        if (!renderer->isValid()) {
            return QIcon();
        }
    }
    return QIcon(new SvgIconEngine(
        std::make_shared<SvgPicture>(svgPath, std::move(renderer), std::move(madeSides))));
}
