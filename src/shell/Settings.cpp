// Where the settings are kept and how the window reads them at start and
// keeps them as the player changes them.
#include "shell/Settings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

#include "Unit1.h"
#include "components/Application.h"
#include "components/RadioGroup.h"
#include "components/skin/SkinData.h"
#include "core/difficulty.h"
#include "core/settings.h"
#include "i18n/SystemReason.h"

namespace {

// The fortune speeds by item: 慢, 中, 快.
constexpr zumeko::FortuneSpeed kSpeeds[] = {
    zumeko::FortuneSpeed::Slow, zumeko::FortuneSpeed::Medium, zumeko::FortuneSpeed::Fast};

QString Tr(const char *text) {
    return QCoreApplication::translate("TSettings", text);
}

std::filesystem::path FileSystemPath(const QString &path) {
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

// What stands in the settings file's place, as the sentence says it.
QString FaultText(const zumeko::SettingsFileCheck &check) {
    using zumeko::SettingsFault;
    switch (check.fault) {
        case SettingsFault::Link:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "是一个符号链接"));
        case SettingsFault::Folder:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "是一个文件夹"));
        case SettingsFault::Pipe:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "是一个管道（FIFO）"));
        case SettingsFault::Device:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "是一个设备"));
        case SettingsFault::Socket:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "是一个套接字"));
        case SettingsFault::NotAFolder:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "不是文件夹"));
        case SettingsFault::TooLarge:
            return Tr(QT_TRANSLATE_NOOP("TSettings", "太大了（%1 字节，最多 %2 字节）"))
                .arg(QString::number(check.size), QString::number(zumeko::kMaxSettingsBytes));
        case SettingsFault::Unreachable:
            if (check.error == std::errc::permission_denied) {
                return Tr(QT_TRANSLATE_NOOP("TSettings", "没有读取权限"));
            }
            return Tr(QT_TRANSLATE_NOOP("TSettings", "无法读取（%1）"))
                .arg(zumeko::i18n::SystemReason(check.error));
        case SettingsFault::None:
            break;
    }
    return QString();
}

QString RefusalText(const zumeko::SettingsFileCheck &check) {
    const QString where = QDir::toNativeSeparators(
        QFile::decodeName(QByteArray::fromStdString(check.where.string())));
    const std::filesystem::path file = FileSystemPath(TSettings::FilePath());
    const char *sentence =
        check.where == file.parent_path()
            ? QT_TRANSLATE_NOOP("TSettings",
                                "设置文件夹“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，"
                                "改动的设置不会记住。")
            : QT_TRANSLATE_NOOP("TSettings",
                                "设置文件“%1”%2，没有打开它，也不会改动它；这次按默认设置开始，"
                                "改动的设置不会记住。");
    return Tr(sentence).arg(where, FaultText(check));
}

}  // namespace

QString TSettings::FilePath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("zumeko/zumeko.conf"));
}

QString TSettings::Refusal() {
    const zumeko::SettingsFileCheck check = zumeko::CheckSettingsFile(FileSystemPath(FilePath()));
    return check.fault == zumeko::SettingsFault::None ? QString() : RefusalText(check);
}

namespace {

// The bytes read from the settings file, in a file of this run's own (a
// temporary file only its owner can read) for QSettings to read by name:
// what it reads is what was checked, whatever is put in the settings file's
// place meanwhile. Made before the QSettings over it, and removed after. A
// file rather than a folder of its own: a folder's making and its removal,
// which lists it, were most of the cost of reading the settings at start.
class TPrivateCopy {
protected:
    explicit TPrivateCopy(const std::string &bytes) {
        if (FCopy.open()) {
            FCopy.write(bytes.data(), qint64(bytes.size()));
            FCopy.flush();
            FPath = FCopy.fileName();
        }
    }
    QTemporaryFile FCopy;
    QString FPath;
};

// The settings as QSettings reads and changes them, over the private copy.
// Opened for writing, the copy takes the changes and replaces the settings
// file at the end, in one step that follows no link.
class TKeptSettings : private TPrivateCopy, public QSettings {
public:
    TKeptSettings(const std::string &bytes, std::filesystem::path keepIn)
        : TPrivateCopy(bytes), QSettings(FPath, QSettings::IniFormat), FKeepIn(std::move(keepIn)) {}
    ~TKeptSettings() override {
        if (FKeepIn.empty()) {
            return;
        }
        sync();
        QFile copy(FPath);
        // A file it could not make sense of is written over as QSettings
        // writes one, with the values it holds now.
        if (status() != QSettings::AccessError && copy.open(QIODevice::ReadOnly)) {
            // Not kept when it fails: the choice is simply not remembered.
            (void)zumeko::ReplaceSettingsFile(FKeepIn, copy.readAll().toStdString());
        }
    }

private:
    std::filesystem::path FKeepIn;  // empty: only read
};

}  // namespace

