// The main window driven as a player drives it, through key presses and
// clicks: the start state, the deal and its clock, the entry's filter, the
// check and the peek with their notices, Esc, panel switching, and a card
// library that is missing or damaged.
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <algorithm>
#include <memory>
#include <utility>

#include "Form1Access.h"
#include "GuiTestTools.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/MessageForm.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/cardbacks.h"
#include "core/cardlib.h"
#include "core/deal.h"
#include "core/dib.h"
#include "core/fortune.h"
#include "core/skinfile.h"
#include "core/solver.h"

namespace {

using TPopState = TsuiMSNPopForm::TPopState;

// Turns card ids into point values slot by slot. The slot order is kept, so the result can be held
// against the four labels, the solver's input or a wanted hand without sorting.
std::array<int, 4> ValuesOf(const std::array<int, 4> &cards) {
    std::array<int, 4> values{};
    for (int slot = 0; slot < 4; ++slot) {
        values[slot] = zumeko::PointValue(cards[slot]);
    }
    return values;
}

// A clock that starts at `ms` and moves on by a millisecond per reading.
zumeko::TimeOfDayClock ClockFrom(std::uint32_t ms) {
    return [ms]() mutable { return ms++; };
}

// The answer the round's hints lead to, as it is typed.
QString AnswerOf(const TForm1 &form) {
    return QString::fromStdString(TForm1TestAccess::Round(form).Solution().expression);
}

using Access = TForm1TestAccess;

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void layout_data();
    void layout();
    void deal();
    void dealRepeatsUnsolvableHands();
    void dealWithStuckClockStillDeals();
    void clockTicksAndDealResetsCount();
    void keystrokeFilter_data();
    void keystrokeFilter();
    void keyedSignsAreJudged();
    void pasteAndInputMethod();
    void check_data();
    void check();
    void checkEmptyEntryDoesNothing();
    void peek();
    void escape();
    void panelSwitchingKeepsTheClock();
    void aboutWindow();
    void aboutWindowBuiltOnFirstUse_data();
    void aboutWindowBuiltOnFirstUse();
    void cardLibraryFailure_data();
    void cardLibraryFailure();
    void dealStopsAtAMissingPicture();
    void roundCountsPeeksAndTheFirstRightAnswer();
    void stateIsNotReadBackFromControls();
    void fortunePanelTabOrder();
    void accessibleNames();
    void noticeBelongsToTheWindow_data();
    void noticeBelongsToTheWindow();
    void noticeWearsTheSkin();
    void aboutWindowOpensOverTheWindow();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void shortcuts_data();
    void shortcuts();
    void accessibleTreeReadsInScreenOrder_data();
    void accessibleTreeReadsInScreenOrder();
    void accessibleTreeLeavesOutMachinery();

private:
    // A window over the card library in programDir that deals `hands`.
    void MakeForm(const QString &programDir, const QStringList &hands = {"6 4 1 1"});
    void TypeInEntry(const QString &text);

    std::unique_ptr<MadeUpWindow> FWindow;
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
    QStringList FReports;
};

void MainWindowTest::initTestCase() {
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll")),
             "the built cards.dll is needed beside the programs");
    if (!Form3) {
        Form3 = new TForm3();
    }
}

void MainWindowTest::init() {
    // Done before a window is made, because startState() and noticeWearsTheSkin() expect the state
    // of a first start, whatever skin an earlier test picked from the menu.
    ForgetSettings();
    FReports.clear();
    // Error reports land in FReports, where a test can count and read them. The bar between the
    // parts lets a test check the caption with startsWith("Zumeko|") and spot an empty message
    // with endsWith('|').
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FReports << caption + QLatin1Char('|') + message;
    });
}

void MainWindowTest::cleanup() {
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
    TApplication::SetReporter({});
    if (Form3) {
        Form3->hide();
    }
}

void MainWindowTest::MakeForm(const QString &programDir, const QStringList &hands) {
    FWindow = std::make_unique<MadeUpWindow>(hands, programDir);
    FForm = FWindow->form.get();
    FControls = &FWindow->controls;
    QVERIFY(FWindow->active);
}

// Sends the text one key at a time, so it passes the entry's keystroke filter as a player's typing
// would. Tests that want to go round the filter call setText() or paste instead. Text already in
// the entry is not cleared.
void MainWindowTest::TypeInEntry(const QString &text) {
    FControls->Edit1->setFocus();
    for (QChar c : text) {
        // The plain keyClick() takes a Latin character and works out the key from it, which suits
        // ASCII. A character such as '６' (U+FF16) or '×' (U+00D7) has no such key and goes as an
        // event that carries only its text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(FControls->Edit1, c.toLatin1());
        } else {
            // what an input method or a national layout types
            QTest::sendKeyEvent(QTest::Click, FControls->Edit1, Qt::Key_unknown, QString(c),
                                Qt::NoModifier);
        }
    }
}

