// TTargetDialog, 目标点数: the number a hand must make, 1 to 100, chosen in a
// small window of its own, skinned like the other windows. 确定 or Enter
// hands the number over; 取消 or Esc leaves the rules as they were.
#pragma once

#include <functional>

#include "components/Form.h"

class QSpinBox;
class TBitBtn;
class TSkinData;
class TWinSkinForm;

class TTargetDialog : public TForm {
    Q_OBJECT

public:
    using Accepted = std::function<void(int target)>;

    TTargetDialog(Accepted accepted, TSkinData *skinData, QWidget *parent = nullptr);
    ~TTargetDialog() override;

    // Shows the dialog with `target` chosen and the focus on it.
    void Open(int target);
    // 确定: hands the number over and closes.
    void Accept();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    Accepted FAccepted;
    QSpinBox *FTarget = nullptr;
    TBitBtn *FOkButton = nullptr;
    TBitBtn *FCancelButton = nullptr;
    TWinSkinForm *WinSkinForm1 = nullptr;
};
