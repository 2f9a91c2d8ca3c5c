// The window's side of playing with the mouse (game/CardPlay.h): the card
// play made over the game panel, its keys (Alt+1 to Alt+4 choose a card,
// Ctrl+Backspace and 重来 in the game menu start over; Esc takes back the
// chosen card before it deals; Ctrl+Z on a card is the card play's own), and the played-out hand
// checked as a typed answer is, the round marked as answered with the mouse when that was its first
// right answer. The keys are the game panel's, live while it shows; in the
// entry Ctrl+Backspace keeps its editing meaning.
#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "Unit1.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
#include "game/CardPlay.h"

void TForm1::CreateCardPlay() {
    CardPlay1 = new TCardPlay(
        {FlatPanel3, {Image1, Image2, Image3, Image4}, {Label1, Label2, Label3, Label4}, Edit1},
        this);
    CardPlay1->setObjectName(QStringLiteral("CardPlay1"));
    CardPlay1->OnNotice = [this](const QString &title, const QString &message) {
        ShowNotice(title, message);
    };
    CardPlay1->OnFinished = [this] { CheckAnswer(zumeko::AnswerInput::Cards); };
    // A card chosen by mistake is let go as a menu is closed, by Esc; the
    // next Esc deals, as Esc does with nothing chosen.
    SetEscapeFirst([this] { return FlatPanel3->isVisible() && CardPlay1->TakeBackChoice(); });

    auto panelKey = [this](const char *name, const QKeySequence &key, auto handler) {
        auto *action = new QAction(FlatPanel3);
        action->setObjectName(QLatin1String(name));
        action->setShortcut(key);
        action->setShortcutContext(Qt::WindowShortcut);
        FlatPanel3->addAction(action);
        connect(action, &QAction::triggered, this, TApplication::Guarded(handler));
        return action;
    };
    const Qt::Key digits[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4};
    for (int slot = 0; slot < 4; ++slot) {
        panelKey(qPrintable(QStringLiteral("PickCard%1").arg(slot + 1)),
                 QKeySequence(Qt::ALT | digits[slot]), [this, slot] { CardPlay1->Pick(slot); });
    }

    StartOverItem = new QAction(tr("重来"), GameMenu);
    StartOverItem->setObjectName(QStringLiteral("StartOverItem"));
    StartOverItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Backspace));
    StartOverItem->setShortcutContext(Qt::WindowShortcut);
    GameMenu->insertAction(DifficultyMenu->menuAction(), StartOverItem);
    FlatPanel3->addAction(StartOverItem);
    connect(StartOverItem, &QAction::triggered, this,
            TApplication::Guarded([this] { CardPlay1->StartOver(); }));
}