void MainWindowTest::startState() {
    // Taken before the window exists, as the font to compare with afterwards.
    const QFont applicationFont = QGuiApplication::font();
    MakeForm(ZUMEKO_BIN_DIR);
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    // Making the window leaves the default font of menus, message boxes and
    // tool tips as it was, and the edits made while it stood in for the
    // window's face take their parents' fonts all the same.
    QCOMPARE(QGuiApplication::font(), applicationFont);
    // Comparing two fonts with == leaves the resolve mask out, yet the mask decides which font
    // properties override inherited ones. A default font set back to the same face but with
    // another mask would pass the line above and still change how widgets take their fonts.
    QCOMPARE(QGuiApplication::font().resolveMask(), applicationFont.resolveMask());
    QCOMPARE(c.Memo1->font(), c.Memo1->parentWidget()->font());
    // Compared through QFontInfo, which gives the family really used after font matching, not the
    // one asked for.
    QCOMPARE(QFontInfo(c.Edit1->font()).family(), QFontInfo(f.font()).family());
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    QCOMPARE(f.Caption(), QString("Zumeko  V2005 build 02.02"));
    QCOMPARE(f.Client()->size(), QSize(456, 395));
    // Equal minimum and maximum sizes mean that the player cannot resize the window.
    QCOMPARE(f.minimumSize(), f.maximumSize());
    QVERIFY(!(f.windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // The first line checks the size requested, the second the size the chosen font really has. A
    // bitmap or substitute font could meet one and miss the other.
    QCOMPARE(f.font().pixelSize(), 13);
    QCOMPARE(QFontInfo(f.font()).pixelSize(), 13);
    QVERIFY2(QFontInfo(f.font()).family().contains("UMing") ||
                 QFontInfo(f.font()).family().contains("CJK") ||
                 QFontInfo(f.font()).family() == "SimSun",
             qPrintable(QFontInfo(f.font()).family()));
    // Centred on the desktop.
    const QRect area = f.screen()->availableGeometry();
    // A centre in whole pixels is rounded when a side has an even length, so one pixel either way
    // still counts as centred.
    const QPoint offCentre = f.frameGeometry().center() - area.center();
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QString("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    // The table's card backs left to right, and the fortune panel's.
    const std::pair<TImage *, int> backs[] = {{c.Image1, zumeko::kTableBacks[0]},
                                              {c.Image2, zumeko::kTableBacks[1]},
                                              {c.Image3, zumeko::kTableBacks[2]},
                                              {c.Image4, zumeko::kTableBacks[3]},
                                              {c.Image5, zumeko::kFortuneBack}};
    // The pictures are compared with what the window's own library returns for the back's number,
    // so the test holds whatever the artwork looks like.
    for (auto [image, number] : backs) {
        QCOMPARE(image->Picture(), Access::CardsLib(f).Picture(number));
    }
    for (QLabel *value : {c.Label1, c.Label2, c.Label3, c.Label4}) {
        QVERIFY(value->text().isEmpty());
        QVERIFY(!value->isEnabled());
    }
    // isHidden() asks about the label's own flag, so the answer does not depend on whether its
    // parents are shown.
    QVERIFY(c.Label5->isHidden());
    QCOMPARE(c.BitBtn1->text(), QString("开始发牌"));
    QVERIFY(!c.Timer1->Enabled());
    QCOMPARE(c.Timer1->Interval(), 1000);
    QVERIFY(!c.Timer2->Enabled());
    QCOMPARE(c.Timer2->Interval(), 500);
    QVERIFY(!Access::Round(f).IsDealt());
    QCOMPARE(Access::Fortune(f), zumeko::FortuneDraw());
    QCOMPARE(QApplication::focusWidget(), c.BitBtn1);
    // Tab walks the play panel in its tab order and comes back round.
    QStringList walked;
    // The panel has seven tab stops, so seven presses visit each once and the seventh lands on the
    // deal button where the walk began. BitBtn6 follows BitBtn5 here although it stands to its
    // left; the accessible tree, tested further down, goes by the screen instead.
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(walked, QStringList({"Edit1", "BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6",
                                  "BitBtn1"}));
    QVERIFY(c.FlatPanel3->isVisible());
    QVERIFY(c.Panel1->isHidden());
    QCOMPARE(c.ListBox1->count(), 0);
    // Item 1 is the middle speed, which goes with the 500 ms found on Timer2 above.
    // fortunePanelTabOrder() shows item 2 giving 200 ms.
    QCOMPARE(c.RadioGroup2->ItemIndex(), 1);
    QCOMPARE(c.RadioGroup2->Items(), QStringList({"慢", "中", "快"}));
    // The order memo holds the draw order, line 4k + s = 13s + k.
    QCOMPARE(c.Memo1->document()->blockCount(), 52);
    for (int line = 0; line < 52; ++line) {
        QCOMPARE(c.Memo1->document()->findBlockByNumber(line).text(),
                 QString::number(zumeko::kFortuneOrder[line]));
    }
    QCOMPARE(c.suiMSNPopForm1->State(), TPopState::Hidden);
    QCOMPARE(c.suiMSNPopForm1->AnimateTime(), 400);
    QCOMPARE(c.suiMSNPopForm1->StayTime(), 2000);
    QCOMPARE(c.suiMSNPopForm1->Anchor(), &f);
    QVERIFY(!c.suiMSNPopForm1->ClickHide());
    // Searches the whole window, so a button added later to either panel must have an icon of this
    // size as well.
    for (TBitBtn *button : f.findChildren<TBitBtn *>()) {
        QVERIFY2(!button->icon().isNull(), qPrintable(button->objectName()));
        QCOMPARE(button->iconSize(), QSize(16, 16));
    }
    QCOMPARE(c.BitBtn1->FontColor(), QColor(255, 0, 0));
    QVERIFY(c.BitBtn1->font().bold());
    // Two buttons answer to Esc, one that deals and one that opens the fortune panel. escape()
    // checks that the deal wins when Esc is pressed in the entry.
    QVERIFY(c.BitBtn1->Cancel() && c.BitBtn6->Cancel());
    QVERIFY(!c.BitBtn2->Cancel());
}

// Every control at its place, with its size, its visibility at start and its
// text. Labels that size themselves to their text may differ by a pixel or
// two with the font at hand.
void MainWindowTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    // The control's name serves as the row's tag too, so a failure names the control and a single
    // row can be run by it.
    auto row = [](const char *name, const char *parent, QRect r, bool shown, const char *text) {
        QTest::newRow(name) << name << parent << r << shown << QString::fromUtf8(text);
    };
    // Both panels fill the same rectangle of the client area, and the window shows one at a time.
    // The `shown` column is therefore false for Panel1 at start.
    row("FlatPanel3", "Client", {8, 8, 439, 379}, true, "");
    row("Panel1", "Client", {8, 8, 439, 379}, false, "");
    row("Image1", "FlatPanel3", {26, 12, 71, 96}, true, "");
    row("Image2", "FlatPanel3", {134, 12, 71, 96}, true, "");
    row("Image3", "FlatPanel3", {242, 12, 71, 96}, true, "");
    row("Image4", "FlatPanel3", {351, 12, 71, 96}, true, "");
    row("Label1", "FlatPanel3", {26, 117, 73, 13}, true, "");
    row("Label2", "FlatPanel3", {134, 117, 73, 13}, true, "");
    row("Label3", "FlatPanel3", {242, 117, 73, 13}, true, "");
    row("Label4", "FlatPanel3", {351, 117, 73, 13}, true, "");
    // This button and the entry below lie inside the rectangle of FlatPanel1 and stay hidden. The
    // entry is where the window puts the solver's answer, which is why other tests read Edit2.
    row("Button6", "FlatPanel3", {40, 320, 75, 25}, false, "检测是否24");
    row("Edit2", "FlatPanel3", {25, 278, 248, 24}, false, "");
    row("FlatPanel1", "FlatPanel3", {11, 256, 417, 113}, true, "");
    row("FlatPanel2", "FlatPanel3", {11, 136, 417, 117}, true, "");
    // The rule labels stand here from the bottom line (y = 84) to the top one (y = 12). The order
    // of these rows has no effect on the test.
    row("Label8", "FlatPanel1", {17, 84, 391, 13}, true,
        "4、请你相信每一次的牌都可运算,不可算的牌系统会自动重新出牌。");
    row("Label10", "FlatPanel1", {17, 60, 390, 13}, true,
        "3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。");
    row("Label7", "FlatPanel1", {17, 36, 387, 13}, true,
        "2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。");
    row("Label6", "FlatPanel1", {17, 12, 391, 13}, true,
        "1、点击“开始发牌”按钮，游戏开始，系统将随机发出4张扑克牌。");
    row("Label9", "FlatPanel2", {17, 16, 156, 13}, true, "请在下面输入你的计算式子");
    // At 52 pixels the label fits its starting text only. deal() checks that it widens once the
    // seconds are added.
    row("Label5", "FlatPanel2", {193, 16, 52, 13}, false, "计算用时");
    row("Edit1", "FlatPanel2", {17, 47, 280, 24}, true, "");
    row("BitBtn2", "FlatPanel2", {312, 46, 89, 25}, true, "检测答案");
    row("BitBtn1", "FlatPanel2", {312, 4, 89, 29}, true, "开始发牌");
    row("BitBtn3", "FlatPanel2", {16, 84, 89, 25}, true, "偷看答案");
    row("BitBtn4", "FlatPanel2", {114, 84, 89, 25}, true, "界面设置");
    row("BitBtn5", "FlatPanel2", {312, 84, 89, 25}, true, "关于软件");
    row("BitBtn6", "FlatPanel2", {213, 84, 89, 25}, true, "扑克游戏");
    row("Image5", "Panel1", {24, 16, 73, 97}, true, "");
    row("Button2", "Panel1", {24, 128, 89, 25}, true, "开始游戏");
    row("Button1", "Panel1", {128, 128, 89, 25}, true, "返回算24");
    row("RadioGroup2", "Panel1", {248, 122, 177, 33}, true, "");
    row("ListBox1", "Panel1", {6, 168, 427, 205}, true, "");
    row("Memo1", "Panel1", {88, 200, 97, 73}, false, "");
    row("Button3", "Panel1", {40, 328, 75, 25}, false, "Button3");
    row("FlatPanel4", "Panel1", {120, 8, 305, 113}, true, "");
    row("Label11", "FlatPanel4", {11, 12, 280, 13}, true,
        "1、纯属娱乐、纯属游戏、纯属迷信、纯属博笑。");
    row("Label12", "FlatPanel4", {11, 36, 280, 13}, true,
        "2、按“开始游戏”即可开始，随时选择快中慢。");
    row("Label13", "FlatPanel4", {11, 60, 280, 13}, true,
        "3、游戏用于少男少女们测试心中人是否有姻缘。");
    row("Label14", "FlatPanel4", {11, 84, 280, 13}, true,
        "4、任何意见、建议、疑问、看法随时联系作者。");
}

void MainWindowTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    if (!FForm) {
        MakeForm(ZUMEKO_BIN_DIR);
    }
    // Finds the control by object name at any depth, so a renamed control fails at the next line.
    // The parent has a check of its own because positions are relative to it.
    auto *w = FForm->findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    // The position must match exactly, while the size may be off by two pixels to allow for labels
    // that follow their font.
    QCOMPARE(w->pos(), geometry.topLeft());
    QVERIFY2(qAbs(w->width() - geometry.width()) <= 2 && qAbs(w->height() - geometry.height()) <= 2,
             qPrintable(QString("%1 x %2").arg(w->width()).arg(w->height())));
    // Goes by the control's own flag and not by isVisible(). Image5, for one, has `shown` true
    // although its panel is hidden at start; isVisible() would be false for it.
    QCOMPARE(!w->isHidden(), shown);
    // The text column is compared for labels, buttons and line entries. For a control of another
    // kind, such as the list or the memo, the row's empty text is not looked at.
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
        // a label shows its parent's background
        QVERIFY(!label->autoFillBackground());
    } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        QCOMPARE(button->text(), text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(w)) {
        QCOMPARE(edit->text(), text);
        QCOMPARE(edit->font().pixelSize(), 16);
    }
}

