// The colours and brushes of what the skin engine paints itself (a window's
// frame and background, the title bar). Pure functions of the parsed skin:
// they need no widget and no application. The controls are drawn by the
// skin's style (SkinStyle.h).
#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>

#include "core/skinfile.h"

QColor SkinColor(zumeko::Rgb colour);
// A fill spread over `area`: a plain colour, or a gradient along it.
QBrush SkinBrush(const zumeko::Fill &fill, const QRectF &area);
