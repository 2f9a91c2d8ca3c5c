// Playing a hand with the mouse and the keys, as a player does: clicks on
// the card pictures and their values, the operator strip, typed operators
// and Alt+1..Alt+4; the value chips, the empty slots, the entry's
// expression and the check it ends in; refused steps, undo and start over,
// typing taking over; the names and announcements screen readers get.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <memory>
#include <tuple>

#include "Form1Access.h"
#include "GuiTestTools.h"
#include "MadeUpWindow.h"
#include "TestHome.h"
#include "Unit1.h"
#include "components/AccessibleTree.h"
#include "components/Application.h"
#include "components/OperatorStrip.h"
#include "components/ValueChip.h"
#include "core/deal.h"
#include "core/keeper.h"
#include "game/CardPlay.h"

namespace {

using TPopState = TsuiMSNPopForm::TPopState;

}  // namespace

class CardPlayTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void nothingChangesUntilACardIsClicked();
    void aWholeHandSolvedByClicks_data();
    void aWholeHandSolvedByClicks();
    void aWrongResultIsCheckedAsTyped();
    void theRecordsTellHowARoundWasAnswered();
    void aRefusedDivisionChangesNothing();
    void choosingAndTakingBackTheChoice();
    void escTakesBackTheChoiceBeforeItDeals_data();
    void escTakesBackTheChoiceBeforeItDeals();
    void undoAndStartOver();
    void typingTakesOver_data();
    void typingTakesOver();
    void aNewDealClearsThePlay();
    void theKeyboardPath();
    void powersFollowTheRules();
    void accessibleNamesAndAnnouncements();

private:
    void Deal(const QString &values);
    void ClickCard(int slot, Qt::MouseButton button = Qt::LeftButton);
    void ClickValue(int slot);
    void ClickOperator(QChar op);
    TCardPlay &Play() const { return *TForm1TestAccess::CardPlay(*FForm); }
    TValueChip *Chip(int slot) const;
    QWidget *Cover(int slot) const;
    TOperatorStrip *Strip() const;
    QStringList Values() const;
    // What each slot shows: its value, "." for an empty slot, with a * for
    // the chosen card.
    QString Slots() const;

    std::unique_ptr<MadeUpWindow> FWindow;
    TForm1 *FForm = nullptr;
    const Form1Controls *FControls = nullptr;
    QStringList FAnnounced;
    QStringList FReports;
};

void CardPlayTest::init() {
    ForgetSettings();
    FAnnounced.clear();
    FReports.clear();
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FReports << caption + QLatin1Char('|') + message;
    });
    SetAnnouncementSink([this](QWidget *, int, const QString &line) { FAnnounced << line; });
    FWindow = std::make_unique<MadeUpWindow>();
    FForm = FWindow->form.get();
    FControls = &FWindow->controls;
    QVERIFY(FWindow->active);
}

void CardPlayTest::cleanup() {
    QVERIFY2(FReports.isEmpty(), qPrintable(FReports.join('\n')));
    FControls = nullptr;
    FForm = nullptr;
    FWindow.reset();
    SetAnnouncementSink({});
    TApplication::SetReporter({});
}

void CardPlayTest::Deal(const QString &values) {
    FWindow->GiveHands({values});
    QTest::mouseClick(FControls->BitBtn1, Qt::LeftButton);
    QCOMPARE(Values().join(' '), values);
}

void CardPlayTest::ClickCard(int slot, Qt::MouseButton button) {
    TImage *const cards[] = {FControls->Image1, FControls->Image2, FControls->Image3,
                             FControls->Image4};
    QWidget *card = cards[slot];
    if (button == Qt::RightButton) {
        // What the window system sends for a right click: the press, then
        // the request for a context menu.
        QTest::mouseClick(card, button);
        QContextMenuEvent menu(QContextMenuEvent::Mouse, card->rect().center(),
                               card->mapToGlobal(card->rect().center()));
        QApplication::sendEvent(card, &menu);
    } else {
        QTest::mouseClick(card, button);
    }
}

void CardPlayTest::ClickValue(int slot) {
    QLabel *const values[] = {FControls->Label1, FControls->Label2, FControls->Label3,
                              FControls->Label4};
    QTest::mouseClick(values[slot], Qt::LeftButton);
}

