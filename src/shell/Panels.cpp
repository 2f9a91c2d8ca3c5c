// Switching between the game panel and the fortune panel, and showing the
// about window. Switching touches only the panels' visibility: timers, lists
// and counters on the hidden panel carry on.
#include <QFrame>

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
}

void TForm1::BitBtn5Click(QObject * /*Sender*/) {
    if (!Form3) {
        return;
    }
    Form3->ShowOver(this);
}
