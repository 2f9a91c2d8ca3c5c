// TForm3, the about window: a portrait, four numbered lines about the program
// and its maker, and three links. It has no code of its own and wears the
// skin of the main window's SkinData1.
#pragma once

#include "components/Form.h"

class QLabel;
class TFlatPanel;
class TImage;
class TSkinData;
class TWinSkinForm;
class TsuiURLLabel;

class TForm3 : public TForm {
    Q_OBJECT

public:
    // `skinData` is the skin the window follows; by default the main
    // window's SkinData1.
    explicit TForm3(TSkinData *skinData = nullptr, QWidget *parent = nullptr);
    ~TForm3() override;

    TFlatPanel *FlatPanel1 = nullptr;
    TWinSkinForm *WinSkinForm1 = nullptr;
    TImage *Image2 = nullptr;
    TsuiURLLabel *suiURLLabel1 = nullptr;
    TsuiURLLabel *suiURLLabel2 = nullptr;
    TsuiURLLabel *suiURLLabel3 = nullptr;
    TFlatPanel *FlatPanel2 = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *Label10 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label6 = nullptr;
};
