/*
 * Shows a small notice window that slides up from its bottom edge, stays readable for a while,
 * slides down again and hides. FState is the step it is in; Tick compares the clock with that
 * step's start and moves on when its time is up, called by the FTick timer and before a show or a
 * hover is acted on. FFull is the place of the whole notice, and the window's current height is
 * how far it has slid, which a new slide starts from. FullGeometry chooses that place around the
 * anchor window, and painting draws the full notice whatever part of it is visible.
 */
#include "components/MsnPopForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include "components/AccessibleFactory.h"
#include "components/ScreenArea.h"

namespace {

// The small close box on the title line, drawn by hand so it looks the same
// under every style.
class NoticeCloseBox : public QAbstractButton {
public:
    explicit NoticeCloseBox(TsuiMSNPopForm *parent) : QAbstractButton(parent), FNotice(parent) {
        // A click must not take the keyboard from the window the user is working in; the notice
        // refuses the focus for the same reason.
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(TsuiMSNPopForm::tr("关闭"));
        setToolTip(TsuiMSNPopForm::tr("关闭"));
        // Makes Qt repaint the box when the mouse enters or leaves, which paintEvent needs to
        // switch between its plain and hot colours.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Half a pixel in on each side, so that the one-pixel outline falls on whole pixels
        // instead of being smeared over two by the antialiasing.
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool hot = underMouse() || isDown();
        const TsuiMSNPopForm::TPopLook &look = FNotice->Look();
        const QColor face = hot ? look.closeHotFace : look.closeFace;
        p.setPen(look.border);
        // A look may leave the face colour invalid; the box is then not filled and the title band
        // shows through.
        p.setBrush(face.isValid() ? QBrush(face) : QBrush(Qt::NoBrush));
        p.drawRoundedRect(box, 2, 2);
        QPen cross(hot ? look.closeHotGlyph : look.closeGlyph, 1.6);
        cross.setCapStyle(Qt::RoundCap);
        p.setPen(cross);
        const QRectF inner = box.adjusted(4, 4, -4, -4);
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
    }

private:
    TsuiMSNPopForm *FNotice;
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

// Milliseconds since the first call, from a timer started once. Only differences between readings
// mean anything, and setting the system's time does not disturb them.
qint64 SteadyMs() {
    static const QElapsedTimer started = [] {
        QElapsedTimer timer;
        timer.start();
        return timer;
    }();
    return started.elapsed();
}

// Where `w`'s top-left corner stands on the screen, from the windows' own
// geometry: asking the window system (mapToGlobal) can answer a stale place
// under a scale factor while a window manager is still placing the window.
QPoint OnScreen(const QWidget *w, QPoint local) {
    const QWidget *window = w->window();
    return window->geometry().topLeft() + w->mapTo(window, local);
}

// How many pixels of `spot` lie over the rectangles of `keepClear`.
qint64 CoveredArea(const QRect &spot, const QList<QRect> &keepClear) {
    qint64 covered = 0;
    for (const QRect &r : keepClear) {
        const QRect both = spot & r;
        // Rectangles that do not meet give an empty intersection and add 0. Where two kept-clear
        // rectangles overlap, the shared pixels count twice; the sum only serves to compare spots.
        covered += qint64(both.width()) * both.height();
    }
    return covered;
}

QFont DefaultNoticeFont() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    return font;
}

}  // namespace

// The look until SetLook gives another. It sets no text colours; for an invalid one paintEvent
// takes the colour given with the font.
TsuiMSNPopForm::TPopLook TsuiMSNPopForm::PlainLook() {
    TPopLook look;
    look.titleBand = {{0, QColor(176, 204, 246)}, {1, QColor(128, 168, 232)}};
    look.body = {{0, QColor(255, 255, 255)}, {1, QColor(214, 228, 250)}};
    look.border = QColor(40, 70, 140);
    look.titleLine = QColor(92, 128, 200);
    look.closeFace = QColor(236, 242, 252);
    look.closeGlyph = QColor(30, 50, 110);
    look.closeHotFace = QColor(255, 255, 255);
    look.closeHotGlyph = QColor(190, 30, 30);
    return look;
}

QAccessibleInterface *TsuiMSNPopForm::Accessible(const QString &className, QObject *object) {
    return AccessibleFactory<TsuiMSNPopForm, NoticeAccessible>(className, object);
}

