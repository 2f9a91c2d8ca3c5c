// The skin engine on small windows (loading, refusals, hidden windows, late
// windows, exclusion, the chrome), the flat bar menu, and the skin menu of the
// main window: default skin, check marks over a sequence of choices, the
// about window following a skin while hidden, the menu at the cursor.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <cstdio>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>

#include "Form1Access.h"
#include "TestHome.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Form.h"
#include "components/RadioGroup.h"
#include "components/XPBarMenu.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinFaultText.h"
#include "components/skin/SkinStyleSheet.h"
#include "components/skin/SkinTitleBar.h"
#include "components/skin/WinSkinForm.h"
#include "core/fortune.h"
#include "core/skinfile.h"
#include "fortune/FortuneTexts.h"
#include "i18n/Language.h"
#include "shell/CaptionFace.h"

namespace {

// Calls `seen` when its widget is painted the first time.
class TPaintProbe : public QObject {
public:
    // The filter goes onto the widget, not onto the probe. A QObject that is destroyed drops out
    // as an event filter by itself, so a probe on the stack may go before its widget does.
    TPaintProbe(QWidget *widget, std::function<void()> seen) : FSeen(std::move(seen)) {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *, QEvent *event) override {
        // A filter sees the event before the widget does, so the callback finds the state this
        // first painting is going to use. FSeen is emptied after the call, which makes later
        // paintings pass by; the callback must therefore not paint the same widget itself, or it
        // would be entered again. Returning false lets the painting go on.
        if (event->type() == QEvent::Paint && FSeen) {
            FSeen();
            FSeen = nullptr;
        }
        return false;
    }

private:
    std::function<void()> FSeen;
};

// A skin chosen as the window chooses one: a refusal goes to the message sink.
void Choose(TSkinData &data, const QString &path) {
    // A refusal is the one exception turned into a message here, and its text is read as UTF-8.
    // Whatever else is thrown leaves the function and fails the test. A file that does not exist
    // brings no message at all, which missingFileChangesNothing relies on.
    try {
        data.SetSkinFile(path);
    } catch (const TSkinRefused &refusal) {
        TApplication::ReportSkinMessage(QString::fromStdString(refusal.what()));
    }
}

// The order counts: it is that of the menu items N1 to N6, and menuLooksTheSameUnderEverySkin
// compares the two by index. The first name is the skin the main window starts in.
const QStringList kSkinNames = {"古色古香", "海洋之心", "金属时代",
                                "蓝色妖姬", "天然淡雅", "新奇前卫"};

QString ShippedSkin(const QString &name) {
    return QDir(ZUMEKO_SKINS_DIR).filePath(name + ".skn");
}

zumeko::Skin ReadShipped(const QString &name) {
    // The file is read straight through the core reader, past TSkinData and the bindings. What the
    // tests expect of a window's colours and measures thus comes from the file itself and not from
    // the engine under test.
    return zumeko::ReadSkinFile(ShippedSkin(name).toStdU16String());
}

QByteArray ShippedBytes(const QString &name) {
    // The raw bytes are for the tests that spoil a good file in one place and leave the rest as
    // shipped, so that the one change is what the refusal is about.
    QFile file(ShippedSkin(name));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QColor ToColor(zumeko::Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Whether `c` lies between the stops of `fill`, channel by channel.
bool WithinFill(const QColor &c, const zumeko::Fill &fill) {
    // The bounds start crossed, the low one at 255 and the high one at 0, so the first stop sets
    // both. With no stops they stay crossed and every colour is turned down.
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
        // One step of slack on either side takes up the rounding of a drawn gradient: with stops
        // of 100 and 140 in a channel, 99 to 141 pass. The channels are judged apart, so a colour
        // can pass without being one the gradient really runs through.
        if (v[i] < lo[i] - 1 || v[i] > hi[i] + 1) {
            return false;
        }
    }
    return true;
}

QImage Look(QWidget *w) {
    // grab() draws the widget with its children even while it is hidden, so no window has to be on
    // the screen. One pixel format for all pictures makes QImage's comparison a comparison of
    // colours, with no transparency left in it.
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// A small window with one control of each kind the engine restyles.
class MockForm : public TForm {
public:
    MockForm() {
        SetCaption(QStringLiteral("试验窗口"));
        // The size and the places below are fixed because tests sample single pixels by them. In
        // client coordinates (100, 22) lies in the edit, (100, 120) in the list and (250, 180) on
        // bare ground; moving a control means checking those points again.
        SetClientSize(300, 200);
        SetDesktopCenter(false);
        Edit = new QLineEdit(Client());
        Edit->setGeometry(10, 10, 120, 24);
        Button = new QPushButton(QStringLiteral("按钮"), Client());
        Button->setGeometry(10, 44, 80, 25);
        Radio = new QRadioButton(QStringLiteral("选项"), Client());
        Radio->setGeometry(100, 44, 80, 20);
        List = new QListWidget(Client());
        List->setGeometry(10, 80, 120, 60);
        Panel = new QFrame(Client());
        Panel->setGeometry(150, 80, 60, 40);
        // The menu hangs on the form and not on its client area like the other controls. The
        // exclusion test looks at it beside the button, so both kinds of parent are covered.
        Menu = new QMenu(this);
        Menu->addAction(QStringLiteral("一项"));
    }
    QLineEdit *Edit;
    QPushButton *Button;
    QRadioButton *Radio;
    QListWidget *List;
    QFrame *Panel;
    QMenu *Menu;
};

// A mock window bound to a skin engine of its own, wearing the shipped skin
// `skin` (none: plain).
struct BoundMock {
    explicit BoundMock(const QString &skin = QString()) {
        // The binding must know the engine before a skin is chosen for the load to reach the
        // window on its way. The members are all built by the time this body runs.
        binding.SetSkinData(&data);
        if (!skin.isEmpty()) {
            Choose(data, ShippedSkin(skin));
        }
    }
    // The order of the three members is relied on twice. The tests unpack them by position as
    // form, data and binding, and destruction runs backwards, so the binding goes first, while the
    // form and the engine it was given still exist.
    MockForm form;
    TSkinData data;
    TWinSkinForm binding{&form};
};

// A program folder: the built card library and the named shipped skins
// (no skins folder at all for nullopt).
std::unique_ptr<QTemporaryDir> MakeProgramDir(const std::optional<QStringList> &skins) {
    auto dir = std::make_unique<QTemporaryDir>();
    QFile::copy(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll"), dir->filePath("cards.dll"));
    // No list and an empty list are different cases: without a value there is no skins folder,
    // with an empty list there is a folder with nothing in it. The folder is deleted with the
    // returned object, so the caller keeps that for as long as a window uses the path.
    if (skins) {
        QDir(dir->path()).mkdir("skins");
        for (const QString &name : *skins) {
            QFile::copy(ShippedSkin(name), dir->filePath("skins/" + name + ".skn"));
        }
    }
    return dir;
}

// Runs `f` with standard error going to a file; returns what it wrote there.
QString StandardError(const std::function<void()> &f) {
    QTemporaryFile file;
    // Without a file `f` is not run at all, and the text returned in its place matches nothing a
    // caller expects, so the test fails with a reason to read.
    if (!file.open()) {
        return QStringLiteral("(no file for standard error)");
    }
    // Text still waiting in the buffer from before would otherwise be written after the switch and
    // be counted as the work of `f`.
    std::fflush(stderr);
    // The switch is made at the descriptor, so it catches whatever is written to standard error,
    // whichever stream or library writes it. The copy kept here is the way back. `f` has to return
    // normally, because the lines after it do the switching back.
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file.handle(), STDERR_FILENO);
    f();
    // Flushed while the descriptor still points to the file; a moment later the buffered rest
    // would go to the real standard error and be missing from the result.
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    // The writing went through a second descriptor on the same open file and left the shared
    // position at the end, so reading has to go back to the start first.
    file.seek(0);
    return QString::fromUtf8(file.readAll());
}

// Runs `f`, closing any modal box it opens; returns "title|text" of the box,
// or "" when none came.
QString SeenBox(const std::function<void()> &f) {
    QString seen;
    QTimer poll;
    // A modal box runs an event loop of its own inside `f`, and the timer fires in there every 20
    // milliseconds, which is how the box gets closed while `f` still waits for it. Should several
    // boxes come one after another, the last one is returned. If `f` runs no event loop, the timer
    // has no chance to fire and the result stays empty.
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

// Whether `text` holds what belongs to the other language: Chinese in an
// English text, or Latin letters in a Chinese one once the format's own
// notation is taken out (a gradient, an encoding, the colour forms, the
// style-sheet words a skin author writes).
bool OfTheOtherLanguage(QString text, bool english) {
    if (english) {
        // The ranges take in Chinese characters, their punctuation and the full-width forms. The
        // curly quotes are named on their own because they lie outside both ranges, so a Chinese
        // way of quoting left in an English sentence is caught as well.
        static const QRegularExpression chinese(
            QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{FF00}-\\x{FFEF}“”]"));
        return text.contains(chinese);
    }
    // "hgradient" has to go before "gradient": the other way round its "h" would be left standing
    // and count as a Latin letter. A space takes the place of each word, so the text on its two
    // sides does not run together into something new.
    for (const char *notation :
         {"hgradient", "gradient", "UTF-8", "Format", "[Skin]", "[StyleSheet]", "#RRGGBB",
          "#aarrggbb", "#rrggbb", "#rgb", "0x", "qproperty-", "url", "important"})
        text.replace(QLatin1String(notation), QStringLiteral(" "));
    static const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    return text.contains(latin);
}

}  // namespace

// Test columns travel as QVariant, and these two types can be put into one after they have been
// declared to Qt's type system.
Q_DECLARE_METATYPE(zumeko::Fill)
Q_DECLARE_METATYPE(zumeko::i18n::Language)

class SkinsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    // the engine
    void loadsEachShippedSkin_data();
    void loadsEachShippedSkin();
    void missingFileChangesNothing_data();
    void missingFileChangesNothing();
    void olderFileIsRefused_data();
    void olderFileIsRefused();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void damagedFileSpeaksThePlayersLanguage_data();
    void damagedFileSpeaksThePlayersLanguage();
    void everyFaultIsWordedInEachLanguage_data();
    void everyFaultIsWordedInEachLanguage();
    void fileTextIsShownSafely_data();
    void fileTextIsShownSafely();
    void defaultMessageFollowsThePlatform_data();
    void defaultMessageFollowsThePlatform();
    void headlessRunOpensNoBox_data();
    void headlessRunOpensNoBox();
    void pictureFromTheSkinFolder();
    void restylesShownAndHiddenWindowsAtOnce();
    void windowBuiltAfterALoadIsSkinnedAtOnce();
    void hiddenPanelIsSkinnedWhenItShows();
    void exclusion_data();
    void exclusion();
    void captionColoursOfTheirOwnStay();
    void shortGradientsDrawAsSpeltOut_data();
    void shortGradientsDrawAsSpeltOut();
    void titleBarDragsAndCloses();
    void captionFaceDrawsAsTheWholeFace_data();
    void captionFaceDrawsAsTheWholeFace();
    void captionFollowsItsWindow_data();
    void captionFollowsItsWindow();
    // the flat bar menu
    void barMenuBands();
    void barMenuTakesOverMenus();
    // the main window
    void startsInTheDefaultSkin();
    void startupSaysWhenTheSkinsFolderCannotBeEntered_data();
    void startupSaysWhenTheSkinsFolderCannotBeEntered();
    void checkMarksFollowChoices_data();
    void checkMarksFollowChoices();
    void aboutWindowFollowsWhileHidden();
    void menuPopsUpAtTheCursor_data();
    void menuPopsUpAtTheCursor();
    void menuLooksTheSameUnderEverySkin();
    void finishedDrawFitsTheListUnderEverySkin_data();
    void finishedDrawFitsTheListUnderEverySkin();
    void flatPanelFramesFollowTheSkin_data();
    void flatPanelFramesFollowTheSkin();
    void fortunePanelKeepsTheWindowFace_data();
    void fortunePanelKeepsTheWindowFace();
    void chosenMarkStandsOutFromTheHighlight();
    void focusIsVisibleAndNotPressed_data();
    void focusIsVisibleAndNotPressed();

private:
    QString WriteSkin(const QString &name, const QByteArray &bytes);
    std::unique_ptr<TForm1> MakeMainWindow(const std::optional<QStringList> &skins);

    // Refused skins and reported errors are collected in the same list, the latter as
    // "caption|message". An empty list therefore says that neither kind came.
    QStringList FMessages;
    // The sink that was in place before the tests put in their own. headlessRunOpensNoBox needs it
    // back to see what the program does by default.
    TApplication::SkinMessageSink FDefaultSink;
    // A fresh folder for the files a test writes, made before and deleted after every row of a
    // table, so no row sees what another one left.
    std::unique_ptr<QTemporaryDir> FDir;
    // The folder the latest main window was started from. It is kept here and not in the test, so
    // it is still there when the window, a local of the test, is destroyed. Making another window
    // replaces it.
    std::unique_ptr<QTemporaryDir> FProgramDir;
};

void SkinsTest::initTestCase() {
    // A failure here stops the whole run before the first test, with one clear message in place of
    // a failure in every case that builds a main window.
    QVERIFY2(QFile::exists(QDir(ZUMEKO_BIN_DIR).filePath("cards.dll")),
             "the built cards.dll is needed beside the programs");
    TApplication::InstallAccessibility();
    // The mock windows' title bars draw in the game's caption face too.
    UseCaptionFace();
    // Setting a sink hands back the one before it, and this is the moment when that is still the
    // default. Later calls would return a recorder of these tests.
    FDefaultSink = TApplication::SetSkinMessageSink({});
}

void SkinsTest::init() {
    // Called before every row, not once per test. Stored settings go first, so a skin chosen in
    // one case cannot decide what the next main window starts in.
    ForgetSettings();
    FMessages.clear();
    TApplication::SetSkinMessageSink([this](const QString &text) { FMessages << text; });
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FMessages << caption + QLatin1Char('|') + message;
    });
    FDir = std::make_unique<QTemporaryDir>();
}