void CardPlayTest::ClickOperator(QChar op) {
    QVERIFY(Strip() && Strip()->isVisible());
    QPushButton *button = Strip()->Button(op);
    QVERIFY(button && button->isVisible());
    QTest::mouseClick(button, Qt::LeftButton);
}

TValueChip *CardPlayTest::Chip(int slot) const {
    return FForm->findChild<TValueChip *>(QStringLiteral("ValueChip%1").arg(slot + 1));
}

QWidget *CardPlayTest::Cover(int slot) const {
    return FForm->findChild<QWidget *>(QStringLiteral("CardCover%1").arg(slot + 1));
}

TOperatorStrip *CardPlayTest::Strip() const {
    return FForm->findChild<TOperatorStrip *>(QStringLiteral("OperatorStrip"));
}

QStringList CardPlayTest::Values() const {
    return {FControls->Label1->text(), FControls->Label2->text(), FControls->Label3->text(),
            FControls->Label4->text()};
}

QString CardPlayTest::Slots() const {
    QStringList shown;
    const QStringList values = Values();
    for (int slot = 0; slot < 4; ++slot) {
        const TValueChip *chip = Chip(slot);
        QString one = values[slot].isEmpty() ? QStringLiteral(".") : values[slot];
        // A combined slot shows its value on the chip too.
        if (chip && chip->isVisible()) {
            one = QLatin1Char('[') + chip->Text() + QLatin1Char(']');
        }
        if (Play().Chosen() == slot) {
            one += QLatin1Char('*');
        }
        shown << one;
    }
    return shown.join(' ');
}

void CardPlayTest::nothingChangesUntilACardIsClicked() {
    // Before the first deal a click on a card does nothing at all.
    ClickCard(0);
    QVERIFY(!Play().IsActive());
    QVERIFY(!Strip());
    QCOMPARE(QApplication::focusWidget(), FControls->BitBtn1);
    // Dealt, the cards are as they always were: nothing lies over them.
    Deal("3 3 8 8");
    QVERIFY(!Strip() && !Chip(0) && !Cover(0));
    QCOMPARE(QApplication::focusWidget(), FControls->Edit1);
    ClickCard(2);
    QVERIFY(Play().IsActive());
    QVERIFY(Strip()->isVisible());
    QCOMPARE(Slots(), "3 3 8* 8");
    QVERIFY(Cover(2)->isVisible());
    // The choice leaves the entry as it was.
    QCOMPARE(FControls->Edit1->text(), "");
}

void CardPlayTest::aWholeHandSolvedByClicks_data() {
    QTest::addColumn<QString>("skin");
    QTest::newRow("no skin") << QString();
    QTest::newRow("ocean") << "N2";
    QTest::newRow("novel") << "N6";
}

void CardPlayTest::aWholeHandSolvedByClicks() {
    QFETCH(QString, skin);
    if (!skin.isEmpty()) {
        Named<QAction>(*FForm, qPrintable(skin))->trigger();
    }
    Deal("3 3 8 8");
    const auto &c = *FControls;
    ClickCard(2);
    ClickOperator('/');
    QVERIFY(Strip()->Button('/')->isChecked());
    ClickCard(1);
    QCOMPARE(Slots(), "3 [8/3]* . 8");
    QCOMPARE(c.Edit1->text(), "8/3");
    QVERIFY(Cover(2)->isVisible());
    // a click on a value works as one on its card
    ClickValue(0);
    QCOMPARE(Slots(), "3* [8/3] . 8");
    ClickOperator('-');
    ClickValue(1);
    QCOMPARE(Slots(), ". [1/3]* . 8");
    QCOMPARE(c.Edit1->text(), "3-8/3");
    QVERIFY(c.Timer1->Enabled());
    QCOMPARE(c.suiMSNPopForm1->State(), TPopState::Hidden);
    ClickCard(3);
    ClickOperator('/');
    ClickCard(1);
    QCOMPARE(Slots(), ". [24] . .");
    QCOMPARE(c.Edit1->text(), "8/(3-8/3)");
    QVERIFY(!Strip()->isVisible());
    ClickCard(1);  // one value left: nothing to choose it for
    QVERIFY(!Strip()->isVisible());
    // Checked as the typed answer is: the verdict notice, the clock, the round.
    QCOMPARE(c.suiMSNPopForm1->State(), TPopState::SlidingIn);
    QCOMPARE(c.suiMSNPopForm1->Title(), "你真行！！");
    QVERIFY(!c.Timer1->Enabled());
    const zumeko::Round &round = TForm1TestAccess::Round(*FForm);
    QVERIFY(round.IsSolved());
    QVERIFY(round.PlayedByMouse());
}

