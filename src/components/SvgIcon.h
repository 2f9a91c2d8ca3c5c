// An icon drawn from an SVG picture at every likely device pixel ratio, so
// it stays crisp on any screen; a null icon when the picture cannot be read.
#pragma once

#include <QIcon>
#include <QString>

QIcon SvgIcon(const QString &svgPath);
