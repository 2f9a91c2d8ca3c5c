// Whatever style-sheet fragment the skin reader admits, Qt must read in full: Qt gives up on a
// whole sheet at a rule it cannot parse, which would drop a skin's look with only a warning.
// Each row says whether the reader admits the fragment. Put before a rule of the generated
// look (resolved, when admitted), an admitted fragment must leave that rule working without a
// warning, and each refused one here is one that Qt fails to read.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <optional>
#include <random>
#include <string>

#include "core/stylesheet.h"

namespace {

QStringList gWarnings;

// The parser's warnings: a sheet it cannot parse, or a value it cannot read. (Qt also warns of
// an unknown property when a rule applies; that is the skin's own business.)
void Collect(QtMsgType, const QMessageLogContext &, const QString &message) {
    if (message.contains("Could not parse") || message.startsWith("QCssParser"))
        gWarnings << message;
}

// Whether Qt reads `fragment` put before a rule of the generated look, with no warning and that
// rule still in force (an id selector outweighs whatever the fragment's rules say).
bool QtReads(const QString &fragment) {
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    QPushButton button;
    button.setObjectName("probe");
    button.setStyleSheet(fragment + "\nQPushButton#probe { color: #123456; }");
    button.ensurePolished();
    qInstallMessageHandler(previous);
    return gWarnings.isEmpty() && button.palette().color(QPalette::ButtonText) == QColor("#123456");
}

// What the skin reader does with a fragment: the sheet Qt gets, or nothing when it is refused.
std::optional<QString> AsTheReaderWould(std::string_view fragment) {
    const zumeko::StyleSheetScan scan = zumeko::ScanStyleSheet(fragment);
    if (scan.problem)
        return std::nullopt;
    for (const zumeko::StyleSheetUrl &url : scan.urls) {
        if (!zumeko::IsSkinPictureName(url.target))
            return std::nullopt;
    }
    return QString::fromStdString(zumeko::ResolveStyleSheet(fragment, "/usr/lib/zumeko/skins"));
}

const char kRichFragment[] =
    "QPushButton:hover:!pressed, QLabel#name > *[flat=\"true\"] .Foo QScrollBar::handle:vertical,\n"
    "QLabel + QLabel ~ [a] :hover { color: #a0b0c0; margin: -2px 5% 0 .5ex; }\n"
    "QLineEdit { background: qlineargradient(x1:0, y1:0, stop:0 #fff, stop:1 rgba(0, 0, 0, 9));\n"
    "  border-image: url( 'edge.png' ) 3 3; image: URL(\ton.png   ); padding: 1px !important; ; }\n"
    "QLabel { font-family: \"url(x.png)\"; x: xurl(a.png) f(1, url(d.png)); } /* url(c.png) */\n";

}  // namespace

class StyleSheetTest : public QObject {
    Q_OBJECT
private slots:
    void readerAdmitsWhatQtReads_data();
    void readerAdmitsWhatQtReads();
    void qtReadsEveryVariantTheReaderAdmits();
};

void StyleSheetTest::readerAdmitsWhatQtReads_data() {
    QTest::addColumn<QByteArray>("fragment");
    QTest::addColumn<bool>("admitted");

    QTest::newRow("selectors") << QByteArray(
                                      "QPushButton:hover:!pressed, QLabel#name > *[flat=\"true\"] "
                                      ".Foo QScrollBar::handle,\n"
                                      "QLabel + QLabel ~ [a] :hover { color: red }")
                               << true;
    QTest::newRow("values")
        << QByteArray(
               "QPushButton { border: 1px solid #a0b0c0; margin: -2px 5% 0 .5ex; font: \"宋体\";\n"
               " background: qlineargradient(x1:0, y1:0, stop:0 #fff, stop:1 rgba(0, 0, 0, 9));\n"
               " padding: 1px !important; ; }")
        << true;
    QTest::newRow("urls")
        << QByteArray(
               "QPushButton { image: url(a.png); border-image: url( 'b.png' ) 3 3 }\n"
               "QLabel { font-family: \"url(c.png)\" } /* url(d.png) */")
        << true;
    QTest::newRow("url padded with blanks")
        << QByteArray("QLabel { image: url(on.png     ) }") << true;
    QTest::newRow("blank before url's parenthesis")
        << QByteArray("QPushButton { image: url (x.png); }") << false;
    QTest::newRow("blank before rgb's parenthesis")
        << QByteArray("QPushButton { color: rgb (1, 2, 3); }") << false;
    QTest::newRow("nested braces") << QByteArray(20000, '{') + QByteArray(20000, '}') << false;
    QTest::newRow("setting outside a block") << QByteArray("color: red;") << false;
    QTest::newRow("negation alone") << QByteArray(":!pressed { color: red }") << true;
    QTest::newRow("property name from a digit")
        << QByteArray("QPushButton { 1color: red; }") << false;
    QTest::newRow("selector list ending in a comma")
        << QByteArray("QPushButton, { color: red; }") << false;
    QTest::newRow("lone hash in a function") << QByteArray("QPushButton { x: f(#) }") << false;
    QTest::newRow("stray character in a function")
        << QByteArray("QPushButton { x: f(1 ? 2) }") << false;
    QTest::newRow("bad hex colour") << QByteArray("QPushButton { color: #12345 }") << false;
}

void StyleSheetTest::readerAdmitsWhatQtReads() {
    QFETCH(QByteArray, fragment);
    QFETCH(bool, admitted);
    const std::string_view view(fragment.constData(), std::size_t(fragment.size()));
    const zumeko::StyleSheetScan scan = zumeko::ScanStyleSheet(view);
    QCOMPARE(!scan.problem, admitted);
    const QString sheet =
        admitted
            ? QString::fromStdString(zumeko::ResolveStyleSheet(view, "/usr/share/zumeko/skins"))
            : QString::fromUtf8(fragment);
    QVERIFY2(QtReads(sheet) == admitted, qPrintable(gWarnings.join('\n')));
}

// Small edits of a fragment that uses every kind of rule: each variant the reader admits must
// be one Qt reads. The edits come from a fixed seed, so every run tries the same variants.
void StyleSheetTest::qtReadsEveryVariantTheReaderAdmits() {
    const std::string base = kRichFragment;
    const std::string pieces[] = {"{",  "}",    "(", ")", "[",     "]", ";", ":",  "\"", "'", "/*",
                                  "*/", "url(", "#", "!", "url (", " ", "-", ".5", "%",  ",", "\n",
                                  "中", "$",    "?", "<", "=",     "a", "5", ".",  "*",  ">", "~"};
    std::mt19937 random(2024);
    for (int variant = 0; variant < 10000; ++variant) {
        std::string text = base;
        for (int edit = int(random() % 4); edit >= 0; --edit) {
            const std::size_t at = random() % (text.size() + 1);
            switch (random() % 3) {
                case 0:
                    text.insert(at, pieces[random() % std::size(pieces)]);
                    break;
                case 1:
                    text.erase(at, 1 + random() % 6);
                    break;
                default:
                    text.insert(at, 1, char(' ' + random() % 95));
            }
        }
        const std::optional<QString> sheet = AsTheReaderWould(text);
        if (sheet && !QtReads(*sheet)) {
            QFAIL(qPrintable("admitted, but Qt cannot read it:\n" + QString::fromStdString(text) +
                             "\n" + gWarnings.join('\n')));
        }
    }
}

QTEST_MAIN(StyleSheetTest)
#include "test_qt_stylesheet.moc"
