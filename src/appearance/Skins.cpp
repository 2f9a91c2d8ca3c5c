// The skin menu: popping it up under its button, and each item's choice:
// hand that skin's file to the engine and move the check mark to the item.
#include <QAction>
#include <QCursor>
#include <QDir>
#include <QMenu>
#include <algorithm>

#include "Unit1.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/skin/SkinData.h"
#include "shell/Shortcuts.h"

void TForm1::BitBtn4Click(QObject * /*Sender*/) {
    // The menu opens under its button, never over it: pressed from the
    // keyboard at the button's left edge, where the player's eyes are;
    // clicked, below the pointer (or the nearer end of the button, when the
    // pointer has left it).
    const QPoint under = BitBtn4->mapToGlobal(QPoint(0, BitBtn4->height()));
    if (PressedFromKeyboard(BitBtn4)) {
        PopupMenu1->popup(under);
    } else {
        const int x = std::clamp(QCursor::pos().x(), under.x(), under.x() + BitBtn4->width() - 1);
        PopupMenu1->popup(QPoint(x, under.y()));
    }
}

QString TForm1::SkinPath(const QString &skinName) const {
    return QDir(FProgramDir).filePath(QStringLiteral("skins/") + skinName + QStringLiteral(".skn"));
}

void TForm1::ChooseSkin(QAction *item) {
    try {
        SkinData1->SetSkinFile(SkinPath(item->data().toString()));
    } catch (const TSkinRefused &refusal) {
        TApplication::ReportSkinMessage(QString::fromStdString(refusal.what()));
    }
    // The mark moves whatever the engine made of the file.
    item->setChecked(true);
    for (QAction *other : {N1, N2, N3, N4, N5, N6}) {
        if (other != item) {
            other->setChecked(false);
        }
    }
}

void TForm1::N1Click(QObject * /*Sender*/) {
    ChooseSkin(N1);
}
void TForm1::N2Click(QObject * /*Sender*/) {
    ChooseSkin(N2);
}
void TForm1::N3Click(QObject * /*Sender*/) {
    ChooseSkin(N3);
}
void TForm1::N4Click(QObject * /*Sender*/) {
    ChooseSkin(N4);
}
void TForm1::N5Click(QObject * /*Sender*/) {
    ChooseSkin(N5);
}
void TForm1::N6Click(QObject * /*Sender*/) {
    ChooseSkin(N6);
}