void MainWindowTest::deal() {
    MakeForm(ZUMEKO_BIN_DIR, {"3 3 8 8"});
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    TypeInEntry("12+");
    c.BitBtn3->setFocus();
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    const std::array<int, 4> cards = HandOf("3 3 8 8");
    TImage *const images[] = {c.Image1, c.Image2, c.Image3, c.Image4};
    QLabel *const labels[] = {c.Label1, c.Label2, c.Label3, c.Label4};
    for (int slot = 0; slot < 4; ++slot) {
        QCOMPARE(zumeko::SuitOf(cards[slot]), slot);  // club, diamond, heart, spade
        QCOMPARE(images[slot]->Picture(), Access::CardsLib(f).Picture(cards[slot]));
        QCOMPARE(labels[slot]->text(), QString::number(zumeko::PointValue(cards[slot])));
    }
    const zumeko::Round &round = Access::Round(f);
    QVERIFY(round.CardIds() == cards);
    // The solution the hints lead to, with the fewest brackets, in the
    // window's signs.
    QCOMPARE(round.Solution(), zumeko::HintFor(ValuesOf(cards)));
    QCOMPARE(c.Edit2->text(), QString("8÷(3-8÷3)"));
    QVERIFY(c.Edit1->text().isEmpty());  // the typed answer went with the old round
    QCOMPARE(c.BitBtn1->text(), QString("重新发牌"));
    QVERIFY(c.Label5->isVisible());
    // The clock shows the fresh count at once, and typing can start.
    QCOMPARE(c.Label5->text(), QString("计算用时：0 秒"));
    QVERIFY(c.Label5->width() >= c.Label5->sizeHint().width());
    QCOMPARE(QApplication::focusWidget(), c.Edit1);
    QTest::keyClicks(QApplication::focusWidget(), "6*4");
    QCOMPARE(c.Edit1->text(), QString("6*4"));
    QVERIFY(c.Timer1->Enabled());
    QCOMPARE(f.Session().Seconds(), 0);
}

// Without given hands the window deals as the game always has: from the time
// of day, past unsolvable hands (the first reading from midnight draws one).
void MainWindowTest::dealRepeatsUnsolvableHands() {
    // The clock is read once, at an unsolvable hand: the deal goes on to the
    // following milliseconds' hands by itself.
    MakeForm(ZUMEKO_BIN_DIR, {});
    int readings = 0;
    FForm->SetClock([&readings] {
        ++readings;
        return 0u;
    });
    QTest::mouseClick(FControls->BitBtn1, Qt::LeftButton);
    QCOMPARE(readings, 1);
    const zumeko::DealtHand hand = zumeko::DealSolvableHand(ClockFrom(0));
    QVERIFY(hand.draws > 1);
    QLabel *const labels[] = {FControls->Label1, FControls->Label2, FControls->Label3,
                              FControls->Label4};
    for (int slot = 0; slot < 4; ++slot) {
        QCOMPARE(labels[slot]->text(), QString::number(hand.values[slot]));
    }
    QVERIFY(Access::Round(*FForm).CardIds() == hand.cardIds);
}

// A clock that never moves on from an unsolvable reading once dealt the same
// hand for ever; now the deal does not wait for it and deals.
void MainWindowTest::dealWithStuckClockStillDeals() {
    MakeForm(ZUMEKO_BIN_DIR);
    FForm->SetClock([] { return 0u; });  // an unsolvable hand
    QTest::mouseClick(FControls->BitBtn1, Qt::LeftButton);
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    QVERIFY(!FControls->Edit2->text().isEmpty());
    QVERIFY(FControls->Timer1->Enabled());
}

// The clock shows each whole second from the deal; every deal starts it
// again from 0, however far the running second had gone; the right answer
// stops it, a wrong one does not.
void MainWindowTest::clockTicksAndDealResetsCount() {
    MakeForm(ZUMEKO_BIN_DIR);
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    FWindow->Advance(999);
    QCOMPARE(c.Label5->text(), QString("计算用时：0 秒"));
    FWindow->Advance(1);
    QCOMPARE(c.Label5->text(), QString("计算用时：1 秒"));
    FWindow->Advance(1000);
    QCOMPARE(c.Label5->text(), QString("计算用时：2 秒"));
    QVERIFY(c.Label5->width() >= c.Label5->sizeHint().width());  // the longer text fits

    // A deal 0.9 s into a second: the count and its period start again.
    FWindow->Advance(900);
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QCOMPARE(f.Session().Seconds(), 0);
    QCOMPARE(c.Label5->text(), QString("计算用时：0 秒"));  // at once, not at the next tick
    QCOMPARE(c.Timer1->RemainingTime(), 1000);
    FWindow->Advance(150);
    QCOMPARE(c.Label5->text(), QString("计算用时：0 秒"));
    FWindow->Advance(850);
    QCOMPARE(c.Label5->text(), QString("计算用时：1 秒"));

    // A wrong answer leaves the clock running; the right one stops it at
    // the time the round keeps.
    FWindow->Advance(700);
    TypeInEntry("6+4+1+1");
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QVERIFY(c.Timer1->Enabled());
    FWindow->Advance(1300);
    QCOMPARE(c.Label5->text(), QString("计算用时：3 秒"));
    FWindow->Advance(400);
    c.Edit1->setText("6*4*1*1");
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QVERIFY(!c.Timer1->Enabled());
    QCOMPARE(Access::Round(f).Record().solveMs, 3400);
    FWindow->Advance(5000);
    QCOMPARE(c.Label5->text(), QString("计算用时：3 秒"));
    // After the clock stopped, a deal starts a fresh period.
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(c.Timer1->Enabled());
    QCOMPARE(c.Timer1->RemainingTime(), 1000);
}

