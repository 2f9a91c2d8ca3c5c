/*
 * Lets the player build an answer on the cards themselves: choose a value, an operator, then a
 * second value, and the two merge into one slot. Events on the cards and their value labels arrive
 * in eventFilter and become picks, operators or undos; a complete choice goes through Step to
 * FCombiner, which holds the values and the steps made. FChosen, FOperator and FActive hold the
 * state of the play, and Show redraws covers, chips and strip from all of these. Each step also
 * rewrites the entry's text. Events are ignored until Deal has supplied a hand.
 */
#include "game/CardPlay.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "components/AccessibleTree.h"
#include "components/Image.h"
#include "components/OperatorStrip.h"
#include "components/ValueChip.h"
#include "core/difficulty.h"

namespace {

// The context must match the one in the QT_TRANSLATE_NOOP marks, or the lookup misses and the
// Chinese source text appears.
QString Tr(const char *text) {
    return QCoreApplication::translate("CardPlay", text);
}

// How far the cover reaches beyond its card, for the frame of a chosen card.
constexpr int kCoverMargin = 3;

// A step as screen readers hear it and the card describes it: "8 ÷ 3 = 8/3".
QString StepText(const zumeko::CombineStep &step) {
    QString text = QString::fromStdString(
        zumeko::FormatStep(zumeko::HintStep{step.left, step.op, step.right, step.result}));
    // The blanks are part of the search, so only an operator between two values changes and the
    // bar of a fraction stays: "8 / 3 = 8/3" becomes "8 ÷ 3 = 8/3".
    text.replace(QStringLiteral(" * "), QStringLiteral(" × "));
    text.replace(QStringLiteral(" / "), QStringLiteral(" ÷ "));
    return text;
}

QString RefusalText(zumeko::StepRefusal why) {
    switch (why) {
        case zumeko::StepRefusal::DivisionByZero:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "不能除以 0。"));
        case zumeko::StepRefusal::ZeroToNegativePower:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "0 不能取负数次方。"));
        case zumeko::StepRefusal::FractionalExponent:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "乘方的指数必须是整数。"));
        case zumeko::StepRefusal::OutOfRange:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "结果太大，算不出来。"));
        case zumeko::StepRefusal::PowerNotAllowed:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "本局的规则不用 ^。"));
        // Takes every refusal not named above, so a new kind still gets a sentence, if a general
        // one.
        default:
            return Tr(QT_TRANSLATE_NOOP("CardPlay", "这两张牌不能这样算。"));
    }
}

}  // namespace

// What lies over a card while the cards are played: the frame of the chosen
// card, or the faded face of a slot whose value has gone into another.
// Only paint: the mouse goes through to the card, screen readers pass it by.
class TSlotCover : public QWidget {
public:
    explicit TSlotCover(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        SetAccessibleHidden(this);
    }
    bool FChosen = false;
    bool FEmpty = false;

protected:
    void paintEvent(QPaintEvent * /*event*/) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF card =
            QRectF(rect()).adjusted(kCoverMargin, kCoverMargin, -kCoverMargin, -kCoverMargin);
        if (FEmpty) {
            QColor face = palette().color(QPalette::Window);
            // 215 of 255 covers about 84 percent, so the card still shows faintly through.
            face.setAlpha(215);
            painter.fillRect(card, face);
            QPen dashed(palette().color(QPalette::Disabled, QPalette::WindowText), 1, Qt::DashLine);
            painter.setPen(dashed);
            painter.drawRoundedRect(card.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
        }
        if (FChosen) {
            painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Highlight), 3));
            // A pen 3 wide, centred 1.5 inside the edge, paints the outermost 3 pixels. That is
            // just kCoverMargin, so the frame lies around the card and not on it.
            painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 5, 5);
        }
    }
};

TCardPlay::TCardPlay(const TCardPlayParts &parts, QObject *parent)
    : QObject(parent), FParts(parts) {
    for (int slot = 0; slot < zumeko::kCombinerSlots; ++slot) {
        FParts.cards[std::size_t(slot)]->installEventFilter(this);
        FParts.values[std::size_t(slot)]->installEventFilter(this);
    }
    // Typing leaves the card play; the entry's text set from the steps is
    // not typing.
    connect(FParts.entry, &QLineEdit::textEdited, this, [this] { Leave(); });
}

