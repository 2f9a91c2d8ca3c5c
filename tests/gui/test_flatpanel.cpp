// The flat panel's frame and its transparency.
#include <QImage>
#include <QTest>

#include "components/Application.h"
#include "components/FlatPanel.h"

// Draws a panel on a coloured parent, grabs the parent as an image and reads single pixels back,
// so the frame and the see-through inside are judged by what is painted.
class FlatPanelTest : public QObject {
    Q_OBJECT

private slots:
    void flatPanelFrameAndTransparency();
};

void FlatPanelTest::flatPanelFrameAndTransparency() {
    QWidget parent;
    parent.resize(60, 40);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 30));
    parent.setPalette(pal);
    // Without this the parent would not paint its palette colour, and the inside check would have
    // nothing to find.
    parent.setAutoFillBackground(true);
    auto *panel = new TFlatPanel(&parent);
    panel->setGeometry(5, 5, 50, 30);
    QCOMPARE(panel->ColorHighLight(), QColor(160, 150, 131));
    QCOMPARE(panel->ColorShadow(), QColor(160, 150, 131));
    panel->SetColorHighLight(QColor(240, 202, 166));
    panel->SetColorShadow(QColor(0, 0, 255));
    const QImage shot = parent.grab().toImage();
    // The panel covers x 5 to 54 and y 5 to 34, since 5 + 50 - 1 = 54 and 5 + 30 - 1 = 34; each
    // sample lies on the outermost pixel of one side, away from the corners.
    QCOMPARE(shot.pixelColor(5 + 10, 5), QColor(240, 202, 166));     // top
    QCOMPARE(shot.pixelColor(5, 5 + 10), QColor(240, 202, 166));     // left
    QCOMPARE(shot.pixelColor(54, 5 + 10), QColor(0, 0, 255));        // right
    QCOMPARE(shot.pixelColor(5 + 10, 34), QColor(0, 0, 255));        // bottom
    QCOMPARE(shot.pixelColor(5 + 25, 5 + 15), QColor(10, 120, 30));  // inside: the parent's
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    FlatPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_flatpanel.moc"
