// The game menu as a player reaches it (a right click, the Menu key,
// Shift+F10) and what it holds; hints, from the menu and the H key, with
// their notices and counts; the deal kept to a difficulty; and the settings
// the window keeps between runs, including ones it cannot use.
#include <QAccessible>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <sys/stat.h>

#include "Form1Access.h"
#include "GuiTestTools.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "components/XPBarMenu.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/fortune.h"
#include "shell/Settings.h"

// Drives a real game window through Qt Test and checks what it shows, what it counts for the round
// and what it leaves in the settings file. Each test builds the window with MakeForm, reaches
// widgets and actions by object name, and presses, clicks or triggers them as a player would. The
// window's clock is a counter the test sets, so a deal can be predicted: SeedDealing finds a
// reading that gives a wanted hand, and Deal starts the counter there. Messages the application
// reports are collected in a list, which tests compare with empty where nothing should be
// reported. Settings are forgotten before each test row, and a second window built within one test
// stands for the next run of the program.
Q_DECLARE_METATYPE(std::optional<zumeko::Band>)

namespace {

using Access = TForm1TestAccess;

// A program folder with the card library and the skins named.
std::unique_ptr<QTemporaryDir> ProgramDir(const QStringList &skins) {
    // The caller owns the folder, and QTemporaryDir deletes it with its contents when destroyed.
    // Keep the pointer for as long as a window has to read from the folder.
    auto dir = std::make_unique<QTemporaryDir>();
    const QDir bin(ZUMEKO_BIN_DIR);
    QFile::copy(bin.filePath("cards.dll"), dir->filePath("cards.dll"));
    // The skins folder is made even for an empty list, so ProgramDir({}) gives a program that has
    // its cards and an empty skins folder.
    QDir(dir->path()).mkdir("skins");
    for (const QString &skin : skins) {
        QFile::copy(bin.filePath("skins/" + skin + ".skn"),
                    dir->filePath("skins/" + skin + ".skn"));
    }
    return dir;
}

}  // namespace

class GameMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuOpens_data();
    void menuOpens();
    void menuHoldsItsItems();
    void menuLooksTheSameUnderEverySkin_data();
    void menuLooksTheSameUnderEverySkin();
    void gameKeys_data();
    void gameKeys();
    void hintSequence_data();
    void hintSequence();
    void hintBeforeTheFirstDeal();
    void hintsStayReadable();
    void focusComesBackToTheEntry();
    void skinMenuOpensUnderItsButton_data();
    void skinMenuOpensUnderItsButton();
    void dealKeepsToTheDifficulty_data();
    void dealKeepsToTheDifficulty();
    void settingsRestoredAtStart_data();
    void settingsRestoredAtStart();
    void firstStartWritesNothing();
    void unusableSettingsFallBackSilently_data();
    void unusableSettingsFallBackSilently();
    void refusedSettingsFileIsLeftAlone_data();
    void refusedSettingsFileIsLeftAlone();
    void settingsFolderIsPrivate();
    void settingsSwappedWhileOpenAreNotFollowed();

private:
    // A window over `programDir` (the build's folder by default) whose
    // clock counts on from FNextReading.
    void MakeForm(const QString &programDir = QString(ZUMEKO_BIN_DIR));
    // Deals the hand of `values` (in slot order, as HandOf reads them).
    void DealHand(const QString &values);
    template <class T>
    T *Find(const char *name) const {
        return Named<T>(*FForm, name);
    }
    QMenu *Menu() const { return Find<QMenu>("GameMenu"); }
    void Deal(std::uint32_t reading);
    // The defaults of a first start, with every difficulty item unchecked
    // but 随机.
    void VerifyFirstStartSettings();
    void CloseForm();

    std::unique_ptr<MadeUpWindow> FWindow;
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
    // What the reporter and the skin sink received since init, as "caption|message" or
    // "skin|text". Tests print the joined list when it should have been empty.
    QStringList FMessages;
    // The value the window's clock returns next. The clock reads this member at each call, so a
    // change takes effect on a window that is already open.
    std::uint32_t FNextReading = 70'000;
};

// A failure here stops the whole run, since Qt Test runs no test function after a failed
// initTestCase.
void GameMenuTest::initTestCase() {
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll")),
             "the built cards.dll is needed beside the programs");
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("skins/海洋之心.skn")),
             "the skins are needed beside the programs");
    // Tests below write, overwrite and look for the settings file, so its path must lie in the
    // test's own home before any of them may run.
    QVERIFY(TSettings::FilePath().startsWith(TestHomePath()));
}

void GameMenuTest::init() {
    // Must come before a window is built, as the window takes its settings at the start. Without
    // it a skin chosen in one row would be the starting skin of the next.
    ForgetSettings();
    FMessages.clear();
    // Both handlers are installed before any window exists, so messages from its construction are
    // caught too.
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FMessages << caption + QLatin1Char('|') + message;
    });
    TApplication::SetSkinMessageSink([this](const QString &text) { FMessages << "skin|" + text; });
}

