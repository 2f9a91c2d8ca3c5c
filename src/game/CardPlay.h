// Playing a hand with the mouse: a click on a card (or its value) chooses
// it, an operator from the strip beside it (or typed), and a click on a
// second card puts the result there as a value chip; the first slot shows
// empty. The expression grows in the answer entry, and once one value is
// left it is checked as a typed answer is. Typing into the entry leaves this
// way of playing, and the cards show whole again. The steps are the core's
// (core/combiner.h); this only shows them and takes the player's clicks and
// keys.
#pragma once

#include <QChar>
#include <QObject>
#include <QString>
#include <array>
#include <functional>

#include "core/combiner.h"
#include "core/rules.h"
#include "core/verdict.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;
class TImage;
class TOperatorStrip;
class TValueChip;
class TSlotCover;

// The window's controls the play uses: the game panel, the four card
// pictures and their values, and the answer entry.
struct TCardPlayParts {
    QWidget *panel = nullptr;
    std::array<TImage *, 4> cards{};
    std::array<QLabel *, 4> values{};
    QLineEdit *entry = nullptr;
};

class TCardPlay : public QObject {
    Q_OBJECT

public:
    TCardPlay(const TCardPlayParts &parts, QObject *parent);

    // A new hand: every step and choice cleared, the cards whole.
    void Deal(const zumeko::CardValues &values, const zumeko::Rules &rules);
    // Leaves the card play: the cards show whole, nothing chosen; the
    // entry keeps its text.
    void Leave();

    // What a click on a slot's card does: chooses it, takes the choice back,
    // or with an operator chosen combines the chosen card into this one.
    void Pick(int slot);
    // Takes back the chosen card and its operator, the steps made staying;
    // false when no card was chosen.
    bool TakeBackChoice();
    // Chooses the operator for the chosen card; ignored without one.
    void ChooseOperator(QChar op);
    // Takes the last step back; false when there was none.
    bool Undo();
    // The four cards as dealt.
    void StartOver();

    // A card is chosen or a step made: the cards show the play.
    bool IsActive() const { return FActive; }
    // The chosen slot, -1 for none; the operator chosen for it, null for none.
    int Chosen() const { return FChosen; }
    QChar Operator() const { return FOperator; }
    const zumeko::CardCombiner &Combiner() const { return FCombiner; }

    // Called once a step leaves one value, the entry holding its expression.
    std::function<void()> OnFinished;
    // A step that was not made: the reason, for a short notice.
    std::function<void(const QString &title, const QString &message)> OnNotice;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int SlotOf(const QObject *control) const;
    bool KeyOnCard(int slot, QKeyEvent *event);
    void Step(int from, QChar op, int into);
    void Announce(int slot, const QString &text);
    void MakeShowing();
    void Show();
    void ShowSlot(int slot);
    void PlaceStrip();
    void ShowEntry();

    TCardPlayParts FParts;
    zumeko::CardValues FValues{};
    zumeko::Rules FRules;
    zumeko::CardCombiner FCombiner;
    bool FDealt = false;
    bool FActive = false;
    int FChosen = -1;
    QChar FOperator;
    // Made the first time a card is chosen.
    std::array<TSlotCover *, 4> FCovers{};
    std::array<TValueChip *, 4> FChips{};
    TOperatorStrip *FStrip = nullptr;
};
