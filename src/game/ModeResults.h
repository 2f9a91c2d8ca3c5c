// TModeResultsWindow, the results of a way to play: a timed challenge's
// score, best and rank with the hands solved and missed, each with a
// solution; or the day's daily hands with the line to share, which 复制 and
// Ctrl+C put on the clipboard. Skinned like the other windows; Esc closes it.
#pragma once

#include <QString>

#include "components/Form.h"
#include "core/session.h"

class QLabel;
class QPlainTextEdit;
class TBitBtn;
class TSkinData;
class TWinSkinForm;

class TModeResultsWindow : public TForm {
    Q_OBJECT

public:
    explicit TModeResultsWindow(TSkinData *skinData, QWidget *parent = nullptr);
    ~TModeResultsWindow() override;

    void ShowChallenge(const zumeko::ChallengeResult &result);
    void ShowDaily(const zumeko::CivilDate &date,
                   const std::array<zumeko::DealtHand, zumeko::kDailyHandCount> &hands,
                   const zumeko::DailyResult &result);
    // The daily line to share ("Zumeko 每日 2027-01-02 ●●●○● 1:42"); empty for a challenge.
    const QString &ShareLine() const { return FShareLine; }
    // Puts the line to share on the clipboard.
    void CopyLine();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *FHeadline = nullptr;
    QPlainTextEdit *FDetails = nullptr;
    TBitBtn *FCopyButton = nullptr;
    TBitBtn *FCloseButton = nullptr;
    TWinSkinForm *WinSkinForm1 = nullptr;
    QString FShareLine;
};
