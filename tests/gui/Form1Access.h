// The main window as its tests reach it: each control found by its
// objectName, the way UI tests and accessibility tools find a control, and
// the state no control shows through the window's test accessor.
#pragma once

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtGlobal>

#include "Unit1.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "components/XPBarMenu.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "game/RecordsWindow.h"

struct TForm1TestAccess {
    // The library the window draws its pictures from; a test may load
    // another one into it.
    static TCardsLib &CardsLib(TForm1 &form) { return form.FCardsLib; }
    static const zumeko::Round &Round(const TForm1 &form) { return form.FSession.CurrentRound(); }
    static const zumeko::FortuneDraw &Fortune(const TForm1 &form) { return form.FFortune; }
    static const QList<QIcon> &ImageList1(const TForm1 &form) { return form.ImageList1; }
    // The statistics window, once ShowRecords has made it.
    static TRecordsWindow *RecordsWindow(const TForm1 &form) { return form.FRecordsWindow; }
    // The play of the cards with the mouse.
    static TCardPlay *CardPlay(const TForm1 &form) { return form.CardPlay1; }
};

// The child of `root` named `name`; a missing or renamed control ends the
// test at once, naming it.
template <class T>
T *Named(const QObject &root, const char *name) {
    T *found = root.findChild<T *>(QLatin1String(name));
    if (!found) {
        qFatal("%s has no %s of the expected type", qPrintable(root.objectName()), name);
    }
    return found;
}

// Every control of the main window, by the name it carries.
struct Form1Controls {
    explicit Form1Controls(const TForm1 &f)
        : FlatPanel3(Named<TFlatPanel>(f, "FlatPanel3")),
          Image1(Named<TImage>(f, "Image1")),
          Image2(Named<TImage>(f, "Image2")),
          Image3(Named<TImage>(f, "Image3")),
          Image4(Named<TImage>(f, "Image4")),
          Label1(Named<QLabel>(f, "Label1")),
          Label2(Named<QLabel>(f, "Label2")),
          Label3(Named<QLabel>(f, "Label3")),
          Label4(Named<QLabel>(f, "Label4")),
          Button6(Named<QPushButton>(f, "Button6")),
          Edit2(Named<QLineEdit>(f, "Edit2")),
          Label5(Named<QLabel>(f, "Label5")),
          Edit1(Named<QLineEdit>(f, "Edit1")),
          BitBtn1(Named<TBitBtn>(f, "BitBtn1")),
          BitBtn2(Named<TBitBtn>(f, "BitBtn2")),
          BitBtn3(Named<TBitBtn>(f, "BitBtn3")),
          BitBtn4(Named<TBitBtn>(f, "BitBtn4")),
          BitBtn5(Named<TBitBtn>(f, "BitBtn5")),
          BitBtn6(Named<TBitBtn>(f, "BitBtn6")),
          Panel1(Named<QFrame>(f, "Panel1")),
          Image5(Named<TImage>(f, "Image5")),
          Button1(Named<QPushButton>(f, "Button1")),
          Button2(Named<QPushButton>(f, "Button2")),
          RadioGroup2(Named<TRadioGroup>(f, "RadioGroup2")),
          ListBox1(Named<QListWidget>(f, "ListBox1")),
          Memo1(Named<QPlainTextEdit>(f, "Memo1")),
          Button3(Named<QPushButton>(f, "Button3")),
          Timer1(Named<TTimer>(f, "Timer1")),
          Timer2(Named<TTimer>(f, "Timer2")),
          suiMSNPopForm1(Named<TsuiMSNPopForm>(f, "suiMSNPopForm1")),
          SkinData1(Named<TSkinData>(f, "SkinData1")),
          WinSkinForm1(Named<TWinSkinForm>(f, "WinSkinForm1")),
          PopupMenu1(Named<QMenu>(f, "PopupMenu1")),
          XPBarMenu1(Named<TXPBarMenu>(f, "XPBarMenu1")),
          N1(Named<QAction>(f, "N1")),
          N2(Named<QAction>(f, "N2")),
          N3(Named<QAction>(f, "N3")),
          N4(Named<QAction>(f, "N4")),
          N5(Named<QAction>(f, "N5")),
          N6(Named<QAction>(f, "N6")) {}

    TFlatPanel *FlatPanel3;
    TImage *Image1, *Image2, *Image3, *Image4;
    QLabel *Label1, *Label2, *Label3, *Label4;
    QPushButton *Button6;
    QLineEdit *Edit2;
    QLabel *Label5;
    QLineEdit *Edit1;
    TBitBtn *BitBtn1, *BitBtn2, *BitBtn3, *BitBtn4, *BitBtn5, *BitBtn6;
    QFrame *Panel1;
    TImage *Image5;
    QPushButton *Button1, *Button2;
    TRadioGroup *RadioGroup2;
    QListWidget *ListBox1;
    QPlainTextEdit *Memo1;
    QPushButton *Button3;
    TTimer *Timer1, *Timer2;
    TsuiMSNPopForm *suiMSNPopForm1;
    TSkinData *SkinData1;
    TWinSkinForm *WinSkinForm1;
    QMenu *PopupMenu1;
    TXPBarMenu *XPBarMenu1;
    QAction *N1, *N2, *N3, *N4, *N5, *N6;
};
