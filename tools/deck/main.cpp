// zumeko-deck: draws the deck into a card library (cards.dll) at build time, and makes a contact
// sheet of any card library so its pictures can be looked at in one image.
//
//   zumeko-deck write <cards.dll>
//   zumeko-deck sheet <cards.dll> <sheet.png> [scale [number...]]
//
// A sheet of chosen numbers shows just those, in one row, for a close look.
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <exception>
#include <map>
#include <stdexcept>

#include "DeckPainter.h"
#include "core/cardlib.h"

namespace {

// Rows end up packed without gaps, top row first; copying line by line keeps any padding in the
// QImage out. For 71 x 96, row 95 starts at pixel 6745.
zumeko::Pixmap ToPixmap(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    zumeko::Pixmap pixmap{argb.width(), argb.height(), {}};
    pixmap.pixels.resize(std::size_t(argb.width()) * argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        std::memcpy(pixmap.pixels.data() + std::size_t(y) * argb.width(), argb.constScanLine(y),
                    std::size_t(argb.width()) * 4);
    }
    return pixmap;
}

// `pixels` must hold width x height values. The new image starts uninitialised, and the loop
// overwrites each row.
QImage ToImage(const zumeko::Pixmap &pixmap) {
    QImage image(pixmap.width, pixmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < pixmap.height; ++y) {
        std::memcpy(image.scanLine(y), pixmap.pixels.data() + std::size_t(y) * pixmap.width,
                    std::size_t(pixmap.width) * 4);
    }
    return image;
}

// Builds the whole library in memory before opening the target, so an exception while drawing or
// encoding leaves an existing file as it was.
void Write(const QString &path) {
    std::vector<std::pair<int, std::vector<std::uint8_t>>> bitmaps;
    for (const int number : deck::DeckNumbers()) {
        zumeko::Pixmap picture = ToPixmap(deck::RenderPicture(number));
        // A viewer that ignores alpha shows the see-through corners white, not black.
        for (std::uint32_t &pixel : picture.pixels) {
            // Only alpha 0 matches, so partly covered edge pixels keep their colour.
            if ((pixel >> 24) == 0)
                pixel = 0x00FFFFFF;
        }
        bitmaps.emplace_back(number, zumeko::EncodeDib(picture, zumeko::DibEncoding::Argb32));
    }
    const std::vector<std::uint8_t> file = zumeko::WriteCardLibrary(bitmaps);
    QSaveFile out(path);
    // Stops at the first failure, a short write included. QSaveFile replaces the target only in
    // commit(), so a failed run does not leave half a library there.
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char *>(file.data()), qint64(file.size())) !=
            qint64(file.size()) ||
        !out.commit()) {
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 out.errorString().toStdString());
    }
}

// Faces in four rows by suit and rank, every other picture in rows after them, each with its
// number below, on card-table green.
void Sheet(const QString &libraryPath, const QString &pngPath, int scale, std::vector<int> chosen) {
    const zumeko::CardLibrary library =
        zumeko::CardLibrary::Open(QFile::encodeName(libraryPath).toStdString());
    // The map sorts by number and merges duplicates: asking for 58 3 3 shows 3, then 58.
    std::map<int, QImage> pictures;
    int cellWidth = 0;
    int cellHeight = 0;
    const bool all = chosen.empty();
    if (all)
        chosen = library.Numbers();
    for (const int number : chosen) {
        const QImage image = ToImage(library.Picture(number));
        pictures[number] = image;
        cellWidth = std::max(cellWidth, image.width());
        cellHeight = std::max(cellHeight, image.height());
    }
    constexpr int kColumns = 13;
    constexpr int kGap = 8;
    constexpr int kLabel = 14;
    std::map<int, QPoint> places;
    int nextOther = 0;
    for (const auto &entry : pictures) {
        const int n = entry.first;
        if (!all) {
            places[n] = QPoint(nextOther++, 0);
        } else if (n >= 1 && n <= 52) {
            // Number 14 gives column 0, row 1, and 52 gives column 12, row 3.
            places[n] = QPoint((n - 1) % 13, (n - 1) / 13);
        } else {
            // Rows 0 to 3 stay reserved for faces even when some are absent. The first other
            // picture goes to row 4, the fourteenth to row 5.
            places[n] = QPoint(nextOther % kColumns, 4 + nextOther / kColumns);
            ++nextOther;
        }
    }
    const int columns = all ? kColumns : nextOther;
    // Rounds up to whole rows: five backs give 4 + 17 / 13 = 5 rows, and no backs give 4.
    const int rows = all ? 4 + (nextOther + kColumns - 1) / kColumns : 1;
    const int w = cellWidth * scale;
    const int h = cellHeight * scale;
    // One gap before the first cell and one after each: 13 columns of 71 make 8 + 13 x 79 = 1035
    // pixels at scale 1.
    QImage sheet(kGap + columns * (w + kGap), kGap + rows * (h + kLabel + kGap),
                 QImage::Format_RGB32);
    sheet.fill(QColor(0x1E, 0x6B, 0x3A));
    QPainter p(&sheet);
    p.setPen(QColor(0xE8, 0xF2, 0xE8));
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (const auto &[number, image] : pictures) {
        const QPoint cell = places[number];
        const int x = kGap + cell.x() * (w + kGap);
        const int y = kGap + cell.y() * (h + kLabel + kGap);
        // Blended over the green, so transparent corners show the table. A picture smaller than
        // the cell sits at its top left, while labels follow the cell height and stay level.
        p.drawImage(QRect(x, y, image.width() * scale, image.height() * scale), image);
        p.drawText(QRect(x, y + h, w, kLabel), Qt::AlignCenter, QString::number(number));
    }
    p.end();
    if (!sheet.save(pngPath, "PNG")) {
        throw std::runtime_error("cannot write " + pngPath.toStdString());
    }
}

// Returns 2 so that main can write `return Usage()`; exceptions end with 1 instead.
int Usage() {
    std::fputs(
        "usage: zumeko-deck write <cards.dll>\n"
        "       zumeko-deck sheet <cards.dll> <sheet.png> [scale [number...]]\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char **argv) {
    // Drawing needs no display; the build runs this on machines without one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // This constructor picks the platform plugin, so the variable has to be set before it; a value
    // already in the environment is kept. Drawing the sheet's labels also needs the application
    // object.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        if (args.size() == 3 && args[1] == QLatin1String("write")) {
            Write(args[2]);
            return 0;
        }
        if (args.size() >= 4 && args[1] == QLatin1String("sheet")) {
            // toInt() gives 0 for text that is not a number, which the range check then rejects.
            const int scale = args.size() >= 5 ? args[4].toInt() : 1;
            if (scale < 1 || scale > 8)
                return Usage();
            // Stays empty when no numbers follow the scale, which Sheet takes as the whole
            // library.
            std::vector<int> chosen;
            for (qsizetype i = 5; i < args.size(); ++i) {
                bool ok = false;
                chosen.push_back(args[i].toInt(&ok));
                if (!ok)
                    return Usage();
            }
            Sheet(args[2], args[3], scale, chosen);
            return 0;
        }
        return Usage();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "zumeko-deck: %s\n", e.what());
        return 1;
    }
}
