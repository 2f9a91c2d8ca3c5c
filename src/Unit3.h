// TForm3, the about window: a portrait, four numbered lines about the program
// and its maker, and three links, which Tab reaches and Enter or Space
// follows. Esc closes it. It wears the skin it is given (the main window's).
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
    // `skinData` is the skin the window follows; none leaves the plain look.
    explicit TForm3(TSkinData *skinData = nullptr, QWidget *parent = nullptr);
    ~TForm3() override;

    // Shows the window in front; a hidden one first goes centred over
    // `window` (when given), a shown one stays where the player put it.
    void ShowOver(const QWidget *window);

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