void GameMenuTest::cleanup() {
    if (FForm) {
        Menu()->close();
    }
    CloseForm();
    TApplication::SetReporter({});
    TApplication::SetSkinMessageSink({});
}

void GameMenuTest::MakeForm(const QString &programDir) {
    CloseForm();
    FWindow = std::make_unique<MadeUpWindow>(QStringList(), programDir);
    FForm = FWindow->form.get();
    FControls = &FWindow->controls;
    FForm->SetClock([this] { return FNextReading++; });
    QVERIFY(FWindow->active);
}

void GameMenuTest::CloseForm() {
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
}

void GameMenuTest::DealHand(const QString &values) {
    FWindow->GiveHands({values});
    FControls->BitBtn1->click();
    QVERIFY(Access::Round(*FForm).IsDealt());
}

void GameMenuTest::Deal(std::uint32_t reading) {
    // Has to be set before the click, because the click is what reads the clock. Deal(10'000), for
    // example, offers the readings 10000, 10001 and so on.
    FNextReading = reading;
    FControls->BitBtn1->click();
    QVERIFY(Access::Round(*FForm).IsDealt());
}

void GameMenuTest::VerifyFirstStartSettings() {
    const Form1Controls &c = *FControls;
    QCOMPARE(c.WinSkinForm1->SkinName(), QStringLiteral("古色古香"));
    // N1 must be checked and the other five must not, so a second checked item fails as surely as
    // a missing one.
    for (QAction *item : {c.N1, c.N2, c.N3, c.N4, c.N5, c.N6}) {
        QCOMPARE(item->isChecked(), item == c.N1);
    }
    QCOMPARE(c.RadioGroup2->ItemIndex(), 1);
    QCOMPARE(c.Timer2->Interval(), 500);
    for (const char *name :
         {"DifficultyAny", "DifficultyEasy", "DifficultyMedium", "DifficultyHard"}) {
        // The name is wrapped in a QByteArray because comparing two char pointers would compare
        // addresses, not text.
        QCOMPARE(Find<QAction>(name)->isChecked(), QByteArray(name) == "DifficultyAny");
    }
}

// --- the menu --------------------------------------------------------------

// DesktopKey: the key as the X11 desktop delivers it, a keyboard
// context-menu request for the focus first, then the key.
enum class Trigger { RightClick, Key, DesktopKey };

// Right-click rows give 0 as the key, which the test does not read for them. The last three rows
// expect no menu: F10 without Shift, and both ways of asking while the fortune panel is open.
void GameMenuTest::menuOpens_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<QString>("target");  // clicked, or holding the focus
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fortunePanel");
    QTest::addColumn<bool>("opens");
    // Qt Test checks a value's type against its column, and these columns are int. The enum values
    // are therefore turned into int here and cast back where the key is sent.
    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("right click on a card")
        << Trigger::RightClick << "Image2" << 0 << none << false << true;
    QTest::newRow("right click on the rules")
        << Trigger::RightClick << "Label7" << 0 << none << false << true;
    QTest::newRow("right click on a button")
        << Trigger::RightClick << "BitBtn3" << 0 << none << false << true;
    QTest::newRow("Menu key in the entry")
        << Trigger::Key << "Edit1" << int(Qt::Key_Menu) << none << false << true;
    QTest::newRow("Shift+F10 in the entry")
        << Trigger::Key << "Edit1" << int(Qt::Key_F10) << shift << false << true;
    QTest::newRow("Menu key in the entry, from the X11 desktop")
        << Trigger::DesktopKey << "Edit1" << int(Qt::Key_Menu) << none << false << true;
    QTest::newRow("Menu key on the deal button, from the X11 desktop")
        << Trigger::DesktopKey << "BitBtn1" << int(Qt::Key_Menu) << none << false << true;
    QTest::newRow("Menu key on the deal button")
        << Trigger::Key << "BitBtn1" << int(Qt::Key_Menu) << none << false << true;
    QTest::newRow("Shift+F10 on the peek button")
        << Trigger::Key << "BitBtn3" << int(Qt::Key_F10) << shift << false << true;
    QTest::newRow("F10 alone") << Trigger::Key << "Edit1" << int(Qt::Key_F10) << none << false
                               << false;
    QTest::newRow("Menu key on the fortune panel")
        << Trigger::Key << "Button2" << int(Qt::Key_Menu) << none << true << false;
    QTest::newRow("right click on the fortune panel")
        << Trigger::RightClick << "Image5" << 0 << none << true << false;
}