void TCardPlay::Deal(const zumeko::CardValues &values, const zumeko::Rules &rules) {
    FValues = values;
    FRules = rules;
    // Must precede Leave, which builds the combiner from the values and rules only when a hand is
    // dealt.
    FDealt = true;
    Leave();
}

// Makes the cards whole again and ends the play, but leaves the entry's text alone. Typing relies
// on that: it calls this at each edit and must not lose what was typed.
void TCardPlay::Leave() {
    FCombiner = FDealt ? zumeko::CardCombiner(FValues, FRules) : zumeko::CardCombiner();
    FActive = false;
    FChosen = -1;
    FOperator = QChar();
    Show();
}

int TCardPlay::SlotOf(const QObject *control) const {
    for (int slot = 0; slot < zumeko::kCombinerSlots; ++slot) {
        if (control == FParts.cards[std::size_t(slot)] ||
            control == FParts.values[std::size_t(slot)]) {
            return slot;
        }
    }
    return -1;
}

bool TCardPlay::eventFilter(QObject *watched, QEvent *event) {
    const int slot = SlotOf(watched);
    // Other objects, and the time before the first deal, keep their normal event handling; true is
    // returned only for an event used up here.
    if (slot < 0 || !FDealt) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt delivers the second press of a quick pair as a double click. Without this case, fast
        // picking would lose every other press.
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
                Pick(slot);
                return true;
            }
            return false;
        case QEvent::ContextMenu:
            // A right click on the card the last step made takes it back;
            // elsewhere it opens the game menu as before.
            if (!FCombiner.Steps().empty() && FCombiner.Steps().back().into == slot) {
                Undo();
                return true;
            }
            return false;
        case QEvent::KeyPress:
            return KeyOnCard(slot, static_cast<QKeyEvent *>(event));
        default:
            return false;
    }
}

bool TCardPlay::KeyOnCard(int /*slot*/, QKeyEvent *event) {
    // Only on a card: a window shortcut for the key would take it from the
    // entry's editing menu too, which then no longer shows it.
    if (event->matches(QKeySequence::Undo)) {
        Undo();
        return true;
    }
    // Shift is not in the list, since many keyboards need it for '*', '^' or the parentheses.
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        return false;
    }
    const QString typed = event->text();
    // Keys such as the arrows carry no text and go on to the card's own handling.
    if (typed.size() != 1) {
        return false;
    }
    QChar c = typed.at(0);
    if (c == QChar(u'×')) {
        c = QLatin1Char('*');
    } else if (c == QChar(u'÷')) {
        c = QLatin1Char('/');
    }
    if (QStringLiteral("+-*/^").contains(c)) {
        ChooseOperator(c);
        return true;
    }
    if (c.isDigit() || c == QLatin1Char('(') || c == QLatin1Char(')')) {
        // Typing an answer takes over: the key goes to the entry as typed.
        Leave();
        FParts.entry->setFocus(Qt::OtherFocusReason);
        // Moves the cursor to the end without marking, which also drops a selection; otherwise the
        // key sent next could replace the text instead of extending it.
        FParts.entry->end(false);
        QKeyEvent again(QEvent::KeyPress, event->key(), event->modifiers(), event->text());
        QCoreApplication::sendEvent(FParts.entry, &again);
        return true;
    }
    return false;
}

// One click means different things by state. With nothing chosen, Pick(0) chooses slot 0; after
// ChooseOperator('/'), Pick(1) runs Step(0, '/', 1). Without an operator, Pick(1) would only move
// the choice, and a second Pick(0) would take it back.
void TCardPlay::Pick(int slot) {
    if (!FDealt || !FCombiner.Value(slot) || FCombiner.IsFinished()) {
        // No hand yet, the slot's value has gone into another, or one value
        // is left: nothing to combine it with.
        return;
    }
    if (FChosen == slot) {
        FChosen = -1;
        // An operator is kept only while a card is chosen, so wherever the choice is dropped the
        // operator goes with it.
        FOperator = QChar();
    } else if (FChosen >= 0 && !FOperator.isNull()) {
        Step(FChosen, FOperator, slot);
        return;
    } else {
        FChosen = slot;
        FActive = true;
        FParts.cards[std::size_t(slot)]->setFocus(Qt::MouseFocusReason);
    }
    Show();
}

// Drops the chosen card and operator but no step already made; the answer tells whether there was
// a choice to drop.
bool TCardPlay::TakeBackChoice() {
    if (FChosen < 0) {
        return false;
    }
    FChosen = -1;
    FOperator = QChar();
    Show();
    return true;
}