void SkinsTest::cleanup() {
    // Qt Test calls this after failed and skipped rows too. The recorders capture this object, so
    // both are taken out again here, and a test that swapped them need not put anything back
    // itself.
    TApplication::SetSkinMessageSink({});
    TApplication::SetReporter({});
    FDir.reset();
    FProgramDir.reset();
    // A case that took the caption face away hands it back.
    UseCaptionFace();
}

QString SkinsTest::WriteSkin(const QString &name, const QByteArray &bytes) {
    // The name may contain a folder, which has to exist already, as in "locked/坏.skn". The file is
    // closed when this function returns, so the bytes are on disk before the path is used.
    const QString path = FDir->filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(bytes);
    return path;
}

std::unique_ptr<TForm1> SkinsTest::MakeMainWindow(const std::optional<QStringList> &skins) {
    // The window is given a path only, so the folder is stored before the window is built and
    // starts reading from it.
    FProgramDir = MakeProgramDir(skins);
    return std::make_unique<TForm1>(FProgramDir->path());
}

// --- the engine ---------------------------------------------------------

void SkinsTest::loadsEachShippedSkin_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void SkinsTest::loadsEachShippedSkin() {
    QFETCH(QString, name);
    const zumeko::Skin skin = ReadShipped(name);
    BoundMock mock;
    auto &[form, data, binding] = mock;
    // A skin puts a title bar and a frame around the client area. The size is noted before the
    // load because the window has to grow around it and not take the room from the controls.
    const QSize clientSize = form.Client()->size();

    Choose(data, ShippedSkin(name));

    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QVERIFY(data.Loaded());
    QCOMPARE(binding.SkinName(), name);
    QVERIFY(form.TitleBar() != nullptr);
    QCOMPARE(form.TitleBar(), binding.TitleBar());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client()->size(), clientSize);
    const int w = skin.frame.width;
    QCOMPARE(form.Frame(), QMargins(w, w, w, w));
    QCOMPARE(form.TitleBar()->height(), skin.titleBar.height);

    // The top left pixel of the window is the outermost line of its frame. The other points are
    // counted from the client area's position, since that moves inward by the frame and the title
    // bar.
    const QImage look = Look(&form);
    QCOMPARE(QColor(look.pixel(0, 0)), ToColor(skin.frame.outer));
    const QPoint client = form.Client()->pos();
    QVERIFY(WithinFill(look.pixel(client + QPoint(250, 180)), skin.window.background));
    // The window has not been shown, so its bar may be drawn as that of an inactive window; either
    // of the two backgrounds is accepted. The point is 3 pixels below the frame and 60 from its
    // left side.
    QVERIFY(WithinFill(look.pixel(w + 60, w + 3), skin.titleBar.inactiveBackground) ||
            WithinFill(look.pixel(w + 60, w + 3), skin.titleBar.background));
    QCOMPARE(QColor(look.pixel(client + QPoint(100, 22))), ToColor(skin.edit.background));
    QCOMPARE(QColor(look.pixel(client + QPoint(100, 120))), ToColor(skin.list.background));
}

void SkinsTest::missingFileChangesNothing_data() {
    QTest::addColumn<QString>("before");
    QTest::newRow("plain") << QString();
    QTest::newRow("skinned") << QStringLiteral("海洋之心");
}

void SkinsTest::missingFileChangesNothing() {
    QFETCH(QString, before);
    BoundMock mock(before);
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    // Three ways for a file not to be there: a missing file in a real folder, a missing folder,
    // and no path at all. They run on the same window one after another, and the look is compared
    // after the last.
    for (const QString &path :
         {FDir->filePath("无.skn"), FDir->filePath("no/such/folder/x.skn"), QString()}) {
        Choose(data, path);
        // The path asked for is remembered even though nothing was loaded from it. What the window
        // wears is a separate matter, told by SkinName() below.
        QCOMPARE(data.SkinFile(), path);
    }

    QVERIFY(FMessages.isEmpty());
    QCOMPARE(binding.SkinName(), before);
    QCOMPARE(form.TitleBar() != nullptr, !before.isEmpty());
    QCOMPARE(Look(&form), look);
}

void SkinsTest::olderFileIsRefused_data() {
    // The same two starting points, a plain window and a skinned one: a refusal must not put a
    // look on the first nor take it off the second.
    missingFileChangesNothing_data();
}

void SkinsTest::olderFileIsRefused() {
    QFETCH(QString, before);
    BoundMock mock(before);
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    QByteArray old = ShippedBytes("金属时代");
    // Nothing but the format number differs from a file that loads, so the number alone must bring
    // the refusal. Were the line not found, the file would stay good and the expected message
    // would not come.
    old.replace("Format = 2", "Format = 1");
    Choose(data, WriteSkin("旧.skn", old));

    // The message is compared whole, with its line break. Unlike the texts for damaged files, this
    // one is expected in English here although no English catalogue is installed.
    QCOMPARE(FMessages, QStringList{"This is Older Skin File\nPlease update to new version !"});
    QCOMPARE(binding.SkinName(), before);
    QCOMPARE(Look(&form), look);
}