TsuiMSNPopForm::TsuiMSNPopForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus),
      FLook(PlainLook()) {
    // Together with the window flags, lets the notice appear while typing goes on in the active
    // window.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FTitleFont = DefaultNoticeFont();
    FMessageFont = DefaultNoticeFont();
    resize(kWidth, kHeight);

    FCloseBox = new NoticeCloseBox(this);
    FCloseBox->setObjectName(QStringLiteral("CloseBox"));
    // With its 16 pixels the box ends 5 short of the right edge. The title's text stops before it,
    // so a change here needs the right inset in paintEvent checked too.
    FCloseBox->setGeometry(kWidth - 21, 4, 16, 16);
    connect(FCloseBox, &QAbstractButton::clicked, this, &TsuiMSNPopForm::ClosePop);

    connect(&FTick, &QTimer::timeout, this, &TsuiMSNPopForm::Tick);
}

TsuiMSNPopForm::~TsuiMSNPopForm() = default;

void TsuiMSNPopForm::SetTitle(const QString &title) {
    FTitle = title;
    setAccessibleName(title);
    update();
}

void TsuiMSNPopForm::SetMessageText(const QString &message) {
    FMessage = message;
    setAccessibleDescription(message);
    update();
}

// The colour counts only while the look has no valid title colour of its own.
void TsuiMSNPopForm::SetTitleFont(const QFont &font, const QColor &color) {
    FTitleFont = font;
    FTitleColor = color;
    update();
}

void TsuiMSNPopForm::SetMessageFont(const QFont &font, const QColor &color) {
    FMessageFont = font;
    FMessageColor = color;
    update();
}

void TsuiMSNPopForm::SetLook(const TPopLook &look) {
    FLook = look;
    update();
    FCloseBox->update();
}

// An empty clock brings back the steady one. The stored start times are readings of the clock in
// use when they were taken, so change it while no notice is up.
void TsuiMSNPopForm::SetClock(Clock clock) {
    FClock = std::move(clock);
}

qint64 TsuiMSNPopForm::Now() const {
    return FClock ? FClock() : SteadyMs();
}

// The rectangles from `keepClear` are in the anchor's own coordinates, and are asked for again at
// each placing. An empty `useFixed` counts as yes. The former anchor loses the filter, so its
// moves no longer place the notice.
void TsuiMSNPopForm::SetAnchor(QWidget *window, KeepClear keepClear, UseFixed useFixed) {
    if (FAnchor) {
        FAnchor->removeEventFilter(this);
    }
    FAnchor = window;
    FKeepClear = std::move(keepClear);
    FUseFixed = std::move(useFixed);
    if (window) {
        window->installEventFilter(this);
    }
    FollowAnchor();
}

bool TsuiMSNPopForm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == FAnchor && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
        FollowAnchor();
    }
    return QWidget::eventFilter(watched, event);
}

// A notice that is up goes along when its window moves.
void TsuiMSNPopForm::FollowAnchor() {
    // Nothing to move: ShowPop works out the place afresh when it brings up a hidden notice.
    if (FState == TPopState::Hidden) {
        return;
    }
    const QRect full = FullGeometry();
    if (full != FFull) {
        FFull = full;
        // The height is kept, so a slide under way continues at the new place.
        ApplyHeight(height());
    }
}

