// The fortune draw's handlers: start, tick, step and speed. The draw's state
// is FortuneSlot, FortuneRound, Timer2 and the lines of ListBox1.
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include <stdexcept>
#include <string>

#include "Unit1.h"
#include "components/Image.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/fortune.h"

namespace {

// The CardIndex on line `slot` of the order memo, counted from 0.
int FortuneOrderAt(const QPlainTextEdit &memo, int slot) {
    const QTextBlock line = memo.document()->findBlockByNumber(slot);
    if (!line.isValid()) {
        throw std::runtime_error("抽牌顺序表没有第 " + std::to_string(slot) + " 行。");
    }
    return zumeko::ParseFortuneOrderLine(line.text().toStdString());
}

}  // namespace

void TForm1::Button2Click(QObject * /*Sender*/) {
    ListBox1->clear();
    ListBox1->addItem(QString());
    FortuneSlot = 0;
    FortuneRound = 0;
    // During a draw the timer is already on; its countdown runs on, so the
    // tick that was due draws the new draw's ace.
    Timer2->SetEnabled(true);
}

void TForm1::Timer2Timer(QObject * /*Sender*/) {
    const int suit = zumeko::DrawFortuneSuit(FClock);
    // Off before anything can fail, so a failing step stops the draw instead
    // of failing again at every tick.
    Timer2->SetEnabled(false);
    FortuneSlot = zumeko::FortuneSlotOf(suit, FortuneRound);
    Button3Click(Button3);
}

void TForm1::Button3Click(QObject * /*Sender*/) {
    const int card = FortuneOrderAt(*Memo1, FortuneSlot);
    // The picture first: when it cannot be had the step ends here, with no
    // text added, the round not counted and the timer left off.
    LoadCardPicture(Image5, card + 1);
    for (const std::string &line : zumeko::FortuneLines(card)) {
        ListBox1->addItem(QString::fromStdString(line));
    }
    ++FortuneRound;
    if (zumeko::FortuneDrawGoesOn(FortuneRound)) {
        Timer2->SetEnabled(true);
    }
}

void TForm1::RadioGroup2Click(QObject * /*Sender*/) {
    if (const std::optional<int> interval = zumeko::FortuneIntervalMs(RadioGroup2->ItemIndex())) {
        Timer2->SetInterval(*interval);
    }
}
