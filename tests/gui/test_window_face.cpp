// The windows' Song face: where the build made its cut, the windows ask for
// the cut, which must draw every text exactly as the whole face does, and a
// character it does not hold must come from the whole face.
#include <QCoreApplication>
#include <QFileInfo>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "components/Application.h"
#include "components/Form.h"

namespace {

const char *const kWholeFace = "AR PL UMing CN";

// `text` drawn in `font` at `ratio` device pixels to the pixel.
QImage Drawn(const QFont &font, const QString &text, qreal ratio) {
    QImage image(QSize(560, 40) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(4, 28), text);
    return image;
}

}  // namespace

class WindowFaceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cutDrawsAsTheWholeFace_data();
    void cutDrawsAsTheWholeFace();
    void cutIsALatinFace();
};

void WindowFaceTest::initTestCase() {
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/ZumekoSong.ttf")) {
        QSKIP("this build made no cut of the Song face (no fontTools or no face)");
    }
    if (!QFontDatabase::families().contains(QLatin1String(kWholeFace))) {
        QSKIP("the whole Song face is not installed");
    }
    QCOMPARE(TForm::WindowFont(13).family(), QStringLiteral("AR PL UMing Zumeko"));
}

void WindowFaceTest::cutDrawsAsTheWholeFace_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<qreal>("ratio");
    const QString own = QStringLiteral("请在下面输入你的计算式子 计算用时：0 秒 重新发牌 (3+5)*4");
    // Characters no text of the program holds, as a skin's or a file's name may.
    const QString outside = QStringLiteral("皮肤：龘靐齉 鸞 (x).skn");
    // The accented letters the cut holds so that it counts as a Latin face.
    const QString accented = QStringLiteral("Àçcéntèd Ñaïve Øre Üß ÿ");
    for (const qreal ratio : {1.0, 2.0}) {
        // Smoothed on a screen of twice the density, as the windows draw.
        const bool smooth = ratio > 1.5;
        for (const int size : {13, 16}) {
            QTest::addRow("own text, %d px, at %g", size, ratio)
                << own << size << false << smooth << ratio;
            QTest::addRow("own text, %d px, bold, at %g", size, ratio)
                << own << size << true << smooth << ratio;
        }
        QTest::addRow("text from outside, at %g", ratio)
            << outside << 13 << false << smooth << ratio;
        QTest::addRow("accented letters, at %g", ratio)
            << accented << 13 << false << smooth << ratio;
    }
    QTest::addRow("own text, smoothed at 1") << own << 13 << false << true << 1.0;
}

void WindowFaceTest::cutDrawsAsTheWholeFace() {
    QFETCH(QString, text);
    QFETCH(int, size);
    QFETCH(bool, bold);
    QFETCH(bool, smooth);
    QFETCH(qreal, ratio);
    QFont cut = TForm::WindowFont(size);
    cut.setBold(bold);
    cut.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
    QFont whole = cut;
    whole.setFamilies({QLatin1String(kWholeFace)});
    QCOMPARE(Drawn(cut, text, ratio), Drawn(whole, text, ratio));
}

// Qt shares one engine of a face and size among scripts only for a face that
// writes Latin, which fontconfig grants for the whole of English's letters:
// without them the window set up each of its engines twice, once for its
// Latin text and once for its ideographs.
void WindowFaceTest::cutIsALatinFace() {
    QVERIFY(QFontDatabase::writingSystems(QStringLiteral("AR PL UMing Zumeko"))
                .contains(QFontDatabase::Latin));
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    WindowFaceTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_window_face.moc"
