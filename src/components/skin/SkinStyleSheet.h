// The look of a skin as Qt draws it: the style sheet of each kind of control
// and the colours and brushes of what the engine paints itself. Pure
// functions of the parsed skin: they need no widget and no application.
#pragma once

#include <QBrush>
#include <QColor>
#include <QRectF>
#include <QString>

#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/skinfile.h"

QColor SkinColor(zumeko::Rgb colour);
// A fill spread over `area`: a plain colour, or a gradient along it.
QBrush SkinBrush(const zumeko::Fill &fill, const QRectF &area);

// The style sheet the skin gives a control of `kind`, none for the kinds the
// skin's style draws. `ownText` is the caption colour its owner chose, kept
// over the skin's when valid.
QString SkinControlSheet(TWinSkinForm::SkinControl kind, const zumeko::Skin &skin,
                         const QColor &ownText = QColor());
