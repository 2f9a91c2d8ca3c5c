// The skin's title bar: its caption's colours and face, following its
// window, dragging and closing.
#include <QAbstractButton>
#include <QAccessible>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include "SkinTestTools.h"
#include "components/BitBtn.h"
#include "components/Form.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinTitleBar.h"
#include "components/skin/WinSkinForm.h"
#include "shell/CaptionFace.h"

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// fills a table, and the slot of the same name without that ending then runs once for each row of
// it.
class SkinTitleBarTest : public SkinTestFixture {
    Q_OBJECT

private slots:
    void captionColoursOfTheirOwnStay();
    void titleBarDragsAndCloses();
    void captionFaceDrawsAsTheWholeFace_data();
    void captionFaceDrawsAsTheWholeFace();
    void captionFollowsItsWindow_data();
    void captionFollowsItsWindow();
};

void SkinTitleBarTest::captionColoursOfTheirOwnStay() {
    MockForm form;
    auto *red = new TBitBtn(form.Client());
    // The two buttons get their colours in different ways, one through the button's own setter and
    // one through a plain palette. Both are set before a skin is loaded, so the loads below have
    // something to overwrite.
    red->SetFontColor(QColor(255, 0, 0));
    auto *green = new QPushButton(form.Client());
    QPalette pal = green->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    green->setPalette(pal);
    TSkinData data;
    // Declared after the form and the data, the binding is destroyed before both, so it does not
    // outlive the form it was given.
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);

    // Two skins in a row: the second load meets buttons already wearing the first, which would
    // show a colour kept once but lost on a change of skin.
    for (const QString &name : {QStringLiteral("古色古香"), QStringLiteral("新奇前卫")}) {
        Choose(data, ShippedSkin(name));
        for (QWidget *w : {static_cast<QWidget *>(red), static_cast<QWidget *>(green),
                           static_cast<QWidget *>(form.Button)}) {
            // The form is not shown here, and a style sheet's colours reach a widget's palette
            // when it is polished, so the polish is asked for before the palettes are read.
            w->ensurePolished();
        }
        QCOMPARE(red->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QCOMPARE(green->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
        QCOMPARE(form.Button->palette().color(QPalette::ButtonText),
                 ToColor(ReadShipped(name).button.text));
    }
}

void SkinTitleBarTest::captionFaceDrawsAsTheWholeFace_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<bool>("cutAlone");
    QTest::newRow("main window") << QStringLiteral("Zumeko  V2005 build 02.02") << false << true;
    QTest::newRow("about window") << QStringLiteral("关于软件") << false << true;
    QTest::newRow("smoothed, as on a HiDPI screen")
        << QStringLiteral("关于软件 Zumeko") << true << true;
    QTest::newRow("latin punctuation")
        << QStringLiteral("Options (1/2): [x] ~ 100%") << false << true;
    // The accented letters the cut holds so that it counts as a Latin face.
    QTest::newRow("accented letters")
        << QStringLiteral("Réglages — Zumeko Ñ Ü ç") << false << false;
    // The caption of the row above without its dash. The accented letters are the same and one
    // family is now enough, so it is the dash that calls for the second family there.
    QTest::newRow("accented letters alone")
        << QStringLiteral("Réglages Zumeko Ñ Ü ç") << false << true;
    // Characters the cut lacks come from the whole face, in the same caption.
    QTest::newRow("characters beyond the cut")
        << QStringLiteral("统计 Zumeko 关于") << false << false;
    QTest::newRow("cut short") << QStringLiteral("关于软件……") << false << true;
}

void SkinTitleBarTest::captionFaceDrawsAsTheWholeFace() {
    QFETCH(QString, caption);
    QFETCH(bool, smooth);
    QFETCH(bool, cutAlone);
    QFont windowFont = TForm::WindowFont(13);
    windowFont.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
    const QFont cut = TSkinTitleBar::CaptionFont(windowFont, caption);
    QCOMPARE(cut.families().size() == 1, cutAlone);
    // Were the first family the whole face already, the pictures compared below would come from
    // one and the same face and prove nothing.
    QVERIFY2(cut.families().front() != QLatin1String("Noto Sans CJK SC"),
             qPrintable(cut.families().join(", ")));
    QCOMPARE(cut.pixelSize(), 13);
    QVERIFY(cut.bold());
    QFont whole = cut;
    whole.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    if (QFontInfo(whole).family() != QLatin1String("Noto Sans CJK SC")) {
        QSKIP("the sans face the caption face was cut from is not installed");
    }
    const auto draw = [&caption](const QFont &font) {
        QImage image(360, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, caption);
        return image;
    };
    const QImage fromCut = draw(cut);
    QCOMPARE(fromCut, draw(whole));
    // Something was drawn at all.
    QVERIFY(fromCut != draw(QFont()) || caption.isEmpty());
}

