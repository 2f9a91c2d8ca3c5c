// An icon drawn from an SVG picture, rendered when it is first painted and at
// the pixel size each painting asks for, so it stays crisp on any screen and
// costs nothing until it shows. A null icon when the picture cannot be read.
#pragma once

#include <QIcon>
#include <QString>

QIcon SvgIcon(const QString &svgPath);

// The SVG picture at `svgPath` drawn to fill `size` pixels, premultiplied, on a clear
// ground; a null image when it cannot be read. Drawn by Qt's SVG image plugin, so
// the SVG library is loaded only when a picture is drawn, never at start-up.
QImage RenderSvg(const QString &svgPath, QSize size);