// Tries places in order: the corner of the available area when FAutoPosition is on, the fixed
// position when there is no anchor or no known area, the fixed position again if it is allowed, on
// screen and clear, then eight spots around the anchor, and last the one that covers least.
QRect TsuiMSNPopForm::FullGeometry() const {
    const QRect fixed(FPositionX, FPositionY, kWidth, kHeight);
    const QRect area = AvailableArea(FAnchor);
    if (FAutoPosition && !area.isEmpty()) {
        // QRect's right() and bottom() are the last pixel inside, hence the + 1: with right() at
        // 1919 and a width of 200, x is 1720 and the last column is 1919.
        return QRect(area.right() - kWidth + 1, area.bottom() - kHeight + 1, kWidth, kHeight);
    }
    if (!FAnchor || area.isEmpty()) {
        return fixed;
    }

    const QWidget *window = FAnchor->window();
    QList<QRect> keepClear;
    if (FKeepClear) {
        for (const QRect &r : FKeepClear()) {
            keepClear << QRect(OnScreen(FAnchor, r.topLeft()), r.size());
        }
    }
    const auto clear = [&](const QRect &spot) {
        return std::none_of(keepClear.begin(), keepClear.end(),
                            [&](const QRect &r) { return spot.intersects(r); });
    };

    if ((!FUseFixed || FUseFixed()) && area.contains(fixed) && clear(fixed)) {
        return fixed;
    }

    const QRect inner(OnScreen(FAnchor, QPoint(0, 0)), FAnchor->size());
    // The spots beside a top-level window are measured from its native frame, so they do not lie
    // on its border; the inside spots use the area without the frame.
    const QRect outer = window == FAnchor ? FAnchor->frameGeometry() : inner;
    const QSize size(kWidth, kHeight);
    const int m = kMargin;
    // The order is the preference: the first spot that is wholly on screen and clear wins.
    const QList<QRect> spots = {
        // Inside the window.
        QRect(QPoint(inner.right() - m - kWidth + 1, inner.bottom() - m - kHeight + 1), size),
        QRect(QPoint(inner.left() + m, inner.bottom() - m - kHeight + 1), size),
        QRect(QPoint(inner.right() - m - kWidth + 1, inner.top() + m), size),
        QRect(QPoint(inner.left() + m, inner.top() + m), size),
        // Beside it, level with its bottom or its right edge.
        QRect(QPoint(outer.right() + 1 + m, outer.bottom() - kHeight + 1), size),
        QRect(QPoint(outer.left() - m - kWidth, outer.bottom() - kHeight + 1), size),
        QRect(QPoint(outer.right() - kWidth + 1, outer.bottom() + 1 + m), size),
        QRect(QPoint(outer.right() - kWidth + 1, outer.top() - m - kHeight), size),
    };
    for (const QRect &spot : spots) {
        if (area.contains(spot) && clear(spot)) {
            return spot;
        }
    }
    // No spot fits, so each is pushed into the area and the least covering one is taken. The first
    // always replaces the starting maximum, and on a tie the earlier spot stays.
    QRect best;
    qint64 bestCovered = std::numeric_limits<qint64>::max();
    for (const QRect &spot : spots) {
        const QRect pushed = ClampedInto(spot, area);
        const qint64 covered = CoveredArea(pushed, keepClear);
        if (covered < bestCovered) {
            best = pushed;
            bestCovered = covered;
        }
    }
    return best;
}

void TsuiMSNPopForm::ShowPopFor(int stayMs) {
    Tick();  // where it stands now
    // A notice already staying begins its stay again from now; the old leaving time is dropped so
    // that it plays no part in the new stay's end.
    if (FState == TPopState::Staying) {
        FStayStart = Now();
        FLeftAt = std::numeric_limits<qint64>::min();
    }
    ShowPop();
    // Set after ShowPop, which puts the usual time here for a hidden notice. `stayMs` can only
    // lengthen the stay: with a usual 3000, 8000 gives 8000 and 1000 gives 3000.
    FThisStay = std::max(FStayTime, stayMs);
}

