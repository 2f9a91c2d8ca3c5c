// TCardsLib: the card picture library as the windows use it: indexed once from cards.dll, which
// stays open, then asked for pictures by number, each read as it is asked for. Load never throws
// and keeps the reason of a failure; Picture throws a std::runtime_error whose message names the
// file and the reason.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "core/cardlib.h"

class TCardsLib {
public:
    // Reads the library at `path`, replacing any loaded before. On failure Error() holds a
    // complete message for the player, naming the file.
    bool Load(const QString &path);
    bool IsLoaded() const { return FLibrary.has_value(); }
    QString Path() const { return FPath; }
    QString Error() const { return FError; }

    // The picture with that number, 32-bit ARGB; throws std::runtime_error when the library
    // is not loaded, lacks the number, or holds a damaged picture.
    QImage Picture(int number) const;

    // The decoder's pixels as a QImage (Format_ARGB32), for any other bitmap source.
    static QImage ToImage(const zumeko::Pixmap &pixmap);

private:
    std::optional<zumeko::CardLibrary> FLibrary;
    QString FPath;
    QString FError;
};