void CardPlayTest::aWrongResultIsCheckedAsTyped() {
    Deal("3 3 8 8");
    const auto &c = *FControls;
    for (auto [from, op, into] : {std::tuple{0, '+', 1}, {2, '*', 3}, {1, '+', 3}}) {
        ClickCard(from);
        ClickOperator(QLatin1Char(op));
        ClickCard(into);
    }
    QCOMPARE(Slots(), ". . . [70]");
    QCOMPARE(c.Edit1->text(), "3+3+8*8");
    const QString title = c.suiMSNPopForm1->Title();
    const QString message = c.suiMSNPopForm1->MessageText();
    QVERIFY(message.contains("70"));
    QVERIFY(!TForm1TestAccess::Round(*FForm).IsSolved());
    // The same text typed and checked gets the same notice.
    c.suiMSNPopForm1->ClosePop();
    QTest::mouseClick(c.BitBtn2, Qt::LeftButton);
    QCOMPARE(c.suiMSNPopForm1->Title(), title);
    QCOMPARE(c.suiMSNPopForm1->MessageText(), message);
    // A wrong result can be taken back and played on.
    ClickCard(3, Qt::RightButton);
    QCOMPARE(Slots(), ". [6] . [64]");
    QVERIFY(!TForm1TestAccess::Round(*FForm).PlayedByMouse());
}

// The rounds that end go to the session's keeper; this one keeps them here.
struct KeptHere : zumeko::RoundKeeper {
    std::vector<zumeko::RoundRecord> kept;
    std::vector<zumeko::StoreProblem> Open() override { return {}; }
    std::vector<zumeko::StoreProblem> Keep(const zumeko::RoundRecord &round) override {
        kept.push_back(round);
        return {};
    }
    std::optional<zumeko::RecordSummary> Summary(std::vector<zumeko::StoreProblem> &,
                                                 std::optional<zumeko::Rules>) override {
        return zumeko::Summarize(kept);
    }
    bool ForEachRound(const std::function<void(const zumeko::RoundRecord &)> &visit,
                      std::vector<zumeko::StoreProblem> &) override {
        for (const zumeko::RoundRecord &round : kept)
            visit(round);
        return true;
    }
    std::vector<zumeko::StoreProblem> Clear() override {
        kept.clear();
        return {};
    }
    std::vector<zumeko::StoreProblem> Close() override { return {}; }
};

void CardPlayTest::theRecordsTellHowARoundWasAnswered() {
    auto keeper = std::make_shared<KeptHere>();
    FForm->Session().SetKeeper(keeper);
    // Solved with the mouse; played on the cards but answered by typing;
    // a wrong result on the cards, then the right answer typed.
    Deal("3 3 8 8");
    for (auto [from, op, into] : {std::tuple{2, '/', 1}, {0, '-', 1}, {3, '/', 1}}) {
        ClickCard(from);
        ClickOperator(QLatin1Char(op));
        ClickCard(into);
    }
    Deal("3 3 8 8");
    ClickCard(2);
    ClickOperator('/');
    ClickCard(1);
    FControls->Edit1->setFocus();
    QTest::keyClicks(FControls->Edit1, "+3+8");  // 8/3+3+8 is wrong, but typed
    QTest::keyClick(FControls->Edit1, Qt::Key_Return);
    FControls->Edit1->clear();
    QTest::keyClicks(FControls->Edit1, "8/(3-8/3)");
    QTest::keyClick(FControls->Edit1, Qt::Key_Return);
    Deal("3 3 8 8");
    for (auto [from, op, into] : {std::tuple{0, '+', 1}, {2, '+', 3}, {1, '+', 3}}) {
        ClickCard(from);
        ClickOperator(QLatin1Char(op));
        ClickCard(into);
    }
    FControls->Edit1->setText("8/(3-8/3)");
    QTest::mouseClick(FControls->BitBtn2, Qt::LeftButton);
    Deal("3 3 8 8");
    QCOMPARE(keeper->kept.size(), 3u);
    QVERIFY(keeper->kept[0].solved && keeper->kept[0].playedByMouse);
    QVERIFY(keeper->kept[1].solved && !keeper->kept[1].playedByMouse);
    QVERIFY(keeper->kept[2].solved && !keeper->kept[2].playedByMouse);
}