void TsuiMSNPopForm::ShowPop() {
    Tick();  // where it stands now
    switch (FState) {
        case TPopState::SlidingIn:
        case TPopState::Staying:
            // The new text replaces the old; the slide and the stay go on
            // as they were.
            update();
            break;
        case TPopState::SlidingOut:
            // Leaving: come back up from where it is and stay afresh, so the
            // new notice can be read.
            ComeBack();
            break;
        case TPopState::Hidden:
            FThisStay = FStayTime;
            // Must come before ApplyHeight, which places the window from FFull. The height of 1 is
            // in turn what StartSlide takes as the slide's beginning.
            FFull = FullGeometry();
            FLeftAt = std::numeric_limits<qint64>::min();
            // The mark can be left over: enterEvent sets it even when its own Tick has just closed
            // the notice, and it would hold this stay open.
            FHovered = false;
            ApplyHeight(1);
            show();
            raise();
            StartSlide(TPopState::SlidingIn, kHeight, FAnimateTime, Now());
            break;
    }
    // Sent on each call, also when the notice is already up, so that a screen reader learns of the
    // replaced text.
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

// Hides at once from any state, without a slide. The window is already hidden when StateChanged is
// emitted.
void TsuiMSNPopForm::ClosePop() {
    FTick.stop();
    hide();
    FHovered = false;
    SetState(TPopState::Hidden);
}

void TsuiMSNPopForm::SetState(TPopState state) {
    if (state == FState) {
        return;
    }
    FState = state;
    emit StateChanged(state);
}

// `start` may lie in the past: Tick passes the moment the previous step ended, so a late look does
// not lengthen the whole.
void TsuiMSNPopForm::StartSlide(TPopState state, int targetHeight, int duration, qint64 start) {
    FSlideFrom = height();
    FSlideTo = targetHeight;
    FSlideStart = start;
    FSlideDuration = std::max(0, duration);
    SetState(state);
    // A slide of no time still ends through the event loop, as a real one
    // would.
    FTick.start(FSlideDuration > 0 ? kSlideTickMs : 0);
}

// Each step ends at a set time, however late the look at the clock comes,
// and the next step starts from there.
void TsuiMSNPopForm::Tick() {
    // One reading serves the whole loop, which may pass several steps. With slides of 500, a stay
    // of 3000 and a start at 0, a first look at 3700 finds the slide in over at 500, the stay over
    // at 3500, and the slide out 200 in.
    const qint64 now = Now();
    for (;;) {
        switch (FState) {
            case TPopState::Hidden:
                // Also ends a timer that was started after the notice had been hidden.
                FTick.stop();
                return;
            case TPopState::SlidingIn:
            case TPopState::SlidingOut: {
                const qint64 gone = now - FSlideStart;
                if (gone < FSlideDuration) {
                    // Multiplied before dividing, in 64 bits: from 1 to 101 over 500 ms, 125 ms in
                    // gives 1 + 100 * 125 / 500 = 26. A duration of 0 never gets here, so there is
                    // no division by zero.
                    ApplyHeight(FSlideFrom + int((FSlideTo - FSlideFrom) * gone / FSlideDuration));
                    return;
                }
                if (FState == TPopState::SlidingOut) {
                    ClosePop();
                    return;
                }
                // The last look may have come well before the slide's end, so the full height is
                // set here; the slide out starts from it.
                ApplyHeight(kHeight);
                FStayStart = FSlideStart + FSlideDuration;
                SetState(TPopState::Staying);
                break;
            }
            case TPopState::Staying: {
                // The stay cannot end under the mouse. The timer is left running, because
                // leaveEvent starts none and relies on the next tick to go on.
                if (FHovered) {
                    return;
                }
                // Leaving gives a whole new stay: begun at 500, left at 2000, with 3000 to stay,
                // it ends at 5000. A visit that ended during the slide in changes nothing, as
                // FStayStart is then the later.
                const qint64 stayEnd = std::max(FStayStart, FLeftAt) + FThisStay;
                if (now < stayEnd) {
                    // Look again at the end of the stay, or sooner.
                    FTick.start(int(std::clamp<qint64>(stayEnd - now, 1, kStayTickMs)));
                    return;
                }
                StartSlide(TPopState::SlidingOut, 0, FAnimateTime, stayEnd);
                break;
            }
        }
    }
}

void TsuiMSNPopForm::ApplyHeight(int visibleHeight) {
    // The bottom edge stays put; the top rises as more of the notice shows,
    // so the title line is the first thing to appear.
    const int h = std::clamp(visibleHeight, 1, kHeight);
    // With FFull at y 600 and a full height of 100, a visible 30 gives y 670. At least one row is
    // kept, so a slide to 0 ends with ClosePop hiding the window.
    setGeometry(FFull.x(), FFull.y() + kHeight - h, kWidth, h);
}

// Back up from where it is, at the pace of a full slide.
void TsuiMSNPopForm::ComeBack() {
    // Only the missing part takes time: at 60 of 100 pixels and 500 ms for a full slide, it takes
    // 500 * 40 / 100 = 200 ms.
    StartSlide(TPopState::SlidingIn, kHeight, FAnimateTime * (kHeight - height()) / kHeight, Now());
}

void TsuiMSNPopForm::enterEvent(QEnterEvent *event) {
    // Before the hover is noted: a stay already over must turn into a slide out first, so that it
    // is caught below and not frozen.
    Tick();
    FHovered = true;
    // Caught on its way out: back up, so it can be read.
    if (FState == TPopState::SlidingOut) {
        ComeBack();
    }
    QWidget::enterEvent(event);
}

void TsuiMSNPopForm::leaveEvent(QEvent *event) {
    // While FHovered is still set, so that the time spent under the mouse does not end the stay
    // before FLeftAt is known.
    Tick();
    if (FHovered) {
        FHovered = false;
        FLeftAt = Now();
    }
    QWidget::leaveEvent(event);
}

// A left click hides the notice only with FClickHide. The close box gets its own presses, so it
// works without that setting.
void TsuiMSNPopForm::mousePressEvent(QMouseEvent *event) {
    if (FClickHide && event->button() == Qt::LeftButton) {
        ClosePop();
    }
    event->accept();
}

void TsuiMSNPopForm::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Painted as the full notice; while sliding only its top part is inside
    // the window.
    const QRect full(0, 0, kWidth, kHeight);
    // The gradient begins under the title; the rows above take its first colour and are mostly
    // covered by the band.
    QLinearGradient body(0, kTitleHeight, 0, kHeight);
    body.setStops(FLook.body);
    p.fillRect(full, body);

    const QRect titleRect(1, 1, kWidth - 2, kTitleHeight - 1);
    QLinearGradient band = FLook.titleBandOrientation == Qt::Horizontal
                               ? QLinearGradient(titleRect.left(), 0, titleRect.right(), 0)
                               : QLinearGradient(0, 0, 0, kTitleHeight);
    band.setStops(FLook.titleBand);
    p.fillRect(titleRect, band);
    p.setPen(FLook.titleLine);
    p.drawLine(1, kTitleHeight, kWidth - 2, kTitleHeight);

    p.setPen(FLook.border);
    // A one-pixel outline reaches one pixel beyond the rectangle's size, so it is drawn one
    // smaller to stay inside the window.
    p.drawRect(full.adjusted(0, 0, -1, -1));

    p.setFont(FTitleFont);
    p.setPen(FLook.titleText.isValid() ? FLook.titleText : FTitleColor);
    // Leaves 8 pixels on the left and keeps clear of the close box on the right; a longer title is
    // cut with an ellipsis.
    const QRect titleText = titleRect.adjusted(8, 0, -28, 0);
    p.drawText(titleText, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               p.fontMetrics().elidedText(FTitle, Qt::ElideRight, titleText.width()));

    p.setFont(FMessageFont);
    p.setPen(FLook.messageText.isValid() ? FLook.messageText : FMessageColor);
    const QRect room = MessageRoom();
    const QStringList lines = MessageLines();
    const QFontMetrics metrics(FMessageFont);
    // Centres the block of lines: three of 14 in a room of 60 start 9 below its top. Text taller
    // than the room starts at the top, so its beginning stays readable.
    int y = room.top() + std::max(0, (room.height() - int(lines.size()) * metrics.height()) / 2);
    for (const QString &line : lines) {
        p.drawText(QRect(room.left(), y, room.width(), metrics.height()),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, line);
        y += metrics.height();
    }
}