void GameMenuTest::menuOpens() {
    QFETCH(Trigger, trigger);
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fortunePanel);
    QFETCH(bool, opens);
    MakeForm();
    if (fortunePanel) {
        FControls->BitBtn6->click();
    }
    auto *widget = Find<QWidget>(target.toUtf8().constData());
    QVERIFY(widget->isVisible());
    if (trigger == Trigger::RightClick) {
        // Through the window, as the desktop delivers a click.
        const QPoint at = widget->mapTo(FForm, widget->rect().center());
        QTest::mouseClick(FForm->windowHandle(), Qt::RightButton, {}, at);
    } else {
        widget->setFocus();
        QTRY_VERIFY(widget->hasFocus());
        if (trigger == Trigger::DesktopKey) {
            const QPoint at = widget->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
            QContextMenuEvent request(QContextMenuEvent::Keyboard, at, widget->mapToGlobal(at));
            QApplication::sendEvent(widget, &request);
        }
        // Into the popup when the request opened one, as the desktop sends it.
        QWidget *receiver = QApplication::activePopupWidget();
        QTest::keyClick(receiver ? receiver : widget, Qt::Key(key),
                        Qt::KeyboardModifiers(modifiers));
    }
    if (!opens) {
        // What the key or click posted is handled, and no menu came of it.
        QCoreApplication::processEvents();
        QVERIFY(!Menu()->isVisible());
        return;
    }
    QTRY_VERIFY(Menu()->isVisible());
    // The game menu, not another one over it.
    QCOMPARE(QApplication::activePopupWidget(), Menu());
    // Where the player looked: at the click or the focus.
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    QVERIFY2(Menu()->geometry().adjusted(-1, -1, 1, 1).intersects(place),
             qPrintable(QStringLiteral("menu at %1,%2").arg(Menu()->x()).arg(Menu()->y())));
    QTest::keyClick(Menu(), Qt::Key_Escape);
    QTRY_VERIFY(!Menu()->isVisible());
}

void GameMenuTest::menuHoldsItsItems() {
    MakeForm();
    QMenu *menu = Menu();
    auto *bands = Find<QMenu>("DifficultyMenu");
    QStringList items;
    for (QAction *action : menu->actions()) {
        if (action->isVisible()) {
            items << (action->isSeparator() ? QStringLiteral("-") : action->text());
        }
    }
    QCOMPARE(items, (QStringList{"提示", "重来", "难度", "规则", "模式", "-", "成绩"}));
    QCOMPARE(menu->actions().at(2)->menu(), bands);
    // The desktop's keys for a hint and for high scores, shown in the menu.
    QCOMPARE(Find<QAction>("HintItem")->shortcut(), QKeySequence(Qt::Key_H));
    QCOMPARE(Find<QAction>("RecordsItem")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_H));

    QStringList choices;
    for (QAction *action : bands->actions()) {
        choices << action->text();
        QVERIFY(action->isCheckable());
        QVERIFY(action->actionGroup() && action->actionGroup()->isExclusive());
    }
    QCOMPARE(choices, (QStringList{"随机", "简单", "中等", "困难"}));
    QVERIFY(Find<QAction>("DifficultyAny")->isChecked());
    Find<QAction>("DifficultyMedium")->trigger();
    QVERIFY(!Find<QAction>("DifficultyAny")->isChecked());
    QVERIFY(Find<QAction>("DifficultyMedium")->isChecked());

    // Drawn flat like the skin menu, whatever the skin, and named for
    // screen readers, items and keys included.
    QVERIFY(FControls->XPBarMenu1->Draws(menu));
    QVERIFY(FControls->XPBarMenu1->Draws(bands));
    menu->popup(FForm->mapToGlobal(QPoint(40, 40)));
    QTRY_VERIFY(menu->isVisible());
    QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(menu);
    QVERIFY(reader);
    QCOMPARE(reader->text(QAccessible::Name), QStringLiteral("游戏菜单"));
    QStringList heard;
    for (int i = 0; i < reader->childCount(); ++i) {
        QAccessibleInterface *item = reader->child(i);
        if (item->role() != QAccessible::Separator) {
            heard << item->text(QAccessible::Name) + "|" + item->text(QAccessible::Accelerator);
        }
    }
    QCOMPARE(heard, (QStringList{"提示|H", "重来|Ctrl+Backspace", "难度|", "规则|", "模式|",
                                 "成绩|Ctrl+H"}));
}

void GameMenuTest::menuLooksTheSameUnderEverySkin_data() {
    QTest::addColumn<QString>("item");
    for (const char *item : {"N1", "N2", "N3", "N4", "N5", "N6"}) {
        QTest::newRow(item) << item;
    }
}

