// The deal: the game session draws four cards, one per suit, dealt again
// until the solver finds 24 and, with a difficulty chosen, the hand is in
// its band; then the hand is shown, the round begins and its clock starts
// at 0 seconds, and the focus goes to the answer entry. And the clock's
// tick, on each whole second from the deal.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <stdexcept>

#include "Unit1.h"
#include "components/BitBtn.h"
#include "components/Image.h"
#include "components/Timer.h"
#include "core/deal.h"
#include "game/CardPlay.h"
#include "game/PlayWords.h"

void TForm1::BitBtn1Click(QObject * /*Sender*/) {
    // A deal after a challenge's end starts the next challenge; during one it
    // skips the hand, as Esc and Ctrl+N do.
    if (FSession.GameMode() == zumeko::Mode::Challenge) {
        FSession.EndChallengeIfDue();
        if (FSession.Status().over) {
            StartMode(zumeko::Mode::Challenge);
            return;
        }
    }
    BitBtn1->setText(tr("重新发牌"));
    Edit1->clear();
    zumeko::DealtHand hand;
    try {
        hand = FSession.Draw();
    } catch (const zumeko::NoHandError &) {
        // The only way the deal fails: no hand of the difficulty chosen under the rules.
        throw std::runtime_error(tr("无法发牌：在现在的规则下没有这个难度的牌。").toStdString());
    }
    // A picture that cannot be had stops the deal there: the round in force
    // and its clock carry on.
    ShowCards(hand.cardIds);
    // The round in force ends with this deal and goes to the records.
    ShowDealtHand(FSession.Begin(hand));
}

void TForm1::FollowClock() {
    // Off and on again: a fresh period, so that each second shown is a
    // whole second from the deal.
    Timer1->SetEnabled(false);
    if (FSession.ClockRunning()) {
        Timer1->SetInterval(ModeTickMs(FSession.MsToNextSecond()));
        Timer1->SetEnabled(true);
    }
}

void TForm1::ShowClock(int seconds) {
    Label5->setText(ClockText(seconds));
    Label5->resize(Label5->sizeHint());
}

void TForm1::ShowCards(const std::array<int, 4> &cardIds) {
    TImage *const images[] = {Image1, Image2, Image3, Image4};
    QLabel *const labels[] = {Label1, Label2, Label3, Label4};
    for (int slot = 0; slot < zumeko::kSuits; ++slot) {
        LoadCardPicture(images[slot], cardIds[slot]);
        labels[slot]->setText(
            QString::number(zumeko::PointValue(cardIds[slot], FSession.GameRules())));
    }
}

void TForm1::Button6Click(QObject * /*Sender*/) {
    if (!FSession.IsDealt()) {
        throw std::runtime_error(tr("还没有发牌，没有可求解的点数。").toStdString());
    }
    Edit2->setText(ExpressionText(FSession.CurrentRound().Solution().expression));
}

void TForm1::Timer1Timer(QObject * /*Sender*/) {
    const zumeko::GameSession::ClockReading clock = FSession.Tick();
    ShowClock(clock.seconds);
    // A tick that came late is made up for at the next: the period stays on
    // the whole seconds from the deal.
    if (clock.msToNextSecond > 0) {
        Timer1->SetInterval(ModeTickMs(clock.msToNextSecond));
    } else {
        Timer1->SetEnabled(false);
    }
    FollowMode();
}