void CardPlayTest::aRefusedDivisionChangesNothing() {
    Deal("3 3 8 8");
    const auto &c = *FControls;
    ClickCard(0);
    ClickOperator('-');
    ClickCard(1);
    QCOMPARE(Slots(), ". [0]* 8 8");
    ClickCard(2);
    ClickOperator('/');
    ClickCard(1);
    QCOMPARE(c.suiMSNPopForm1->Title(), "不能这样算");
    QCOMPARE(c.suiMSNPopForm1->MessageText(), "不能除以 0。");
    QCOMPARE(Slots(), ". [0] 8* 8");
    QCOMPARE(Play().Operator(), QChar('/'));
    QCOMPARE(c.Edit1->text(), "3-3");
    QCOMPARE(Play().Combiner().Steps().size(), 1u);
    // the next card is still open to the division
    ClickCard(3);
    QCOMPARE(Slots(), ". [0] . [1]*");
}

void CardPlayTest::choosingAndTakingBackTheChoice() {
    Deal("3 3 8 8");
    ClickCard(1);
    ClickCard(1);  // the same card again: no card chosen
    QCOMPARE(Slots(), "3 3 8 8");
    QVERIFY(!Strip()->isVisible());
    ClickCard(1);
    ClickCard(2);  // without an operator the choice moves
    QCOMPARE(Slots(), "3 3 8* 8");
    ClickOperator('+');
    ClickOperator('+');  // the operator again takes it back
    QCOMPARE(Play().Operator(), QChar());
    QVERIFY(!Strip()->Button('+')->isChecked());
    ClickCard(3);
    QCOMPARE(Slots(), "3 3 8 8*");
    // The strip lies beside the chosen card, clear of the others.
    const QRect strip = Strip()->geometry();
    for (QWidget *card :
         {static_cast<QWidget *>(FControls->Image3), static_cast<QWidget *>(FControls->Image4)}) {
        QVERIFY(!strip.intersects(card->geometry()));
    }
    QVERIFY(strip.right() < FControls->Image4->x() && strip.left() > FControls->Image3->x());
}

void CardPlayTest::escTakesBackTheChoiceBeforeItDeals_data() {
    QTest::addColumn<QString>("play");  // clicks: a slot's number or an operator
    QTest::addColumn<QString>("afterEsc");
    QTest::newRow("nothing chosen: deals at once") << ""
                                                   << "";
    QTest::newRow("a card") << "3"
                            << "3 3 8 8";
    QTest::newRow("a card and an operator") << "3/"
                                            << "3 3 8 8";
    QTest::newRow("after a step: the steps stay") << "3/2"
                                                  << "3 [8/3] . 8";
}