void GameMenuTest::menuLooksTheSameUnderEverySkin() {
    QFETCH(QString, item);
    // The menu and its submenu open, as drawn by a window without skins.
    auto look = [this] {
        QMenu *menu = Menu();
        auto *bands = Find<QMenu>("DifficultyMenu");
        menu->popup(FForm->mapToGlobal(QPoint(30, 30)));
        bands->popup(FForm->mapToGlobal(QPoint(200, 30)));
        QCoreApplication::processEvents();
        const QList<QImage> images{menu->grab().toImage(), bands->grab().toImage()};
        bands->hide();
        menu->hide();
        return images;
    };
    const auto plain = ProgramDir({});
    MakeForm(plain->path());
    const QList<QImage> reference = look();
    FMessages.clear();  // the missing default skin

    MakeForm();
    Find<QAction>(item.toUtf8().constData())->trigger();
    for (const char *name : {"GameMenu", "DifficultyMenu"}) {
        QVERIFY(Find<QMenu>(name)->styleSheet().isEmpty());
    }
    QVERIFY(look() == reference);
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

// --- hints -----------------------------------------------------------------

void GameMenuTest::gameKeys_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fortunePanel");
    // `hints` is the round's count after one key press, and `records` is how often the records
    // item was triggered. Shift+H and G expect 0 for both, which shows that only the exact keys
    // act.
    QTest::addColumn<int>("hints");
    QTest::addColumn<int>("records");
    const int none = Qt::NoModifier;
    QTest::newRow("H in the entry") << "Edit1" << int(Qt::Key_H) << none << false << 1 << 0;
    QTest::newRow("H on the deal button") << "BitBtn1" << int(Qt::Key_H) << none << false << 1 << 0;
    QTest::newRow("Ctrl+H in the entry")
        << "Edit1" << int(Qt::Key_H) << int(Qt::ControlModifier) << false << 0 << 1;
    QTest::newRow("Shift+H in the entry")
        << "Edit1" << int(Qt::Key_H) << int(Qt::ShiftModifier) << false << 0 << 0;
    QTest::newRow("another letter in the entry")
        << "Edit1" << int(Qt::Key_G) << none << false << 0 << 0;
    QTest::newRow("H on the fortune panel")
        << "Button2" << int(Qt::Key_H) << none << true << 0 << 0;
    QTest::newRow("Ctrl+H on the fortune panel")
        << "Button2" << int(Qt::Key_H) << int(Qt::ControlModifier) << true << 0 << 1;
}

void GameMenuTest::gameKeys() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, fortunePanel);
    QFETCH(int, hints);
    QFETCH(int, records);
    MakeForm();
    DealHand("3 3 8 8");
    QLineEdit *entry = FControls->Edit1;
    entry->setFocus();
    QTest::keyClicks(entry, "8/(3");
    if (fortunePanel) {
        FControls->BitBtn6->click();
    }
    QSignalSpy recordsAsked(Find<QAction>("RecordsItem"), &QAction::triggered);
    auto *widget = Find<QWidget>(focus.toUtf8().constData());
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());
    QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QCOMPARE(Access::Round(*FForm).Hints(), hints);
    QCOMPARE(recordsAsked.count(), records);
    QCOMPARE(FControls->suiMSNPopForm1->Title() == "提示", hints > 0);
    // The entry never takes a letter, nor loses what was typed.
    QCOMPARE(entry->text(), QStringLiteral("8/(3"));
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

void GameMenuTest::hintSequence_data() {
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QStringList>("notices");
    // The easiest solutions: 8/(3-8/3) and (7*7-1)/2.
    QTest::newRow("3 3 8 8, through a fraction")
        << "3 3 8 8"
        << QStringList{"第一步：8 ÷ 3 = 8/3", "第一步：8 ÷ 3 = 8/3\n第二步：3 - (8/3) = 1/3",
                       "完整算式：8÷(3-8÷3)", "完整算式：8÷(3-8÷3)"};
    QTest::newRow("1 2 7 7, products and quotients")
        << "1 2 7 7"
        << QStringList{"第一步：7 × 7 = 49", "第一步：7 × 7 = 49\n第二步：49 - 1 = 48",
                       "完整算式：(7×7-1)÷2", "完整算式：(7×7-1)÷2"};
}

void GameMenuTest::hintSequence() {
    QFETCH(QString, hand);
    QFETCH(QStringList, notices);
    MakeForm();
    DealHand(hand);
    QAction *hint = Find<QAction>("HintItem");
    for (int given = 0; given < notices.size(); ++given) {
        hint->trigger();
        QCOMPARE(FControls->suiMSNPopForm1->Title(), QStringLiteral("提示"));
        QCOMPARE(FControls->suiMSNPopForm1->MessageText(), notices.at(given));
        QCOMPARE(Access::Round(*FForm).Hints(), given + 1);
    }
    // A hint is help, not an answer: the clock goes on, nothing is solved.
    QVERIFY(FControls->Timer1->Enabled());
    FWindow->Advance(1000);
    QCOMPARE(FControls->Label5->text(), QStringLiteral("计算用时：1 秒"));
    QVERIFY(!Access::Round(*FForm).IsSolved());
    QVERIFY(!Access::Round(*FForm).Peeked());
    // The peek shows where the hints led.
    FControls->BitBtn3->click();
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(), notices.last().section("：", 1));

    // A new round starts the hints over.
    DealHand(hand);
    QCOMPARE(Access::Round(*FForm).Hints(), 0);
    hint->trigger();
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(), notices.at(0));
}

