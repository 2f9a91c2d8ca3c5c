// The game menu's rules 规则 as a player uses them: what J Q K are worth, the
// target in its dialog and ^ allowed or not, each remembered for the next
// start; the rules panel's lines following them; the deal, the entry and the
// verdict under them; and the band line of the hand in play.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "Form1Access.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/MsnPopForm.h"
#include "core/deal.h"
#include "core/difficulty.h"
#include "core/solver.h"
#include "game/TargetDialog.h"
#include "shell/Settings.h"

namespace {

using Access = TForm1TestAccess;

// What Label7 must read under the default rules. The tests compare the whole string, so a change
// to a blank or a full-width mark in the window's text has to be made here as well.
const QString kValuesLine =
    QStringLiteral("2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) ^ 。");
const QString kFacesLine =
    QStringLiteral("3、1-10的点牌按点数计，特别提示注意其中J Q K 三种牌以10计。");

}  // namespace

// Every test builds its window through MakeForm, on settings that init has reset, and a hand comes
// from the clock reading passed to Deal. What the game answers is read back from the pop-up
// through Notice, and what it reports through TApplication lands in FMessages, so a test can also
// demand silence.
class RulesMenuTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuHoldsTheRulesAndTheDefaultsAreMarked();
    void panelLinesFollowTheRules_data();
    void panelLinesFollowTheRules();
    void targetDialogSetsOrLeavesTheTarget_data();
    void targetDialogSetsOrLeavesTheTarget();
    void rulesAreRememberedAndRestored();
    void unreadableRulesKeepTheDefaults();
    void dealUnderTheRulesAndTheRoundKeepsThem();
    void powerOffRefusesTheCaret();
    void targetIsJudgedAndNamed();
    void bandLineShowsTheHandInPlay();
    void statisticsShowTheRoundsOfTheRulesInForce();

private:
    void MakeForm();
    template <class T>
    T *Find(const char *name) const {
        return Named<T>(*FForm, name);
    }
    // Deals one hand through the deal button. A failing QVERIFY returns from this helper alone;
    // the test that called it runs on, with the failure already recorded.
    void Deal(std::uint32_t reading) {
        // Has to be set before the click: the clock installed by MakeForm reads this field at the
        // moment it is asked.
        FNextReading = reading;
        FControls->BitBtn1->click();
        QVERIFY(Access::Round(*FForm).IsDealt());
    }
    // Title and text of the pop-up in one string, so that a single comparison covers both, as in
    // "你真行！！|正确，恭喜你！".
    QString Notice() const {
        return FControls->suiMSNPopForm1->Title() + "|" + FControls->suiMSNPopForm1->MessageText();
    }

    std::unique_ptr<MadeUpWindow> FWindow;
    // This pointer and FControls point into FWindow and own nothing. They are set to null before
    // the window they belong to goes away.
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
    QStringList FMessages;
    std::uint32_t FNextReading = 70'000;
};

void RulesMenuTest::initTestCase() {
    // A failure in initTestCase keeps Qt Test from running any of the test functions, so a build
    // without the card pictures is told once here and not as a failed deal in test after test.
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll")),
             "the built cards.dll is needed beside the programs");
    // The tests write and reset the settings file, so its path has to lie in the test's own home
    // before any of them starts.
    QVERIFY(TSettings::FilePath().startsWith(TestHomePath()));
}

void RulesMenuTest::init() {
    // Rules chosen in one test are kept in the settings file and would be in force in the next;
    // the tests that expect the defaults from a new window depend on this reset.
    ForgetSettings();
    FMessages.clear();
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FMessages << caption + QLatin1Char('|') + message;
    });
}

// The window goes first, while the reporter still stands, so a report made during its destruction
// still finds FMessages. The reporter is then taken out because it holds this test object.
void RulesMenuTest::cleanup() {
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
    TApplication::SetReporter({});
}

