// TsuiMSNPopForm: the pop-up notice. A frameless, always-on-top little window
// with a title line, a centred word-wrapped message and a close box. Shown
// while hidden it slides up from its bottom edge over AnimateTime ms, stays
// StayTime ms and slides back down; shown while it is up it only takes the new
// title and message. Nothing blocks: the slides run on the event loop.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>
#include <QTimer>
#include <QWidget>

class QAbstractButton;
class QVariantAnimation;

class TsuiMSNPopForm : public QWidget {
    Q_OBJECT

public:
    enum class TPopState { Hidden, SlidingIn, Staying, SlidingOut };
    Q_ENUM(TPopState)

    // The owner window keeps the notice alive; the notice is a window of its
    // own, never a child control.
    explicit TsuiMSNPopForm(QWidget *owner = nullptr);
    ~TsuiMSNPopForm() override;

    void SetAnimateTime(int ms) { FAnimateTime = std::max(0, ms); }
    int AnimateTime() const { return FAnimateTime; }
    void SetStayTime(int ms) { FStayTime = std::max(0, ms); }
    int StayTime() const { return FStayTime; }
    // With AutoPosition the notice goes to the bottom-right corner of the
    // screen; without it, its top-left corner goes to (PositionX, PositionY).
    void SetAutoPosition(bool on) { FAutoPosition = on; }
    bool AutoPosition() const { return FAutoPosition; }
    void SetPositionX(int x) { FPositionX = x; }
    int PositionX() const { return FPositionX; }
    void SetPositionY(int y) { FPositionY = y; }
    int PositionY() const { return FPositionY; }
    // Whether a click on the notice's text hides it.
    void SetClickHide(bool on) { FClickHide = on; }
    bool ClickHide() const { return FClickHide; }

    void SetTitle(const QString &title);
    QString Title() const { return FTitle; }
    void SetMessageText(const QString &message);
    QString MessageText() const { return FMessage; }
    void SetTitleFont(const QFont &font, const QColor &color);
    QFont TitleFont() const { return FTitleFont; }
    QColor TitleColor() const { return FTitleColor; }
    void SetMessageFont(const QFont &font, const QColor &color);
    QFont MessageFont() const { return FMessageFont; }
    QColor MessageColor() const { return FMessageColor; }

    // Shows the notice with its current title and message (see above).
    void ShowPop();
    // Hides it at once, without a slide.
    void ClosePop();

    TPopState State() const { return FState; }
    // Where the notice stands when fully shown.
    QRect FullGeometry() const;
    QAbstractButton *CloseBox() const { return FCloseBox; }

    static constexpr int kWidth = 220;
    static constexpr int kHeight = 132;
    static constexpr int kTitleHeight = 24;

signals:
    void StateChanged(TsuiMSNPopForm::TPopState state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void SetState(TPopState state);
    void SlideTo(int targetHeight, int duration);
    void ApplyHeight(int visibleHeight);
    void SlideFinished();
    void StayOver();

    QString FTitle;
    QString FMessage;
    QFont FTitleFont;
    QFont FMessageFont;
    QColor FTitleColor{0, 0, 128};
    QColor FMessageColor{0, 0, 128};
    int FAnimateTime = 400;
    int FStayTime = 2000;
    int FPositionX = 200;
    int FPositionY = 200;
    bool FAutoPosition = false;
    bool FClickHide = false;

    TPopState FState = TPopState::Hidden;
    QRect FFull;
    QVariantAnimation *FSlide = nullptr;
    QTimer FStay;
    QAbstractButton *FCloseBox = nullptr;
};