void CardPlayTest::escTakesBackTheChoiceBeforeItDeals() {
    QFETCH(QString, play);
    QFETCH(QString, afterEsc);
    Deal("3 3 8 8");
    for (const QChar click : play) {
        if (click.isDigit()) {
            ClickCard(click.digitValue() - 1);
        } else {
            ClickOperator(click);
        }
    }
    FWindow->GiveHands({"1 2 3 4"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    if (!afterEsc.isEmpty()) {
        QCOMPARE(Slots(), afterEsc);
        QCOMPARE(Play().Operator(), QChar());
        QVERIFY(!Strip()->isVisible());
        // Nothing chosen any more: the next Esc deals, from the entry too.
        FControls->Edit1->setFocus();
        QTest::keyClick(FControls->Edit1, Qt::Key_Escape);
    }
    QCOMPARE(Slots(), "1 2 3 4");
    QVERIFY(!Play().IsActive());
}

void CardPlayTest::undoAndStartOver() {
    Deal("3 3 8 8");
    const auto &c = *FControls;
    ClickCard(2);
    ClickOperator('/');
    ClickCard(1);
    ClickCard(0);
    ClickOperator('-');
    ClickCard(1);
    QCOMPARE(Slots(), ". [1/3]* . 8");
    // Ctrl+Z on the card takes the last step back.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Slots(), "3 [8/3] . 8");
    QCOMPARE(c.Edit1->text(), "8/3");
    // A right click on a card that was not combined last opens the game menu.
    ClickCard(3, Qt::RightButton);
    QVERIFY(Named<QMenu>(*FForm, "GameMenu")->isVisible());
    Named<QMenu>(*FForm, "GameMenu")->close();
    QCOMPARE(Slots(), "3 [8/3] . 8");
    // A right click on the combined card takes it apart.
    ClickCard(1, Qt::RightButton);
    QCOMPARE(Slots(), "3 3 8 8");
    QCOMPARE(c.Edit1->text(), "");
    QVERIFY(Play().IsActive());
    // 重来 after two steps, from the menu and from the keys.
    for (bool fromMenu : {true, false}) {
        ClickCard(0);
        ClickOperator('*');
        ClickCard(1);
        ClickCard(2);
        ClickOperator('+');
        ClickCard(3);
        QCOMPARE(Slots(), ". [9] . [16]*");
        if (fromMenu) {
            Named<QAction>(*FForm, "StartOverItem")->trigger();
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace, Qt::ControlModifier);
        }
        QCOMPARE(Slots(), "3 3 8 8");
        QCOMPARE(c.Edit1->text(), "");
        QVERIFY(!Cover(0)->isVisible() && !Chip(3)->isVisible());
    }
}

void CardPlayTest::typingTakesOver_data() {
    QTest::addColumn<bool>("onTheCard");
    QTest::newRow("typed in the entry") << false;
    QTest::newRow("typed with a card chosen") << true;
}

void CardPlayTest::typingTakesOver() {
    QFETCH(bool, onTheCard);
    Deal("3 3 8 8");
    const auto &c = *FControls;
    ClickCard(2);
    ClickOperator('/');
    ClickCard(1);
    QCOMPARE(c.Edit1->text(), "8/3");
    if (!onTheCard) {
        c.Edit1->setFocus();
    }
    QTest::keyClick(QApplication::focusWidget(), '*');
    if (onTheCard) {
        // an operator on the card is the card play's
        QCOMPARE(Play().Operator(), QChar('*'));
        QTest::keyClick(QApplication::focusWidget(), '(');
    }
    QCOMPARE(QApplication::focusWidget(), c.Edit1);
    QVERIFY(!Play().IsActive());
    QCOMPARE(Values().join(' '), "3 3 8 8");
    QCOMPARE(c.Edit1->text(), onTheCard ? "8/3(" : "8/3*");
    QVERIFY(!Strip()->isVisible());
    for (int slot = 0; slot < 4; ++slot) {
        QVERIFY(!Chip(slot)->isVisible() && !Cover(slot)->isVisible());
    }
    // And typing goes on as typing does.
    QTest::keyClicks(c.Edit1, "8");
    QCOMPARE(c.Edit1->text(), onTheCard ? "8/3(8" : "8/3*8");
}

void CardPlayTest::aNewDealClearsThePlay() {
    Deal("3 3 8 8");
    ClickCard(0);
    ClickOperator('+');
    ClickCard(1);
    ClickCard(2);
    Deal("1 2 3 4");
    QCOMPARE(Slots(), "1 2 3 4");
    QVERIFY(!Play().IsActive());
    QCOMPARE(FControls->Edit1->text(), "");
    QVERIFY(Play().Combiner().Steps().empty());
    QVERIFY(!Strip()->isVisible() && !Cover(2)->isVisible() && !Chip(1)->isVisible());
}

void CardPlayTest::theKeyboardPath() {
    Deal("3 3 8 8");
    const auto &c = *FControls;
    QCOMPARE(QApplication::focusWidget(), c.Edit1);
    // Alt+N chooses card N from anywhere in the window, the entry too.
    QTest::keyClick(c.Edit1, Qt::Key_3, Qt::AltModifier);
    QCOMPARE(Slots(), "3 3 8* 8");
    QCOMPARE(QApplication::focusWidget(), c.Image3);
    QTest::keyClick(QApplication::focusWidget(), '/');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(Slots(), "3 [8/3]* . 8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), '-');
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_4, Qt::AltModifier);
    // × and ÷ as a national layout types them
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown,
                        QStringLiteral("÷"), Qt::NoModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_2, Qt::AltModifier);
    QCOMPARE(Slots(), ". [24] . .");
    QCOMPARE(c.Edit1->text(), "8/(3-8/3)");
    QCOMPARE(c.suiMSNPopForm1->Title(), "你真行！！");
    // The fortune panel has no cards to choose.
    QTest::mouseClick(c.BitBtn6, Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::AltModifier);
    QCOMPARE(Play().Chosen(), -1);
}

