// TMessageForm: a message in a window of the program's own, a TForm, so that it wears the
// skin as every other window does: a caption, a text of one or more lines, word-wrapped,
// and a row of buttons under it. It can stay up beside its owner (Show) or be waited for
// (Ask); Esc presses the last button.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "components/Form.h"

class QLabel;
class TBitBtn;
class TSkinData;
class TWinSkinForm;

class TMessageForm : public TForm {
    Q_OBJECT

public:
    // Wears `skinData`'s skin, now and whenever another loads (none: the plain face).
    explicit TMessageForm(TSkinData *skinData, QWidget *owner = nullptr);
    ~TMessageForm() override;

    // The message; '\n' starts a new line. The window takes the height it needs.
    void SetText(const QString &text);
    QString Text() const;

    // The buttons, left to right: the one at `defaultButton` has the focus when the window
    // shows, so Enter presses it; Esc presses the last.
    void SetButtons(const QStringList &captions, int defaultButton = 0);
    QList<TBitBtn *> Buttons() const { return FButtons; }

    // Gives the default button the focus.
    void FocusDefault();

    // Shown modal over its owner, waits until a button is pressed or the window is closed:
    // the button's index, or -1 when it was closed.
    int Ask();

    // The width of the text, as laid out: its longest line's, within these bounds, so a
    // short question stays a small box and a page of rules reads without breaking lines
    // that would fit.
    static constexpr int kMinTextWidth = 320;
    static constexpr int kMaxTextWidth = 430;
    // The lines' height against the face's own: a small face's lines would touch.
    static constexpr int kLineHeightPercent = 125;

signals:
    // A button was pressed; the window has closed.
    void Answered(int button);

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void Relayout();

    QLabel *FText = nullptr;
    QString FPlainText;  // as given; the label holds it as rich text, for the line height
    QList<TBitBtn *> FButtons;
    TWinSkinForm *FSkin = nullptr;
    int FAnswer = -1;
    int FDefault = 0;
};
