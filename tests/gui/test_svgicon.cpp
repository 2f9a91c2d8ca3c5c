// The SVG icons: drawn at the size asked, unreadable files, the shipped
// pictures and their renders made at build time, and the case without Qt's
// SVG plugin.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/SvgIcon.h"

class SvgIconTest : public QObject {
    Q_OBJECT

private slots:
    void svgIconRendersAtTheSizeAsked_data();
    void svgIconRendersAtTheSizeAsked();
    void svgIconUnreadable_data();
    void svgIconUnreadable();
    void shippedPicturesDrawAsTheirSvg_data();
    void shippedPicturesDrawAsTheirSvg();
    void svgIconWithoutThePlugin();
};

namespace {

// Thin diagonal strokes: a picture scaled from another size differs from one
// drawn at the size at once.
constexpr char kStripes[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M0 3 L13 16 M3 0 L16 13 M0 9 L7 16" stroke="#c03010" stroke-width="0.7"/>)"
    R"(<circle cx="11" cy="4" r="2.5" fill="#2060d0"/></svg>)";

QImage Drawn(const QByteArray &svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// The pixels alone, whatever the pixel ratio.
QImage Pixels(const QPixmap &pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

}  // namespace

// Sizes between the usual ones, fractional pixel ratios and non-square boxes
// all get a picture drawn for their pixels, never one scaled from another size.
void SvgIconTest::svgIconRendersAtTheSizeAsked_data() {
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");  // pixels of the picture expected
    QTest::newRow("16 at 1") << QSize(16, 16) << 1.0 << 16;
    QTest::newRow("16 at 2") << QSize(16, 16) << 2.0 << 32;
    QTest::newRow("16 at 1.5") << QSize(16, 16) << 1.5 << 24;
    QTest::newRow("20 at 1, between the usual sizes") << QSize(20, 20) << 1.0 << 20;
    QTest::newRow("a wide box gets a square") << QSize(30, 18) << 1.0 << 18;
    QTest::newRow("larger than any screen needs") << QSize(48, 48) << 3.0 << 144;
}

void SvgIconTest::svgIconRendersAtTheSizeAsked() {
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("stripes.svg"), kStripes);
    QVERIFY(!path.isEmpty());
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    const QImage expected = Drawn(kStripes, side);

    const QPixmap pixmap = icon.pixmap(logical, ratio);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(Pixels(pixmap), expected);
    // Asked again, or through a copy, the same picture comes back.
    QCOMPARE(Pixels(QIcon(icon).pixmap(logical, ratio)), expected);

    // Painted straight onto a device of that ratio.
    QImage canvas(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(QPoint(0, 0), QSize(side, side) / ratio));
    }
    canvas.setDevicePixelRatio(1);
    QCOMPARE(canvas, expected);

    // The disabled look is the style's, at the same size.
    const QPixmap disabled = icon.pixmap(logical, ratio, QIcon::Disabled);
    QCOMPARE(disabled.size(), QSize(side, side));
    QVERIFY(Pixels(disabled) != expected);
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    QCOMPARE(Pixels(disabled), Pixels(QApplication::style()->generatedIconPixmap(
                                   QIcon::Disabled, QPixmap::fromImage(expected), &option)));
}

void SvgIconTest::svgIconUnreadable_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no file at all
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("hello, world\n");
    QTest::newRow("cut short") << QByteArray(kStripes).left(60);
}

void SvgIconTest::svgIconUnreadable() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = contents.isEmpty() ? dir.filePath(QStringLiteral("missing.svg"))
                                            : WriteFile(dir, QStringLiteral("bad.svg"), contents);
    QVERIFY(!path.isEmpty());
    QVERIFY(SvgIcon(path).isNull());
    TBitBtn button;
    QVERIFY(!button.SetGlyph(path));
    QVERIFY(button.icon().isNull());
    QVERIFY(button.GlyphPath().isEmpty());
}

// The program's pictures, registered as the windows do.
static void InitPictures() {
    Q_INIT_RESOURCE(glyphs);
    Q_INIT_RESOURCE(appearance);
    Q_INIT_RESOURCE(picture_renders);
}

// The button glyphs and the skin menu's pictures come with renders made at
// build time for the usual sides; drawn from those or from the SVG, every
// side looks exactly as the SVG drawn at that side.
void SvgIconTest::shippedPicturesDrawAsTheirSvg_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<bool>("made");  // a render made at build time serves it
    for (const char *name :
         {"glyphs/about", "glyphs/check", "glyphs/deal", "glyphs/fortune", "glyphs/peek",
          "glyphs/skin", "appearance/skin-antique", "appearance/skin-blue", "appearance/skin-metal",
          "appearance/skin-natural", "appearance/skin-novel", "appearance/skin-ocean"}) {
        const QString path = QStringLiteral(":/%1.svg").arg(QLatin1String(name));
        QTest::addRow("%s at 1", name) << path << 1.0 << true;
        QTest::addRow("%s at 2", name) << path << 2.0 << true;
        QTest::addRow("%s at 1.5", name) << path << 1.5 << false;
    }
}

void SvgIconTest::shippedPicturesDrawAsTheirSvg() {
    QFETCH(QString, path);
    QFETCH(qreal, ratio);
    QFETCH(bool, made);
    InitPictures();
    const int side = qRound(16 * ratio);
    QCOMPARE(QResource(QStringLiteral("%1.%2.argb").arg(path).arg(side)).isValid(), made);
    QFile svg(path);
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QImage expected = Drawn(svg.readAll(), side);
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    QCOMPARE(Pixels(icon.pixmap(QSize(16, 16), ratio)), expected);
    QCOMPARE(Pixels(QIcon(icon).pixmap(QSize(16, 16), ratio)), expected);
}

// Where Qt's SVG plugin cannot be found, a picture that came with renders made
// at build time still shows at any size: the nearest render, scaled.
void SvgIconTest::svgIconWithoutThePlugin() {
    InitPictures();
    const QString path = QStringLiteral(":/glyphs/deal.svg");
    const QStringList paths = QCoreApplication::libraryPaths();
    QTemporaryDir nowhere;
    QCoreApplication::setLibraryPaths({nowhere.path()});
    if (!RenderSvg(path, QSize(24, 24)).isNull()) {
        // A plugin once loaded stays: this case has a run of its own.
        QCoreApplication::setLibraryPaths(paths);
        QSKIP(
            "Qt's SVG plugin was loaded earlier in this run; "
            "test_svgicon_without_svg_plugin runs this case alone");
    }
    const QPixmap drawn = SvgIcon(path).pixmap(QSize(16, 16), 1.5);
    QCoreApplication::setLibraryPaths(paths);

    const QByteArray made = QResource(path + QStringLiteral(".16.argb")).uncompressedData();
    QCOMPARE(made.size(), 16 * 16 * 4);
    const QImage nearest(reinterpret_cast<const uchar *>(made.constData()), 16, 16, 16 * 4,
                         QImage::Format_ARGB32_Premultiplied);
    const QImage expected =
        Pixels(QPixmap::fromImage(nearest.copy())
                   .scaled(24, 24, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    QCOMPARE(drawn.size(), QSize(24, 24));
    QCOMPARE(Pixels(drawn), expected);
    // Found again, the plugin draws the picture itself.
    QVERIFY(!RenderSvg(path, QSize(24, 24)).isNull());
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    SvgIconTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_svgicon.moc"
