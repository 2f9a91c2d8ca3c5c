// Build-time tool: renders an SVG picture into a square PNG of a given size, so the
// desktop's fixed-size icons are all drawn from the one vector source.
//   zumeko-render-icon INPUT.svg OUTPUT.png SIZE
#include <QImage>
#include <QPainter>
#include <QStringList>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[]) {
    // No application object: the icon is paths only, and rendering paths into an image
    // needs neither a display nor fonts, so the tool runs quietly on any build machine.
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool sizeOk = false;
    const int size = args.size() == 4 ? args[3].toInt(&sizeOk) : 0;
    if (!sizeOk || size < 1 || size > 4096) {
        std::fprintf(stderr, "usage: zumeko-render-icon INPUT.svg OUTPUT.png SIZE (1 to 4096)\n");
        return 2;
    }
    QSvgRenderer renderer(args[1]);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "zumeko-render-icon: %s is not a readable SVG picture\n",
                     qPrintable(args[1]));
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args[2], "PNG")) {
        std::fprintf(stderr, "zumeko-render-icon: cannot write %s\n", qPrintable(args[2]));
        return 1;
    }
    return 0;
}
