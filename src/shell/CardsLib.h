// TCardsLib: the card picture library as the windows use it: indexed once from cards.dll, which
// stays open, then asked for pictures by number, each read as it is asked for.
//
// Errors, here as everywhere in the windows: the core throws its errors as values (a kind and
// its figures); the window's classes catch them where they can say what went wrong and throw
// std::runtime_error with a message for the player, in the player's language, naming the file
// and the reason. TApplication shows whatever reaches a handler's edge.
#pragma once

#include <QImage>
#include <QString>
#include <optional>

#include "core/cardlib.h"

class TCardsLib {
public:
    // Reads the library at `path`, replacing any loaded before. Throws std::runtime_error
    // naming the file and the reason; no library is loaded then.
    void Load(const QString &path);
    bool IsLoaded() const { return FLibrary.has_value(); }
    QString Path() const { return FPath; }

    // The picture with that number, 32-bit ARGB; throws std::runtime_error when the library
    // is not loaded, lacks the number, or holds a damaged picture.
    QImage Picture(int number) const;

    // The decoder's pixels as a QImage (Format_ARGB32), for any other bitmap source.
    static QImage ToImage(const zumeko::Pixmap &pixmap);

private:
    std::optional<zumeko::CardLibrary> FLibrary;
    QString FPath;
    QString FError;  // why the last Load failed, for every later Picture
};