void MainWindowTest::keystrokeFilter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("entry");
    QTest::newRow("digits and operators") << "0123456789+-*/"
                                          << "0123456789+-*/";
    QTest::newRow("power and parentheses") << "(2^3)"
                                           << "(2^3)";
    QTest::newRow("letters dropped") << "a6b*c4X"
                                     << "6*4";
    QTest::newRow("blank, comma, full stop dropped") << "6 ,4.1"
                                                     << "641";
    QTest::newRow("other signs dropped") << "6=4%1!1$&"
                                         << "6411";
    // A national layout's signs are taken as typed, as a paste takes them; the check reads
    // them (see keyedSignsAreJudged).
    QTest::newRow("layout signs taken as typed") << "（６×4）÷１－１"
                                                 << "（６×4）÷１－１";
    QTest::newRow("full-width comma and blank dropped") << "６，4　1"
                                                        << "６41";
}

void MainWindowTest::keystrokeFilter() {
    QFETCH(QString, typed);
    QFETCH(QString, entry);
    MakeForm(ZUMEKO_BIN_DIR);
    TypeInEntry(typed);
    QCOMPARE(FControls->Edit1->text(), entry);
}

// Typed through a layout that has them, × ÷ and the full-width parentheses make an answer
// the check judges right.
void MainWindowTest::keyedSignsAreJudged() {
    MakeForm(ZUMEKO_BIN_DIR, {"3 3 8 8"});
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    TypeInEntry("８÷（３－８÷３）");
    QCOMPARE(c.Edit1->text(), QStringLiteral("８÷（３－８÷３）"));
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QCOMPARE(c.suiMSNPopForm1->Title(), QStringLiteral("你真行！！"));
    c.suiMSNPopForm1->ClosePop();
}

void MainWindowTest::pasteAndInputMethod() {
    MakeForm(ZUMEKO_BIN_DIR, {"6 4 1 1"});
    const Form1Controls &c = *FControls;
    TypeInEntry("12");
    // The entry takes the focus with the input method off.
    QVERIFY(!c.Edit1->testAttribute(Qt::WA_InputMethodEnabled));
    QVERIFY(c.Edit1->inputMethodHints() & Qt::ImhLatinOnly);
    // Editing keys are keys, not characters: they work.
    QTest::keyClick(c.Edit1, Qt::Key_Backspace);
    QCOMPARE(c.Edit1->text(), QString("1"));
    QTest::keyClick(c.Edit1, Qt::Key_Home);
    QTest::keyClick(c.Edit1, Qt::Key_Delete);
    QCOMPARE(c.Edit1->text(), QString());

    // Pasted text does not pass the keystroke filter; the check reads
    // full-width forms and blanks.
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QGuiApplication::clipboard()->setText("６ × ４ × １ × １");
    QTest::keyClick(c.Edit1, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(c.Edit1->text(), QString("６ × ４ × １ × １"));
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QCOMPARE(c.suiMSNPopForm1->Title(), QString("你真行！！"));
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
}

// Each verdict reached with Enter in the entry and with the check button.
void MainWindowTest::check_data() {
    QTest::addColumn<QString>("cards");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("message");
    const QString mismatch = "数字至少有一个与扑克牌不符！";
    const QString inputError = "您的输入有误！请重新校对输入。";
    const QString wrong = "答案错误，请校对！\n\n计算结果为：%1 ！";
    QTest::newRow("right") << "6 4 1 1"
                           << "6*4*1*1"
                           << "你真行！！"
                           << "正确，恭喜你！";
    QTest::newRow("right with fractions") << "3 3 8 8"
                                          << "8/(3-8/3)"
                                          << "你真行！！"
                                          << "正确，恭喜你！";
    QTest::newRow("wrong value") << "6 4 1 1"
                                 << "(6+4)*(1+1)"
                                 << "输入错误！" << wrong.arg(20);
    QTest::newRow("wrong fractional value") << "7 2 1 1"
                                            << "7/2*1*1"
                                            << "输入错误！" << wrong.arg("7/2");
    QTest::newRow("number not on the cards") << "6 4 2 3"
                                             << "6*4*5*1"
                                             << "输入错误" << mismatch;
    QTest::newRow("card used twice") << "4 7 9 10"
                                     << "4*4+4+4"
                                     << "输入错误" << mismatch;
    QTest::newRow("too few numbers") << "6 4 1 1"
                                     << "6*4*1"
                                     << "输入错误" << mismatch;
    // An entry without a value: the notice says why, on a line of its own.
    QTest::newRow("division by zero") << "6 4 1 1"
                                      << "6*4/(1-1)"
                                      << "输入错误" << inputError + "\n除数为零";
    QTest::newRow("two operators in a row")
        << "6 4 1 1"
        << "6*4**1*1"
        << "输入错误" << inputError + "\n第 5 个字符处连着两个运算符";
    QTest::newRow("unclosed, pasted with full-width signs")
        << "6 4 1 1"
        << "（６×４×１×１"
        << "输入错误" << inputError + "\n有一个 '(' 没有闭合";
    QTest::newRow("before any deal") << ""
                                     << "6*4*1*1"
                                     << "提示"
                                     << "请先点击“开始发牌”。";
}

void MainWindowTest::check() {
    QFETCH(QString, cards);
    QFETCH(QString, typed);
    QFETCH(QString, title);
    QFETCH(QString, message);
    for (bool byEnter : {true, false}) {
        if (cards.isEmpty()) {
            MakeForm(ZUMEKO_BIN_DIR);
        } else {
            MakeForm(ZUMEKO_BIN_DIR, {cards});
        }
        const Form1Controls &c = *FControls;
        if (!cards.isEmpty()) {
            QTest::mouseClick(c.BitBtn1, Qt::LeftButton);  // a running round
            QCOMPARE(QStringList(
                         {c.Label1->text(), c.Label2->text(), c.Label3->text(), c.Label4->text()})
                         .join(' '),
                     cards);
        }
        TypeInEntry(typed);
        if (byEnter) {
            QTest::keyClick(c.Edit1, Qt::Key_Return);
        } else {
            QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
        }
        QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
        QCOMPARE(c.suiMSNPopForm1->State(), TPopState::SlidingIn);
        QCOMPARE(c.suiMSNPopForm1->Title(), title);
        QCOMPARE(c.suiMSNPopForm1->MessageText(), message);
        // Only the right answer stops the clock.
        QCOMPARE(c.Timer1->Enabled(), !cards.isEmpty() && title != "你真行！！");
        QCOMPARE(c.Edit1->text(), typed);  // the entry keeps its text
        c.suiMSNPopForm1->ClosePop();
    }
}

void MainWindowTest::checkEmptyEntryDoesNothing() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    // Before the first deal even an empty entry is told to deal first.
    c.Edit1->setFocus();
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QCOMPARE(c.suiMSNPopForm1->MessageText(), QString("请先点击“开始发牌”。"));
    c.suiMSNPopForm1->ClosePop();
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    c.Edit1->setFocus();
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->State(), TPopState::Hidden);
    QVERIFY(c.Timer1->Enabled());
}

void MainWindowTest::peek() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);  // before any deal
    QCOMPARE(c.suiMSNPopForm1->Title(), QString("查看答案"));
    QCOMPARE(c.suiMSNPopForm1->MessageText(), QString("请先点击“开始发牌”。"));
    c.suiMSNPopForm1->ClosePop();

    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    TypeInEntry("6*");
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->Title(), QString("查看答案"));
    QCOMPARE(c.suiMSNPopForm1->MessageText(), c.Edit2->text());
    QVERIFY(!c.Edit2->text().isEmpty());
    QVERIFY(c.Timer1->Enabled());
    QCOMPARE(c.Edit1->text(), QString("6*"));
    // The answer shown, typed back, is right.
    c.Edit1->setText(c.Edit2->text());
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->Title(), QString("你真行！！"));
}

