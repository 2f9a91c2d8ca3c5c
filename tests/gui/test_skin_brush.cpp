// The brushes of what the skin engine paints itself, made from a parsed
// skin alone: no application object and no widget.
#include <QtTest>

#include "components/skin/SkinBrush.h"

using zumeko::Fill;
using zumeko::Rgb;

class SkinBrushTest : public QObject {
    Q_OBJECT

private slots:
    void brushFollowsTheFill();
};

void SkinBrushTest::brushFollowsTheFill() {
    const QRectF area(0, 0, 10, 20);
    QCOMPARE(SkinBrush(Fill{{Rgb{1, 2, 3}}}, area).color(), QColor(1, 2, 3));
    QCOMPARE(SkinBrush(Fill{{}}, area).color(), QColor(0, 0, 0));  // no stop: black, no crash
    const QBrush across = SkinBrush(Fill{{Rgb{0, 0, 0}, Rgb{255, 255, 255}}, true}, area);
    QCOMPARE(across.style(), Qt::LinearGradientPattern);
    const auto *gradient = static_cast<const QLinearGradient *>(across.gradient());
    QCOMPARE(gradient->start(), area.topLeft());
    QCOMPARE(gradient->finalStop(), area.topRight());
    QCOMPARE(gradient->stops().size(), 2);
}

QTEST_APPLESS_MAIN(SkinBrushTest)
#include "test_skin_brush.moc"
