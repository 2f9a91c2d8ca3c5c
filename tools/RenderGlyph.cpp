// Build-time tool: renders an SVG picture into square pictures of the given sides,
// exactly as the program's SVG icons render it (see src/components/SvgIcon.cpp), so the
// program can show the button glyphs at the usual sizes without parsing the SVG at start.
//   zumeko-render-glyph INPUT.svg OUTPUT_BASE SIDE...
// writes OUTPUT_BASE.SIDE.argb (side x side premultiplied ARGB32 pixels, rows top to
// bottom, in this machine's byte order) for each side and OUTPUT_BASE.renders, the sides
// written, one a line.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // A pixmap needs an application; the offscreen platform is enough.
    QGuiApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QList<int> sides;
    for (qsizetype i = 3; i < args.size(); ++i) {
        bool ok = false;
        const int side = args[i].toInt(&ok);
        if (!ok || side < 1 || side > 1024) {
            sides.clear();
            break;
        }
        sides << side;
    }
    if (args.size() < 4 || sides.isEmpty()) {
        std::fprintf(stderr,
                     "usage: zumeko-render-glyph INPUT.svg OUTPUT_BASE SIDE... (1 to 1024)\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zumeko-render-glyph: %s is not a readable SVG picture\n",
                     qPrintable(args[1]));
        return 1;
    }
    QByteArray listing;
    for (const int side : sides) {
        // The same steps as the icon's own render.
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        {
            QPainter painter(&pixmap);
            painter.setRenderHint(QPainter::Antialiasing);
            renderer.render(&painter, QRectF(0, 0, side, side));
        }
        const QImage image = pixmap.toImage();
        if (image.format() != QImage::Format_ARGB32_Premultiplied) {
            std::fprintf(stderr, "zumeko-render-glyph: unexpected pixel format %d\n",
                         int(image.format()));
            return 1;
        }
        QFile out(QStringLiteral("%1.%2.argb").arg(args[2]).arg(side));
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "zumeko-render-glyph: cannot write %s\n",
                         qPrintable(out.fileName()));
            return 1;
        }
        for (int y = 0; y < side; ++y) {
            out.write(reinterpret_cast<const char *>(image.constScanLine(y)), qint64(side) * 4);
        }
        listing += QByteArray::number(side) + '\n';
    }
    QFile list(args[2] + QStringLiteral(".renders"));
    if (!list.open(QIODevice::WriteOnly) || list.write(listing) != listing.size()) {
        std::fprintf(stderr, "zumeko-render-glyph: cannot write %s\n", qPrintable(list.fileName()));
        return 1;
    }
    return 0;
}
