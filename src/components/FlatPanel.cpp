/*
 * Draws a one-pixel frame in the colours shown now; each colour setter stores its value and asks
 * for a repaint.
 */
#include "components/FlatPanel.h"

#include <QPainter>

TFlatPanel::TFlatPanel(QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_NoSystemBackground, false);
}

void TFlatPanel::SetColorHighLight(const QColor &color) {
    FHighLight = color;
    update();
}

void TFlatPanel::SetColorShadow(const QColor &color) {
    FShadow = color;
    update();
}

void TFlatPanel::SetSkinFrameColor(const QColor &color) {
    FSkinFrame = color;
    update();
}

void TFlatPanel::paintEvent(QPaintEvent *) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(ShownHighLight());
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    // The shadow edges come second and so own the shared top-right and bottom-left corner pixels;
    // swapping the order would give those to the highlight.
    painter.setPen(ShownShadow());
    painter.drawLine(right, 0, right, bottom);
    painter.drawLine(0, bottom, right, bottom);
}
