// What the skin's style paints with, shared by the files that paint one
// kind of control each: the skin's colours and fills as Qt brushes, and the
// box a skinned control is drawn in.
#pragma once

#include <QBrush>
#include <QColor>
#include <QMargins>
#include <QRect>
#include <QStyle>

#include "core/skinfile.h"

class QPainter;

namespace skinpaint {

QColor Colour(zumeko::Rgb c);
// A fill as the skin's look has always had it: a plain colour, or a gradient
// over the box it fills, its stops at positions given to the thousandth.
QBrush FillBrush(const zumeko::Fill &fill);

// One control's box in one state: its fill, caption colour and border.
struct Box {
    QBrush fill;
    QColor text;
    int border = 1;
    QColor edge;
    int radius = 0;
};

// The space between a box's outer edge and its contents: border and
// padding, the same in every state (a thicker focus border takes the
// padding's place).
constexpr QMargins kButtonContents(7, 2, 7, 2);
constexpr QMargins kEntryContents(4, 2, 4, 2);

// A push or tool button's box in `state`; `ownText` is the caption colour
// its owner chose, kept over the skin's when valid.
Box ButtonBox(const zumeko::Skin &skin, QStyle::State state, const QColor &ownText);

// The box: its fill inside a solid border of `box.border` pixels, rounded
// by `box.radius` where two corners fit side by side.
void DrawBox(QPainter *p, const QRect &rect, const Box &box);

}  // namespace skinpaint