void SkinsTest::damagedFileIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("setup");  // what else the fixture folder holds
    QTest::addColumn<QString>("reason");

    const QByteArray good = ShippedBytes("金属时代");
    // Each use spoils the good file in one place. When `from` does not occur the file comes back
    // unchanged and would load, so a row whose pattern no longer fits the shipped skin fails and
    // is not passed over.
    auto with = [&](const char *from, const char *to) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        return bytes;
    };
    const QByteArray sheet = good + "[StyleSheet]\n";
    QTest::newRow("unknown key") << with("Radius = 2", "Radious = 2") << QString()
                                 << "[Button] 节里没有“Radious”这个键";
    QTest::newRow("bad colour") << with("Outer = #33383d", "Outer = #33383") << QString()
                                << "[Frame] 节 Outer 的颜色“#33383”写得不对";
    // What the file holds goes in as it is, never read as a place for a figure.
    QTest::newRow("marker in a value")
        << with("Outer = #33383d", "Outer = %2%1") << QString() << "Outer 的颜色“%2%1”写得不对";
    QTest::newRow("missing section")
        << good.left(good.indexOf("[Menu]")) << QString() << "缺少 [Menu] 节。";
    // The length is given because the bytes contain zeros: built from the literal alone, the array
    // would end at the first of them. It is 8 bytes up to the second line feed, 3 zeros, a
    // carriage return and 4 letters, 16 in all.
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString()
                                 << "二进制数据";
    QTest::newRow("bom in the middle")
        << with("[Frame]", "\xEF\xBB\xBF[Frame]") << QString() << "文件中间有一个字节顺序标记";
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + good << QString() << "文件以字节顺序标记开头";
    // The replacement works in place, so it is done on a copy; the rows further down still need
    // the good file with its own line endings.
    QTest::newRow("windows line endings")
        << QByteArray(good).replace("\n", "\r\n") << QString() << "以回车符加换行符结尾";
    QTest::newRow("lone carriage return")
        << with("Radius = 2\n", "Radius = 2\r") << QString() << "不在行尾的回车符";
    QTest::newRow("picture outside the folder")
        << sheet + "QPushButton { border-image: url(../x.png); }\n"
        << QString() << "url(../x.png) 必须是皮肤所在文件夹里";
    QTest::newRow("picture missing") << sheet + "QPushButton { border-image: url(x.png); }\n"
                                     << QString() << "它用到的图片“x.png”不存在";
    QTest::newRow("picture linked from elsewhere")
        << sheet + "QPushButton { border-image: url(link.png); }\n"
        << QStringLiteral("link") << "它用到的图片“link.png”不在";
    QTest::newRow("a folder, not a file") << QByteArray() << QStringLiteral("folder") << "无法读取";
    // Opening a pipe nobody writes to would wait for ever.
    QTest::newRow("a named pipe") << QByteArray() << QStringLiteral("pipe") << "是管道或设备";
    // The padding alone is 71680 bytes, above the 65536 that damagedFileSpeaksThePlayersLanguage
    // expects the refusal to name.
    QTest::newRow("too large") << good + QByteArray(70 * 1024, ';') << QString() << "文件太大";
    // Pictures that are there but are no pictures say what they are.
    QTest::newRow("picture is a folder")
        << sheet + "QPushButton { border-image: url(dir.png); }\n"
        << QStringLiteral("picture folder") << "它用到的图片“dir.png”是一个文件夹。";
    QTest::newRow("picture is a pipe")
        << sheet + "QPushButton { border-image: url(pipe.png); }\n"
        << QStringLiteral("picture pipe") << "它用到的图片“pipe.png”是管道或设备";
    QTest::newRow("picture is a device")
        << sheet + "QPushButton { border-image: url(dev.png); }\n"
        << QStringLiteral("picture device") << "它用到的图片“dev.png”是管道或设备";
    // A folder on the way that cannot be entered is not a missing file.
    QTest::newRow("folder is a file") << good << QStringLiteral("under a file") << "无法进入";
    QTest::newRow("folder without search permission")
        << good << QStringLiteral("locked folder") << "无法进入";
    // A folder whose name would break the quoted url() of its pictures, even
    // with every picture in place.
    const QByteArray pictured = sheet + "QPushButton { border-image: url(x.png); }\n";
    // The four rows that follow differ in the character and share the reason, so it is written
    // down once.
    const char *const odd = "用到图片，但它所在文件夹的名字含有";
    QTest::newRow("quote in the folder's name")
        << pictured << QStringLiteral("in folder a\"b") << odd;
    QTest::newRow("backslash in the folder's name")
        << pictured << QStringLiteral("in folder a\\b") << odd;
    QTest::newRow("newline in the folder's name")
        << pictured << QStringLiteral("in folder a\nb") << odd;
    QTest::newRow("tab in the folder's name")
        << pictured << QStringLiteral("in folder a\tb") << odd;
}

void SkinsTest::damagedFileIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    BoundMock mock(QStringLiteral("海洋之心"));
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    // The skin's usual place, changed below where the setup needs another. The picture setups only
    // put something beside the file and then reach the last branch of the second chain, which
    // writes the skin itself.
    QString path = FDir->filePath("坏.skn");
    if (setup == "picture folder") {
        QDir(FDir->path()).mkdir("dir.png");
    } else if (setup == "picture pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(FDir->filePath("pipe.png")).constData(), 0600) == 0);
    } else if (setup == "picture device") {
        QVERIFY(QFile::link("/dev/null", FDir->filePath("dev.png")));
    }
    if (setup == "under a file") {
        // "plain" is an ordinary file, so a path leading through it fails in another way than a
        // missing folder would, and the refusal must say so.
        WriteSkin("plain", bytes);
        path = FDir->filePath("plain/坏.skn");
    } else if (setup == "locked folder") {
        // Root passes over permission bits, so the folder would not be locked at all and the skin
        // would load.
        if (::geteuid() == 0) {
            QSKIP("every folder can be entered with root's rights");
        }
        QDir(FDir->path()).mkdir("locked");
        WriteSkin("locked/坏.skn", bytes);
        // Reading alone is left, without the right to search: the folder's names could be listed,
        // but nothing in it can be opened. The skin is written first, since afterwards that would
        // no longer work.
        QVERIFY(QFile::setPermissions(FDir->filePath("locked"), QFileDevice::ReadOwner));
        path = FDir->filePath("locked/坏.skn");
    } else if (setup.startsWith("in folder ")) {
        // The rest of the setup is the folder's name, taken as it is: "in folder a\"b" gives a
        // folder called a"b. The picture goes in as well, so that the name is the one thing wrong.
        const QString folder = setup.mid(QStringLiteral("in folder ").size());
        QVERIFY(QDir(FDir->path()).mkdir(folder));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(FDir->filePath(folder + "/x.png"), "PNG"));
        WriteSkin(folder + "/坏.skn", bytes);
        path = FDir->filePath(folder + "/坏.skn");
    } else if (setup == "folder") {
        QDir(FDir->path()).mkdir("坏.skn");
    } else if (setup == "pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else {
        WriteSkin("坏.skn", bytes);
    }
    if (setup == "link") {
        // The folder with the real picture lives to the end of this block, so the skin is chosen
        // inside it. One line later the link would point to nothing, and the refusal would be
        // about a missing picture.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("real.png");
        QImage(4, 4, QImage::Format_RGB32).save(outside);
        QVERIFY(QFile::link(outside, FDir->filePath("link.png")));
        Choose(data, path);
    } else {
        Choose(data, path);
    }
    // The rights are given back before the checks, because a failed check leaves the function at
    // once and the temporary folder could then not be cleared away.
    if (setup == "locked folder") {
        QFile::setPermissions(FDir->filePath("locked"), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
    }

    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains("“坏.skn”"), qPrintable(FMessages[0]));
    QVERIFY2(FMessages[0].contains(reason), qPrintable(FMessages[0]));
    // A refusal leaves the earlier skin in place in all three respects: the name the window
    // reports, the file the engine counts as loaded, and every pixel of the window.
    QCOMPARE(binding.SkinName(), QStringLiteral("海洋之心"));
    QCOMPARE(data.LoadedFile(), QFileInfo(ShippedSkin("海洋之心")).absoluteFilePath());
    QCOMPARE(Look(&form), look);
}

// The whole refusal of a damaged file is in the player's language: no English
// sentence left in the Chinese one, no Chinese in the English one. What may
// stand in either is the file's name, the format's own names and what the
// file holds, each quoted; and the figures must be there.
void SkinsTest::damagedFileSpeaksThePlayersLanguage_data() {
    QTest::addColumn<zumeko::i18n::Language>("language");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("figures");  // the format's names, the file's texts, numbers

    const QByteArray good = ShippedBytes("金属时代");
    auto with = [&](const char *from, const char *to) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        return bytes;
    };
    // The figures are what the message must contain in both languages. The control character is an
    // example of one that is changed on the way: the byte 0x1b put into the file is expected as
    // the text "0x1B".
    const struct {
        const char *name;
        QByteArray bytes;
        QStringList figures;
    } cases[] = {
        {"unknown key", with("Radius = 2", "Radious = 2"), {"[Button]", "Radious", "30"}},
        {"bad colour",
         with("Outer = #33383d", "Outer = #33383"),
         {"[Frame]", "Outer", "#33383", "#RRGGBB"}},
        {"number out of range",
         with("Radius = 2", "Radius = 99"),
         {"[Button]", "Radius", "99", "0", "8"}},
        {"section twice", good + "[frame]\n", {"[Frame]", "20"}},
        {"control character", with("Radius = 2", "Radius = 2\x1b"), {"0x1B"}},
        {"newer format", with("Format = 2", "Format = 3"), {"3", "2"}},
        {"style sheet", good + "[StyleSheet]\nQLabel { color: ; }\n", {"color", ";"}},
        {"missing key", with("Radius = 2\n", ""), {"[Button]", "Radius"}},
        {"too large", good + QByteArray(70 * 1024, ';'), {"65536"}},
    };
    // Nine cases in two languages make 18 rows. The file and the figures are the same for both, so
    // the only thing that may differ is the sentence around them.
    for (const auto &c : cases) {
        QTest::addRow("%s, Chinese", c.name)
            << zumeko::i18n::Language::Chinese << c.bytes << c.figures;
        QTest::addRow("%s, English", c.name)
            << zumeko::i18n::Language::English << c.bytes << c.figures;
    }
}

void SkinsTest::damagedFileSpeaksThePlayersLanguage() {
    QFETCH(zumeko::i18n::Language, language);
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, figures);
    QTranslator catalogue;
    // The catalogue is loaded for Chinese too, which shows that it can be, but it is installed for
    // English alone: the program's own texts are Chinese already. It is needed only while the
    // message is made, so it comes out again right after the choice.
    QVERIFY(zumeko::i18n::LoadCatalogue(catalogue, language));
    const bool english = language == zumeko::i18n::Language::English;
    if (english)
        QCoreApplication::installTranslator(&catalogue);
    TSkinData data;
    Choose(data, WriteSkin("坏.skn", bytes));
    if (english)
        QCoreApplication::removeTranslator(&catalogue);

    QCOMPARE(FMessages.size(), 1);
    QString rest = FMessages[0];
    // A figure has to be there, and it is then blanked out wherever it stands, so that its letters
    // cannot count as a word of the wrong language. The check returns from this lambda and not
    // from the test, so later figures are still looked at after a failure.
    const auto take = [&](const QString &figure) {
        QVERIFY2(rest.contains(figure), qPrintable(figure + " is not in: " + FMessages[0]));
        rest.replace(figure, QStringLiteral(" "));
    };
    // The file's name goes first because it mixes both scripts and would trip the language check
    // either way. What remains after the figures must be the sentence alone.
    take(QStringLiteral("坏.skn"));
    take(english ? QStringLiteral("is damaged") : QStringLiteral("已损坏"));
    for (const QString &figure : figures)
        take(figure);
    QVERIFY2(!OfTheOtherLanguage(rest, english), qPrintable(FMessages[0]));
}

// Every kind of fault, of the file and of its style sheet, has a sentence of
// its own in each language, wholly in that language.
void SkinsTest::everyFaultIsWordedInEachLanguage_data() {
    QTest::addColumn<zumeko::i18n::Language>("language");
    QTest::newRow("Chinese") << zumeko::i18n::Language::Chinese;
    QTest::newRow("English") << zumeko::i18n::Language::English;
}