QRect TsuiMSNPopForm::MessageRoom() {
    return QRect(10, kTitleHeight + 8, kWidth - 20, kHeight - kTitleHeight - 16);
}

// Splits the message at its own line breaks, then wraps each paragraph to the room's width in the
// message font. The same font must be used for drawing, or the lines would not fit as measured.
QStringList TsuiMSNPopForm::MessageLines() const {
    // A quoted name (a button's caption, an expression) is one word to the
    // reader: its characters are joined so that a line never ends inside it,
    // Chinese ones included, which may otherwise break between any two.
    constexpr QChar kJoiner(0x2060);
    QString joined;
    bool quoted = false;
    for (const QChar c : FMessage) {
        const bool opens = c == QChar(0x201C) || c == QChar(0x300C) || c == QChar(0x2018);
        const bool closes = c == QChar(0x201D) || c == QChar(0x300D) || c == QChar(0x2019);
        // The joiner goes before each character after the opening mark, but not before a closing
        // mark or a line break. One flag is kept, not a depth: the first closing mark of any of
        // the three kinds ends the quotation.
        if (quoted && !closes && c != QLatin1Char('\n') && !joined.isEmpty()) {
            joined += kJoiner;
        }
        joined += c;
        if (closes) {
            quoted = false;
        } else if (opens) {
            quoted = true;
        }
    }
    QStringList lines;
    for (const QString &paragraph : joined.split(QLatin1Char('\n'))) {
        // An empty line is kept as one, so blank lines in the message still take up their height.
        if (paragraph.isEmpty()) {
            lines << QString();
            continue;
        }
        QTextLayout layout(paragraph, FMessageFont);
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's start and length are read: only then does
            // the layout decide which text it holds and where the next line begins.
            line.setLineWidth(MessageRoom().width());
            // The positions count the joiners, so the piece is cut out first and cleaned
            // afterwards. The space left at a break is trimmed, as it would push the centred line
            // aside.
            lines << paragraph.mid(line.textStart(), line.textLength()).remove(kJoiner).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}
