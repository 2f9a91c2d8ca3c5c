#include "components/UrlLabel.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "components/AccessibleFactory.h"
#include "components/Application.h"

namespace {

// A link a screen reader can press, as the keyboard can.
class UrlLabelAccessible : public QAccessibleWidget {
public:
    explicit UrlLabelAccessible(TsuiURLLabel *label)
        : QAccessibleWidget(label, QAccessible::Link), FLabel(label) {}

    QString text(QAccessible::Text t) const override {
        const QString own = QAccessibleWidget::text(t);
        if (!own.isEmpty()) {
            return own;
        }
        if (t == QAccessible::Name) {
            return FLabel->text();
        }
        if (t == QAccessible::Description) {
            return FLabel->URL();
        }
        return own;
    }

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString &action) override {
        if (action == pressAction()) {
            FLabel->Follow();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    TsuiURLLabel *FLabel;
};

}  // namespace

QAccessibleInterface *TsuiURLLabel::Accessible(const QString &className, QObject *object) {
    return AccessibleFactory<TsuiURLLabel, UrlLabelAccessible>(className, object);
}

TsuiURLLabel::TsuiURLLabel(QWidget *parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
    // Tab reaches it; a click follows it without taking the focus.
    setFocusPolicy(Qt::TabFocus);
    setAutoFillBackground(false);
    setTextFormat(Qt::PlainText);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    Recolor();
}

void TsuiURLLabel::SetFontLinkColor(const QColor &color) {
    FLinkColor = color;
    Recolor();
}

void TsuiURLLabel::SetFontHoverColor(const QColor &color) {
    FHoverColor = color;
    Recolor();
}

// The colour goes into the label's own style sheet, which wins over any
// sheet a skin puts on the windows around it.
void TsuiURLLabel::Recolor() {
    setStyleSheet(QStringLiteral("TsuiURLLabel { color: %1; background: transparent; }")
                      .arg(CurrentColor().name(QColor::HexRgb)));
}

void TsuiURLLabel::paintEvent(QPaintEvent *event) {
    if (hasFocus()) {
        // A tint of the caption's colour behind it: the label is only as
        // big as its caption, so a frame would run through the letters.
        QPainter p(this);
        QColor tint = CurrentColor();
        tint.setAlpha(48);
        p.fillRect(rect(), tint);
    }
    QLabel::paintEvent(event);
}

void TsuiURLLabel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            if (!event->isAutoRepeat()) {
                Follow();
            }
            event->accept();
            return;
        default:
            QLabel::keyPressEvent(event);
    }
}

void TsuiURLLabel::enterEvent(QEnterEvent *event) {
    FHovered = true;
    Recolor();
    QLabel::enterEvent(event);
}

void TsuiURLLabel::leaveEvent(QEvent *event) {
    FHovered = false;
    FPressed = false;
    Recolor();
    QLabel::leaveEvent(event);
}

void TsuiURLLabel::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        FPressed = true;
    }
    QLabel::mousePressEvent(event);
}

void TsuiURLLabel::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = FPressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    FPressed = false;
    QLabel::mouseReleaseEvent(event);
    if (click) {
        Follow();
    }
}

void TsuiURLLabel::Follow() {
    if (!FURL.trimmed().isEmpty()) {
        TApplication::OpenUrl(QUrl(FURL));
    }
    emit Click();
}
