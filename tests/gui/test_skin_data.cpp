// The skin engine's loading: each shipped skin, a missing file, an older or
// a damaged one refused with the skin in force kept, the message a refusal
// gives with and without a display, and pictures from the skin's folder.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

#include "SkinTestTools.h"
#include "components/Application.h"
#include "components/skin/SkinBrush.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinTitleBar.h"
#include "components/skin/WinSkinForm.h"
#include "core/skinfile.h"

// Gives skin files to a mock form bound to a skin data object, then checks three things: the
// messages collected, the skin name the binding reports and a picture of the form. Tests of files
// that must not load take that picture beforehand, so the skin in force is held to stay the same
// to the pixel. A slot ending in _data lays out columns and rows, and QtTest runs the slot of the
// same name once per row, which fetches the columns by name. Bad files are mostly edited copies of
// a shipped skin, written to the fixture's folder, so one fault at a time is tested.
class SkinDataTest : public SkinTestFixture {
    Q_OBJECT

private slots:
    void loadsEachShippedSkin_data();
    void loadsEachShippedSkin();
    void missingFileChangesNothing_data();
    void missingFileChangesNothing();
    void olderFileIsRefused_data();
    void olderFileIsRefused();
    void damagedFileIsRefused_data();
    void damagedFileIsRefused();
    void defaultMessageFollowsThePlatform_data();
    void defaultMessageFollowsThePlatform();
    void headlessRunOpensNoBox_data();
    void headlessRunOpensNoBox();
    void pictureFromTheSkinFolder();
};

// The name is both the row's tag and its value, so a failure report tells which skin broke. newRow
// copies the tag, so the temporary behind qPrintable need not outlive the call.
void SkinDataTest::loadsEachShippedSkin_data() {
    QTest::addColumn<QString>("name");
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

// Expected sizes and colours come from the skin parsed separately by ReadShipped, not from figures
// written here, so a shipped skin can be retuned without touching this test.
void SkinDataTest::loadsEachShippedSkin() {
    QFETCH(QString, name);
    const zumeko::Skin skin = ReadShipped(name);
    BoundMock mock;
    auto &[form, data, binding] = mock;
    // Taken before the skin is chosen: the frame and title bar must be added around the client
    // area, not cut out of it.
    const QSize clientSize = form.Client()->size();

    Choose(data, ShippedSkin(name));

    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QVERIFY(data.Loaded());
    QCOMPARE(binding.SkinName(), name);
    QVERIFY(form.TitleBar() != nullptr);
    QCOMPARE(form.TitleBar(), binding.TitleBar());
    // The skin supplies its own title bar and frame, so the window system must not draw a second
    // set.
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client()->size(), clientSize);
    const int w = skin.frame.width;
    QCOMPARE(form.Frame(), QMargins(w, w, w, w));
    QCOMPARE(form.TitleBar()->height(), skin.titleBar.height);

    // Colours are read from fixed spots. The corner pixel is the frame's outermost line, and the
    // points in the edit and the list must match exactly. Backgrounds go through WithinFill,
    // because a fill may be a gradient whose colour differs from pixel to pixel.
    const QImage look = Look(&form);
    QCOMPARE(QColor(look.pixel(0, 0)), ToColor(skin.frame.outer));
    const QPoint client = form.Client()->pos();
    QVERIFY(WithinFill(look.pixel(client + QPoint(250, 180)), skin.window.background));
    // The spot is 3 pixels below the frame and 60 to the right of it, inside the title bar. Either
    // background passes, since the test does not control whether the form counts as the active
    // window.
    QVERIFY(WithinFill(look.pixel(w + 60, w + 3), skin.titleBar.inactiveBackground) ||
            WithinFill(look.pixel(w + 60, w + 3), skin.titleBar.background));
    QCOMPARE(QColor(look.pixel(client + QPoint(100, 22))), ToColor(skin.edit.background));
    QCOMPARE(QColor(look.pixel(client + QPoint(100, 120))), ToColor(skin.list.background));
}