void SkinsTest::everyFaultIsWordedInEachLanguage() {
    QFETCH(zumeko::i18n::Language, language);
    QTranslator catalogue;
    QVERIFY(zumeko::i18n::LoadCatalogue(catalogue, language));
    const bool english = language == zumeko::i18n::Language::English;
    if (english)
        QCoreApplication::installTranslator(&catalogue);
    std::vector<zumeko::SkinFault> faults;
    // One set of values serves every kind. The text and the numbers hold no letters, so "Button",
    // "Radius" and "color" are the only Latin words that have to be taken out again before the
    // language check.
    zumeko::SkinFault fault;
    fault.section = "Button";
    fault.key = "Radius";
    fault.text = "#1";
    fault.number = 5;
    fault.high = 9;
    // The loop counts through the kinds by number up to MissingKey, so that has to stay the last
    // one. A kind added behind it is not reached until this bound is moved on.
    for (int k = 0; k <= int(zumeko::SkinProblem::MissingKey); ++k) {
        fault.problem = zumeko::SkinProblem(k);
        if (fault.problem != zumeko::SkinProblem::StyleSheet)  // below, one for each of its own
            faults.push_back(fault);
    }
    fault.problem = zumeko::SkinProblem::StyleSheet;
    fault.sheet.name = "color";
    fault.sheet.found.assign(1, ';');  // not = ";": GCC 12 at -O3 warns about it, wrongly
    // The style sheet's own faults are run through in the same way, up to ExpectedColour, with the
    // kind of the outer fault staying the same.
    for (int k = 0; k <= int(zumeko::StyleSheetFault::ExpectedColour); ++k) {
        fault.sheet.fault = zumeko::StyleSheetFault(k);
        faults.push_back(fault);
    }
    QStringList seen;
    for (const zumeko::SkinFault &f : faults) {
        const QString text = SkinFaultText(f);
        QVERIFY2(!text.isEmpty(), qPrintable(QString::number(int(f.problem))));
        // All faults carry the same names and numbers, so two equal texts mean that two kinds
        // share one sentence and a player could not tell them apart.
        QVERIFY2(!seen.contains(text), qPrintable(text + " says two kinds"));
        seen << text;
        QString rest = text;
        for (const char *figure : {"Button", "Radius", "color"})
            rest.replace(QLatin1String(figure), QStringLiteral(" "));
        QVERIFY2(!OfTheOtherLanguage(rest, english), qPrintable(text));
    }
    if (english)
        QCoreApplication::removeTranslator(&catalogue);
}

// The file's own texts (and its name, which may hold any bytes) reach the
// player readable: what is not UTF-8 and control characters show as \xNN.
void SkinsTest::fileTextIsShownSafely_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("cut");
    QTest::addColumn<QString>("shown");
    // The mark for a text cut short comes from the flag and not from the bytes: the last row ends
    // in the middle of a character with the flag off, and no dots are expected there.
    QTest::newRow("plain") << QByteArray("红 #33383") << false << QStringLiteral("红 #33383");
    QTest::newRow("cut short") << QByteArray("abc") << true << QStringLiteral("abc…");
    QTest::newRow("control characters")
        << QByteArray("a\nb\x1b\x7f") << false << QStringLiteral("a\\x0Ab\\x1B\\x7F");
    // C2 85 is valid UTF-8 for the control character U+0085. It is still expected as its two
    // bytes, since shown as it is nobody could see it.
    QTest::newRow("C1 control") << QByteArray("a\xC2\x85") << false
                                << QStringLiteral("a\\xC2\\x85");
    // C3 opens a character of two bytes, but 28 cannot be its second. C3 is therefore shown by its
    // number, while 28 stands for itself as an opening bracket; FF does not occur in UTF-8 at all.
    QTest::newRow("not UTF-8") << QByteArray("\xC3\x28\xFF") << false
                               << QStringLiteral("\\xC3(\\xFF");
    QTest::newRow("cut inside a character")
        << QByteArray("ab\xE7\xBA") << false << QStringLiteral("ab\\xE7\\xBA");
}

void SkinsTest::fileTextIsShownSafely() {
    QFETCH(QByteArray, text);
    QFETCH(bool, cut);
    QFETCH(QString, shown);
    // The length is passed along so that the text is taken by its size and not up to the first
    // zero byte.
    QCOMPARE(ShownFileText(std::string_view(text.constData(), text.size()), cut), shown);
}

// The default for errors and refused skins alike: a box of the message's
// lines under the program's title, or, where no one could close a box, the
// same on standard error.
void SkinsTest::defaultMessageFollowsThePlatform_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("box");
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false;
    QTest::newRow("minimal") << QStringLiteral("minimal") << false;
    QTest::newRow("xcb") << QStringLiteral("xcb") << true;
    QTest::newRow("wayland") << QStringLiteral("wayland") << true;
}

void SkinsTest::defaultMessageFollowsThePlatform() {
    QFETCH(QString, platform);
    QFETCH(bool, box);
    const QString text = QStringLiteral("This is Older Skin File\nPlease update to new version !");
    // The platform is handed in by name, so the rows for a screen can be checked in a run without
    // one. The two watchers are nested to see both ways out at once: exactly one of them must
    // carry the message and the other must stay empty.
    const QString seen = SeenBox([&] {
        const QString written = StandardError([&] {
            TApplication::Tell(QMessageBox::Warning, TApplication::Title(), text, platform);
        });
        QCOMPARE(written, box ? QString() : "Zumeko: " + text + "\n");
    });
    QCOMPARE(seen, box ? "Zumeko|" + text : QString());
}

// This run is headless: neither a refused skin nor a failing handler may
// open a box that would wait for ever.
void SkinsTest::headlessRunOpensNoBox_data() {
    QTest::addColumn<bool>("skin");
    QTest::addColumn<QString>("line");
    QTest::newRow("refused skin") << true
                                  << "Zumeko: This is Older Skin File\nPlease update to new "
                                     "version !\n";
    QTest::newRow("failing handler") << false << "Zumeko: 出错了\n";
}

void SkinsTest::headlessRunOpensNoBox() {
    QFETCH(bool, skin);
    QFETCH(QString, line);
    if (!TApplication::Headless(QGuiApplication::platformName())) {
        QSKIP("this run has a screen");
    }
    // init() has put in recorders, which would swallow what this test is about. The default sink
    // and an empty reporter go back in for it; cleanup() clears both again.
    TApplication::SetSkinMessageSink(FDefaultSink);
    TApplication::SetReporter({});
    QByteArray old = ShippedBytes("金属时代");
    old.replace("Format = 2", "Format = 0");
    const QString path = WriteSkin("旧.skn", old);
    QString written;
    // The box watcher also protects the run itself: if a box did open, it would be closed and
    // reported here and the test would fail, not hang.
    const QString seen = SeenBox([&] {
        written = StandardError([&] {
            if (skin) {
                TSkinData data;
                Choose(data, path);
            } else {
                // Guarded() wraps a function and gives back another to be called, hence the second
                // pair of brackets. The exception must end inside that call and come out as a line
                // of text.
                TApplication::Guarded([] { throw std::runtime_error("出错了"); })();
            }
        });
    });
    QCOMPARE(seen, QString());
    QCOMPARE(written, line);
}

// A skins folder the program cannot enter is said once at start, and the
// window goes on in the plain look.
void SkinsTest::startupSaysWhenTheSkinsFolderCannotBeEntered_data() {
    QTest::addColumn<bool>("locked");  // a folder without search permission, else a file
    QTest::newRow("skins is a file") << false;
    QTest::newRow("skins cannot be searched") << true;
}

void SkinsTest::startupSaysWhenTheSkinsFolderCannotBeEntered() {
    QFETCH(bool, locked);
    if (locked && ::geteuid() == 0) {
        QSKIP("every folder can be entered with root's rights");
    }
    // The locked folder holds all the skins, so the missing right is the one thing in the way. In
    // the other case no folder is made, which leaves the name free for the file put there next.
    FProgramDir = MakeProgramDir(locked ? std::optional<QStringList>(kSkinNames) : std::nullopt);
    const QString skins = FProgramDir->filePath("skins");
    if (locked) {
        QVERIFY(QFile::setPermissions(skins, QFileDevice::ReadOwner));
    } else {
        QFile file(skins);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // The default skin is looked for while the window is being built, so the obstacle has to be in
    // place before this line and may go right after it.
    auto form = std::make_unique<TForm1>(FProgramDir->path());
    // Given back before the checks, so that the temporary folder can be deleted even when one of
    // them fails.
    QFile::setPermissions(skins,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains("无法找到皮肤文件“古色古香.skn”") &&
                 FMessages[0].contains("无法进入"),
             qPrintable(FMessages[0]));
    const Form1Controls c(*form);
    QVERIFY(!c.SkinData1->Loaded());
    QCOMPARE(c.WinSkinForm1->SkinName(), QString());
}

void SkinsTest::pictureFromTheSkinFolder() {
    QImage(8, 8, QImage::Format_RGB32).save(FDir->filePath("edge.png"));
    BoundMock mock;
    auto &[form, data, binding] = mock;
    Choose(data,
           WriteSkin("图.skn", ShippedBytes("天然淡雅") +
                                   "[StyleSheet]\nQLineEdit { border-image: url(edge.png); }\n"));

    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QCOMPARE(binding.SkinName(), QStringLiteral("天然淡雅"));
    // The skin names its picture relative to its own folder, and the sheet on the control is
    // expected to hold the full path with links resolved. A temporary folder may itself be reached
    // through a link, so the expected path is resolved in the same way.
    const QString picture = QFileInfo(FDir->filePath("edge.png")).canonicalFilePath();
    QVERIFY2(form.Edit->styleSheet().contains("url(\"" + picture + "\")"),
             qPrintable(form.Edit->styleSheet()));
}

void SkinsTest::restylesShownAndHiddenWindowsAtOnce() {
    TSkinData data;
    MockForm shown, hidden;
    TWinSkinForm a(&shown), b(&hidden);
    // Two windows follow one engine, and one of them stays hidden. A single choice must reach
    // both.
    a.SetSkinData(&data);
    b.SetSkinData(&data);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    for (const QString &name : {QStringLiteral("蓝色妖姬"), QStringLiteral("新奇前卫")}) {
        Choose(data, ShippedSkin(name));
        // No event loop in between: the change is made inside the call.
        QCOMPARE(a.SkinName(), name);
        QCOMPARE(b.SkinName(), name);
        QVERIFY(shown.isVisible());
        QVERIFY(!hidden.isVisible());
        const QColor outer = ToColor(ReadShipped(name).frame.outer);
        QCOMPARE(QColor(Look(&shown).pixel(0, 0)), outer);
        QCOMPARE(QColor(Look(&hidden).pixel(0, 0)), outer);
    }
}

void SkinsTest::windowBuiltAfterALoadIsSkinnedAtOnce() {
    TSkinData data;
    Choose(data, ShippedSkin("古色古香"));
    MockForm form;
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);
    // No skin is chosen after the binding, so it is the call that hands over an engine with a
    // loaded skin that has to apply it.
    QCOMPARE(binding.SkinName(), QStringLiteral("古色古香"));
    QVERIFY(!form.Edit->styleSheet().isEmpty());

    // A control added after the binding gets the skin before it shows.
    auto *late = new QLineEdit(form.Client());
    late->setGeometry(150, 10, 100, 24);
    // Still bare at this point, which shows that the sheet compared below came with the showing.
    // The other edit of the window is the measure because both controls are of one kind.
    QVERIFY(late->styleSheet().isEmpty());
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(late->styleSheet(), form.Edit->styleSheet());
}

