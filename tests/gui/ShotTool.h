// What the screenshot tools share: their options, the program folder they
// start the window in, where their messages go and the loop that takes and
// saves the shots asked for.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class TsuiMSNPopForm;

// A program folder with the card library and, if asked, the shipped skins
// (the build's own folder); without them, a temporary folder that holds only
// cards.dll.
QString ShotProgramDir(bool withSkins);

// Runs the tool on the offscreen platform unless the caller chose one: it
// needs no screen. Call it before making the application.
void DefaultToOffscreen();

// Sends error and skin messages to standard error, where whoever runs the
// tool reads them; nothing waits for a box to be closed.
void ReportToStandardError();

// Waits, up to three seconds, until `notice` has slid in and stands still.
void WaitForNotice(const TsuiMSNPopForm *notice);

// --out DIR (by default the screenshots folder beside the build's bin
// folder) and the other arguments, in order. --lang zh|en (zh by default)
// picks the language the windows are shot in.
struct ShotOptions {
    QString out;
    QStringList rest;
    // The tool's exit status when the options already ended it: --help or -h
    // printed the usage, or --lang named no language the program has.
    std::optional<int> done;
};
// The options of `args` (without the program's name), the out folder made,
// the language's catalogue installed and the entries' caret kept from
// blinking, under `tool`'s name.
ShotOptions ReadShotOptions(const char *tool, const QStringList &args, const QString &usage);

// Saves `image` as `path` and prints the path; says so on standard error,
// under `tool`'s name, when it cannot be written.
bool SaveShot(const QImage &image, const QString &path, const char *tool);

// Takes the shots named in options.rest, or all of `names` when none is
// named, and saves each as NAME.png in options.out; take(i) makes shot
// names[i]. A name not among `names` is said and counts as a failure.
// Returns the tool's exit status.
int TakeShots(const char *tool, const ShotOptions &options, const QStringList &names,
              const std::function<QImage(qsizetype)> &take);

// The whole of a tool that takes named shots: reads `args` (the program's
// name first), answers --help with the usage and the names, and takes the
// shots asked for. Returns the tool's exit status.
int RunShotTool(const char *tool, const QStringList &args, const QStringList &names,
                const std::function<QImage(qsizetype)> &take);

// The names of a tool's shots, in order: each shot has a `name`.
template <class Shots>
QStringList ShotNames(const Shots &shots) {
    QStringList names;
    for (const auto &shot : shots) {
        names << QString(shot.name);
    }
    return names;
}