// Serves for the first start and for a later one in the same test, where it plays the program
// being started again.
void RulesMenuTest::MakeForm() {
    FControls = nullptr;
    FForm = nullptr;
    // The new window is built before the assignment destroys the old one. What it reads while
    // being built must therefore have been saved when the rules were changed; saving them only as
    // the old window closes would come too late.
    FWindow = std::make_unique<MadeUpWindow>();
    FForm = FWindow->form.get();
    FControls = &FWindow->controls;
    // Each deal from a reading of its own: the hands of the rules in force.
    FForm->SetClock([this] { return FNextReading; });
    QVERIFY(FWindow->active);
}

void RulesMenuTest::menuHoldsTheRulesAndTheDefaultsAreMarked() {
    MakeForm();
    auto *rules = Find<QMenu>("RulesMenu");
    QCOMPARE(rules->title(), QStringLiteral("规则"));
    QVERIFY(Find<QMenu>("GameMenu")->actions().contains(rules->menuAction()));
    QStringList items;
    for (QAction *action : rules->actions()) {
        items << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    // The separator takes part as "-", so the comparison fixes the order and the grouping of the
    // items as well as their texts.
    QCOMPARE(items,
             (QStringList{"J Q K 算 10", "J Q K 算 11 12 13", "-", "目标点数…", "允许乘方 ^"}));
    auto *ten = Find<QAction>("FacesTen");
    auto *thirteen = Find<QAction>("FacesThirteen");
    // The exclusive group is what takes the mark off one J Q K choice when the other is triggered,
    // as checked below with FacesThirteen.
    QVERIFY(ten->isCheckable() && ten->actionGroup() && ten->actionGroup()->isExclusive());
    QCOMPARE(thirteen->actionGroup(), ten->actionGroup());
    QVERIFY(ten->isChecked());
    QVERIFY(Find<QAction>("PowerItem")->isCheckable());
    QVERIFY(Find<QAction>("PowerItem")->isChecked());
    QVERIFY(!Find<QAction>("TargetItem")->isCheckable());
    QVERIFY(FForm->RulesInForce().IsDefault());

    thirteen->trigger();
    QVERIFY(thirteen->isChecked() && !ten->isChecked());
    QCOMPARE(FForm->RulesInForce().faces, zumeko::FaceValues::ElevenToThirteen);
    // Triggering a checkable action flips it. ^ starts out allowed, so one trigger forbids it.
    Find<QAction>("PowerItem")->trigger();
    QVERIFY(!FForm->RulesInForce().power);
    QVERIFY(FMessages.isEmpty());
}

// In the faces column 0 stands for J Q K as 10 and 1 for 11 to 13. The values column is the text
// expected in Label7, which depends on all three rules; facesLine is that of Label10, which
// follows the faces alone. With 1, 7 and false, Label7 speaks of 1-13, names 7 and leaves out ^.
void RulesMenuTest::panelLinesFollowTheRules_data() {
    QTest::addColumn<int>("faces");
    QTest::addColumn<int>("target");
    QTest::addColumn<bool>("power");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("facesLine");
    const QString thirteen =
        QStringLiteral("3、1-10的点牌按点数计，特别提示注意J Q K 以11、12、13计。");
    QTest::newRow("default") << 0 << 24 << true << kValuesLine << kFacesLine;
    QTest::newRow("J Q K 11-13") << 1 << 24 << true
                                 << QStringLiteral(
                                        "2、请使用1-13 数字及下列符号进行计算：+ - * / ( ) ^ 。")
                                 << thirteen;
    QTest::newRow("no ^") << 0 << 24 << false
                          << QStringLiteral("2、请使用1-10 数字及下列符号进行计算：+ - * / ( ) 。")
                          << kFacesLine;
    QTest::newRow("target 30") << 0 << 30 << true
                               << QStringLiteral(
                                      "2、请使用1-10 数字及下列符号算出 30：+ - * / ( ) ^ 。")
                               << kFacesLine;
    QTest::newRow("all three") << 1 << 7 << false
                               << QStringLiteral(
                                      "2、请使用1-13 数字及下列符号算出 7：+ - * / ( ) 。")
                               << thirteen;
}

void RulesMenuTest::panelLinesFollowTheRules() {
    QFETCH(int, faces);
    QFETCH(int, target);
    QFETCH(bool, power);
    QFETCH(QString, values);
    QFETCH(QString, facesLine);
    MakeForm();
    // Changed and changed back, so the default row shows the way back too.
    FForm->SetRules({zumeko::FaceValues::ElevenToThirteen, 50, false});
    FForm->SetRules(
        {faces ? zumeko::FaceValues::ElevenToThirteen : zumeko::FaceValues::Ten, target, power});
    QCOMPARE(Find<QLabel>("Label7")->text(), values);
    QCOMPARE(Find<QLabel>("Label10")->text(), facesLine);
    // The panel's accessible name carries the target in every case, 24 included, whereas Label7
    // names it only when it is not 24.
    QCOMPARE(
        FControls->FlatPanel3->accessibleName(),
        target == 24 ? QStringLiteral("算24点游戏") : QStringLiteral("算%1点游戏").arg(target));
}

// The target column is the one in force after the dialog has closed. The digits typed replace the
// 24 the box opens with, so "30" gives 30 and not 2430.
void RulesMenuTest::targetDialogSetsOrLeavesTheTarget_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("target");
    QTest::newRow("Enter takes 30") << "30" << int(Qt::Key_Return) << 30;
    QTest::newRow("Esc leaves 24") << "30" << int(Qt::Key_Escape) << 24;
    QTest::newRow("1 is the least") << "1" << int(Qt::Key_Return) << 1;
    QTest::newRow("100 is the most") << "100" << int(Qt::Key_Return) << 100;
    // The spin box keeps to 1..100: what it will not take leaves it as it was.
    QTest::newRow("101 is not taken") << "101" << int(Qt::Key_Return) << 10;
    // Unlike 101, whose last digit is refused and leaves 10, a lone 0 leaves no valid number
    // behind; the box falls back on the 24 it held.
    QTest::newRow("0 is not taken") << "0" << int(Qt::Key_Return) << 24;
}