// A panel hidden when a skin comes gets the skin, the latest one, when it
// shows and before it is painted; a group placing its items by their size
// hint places them for the skin's look, as if skinned from the start.
void SkinsTest::hiddenPanelIsSkinnedWhenItShows() {
    TSkinData data;
    MockForm form, reference;
    // One recipe for both windows, so that a difference in the items' places can come only from
    // when the skin arrived.
    auto makeGroup = [](QWidget *parent) {
        auto *group = new TRadioGroup(parent);
        group->setGeometry(4, 30, 130, 28);
        group->SetColumns(2);
        group->SetItems({QStringLiteral("慢"), QStringLiteral("快")});
        return group;
    };
    auto *panel = new QFrame(form.Client());
    panel->setGeometry(150, 10, 140, 60);
    auto *button = new QPushButton(QStringLiteral("按钮"), panel);
    button->setGeometry(4, 4, 80, 25);
    TRadioGroup *group = makeGroup(panel);
    // Hidden explicitly, the panel stays hidden when its window is shown further down, and both
    // skins are chosen in the meantime.
    panel->hide();
    // The same group, shown from the start.
    auto *referencePanel = new QFrame(reference.Client());
    referencePanel->setGeometry(150, 10, 140, 60);
    TRadioGroup *referenceGroup = makeGroup(referencePanel);
    TWinSkinForm binding(&form), referenceBinding(&reference);
    binding.SetSkinData(&data);
    referenceBinding.SetSkinData(&data);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Choose(data, ShippedSkin("蓝色妖姬"));
    // Two skins come while the panel is hidden. Catching up with the first of them would pass a
    // check for some skin, but not the comparison with the other window, which wears the second.
    Choose(data, ShippedSkin("新奇前卫"));
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));

    // Painted the moment it shows: what the player sees first.
    bool skinnedWhenPainted = false;
    QRect itemWhenPainted;
    // The probe watches the second item, whose place follows from how the columns were laid out.
    // The sheet and the geometry are noted inside the first painting, because a moment later a
    // late correction would already have hidden the mistake.
    TPaintProbe probe(group->Button(1), [&] {
        skinnedWhenPainted = button->styleSheet() == reference.Button->styleSheet();
        itemWhenPainted = group->Button(1)->geometry();
    });
    panel->show();
    // The rectangle is empty and so not valid until the probe has run; this waits for the painting
    // itself and not merely for the panel to be visible.
    QTRY_VERIFY(itemWhenPainted.isValid());
    QVERIFY(skinnedWhenPainted);
    QCOMPARE(group->Button(0)->styleSheet(), reference.Radio->styleSheet());
    QCOMPARE(itemWhenPainted, referenceGroup->Button(1)->geometry());
    QCOMPARE(group->Button(0)->geometry(), referenceGroup->Button(0)->geometry());
}

void SkinsTest::exclusion_data() {
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<bool>("ownerDraw");
    QTest::addColumn<bool>("skinned");
    // An absent tag and a tag of 0 are separate rows, since the property is not set at all for the
    // first. With 99 as the disabling tag, the rows leave out controls tagged 99, 199 and 1099,
    // whose last two digits are 99, while 98, 100 and -99 stay skinned.
    QTest::newRow("no tag") << QVariant() << false << true;
    QTest::newRow("tag 0") << QVariant(0) << false << true;
    QTest::newRow("tag 99") << QVariant(99) << false << false;
    QTest::newRow("tag 199") << QVariant(199) << false << false;
    QTest::newRow("tag 1099") << QVariant(1099) << false << false;
    QTest::newRow("tag 98") << QVariant(98) << false << true;
    QTest::newRow("tag 100") << QVariant(100) << false << true;
    QTest::newRow("tag -99") << QVariant(-99) << false << true;
    QTest::newRow("draws itself") << QVariant() << true << false;
}

void SkinsTest::exclusion() {
    QFETCH(QVariant, tag);
    QFETCH(bool, ownerDraw);
    QFETCH(bool, skinned);
    MockForm form;
    // A button and a menu are marked alike, because the rule has to hold for a window of its own
    // as well as for a control inside the form.
    for (QWidget *w : {static_cast<QWidget *>(form.Button), static_cast<QWidget *>(form.Menu)}) {
        if (tag.isValid()) {
            w->setProperty(kTagProperty, tag);
        }
        if (ownerDraw) {
            w->setProperty(kOwnerDrawProperty, true);
        }
    }
    TSkinData data;
    TWinSkinForm binding(&form);
    // Marks and disabling tag are set before the engine is handed over and the skin chosen, so the
    // first styling already has to respect them.
    binding.SetDisableTag(99);
    binding.SetSkinData(&data);
    Choose(data, ShippedSkin("金属时代"));

    QCOMPARE(!form.Button->styleSheet().isEmpty(), skinned);
    QCOMPARE(!form.Menu->styleSheet().isEmpty(), skinned);
    QVERIFY(!form.Edit->styleSheet().isEmpty());  // the others are skinned all the same
}

void SkinsTest::shortGradientsDrawAsSpeltOut_data() {
    QTest::addColumn<zumeko::Fill>("fill");
    // Three colours far apart in every channel, so that a stop in the wrong place or order shows
    // in the picture. The flag after the stops turns the gradient from downwards to sideways, and
    // the rows with three and four stops add positions between the two ends.
    const zumeko::Rgb a{0xfd, 0xf6, 0xe3}, b{0x80, 0x20, 0x10}, c{0x10, 0x60, 0xc0};
    QTest::newRow("two stops, top to bottom") << zumeko::Fill{{a, b}, false};
    QTest::newRow("two stops, left to right") << zumeko::Fill{{a, b}, true};
    QTest::newRow("three stops") << zumeko::Fill{{a, b, c}, false};
    QTest::newRow("four stops, across") << zumeko::Fill{{a, c, b, a}, true};
}

// The skin's sheets write a gradient short (no zero coordinates, no
// trailing zeros): a button must draw exactly as with every coordinate and
// stop spelt out in full.
void SkinsTest::shortGradientsDrawAsSpeltOut() {
    QFETCH(zumeko::Fill, fill);
    zumeko::Skin skin;
    skin.button.normal = fill;
    const QString sheet = SkinControlSheet(TWinSkinForm::xcButton, skin, QColor());
    QString spelt = sheet;
    // A short gradient names just the coordinate that is 1. "y2:1" alone stands for top to bottom
    // and "x2:1" alone for left to right, and the zeros left out are put back here.
    spelt.replace(QStringLiteral("qlineargradient(y2:1"),
                  QStringLiteral("qlineargradient(x1:0, y1:0, x2:0, y2:1"));
    spelt.replace(QStringLiteral("qlineargradient(x2:1"),
                  QStringLiteral("qlineargradient(x1:0, y1:0, x2:1, y2:0"));
    static const QRegularExpression stop(QStringLiteral(",stop:([0-9.]+) "));
    QString full;
    qsizetype from = 0;
    // QString has no replacement that works out a new number for each match, so the text is put
    // together by hand: what lies between two matches is copied, then the stop with three
    // decimals, such as ",stop:0.5 " becoming ", stop:0.500 ". `from` is where the last match
    // ended.
    for (auto it = stop.globalMatch(spelt); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        full += spelt.mid(from, m.capturedStart() - from) + QStringLiteral(", stop:") +
                QString::number(m.captured(1).toDouble(), 'f', 3) + QLatin1Char(' ');
        from = m.capturedEnd();
    }
    // The text behind the last stop, or the whole sheet if no stop was found.
    full += spelt.mid(from);
    // If the sheet were written differently one day, the patterns above would find nothing and a
    // sheet would be compared with itself. This check makes that a failure.
    QVERIFY2(full != sheet && full.contains(QLatin1String("x1:0, y1:0")), qPrintable(sheet));

    auto drawn = [](const QString &withSheet) {
        QPushButton button(QStringLiteral("按钮"));
        button.setStyleSheet(withSheet);
        button.resize(90, 40);
        return Look(&button);
    };
    QCOMPARE(drawn(sheet), drawn(full));
}

void SkinsTest::captionColoursOfTheirOwnStay() {
    MockForm form;
    auto *red = new TBitBtn(form.Client());
    // One colour comes from the button class and one from an ordinary palette, while the form's
    // own button has none. The first two must keep theirs and the third must take the skin's,
    // under the same load.
    red->SetFontColor(QColor(255, 0, 0));
    auto *green = new QPushButton(form.Client());
    QPalette pal = green->palette();
    pal.setColor(QPalette::ButtonText, QColor(0, 128, 0));
    green->setPalette(pal);
    TSkinData data;
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);

    for (const QString &name : {QStringLiteral("古色古香"), QStringLiteral("新奇前卫")}) {
        Choose(data, ShippedSkin(name));
        for (QWidget *w : {static_cast<QWidget *>(red), static_cast<QWidget *>(green),
                           static_cast<QWidget *>(form.Button)}) {
            // Nothing is on the screen in this test, so no widget has been polished by being
            // shown. Reading a palette before the polish would give the colour from before the
            // sheet.
            w->ensurePolished();
        }
        QCOMPARE(red->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
        QCOMPARE(green->palette().color(QPalette::ButtonText), QColor(0, 128, 0));
        QCOMPARE(form.Button->palette().color(QPalette::ButtonText),
                 ToColor(ReadShipped(name).button.text));
    }
}