// H pressed again while the last hint is up shows the next one for a full stay of its own,
// not for what was left of the last one's; the mouse keeps it; the entry keeps the focus.
void GameMenuTest::hintsStayReadable() {
    using TPopState = TsuiMSNPopForm::TPopState;
    MakeForm();
    DealHand("3 3 8 8");
    TsuiMSNPopForm *notice = FControls->suiMSNPopForm1;
    qint64 now = 0;
    notice->SetClock([&now] { return now; });
    const auto at = [&](qint64 ms) {
        now = ms;
        notice->Tick();
    };
    FControls->Edit1->setFocus();
    QTest::keyClick(FControls->Edit1, Qt::Key_H);
    at(400);
    QCOMPARE(notice->State(), TPopState::Staying);
    at(2250);  // the plain stay (2 s) is nearly over
    QTest::keyClick(FControls->Edit1, Qt::Key_H);
    QCOMPARE(notice->MessageText(), QStringLiteral("第一步：8 ÷ 3 = 8/3\n第二步：3 - (8/3) = 1/3"));
    QVERIFY(FControls->Edit1->hasFocus());
    at(2250 + 3999);
    QCOMPARE(notice->State(), TPopState::Staying);
    at(2250 + 4000);
    QCOMPARE(notice->State(), TPopState::SlidingOut);
    // Caught on its way out by the mouse, it stays while the mouse is over it.
    QTest::keyClick(FControls->Edit1, Qt::Key_H);
    Hover(notice, true);
    at(60000);
    QCOMPARE(notice->State(), TPopState::Staying);
    Hover(notice, false);
    at(60000 + 3999);
    QCOMPARE(notice->State(), TPopState::Staying);
    notice->SetClock({});
    notice->ClosePop();
}

// After a peek, a hint from the game menu and the way back from the fortune panel, all with
// the mouse, the player types the next answer straight away: the entry has the focus.
void GameMenuTest::focusComesBackToTheEntry() {
    MakeForm();
    DealHand("3 3 8 8");
    const Form1Controls &c = *FControls;
    // The window's focus widget: the offscreen platform hands the activation to the notice,
    // which a desktop does not.
    const auto click = [this](QWidget *w) {
        QTest::mouseClick(FForm->windowHandle(), Qt::LeftButton, {},
                          w->mapTo(FForm, w->rect().center()));
    };
    click(c.BitBtn3);  // 偷看答案
    QTRY_COMPARE(FForm->focusWidget(), c.Edit1);

    c.suiMSNPopForm1->ClosePop();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm));
    click(c.BitBtn2);  // 检测答案 takes the focus away
    QTRY_COMPARE(FForm->focusWidget(), c.BitBtn2);
    // The game menu's item, as a click on it triggers it once the menu has closed.
    Find<QAction>("HintItem")->trigger();
    QCOMPARE(Access::Round(*FForm).Hints(), 1);
    QTRY_COMPARE(FForm->focusWidget(), c.Edit1);

    c.suiMSNPopForm1->ClosePop();
    FForm->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(FForm));
    click(c.BitBtn6);  // 扑克游戏
    QTRY_VERIFY(c.Button1->isVisible());
    click(c.Button1);  // 返回算24
    QTRY_VERIFY(c.Edit1->isVisible());
    QTRY_COMPARE(FForm->focusWidget(), c.Edit1);
    c.suiMSNPopForm1->ClosePop();
}

void GameMenuTest::skinMenuOpensUnderItsButton_data() {
    QTest::addColumn<QPoint>("at");  // where the button is clicked, from its top-left corner
    QTest::newRow("centre") << QPoint(44, 12);
    QTest::newRow("left end") << QPoint(2, 2);
    QTest::newRow("right end") << QPoint(86, 22);
}

// Clicked anywhere on it, the skin button opens its menu below itself: the menu covers no
// part of the button.
void GameMenuTest::skinMenuOpensUnderItsButton() {
    QFETCH(QPoint, at);
    MakeForm();
    const Form1Controls &c = *FControls;
    QTest::mouseClick(FForm->windowHandle(), Qt::LeftButton, {}, c.BitBtn4->mapTo(FForm, at));
    QTRY_VERIFY(c.PopupMenu1->isVisible());
    const QRect button(c.BitBtn4->mapToGlobal(QPoint(0, 0)), c.BitBtn4->size());
    const QRect menu = c.PopupMenu1->geometry();
    QVERIFY2(!menu.intersects(button), qPrintable(QString("menu %1,%2 button %3,%4")
                                                      .arg(menu.x())
                                                      .arg(menu.y())
                                                      .arg(button.x())
                                                      .arg(button.y())));
    QCOMPARE(menu.top(), button.bottom() + 1);
    c.PopupMenu1->close();
}