void CardPlayTest::powersFollowTheRules() {
    Deal("3 3 8 8");
    ClickCard(0);
    QVERIFY(Strip()->Button('^')->isVisible());
    // Under rules without powers (from the next deal) the strip leaves ^
    // out and a typed ^ is refused.
    Named<QAction>(*FForm, "PowerItem")->trigger();
    Deal("3 3 8 8");
    ClickCard(0);
    QVERIFY(!Strip()->Button('^')->isVisible());
    QCOMPARE(Strip()->height(), 4 * Strip()->Button('+')->height());
    QTest::keyClick(QApplication::focusWidget(), '^');
    QCOMPARE(Play().Operator(), QChar());
    QCOMPARE(FControls->suiMSNPopForm1->MessageText(), "本局的规则不用 ^。");
    QTest::keyClick(QApplication::focusWidget(), '*');
    ClickCard(1);
    QCOMPARE(Slots(), ". [9]* 8 8");
}

void CardPlayTest::accessibleNamesAndAnnouncements() {
    Deal("3 3 8 8");
    ClickCard(2);
    QStringList names;
    for (QChar op : QStringLiteral("+-*/^")) {
        QPushButton *button = Strip()->Button(op);
        names << QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name);
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
    QCOMPARE(names, (QStringList{"+", "-", "×", "÷", "^"}));
    QAccessibleInterface *card = QAccessible::queryAccessibleInterface(FControls->Image3);
    QVERIFY(card->text(QAccessible::Name).startsWith("第三张牌："));
    QCOMPARE(card->text(QAccessible::Description), "已选中");
    ClickOperator('/');
    ClickCard(1);
    ClickCard(0);
    ClickOperator('-');
    ClickCard(1);
    ClickCard(3);
    ClickOperator('/');
    ClickCard(1);
    QCOMPARE(FAnnounced, (QStringList{"8 ÷ 3 = 8/3", "3 - (8/3) = 1/3", "8 ÷ (1/3) = 24"}));
    QAccessibleInterface *chip = QAccessible::queryAccessibleInterface(Chip(1));
    QCOMPARE(chip->text(QAccessible::Name), "24");
    QCOMPARE(chip->text(QAccessible::Description), "第二张牌上算出的值");
    QCOMPARE(
        QAccessible::queryAccessibleInterface(FControls->Image2)->text(QAccessible::Description),
        "算出 24");
    QCOMPARE(card->text(QAccessible::Description), "已用");
    // In the game panel's reading order the chip follows its card; the
    // covers are never read.
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(FControls->FlatPanel3);
    QStringList read;
    for (int i = 0; i < panel->childCount(); ++i) {
        read << panel->child(i)->object()->objectName();
    }
    QCOMPARE(read.mid(0, 5), (QStringList{"Image1", "Image2", "ValueChip2", "Image3", "Image4"}));
    QVERIFY(!read.contains("CardCover1"));
    // Undo is told too.
    ClickCard(1, Qt::RightButton);
    QCOMPARE(FAnnounced.size(), 4);
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    CardPlayTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_card_play.moc"
