#include "components/SvgIcon.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QStyleOption>
#include <algorithm>
#include <memory>

namespace {

// One picture, shared by every copy of its icon: the renders made so far, one
// per pixel size, drawn from the SVG when a size is asked that no render made
// at build time has.
class SvgPicture {
public:
    SvgPicture(QString path, QList<int> madeSides)
        : FPath(std::move(path)), FMadeSides(std::move(madeSides)) {}

    // The picture filling a square of `side` pixels, as the plain (Normal)
    // icon; made once per side.
    QPixmap Render(int side) {
        if (const auto found = FRenders.constFind(side); found != FRenders.constEnd()) {
            return *found;
        }
        QPixmap pixmap = MadeRender(side);
        if (pixmap.isNull()) {
            pixmap = QPixmap::fromImage(RenderSvg(FPath, QSize(side, side)));
        }
        if (pixmap.isNull()) {
            // The SVG plugin is missing: the nearest render made at build time,
            // scaled, is better than no picture.
            pixmap = NearestMadeRender(side);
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

    QPixmap NearestMadeRender(int side) const {
        if (FMadeSides.isEmpty()) {
            return QPixmap();
        }
        const int nearest = *std::min_element(
            FMadeSides.begin(), FMadeSides.end(),
            [side](int a, int b) { return std::abs(a - side) < std::abs(b - side); });
        const QPixmap made = MadeRender(nearest);
        return made.isNull()
                   ? made
                   : made.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }

    QString FPath;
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
    if (madeSides.isEmpty()) {
        // Read through once, so that an unreadable picture gives a null icon.
        QImageReader reader(svgPath, "svg");
        if (!reader.size().isValid()) {
            return QIcon();
        }
    }
    return QIcon(new SvgIconEngine(std::make_shared<SvgPicture>(svgPath, std::move(madeSides))));
}

QImage RenderSvg(const QString &svgPath, QSize size) {
    // The plugin draws as a painter with antialiasing would, onto a clear
    // premultiplied image of the size asked, stretched to fill it.
    QImageReader reader(svgPath, "svg");
    reader.setScaledSize(size);
    QImage image = reader.read();
    if (image.isNull() || image.size() != size) {
        return QImage();
    }
    return image.format() == QImage::Format_ARGB32_Premultiplied
               ? image
               : image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