void MainWindowTest::escape() {
    MakeForm(ZUMEKO_BIN_DIR);
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    // With Shift held, Esc must not deal: the button keeps its starting caption, which changes at
    // the first deal.
    QTest::keyClick(c.Edit1, Qt::Key_Escape, Qt::ShiftModifier);
    QCOMPARE(c.BitBtn1->text(), QString("开始发牌"));
    TypeInEntry("1+1");
    QTest::keyClick(c.Edit1, Qt::Key_Escape);  // from the entry: deals
    QCOMPARE(c.BitBtn1->text(), QString("重新发牌"));
    // "1+1" is gone because a deal empties the entry, so this shows that Esc did a full deal and
    // not just a change of caption.
    QVERIFY(c.Edit1->text().isEmpty());
    QVERIFY(c.Timer1->Enabled());
    QVERIFY(c.FlatPanel3->isVisible());

    QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
    QVERIFY(c.Panel1->isVisible());
    const QString before = c.Edit2->text();
    // The clock was running from the deal above. With it stopped by hand, a deal set off by the
    // next Esc would show itself by starting the clock again.
    c.Timer1->SetEnabled(false);
    // The key goes to the control with the focus, as a real press would, or to the window itself
    // if none has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f, Qt::Key_Escape);
    QVERIFY(c.Panel1->isVisible());  // Esc on the fortune panel does nothing
    QVERIFY(!c.Timer1->Enabled());
    QCOMPARE(c.Edit2->text(), before);
}

void MainWindowTest::panelSwitchingKeepsTheClock() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
    QVERIFY(c.Panel1->isVisible());
    QVERIFY(c.FlatPanel3->isHidden());
    QVERIFY(c.Timer1->Enabled());
    FWindow->Advance(1000);
    QCOMPARE(c.Label5->text(), QString("计算用时：1 秒"));  // while hidden
    QTest::mouseClick(c.Button1, Qt::LeftButton);
    QVERIFY(c.FlatPanel3->isVisible());
    QVERIFY(c.Panel1->isHidden());
    QVERIFY(c.Timer1->Enabled());
    FWindow->Advance(1000);
    QCOMPARE(c.Label5->text(), QString("计算用时：2 秒"));
}

void MainWindowTest::aboutWindow() {
    MakeForm(ZUMEKO_BIN_DIR);
    // Holds because cleanup() hides the shared window after each test.
    QVERIFY(Form3->isHidden());
    QTest::mouseClick(FControls->BitBtn5, Qt::LeftButton);
    QVERIFY(Form3->isVisible());
    // Not modal, so it does not block the main window; the deal at the end of the test depends on
    // that.
    QVERIFY(!Form3->isModal());
    QTest::mouseClick(FControls->BitBtn5, Qt::LeftButton);  // again: the same window
    QVERIFY(Form3->isVisible());
    // The main window stays usable.
    QTest::mouseClick(FControls->BitBtn1, Qt::LeftButton);
    QCOMPARE(FControls->BitBtn1->text(), QString("重新发牌"));
}

void MainWindowTest::aboutWindowBuiltOnFirstUse_data() {
    QTest::addColumn<QString>("skin");  // chosen before the first press; empty: the default
    QTest::newRow("the skin at start") << QString();
    QTest::newRow("a skin chosen before") << QStringLiteral("金属时代");
}

// The first press builds the about window. It wears the main window's skin
// and looks exactly as one built beforehand with that skin; it does not keep
// the program running.
void MainWindowTest::aboutWindowBuiltOnFirstUse() {
    QFETCH(QString, skin);
    MakeForm(ZUMEKO_BIN_DIR);
    QVERIFY(FControls->SkinData1->Loaded());
    if (!skin.isEmpty()) {
        const QList<QAction *> items = {FControls->N1, FControls->N2, FControls->N3,
                                        FControls->N4, FControls->N5, FControls->N6};
        const auto item =
            std::find_if(items.begin(), items.end(), [&](QAction *a) { return a->text() == skin; });
        QVERIFY(item != items.end());
        (*item)->trigger();
    }
    TForm3 beforehand(FControls->SkinData1);

    TForm3 *const shared = std::exchange(Form3, nullptr);
    QTest::mouseClick(FControls->BitBtn5, Qt::LeftButton);
    const std::unique_ptr<TForm3> built(std::exchange(Form3, shared));
    QVERIFY(built);
    QVERIFY(built->isVisible());
    QVERIFY(!built->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(QTest::qWaitForWindowActive(built.get()));
    QCOMPARE(built->WinSkinForm1->SkinName(), FControls->WinSkinForm1->SkinName());
    QVERIFY(!built->WinSkinForm1->SkinName().isEmpty());
    const QImage look = built->grab().toImage();
    const QRect place = built->geometry();
    built->hide();

    beforehand.ShowOver(FForm);
    beforehand.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&beforehand));
    QCOMPARE(place, beforehand.geometry());
    QCOMPARE(look, beforehand.grab().toImage());
}

void MainWindowTest::cardLibraryFailure_data() {
    QTest::addColumn<QByteArray>("content");  // empty: no file at all
    QTest::addColumn<QString>("reasonHint");
    QTest::newRow("missing") << QByteArray() << "cards.dll";
    QTest::newRow("a text file") << QByteArray("not a library\n") << "cards.dll";
    // The length is given because the data holds a zero byte. Without it the array would end after
    // three bytes.
    QTest::newRow("cut-off header") << QByteArray("MZ\x90\0\3", 5) << "cards.dll";
}

