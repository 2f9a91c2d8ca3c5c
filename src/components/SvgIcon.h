// An icon drawn from an SVG picture, rendered when it is first painted and at
// the pixel size each painting asks for, so it stays crisp on any screen and
// costs nothing until it shows. A null icon when the picture cannot be read.
#pragma once

#include <QIcon>
#include <QString>

QIcon SvgIcon(const QString &svgPath);
