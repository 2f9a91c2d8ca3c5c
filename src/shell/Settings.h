// The choices a player expects to find again at the next start: the skin,
// the fortune speed, the difficulty and the rules. They are kept with QSettings in
// $XDG_CONFIG_HOME/zumeko/zumeko.conf (~/.config/zumeko/ by default), each
// written as soon as it changes. Nothing is written until the player
// changes something, and a value that cannot be read counts as never set.
// A settings file that is not a regular file, is a link or is over its
// bound is never opened: it is left as it is, the player is told at the
// start, and the game goes on with the defaults, remembering nothing.
// QSettings reads and writes a private copy of the bytes checked and read
// (core/settings.h), and a change replaces the file in one rename, so a
// link or pipe put in its place after the check is never read or followed.
#pragma once

#include <QString>
#include <memory>

class QSettings;

class TSettings {
public:
    // The settings file, for the folder the environment names now.
    static QString FilePath();

    // The keys: the skin's file name; slow, medium or fast; any, easy,
    // medium or hard.
    static constexpr char kSkin[] = "appearance/skin";
    static constexpr char kFortuneSpeed[] = "fortune/speed";
    static constexpr char kDifficulty[] = "game/difficulty";
    static constexpr char kChallengeSeconds[] = "game/challenge";
    // The rules: 10 or 11-13; a whole number from 1 to 100; on or off.
    static constexpr char kFaces[] = "rules/jqk";
    static constexpr char kTarget[] = "rules/target";
    static constexpr char kPower[] = "rules/power";

    // Why the settings file may not be opened now, for the player (the
    // window tells it once, at its start); empty when it may.
    static QString Refusal();
    // The settings file opened for reading several keys at once, or none
    // when it may not be opened.
    static std::unique_ptr<QSettings> Open();
    // The settings file opened for keeping values, its folder made first;
    // none when it may not be opened or the folder cannot be made.
    static std::unique_ptr<QSettings> OpenForWriting();

    // The kept text of `key`, or an empty one; the second form reads from a
    // file already open (none: the file may not be opened).
    static QString Value(const char *key);
    static QString Value(const QSettings *settings, const char *key);
    // Keeps `value` under `key`; a file that cannot be written only means
    // the choice is not remembered.
    static void SetValue(const char *key, const QString &value);
};