void TCardPlay::ChooseOperator(QChar op) {
    if (FChosen < 0) {
        return;
    }
    // Asked before the second card is picked, so the player hears at once that the rules leave the
    // operator out, and the earlier choice stands.
    if (!FCombiner.AllowsOperator(char(op.unicode()))) {
        if (OnNotice) {
            OnNotice(Tr(QT_TRANSLATE_NOOP("CardPlay", "不能这样算")),
                     RefusalText(zumeko::StepRefusal::PowerNotAllowed));
        }
        return;
    }
    // Choosing the same operator again takes it back.
    FOperator = FOperator == op ? QChar() : op;
    Show();
}

void TCardPlay::Step(int from, QChar op, int into) {
    const std::optional<zumeko::StepRefusal> why =
        FCombiner.Combine(from, char(op.unicode()), into);
    if (why) {
        // Nothing changes: the card and the operator stay chosen.
        if (OnNotice) {
            OnNotice(Tr(QT_TRANSLATE_NOOP("CardPlay", "不能这样算")), RefusalText(*why));
        }
        return;
    }
    FOperator = QChar();
    const bool finished = FCombiner.IsFinished();
    // The result stays chosen, so the next operator carries on from it. When one value is left
    // there is nothing to go on with.
    FChosen = finished ? -1 : into;
    // Uses setText, which does not emit textEdited; were it to count as typing, Leave would throw
    // away the step just made.
    ShowEntry();
    Show();
    FParts.cards[std::size_t(into)]->setFocus(Qt::MouseFocusReason);
    Announce(into, StepText(FCombiner.Steps().back()));
    // Comes last, so the handler finds the entry, the cards and the choice already up to date.
    if (finished && OnFinished) {
        OnFinished();
    }
}

bool TCardPlay::Undo() {
    if (!FCombiner.Undo()) {
        return false;
    }
    // The chosen slot may hold another value after the undo, so the choice is not carried over.
    // FActive stays set: the play goes on even with no step left.
    FChosen = -1;
    FOperator = QChar();
    ShowEntry();
    Show();
    Announce(-1, Tr(QT_TRANSLATE_NOOP("CardPlay", "撤销了一步")));
    return true;
}

// Undoes all steps but, unlike Leave, stays in the play and rewrites the entry to match. Does
// nothing when no play is on, which protects a typed answer.
void TCardPlay::StartOver() {
    if (!FActive) {
        return;
    }
    FCombiner.StartOver();
    FChosen = -1;
    FOperator = QChar();
    ShowEntry();
    Show();
    Announce(-1, Tr(QT_TRANSLATE_NOOP("CardPlay", "四张牌已还原")));
}

void TCardPlay::ShowEntry() {
    FParts.entry->setText(QString::fromStdString(FCombiner.EntryText()));
}

// A slot of -1 stands for news about the whole hand and is announced on the panel instead of a
// card.
void TCardPlay::Announce(int slot, const QString &text) {
    QWidget *at =
        slot >= 0 ? static_cast<QWidget *>(FParts.cards[std::size_t(slot)]) : FParts.panel;
    AnnounceAppended(at, 0, text);
}

void TCardPlay::MakeShowing() {
    // The strip is made last and so marks that covers and chips exist too. The panel, as their
    // parent, deletes them.
    if (FStrip) {
        return;
    }
    for (int slot = 0; slot < zumeko::kCombinerSlots; ++slot) {
        auto *cover = new TSlotCover(FParts.panel);
        cover->setObjectName(QStringLiteral("CardCover%1").arg(slot + 1));
        cover->hide();
        FCovers[std::size_t(slot)] = cover;
    }
    for (int slot = 0; slot < zumeko::kCombinerSlots; ++slot) {
        auto *chip = new TValueChip(FParts.panel);
        chip->setObjectName(QStringLiteral("ValueChip%1").arg(slot + 1));
        chip->hide();
        SetAccessibleHidden(chip);
        FChips[std::size_t(slot)] = chip;
    }
    FStrip = new TOperatorStrip(QStringLiteral("+-*/^"), FParts.panel);
    FStrip->setObjectName(QStringLiteral("OperatorStrip"));
    FStrip->setAccessibleName(Tr(QT_TRANSLATE_NOOP("CardPlay", "运算符")));
    FStrip->hide();
    SetAccessibleHidden(FStrip);
    connect(FStrip, &TOperatorStrip::Choose, this, [this](QChar op) {
        // The strip shows the choice as ChooseOperator leaves it.
        ChooseOperator(op);
        FStrip->SetChosen(FOperator);
    });
}

