#include "components/MsnPopForm.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QVariantAnimation>

namespace {

// The small close box on the title line, drawn by hand so it looks the same
// under every style.
class NoticeCloseBox : public QAbstractButton {
public:
    explicit NoticeCloseBox(QWidget *parent) : QAbstractButton(parent) {
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(TsuiMSNPopForm::tr("关闭"));
        setToolTip(TsuiMSNPopForm::tr("关闭"));
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        const bool hot = underMouse() || isDown();
        p.setPen(QColor(40, 70, 140));
        p.setBrush(hot ? QColor(255, 255, 255) : QColor(236, 242, 252));
        p.drawRoundedRect(box, 2, 2);
        QPen cross(hot ? QColor(190, 30, 30) : QColor(30, 50, 110), 1.6);
        cross.setCapStyle(Qt::RoundCap);
        p.setPen(cross);
        const QRectF inner = box.adjusted(4, 4, -4, -4);
        p.drawLine(inner.topLeft(), inner.bottomRight());
        p.drawLine(inner.topRight(), inner.bottomLeft());
    }
};

class NoticeAccessible : public QAccessibleWidget {
public:
    explicit NoticeAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::Notification) {}
};

QAccessibleInterface *NoticeAccessibleFactory(const QString &className, QObject *object) {
    if (className == QLatin1String("TsuiMSNPopForm") && object && object->isWidgetType()) {
        return new NoticeAccessible(static_cast<QWidget *>(object));
    }
    return nullptr;
}

QFont DefaultNoticeFont() {
    QFont font(QStringLiteral("宋体"));
    font.setPixelSize(13);
    return font;
}

}  // namespace

TsuiMSNPopForm::TsuiMSNPopForm(QWidget *owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                         Qt::WindowDoesNotAcceptFocus) {
    static const bool installed = [] {
        QAccessible::installFactory(NoticeAccessibleFactory);
        return true;
    }();
    (void)installed;

    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    FTitleFont = DefaultNoticeFont();
    FMessageFont = DefaultNoticeFont();
    resize(kWidth, kHeight);

    FCloseBox = new NoticeCloseBox(this);
    FCloseBox->setObjectName(QStringLiteral("CloseBox"));
    FCloseBox->setGeometry(kWidth - 21, 4, 16, 16);
    connect(FCloseBox, &QAbstractButton::clicked, this, &TsuiMSNPopForm::ClosePop);

    FSlide = new QVariantAnimation(this);
    connect(FSlide, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { ApplyHeight(value.toInt()); });
    connect(FSlide, &QVariantAnimation::finished, this, &TsuiMSNPopForm::SlideFinished);

    FStay.setSingleShot(true);
    connect(&FStay, &QTimer::timeout, this, &TsuiMSNPopForm::StayOver);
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

QRect TsuiMSNPopForm::FullGeometry() const {
    if (FAutoPosition) {
        if (QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            return QRect(area.right() - kWidth + 1, area.bottom() - kHeight + 1, kWidth, kHeight);
        }
    }
    return QRect(FPositionX, FPositionY, kWidth, kHeight);
}

void TsuiMSNPopForm::ShowPop() {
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
            FSlide->stop();
            SetState(TPopState::SlidingIn);
            SlideTo(kHeight, FAnimateTime * (kHeight - height()) / kHeight);
            break;
        case TPopState::Hidden:
            FFull = FullGeometry();
            SetState(TPopState::SlidingIn);
            ApplyHeight(FAnimateTime > 0 ? 1 : kHeight);
            show();
            raise();
            SlideTo(kHeight, FAnimateTime);
            break;
    }
    QAccessibleEvent shown(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
}

void TsuiMSNPopForm::ClosePop() {
    FSlide->stop();
    FStay.stop();
    hide();
    SetState(TPopState::Hidden);
}

void TsuiMSNPopForm::SetState(TPopState state) {
    if (state == FState) {
        return;
    }
    FState = state;
    emit StateChanged(state);
}

void TsuiMSNPopForm::SlideTo(int targetHeight, int duration) {
    if (duration <= 0) {
        ApplyHeight(targetHeight);
        // Finish through the event loop, as a real slide would.
        QTimer::singleShot(0, this, [this, targetHeight] {
            if (height() == targetHeight &&
                (FState == TPopState::SlidingIn || FState == TPopState::SlidingOut)) {
                SlideFinished();
            }
        });
        return;
    }
    FSlide->setStartValue(height());
    FSlide->setEndValue(targetHeight);
    FSlide->setDuration(duration);
    FSlide->start();
}

void TsuiMSNPopForm::ApplyHeight(int visibleHeight) {
    // The bottom edge stays put; the top rises as more of the notice shows,
    // so the title line is the first thing to appear.
    const int h = std::clamp(visibleHeight, 1, kHeight);
    setGeometry(FFull.x(), FFull.y() + kHeight - h, kWidth, h);
}

void TsuiMSNPopForm::SlideFinished() {
    if (FState == TPopState::SlidingIn) {
        ApplyHeight(kHeight);
        SetState(TPopState::Staying);
        FStay.start(FStayTime);
    } else if (FState == TPopState::SlidingOut) {
        hide();
        SetState(TPopState::Hidden);
    }
}

void TsuiMSNPopForm::StayOver() {
    if (FState != TPopState::Staying) {
        return;
    }
    SetState(TPopState::SlidingOut);
    SlideTo(0, FAnimateTime);
}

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
    QLinearGradient body(0, kTitleHeight, 0, kHeight);
    body.setColorAt(0, QColor(255, 255, 255));
    body.setColorAt(1, QColor(214, 228, 250));
    p.fillRect(full, body);

    QLinearGradient band(0, 0, 0, kTitleHeight);
    band.setColorAt(0, QColor(176, 204, 246));
    band.setColorAt(1, QColor(128, 168, 232));
    const QRect titleRect(1, 1, kWidth - 2, kTitleHeight - 1);
    p.fillRect(titleRect, band);
    p.setPen(QColor(92, 128, 200));
    p.drawLine(1, kTitleHeight, kWidth - 2, kTitleHeight);

    p.setPen(QColor(40, 70, 140));
    p.drawRect(full.adjusted(0, 0, -1, -1));

    p.setFont(FTitleFont);
    p.setPen(FTitleColor);
    const QRect titleText = titleRect.adjusted(8, 0, -28, 0);
    p.drawText(titleText, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
               p.fontMetrics().elidedText(FTitle, Qt::ElideRight, titleText.width()));

    p.setFont(FMessageFont);
    p.setPen(FMessageColor);
    const QRect messageRect(10, kTitleHeight + 8, kWidth - 20, kHeight - kTitleHeight - 16);
    p.drawText(messageRect, Qt::AlignCenter | Qt::TextWordWrap, FMessage);
}
