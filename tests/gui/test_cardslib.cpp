// TCardsLib, the window side of the card library: what the player is told when the library or
// a picture cannot be had, and the pixels a picture control receives.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

#include "Form1Access.h"
#include "Unit1.h"
#include "components/Application.h"
#include "components/Image.h"
#include "core/cardlib.h"
#include "shell/CardsLib.h"

namespace {

using Bitmaps = std::vector<std::pair<int, std::vector<std::uint8_t>>>;

// Two by two, one see-through pixel, one half see-through.
const zumeko::Pixmap kArgb{2, 2, {0xFF112233, 0x00000000, 0x80FF0000, 0xFFFFFFFF}};

// Takes an explicit length, so zero bytes inside a library image survive, and makes a deep copy,
// so callers may pass a temporary vector.
QByteArray Bytes(const std::vector<std::uint8_t> &v) {
    return QByteArray(reinterpret_cast<const char *>(v.data()), qsizetype(v.size()));
}

// A failed check here records the failure but returns only from this helper; the calling test runs
// on. The file is flushed and closed when `file` goes out of scope, so its bytes can be read once
// this returns.
void WriteFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Returns the message of a std::runtime_error, or an empty string when nothing was thrown, which
// is how callers test for success. Other exception types pass through and are not turned into
// text.
QString ThrownBy(const std::function<void()> &f) {
    try {
        f();
    } catch (const std::runtime_error &e) {
        return QString::fromStdString(e.what());
    }
    return QString();
}

}  // namespace

// Most cases write a library into a temporary folder of their own and load it through a fresh
// TCardsLib. The last one instead borrows the library inside a TForm1 built on ZUMEKO_BIN_DIR, so
// it needs that folder to hold a loadable library with a picture 5.
class CardsLibTest : public QObject {
    Q_OBJECT

private slots:
    void ReportsWhyTheLibraryCannotBeLoaded_data();
    void ReportsWhyTheLibraryCannotBeLoaded();
    void GivesPicturesWithTheirAlpha();
    void NamesTheFileWhenAPictureCannotBeHad();
    void ALaterLoadReplacesTheFirst();
    void AFailedLoadLeavesThePictureShown();
};

// The reason column is searched for inside the error, not compared with all of it, so a row may
// give just a fragment, as "text" and "cut short" do.
void CardsLibTest::ReportsWhyTheLibraryCannotBeLoaded_data() {
    // 0 none, 1 content, 2 a folder, 3 a FIFO, 4 sparse 2 GB, 5 a link to itself, 6 a name
    // longer than the system takes
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    std::vector<std::uint8_t> cut =
        zumeko::WriteCardLibrary({{1, zumeko::EncodeDib(kArgb, zumeko::DibEncoding::Argb32)}});
    // Keeps the first 528 bytes. The "cut short" row expects the error to name offset 0x210, the
    // new end of the file, so the two numbers must change together.
    cut.resize(0x210);
    QTest::newRow("missing") << 0 << QByteArray() << QStringLiteral("找不到这个文件");
    QTest::newRow("folder") << 2 << QByteArray() << QStringLiteral("这是一个文件夹，不是文件");
    QTest::newRow("FIFO") << 3 << QByteArray() << QStringLiteral("这是一个管道（FIFO），不是文件");
    // The size in the message is the one kind 4 creates: 2 << 30 = 2147483648 bytes. The limit,
    // 67108864 bytes, is 64 MB.
    QTest::newRow("too large") << 4 << QByteArray()
                               << QStringLiteral(
                                      "文件太大（2147483648 字节，纸牌图片库最多 67108864 字节）");
    // What the system says, in the player's words.
    QTest::newRow("a link to itself")
        << 5 << QByteArray()
        << QStringLiteral("无法读取这个文件（路径上的符号链接太多，或者绕成了圈）");
    QTest::newRow("a name too long")
        << 6 << QByteArray() << QStringLiteral("无法读取这个文件（文件名或路径太长）");
    // Kind 1 with no content creates a file of zero bytes, unlike "missing", where nothing is
    // created at all.
    QTest::newRow("empty") << 1 << QByteArray()
                           << QStringLiteral("这不是纸牌图片库（the file is empty）");
    QTest::newRow("text") << 1 << QByteArray("[cards]\nace=1\n")
                          << QStringLiteral("no MZ signature");
    QTest::newRow("cut short") << 1 << Bytes(cut)
                               << QStringLiteral(
                                      "文件在第 0x210 字节处已损坏（the file ends inside");
}

void CardsLibTest::ReportsWhyTheLibraryCannotBeLoaded() {
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    // 300 characters exceed the 255 bytes that common Linux file systems allow for one name, so
    // for kind 6 the path itself is refused and no file has to be made.
    const QString path =
        dir.filePath(kind == 6 ? QString(300, QLatin1Char('c')) : QStringLiteral("cards.dll"));
    // The target is relative and so is looked up in the link's own folder, where it finds the link
    // again; following it can never end.
    if (kind == 5)
        QCOMPARE(::symlink("cards.dll", QFile::encodeName(path).constData()), 0);
    if (kind == 1)
        WriteFile(path, content);
    if (kind == 2)
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("cards.dll")));
    // Nothing ever opens the other end, so a plain blocking open for reading would hang here. The
    // row passes only if Load returns with an error.
    if (kind == 3)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    if (kind == 4) {
        QFile sparse(path);
        QVERIFY(sparse.open(QIODevice::WriteOnly));
        // Sets the length without writing data, so a file system with sparse files spends almost
        // no space on it. The qint64 matters: 2 << 30 does not fit in a 32-bit int.
        QVERIFY(sparse.resize(qint64(2) << 30));
    }

    TCardsLib library;
    const QString error = ThrownBy([&] { library.Load(path); });
    QVERIFY(!library.IsLoaded());
    // The path asked for is kept even though nothing was loaded from it.
    QCOMPARE(library.Path(), path);
    const QString shown = QDir::toNativeSeparators(path);
    QVERIFY2(error.startsWith(QStringLiteral("无法载入纸牌图片库 “%1”：").arg(shown)),
             qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));

    // Every later request repeats the reason, with the number asked for.
    const QString message = ThrownBy([&] { library.Picture(64); });
    QVERIFY2(message.startsWith(QStringLiteral("无法显示第 64 号纸牌图片：")), qPrintable(message));
    // The whole load error, path included, must come back inside the new message, so the library
    // has to remember it after Load has thrown.
    QVERIFY(message.contains(error));
}