void MainWindowTest::cardLibraryFailure() {
    QFETCH(QByteArray, content);
    QFETCH(QString, reasonHint);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (!content.isEmpty()) {
        QFile file(dir.filePath("cards.dll"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    MakeForm(dir.path());
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    // One error box at start that names the file; the rest of start-up ran.
    QCOMPARE(FReports.size(), 1);
    QVERIFY2(FReports[0].startsWith("Zumeko|") && FReports[0].contains(reasonHint),
             qPrintable(FReports[0]));
    QVERIFY(f.isVisible());
    QVERIFY(!c.Timer1->Enabled());
    QCOMPARE(c.Timer1->Interval(), 1000);
    QVERIFY(c.Image1->Picture().isNull());

    // A deal reports the missing picture and goes no further.
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QCOMPARE(FReports.size(), 2);
    QVERIFY2(FReports[1].startsWith("Zumeko|") && !FReports[1].endsWith('|'),
             qPrintable(FReports[1]));
    QVERIFY(c.Label1->text().isEmpty());
    QVERIFY(c.Edit2->text().isEmpty());
    QVERIFY(!c.Timer1->Enabled());
    QVERIFY(c.Label5->isHidden());
    QCOMPARE(c.BitBtn1->text(), QString("重新发牌"));
    // The rest of the window still works: no round began, and Enter says so.
    TypeInEntry("1+2");
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QCOMPARE(c.suiMSNPopForm1->MessageText(), QString("请先点击“开始发牌”。"));
}

// A library that lacks a card the deal draws: the deal stops at that card.
// The slots before it show the new cards, that slot and the later ones keep
// the old ones, and the round in force carries on: its values, its answer
// and its running clock.
void MainWindowTest::dealStopsAtAMissingPicture() {
    MakeForm(ZUMEKO_BIN_DIR, {"3 3 8 8", "6 4 1 1"});
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QLabel *const labels[] = {c.Label1, c.Label2, c.Label3, c.Label4};
    QStringList oldValues;
    for (QLabel *label : labels) {
        oldValues << label->text();
    }
    const QString oldSolution = c.Edit2->text();
    const QImage oldHeart = c.Image3->Picture();
    FWindow->Advance(7'000);
    const zumeko::Round oldRound = Access::Round(f);

    // Clubs and diamonds only.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const std::vector<std::uint8_t> face =
        zumeko::EncodeDib(zumeko::Pixmap{2, 2, {0xFF112233, 0xFF445566, 0xFF778899, 0xFFAABBCC}},
                          zumeko::DibEncoding::Rgb24);
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bitmaps;
    for (int id = 1; id <= 26; ++id) {
        bitmaps.emplace_back(id, face);
    }
    const std::vector<std::uint8_t> library = zumeko::WriteCardLibrary(bitmaps);
    QFile file(dir.filePath("cards.dll"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char *>(library.data()), qint64(library.size()));
    file.close();
    Access::CardsLib(f).Load(file.fileName());

    TypeInEntry("1+2");
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    const std::array<int, 4> drawn = HandOf("6 4 1 1");  // the next hand
    QCOMPARE(FReports.size(), 1);
    QVERIFY2(FReports[0].startsWith("Zumeko|") &&
                 FReports[0].contains(QString("第 %1 号").arg(drawn[2])),
             qPrintable(FReports[0]));
    QCOMPARE(c.Label1->text(), QString::number(zumeko::PointValue(drawn[0])));
    QCOMPARE(c.Label2->text(), QString::number(zumeko::PointValue(drawn[1])));
    QCOMPARE(c.Label3->text(), oldValues[2]);
    QCOMPARE(c.Label4->text(), oldValues[3]);
    QCOMPARE(c.Image2->Picture().size(), QSize(2, 2));
    QCOMPARE(c.Image3->Picture(), oldHeart);
    QCOMPARE(c.Edit2->text(), oldSolution);
    QVERIFY(c.Edit1->text().isEmpty());
    QVERIFY(c.Timer1->Enabled());
    QCOMPARE(Access::Round(f), oldRound);
    QCOMPARE(f.Session().Seconds(), 7);
}

// The round keeps the player's score: the peek, and the time of the first
// right answer after the deal on the round's clock; the next deal starts a
// fresh round.
void MainWindowTest::roundCountsPeeksAndTheFirstRightAnswer() {
    MakeForm(ZUMEKO_BIN_DIR, {"6 4 1 1"});
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    std::int64_t wall = 1'700'000'000'000;
    f.Session().SetEpochClock([&wall] { return wall; });
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);  // before any deal: nothing to count
    QVERIFY(!Access::Round(f).IsDealt());

    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QCOMPARE(Access::Round(f).Record().dealtAtMs, wall);
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QVERIFY(Access::Round(f).Peeked());

    const struct {
        const char *typed;
        std::int64_t after;
        std::optional<std::int64_t> solveMs;
    } answers[] = {
        {"6+4+1+1", 1000, std::nullopt},  // wrong
        {"6*4*1*1", 1500, 2500},          // the first right answer
        {"(6*4)*(1*1)", 6500, 2500},      // right again: nothing changes
    };
    for (const auto &answer : answers) {
        FWindow->Advance(answer.after);
        wall += 100'000;  // the wall clock has no say in the time
        c.Edit1->setText(answer.typed);
        QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
        QCOMPARE(Access::Round(f).Record().solveMs, answer.solveMs);
    }

    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    QVERIFY(!Access::Round(f).Peeked());
    QVERIFY(!Access::Round(f).IsSolved());
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
}

// The controls only show the round: whatever their texts say, the check and
// the peek go by the round the window holds.
void MainWindowTest::stateIsNotReadBackFromControls() {
    MakeForm(ZUMEKO_BIN_DIR, {"6 4 1 1"});
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    const QString solution = c.Edit2->text();
    QCOMPARE(solution, AnswerOf(f).replace('*', "×").replace('/', "÷"));
    for (QLabel *value : {c.Label1, c.Label2, c.Label3, c.Label4}) {
        value->setText("9");
    }
    c.Edit2->setText("9*9");

    QTest::mouseClick(c.BitBtn3, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->MessageText(), solution);
    c.Edit1->setText("6*4*1*1");
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->Title(), QString("你真行！！"));
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
}

// Tab on the fortune panel: the buttons, the speed group entered at the
// speed in force, the list, and round again; the arrow keys pick a speed.
void MainWindowTest::fortunePanelTabOrder() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    // The panel is opened from the keyboard, because the test is also about where the focus lands
    // when the button that had it disappears.
    c.BitBtn6->setFocus();
    QTest::keyClick(c.BitBtn6, Qt::Key_Space);
    QVERIFY(c.Panel1->isVisible());
    QVERIFY(QApplication::focusWidget());
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Button2"));
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    // The whole speed group is a single stop, entered at item 1, the speed in force at start. Four
    // presses go once round and end at Button2.
    QCOMPARE(walked, QStringList({"Button1", "RadioGroup2Item1", "ListBox1", "Button2"}));

    // Two steps back from Button2: first to the list, then into the speed group.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget(), c.RadioGroup2->Button(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(c.RadioGroup2->ItemIndex(), 2);
    // Moving the selection takes effect at once: the draw's timer goes from 500 ms to 200 ms
    // without a further press.
    QCOMPARE(c.Timer2->Interval(), 200);
    // Leaves the group and comes back. It must now be entered at item 2, the new choice, and not
    // at the one it started with.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.RadioGroup2->Button(2));
}

// What a screen reader announces for the controls a player sees.
void MainWindowTest::accessibleNames() {
    MakeForm(ZUMEKO_BIN_DIR, {"1 2 3 4"});
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(&f);
    QCOMPARE(window->role(), QAccessible::Window);  // a frame, not a filler
    QCOMPARE(window->text(QAccessible::Name), f.Caption());
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(c.Image1);
    QCOMPARE(card->role(), QAccessible::Graphic);
    QCOMPARE(card->text(QAccessible::Name), QString("第一张牌：牌背"));
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    const std::array<int, 4> cards = HandOf("1 2 3 4");
    const QString suits[] = {"梅花", "方块", "红桃", "黑桃"};
    TImage *const images[] = {c.Image1, c.Image2, c.Image3, c.Image4};
    for (int slot = 0; slot < 4; ++slot) {
        const QString name =
            QAccessible::queryAccessibleInterface(images[slot])->text(QAccessible::Name);
        QVERIFY2(name.contains(suits[slot]), qPrintable(name));
        QVERIFY2(name.contains(QString::fromStdString(
                     std::string(zumeko::RankName(zumeko::RankOf(cards[slot]))))),
                 qPrintable(name));
    }
    // Every control in view has a name to announce: its own text, or the
    // accessible name it was given.
    for (QWidget *w : f.findChildren<QWidget *>()) {
        const bool control = qobject_cast<QAbstractButton *>(w) || qobject_cast<QLineEdit *>(w) ||
                             qobject_cast<TImage *>(w) || qobject_cast<QListWidget *>(w);
        const auto *label = qobject_cast<QLabel *>(w);
        if (!w->isVisibleTo(&f) || !(control || (label && !label->text().isEmpty()))) {
            continue;
        }
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(w);
        QVERIFY(face);
        QVERIFY2(!face->text(QAccessible::Name).isEmpty(), qPrintable(w->objectName()));
    }
}

// Where the notice of a check comes up, with the window where it was first
// shown (centred on the desktop) or moved: by the window, at the same place on
// it wherever it stands, whatever fixed spot the notice was given. Run again
// on a 1920x1080 screen and at QT_SCALE_FACTOR=2 there.
void MainWindowTest::noticeBelongsToTheWindow_data() {
    QTest::addColumn<QString>("place");     // where the window goes
    QTest::addColumn<QPoint>("fixed");      // the notice's fixed spot...
    QTest::addColumn<bool>("fromWindow");   // ...on the screen or from the window's corner
    QTest::addColumn<bool>("onTheWindow");  // inside the window, else pushed beside it
    QTest::newRow("first place, fixed spot over the cards")
        << "first" << QPoint(200, 200) << false << true;
    QTest::newRow("first place, fixed spot over the title bar")
        << "first" << QPoint(100, -100) << true << true;
    QTest::newRow("first place, fixed spot clear") << "first" << QPoint(0, 0) << false << true;
    QTest::newRow("moved, fixed spot clear") << "moved" << QPoint(0, 0) << false << true;
    QTest::newRow("half off the right") << "right" << QPoint(200, 200) << false << false;
    QTest::newRow("half off the bottom") << "bottom" << QPoint(200, 200) << false << false;
}

void MainWindowTest::noticeBelongsToTheWindow() {
    QFETCH(QString, place);
    QFETCH(QPoint, fixed);
    QFETCH(bool, fromWindow);
    QFETCH(bool, onTheWindow);
    MakeForm(ZUMEKO_BIN_DIR);
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    QVERIFY(f.AtDesktopCenter());
    const QRect area = f.screen()->availableGeometry();
    if (place == "moved") {
        f.move(f.pos() + QPoint(area.width() / 6, -area.height() / 8));
    } else if (place == "right") {
        f.move(area.right() - f.width() / 2, f.y());
    } else if (place == "bottom") {
        f.move(f.x(), area.bottom() - f.height() / 3);
    }
    QTRY_COMPARE(f.AtDesktopCenter(), place == "first");
    if (fromWindow) {
        fixed += f.frameGeometry().topLeft();
    }
    c.suiMSNPopForm1->SetPositionX(fixed.x());
    c.suiMSNPopForm1->SetPositionY(fixed.y());
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);
    TypeInEntry(AnswerOf(f));
    QTest::keyClick(c.Edit1, Qt::Key_Return);
    QCOMPARE(c.suiMSNPopForm1->State(), TPopState::SlidingIn);

    const QRect notice = c.suiMSNPopForm1->FullGeometry();
    const QString where =
        QString("%1,%2 %3x%4").arg(notice.x()).arg(notice.y()).arg(area.width()).arg(area.height());
    QVERIFY2(area.contains(notice), qPrintable(where));
    QVERIFY(f.TitleBar());  // the skin's
    for (QWidget *w :
         std::initializer_list<QWidget *>{c.Image1, c.Image2, c.Image3, c.Image4, c.Label1,
                                          c.Label2, c.Label3, c.Label4, c.Edit1, f.TitleBar()}) {
        const QRect onScreen(w->mapToGlobal(QPoint(0, 0)), w->size());
        QVERIFY2(!notice.intersects(onScreen), qPrintable(w->objectName() + ' ' + where));
    }
    // Over the window or right beside it.
    QVERIFY2(notice.intersects(f.frameGeometry().adjusted(-9, -9, 9, 9)), qPrintable(where));
    // Where the window stands wholly on the screen, the notice takes the same place on it:
    // inside, by its bottom-right corner.
    const QRect inside = f.geometry();
    const QPoint corner(inside.right() - TsuiMSNPopForm::kMargin - notice.width() + 1,
                        inside.bottom() - TsuiMSNPopForm::kMargin - notice.height() + 1);
    QCOMPARE(notice.topLeft() == corner, onTheWindow);
    c.suiMSNPopForm1->ClosePop();
}

void MainWindowTest::noticeWearsTheSkin() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    // Reads the title colour straight from the skin's file, so the notice is compared with the
    // source and not with what the window has stored.
    const auto titleText = [&](const QString &skin) {
        const auto s = zumeko::ReadSkinFile(
            QDir(ZUMEKO_BIN_DIR).filePath("skins/" + skin + ".skn").toStdU16String());
        return QColor(s.titleBar.text.r, s.titleBar.text.g, s.titleBar.text.b);
    };
    QVERIFY(c.SkinData1->Loaded());
    QCOMPARE(c.suiMSNPopForm1->Look().titleText, titleText("古色古香"));
    c.N6->trigger();
    QCOMPARE(c.WinSkinForm1->SkinName(), QString("新奇前卫"));
    QCOMPARE(c.suiMSNPopForm1->Look().titleText, titleText("新奇前卫"));
    // The two skins must differ in this colour, or the comparison after the change would pass even
    // if the notice had kept its old look.
    QVERIFY(c.suiMSNPopForm1->Look().titleText != titleText("古色古香"));
}