void RulesMenuTest::targetDialogSetsOrLeavesTheTarget() {
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, target);
    MakeForm();
    Find<QAction>("TargetItem")->trigger();
    auto *dialog = Find<TTargetDialog>("TargetDialog");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QVERIFY(dialog->isWindow());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("目标点数"));
    auto *spin = Named<QSpinBox>(*dialog, "TargetSpin");
    QCOMPARE(spin->value(), 24);
    QCOMPARE(spin->minimum(), 1);
    QCOMPARE(spin->maximum(), 100);
    QVERIFY(!spin->accessibleName().isEmpty());
    // The dialog gets the focus through the event loop, so this has to wait; the closing key below
    // goes to whichever widget has the focus then.
    QTRY_VERIFY(spin->hasFocus());
    QTest::keyClicks(spin, typed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(FForm->RulesInForce().target, target);
    // Opened again, it shows the target in force.
    Find<QAction>("TargetItem")->trigger();
    // The spin box found at the first opening is read again here, so the test relies on the dialog
    // being hidden on closing and reused, not destroyed and made anew.
    QCOMPARE(spin->value(), target);
    Named<TBitBtn>(*dialog, "CancelButton")->click();
    QVERIFY(!dialog->isVisible());
}

void RulesMenuTest::rulesAreRememberedAndRestored() {
    MakeForm();
    Find<QAction>("FacesThirteen")->trigger();
    Find<QAction>("PowerItem")->trigger();
    Find<QAction>("TargetItem")->trigger();
    auto *dialog = Find<TTargetDialog>("TargetDialog");
    Named<QSpinBox>(*dialog, "TargetSpin")->setValue(36);
    Named<TBitBtn>(*dialog, "OkButton")->click();
    {
        const QSettings kept(TSettings::FilePath(), QSettings::IniFormat);
        // The spellings in the file are part of what is checked: a start that does not know a word
        // falls back to the default, so a changed spelling would lose rules saved earlier.
        QCOMPARE(kept.value(TSettings::kFaces).toString(), QStringLiteral("11-13"));
        QCOMPARE(kept.value(TSettings::kTarget).toString(), QStringLiteral("36"));
        QCOMPARE(kept.value(TSettings::kPower).toString(), QStringLiteral("off"));
    }
    // The next start finds them again, marks and panel lines with them.
    MakeForm();
    const zumeko::Rules expected{zumeko::FaceValues::ElevenToThirteen, 36, false};
    QVERIFY(FForm->RulesInForce() == expected);
    QVERIFY(Find<QAction>("FacesThirteen")->isChecked());
    QVERIFY(!Find<QAction>("PowerItem")->isChecked());
    QCOMPARE(Find<QLabel>("Label7")->text(),
             QStringLiteral("2、请使用1-13 数字及下列符号算出 36：+ - * / ( ) 。"));
    // And back to the default rules, which a start after that keeps too.
    Find<QAction>("FacesTen")->trigger();
    Find<QAction>("PowerItem")->trigger();
    Find<QAction>("TargetItem")->trigger();
    // Looked up afresh because the dialog used above belonged to the first window, which MakeForm
    // has since destroyed.
    auto *again = Find<TTargetDialog>("TargetDialog");
    Named<QSpinBox>(*again, "TargetSpin")->setValue(24);
    Named<TBitBtn>(*again, "OkButton")->click();
    MakeForm();
    QVERIFY(FForm->RulesInForce().IsDefault());
    QCOMPARE(Find<QLabel>("Label7")->text(), kValuesLine);
}

