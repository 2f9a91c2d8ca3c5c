/*
 * Gives skin tests their files, their measurements and a clean start for each case. Skins are
 * found by name in the shipped folder, then read, copied or chosen; the capture helpers run a
 * function and return what it wrote or showed. Qt Test calls initTestCase once, then init and
 * cleanup around each case. In between, the application-wide sink and reporter append to the
 * fixture's FMessages, so a refusal caught by Choose can be checked there.
 */
#include "SkinTestTools.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include <unistd.h>

#include "TestHome.h"
#include "components/skin/SkinStyle.h"
#include "shell/CaptionFace.h"

void Choose(TSkinData &data, const QString &path) {
    try {
        data.SetSkinFile(path);
    } catch (const TSkinRefused &refusal) {
        TApplication::ReportSkinMessage(QString::fromStdString(refusal.what()));
    }
}

const QStringList kSkinNames = {"古色古香", "海洋之心", "金属时代",
                                "蓝色妖姬", "天然淡雅", "新奇前卫"};

QString ShippedSkin(const QString &name) {
    return QDir(ZUMEKO_SKINS_DIR).filePath(name + ".skn");
}

zumeko::Skin ReadShipped(const QString &name) {
    return zumeko::ReadSkinFile(ShippedSkin(name).toStdU16String());
}

QByteArray ShippedBytes(const QString &name) {
    QFile file(ShippedSkin(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QColor ToColor(zumeko::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Takes the lowest and highest value per channel over the stops and allows one step beyond: red
// stops 10 and 50 accept 9 to 51. The channels are judged separately, so a mix that the gradient
// itself never shows can pass. A fill without stops accepts no colour.
bool WithinFill(const QColor &c, const zumeko::Fill &fill) {
    int lo[3] = {255, 255, 255}, hi[3] = {0, 0, 0};
    for (const zumeko::Rgb &s : fill.stops) {
        const int v[3] = {s.r, s.g, s.b};
        for (int i = 0; i < 3; ++i) {
            lo[i] = std::min(lo[i], v[i]);
            hi[i] = std::max(hi[i], v[i]);
        }
    }
    const int v[3] = {c.red(), c.green(), c.blue()};
    for (int i = 0; i < 3; ++i) {
        if (v[i] < lo[i] - 1 || v[i] > hi[i] + 1) {
            return false;
        }
    }
    return true;
}

// One fixed pixel format, so that two looks can be compared whatever format the grab had.
QImage Look(QWidget *w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::unique_ptr<QTemporaryDir> MakeProgramDir(const std::optional<QStringList> &skins) {
    auto dir = std::make_unique<QTemporaryDir>();
    QFile::copy(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll"), dir->filePath("cards.dll"));
    // An empty list still makes the skins folder, with nothing in it; only nullopt leaves it out.
    if (skins) {
        QDir(dir->path()).mkdir("skins");
        for (const QString &name : *skins) {
            QFile::copy(ShippedSkin(name), dir->filePath("skins/" + name + ".skn"));
        }
    }
    return dir;
}

QString StandardError(const std::function<void()> &f) {
    QTemporaryFile file;
    if (!file.open()) {
        return QStringLiteral("(no file for standard error)");
    }
    // Swaps the descriptor itself, so writes that bypass stdio are caught too. Flushing before the
    // swap keeps earlier text out of the file; flushing after `f` gets its text in before the old
    // descriptor returns.
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    f();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The duplicated descriptor shares its position with `file`, which now stands after the
    // written text.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

QString SeenBox(const std::function<void()> &f) {
    QString seen;
    QTimer poll;
    // A modal box holds `f` in its own event loop, where this timer still fires; accepting the box
    // lets `f` go on. If several boxes come, the last one's text is returned.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
    poll.start(20);
    f();
    return seen;
}

bool OfTheOtherLanguage(QString text, bool english) {
    if (english) {
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FFEF}“”]"));
        return text.contains(chinese);
    }
    // hgradient stands before gradient: the other way round, an h would be left over and count as
    // Latin. Matching is case-sensitive, hence both #RRGGBB and #rrggbb.
    for (const char *notation :
         {"hgradient", "gradient", "UTF-8", "Format", "[Skin]", "[StyleSheet]", "#RRGGBB",
          "#aarrggbb", "#rrggbb", "#rgb", "0x", "qproperty-", "url", "important"})
        text.replace(QLatin1String(notation), QStringLiteral(" "));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

void SkinTestFixture::initTestCase() {
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll")),
             "the built cards.dll is needed beside the programs");
    TApplication::InstallAccessibility();
    // The mock windows' title bars draw in the game's caption face too.
    UseCaptionFace();
    // Putting in an empty sink hands back the one in force, kept before init() installs the
    // collecting one.
    FDefaultSink = TApplication::SetSkinMessageSink({});
}

// Skin messages land in FMessages bare, reports as `caption|message`, both in the order they came.
void SkinTestFixture::init() {
    ForgetSettings();
    FMessages.clear();
    TApplication::SetSkinMessageSink([this](const QString &text) { FMessages << text; });
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FMessages << caption + QLatin1Char('|') + message;
    });
    FDir = std::make_unique<QTemporaryDir>();
}

void SkinTestFixture::cleanup() {
    // Both callbacks hold `this`, so they are taken out before the fixture can go away.
    TApplication::SetSkinMessageSink({});
    TApplication::SetReporter({});
    FDir.reset();
    FProgramDir.reset();
    // A case that took the caption face away hands it back.
    UseCaptionFace();
}

// The file closes as this returns, so the bytes are written out before the caller uses the path. A
// name used again in the same case is overwritten.
QString SkinTestFixture::WriteSkin(const QString &name, const QByteArray &bytes) {
    const QString path = FDir->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

std::unique_ptr<TForm1> SkinTestFixture::MakeMainWindow(const std::optional<QStringList> &skins) {
    // The fixture keeps the folder because the window is given only its path. A second call in a
    // case deletes the first folder, so finish with the earlier window before it.
    FProgramDir = MakeProgramDir(skins);
    return std::make_unique<TForm1>(FProgramDir->path());
}

// Looks at the widget's own sheet; one inherited from a parent does not count.
bool WearsTheSkin(const QWidget *w) {
    return !w->styleSheet().isEmpty() || TSkinStyle::DrawnBy(w);
}