void MainWindowTest::aboutWindowOpensOverTheWindow() {
    MakeForm(ZUMEKO_BIN_DIR);
    TForm1 &f = *FForm;
    const Form1Controls &c = *FControls;
    f.move(f.pos() + QPoint(60, -40));
    // Wait for the move to take effect, or the about window might be placed over the old position.
    QTRY_VERIFY(!f.AtDesktopCenter());
    QTest::mouseClick(c.BitBtn5, Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(Form3));
    // The centres may differ by one pixel in all, x and y together, which leaves room for the
    // rounding of an even width or height.
    const QPoint off = Form3->frameGeometry().center() - f.frameGeometry().center();
    QVERIFY2(off.manhattanLength() <= 1, qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
}

// Enter on a focused button presses it once, as Space does; with a
// modifier, or repeated by a held key, it does not.
void MainWindowTest::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("fortunePanel");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("repeat");
    QTest::addColumn<int>("clicks");
    // Keys and modifiers travel through the data table as plain ints, and the test turns them back
    // into Qt's types.
    const int none = Qt::NoModifier;
    QTest::newRow("deal, Return") << "BitBtn1" << false << int(Qt::Key_Return) << none << false
                                  << 1;
    // Enter on the keypad arrives with the keypad modifier set. That one must not count as a
    // modifier that stops the press.
    QTest::newRow("check, keypad Enter")
        << "BitBtn2" << false << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false << 1;
    QTest::newRow("peek, Return") << "BitBtn3" << false << int(Qt::Key_Return) << none << false
                                  << 1;
    QTest::newRow("fortune, Return")
        << "BitBtn6" << false << int(Qt::Key_Return) << none << false << 1;
    QTest::newRow("start draw, Return")
        << "Button2" << true << int(Qt::Key_Return) << none << false << 1;
    QTest::newRow("back, Return") << "Button1" << true << int(Qt::Key_Return) << none << false << 1;
    QTest::newRow("deal, Space as before")
        << "BitBtn1" << false << int(Qt::Key_Space) << none << false << 1;
    QTest::newRow("Ctrl+Return does not press")
        << "BitBtn3" << false << int(Qt::Key_Return) << int(Qt::ControlModifier) << false << 0;
    // The test sends just the repeats for this row, so the expected count is 0: the one press of a
    // held key belongs to its first event.
    QTest::newRow("a held key presses once")
        << "BitBtn3" << false << int(Qt::Key_Return) << none << true << 0;
}

void MainWindowTest::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(bool, fortunePanel);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, repeat);
    QFETCH(int, clicks);
    MakeForm(ZUMEKO_BIN_DIR);
    if (fortunePanel) {
        // Opens the fortune panel by calling the handler directly, since its buttons cannot take
        // the focus while they are hidden.
        FForm->BitBtn6Click(FControls->BitBtn6);
    }
    auto *target = Named<QPushButton>(*FForm, qPrintable(button));
    target->setFocus();
    QCOMPARE(QApplication::focusWidget(), target);
    // Attached before the key is sent, so it catches the click however the button comes to make
    // it.
    QSignalSpy pressed(target, &QAbstractButton::clicked);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    if (repeat) {
        // only the repeats of a key whose first press went elsewhere
        QKeyEvent press(QEvent::KeyPress, key, mods, QString(), true);
        // Delivered straight to the button. The event is marked as an auto-repeat, which
        // keyClick() has no way to do.
        QApplication::sendEvent(target, &press);
    } else {
        QTest::keyClick(target, Qt::Key(key), mods);
    }
    QCOMPARE(pressed.count(), clicks);
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    // The check and peek rows may have brought up a notice, which should not outlast the test.
    FControls->suiMSNPopForm1->ClosePop();
}