void RulesMenuTest::unreadableRulesKeepTheDefaults() {
    // Three sets of settings that cannot be read: targets just outside 1 to 100 on either side and
    // one that is no number, with unknown or empty words for the rest. std::tuple deduces const
    // char* from the literals, which gives the entries the one type the list needs.
    for (const auto &[faces, target, power] :
         {std::tuple{"12", "0", "maybe"}, std::tuple{"", "101", ""}, std::tuple{"ten", "x", "1"}}) {
        {
            // The inner block matters: the QSettings destructor writes the values out, so the file
            // is complete before MakeForm builds the window that reads it.
            QSettings settings(TSettings::FilePath(), QSettings::IniFormat);
            settings.setValue(TSettings::kFaces, faces);
            settings.setValue(TSettings::kTarget, target);
            settings.setValue(TSettings::kPower, power);
        }
        MakeForm();
        // A power setting that is not "off" leaves ^ allowed, as by default.
        QVERIFY2(FForm->RulesInForce().IsDefault(), faces);
        // Bad settings are passed over without a report. The list is not emptied between the
        // rounds of the loop, so a message from an earlier set would show here too.
        QVERIFY(FMessages.isEmpty());
    }
}

// Under J Q K = 11-13 the labels show the cards' values by those rules, never
// above 13, and the hand makes the rules' target; the round keeps the rules
// it was dealt by when they change, until the next deal.
void RulesMenuTest::dealUnderTheRulesAndTheRoundKeepsThem() {
    MakeForm();
    const zumeko::Rules rules{zumeko::FaceValues::ElevenToThirteen, 30, true};
    FForm->SetRules(rules);
    bool aboveTen = false;
    QLabel *const labels[] = {FControls->Label1, FControls->Label2, FControls->Label3,
                              FControls->Label4};
    // Forty deals, with readings from 1000 to 4783 in steps of 97, so that hands with a J, Q or K
    // turn up among them.
    for (std::uint32_t reading = 1000; reading < 1000 + 40 * 97; reading += 97) {
        Deal(reading);
        const zumeko::Round &round = Access::Round(*FForm);
        QVERIFY(round.Rules() == rules);
        for (int slot = 0; slot < 4; ++slot) {
            const int value = labels[slot]->text().toInt();
            QCOMPARE(value, zumeko::PointValue(round.CardIds()[std::size_t(slot)], rules));
            QVERIFY(value >= 1 && value <= 13);
            aboveTen = aboveTen || value > 10;
        }
        QVERIFY(zumeko::HasSolution(round.Values(), 30));
    }
    // Guards the loop against proving nothing: without a value above 10 the hands would look the
    // same under J Q K as 10.
    QVERIFY(aboveTen);
    // Changes the rules in force while a hand lies on the table; the round answers with the rules
    // stored in it until the deal below replaces it.
    FForm->SetRules({});
    QVERIFY(Access::Round(*FForm).Rules() == rules);
    Deal(5000);
    QVERIFY(Access::Round(*FForm).Rules().IsDefault());
}

