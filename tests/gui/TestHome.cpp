#include "TestHome.h"

#include <QDir>
#include <QFileInfo>

#include "shell/Settings.h"
#include "support/temp_home.h"

namespace {

TempHome &Home() {
    static TempHome home;
    return home;
}

// Made before main, before anything can ask where the home is.
[[maybe_unused]] const bool kHomeMade = (Home(), true);

}  // namespace

QString TestHomePath() {
    return QString::fromStdString(Home().Root().string());
}

void ForgetSettings() {
    // Removes the whole folder holding the settings file, along with anything else stored there.
    QDir(QFileInfo(TSettings::FilePath()).absolutePath()).removeRecursively();
}
