/*
 * Sizes the chip from its text and font and paints it as a pill; SetText, SetCentre and a font
 * change all go through Place, so size and position stay in step.
 */
#include "components/ValueChip.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int kPadX = 6;
constexpr int kPadY = 2;

}  // namespace

TValueChip::TValueChip(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont bold = font();
    bold.setBold(true);
    setFont(bold);
}

void TValueChip::SetText(const QString &text) {
    FText = text;
    setAccessibleName(text);
    Place();
    // A new text of the same size leaves the geometry unchanged, so the repaint must be asked for.
    update();
}

void TValueChip::SetCentre(const QPoint &centre) {
    FCentre = centre;
    Place();
}

QSize TValueChip::sizeHint() const {
    const QFontMetrics metrics(font());
    return QSize(metrics.horizontalAdvance(FText) + 2 * kPadX, metrics.height() + 2 * kPadY);
}

void TValueChip::Place() {
    const QSize size = sizeHint();
    // With a centre of (50, 40) and a size of 32 by 18 the top left corner is (34, 31).
    setGeometry(QRect(FCentre - QPoint(size.width() / 2, size.height() / 2), size));
}

void TValueChip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        Place();
    }
    QWidget::changeEvent(event);
}

void TValueChip::paintEvent(QPaintEvent * /*event*/) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a pixel in, so the one-pixel outline falls on whole pixels and is not cut off at the
    // edges.
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(area, area.height() / 2, area.height() / 2);
    // The window's own colours, so it reads under any skin: the highlight
    // behind the text in the highlight's text colour.
    painter.fillPath(shape, palette().color(QPalette::Active, QPalette::Highlight));
    painter.setPen(QPen(palette().color(QPalette::Active, QPalette::Shadow), 1));
    painter.drawPath(shape);
    painter.setPen(palette().color(QPalette::Active, QPalette::HighlightedText));
    painter.drawText(rect(), Qt::AlignCenter, FText);
}