// The desktop's standard game shortcuts, wherever the focus is in the window.
void MainWindowTest::shortcuts_data() {
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<bool>("fortunePanel");
    QTest::addColumn<QString>("outcome");
    QTest::newRow("Ctrl+N deals") << QKeySequence("Ctrl+N") << false << "deal";
    // The shortcut is held to the same rule as Esc, which escape() tests: no deal while the
    // fortune panel is in view.
    QTest::newRow("Ctrl+N on the fortune panel, as Esc: nothing")
        << QKeySequence("Ctrl+N") << true << "nothing";
    QTest::newRow("F1 shows the rules") << QKeySequence("F1") << false << "rules";
    QTest::newRow("F1 on the fortune panel shows its help") << QKeySequence("F1") << true << "help";
    QTest::newRow("Ctrl+Q quits") << QKeySequence("Ctrl+Q") << false << "quit";
}

void MainWindowTest::shortcuts() {
    QFETCH(QKeySequence, keys);
    QFETCH(bool, fortunePanel);
    QFETCH(QString, outcome);
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    if (fortunePanel) {
        QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
    }
    QWidget *focus = fortunePanel ? static_cast<QWidget *>(c.RadioGroup2->Button(1)) : c.Edit1;
    focus->setFocus();
    QTest::keySequence(focus, keys);
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    QCOMPARE(Access::Round(*FForm).IsDealt(), outcome == "deal");
    auto *rules = FForm->findChild<TMessageForm *>("RulesBox");
    QCOMPARE(rules && rules->isVisible(), outcome == "rules" || outcome == "help");
    if (rules && rules->isVisible()) {
        // The lines of the panel in view, top to bottom; the game's rules go on to what
        // the panel leaves out: H, the game menu, ^, fractions and the statistics.
        QLabel *const first =
            outcome == "rules" ? Named<QLabel>(*FForm, "Label6") : Named<QLabel>(*FForm, "Label11");
        QLabel *const last =
            outcome == "rules" ? Named<QLabel>(*FForm, "Label8") : Named<QLabel>(*FForm, "Label14");
        const QString text = rules->Text();
        QVERIFY2(text.startsWith(first->text()), qPrintable(text));
        if (outcome == "help") {
            QVERIFY2(text.endsWith(last->text()), qPrintable(text));
            QCOMPARE(text.count('\n'), 3);
        } else {
            QVERIFY2(text.contains(last->text() + "\n"), qPrintable(text));
            for (const char *about : {"按 H", "游戏菜单", "^ 是乘方", "分数", "Ctrl+H", "成绩统计"})
                QVERIFY2(text.contains(QString::fromUtf8(about)), about);
        }
        // It wears the window's skin, as the other windows do.
        QVERIFY(c.SkinData1->Loaded());
        QVERIFY(rules->TitleBar());
        QVERIFY(rules->TitleBar()->isVisible());
        QVERIFY(!rules->isModal());
        rules->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), rules);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(!rules->isVisible());
    }
    QCOMPARE(FForm->isVisible(), outcome != "quit");
    QCOMPARE(c.Panel1->isVisible(), fortunePanel && outcome != "quit");
}

// A screen reader walks each panel in the order the player reads it.
void MainWindowTest::accessibleTreeReadsInScreenOrder_data() {
    QTest::addColumn<QString>("panel");
    QTest::addColumn<QStringList>("children");
    // The hidden button and entry of this panel are left out of the list, and the panel with the
    // entry comes before the rules because it stands higher.
    QTest::newRow("game panel") << "FlatPanel3"
                                << QStringList{"Image1",     "Image2",    "Image3", "Image4",
                                               "Label1",     "Label2",    "Label3", "Label4",
                                               "FlatPanel2", "FlatPanel1"};
    // Label8 to Label6 are at y = 84, 60, 36 and 12, so the tree must go by position to give the
    // reader rule 1 first.
    QTest::newRow("rules, made last line first")
        << "FlatPanel1" << QStringList{"Label6", "Label7", "Label10", "Label8"};
    // The bottom row goes by x: 16, 114, 213, 312, which puts BitBtn6 before BitBtn5. Label5 is in
    // the list although it is hidden until a deal.
    QTest::newRow("play panel, rows left to right")
        << "FlatPanel2" << QStringList{"Label9",  "Label5",  "BitBtn1", "Edit1",  "BitBtn2",
                                       "BitBtn3", "BitBtn4", "BitBtn6", "BitBtn5"};
    QTest::newRow("fortune panel") << "Panel1" << QStringList{"Image5",  "FlatPanel4",  "Button2",
                                                              "Button1", "RadioGroup2", "ListBox1"};
}

void MainWindowTest::accessibleTreeReadsInScreenOrder() {
    QFETCH(QString, panel);
    QFETCH(QStringList, children);
    MakeForm(ZUMEKO_BIN_DIR);
    QAccessibleInterface *face =
        QAccessible::queryAccessibleInterface(Named<QWidget>(*FForm, qPrintable(panel)));
    QVERIFY(face);
    QStringList found;
    // The children are taken by index, as a screen reader does. A child without an object behind
    // it would have no name to compare, so that is checked first.
    for (int i = 0; i < face->childCount(); ++i) {
        QAccessibleInterface *child = face->child(i);
        QVERIFY(child && child->object());
        found << child->object()->objectName();
        // The way back up and the index agree with the way down.
        QCOMPARE(child->parent(), face);
        // The child must report the index it was fetched by. If the two used different orders, a
        // reader moving to the next sibling would skip or repeat controls.
        QCOMPARE(face->indexOfChild(child), i);
    }
    QCOMPARE(found, children);
}

// The hidden solver's button and entry, the order memo and the step button
// are machinery: nowhere in the tree, whatever the window shows.
void MainWindowTest::accessibleTreeLeavesOutMachinery() {
    MakeForm(ZUMEKO_BIN_DIR);
    const Form1Controls &c = *FControls;
    QTest::mouseClick(c.BitBtn1, Qt::LeftButton);  // the hidden entry holds a solution
    const QObject *const machinery[] = {c.Button6, c.Edit2, c.Memo1, c.Button3};
    for (bool fortune : {false, true}) {
        if (fortune) {
            QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
        }
        QList<QAccessibleInterface *> open{QAccessible::queryAccessibleInterface(FForm)};
        QList<const QObject *> reached;
        while (!open.isEmpty()) {
            QAccessibleInterface *face = open.takeLast();
            reached << face->object();
            for (int i = 0; i < face->childCount(); ++i) {
                open << face->child(i);
            }
        }
        for (const QObject *hidden : machinery) {
            QVERIFY2(!reached.contains(hidden), qPrintable(hidden->objectName()));
        }
        // What the player sees is still there.
        for (const QObject *shown :
             {static_cast<QObject *>(c.Edit1), static_cast<QObject *>(c.Label1),
              static_cast<QObject *>(c.ListBox1)}) {
            QVERIFY2(reached.contains(shown), qPrintable(shown->objectName()));
        }
    }
}

// Written out instead of using QTEST_MAIN because the program's own application class must exist
// before a window is made. The number of failed tests becomes the exit code, so 0 means that the
// run passed.
int main(int argc, char **argv) {
    TApplication app(argc, argv);
    MainWindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_mainwindow.moc"