void RulesMenuTest::powerOffRefusesTheCaret() {
    MakeForm();
    FForm->SetRules({zumeko::FaceValues::Ten, 24, false});
    Deal(5000);
    FControls->Edit1->setFocus();
    QTest::keyClicks(FControls->Edit1, "2^3");
    // Typed keys are filtered by the entry, which drops the ^ and keeps the digits. setText below
    // goes past that filter, as pasted text would have to be caught by the check.
    QCOMPARE(FControls->Edit1->text(), QStringLiteral("23"));
    // Pasted, the ^ reaches the check, which refuses it as an input error.
    const zumeko::Round &round = Access::Round(*FForm);
    const std::array<int, 4> v = round.Values();
    FControls->Edit1->setText(
        QStringLiteral("%1^%2+%3+%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
    FControls->BitBtn2->click();
    // The position counts from 1 and fits a first card of one digit: in "7^2+..." the ^ is
    // character 2, in "10^2+..." it would be 3. Another reading in Deal above may therefore need
    // another number here.
    QCOMPARE(Notice(), QStringLiteral("输入错误|您的输入有误！请重新校对输入。\n"
                                      "第 2 个字符处的 '^'：现在的规则不允许乘方"));
}

void RulesMenuTest::targetIsJudgedAndNamed() {
    MakeForm();
    FForm->SetRules({zumeko::FaceValues::Ten, 30, true});
    Deal(5000);
    const zumeko::Round &round = Access::Round(*FForm);
    FControls->Edit1->setText(QString::fromStdString(round.Solution().expression));
    FControls->BitBtn2->click();
    QCOMPARE(Notice(), QStringLiteral("你真行！！|正确，恭喜你！"));
    // The round takes another answer after the right one, so the same hand serves for the wrong
    // one too. Adding the four values may happen to give 30, in which case the answer is right and
    // the check is left out.
    const std::array<int, 4> v = round.Values();
    FControls->Edit1->setText(
        QStringLiteral("%1+%2+%3+%4").arg(v[0]).arg(v[1]).arg(v[2]).arg(v[3]));
    FControls->BitBtn2->click();
    const int sum = v[0] + v[1] + v[2] + v[3];
    if (sum != 30) {
        QCOMPARE(Notice(),
                 QStringLiteral("输入错误！|答案错误，请校对！\n\n计算结果为：%1，要算成 30 ！")
                     .arg(sum));
    }
    // With 24 the notice is the one it has always been.
    FForm->SetRules({});
    Deal(5000);
    const std::array<int, 4> w = Access::Round(*FForm).Values();
    FControls->Edit1->setText(
        QStringLiteral("%1*%2*%3*%4").arg(w[0]).arg(w[1]).arg(w[2]).arg(w[3]));
    FControls->BitBtn2->click();
    const int product = w[0] * w[1] * w[2] * w[3];
    if (product != 24) {
        QCOMPARE(Notice(),
                 QStringLiteral("输入错误！|答案错误，请校对！\n\n计算结果为：%1 ！").arg(product));
    }
}

void RulesMenuTest::bandLineShowsTheHandInPlay() {
    MakeForm();
    auto *line = Find<QAction>("HandBandItem");
    auto *menu = Find<QMenu>("GameMenu");
    // The action exists from the start and is found by name, but it joins the menu only with the
    // first deal. It stays disabled because it is there to be read, not chosen.
    QVERIFY(!menu->actions().contains(line));  // nothing dealt yet
    QVERIFY(!line->isEnabled());
    // Indexed by the value of Band, so the order must stay that of its enumerators: easy, medium,
    // hard.
    static const char *const kLines[] = {"本局：简单", "本局：中等", "本局：困难"};
    for (const zumeko::Rules &rules :
         {zumeko::Rules{}, zumeko::Rules{zumeko::FaceValues::ElevenToThirteen}}) {
        FForm->SetRules(rules);
        for (std::uint32_t reading : {1000u, 2000u, 3000u, 4000u}) {
            Deal(reading);
            const std::optional<zumeko::Band> band = Access::Round(*FForm).Record().band;
            QVERIFY(band);
            // The hand is rated again here under the same rules, because the same four values can
            // be harder or easier when the rules differ.
            QVERIFY(band == zumeko::RateHand(Access::Round(*FForm).Values(), rules)->band);
            QVERIFY(line->isVisible());
            // Checked after each of the eight deals: the line stays directly below the rules
            // submenu.
            QCOMPARE(menu->actions().indexOf(line),
                     menu->actions().indexOf(Find<QMenu>("RulesMenu")->menuAction()) + 1);
            QCOMPARE(line->text(), QString::fromUtf8(kLines[int(*band)]));
        }
    }
}

// Rounds played under two sets of rules: each is kept with its rules, and
// the statistics window opens on the figures of the rules in force, names
// them, and shows every round's or the other rules' on request.
void RulesMenuTest::statisticsShowTheRoundsOfTheRulesInForce() {
    MakeForm();
    // Deals a hand and solves it. The round is not recorded yet at that point; the next deal ends
    // it.
    const auto play = [this](std::uint32_t reading) {
        Deal(reading);
        FControls->Edit1->setText(
            QString::fromStdString(Access::Round(*FForm).Solution().expression));
        FControls->BitBtn2->click();
    };
    // Rules no other test plays by, so their figures are this test's alone.
    const zumeko::Rules rules{zumeko::FaceValues::ElevenToThirteen, 41, false};
    play(1000);
    // The first round is still open when the rules change and is ended by the next deal, yet it
    // counts under the rules it was dealt by. That leaves one round for the default rules and two
    // for these.
    FForm->SetRules(rules);
    play(3000);
    play(4000);
    Deal(5000);  // ends the third round
    FForm->ShowRecords();
    TRecordsWindow *window = Access::RecordsWindow(*FForm);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(window->RulesShown() == rules);
    QCOMPARE(window->Summary().overall.rounds, 2u);
    QCOMPARE(window->Summary().overall.solved, 2u);
    auto *choice = Named<QComboBox>(*window, "RulesChoice");
    QVERIFY(choice->isVisible());
    QCOMPARE(choice->itemText(0), QStringLiteral("本规则：JQK 11-13，41点，不用^"));
    QCOMPARE(choice->itemText(1), QStringLiteral("全部规则"));
    const int plain = choice->findText(QStringLiteral("JQK 10，24点，可用^"));
    // The first two entries are fixed, so a set of rules with rounds of its own comes at 2 or
    // later; findText gives -1 when the text is missing, which fails here as well.
    QVERIFY(plain >= 2);
    choice->setCurrentIndex(1);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the test sends it itself.
    emit choice->activated(1);
    QVERIFY(!window->RulesShown());
    const std::size_t every = window->Summary().overall.rounds;
    // At least 3 and not exactly 3, since rounds from other tests may be in the same store; the
    // exact 2 above holds because no other test uses those rules.
    QVERIFY(every >= 3);
    choice->setCurrentIndex(plain);
    emit choice->activated(plain);
    QVERIFY(window->RulesShown() == zumeko::Rules{});
    // One default round was played here, and the two under the other rules keep this count below
    // that of all rounds.
    QVERIFY(window->Summary().overall.rounds >= 1 && window->Summary().overall.rounds < every);
    window->close();
}

QTEST_MAIN(RulesMenuTest)
#include "test_rules_menu.moc"