// Sends known pixels through EncodeDib, WriteCardLibrary, a file, Load and Picture. kArgb lists
// its pixels row by row, so its second value is expected at (1, 0) and its third at (0, 1).
void CardsLibTest::GivesPicturesWithTheirAlpha() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.dll"));
    const zumeko::Pixmap opaque{1, 1, {0xFF0A0B0C}};
    WriteFile(path, Bytes(zumeko::WriteCardLibrary(
                        {{5, zumeko::EncodeDib(kArgb, zumeko::DibEncoding::Argb32)},
                         {53, zumeko::EncodeDib(opaque, zumeko::DibEncoding::Rgb24)}})));
    TCardsLib library;
    QCOMPARE(ThrownBy([&] { library.Load(path); }), QString());

    const QImage image = library.Picture(5);
    // ARGB32 holds straight alpha: the half see-through red stays 0x80FF0000, where a
    // premultiplied format would store about 0x80800000.
    QCOMPARE(image.format(), QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(2, 2));
    QCOMPARE(image.pixel(0, 0), QRgb(0xFF112233));
    // Only the alpha is compared, because the colour of a fully see-through pixel is never seen.
    QCOMPARE(qAlpha(image.pixel(1, 0)), 0);
    QCOMPARE(image.pixel(0, 1), QRgb(0x80FF0000));
    QCOMPARE(image.pixel(1, 1), QRgb(0xFFFFFFFF));
    // This picture was stored as Rgb24, which carries no alpha, and must still come out fully
    // opaque.
    QCOMPARE(library.Picture(53).pixel(0, 0), QRgb(0xFF0A0B0C));
}

void CardsLibTest::NamesTheFileWhenAPictureCannotBeHad() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("cards.dll"));
    std::vector<std::uint8_t> broken = zumeko::EncodeDib(kArgb, zumeko::DibEncoding::Rgb24);
    // These four bytes are the height field of the bitmap header, after its size and width fields
    // of four bytes each.
    broken[8] = broken[9] = broken[10] = broken[11] = 0;  // height 0
    WriteFile(path, Bytes(zumeko::WriteCardLibrary({{1, broken}})));
    TCardsLib library;
    // Called without ThrownBy because it has to succeed: a damaged picture does not spoil the
    // library, and the damage is reported only when that picture is asked for.
    library.Load(path);
    const QString shown = QDir::toNativeSeparators(path);
    QCOMPARE(ThrownBy([&] { library.Picture(99); }),
             QStringLiteral("纸牌图片库 “%1” 里没有第 99 号图片").arg(shown));
    QCOMPARE(ThrownBy([&] { library.Picture(1); }),
             QStringLiteral("纸牌图片库 “%1” 里的第 1 号图片已损坏（picture 1: bad bitmap: height "
                            "is zero）")
                 .arg(shown));
}

// One object goes through a failed, a good and again a failed load, which shows that neither
// outcome blocks the next.
void CardsLibTest::ALaterLoadReplacesTheFirst() {
    QTemporaryDir dir;
    const QString good = dir.filePath(QStringLiteral("cards.dll"));
    WriteFile(good, Bytes(zumeko::WriteCardLibrary(
                        {{1, zumeko::EncodeDib(kArgb, zumeko::DibEncoding::Argb32)}})));
    TCardsLib library;
    QVERIFY(
        !ThrownBy([&] { library.Load(dir.filePath(QStringLiteral("missing.dll"))); }).isEmpty());
    QCOMPARE(ThrownBy([&] { library.Load(good); }), QString());
    QCOMPARE(library.Picture(1).size(), QSize(2, 2));
    QVERIFY(
        !ThrownBy([&] { library.Load(dir.filePath(QStringLiteral("missing.dll"))); }).isEmpty());
    // Picture 1 was there a moment ago; the failed load has dropped the earlier library instead of
    // falling back on it.
    QVERIFY(!ThrownBy([&] { library.Picture(1); }).isEmpty());
}

void CardsLibTest::AFailedLoadLeavesThePictureShown() {
    TForm1 form(QStringLiteral(ZUMEKO_BIN_DIR));
    // A reference, so the checks below look at the very library the form draws from.
    TCardsLib &library = TForm1TestAccess::CardsLib(form);
    QVERIFY(library.IsLoaded());
    TImage *const image = Named<TImage>(form, "Image1");
    form.LoadCardPicture(image, 5);
    const QImage five = library.Picture(5);
    QCOMPARE(image->Picture(), five);
    QVERIFY(!ThrownBy([&] { form.LoadCardPicture(image, 99); }).isEmpty());
    // Picture 99 threw, and the control still holds number 5: the old picture may not be cleared
    // before the new one has been obtained.
    QCOMPARE(image->Picture(), five);
}

// The application object must exist before any widget is made, and TApplication takes the place of
// the one QTEST_MAIN would create.
int main(int argc, char **argv) {
    TApplication app(argc, argv);
    CardsLibTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_cardslib.moc"