void GameMenuTest::hintBeforeTheFirstDeal() {
    MakeForm();
    Find<QAction>("HintItem")->trigger();
    QCOMPARE(FControls->suiMSNPopForm1->Title(), QStringLiteral("提示"));
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(), QStringLiteral("请先点击“开始发牌”。"));
    QVERIFY(!Access::Round(*FForm).IsDealt());
    QCOMPARE(Access::Round(*FForm).Hints(), 0);
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

// --- the difficulty --------------------------------------------------------

void GameMenuTest::dealKeepsToTheDifficulty_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<std::optional<zumeko::Band>>("band");
    // An empty optional stands for 随机, no band asked for; the other rows name the band that the
    // deal has to keep to.
    QTest::newRow("随机") << "DifficultyAny" << std::optional<zumeko::Band>();
    QTest::newRow("简单") << "DifficultyEasy" << std::optional(zumeko::Band::Easy);
    QTest::newRow("中等") << "DifficultyMedium" << std::optional(zumeko::Band::Medium);
    QTest::newRow("困难") << "DifficultyHard" << std::optional(zumeko::Band::Hard);
}

void GameMenuTest::dealKeepsToTheDifficulty() {
    QFETCH(QString, item);
    QFETCH(std::optional<zumeko::Band>, band);
    MakeForm();
    if (band) {
        // From another band first: the last choice counts.
        Find<QAction>("DifficultyAny")->trigger();
    } else {
        Find<QAction>("DifficultyHard")->trigger();
    }
    Find<QAction>(item.toUtf8().constData())->trigger();
    for (std::uint32_t start : {1'000u, 52'345u, 3'600'000u, 86'399'000u}) {
        // The deal is the core's deal for that band from the same readings.
        std::uint32_t replay = start;
        const zumeko::DealtHand expected =
            zumeko::DealSolvableHand([&replay] { return replay++; }, band);
        Deal(start);
        const zumeko::Round &round = Access::Round(*FForm);
        QCOMPARE(round.CardIds(), expected.cardIds);
        const std::optional<zumeko::Rating> rating = zumeko::RateHand(round.Values());
        QVERIFY(rating);
        QCOMPARE(round.Record().band, std::optional(rating->band));
        if (band) {
            QCOMPARE(rating->band, *band);
        }
    }
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

// --- settings --------------------------------------------------------------

void GameMenuTest::settingsRestoredAtStart_data() {
    QTest::addColumn<QStringList>("skins");  // skin items, chosen in turn
    QTest::addColumn<QList<int>>("speeds");
    QTest::addColumn<QStringList>("difficulties");
    QTest::addColumn<QString>("skin");
    QTest::addColumn<int>("speed");
    QTest::addColumn<QString>("difficulty");
    QTest::newRow("one choice each")
        << QStringList{"N2"} << QList<int>{2} << QStringList{"DifficultyHard"} << "海洋之心" << 2
        << "DifficultyHard";
    // Here a later choice replaces an earlier one: N3 then N1, speed 0 then 1. The second run must
    // show the last of each and not the first.
    QTest::newRow("changed back to the defaults")
        << QStringList{"N3", "N1"} << QList<int>{0, 1}
        << QStringList{"DifficultyMedium", "DifficultyAny"} << "古色古香" << 1 << "DifficultyAny";
    QTest::newRow("only the skin")
        << QStringList{"N6"} << QList<int>{} << QStringList{} << "新奇前卫" << 1 << "DifficultyAny";
    QTest::newRow("only the speed and difficulty")
        << QStringList{} << QList<int>{0} << QStringList{"DifficultyEasy"} << "古色古香" << 0
        << "DifficultyEasy";
}

void GameMenuTest::settingsRestoredAtStart() {
    QFETCH(QStringList, skins);
    QFETCH(QList<int>, speeds);
    QFETCH(QStringList, difficulties);
    QFETCH(QString, skin);
    QFETCH(int, speed);
    QFETCH(QString, difficulty);
    MakeForm();
    for (const QString &item : skins) {
        Find<QAction>(item.toUtf8().constData())->trigger();
    }
    for (int item : speeds) {
        FControls->RadioGroup2->Button(item)->click();
    }
    for (const QString &item : difficulties) {
        Find<QAction>(item.toUtf8().constData())->trigger();
    }
    CloseForm();
    QVERIFY(QFileInfo::exists(TSettings::FilePath()));

    MakeForm();
    const Form1Controls &c = *FControls;
    QCOMPARE(c.WinSkinForm1->SkinName(), skin);
    for (QAction *item : {c.N1, c.N2, c.N3, c.N4, c.N5, c.N6}) {
        QCOMPARE(item->isChecked(), item->text() == skin);
    }
    QCOMPARE(c.RadioGroup2->ItemIndex(), speed);
    QCOMPARE(c.Timer2->Interval(), zumeko::FortuneIntervalMs(speed).value());
    auto *chosen = Find<QAction>(difficulty.toUtf8().constData());
    QVERIFY(chosen->isChecked());
    // The deal keeps to the restored band.
    Deal(10'000);
    const std::optional<zumeko::Band> band =
        zumeko::ParseBand(chosen->data().toString().toStdString());
    if (band) {
        QCOMPARE(Access::Round(*FForm).Record().band, band);
    }
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

void GameMenuTest::firstStartWritesNothing() {
    MakeForm();
    VerifyFirstStartSettings();
    Deal(10'000);
    FControls->BitBtn6->click();
    FControls->Button1->click();
    CloseForm();
    QVERIFY(!QFileInfo::exists(TSettings::FilePath()));
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

void GameMenuTest::unusableSettingsFallBackSilently_data() {
    QTest::addColumn<QByteArray>("file");
    // The two columns exclude each other: with a skin name given, it is stored through TSettings
    // and `file` is ignored; with an empty name, the bytes of `file` become the whole settings
    // file.
    QTest::addColumn<QString>("skin");  // kept with the program's own writer
    // Each program folder has 古色古香 and a copy of 海洋之心 under a name
    // no skin item has.
    QTest::newRow("remembered skin whose file is gone") << QByteArray() << "金属时代";
    QTest::newRow("a skin no item has") << QByteArray() << "别人的皮肤";
    QTest::newRow("unknown speed and difficulty")
        << QByteArray("[fortune]\nspeed=warp\n[game]\ndifficulty=extreme\n") << "";
    QTest::newRow("numbers where words belong")
        << QByteArray("[fortune]\nspeed=2\n[game]\ndifficulty=1\n[appearance]\nskin=2\n") << "";
    // The length is given because the data begins with a zero byte, at which a QByteArray built
    // from a plain C string would stop and be empty.
    QTest::newRow("not a settings file")
        << QByteArray("\x00\xff\xfe[[[=\n\x01\x02speed\n", 16) << "";
    // Not the same as a first start: the file exists but holds no bytes.
    QTest::newRow("an empty file") << QByteArray("") << "";
}

void GameMenuTest::unusableSettingsFallBackSilently() {
    QFETCH(QByteArray, file);
    QFETCH(QString, skin);
    const auto program = ProgramDir({"古色古香"});
    // This skin file is present and readable as a skin, so the row that remembers its name shows
    // that a file alone is not enough: the window must also have an item for it.
    QVERIFY(QFile::copy(QDir(ZUMEKO_BIN_DIR).filePath("skins/海洋之心.skn"),
                        program->filePath("skins/别人的皮肤.skn")));
    // Opening a QFile for writing does not create missing folders, so the folder is made first.
    QDir().mkpath(QFileInfo(TSettings::FilePath()).absolutePath());
    if (!skin.isEmpty()) {
        TSettings::SetValue(TSettings::kSkin, skin);
        // Reading the name back proves that it was stored; otherwise the defaults below could come
        // from empty settings instead of from the fallback.
        QCOMPARE(TSettings::Value(TSettings::kSkin), skin);
    } else {
        // The file object ends with this block, which closes the file and writes out its data
        // before the window reads it.
        QFile settings(TSettings::FilePath());
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(file);
    }
    MakeForm(program->path());
    VerifyFirstStartSettings();
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    // The next choice is kept as usual.
    FControls->N2->trigger();
    FControls->RadioGroup2->Button(2)->click();
    QCOMPARE(TSettings::Value(TSettings::kSkin), QStringLiteral("海洋之心"));
    // The speed is stored as a word and not as the button's index: button 2 is kept as "fast".
    QCOMPARE(TSettings::Value(TSettings::kFortuneSpeed), QStringLiteral("fast"));
}

void GameMenuTest::refusedSettingsFileIsLeftAlone_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("reason");   // the words the message gives
    QTest::addColumn<QString>("refused");  // the path named: "file" or "folder"
    QTest::newRow("a FIFO") << "fifo"
                            << "是一个管道（FIFO）"
                            << "file";
    QTest::newRow("a folder") << "folder"
                              << "是一个文件夹"
                              << "file";
    QTest::newRow("a link to a settings file elsewhere") << "link"
                                                         << "是一个符号链接"
                                                         << "file";
    QTest::newRow("a dangling link") << "dangling"
                                     << "是一个符号链接"
                                     << "file";
    QTest::newRow("over its bound") << "large"
                                    << "太大了（2097152 字节，最多 1048576 字节）"
                                    << "file";
    QTest::newRow("its folder a link") << "folder link"
                                       << "是一个符号链接"
                                       << "folder";
}

// Nothing in the settings file's place that is not its own regular file is
// opened, followed or written: the window starts on the defaults, says once
// which file and why, and remembers nothing of the player's choices.
void GameMenuTest::refusedSettingsFileIsLeftAlone() {
    QFETCH(QString, what);
    QFETCH(QString, reason);
    QFETCH(QString, refused);
    const QString file = TSettings::FilePath();
    const QString folder = QFileInfo(file).absolutePath();
    QTemporaryDir elsewhere;
    const QByteArray kept("[fortune]\nspeed=fast\n[appearance]\nskin=海洋之心\n");
    {
        QFile other(elsewhere.filePath("zumeko.conf"));
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(kept);
    }
    QVERIFY(QDir().mkpath(what == "folder link" ? QFileInfo(folder).absolutePath() : folder));
    if (what == "fifo") {
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (what == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (what == "link") {
        QVERIFY(QFile::link(elsewhere.filePath("zumeko.conf"), file));
    } else if (what == "dangling") {
        QVERIFY(QFile::link(elsewhere.filePath("made.conf"), file));
    } else if (what == "large") {
        QFile large(file);
        QVERIFY(large.open(QIODevice::WriteOnly));
        large.write(kept);
        QVERIFY(large.resize(2 << 20));
    } else {
        QVERIFY(QFile::link(elsewhere.path(), folder));
    }
    const QFileInfo before(file);

    MakeForm();
    VerifyFirstStartSettings();
    QCOMPARE(FMessages.size(), 1);
    const QString shown = QDir::toNativeSeparators(refused == "folder" ? folder : file);
    QVERIFY2(FMessages[0].contains(QStringLiteral("“") + shown + QStringLiteral("”") + reason),
             qPrintable(FMessages[0]));

    FControls->N2->trigger();
    FControls->RadioGroup2->Button(2)->click();
    Find<QAction>("DifficultyHard")->trigger();
    QCOMPARE(FMessages.size(), 1);
    // Left as it was, and nothing made or changed elsewhere.
    const QFileInfo after(file);
    QCOMPARE(after.isSymLink(), before.isSymLink());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.size(), before.size());
    if (what == "fifo") {
        struct stat st {};
        QCOMPARE(::lstat(QFile::encodeName(file).constData(), &st), 0);
        QVERIFY(S_ISFIFO(st.st_mode));
    }
    QCOMPARE(QDir(elsewhere.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"zumeko.conf"});
    QFile other(elsewhere.filePath("zumeko.conf"));
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), kept);
    QFile::remove(file);
    QFile::remove(folder);
}

// The folders the settings are kept in are made readable by the player alone.
void GameMenuTest::settingsFolderIsPrivate() {
    const QString folder = QFileInfo(TSettings::FilePath()).absolutePath();
    QVERIFY(!QFileInfo::exists(folder));
    MakeForm();
    FControls->RadioGroup2->Button(2)->click();
    QCOMPARE(TSettings::Value(TSettings::kFortuneSpeed), QStringLiteral("fast"));
    QCOMPARE(QFileInfo(folder).permissions() &
                 (QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther),
             QFile::Permissions());
}

// A link or a pipe put in the settings file's place after it was checked
// and opened is never followed: what is read is what was checked, and the
// changes replace whatever stands there.
void GameMenuTest::settingsSwappedWhileOpenAreNotFollowed() {
    const QString file = TSettings::FilePath();
    // Nothing takes a lock beside the file: a pipe where QSettings would
    // take it hangs nothing.
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QCOMPARE(::mkfifo(QFile::encodeName(file + ".lock").constData(), 0600), 0);
    TSettings::SetValue(TSettings::kFortuneSpeed, QStringLiteral("slow"));
    QVERIFY(QFile::remove(file + ".lock"));
    QTemporaryDir elsewhere;
    const QString theirs = elsewhere.filePath(QStringLiteral("theirs.conf"));
    {
        QFile other(theirs);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write("[fortune]\nspeed=medium\n");
    }
    {
        const std::unique_ptr<QSettings> reading = TSettings::Open();
        QVERIFY(reading);
        QVERIFY(QFile::remove(file));
        // Opened by QSettings, a pipe nobody writes to would hang its next look.
        QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0600), 0);
        QCOMPARE(TSettings::Value(reading.get(), TSettings::kFortuneSpeed), QStringLiteral("slow"));
        reading->sync();
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::copy(theirs, file));
    }
    {
        const std::unique_ptr<QSettings> writing = TSettings::OpenForWriting();
        QVERIFY(writing);
        QVERIFY(QFile::remove(file));
        QVERIFY(QFile::link(theirs, file));
        writing->setValue(QLatin1String(TSettings::kDifficulty), QStringLiteral("hard"));
    }
    // The link was replaced by the settings, theirs left as it was.
    QVERIFY(!QFileInfo(file).isSymLink());
    QCOMPARE(TSettings::Value(TSettings::kDifficulty), QStringLiteral("hard"));
    QCOMPARE(TSettings::Value(TSettings::kFortuneSpeed), QStringLiteral("medium"));
    QFile other(theirs);
    QVERIFY(other.open(QIODevice::ReadOnly));
    QCOMPARE(other.readAll(), QByteArray("[fortune]\nspeed=medium\n"));
    QCOMPARE(
        QDir(QFileInfo(file).absolutePath()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
        QStringList{QStringLiteral("zumeko.conf")});
}

// Supplies main() with the application object the widgets need. The moc include after it is
// required because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(GameMenuTest)
#include "test_game_menu.moc"