void TCardPlay::Show() {
    // Once the overlay exists it must be updated even with the play off, since that is how Leave
    // hides it and restores the numbers.
    if (!FActive && !FStrip) {
        return;  // nothing was ever shown over the cards
    }
    MakeShowing();
    for (int slot = 0; slot < zumeko::kCombinerSlots; ++slot) {
        ShowSlot(slot);
    }
    PlaceStrip();
}

void TCardPlay::ShowSlot(int slot) {
    const auto k = std::size_t(slot);
    TImage *card = FParts.cards[k];
    QLabel *value = FParts.values[k];
    TSlotCover *cover = FCovers[k];
    TValueChip *chip = FChips[k];
    const std::optional<zumeko::Fraction> held = FCombiner.Value(slot);
    const bool combined = FActive && FCombiner.IsCombined(slot);
    // During a play, a slot without a value is one that was merged into another. With FActive off
    // all three flags are false, which clears the slot's overlay.
    const bool empty = FActive && !held;
    const bool chosen = FActive && FChosen == slot;

    cover->FChosen = chosen;
    cover->FEmpty = empty;
    // Takes the card's geometry as it is, which fits only while the cards are direct children of
    // the panel, as the covers are.
    cover->setGeometry(
        card->geometry().adjusted(-kCoverMargin, -kCoverMargin, kCoverMargin, kCoverMargin));
    cover->setVisible(chosen || empty);
    cover->raise();
    cover->update();

    const QString shown = held ? QString::fromStdString(held->ToString()) : QString();
    chip->SetText(shown);
    chip->SetCentre(card->geometry().center());
    chip->setVisible(combined);
    SetAccessibleHidden(chip, !combined);
    chip->setAccessibleDescription(Tr(QT_TRANSLATE_NOOP("CardPlay", "%1上算出的值"))
                                       .arg(card->property("slotName").toString()));
    // Raised after the cover, so the computed value stays readable above the frame; PlaceStrip
    // then raises the strip above both.
    chip->raise();

    // The value under a card follows the play; whole again it is the card's.
    value->setText(FActive ? shown : QString::number(FValues[k]));
    QString state;
    if (empty) {
        state = Tr(QT_TRANSLATE_NOOP("CardPlay", "已用"));
    } else if (combined) {
        state = Tr(QT_TRANSLATE_NOOP("CardPlay", "算出 %1")).arg(shown);
    }
    if (chosen) {
        const QString mark = Tr(QT_TRANSLATE_NOOP("CardPlay", "已选中"));
        // A slot can be both computed and chosen, and then reads "算出 8/3，已选中".
        state = state.isEmpty() ? mark : state + Tr(QT_TRANSLATE_NOOP("CardPlay", "，")) + mark;
    }
    card->setAccessibleDescription(state);
}

void TCardPlay::PlaceStrip() {
    const bool shown = FActive && FChosen >= 0;
    SetAccessibleHidden(FStrip, !shown);
    if (!shown) {
        FStrip->hide();
        return;
    }
    FStrip->SetOffered(FRules.power ? QStringLiteral("+-*/^") : QStringLiteral("+-*/"));
    FStrip->SetChosen(FOperator);
    // In the gap beside the chosen card: on its right, the last card's on its left.
    const QRect card = FParts.cards[std::size_t(FChosen)]->geometry();
    const bool last = FChosen == zumeko::kCombinerSlots - 1;
    const QRect neighbour = FParts.cards[std::size_t(last ? FChosen - 1 : FChosen + 1)]->geometry();
    // QRect::right() is the last pixel inside, hence the + 1. A card at 10 with width 70 has
    // right() 79, so the gap starts at 80.
    const int gapLeft = last ? neighbour.right() + 1 : card.right() + 1;
    const int gapRight = last ? card.left() : neighbour.left();
    const QSize size = FStrip->sizeHint();
    // Centred in the gap: from 80 to 120 a strip 30 wide goes to 80 + (40 - 30) / 2 = 85. One 50
    // wide goes to 75 and overlaps both cards by 5.
    FStrip->move(gapLeft + (gapRight - gapLeft - size.width()) / 2,
                 card.top() + (card.height() - size.height()) / 2);
    FStrip->show();
    FStrip->raise();
}
