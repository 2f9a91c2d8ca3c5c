/*
 * Builds a temporary home once per process and points the environment at it during static
 * initialisation. The path getter goes through the same function-local static, so whichever comes
 * first creates the folder.
 */
#include "TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "shell/Settings.h"

namespace {

struct TemporaryHome {
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/zumeko-test-home-XXXXXX")};

    TemporaryHome() {
        if (!folder.isValid()) {
            std::fprintf(stderr, "no temporary home folder: %s\n",
                         qPrintable(folder.errorString()));
            // Ends the program rather than let tests run in the real home.
            std::abort();
        }
        const struct {
            const char *variable;
            const char *under;
        } places[] = {{"HOME", ""},
                      {"XDG_CONFIG_HOME", ".config"},
                      {"XDG_DATA_HOME", ".local/share"},
                      {"XDG_CACHE_HOME", ".cache"}};
        for (const auto &place : places) {
            const QString path = QDir(folder.path()).filePath(QString::fromLatin1(place.under));
            // Made up front, so each variable names a folder that exists.
            QDir().mkpath(path);
            qputenv(place.variable, QDir::cleanPath(path).toLocal8Bit());
        }
    }
};

TemporaryHome &Home() {
    static TemporaryHome home;
    return home;
}

// Made before main, before anything can ask where the home is.
[[maybe_unused]] const bool kHomeMade = (Home(), true);

}  // namespace

QString TestHomePath() {
    return Home().folder.path();
}

void ForgetSettings() {
    // Removes the whole folder holding the settings file, along with anything else stored there.
    QDir(QFileInfo(TSettings::FilePath()).absolutePath()).removeRecursively();
}