void SkinTitleBarTest::captionFollowsItsWindow_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("smooth");    // the window's font after the change
    QTest::addColumn<bool>("faceKept");  // the caption face after the change
    QTest::addColumn<bool>("cutAlone");
    QTest::newRow("caption into the cut")
        << QStringLiteral("统计") << QStringLiteral("Zumeko") << false << true << true;
    QTest::newRow("caption beyond the cut")
        << QStringLiteral("关于软件") << QStringLiteral("统计 关于") << false << true << false;
    QTest::newRow("window font smoothed")
        << QStringLiteral("关于软件") << QStringLiteral("关于软件") << true << true << true;
    QTest::newRow("caption face taken away")
        << QStringLiteral("关于软件") << QStringLiteral("关于软件") << false << false << false;
}

// The bar keeps its caption's font between paintings; a change of the
// caption, the window's font or the face is drawn at once all the same.
void SkinTitleBarTest::captionFollowsItsWindow() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, smooth);
    QFETCH(bool, faceKept);
    QFETCH(bool, cutAlone);
    const auto windowFont = [](bool smoothed) {
        QFont font = TForm::WindowFont(13);
        font.setStyleStrategy(smoothed ? QFont::PreferDefault : QFont::NoAntialias);
        return font;
    };
    BoundMock mock(QStringLiteral("海洋之心"));
    TSkinTitleBar *bar = mock.binding.TitleBar();
    QVERIFY(bar);
    mock.form.setFont(windowFont(false));
    mock.form.SetCaption(before);
    Look(bar);  // the caption's font is made for this painting
    QCOMPARE(bar->CurrentCaptionFont(), TSkinTitleBar::CaptionFont(windowFont(false), before));

    // Caption, font and face all change with no painting in between, so the font asked for below
    // has to answer to the changes themselves, not to a later paint event.
    mock.form.SetCaption(after);
    mock.form.setFont(windowFont(smooth));
    if (!faceKept) {
        // The face is set through a static method, so the second bar built further down is without
        // it as well and the two pictures stay comparable.
        TSkinTitleBar::SetCaptionFace(nullptr);
    }
    const QFont font = bar->CurrentCaptionFont();
    QCOMPARE(font, TSkinTitleBar::CaptionFont(windowFont(smooth), after));
    QCOMPARE(font.families().size() == 1, cutAlone);
    QCOMPARE(font.styleStrategy() == QFont::NoAntialias, !smooth);
    QCOMPARE(font.families().front() == QLatin1String("Noto Sans CJK SC"), !faceKept);

    // Drawn as a bar that never drew the caption before draws it.
    BoundMock fresh(QStringLiteral("海洋之心"));
    fresh.form.setFont(windowFont(smooth));
    fresh.form.SetCaption(after);
    QCOMPARE(Look(bar), Look(fresh.binding.TitleBar()));
}

void SkinTitleBarTest::titleBarDragsAndCloses() {
    MockForm form;
    form.move(200, 150);
    TSkinData data;
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);
    Choose(data, ShippedSkin("海洋之心"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSkinTitleBar *bar = binding.TitleBar();
    QVERIFY(bar && bar->isVisible());

    const QPoint start = form.pos();
    // The grip is 40 pixels from the left and halfway down, well away from the close box, which is
    // checked below to lie in the right half.
    const QPoint grip(40, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(35, 20));
    // The point is in the bar's own coordinates. Once the bar has followed the move, it lies (70,
    // 40) from the press on the screen, yet the form may have moved by (35, 20) alone: the release
    // must not move it again.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(35, 20));
    QCOMPARE(form.pos(), start + QPoint(35, 20));
    QVERIFY(form.isVisible());

    // The close box sits at the bar's right end, and a screen reader sees
    // the bar with the window's caption and the box by its name.
    QAbstractButton *close = bar->CloseBox();
    QCOMPARE(close->geometry(), bar->CloseBoxRect());
    // QRect::right() is the last column inside the rectangle, so a box touching the bar's edge has
    // right() equal to width() - 1 and passes.
    QVERIFY(close->geometry().right() < bar->width() &&
            close->geometry().left() > bar->width() / 2);
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *barInfo = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barInfo);
    QCOMPARE(barInfo->role(), QAccessible::TitleBar);
    QCOMPARE(barInfo->text(QAccessible::Name), QStringLiteral("试验窗口"));
    form.SetCaption(QStringLiteral("改名"));
    QCOMPARE(barInfo->text(QAccessible::Name), QStringLiteral("改名"));
    QAccessibleInterface *closeInfo = QAccessible::queryAccessibleInterface(close);
    QVERIFY(closeInfo);
    QCOMPARE(closeInfo->role(), QAccessible::Button);
    QCOMPARE(closeInfo->text(QAccessible::Name), QStringLiteral("关闭"));

    // Pressing the close box and leaving it before release does not close.
    const QPoint box = close->rect().center();
    QTest::mousePress(close, Qt::LeftButton, {}, box);
    // The point (5, 5) of the bar lies left of the box, so in the box's coordinates x is negative
    // and the release falls outside it.
    QTest::mouseRelease(close, Qt::LeftButton, {}, close->mapFrom(bar, QPoint(5, 5)));
    QVERIFY(form.isVisible());
    QTest::mouseClick(close, Qt::LeftButton, {}, box);
    QVERIFY(!form.isVisible());
}

QTEST_MAIN(SkinTitleBarTest)
#include "test_skin_title_bar.moc"