void SkinDataTest::missingFileChangesNothing_data() {
    QTest::addColumn<QString>("before");
    // An empty name stands for a form with no skin, so the later comparison with SkinName() works
    // for both rows.
    QTest::newRow("plain") << QString();
    QTest::newRow("skinned") << QStringLiteral("海洋之心");
}

void SkinDataTest::missingFileChangesNothing() {
    QFETCH(QString, before);
    BoundMock mock(before);
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    // Three ways to have no file: a missing name in a folder that exists, a missing folder, and an
    // empty path. They run one after another on the same form, so the picture at the end covers
    // them together.
    for (const QString &path :
         {FDir->filePath("无.skn"), FDir->filePath("no/such/folder/x.skn"), QString()}) {
        Choose(data, path);
        // The chosen path is kept even though nothing was loaded from it.
        QCOMPARE(data.SkinFile(), path);
    }

    // A missing file passes in silence, unlike an older or damaged one, which must give a message.
    QVERIFY(FMessages.isEmpty());
    QCOMPARE(binding.SkinName(), before);
    QCOMPARE(form.TitleBar() != nullptr, !before.isEmpty());
    QCOMPARE(Look(&form), look);
}

void SkinDataTest::olderFileIsRefused_data() {
    // addColumn and newRow work on the table of the test now being prepared, so calling the other
    // slot directly fills this test's table with the same two rows.
    missingFileChangesNothing_data();
}

void SkinDataTest::olderFileIsRefused() {
    QFETCH(QString, before);
    BoundMock mock(before);
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    QByteArray old = ShippedBytes("金属时代");
    // If the shipped file no longer held "Format = 2", replace would change nothing, the skin
    // would load without a message and the comparison below would fail.
    old.replace("Format = 2", "Format = 1");
    Choose(data, WriteSkin("旧.skn", old));

    // Comparing the whole list also proves that the message came exactly once.
    QCOMPARE(FMessages, QStringList{"This is Older Skin File\nPlease update to new version !"});
    QCOMPARE(binding.SkinName(), before);
    QCOMPARE(Look(&form), look);
}

