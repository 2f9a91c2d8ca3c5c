/*
 * Carries a screenshot tool from its arguments to its exit status. RunShotTool reads the options,
 * and unless those already ended the run, TakeShots calls the tool's `take` for each wanted index
 * and SaveShot writes the picture. Saved paths go to standard output and complaints to standard
 * error. The plain program folder and the translation catalogue are static, so they last for the
 * whole run. DefaultToOffscreen has to come before the application is made, the functions that ask
 * for the application's folder after it.
 */
#include "ShotTool.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <cstdio>

#include "components/Application.h"
#include "components/MsnPopForm.h"
#include "i18n/Language.h"

QString ShotProgramDir(bool withSkins) {
    static QTemporaryDir plain;
    if (withSkins) {
        return QCoreApplication::applicationDirPath();
    }
    // The folder is shared by all calls, so the library is copied only when it is not there yet.
    const QString cards = plain.filePath("cards.dll");
    if (!QFile::exists(cards)) {
        QFile::copy(QDir(QCoreApplication::applicationDirPath()).filePath("cards.dll"), cards);
    }
    return plain.path();
}

void DefaultToOffscreen() {
    // A variable that is set but empty counts as unset here.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

void ReportToStandardError() {
    TApplication::SetReporter([](const QString &caption, const QString &message) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
    });
    TApplication::SetSkinMessageSink(
        [](const QString &text) { std::fprintf(stderr, "skin: %s\n", qPrintable(text)); });
}

ShotOptions ReadShotOptions(const char *tool, const QStringList &args, const QString &usage) {
    ShotOptions options;
    options.out = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../screenshots");
    std::optional<zumeko::i18n::Language> language = zumeko::i18n::Language::Chinese;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option that takes a value counts only with an argument after it; a last `--out` lands
        // in `rest` like a name.
        if (args[i] == "--out" && i + 1 < args.size()) {
            options.out = args[++i];
        } else if (args[i] == "--lang" && i + 1 < args.size()) {
            language = zumeko::i18n::ParseLanguage(args[++i]);
        } else if (args[i] == "--help" || args[i] == "-h") {
            std::printf("%s\n", qPrintable(usage));
            options.done = 0;
            return options;
        } else {
            options.rest << args[i];
        }
    }
    // Kept for the whole run: the windows are translated while they are shot.
    static QTranslator catalogue;
    // Tested after the loop, so `--lang xx --help` still prints the usage and ends with 0. The
    // empty language must be ruled out before it is dereferenced.
    if (!language || !zumeko::i18n::LoadCatalogue(catalogue, *language)) {
        std::fprintf(stderr, "%s: --lang takes zh or en\n", tool);
        options.done = 2;
        return options;
    }
    QCoreApplication::installTranslator(&catalogue);
    // A caret that blinks would be in or out of a picture by the moment it
    // is taken; kept still, two runs give the same pictures.
    QApplication::setCursorFlashTime(0);
    // Reached only when the run goes on: neither --help nor a refused language makes the folder.
    QDir().mkpath(options.out);
    return options;
}

bool SaveShot(const QImage &image, const QString &path, const char *tool) {
    if (!image.save(path)) {
        std::fprintf(stderr, "%s: cannot write %s\n", tool, qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

int TakeShots(const char *tool, const ShotOptions &options, const QStringList &names,
              const std::function<QImage(qsizetype)> &take) {
    int failures = 0;
    // Unknown names are told before the first shot and do not stop the known ones: with shots a
    // and b, the arguments `b x` report x, save b.png and return 1.
    for (const QString &name : options.rest) {
        if (!names.contains(name)) {
            std::fprintf(stderr, "%s: no shot named %s\n", tool, qPrintable(name));
            ++failures;
        }
    }
    // Shots come in the order of `names`, not of the arguments, and a name given twice is shot
    // once.
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (!options.rest.isEmpty() && !options.rest.contains(names[i])) {
            continue;
        }
        if (!SaveShot(take(i), QDir(options.out).filePath(names[i] + ".png"), tool)) {
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}

int RunShotTool(const char *tool, const QStringList &args, const QStringList &names,
                const std::function<QImage(qsizetype)> &take) {
    const ShotOptions options =
        ReadShotOptions(tool, args.mid(1),
                        QStringLiteral("usage: %1 [--out DIR] [--lang zh|en] [NAME...]\nshots: %2")
                            .arg(QLatin1String(tool), names.join(QLatin1Char(' '))));
    // Asks whether `done` holds a value, not whether it is nonzero: the 0 of --help ends the run
    // too.
    return options.done ? *options.done : TakeShots(tool, options, names, take);
}

void WaitForNotice(const TsuiMSNPopForm *notice) {
    QElapsedTimer wait;
    wait.start();
    // qWait handles events between looks, which lets the notice move. After the three seconds this
    // returns without a word, whatever the state.
    while (notice->State() != TsuiMSNPopForm::TPopState::Staying && wait.elapsed() < 3000) {
        QTest::qWait(20);
    }
}
