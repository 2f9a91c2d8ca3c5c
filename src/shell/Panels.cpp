// Switching between the game panel and the fortune panel, and showing the
// about window, which is built the first time it is asked for. Switching
// touches only the panels' visibility: timers, lists and counters on the
// hidden panel carry on.
#include <QFrame>
#include <QLineEdit>

#include "Unit1.h"
#include "Unit3.h"
#include "components/FlatPanel.h"

void TForm1::BitBtn6Click(QObject * /*Sender*/) {
    Panel1->show();
    FlatPanel3->hide();
}

void TForm1::Button1Click(QObject * /*Sender*/) {
    FlatPanel3->show();
    Panel1->hide();
    // Back at the game, the player types next.
    Edit1->setFocus();
}

void TForm1::BitBtn5Click(QObject * /*Sender*/) {
    if (!Form3) {
        // Built now rather than at start, it takes the loaded skin at once and
        // follows every later one; it lives until the program ends and does
        // not keep the program running.
        Form3 = new TForm3(SkinData1);
        Form3->setAttribute(Qt::WA_QuitOnClose, false);
    }
    Form3->ShowOver(this);
}