// The bytes become the skin file unless the setup puts something else in its place. The reason is
// a fragment that the message must contain, not the full text.
void SkinDataTest::damagedFileIsRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("setup");  // what else the fixture folder holds
    QTest::addColumn<QString>("reason");

    const QByteArray good = ShippedBytes("金属时代");
    // Returns a changed copy and leaves good as it was. Every occurrence of the text is replaced;
    // if there is none, the copy is a good skin and the row fails for want of a message.
    auto with = [&](const char *from, const char *to) {
        QByteArray bytes = good;
        bytes.replace(from, to);
        return bytes;
    };
    // The section header goes at the very end, so rules appended to it fall inside the style
    // sheet.
    const QByteArray sheet = good + "[StyleSheet]\n";
    QTest::newRow("unknown key") << with("Radius = 2", "Radious = 2") << QString()
                                 << "[Button] 节里没有“Radious”这个键";
    QTest::newRow("bad colour") << with("Outer = #33383d", "Outer = #33383") << QString()
                                << "[Frame] 节 Outer 的颜色“#33383”写得不对";
    // What the file holds goes in as it is, never read as a place for a figure.
    QTest::newRow("marker in a value")
        << with("Outer = #33383d", "Outer = %2%1") << QString() << "Outer 的颜色“%2%1”写得不对";
    // Cuts the file just before [Menu], which also drops whatever follows that section.
    QTest::newRow("missing section")
        << good.left(good.indexOf("[Menu]")) << QString() << "缺少 [Menu] 节。";
    // The length is given because the bytes contain zeros: 8 of signature, 4 of length and 4 of
    // "IHDR" make 16. Without it the array would end at the first zero.
    QTest::newRow("binary junk") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << QString()
                                 << "二进制数据";
    QTest::newRow("bom in the middle")
        << with("[Frame]", "\xEF\xBB\xBF[Frame]") << QString() << "文件中间有一个字节顺序标记";
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF") + good << QString() << "文件以字节顺序标记开头";
    // replace works in place, so it is given a copy; the rows below still need good with its plain
    // line endings.
    QTest::newRow("windows line endings")
        << QByteArray(good).replace("\n", "\r\n") << QString() << "以回车符加换行符结尾";
    // The carriage return takes the place of the newline, so the next line's text follows it
    // directly.
    QTest::newRow("lone carriage return")
        << with("Radius = 2\n", "Radius = 2\r") << QString() << "不在行尾的回车符";
    QTest::newRow("picture outside the folder")
        << sheet + "QPushButton { border-image: url(../x.png); }\n"
        << QString() << "url(../x.png) 必须是皮肤所在文件夹里";
    // The same rule as in the other picture rows, but with no setup, so nothing puts x.png in the
    // folder.
    QTest::newRow("picture missing") << sheet + "QPushButton { border-image: url(x.png); }\n"
                                     << QString() << "它用到的图片“x.png”不存在";
    QTest::newRow("picture linked from elsewhere")
        << sheet + "QPushButton { border-image: url(link.png); }\n"
        << QStringLiteral("link") << "它用到的图片“link.png”不在";
    // The system's reason in the player's words, not its own English.
    QTest::newRow("a folder, not a file") << QByteArray() << QStringLiteral("folder")
                                          << "无法读取皮肤文件“坏.skn”（那里是一个同名的文件夹）。";
    // Opening a pipe nobody writes to would wait for ever.
    QTest::newRow("a named pipe") << QByteArray() << QStringLiteral("pipe") << "是管道或设备";
    // The padding alone is 71,680 bytes, so the row does not depend on the size of the shipped
    // skin.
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
    // Pictures are measured before anything decodes them: a small file can
    // hold a picture that takes gigabytes once decoded.
    QTest::newRow("a 5600×5600 background")
        << sheet + "TForm { background-image: url(huge0.png); }\n"
        << QStringLiteral("huge pictures") << "它用到的图片“huge0.png”有 5600×5600 像素";
    // Ten rules with a picture each, all ten too large. The message is expected to name the first,
    // huge0.png.
    QByteArray borders = sheet;
    for (int k = 0; k < 10; ++k) {
        borders += "QPushButton#B" + QByteArray::number(k) + " { border-image: url(huge" +
                   QByteArray::number(k) + ".png) 3 3 stretch; }\n";
    }
    QTest::newRow("ten 5600×5600 stretched borders")
        << borders << QStringLiteral("huge pictures") << "它用到的图片“huge0.png”有 5600×5600 像素";
    // No picture here is too large by itself. At 16 MB each, four come to 64 MB and the fifth
    // brings the sum to 80 MB, over the bound.
    QByteArray together = sheet;
    for (int k = 0; k < 5; ++k) {
        together += "QLabel#L" + QByteArray::number(k) + " { border-image: url(big" +
                    QByteArray::number(k) + ".png); }\n";
    }
    QTest::newRow("pictures too large together")
        << together << QStringLiteral("big pictures")
        << "它用到的图片合起来解码后超过了一个皮肤最多 64 MB";
    QTest::newRow("picture that is not one")
        << sheet + "QPushButton { border-image: url(text.png); }\n"
        << QStringLiteral("text picture") << "它用到的图片“text.png”读不出大小";
    // A folder on the way that cannot be entered is not a missing file.
    QTest::newRow("folder is a file") << good << QStringLiteral("under a file") << "无法进入";
    QTest::newRow("folder without search permission")
        << good << QStringLiteral("locked folder") << "无法进入";
    // A folder whose name would break the quoted url() of its pictures, even
    // with every picture in place.
    const QByteArray pictured = sheet + "QPushButton { border-image: url(x.png); }\n";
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

