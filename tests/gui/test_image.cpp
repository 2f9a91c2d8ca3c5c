// The picture component: its sizing and the picture drawn as given.
#include <QAccessible>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "components/Application.h"
#include "components/Image.h"

// Checks the picture control by rendering it inside a coloured parent widget and reading back its
// size, signals and pixels. Qt Test runs each function ending in _data first, then calls the
// matching test once per row, with QFETCH picking up the columns by name. One test covers the size
// rules with flat colours; the other paints a reference image with QPainter and demands an exact
// match. Each row builds its own parent and control, so no widget state passes between rows.
class ImageTest : public QObject {
    Q_OBJECT

private slots:
    void imageSizing_data();
    void imageSizing();
    void imageDrawsThePictureAsGiven_data();
    void imageDrawsThePictureAsGiven();
};

void ImageTest::imageSizing_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    // The picture covers x 0 to 70 and y 0 to 95, so (72, 96), the last pixel of a 73 by 97
    // control, is red only if the picture was stretched. An invalid colour skips the check.
    QTest::addColumn<QColor>("farCorner");  // pixel at (72, 96) of the control
    QTest::newRow("auto size takes the picture's size")
        << true << true << QSize(71, 96) << QColor();
    QTest::newRow("stretch fills the control") << false << true << QSize(73, 97) << QColor(Qt::red);
    QTest::newRow("neither draws at its own size")
        << false << false << QSize(73, 97) << QColor(Qt::blue);
}

void ImageTest::imageSizing() {
    QFETCH(bool, autoSize);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    QFETCH(QColor, farCorner);
    QWidget parent;
    parent.resize(100, 120);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(pal);
    // Makes the parent paint its blue background, which shows in the grab wherever the control
    // draws nothing.
    parent.setAutoFillBackground(true);
    auto *image = new TImage(&parent);
    image->setGeometry(0, 0, 73, 97);
    image->SetAutoSize(autoSize);
    image->SetStretch(stretch);
    QImage picture(71, 96, QImage::Format_RGB32);
    picture.fill(Qt::red);
    // Attached after the two setters, so the count of 1 covers SetPicture alone.
    QSignalSpy changed(image, &TImage::PictureChanged);
    image->SetPicture(picture);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(image->size(), size);
    QCOMPARE(image->Picture().size(), QSize(71, 96));
    if (farCorner.isValid()) {
        QCOMPARE(parent.grab().toImage().pixelColor(72, 96), farCorner);
    }
    image->setAccessibleName("第一张牌：牌背");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(image);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QString("第一张牌：牌背"));
}

// However a picture is stored, the control shows it as a painter draws it
// over what lies behind: translucent pixels blended, smoothed when scaled.
void ImageTest::imageDrawsThePictureAsGiven_data() {
    QTest::addColumn<int>("format");  // a QImage::Format
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");  // the control's
    const QSize own(71, 96);
    QTest::newRow("plain ARGB, translucent") << int(QImage::Format_ARGB32) << false << own;
    QTest::newRow("premultiplied") << int(QImage::Format_ARGB32_Premultiplied) << false << own;
    QTest::newRow("opaque RGB") << int(QImage::Format_RGB32) << false << own;
    QTest::newRow("indexed, as a DIB's palette") << int(QImage::Format_Indexed8) << false << own;
    QTest::newRow("stretched to its own size") << int(QImage::Format_ARGB32) << true << own;
    QTest::newRow("stretched larger") << int(QImage::Format_ARGB32) << true << QSize(107, 150);
    QTest::newRow("stretched smaller") << int(QImage::Format_Indexed8) << true << QSize(50, 64);
}

void ImageTest::imageDrawsThePictureAsGiven() {
    QFETCH(int, format);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    // Stripes of every alpha over a colour ramp, so blending and smoothing both show.
    QImage argb(71, 96, QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            // Red peaks at 210 and green at 190, so neither overflows; alpha wraps instead, as at
            // (70, 95), where 1725 % 256 gives 189.
            argb.setPixel(x, y, qRgba(x * 3, y * 2, (x + y) % 2 ? 255 : 0, (x * 7 + y * 13) % 256));
        }
    }
    QImage picture = argb.convertToFormat(QImage::Format(format));
    if (picture.format() == QImage::Format_Indexed8) {
        QList<QRgb> colours;
        for (int i = 0; i < 256; ++i) {
            // Replacing the table keeps the pixel indices but changes their colours. Entries 0 to
            // 15 get alpha 0, 16, up to 240, and the rest are opaque, so indexed pictures are
            // tested with translucency too.
            colours << qRgba(i, 255 - i, i / 2, i < 16 ? i * 16 : 255);
        }
        picture.setColorTable(colours);
    }
    const QColor behind(20, 90, 200);
    QWidget parent;
    parent.resize(size);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, behind);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *image = new TImage(&parent);
    image->setGeometry(QRect(QPoint(0, 0), size));
    image->SetStretch(stretch);
    image->SetPicture(picture);
    QCOMPARE(image->Picture(), picture);

    QImage expected(size, QImage::Format_ARGB32_Premultiplied);
    expected.fill(behind);
    {
        // The inner block ends the painter before the image is compared.
        QPainter painter(&expected);
        if (stretch) {
            // Smoothing is on only when the size differs: 71 by 96 stretched to itself must match
            // an unsmoothed draw.
            painter.setRenderHint(QPainter::SmoothPixmapTransform, size != picture.size());
            painter.drawImage(QRect(QPoint(0, 0), size), picture);
        } else {
            painter.drawImage(QPoint(0, 0), picture);
        }
    }
    // QImage equality also compares formats, so the grab is converted to the reference's format
    // first.
    QCOMPARE(parent.grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             expected);
}

int main(int argc, char **argv) {
    // Widgets need a living application object, so it is built before the tests run.
    TApplication app(argc, argv);
    ImageTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_image.moc"