void SkinsTest::captionFaceDrawsAsTheWholeFace_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("smooth");
    QTest::addColumn<bool>("cutAlone");
    QTest::newRow("main window") << QStringLiteral("Zumeko  V2005 build 02.02") << false << true;
    QTest::newRow("about window") << QStringLiteral("关于软件") << false << true;
    QTest::newRow("smoothed, as on a HiDPI screen")
        << QStringLiteral("关于软件 Zumeko") << true << true;
    QTest::newRow("latin punctuation")
        << QStringLiteral("Options (1/2): [x] ~ 100%") << false << true;
    // Characters the cut lacks come from the whole face, in the same caption.
    QTest::newRow("characters beyond the cut")
        << QStringLiteral("统计 Zumeko 关于") << false << false;
    QTest::newRow("cut short") << QStringLiteral("关于软件……") << false << true;
}

void SkinsTest::captionFaceDrawsAsTheWholeFace() {
    QFETCH(QString, caption);
    QFETCH(bool, smooth);
    QFETCH(bool, cutAlone);
    QFont windowFont = TForm::WindowFont(13);
    windowFont.setStyleStrategy(smooth ? QFont::PreferDefault : QFont::NoAntialias);
    const QFont cut = TSkinTitleBar::CaptionFont(windowFont, caption);
    QCOMPARE(cut.families().size() == 1, cutAlone);
    QVERIFY2(cut.families().front() != QLatin1String("Noto Sans CJK SC"),
             qPrintable(cut.families().join(", ")));
    QCOMPARE(cut.pixelSize(), 13);
    QVERIFY(cut.bold());
    // A copy keeps size, weight and smoothing, so the family is the only thing in which the two
    // drawings differ.
    QFont whole = cut;
    whole.setFamilies({QStringLiteral("Noto Sans CJK SC")});
    // The checks on the font itself have run by now and hold without the installed face. Only the
    // comparison of pictures needs it, because Qt would otherwise draw with a replacement and say
    // nothing.
    if (QFontInfo(whole).family() != QLatin1String("Noto Sans CJK SC")) {
        QSKIP("the sans face the caption face was cut from is not installed");
    }
    // Both fonts draw the same caption at the same place on equal white grounds, so every pixel
    // that differs comes from the glyphs or their spacing.
    const auto draw = [&caption](const QFont &font) {
        QImage image(360, 24, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(image.rect(), Qt::AlignLeft | Qt::AlignVCenter, caption);
        return image;
    };
    const QImage fromCut = draw(cut);
    QCOMPARE(fromCut, draw(whole));
    // Something was drawn at all.
    QVERIFY(fromCut != draw(QFont()) || caption.isEmpty());
}

void SkinsTest::captionFollowsItsWindow_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("smooth");    // the window's font after the change
    QTest::addColumn<bool>("faceKept");  // the caption face after the change
    QTest::addColumn<bool>("cutAlone");
    QTest::newRow("caption into the cut")
        << QStringLiteral("统计") << QStringLiteral("Zumeko") << false << true << true;
    QTest::newRow("caption beyond the cut")
        << QStringLiteral("关于软件") << QStringLiteral("统计 关于") << false << true << false;
    QTest::newRow("window font smoothed")
        << QStringLiteral("关于软件") << QStringLiteral("关于软件") << true << true << true;
    QTest::newRow("caption face taken away")
        << QStringLiteral("关于软件") << QStringLiteral("关于软件") << false << false << false;
}

// The bar keeps its caption's font between paintings; a change of the
// caption, the window's font or the face is drawn at once all the same.
void SkinsTest::captionFollowsItsWindow() {
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, smooth);
    QFETCH(bool, faceKept);
    QFETCH(bool, cutAlone);
    const auto windowFont = [](bool smoothed) {
        QFont font = TForm::WindowFont(13);
        font.setStyleStrategy(smoothed ? QFont::PreferDefault : QFont::NoAntialias);
        return font;
    };
    BoundMock mock(QStringLiteral("海洋之心"));
    TSkinTitleBar *bar = mock.binding.TitleBar();
    QVERIFY(bar);
    // The bar is painted once in this state so that it has a font to keep. Without that painting
    // the test could not tell an outdated font from a freshly made one.
    mock.form.setFont(windowFont(false));
    mock.form.SetCaption(before);
    Look(bar);  // the caption's font is made for this painting
    QCOMPARE(bar->CurrentCaptionFont(), TSkinTitleBar::CaptionFont(windowFont(false), before));

    mock.form.SetCaption(after);
    mock.form.setFont(windowFont(smooth));
    if (!faceKept) {
        // The face belongs to all title bars and not to this one. It stays away for the bar built
        // later in this test and, after it, until cleanup() sets it again.
        TSkinTitleBar::SetCaptionFace(nullptr);
    }
    const QFont font = bar->CurrentCaptionFont();
    QCOMPARE(font, TSkinTitleBar::CaptionFont(windowFont(smooth), after));
    QCOMPARE(font.families().size() == 1, cutAlone);
    QCOMPARE(font.styleStrategy() == QFont::NoAntialias, !smooth);
    QCOMPARE(font.families().front() == QLatin1String("Noto Sans CJK SC"), !faceKept);

    // Drawn as a bar that never drew the caption before draws it.
    BoundMock fresh(QStringLiteral("海洋之心"));
    // Font and caption arrive in the opposite order from the first bar and before any painting, so
    // an equal picture also means that the order of the changes leaves no trace.
    fresh.form.setFont(windowFont(smooth));
    fresh.form.SetCaption(after);
    QCOMPARE(Look(bar), Look(fresh.binding.TitleBar()));
}

void SkinsTest::titleBarDragsAndCloses() {
    MockForm form;
    form.move(200, 150);
    TSkinData data;
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);
    Choose(data, ShippedSkin("海洋之心"));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    TSkinTitleBar *bar = binding.TitleBar();
    QVERIFY(bar && bar->isVisible());

    // Read after the window is shown, since a window manager may place it elsewhere than asked.
    // The move is therefore measured from where it really stands.
    const QPoint start = form.pos();
    const QPoint grip(40, bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);
    QTest::mouseMove(bar, grip + QPoint(35, 20));
    // Points are given relative to the bar, and the bar has travelled with its window by now. The
    // release is thus (70, 40) from the press on the screen and must still leave the window at
    // (35, 20) from its start.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, grip + QPoint(35, 20));
    QCOMPARE(form.pos(), start + QPoint(35, 20));
    QVERIFY(form.isVisible());

    // The close box sits at the bar's right end, and a screen reader sees
    // the bar with the window's caption and the box by its name.
    QAbstractButton *close = bar->CloseBox();
    QCOMPARE(close->geometry(), bar->CloseBoxRect());
    QVERIFY(close->geometry().right() < bar->width() &&
            close->geometry().left() > bar->width() / 2);
    QCOMPARE(close->focusPolicy(), Qt::NoFocus);
    QAccessibleInterface *barInfo = QAccessible::queryAccessibleInterface(bar);
    QVERIFY(barInfo);
    QCOMPARE(barInfo->role(), QAccessible::TitleBar);
    QCOMPARE(barInfo->text(QAccessible::Name), QStringLiteral("试验窗口"));
    // The same accessible object is asked again after the change, so the name has to be looked up
    // at the time of asking and not kept from the first answer.
    form.SetCaption(QStringLiteral("改名"));
    QCOMPARE(barInfo->text(QAccessible::Name), QStringLiteral("改名"));
    QAccessibleInterface *closeInfo = QAccessible::queryAccessibleInterface(close);
    QVERIFY(closeInfo);
    QCOMPARE(closeInfo->role(), QAccessible::Button);
    QCOMPARE(closeInfo->text(QAccessible::Name), QStringLiteral("关闭"));

    // Pressing the close box and leaving it before release does not close.
    const QPoint box = close->rect().center();
    QTest::mousePress(close, Qt::LeftButton, {}, box);
    // This point is near the bar's left end and thus far outside the box, as on a player changing
    // their mind. The full click after it shows that the abandoned one has not left the box unable
    // to close the window.
    QTest::mouseRelease(close, Qt::LeftButton, {}, close->mapFrom(bar, QPoint(5, 5)));
    QVERIFY(form.isVisible());
    QTest::mouseClick(close, Qt::LeftButton, {}, box);
    QVERIFY(!form.isVisible());
}

// --- the flat bar menu ----------------------------------------------------

void SkinsTest::barMenuBands() {
    QWidget window;
    TXPBarMenu bar(&window);
    // Blue is the colour of the last band and black that of the start, spread over 100 bands
    // numbered 0 to 99. The first band need not be pure black, only below 8 in blue with no red or
    // green.
    bar.SetBarColors(Qt::blue, Qt::black, 100);
    QCOMPARE(bar.BarBandColor(99), QColor(Qt::blue));
    QVERIFY(bar.BarBandColor(0).blue() < 8);
    QCOMPARE(bar.BarBandColor(0).red() + bar.BarBandColor(0).green(), 0);
    for (int band = 1; band < 100; ++band) {
        // Equal neighbours are allowed, a step back is not: the run towards blue must not waver
        // anywhere.
        QVERIFY(bar.BarBandColor(band).blue() >= bar.BarBandColor(band - 1).blue());
    }
    // A band past the end is held at the last one, so 500 gives the colour of band 99.
    QCOMPARE(bar.BarBandColor(500), bar.BarBandColor(99));
}

