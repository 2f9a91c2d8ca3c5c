// The fortune draw's handlers: start, tick, step and speed. The draw itself
// is FFortune; Timer2 paces it and ListBox1 shows its lines.
#include <QListWidget>
#include <QPushButton>

#include "Unit1.h"
#include "components/AccessibleTree.h"
#include "components/Image.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "core/fortune.h"
#include "fortune/FortuneTexts.h"

void TForm1::Button2Click(QObject * /*Sender*/) {
    FFortune.Start();
    ListBox1->clear();
    for (const int line : FFortune.Lines()) {
        ListBox1->addItem(FortuneText(line));
    }
    // During a draw the timer is already on; its countdown runs on, so the
    // tick that was due draws the new draw's ace.
    Timer2->SetEnabled(true);
}

void TForm1::Timer2Timer(QObject * /*Sender*/) {
    const int suit = zumeko::DrawFortuneSuit(FClock);
    // Off before anything can fail, so a failing step stops the draw instead
    // of failing again at every tick.
    Timer2->SetEnabled(false);
    FFortune.Pick(suit);
    Button3Click(Button3);
}

void TForm1::Button3Click(QObject * /*Sender*/) {
    // The picture first: when it cannot be had the step ends here, with no
    // text added, the round not counted and the timer left off.
    LoadCardPicture(Image5, FFortune.PickedCard() + 1);
    // The list's text is its lines, each ended by a line break; a new line
    // starts where that text ends.
    int position = 0;
    for (int row = 0; row < ListBox1->count(); ++row) {
        position += int(ListBox1->item(row)->text().size()) + 1;
    }
    for (const int line : FFortune.Step()) {
        const QString text = FortuneText(line);
        ListBox1->addItem(text);
        // A screen reader reads each line of the draw as it comes.
        if (!text.isEmpty()) {
            AnnounceAppended(ListBox1, position, text + QLatin1Char('\n'));
        }
        position += int(text.size()) + 1;
    }
    if (FFortune.GoesOn()) {
        Timer2->SetEnabled(true);
    }
}

void TForm1::RadioGroup2Click(QObject * /*Sender*/) {
    if (const std::optional<int> interval = zumeko::FortuneIntervalMs(RadioGroup2->ItemIndex())) {
        Timer2->SetInterval(*interval);
    }
}
