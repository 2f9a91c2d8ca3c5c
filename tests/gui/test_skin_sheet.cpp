// The style sheets a skin gives each kind of control, made from a parsed skin
// alone: no application object and no widget.
#include <QtTest>

#include "components/skin/SkinStyleSheet.h"

namespace {

using zumeko::Fill;
using zumeko::Rgb;

// A skin whose colours all differ, so that a sheet shows which one it took.
zumeko::Skin DistinctSkin() {
    zumeko::Skin s;
    // Three equal bytes make a grey that is easy to find in a sheet: Rgb{0x10, 0x10, 0x10} is
    // searched for below as #101010. A colour added here needs a value of its own.
    s.button.normal = Fill{{Rgb{0x10, 0x10, 0x10}}};
    s.button.text = Rgb{0x11, 0x11, 0x11};
    s.button.hoverText = Rgb{0x12, 0x12, 0x12};
    s.button.pressedText = Rgb{0x13, 0x13, 0x13};
    s.button.border = Rgb{0x14, 0x14, 0x14};
    s.edit.background = Rgb{0x20, 0x20, 0x20};
    s.list.background = Rgb{0x21, 0x21, 0x21};
    s.radioButton.mark = Rgb{0x30, 0x30, 0x30};
    s.radioButton.indicator = Rgb{0x31, 0x31, 0x31};
    // The one gradient in this skin. The flag after the stops is `horizontal`, so false makes it
    // run from top to bottom.
    s.scrollBar.thumb = Fill{{Rgb{0x40, 0x40, 0x40}, Rgb{0x50, 0x50, 0x50}}, false};
    s.menu.background = Rgb{0x60, 0x60, 0x60};
    s.panel.background = Fill{{Rgb{0x70, 0x70, 0x70}}};
    return s;
}

// Rules may not nest, so the depth has to stay at 0 or 1. "a { b { } }" fails on reaching 2, "} {"
// fails at once on -1, and an empty sheet passes.
bool BracesBalance(const QString &sheet) {
    int depth = 0;
    for (QChar c : sheet) {
        depth += c == QLatin1Char('{') ? 1 : c == QLatin1Char('}') ? -1 : 0;
        if (depth < 0 || depth > 1) {
            return false;
        }
    }
    return depth == 0;
}

}  // namespace

// QTest keeps its columns as QVariants, so the enum has to be known to the metatype system before
// addColumn and QFETCH use it.
Q_DECLARE_METATYPE(TWinSkinForm::SkinControl)

class SkinSheetTest : public QObject {
    Q_OBJECT

private slots:
    void eachKindTakesItsColours_data();
    void eachKindTakesItsColours();
    void everyKindGivesWholeRules();
    void ownerCaptionColourWins();
    void brushFollowsTheFill();
};

void SkinSheetTest::eachKindTakesItsColours_data() {
    QTest::addColumn<TWinSkinForm::SkinControl>("kind");
    QTest::addColumn<QString>("rule");  // a rule the sheet must hold
    // The rule is left open at its end, so declarations may follow these two in the sheet without
    // failing the row.
    QTest::newRow("button") << TWinSkinForm::xcButton
                            << "QPushButton { background: #101010; color: #111111;";
    QTest::newRow("bit button") << TWinSkinForm::xcBitBtn << "QPushButton:hover {";
    QTest::newRow("edit") << TWinSkinForm::xcEdit << "QLineEdit { background: #202020;";
}

void SkinSheetTest::eachKindTakesItsColours() {
    QFETCH(TWinSkinForm::SkinControl, kind);
    QFETCH(QString, rule);
    const QString sheet = SkinControlSheet(kind, DistinctSkin());
    QVERIFY2(sheet.contains(rule), qPrintable(sheet));
}

// The kinds the skin's style draws have no sheet; every other kind has one.
void SkinSheetTest::everyKindGivesWholeRules() {
    // The comparison below works both ways: a kind listed here must give an empty sheet, and one
    // not listed must give a sheet. A kind that moves between style and sheet has to move in this
    // mask too.
    const int drawn = TWinSkinForm::xcSpeedButton | TWinSkinForm::xcCombo |
                      TWinSkinForm::xcRadioButton | TWinSkinForm::xcCheckBox |
                      TWinSkinForm::xcPopupMenu | TWinSkinForm::xcMainMenu |
                      TWinSkinForm::xcToolbar | TWinSkinForm::xcStatusBar |
                      TWinSkinForm::xcControlbar | TWinSkinForm::xcScrollbar |
                      TWinSkinForm::xcPanel | TWinSkinForm::xcGroupBox | TWinSkinForm::xcProgress;
    // Tries one bit at a time up to the highest in the mask: for a mask of 7 the kinds 1, 2 and 4
    // are tried, and 8 ends the loop.
    for (int bit = 0; (1 << bit) <= TWinSkinForm::kAllControls; ++bit) {
        const auto kind = TWinSkinForm::SkinControl(1 << bit);
        const QString sheet = SkinControlSheet(kind, DistinctSkin());
        QCOMPARE(sheet.isEmpty(), bool(drawn & kind));
        QVERIFY2(BracesBalance(sheet), qPrintable(sheet));
        QVERIFY2(!sheet.contains(QLatin1Char('%')), qPrintable(sheet));  // no argument left out
    }
}

void SkinSheetTest::ownerCaptionColourWins() {
    // Red is none of the greys set in DistinctSkin, so finding it shows that the sheet took the
    // owner's colour.
    const QString sheet =
        SkinControlSheet(TWinSkinForm::xcBitBtn, DistinctSkin(), QColor(255, 0, 0));
    QVERIFY2(sheet.contains("color: #ff0000;"), qPrintable(sheet));
    // The button's normal, hover and pressed texts: the owner's colour has to replace all three,
    // not just the first.
    for (const char *skinText : {"#111111", "#121212", "#131313"}) {
        QVERIFY2(!sheet.contains(skinText), skinText);
    }
}

void SkinSheetTest::brushFollowsTheFill() {
    const QRectF area(0, 0, 10, 20);
    QCOMPARE(SkinBrush(Fill{{Rgb{1, 2, 3}}}, area).color(), QColor(1, 2, 3));
    QCOMPARE(SkinBrush(Fill{{}}, area).color(), QColor(0, 0, 0));  // no stop: black, no crash
    const QBrush across = SkinBrush(Fill{{Rgb{0, 0, 0}, Rgb{255, 255, 255}}, true}, area);
    QCOMPARE(across.style(), Qt::LinearGradientPattern);
    // The cast holds only for a linear gradient; the comparison above has already left the test if
    // the brush is of another style.
    const auto *gradient = static_cast<const QLinearGradient *>(across.gradient());
    // The gradient is laid in the area's own coordinates, here from (0, 0) to (10, 0). QRectF's
    // right edge is x plus width, without the one pixel that QRect takes off.
    QCOMPARE(gradient->start(), area.topLeft());
    QCOMPARE(gradient->finalStop(), area.topRight());
    QCOMPARE(gradient->stops().size(), 2);
}

// Sheets are strings and brushes are plain values, so no application is created. A test here that
// made a widget would abort.
QTEST_APPLESS_MAIN(SkinSheetTest)
#include "test_skin_sheet.moc"