void SkinsTest::barMenuTakesOverMenus() {
    QWidget window;
    auto *early = new QMenu(&window);
    auto *foreign = new QMenu(&window);
    foreign->setProperty(kOwnerDrawProperty, true);
    TXPBarMenu bar(&window);
    QVERIFY(bar.Draws(early));
    // The bar marks the menus it takes with the same property by which a menu says that it draws
    // itself. That mark keeps the skin engine off them, and it is why `foreign`, which had it
    // beforehand, is passed by.
    QCOMPARE(early->property(kOwnerDrawProperty).toBool(), true);
    QVERIFY(!bar.Draws(foreign));  // it draws itself; left alone

    // Made later, or hung below a menu later: taken over too.
    auto *late = new QMenu(&window);
    // A menu that has not been shown is not polished yet; asking for it stands in for the first
    // showing.
    late->ensurePolished();
    QVERIFY(bar.Draws(late));
    QMenu *sub = early->addMenu(QStringLiteral("子菜单"));
    QVERIFY(bar.Draws(sub));

    bar.SetOverrideOwnerDraw(true);
    // The bar is switched on once more after the option has changed, so that the menus already
    // there are looked at again under the new rule.
    bar.SetActive(true);
    QVERIFY(bar.Draws(foreign));

    // The side bar's caption names the menus for a screen reader, unless
    // they have a name of their own.
    auto *named = new QMenu(&window);
    named->setAccessibleName(QStringLiteral("自己的名字"));
    // Switched on again so that the menu just made is among those taken over when the caption is
    // set. Otherwise its name would survive merely because the bar did not know it.
    bar.SetActive(true);
    bar.SetBarCaption(QStringLiteral("Zumeko"));
    QCOMPARE(QAccessible::queryAccessibleInterface(early)->text(QAccessible::Name),
             QStringLiteral("Zumeko"));
    QCOMPARE(QAccessible::queryAccessibleInterface(sub)->text(QAccessible::Name),
             QStringLiteral("Zumeko"));
    QCOMPARE(named->accessibleName(), QStringLiteral("自己的名字"));

    // Switching off has to undo both marks the bar left, the property and the name it gave. A name
    // the menu had of its own is not the bar's to remove.
    bar.SetActive(false);
    QVERIFY(!bar.Draws(early));
    QVERIFY(!early->property(kOwnerDrawProperty).toBool());
    QCOMPARE(early->accessibleName(), QString());
    QCOMPARE(named->accessibleName(), QStringLiteral("自己的名字"));
}

// --- the main window ------------------------------------------------------

void SkinsTest::startsInTheDefaultSkin() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QCOMPARE(c.WinSkinForm1->SkinName(), QStringLiteral("古色古香"));
    QCOMPARE(c.WinSkinForm1->SkinData(), c.SkinData1);
    QCOMPARE(c.WinSkinForm1->DisableTag(), 99);
    // Compared as a number, because the set of control kinds has to be complete and not just to
    // contain some of them.
    QCOMPARE(int(c.WinSkinForm1->GetSkinControls()), TWinSkinForm::kAllControls);
    QVERIFY(form->TitleBar() != nullptr);
    // The client area keeps its size although the skin has added a title bar and a frame around
    // it.
    QCOMPARE(form->ClientSize(), QSize(456, 395));
    QVERIFY(c.N1->isChecked());
    for (QAction *other : {c.N2, c.N3, c.N4, c.N5, c.N6}) {
        QVERIFY(!other->isChecked());
    }
    // The about window, built next, wears the skin from the start.
    TForm3 about(c.SkinData1);
    QCOMPARE(about.WinSkinForm1->SkinName(), QStringLiteral("古色古香"));
}

void SkinsTest::checkMarksFollowChoices_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QList<int>>("choices");  // item numbers, 1 to 6
    QTest::addColumn<QStringList>("shown");   // the skin on display after each

    // Item 3 is chosen twice in a row: triggering a checked item would normally clear its mark,
    // and here the mark has to stay.
    QTest::newRow("all present") << true << kSkinNames << QList<int>{3, 3, 6, 1}
                                 << QStringList{"金属时代", "金属时代", "新奇前卫", "古色古香"};
    // With only the first two skins present, 2 shows its skin, 5 is missing and leaves it, 1
    // changes to its own and 6 leaves that one. The row after this starts plain, so a missing
    // choice leaves an empty name there.
    QTest::newRow("a missing file keeps the look")
        << true << QStringList{"古色古香", "海洋之心"} << QList<int>{2, 5, 1, 6}
        << QStringList{"海洋之心", "海洋之心", "古色古香", "古色古香"};
    QTest::newRow("default missing") << true << QStringList{"蓝色妖姬"} << QList<int>{1, 4, 2}
                                     << QStringList{"", "蓝色妖姬", "蓝色妖姬"};
    QTest::newRow("no skins folder")
        << false << QStringList() << QList<int>{3, 1, 6} << QStringList{"", "", ""};
}

void SkinsTest::checkMarksFollowChoices() {
    QFETCH(bool, folder);
    QFETCH(QStringList, present);
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, shown);
    auto form = MakeMainWindow(folder ? std::optional<QStringList>(present) : std::nullopt);
    const Form1Controls c(*form);
    const QList<QAction *> items = {c.N1, c.N2, c.N3, c.N4, c.N5, c.N6};

    for (int step = 0; step < choices.size(); ++step) {
        // The choices count from 1 and the list from 0, so choice 3 triggers the entry at index 2.
        // The mark goes to the item chosen even when its file is missing, while the skin on
        // display then stays behind.
        items[choices[step] - 1]->trigger();
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->isChecked(), i == choices[step] - 1);
        }
        QCOMPARE(c.WinSkinForm1->SkinName(), shown[step]);
        QCOMPARE(form->TitleBar() != nullptr, !shown[step].isEmpty());
    }
    // Missing files are passed over without a word, however often they are chosen.
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

void SkinsTest::aboutWindowFollowsWhileHidden() {
    // The default skin is left out of the folder on purpose, so both windows start plain and the
    // first choice is a change from no skin to one.
    auto form = MakeMainWindow(QStringList{"海洋之心", "金属时代"});
    const Form1Controls c(*form);
    TForm3 about(c.SkinData1);
    QCOMPARE(about.WinSkinForm1->SkinName(), QString());
    QVERIFY(about.TitleBar() == nullptr);

    c.N2->trigger();
    QVERIFY(!about.isVisible());
    // The name is checked before the window is shown, so the skin must have arrived while it was
    // hidden and not on its showing.
    QCOMPARE(about.WinSkinForm1->SkinName(), QStringLiteral("海洋之心"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), ToColor(ReadShipped("海洋之心").frame.outer));

    // While it is open, a change shows at once.
    c.N3->trigger();
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), ToColor(ReadShipped("金属时代").frame.outer));
    QVERIFY(about.isVisible());
}

void SkinsTest::menuPopsUpAtTheCursor_data() {
    QTest::addColumn<int>("key");  // 0: a mouse click
    QTest::newRow("mouse") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// Clicked, the skin menu opens at the pointer; pressed from the keyboard,
// under its button.
void SkinsTest::menuPopsUpAtTheCursor() {
    QFETCH(int, key);
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The cursor stands well away from the button.
    const QPoint cursor = form->mapToGlobal(QPoint(20, 30));
    QCursor::setPos(cursor);
    // Not every platform lets a program move the pointer. Checked here, such a run fails at its
    // cause and not with a puzzling menu position.
    QCOMPARE(QCursor::pos(), cursor);

    if (key != 0) {
        c.BitBtn4->setFocus();
        QTest::keyClick(c.BitBtn4, Qt::Key(key));
    } else {
        // Without a point given, the click lands in the middle of the button, while the pointer
        // itself stays where it was put. The menu's place thus shows which of the two was used.
        QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
    }
    QTRY_VERIFY(c.PopupMenu1->isVisible());
    QCOMPARE(c.PopupMenu1->pos(),
             key != 0 ? c.BitBtn4->mapToGlobal(QPoint(0, c.BitBtn4->height())) : cursor);

    // While it is open a screen reader finds it from the application down.
    auto reachable = [](const QObject *wanted) {
        QList<QAccessibleInterface *> open{QAccessible::queryAccessibleInterface(qApp)};
        while (!open.isEmpty()) {
            QAccessibleInterface *face = open.takeLast();
            if (face->object() == wanted) {
                return face->parent() && face->parent()->indexOfChild(face) >= 0;
            }
            for (int i = 0; i < face->childCount(); ++i) {
                open << face->child(i);
            }
        }
        return false;
    };
    QVERIFY(reachable(c.PopupMenu1));
    QVERIFY(reachable(form.get()));
    c.PopupMenu1->hide();
    // A closed menu must drop out of the tree again, and its window must not go with it.
    QVERIFY(!reachable(c.PopupMenu1));
    QVERIFY(reachable(form.get()));
}

// The skin's frame colour on every flat panel of the main window; without a
// skin their own colours. The about window's black frame stays black.
void SkinsTest::flatPanelFramesFollowTheSkin_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QString();
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void SkinsTest::flatPanelFramesFollowTheSkin() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : kSkinNames);
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
        // Called directly and not through Choose(), so a refusal here is an exception that fails
        // the test and not a line in the message list.
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    TForm3 about(c.SkinData1);
    const QColor peach(240, 202, 166);
    const std::pair<const char *, QColor> panels[] = {
        {"FlatPanel1", peach},
        {"FlatPanel2", peach},
        {"FlatPanel4", peach},
        {"FlatPanel3", TFlatPanel::kDefaultFrameColor}};
    for (const auto &[panelName, own] : panels) {
        auto *panel = Named<TFlatPanel>(*form, panelName);
        const QColor want = name.isEmpty() ? own : ToColor(ReadShipped(name).frame.color);
        // Both sides of the frame are asked for because a bevel is made of two colours; with one
        // colour for both the panel looks flat.
        QCOMPARE(panel->ShownHighLight(), want);
        QCOMPARE(panel->ShownShadow(), want);
        const QImage look = Look(panel);
        // Sampled halfway down the left and right edges, where the corners have no part in the
        // result.
        QCOMPARE(QColor(look.pixel(0, look.height() / 2)), want);
        QCOMPARE(QColor(look.pixel(look.width() - 1, look.height() / 2)), want);
    }
    auto *aboutFrame = Named<TFlatPanel>(about, "FlatPanel1");
    QCOMPARE(aboutFrame->ShownHighLight(), QColor(Qt::black));
    QCOMPARE(aboutFrame->ShownShadow(), QColor(Qt::black));
}

// Skins change colours, never the face: the fortune panel's list and
// buttons draw in the game panel's crisp face, and the list's 13-pixel rows
// hold the whole of every line ("黑桃J" with its hook).
void SkinsTest::fortunePanelKeepsTheWindowFace_data() {
    finishedDrawFitsTheListUnderEverySkin_data();
}

