// Where the settings are kept and how the window reads them at start and
// keeps them as the player changes them.
#include "shell/Settings.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "Unit1.h"
#include "components/RadioGroup.h"
#include "components/skin/SkinData.h"
#include "core/difficulty.h"

namespace {

// The fortune speeds by item: 慢, 中, 快.
const char *const kSpeeds[] = {"slow", "medium", "fast"};
const QString kAnyBand = QStringLiteral("any");
// What J Q K are worth, as kept: 10, then 11-13.
const char *const kFacesWords[] = {"10", "11-13"};

}  // namespace

QString TSettings::FilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zumeko/zumeko.conf"));
}

QString TSettings::Value(const char *key) {
    const QSettings settings(FilePath(), QSettings::IniFormat);
    return Value(settings, key);
}

QString TSettings::Value(const QSettings &settings, const char *key) {
    if (settings.status() != QSettings::NoError) {
        return QString();
    }
    const QVariant value = settings.value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

void TSettings::SetValue(const char *key, const QString &value) {
    QSettings settings(FilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(key), value);
    settings.sync();
}

void TForm1::RestoreSettings() {
    const QSettings settings(TSettings::FilePath(), QSettings::IniFormat);
    // A skin is kept by its file's name, the same in every language, and
    // counts only while its file is there: the default otherwise, without a
    // word, as on a first start.
    if (SkinData1) {
        QAction *skin = N1;
        const QString kept = TSettings::Value(settings, TSettings::kSkin);
        for (QAction *item : {N1, N2, N3, N4, N5, N6}) {
            if (!kept.isEmpty() && item->data().toString() == kept &&
                QFileInfo(SkinPath(kept)).isFile()) {
                skin = item;
            }
        }
        ChooseSkin(skin);
    }

    const QString speed = TSettings::Value(settings, TSettings::kFortuneSpeed);
    for (int item = 0; item < int(std::size(kSpeeds)); ++item) {
        if (speed == QLatin1String(kSpeeds[item])) {
            RadioGroup2->SetItemIndex(item);
            RadioGroup2Click(RadioGroup2);
        }
    }

    // "any" is the deal of a first start, which the window already makes.
    const QString difficulty = TSettings::Value(settings, TSettings::kDifficulty);
    if (const std::optional<zumeko::Band> band = zumeko::ParseBand(difficulty.toStdString())) {
        SetDifficulty(band);
    }

    // Each rule on its own: one that cannot be read keeps the default.
    zumeko::Rules rules;
    const QString faces = TSettings::Value(settings, TSettings::kFaces);
    if (faces == QLatin1String(kFacesWords[1])) {
        rules.faces = zumeko::FaceValues::ElevenToThirteen;
    }
    bool number = false;
    const int target = TSettings::Value(settings, TSettings::kTarget).toInt(&number);
    if (number && target >= zumeko::kMinTarget && target <= zumeko::kMaxTarget) {
        rules.target = target;
    }
    rules.power = TSettings::Value(settings, TSettings::kPower) != QLatin1String("off");
    if (rules != FSession.GameRules()) {
        SetRules(rules);
    }
}

void TForm1::KeepRules() const {
    const zumeko::Rules &rules = FSession.GameRules();
    QSettings settings(TSettings::FilePath(), QSettings::IniFormat);
    settings.setValue(QLatin1String(TSettings::kFaces),
                      QLatin1String(kFacesWords[rules.faces == zumeko::FaceValues::Ten ? 0 : 1]));
    settings.setValue(QLatin1String(TSettings::kTarget), QString::number(rules.target));
    settings.setValue(QLatin1String(TSettings::kPower),
                      rules.power ? QStringLiteral("on") : QStringLiteral("off"));
    settings.sync();
}

void TForm1::KeepSettings() {
    for (QAction *item : {N1, N2, N3, N4, N5, N6}) {
        if (item) {
            connect(item, &QAction::triggered, this,
                    [item] { TSettings::SetValue(TSettings::kSkin, item->data().toString()); });
        }
    }
    connect(RadioGroup2, &TRadioGroup::Click, this, [this] {
        const int item = RadioGroup2->ItemIndex();
        if (item >= 0 && item < int(std::size(kSpeeds))) {
            TSettings::SetValue(TSettings::kFortuneSpeed, QLatin1String(kSpeeds[item]));
        }
    });
    // Each difficulty item holds its band's keyword, 随机 none.
    for (QAction *item : {DifficultyAny, DifficultyEasy, DifficultyMedium, DifficultyHard}) {
        connect(item, &QAction::triggered, this, [item] {
            const QString band = item->data().toString();
            TSettings::SetValue(TSettings::kDifficulty, band.isEmpty() ? kAnyBand : band);
        });
    }
}