std::unique_ptr<QSettings> TSettings::Open() {
    const zumeko::SettingsFileBytes read = zumeko::ReadSettingsFile(FileSystemPath(FilePath()));
    // Nothing kept yet, as on a first start, reads as nothing set.
    if (read.check.fault != zumeko::SettingsFault::None || !read.exists) {
        return nullptr;
    }
    return std::make_unique<TKeptSettings>(read.bytes, std::filesystem::path());
}

QString TSettings::Value(const char *key) {
    return Value(Open().get(), key);
}

QString TSettings::Value(const QSettings *settings, const char *key) {
    if (!settings || settings->status() != QSettings::NoError) {
        return QString();
    }
    const QVariant value = settings->value(QLatin1String(key));
    return value.typeId() == QMetaType::QString ? value.toString() : QString();
}

std::unique_ptr<QSettings> TSettings::OpenForWriting() {
    const std::filesystem::path file = FileSystemPath(FilePath());
    if (zumeko::CheckSettingsFile(file).fault != zumeko::SettingsFault::None) {
        return nullptr;
    }
    // QSettings would make a missing folder readable by everyone.
    if (zumeko::MakePrivateFolders(file.parent_path())) {
        return nullptr;
    }
    // The values kept now, which the changes join.
    const zumeko::SettingsFileBytes read = zumeko::ReadSettingsFile(file);
    if (read.check.fault != zumeko::SettingsFault::None) {
        return nullptr;
    }
    return std::make_unique<TKeptSettings>(read.bytes, file);
}

void TSettings::SetValue(const char *key, const QString &value) {
    if (const std::unique_ptr<QSettings> settings = OpenForWriting()) {
        settings->setValue(QLatin1String(key), value);
        settings->sync();
    }
}

void TForm1::RestoreSettings() {
    if (const QString refusal = TSettings::Refusal(); !refusal.isEmpty()) {
        TApplication::ShowException(std::runtime_error(refusal.toStdString()));
    }
    const std::unique_ptr<QSettings> kept = TSettings::Open();
    const QSettings *settings = kept.get();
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

    const std::optional<zumeko::FortuneSpeed> speed = zumeko::ParseFortuneSpeed(
        TSettings::Value(settings, TSettings::kFortuneSpeed).toStdString());
    for (int item = 0; speed && item < int(std::size(kSpeeds)); ++item) {
        if (*speed == kSpeeds[item]) {
            RadioGroup2->SetItemIndex(item);
            RadioGroup2Click(RadioGroup2);
        }
    }

    // "any" is the deal of a first start, which the window already makes.
    const std::optional<std::optional<zumeko::Band>> difficulty = zumeko::ParseKeptDifficulty(
        TSettings::Value(settings, TSettings::kDifficulty).toStdString());
    if (difficulty && *difficulty) {
        SetDifficulty(*difficulty);
    }

    // The challenge's length, read here with the rest rather than opening
    // the settings again as its menu is made.
    FSession.SetChallengeSeconds(TSettings::Value(settings, TSettings::kChallengeSeconds).toInt());
    const QString shown = QStringLiteral("ChallengeSeconds%1").arg(FSession.ChallengeSeconds());
    for (QAction *item : ModeMenu->findChildren<QAction *>()) {
        if (item->objectName().startsWith(QLatin1String("ChallengeSeconds"))) {
            item->setChecked(item->objectName() == shown);
        }
    }

    const zumeko::Rules rules =
        zumeko::ReadKeptRules(TSettings::Value(settings, TSettings::kFaces).toStdString(),
                              TSettings::Value(settings, TSettings::kTarget).toStdString(),
                              TSettings::Value(settings, TSettings::kPower).toStdString());
    if (rules != FSession.GameRules()) {
        SetRules(rules);
    }
}

void TForm1::KeepRules() const {
    const std::unique_ptr<QSettings> settings = TSettings::OpenForWriting();
    if (!settings) {
        return;
    }
    const zumeko::KeptRules kept = zumeko::KeepRules(FSession.GameRules());
    settings->setValue(QLatin1String(TSettings::kFaces), QString::fromStdString(kept.faces));
    settings->setValue(QLatin1String(TSettings::kTarget), QString::fromStdString(kept.target));
    settings->setValue(QLatin1String(TSettings::kPower), QString::fromStdString(kept.power));
    settings->sync();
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
            TSettings::SetValue(TSettings::kFortuneSpeed,
                                QString::fromLatin1(zumeko::FortuneSpeedKeyword(kSpeeds[item])));
        }
    });
    // Each difficulty item holds its band's keyword, 随机 none.
    for (QAction *item : {DifficultyAny, DifficultyEasy, DifficultyMedium, DifficultyHard}) {
        connect(item, &QAction::triggered, this, [item] {
            const QString band = item->data().toString();
            TSettings::SetValue(
                TSettings::kDifficulty,
                band.isEmpty() ? QString::fromLatin1(zumeko::kAnyBandKeyword) : band);
        });
    }
}