void SkinsTest::fortunePanelKeepsTheWindowFace() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : kSkinNames);
    const Form1Controls c(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // Every skin in turn, ending at the one under test: a face lost on the
    // way would stay lost.
    if (!name.isEmpty()) {
        for (const QString &skin : kSkinNames) {
            c.SkinData1->SetSkinFile(ShippedSkin(skin));
        }
        // The loop ends at the last skin of the list, so the one under test is set once more.
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    // The handler is called directly, which spares the test a click, and the events it caused are
    // worked off before the fonts are read.
    form->BitBtn6Click(c.BitBtn6);
    QCoreApplication::processEvents();
    const QFont face = Named<QLabel>(*form, "Label6")->font();
    for (QWidget *w : {static_cast<QWidget *>(c.ListBox1), static_cast<QWidget *>(c.Button2),
                       static_cast<QWidget *>(c.RadioGroup2->Button(0)),
                       static_cast<QWidget *>(Named<QLabel>(*form, "Label11"))}) {
        // What a font asks for and what it gets can differ, so the families and sizes are compared
        // after matching. The smoothing is a wish kept in the font itself and is compared there.
        QCOMPARE(QFontInfo(w->font()).family(), QFontInfo(face).family());
        QCOMPARE(QFontInfo(w->font()).pixelSize(), QFontInfo(face).pixelSize());
        QCOMPARE(w->font().styleStrategy(), face.styleStrategy());
    }

    // The spade jack, a ten, the hearts king's outcome.
    c.ListBox1->clear();
    for (int card : {49, 48, 38}) {
        c.ListBox1->addItem(FortuneText(card));
    }
    QCoreApplication::processEvents();
    QVERIFY(QFontMetrics(c.ListBox1->font()).height() <= 13);
    const QImage look =
        c.ListBox1->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int line = 0; line < c.ListBox1->count(); ++line) {
        const QRect row = c.ListBox1->visualItemRect(c.ListBox1->item(line));
        QCOMPARE(row.height(), 13);
        // A clipped glyph leaves ink on the row's last line; a whole one
        // ends above it.
        const QRgb ground = look.pixel(row.right() - 2, row.top() + 1);
        int inkRows = 0;
        for (int y = row.top(); y <= row.bottom(); ++y) {
            bool ink = false;
            for (int x = row.left(); x < row.left() + 300 && !ink; ++x) {
                // Ink is whatever differs from the ground by more than 60 of 255 steps of grey.
                // The scan of a line ends at the first such pixel or after 300 pixels.
                ink = qAbs(qGray(look.pixel(x, y)) - qGray(ground)) > 60;
            }
            inkRows += ink;
            QVERIFY2(!ink || y < row.bottom(),
                     qPrintable(c.ListBox1->item(line)->text() + " reaches its row's bottom"));
        }
        // At least 8 of the 13 pixel lines must hold ink. An empty row would pass the check for
        // the bottom line without any text in it.
        QVERIFY(inkRows >= 8);  // the line is drawn at all
    }
}

// The chosen skin's mark stands out from the highlight, while another item
// is highlighted too.
void SkinsTest::chosenMarkStandsOutFromTheHighlight() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    // The chosen item and the highlighted one are different items, so both looks are in a single
    // picture and can be compared under the same skin.
    c.N2->trigger();
    QMenu *menu = c.PopupMenu1;
    menu->popup(QPoint(10, 10));
    QTRY_VERIFY(menu->isVisible());
    menu->setActiveAction(c.N4);
    const QImage look = Look(menu);
    menu->hide();
    const QRect chosen = menu->actionGeometry(c.N2);
    const QRect lit = menu->actionGeometry(c.N4);
    // A corner of the icon cell of each: the mark's box against the wash.
    const QPoint corner(3, 3);
    const QColor mark = look.pixel(chosen.topLeft() + corner);
    const QColor wash = look.pixel(lit.topLeft() + corner);
    // The difference asked for is 20 steps of lightness and not merely another hue, so the mark
    // can be told apart without relying on colour vision.
    QVERIFY2(qAbs(mark.lightness() - wash.lightness()) >= 20,
             qPrintable(QString("%1 against %2").arg(mark.name(), wash.name())));
}

// The focused button shows a mark of its own under every skin and without
// one: unlike its resting look, and unlike a pressed button. The other
// controls a Tab reaches show their focus as well.
void SkinsTest::focusIsVisibleAndNotPressed_data() {
    finishedDrawFitsTheListUnderEverySkin_data();
}

void SkinsTest::focusIsVisibleAndNotPressed() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : kSkinNames);
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    form->show();
    // Being on the screen is not enough here: keyboard focus belongs to the active window, and
    // without it the focused pictures would equal the resting ones.
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TBitBtn *button = c.BitBtn3;
    // The focus is parked in the edit first, so the button is really at rest for the picture the
    // other two are held against.
    c.Edit1->setFocus();
    const QImage resting = Look(button);
    // The button is drawn pressed without being clicked, so its handler does not run and nothing
    // else in the window changes.
    button->setDown(true);
    const QImage pressed = Look(button);
    button->setDown(false);
    button->setFocus();
    QCOMPARE(QApplication::focusWidget(), button);
    const QImage focused = Look(button);
    QVERIFY(focused != resting);
    QVERIFY(focused != pressed);
    QVERIFY(pressed != resting);
    // The mark runs along the top inside the edge, beside the glyph.
    const QRect mark = button->FocusMarkRect();
    // The two pictures are compared along the top line of the mark. A third of its pixels is
    // enough, so a dotted line passes too, whereas a few stray pixels at the ends do not.
    int changed = 0;
    for (int x = mark.left(); x <= mark.right(); ++x) {
        changed += focused.pixel(x, mark.top()) != resting.pixel(x, mark.top());
    }
    QVERIFY2(changed >= mark.width() / 3, qPrintable(QString::number(changed)));

    // Tab on through the fortune panel: the speed and the list show the
    // focus too.
    form->BitBtn6Click(c.BitBtn6);
    // Of the speed buttons the one now chosen is taken, because that is where Tab enters such a
    // group.
    QWidget *const speed = c.RadioGroup2->Button(c.RadioGroup2->ItemIndex());
    c.Button1->setFocus(Qt::TabFocusReason);
    // Both resting pictures are made while the focus is on the button before them, as neither
    // control may have it yet.
    const QImage speedResting = Look(speed);
    const QImage listResting = Look(c.ListBox1);
    QTest::keyClick(c.Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), speed);
    QVERIFY(Look(speed) != speedResting);
    QTest::keyClick(speed, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.ListBox1);
    QVERIFY(Look(c.ListBox1) != listResting);
}

void SkinsTest::menuLooksTheSameUnderEverySkin() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    QMenu *menu = c.PopupMenu1;
    QVERIFY(menu->property(kOwnerDrawProperty).toBool());
    QVERIFY(c.XPBarMenu1->Draws(menu));
    QCOMPARE(menu->actions(), (QList<QAction *>{c.N1, c.N2, c.N3, c.N4, c.N5, c.N6}));
    // The pictures are not numbered in the menu's order: the first item has picture 5, the last
    // has 0, and the four between have 1 to 4.
    const QList<int> imageIndex = {5, 1, 2, 3, 4, 0};
    for (int i = 0; i < 6; ++i) {
        QAction *item = menu->actions()[i];
        QCOMPARE(item->text(), kSkinNames[i]);
        QCOMPARE(item->property("ImageIndex").toInt(), imageIndex[i]);
        // Equal cache keys mean that the item carries the very icon from the list and not another
        // that looks like it.
        QCOMPARE(item->icon().cacheKey(),
                 TForm1TestAccess::ImageList1(*form).at(imageIndex[i]).cacheKey());
        QVERIFY(item->isCheckable());
    }
    QCOMPARE(TForm1TestAccess::ImageList1(*form).size(), 6);

    // Each look with N1 checked, whatever skin is on the window.
    auto lookOfMenu = [&] {
        menu->popup(QPoint(10, 10));
        const QImage image = Look(menu);
        menu->hide();
        return image;
    };
    auto plain = MakeMainWindow(std::nullopt);
    // Built and called on the spot so that the picture can be constant. The menu is opened first,
    // because it gets its size and layout from that, and it is closed again before anything else
    // is opened.
    const QImage reference = [&] {
        Named<QMenu>(*plain, "PopupMenu1")->popup(QPoint(10, 10));
        const QImage image = Look(Named<QMenu>(*plain, "PopupMenu1"));
        Named<QMenu>(*plain, "PopupMenu1")->hide();
        return image;
    }();
    // N1 comes last on purpose: it is the item checked in the window the reference comes from, so
    // the check mark sits in the same place in both pictures.
    for (QAction *item : {c.N2, c.N3, c.N4, c.N5, c.N6, c.N1}) {
        item->trigger();
        QVERIFY(menu->styleSheet().isEmpty());
    }
    QCOMPARE(lookOfMenu(), reference);

    // The side bar: dark at the top, full blue at the bottom, white writing.
    const QImage look = reference;
    const QColor top = look.pixel(3, 2);
    const QColor bottom = look.pixel(3, look.height() - 3);
    // The top pixel must be nearly black and free of red and green, the bottom one exactly blue.
    // These are the two ends of the run that barMenuBands checks band by band.
    QVERIFY(top.blue() < 24 && top.red() == 0 && top.green() == 0);
    QCOMPARE(bottom, QColor(0, 0, 255));
    int white = 0;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 1; x < 23; ++x) {
            // The bar's columns 1 to 22 are searched for light pixels. Black and pure blue both
            // stay at or below a lightness of 127, so what passes 200 can only be the writing.
            white += QColor(look.pixel(x, y)).lightness() > 200;
        }
    }
    QVERIFY(white > 20);
}

// A finished fortune draw is fifteen lines, and the list is sized to show
// them all without scrolling; a skin's font must not make rows taller.
void SkinsTest::finishedDrawFitsTheListUnderEverySkin_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QString();
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void SkinsTest::finishedDrawFitsTheListUnderEverySkin() {
    QFETCH(QString, name);
    // The folder holds just the skin under test, so the window starts plain unless that skin is
    // the default, and the skin is then set by its shipped path.
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : QStringList{name});
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    // The panel is opened before the window is shown, so the list gets its final size together
    // with the rest of the window.
    form->BitBtn6Click(c.BitBtn6);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (int line = 0; line < 15; ++line) {
        // Rows 0 and 13 are blank and the other thirteen carry a long text. Blank rows take up
        // room too, so they have to be among the fifteen.
        c.ListBox1->addItem(line == 0 || line == 13
                                ? QString()
                                : QStringLiteral("红桃8，她/他的嗜烟如命，不抽烟会死人的！"));
    }
    QCoreApplication::processEvents();
    QListWidget *list = c.ListBox1;
    // A maximum of 0 means that there is nothing to scroll. The last row is checked as well, since
    // it must lie wholly inside the visible part and not just begin there.
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(14))));
}

QTEST_MAIN(SkinsTest)
#include "test_skins.moc"
