// TsuiMSNPopForm: the pop-up notice. A frameless, always-on-top little window
// with a title line, a centred word-wrapped message and a close box. Shown
// while hidden it slides up from its bottom edge over AnimateTime ms, stays
// StayTime ms and slides back down; shown while it is up it only takes the new
// title and message. While the mouse is over it, it stays; it leaves StayTime
// ms after the mouse left it. Nothing blocks: the notice follows its clock on
// the event loop, and a test can hand it a clock of its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QGradientStops>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <limits>

class QAbstractButton;
class QAccessibleInterface;

class TsuiMSNPopForm : public QWidget {
    Q_OBJECT

public:
    enum class TPopState { Hidden, SlidingIn, Staying, SlidingOut };
    Q_ENUM(TPopState)

    // The colours the notice is painted in.
    struct TPopLook {
        QGradientStops titleBand;  // the title line's ground
        Qt::Orientation titleBandOrientation = Qt::Vertical;
        QGradientStops body;  // the message's ground, top to bottom
        QColor border;        // the outline
        QColor titleLine;     // the line under the title
        // Text colours; an invalid colour leaves the font's colour.
        QColor titleText;
        QColor messageText;
        // The close box at rest (an invalid face shows the band) and under
        // the mouse.
        QColor closeFace, closeGlyph, closeHotFace, closeHotGlyph;
    };
    // The look without a skin: a blue title line over a white-to-blue body.
    static TPopLook PlainLook();

    // A steady clock in milliseconds; only differences between its readings
    // count.
    using Clock = std::function<qint64()>;

    // The owner window keeps the notice alive; the notice is a window of its
    // own, never a child control.
    explicit TsuiMSNPopForm(QWidget *owner = nullptr);
    ~TsuiMSNPopForm() override;

    // The screen reader's view of a notice, a notification (a QAccessible
    // factory; TApplication installs it).
    static QAccessibleInterface *Accessible(const QString &className, QObject *object);

    void SetAnimateTime(int ms) { FAnimateTime = std::max(0, ms); }
    int AnimateTime() const { return FAnimateTime; }
    void SetStayTime(int ms) { FStayTime = std::max(0, ms); }
    int StayTime() const { return FStayTime; }
    // With AutoPosition the notice goes to the bottom-right corner of the
    // screen (the anchor's screen, when there is an anchor); without it,
    // see FullGeometry.
    void SetAutoPosition(bool on) { FAutoPosition = on; }
    bool AutoPosition() const { return FAutoPosition; }
    void SetPositionX(int x) { FPositionX = x; }
    int PositionX() const { return FPositionX; }
    void SetPositionY(int y) { FPositionY = y; }
    int PositionY() const { return FPositionY; }
    // Whether a click on the notice's text hides it.
    void SetClickHide(bool on) { FClickHide = on; }
    bool ClickHide() const { return FClickHide; }

    // Ties the notice to a window (see FullGeometry). `keepClear` names the
    // parts of the window the notice must not cover, in the window's
    // coordinates; `useFixed` says whether (PositionX, PositionY) may still
    // be used (by default it may). While the notice is up it moves with the
    // window. A null window unties it.
    using KeepClear = std::function<QList<QRect>()>;
    using UseFixed = std::function<bool()>;
    void SetAnchor(QWidget *window, KeepClear keepClear = {}, UseFixed useFixed = {});
    QWidget *Anchor() const { return FAnchor; }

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
    void SetLook(const TPopLook &look);
    const TPopLook &Look() const { return FLook; }

    // The clock the slides and the stay follow; an empty one restores the
    // real clock. Set it while the notice is hidden.
    void SetClock(Clock clock);
    // Brings the notice up to date with its clock. Its own timer calls this
    // while it is up.
    void Tick();

    // Shows the notice with its current title and message (see above).
    void ShowPop();
    // Shows it as ShowPop does, and it stays at least `stayMs` (StayTime if
    // that is longer) after it is fully up: a notice shown while another is up
    // gets its own full stay from now, instead of what was left of the other's.
    void ShowPopFor(int stayMs);
    // Hides it at once, without a slide.
    void ClosePop();

    TPopState State() const { return FState; }
    bool Hovered() const { return FHovered; }
    // Where the notice stands when fully shown. Without an anchor: at
    // (PositionX, PositionY). With one, the first of these spots that lies
    // wholly on the anchor's screen and covers nothing it must keep clear:
    // (PositionX, PositionY) while the anchor allows it; inside the window,
    // kMargin from its bottom-right corner, then its bottom-left, top-right
    // and top-left ones; beside the window on its right, its left, below it
    // and above it. When no spot lies wholly on the screen, the same spots
    // pushed onto it; failing that too, the one that covers least.
    QRect FullGeometry() const;
    // The message as the notice draws it, line by line, centred in its room:
    // word-wrapped, never inside a word nor inside a quoted name.
    QStringList MessageLines() const;
    QAbstractButton *CloseBox() const { return FCloseBox; }

    static constexpr int kWidth = 220;
    static constexpr int kHeight = 132;
    static constexpr int kTitleHeight = 24;
    static constexpr int kMargin = 8;
    // How often the notice looks at its clock while it slides and while it
    // stays.
    static constexpr int kSlideTickMs = 15;
    static constexpr int kStayTickMs = 100;

signals:
    void StateChanged(TsuiMSNPopForm::TPopState state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    static QRect MessageRoom();
    void SetState(TPopState state);
    void StartSlide(TPopState state, int targetHeight, int duration, qint64 start);
    void ComeBack();
    void ApplyHeight(int visibleHeight);
    void FollowAnchor();
    qint64 Now() const;

    QString FTitle;
    QString FMessage;
    QFont FTitleFont;
    QFont FMessageFont;
    QColor FTitleColor{0, 0, 128};
    QColor FMessageColor{0, 0, 128};
    TPopLook FLook;
    int FAnimateTime = 400;
    int FStayTime = 2000;
    int FThisStay = 2000;  // the stay of the notice up now
    int FPositionX = 200;
    int FPositionY = 200;
    bool FAutoPosition = false;
    bool FClickHide = false;

    QPointer<QWidget> FAnchor;
    KeepClear FKeepClear;
    UseFixed FUseFixed;
    Clock FClock;

    TPopState FState = TPopState::Hidden;
    QRect FFull;
    // The slide under way: from which height to which, from when, how long.
    int FSlideFrom = 0;
    int FSlideTo = 0;
    qint64 FSlideStart = 0;
    int FSlideDuration = 0;
    // When the stay began and when the mouse last left the notice.
    qint64 FStayStart = 0;
    qint64 FLeftAt = std::numeric_limits<qint64>::min();
    bool FHovered = false;
    QTimer FTick;
    QAbstractButton *FCloseBox = nullptr;
};