// The setup column is read in two passes: the first puts extra things beside the skin file, the
// second decides what stands at the path and where the path leads. A setup known only to the first
// pass falls through to the last branch of the second, which writes the bytes as a plain file.
void SkinDataTest::damagedFileIsRefused() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, setup);
    QFETCH(QString, reason);
    BoundMock mock(QStringLiteral("海洋之心"));
    auto &[form, data, binding] = mock;
    const QImage look = Look(&form);

    QString path = FDir->filePath("坏.skn");
    if (setup == "picture folder") {
        QDir(FDir->path()).mkdir("dir.png");
    } else if (setup == "picture pipe") {
        QVERIFY(::mkfifo(QFile::encodeName(FDir->filePath("pipe.png")).constData(), 0600) == 0);
    } else if (setup == "picture device") {
        // A link to /dev/null gives a device under a picture's name; making a device node would
        // need root's rights.
        QVERIFY(QFile::link("/dev/null", FDir->filePath("dev.png")));
    } else if (setup == "huge pictures" || setup == "big pictures") {
        // 5600×5600 (30 MB decoded, a few kB as a file) is over the side's
        // bound; five of 2048×2048 (16 MB each) are over the bound of all.
        const bool huge = setup == "huge pictures";
        const int side = huge ? 5600 : 2048;
        QImage picture(side, side, QImage::Format_Grayscale8);
        picture.fill(0);
        const QString first = FDir->filePath(huge ? "huge0.png" : "big0.png");
        QVERIFY(picture.save(first, "PNG"));
        // Starts at 1 because number 0 is the file just saved. Copying it spares encoding the same
        // large picture again.
        for (int k = 1; k < (huge ? 10 : 5); ++k) {
            QVERIFY(QFile::copy(
                first,
                FDir->filePath(QString::fromLatin1(huge ? "huge%1.png" : "big%1.png").arg(k))));
        }
    } else if (setup == "text picture") {
        QFile text(FDir->filePath("text.png"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("not a picture\n");
    }
    // "plain" is an ordinary file used as if it were a folder, so the system cannot go through it
    // to reach the skin.
    if (setup == "under a file") {
        WriteSkin("plain", bytes);
        path = FDir->filePath("plain/坏.skn");
    } else if (setup == "locked folder") {
        // Root passes permission checks, so the refusal could not occur. The skip leaves the
        // function before anything has been locked.
        if (::geteuid() == 0) {
            QSKIP("every folder can be entered with root's rights");
        }
        QDir(FDir->path()).mkdir("locked");
        WriteSkin("locked/坏.skn", bytes);
        // Done after the file is written, since nothing can be created in the folder afterwards.
        // Read permission without the execute bit lets the folder be listed but not entered.
        QVERIFY(QFile::setPermissions(FDir->filePath("locked"), QFileDevice::ReadOwner));
        path = FDir->filePath("locked/坏.skn");
    } else if (setup.startsWith("in folder ")) {
        // The rest of the setup text is the folder's name as it stands, quote, backslash, newline
        // or tab included.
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
        // The outside folder is removed at the end of this block, so the skin has to be chosen
        // inside it. Later the link would lead nowhere, and the row would test a missing picture
        // instead.
        QTemporaryDir elsewhere;
        const QString outside = elsewhere.filePath("real.png");
        QImage(4, 4, QImage::Format_RGB32).save(outside);
        QVERIFY(QFile::link(outside, FDir->filePath("link.png")));
        Choose(data, path);
    } else {
        Choose(data, path);
    }
    // Permissions come back before the checks, because a failed check returns at once and would
    // leave a folder that cannot be cleaned up.
    if (setup == "locked folder") {
        QFile::setPermissions(FDir->filePath("locked"), QFileDevice::ReadOwner |
                                                            QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner);
    }

    // A different count ends the test here, so the lines below can take the first message without
    // finding the list empty.
    QCOMPARE(FMessages.size(), 1);
    QVERIFY2(FMessages[0].contains("“坏.skn”"), qPrintable(FMessages[0]));
    QVERIFY2(FMessages[0].contains(reason), qPrintable(FMessages[0]));
    QCOMPARE(binding.SkinName(), QStringLiteral("海洋之心"));
    // The loaded file is still the skin in force, not the path just chosen.
    QCOMPARE(data.LoadedFile(), QFileInfo(ShippedSkin("海洋之心")).absoluteFilePath());
    QCOMPARE(Look(&form), look);
}

// The default for errors and refused skins alike: a box of the message's
// lines under the program's title, or, where no one could close a box, the
// same on standard error.
void SkinDataTest::defaultMessageFollowsThePlatform_data() {
    // The platform's name is passed to Tell as text, so the xcb and wayland rows can be tested in
    // a run that has neither.
    QTest::addColumn<QString>("platform");
    QTest::addColumn<bool>("box");
    QTest::newRow("offscreen") << QStringLiteral("offscreen") << false;
    QTest::newRow("minimal") << QStringLiteral("minimal") << false;
    QTest::newRow("xcb") << QStringLiteral("xcb") << true;
    QTest::newRow("wayland") << QStringLiteral("wayland") << true;
}

void SkinDataTest::defaultMessageFollowsThePlatform() {
    QFETCH(QString, platform);
    QFETCH(bool, box);
    const QString text = QStringLiteral("This is Older Skin File\nPlease update to new version !");
    // SeenBox yields the title and text of a box joined by "|", or an empty string when none
    // opened. StandardError, nested inside it, yields what was written, so both outlets are
    // watched during one call.
    const QString seen = SeenBox([&] {
        const QString written = StandardError([&] {
            TApplication::Tell(QMessageBox::Warning, TApplication::Title(), text, platform);
        });
        // A failure here leaves just the inner function; the comparison after it still runs, and
        // the test is marked as failed all the same.
        QCOMPARE(written, box ? QString() : "Zumeko: " + text + "\n");
    });
    QCOMPARE(seen, box ? "Zumeko|" + text : QString());
}

// This run is headless: neither a refused skin nor a failing handler may
// open a box that would wait for ever.
void SkinDataTest::headlessRunOpensNoBox_data() {
    QTest::addColumn<bool>("skin");
    QTest::addColumn<QString>("line");
    QTest::newRow("refused skin") << true
                                  << "Zumeko: This is Older Skin File\nPlease update to new "
                                     "version !\n";
    QTest::newRow("failing handler") << false << "Zumeko: 出错了\n";
}

void SkinDataTest::headlessRunOpensNoBox() {
    QFETCH(bool, skin);
    QFETCH(QString, line);
    // With a screen a box would be the right answer, so the expectations below would not hold.
    if (!TApplication::Headless(QGuiApplication::platformName())) {
        QSKIP("this run has a screen");
    }
    // The default sink and an empty reporter replace the handlers in use, so that the message
    // takes the default way out instead of landing in FMessages.
    TApplication::SetSkinMessageSink(FDefaultSink);
    TApplication::SetReporter({});
    QByteArray old = ShippedBytes("金属时代");
    old.replace("Format = 2", "Format = 0");
    const QString path = WriteSkin("旧.skn", old);
    QString written;
    const QString seen = SeenBox([&] {
        written = StandardError([&] {
            if (skin) {
                // No form is bound to this object: a refusal has to be told even without a window
                // to skin.
                TSkinData data;
                Choose(data, path);
            } else {
                // Guarded returns a callable, and the last pair of brackets runs it. The exception
                // must end inside it and come out as a line of text; if it escaped, the test would
                // fail.
                TApplication::Guarded([] { throw std::runtime_error("出错了"); })();
            }
        });
    });
    QCOMPARE(seen, QString());
    QCOMPARE(written, line);
}

// The counterpart of the refused pictures: a proper one beside the skin file is accepted, and its
// relative url() reaches the edit's style sheet as a full path.
void SkinDataTest::pictureFromTheSkinFolder() {
    QImage(8, 8, QImage::Format_RGB32).save(FDir->filePath("edge.png"));
    BoundMock mock;
    auto &[form, data, binding] = mock;
    Choose(data,
           WriteSkin("图.skn", ShippedBytes("天然淡雅") +
                                   "[StyleSheet]\nQLineEdit { border-image: url(edge.png); }\n"));

    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QCOMPARE(binding.SkinName(), QStringLiteral("天然淡雅"));
    // The canonical path has links resolved, which matters where the temporary folder is itself
    // reached through one. The path stands between quotes in the url(), which is why odd
    // characters in a folder's name are refused above.
    const QString picture = QFileInfo(FDir->filePath("edge.png")).canonicalFilePath();
    QVERIFY2(form.Edit->styleSheet().contains("url(\"" + picture + "\")"),
             qPrintable(form.Edit->styleSheet()));
}

// Creates a QApplication before running the tests; the forms are widgets and cannot be built
// without one.
QTEST_MAIN(SkinDataTest)
#include "test_skin_data.moc"
