// Whatever style-sheet fragment the skin reader admits, Qt must read in full: Qt gives up on a
// whole sheet at a rule it cannot parse, which would drop a skin's look with only a warning.
// Each row says whether the reader admits the fragment. Put before a rule of the generated
// look (resolved, when admitted), an admitted fragment must leave that rule working without a
// warning, and each refused one here is one that Qt fails to read.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/stylesheet.h"

namespace {

QStringList gWarnings;

void Collect(QtMsgType, const QMessageLogContext &, const QString &message) {
    gWarnings << message;
}

}  // namespace

class StyleSheetTest : public QObject {
    Q_OBJECT
private slots:
    void readerAdmitsWhatQtReads_data();
    void readerAdmitsWhatQtReads();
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
    QTest::newRow("negation alone") << QByteArray(":!pressed { color: red }") << false;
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
    const std::string_view sheet(fragment.constData(), std::size_t(fragment.size()));
    const zumeko::StyleSheetScan scan = zumeko::ScanStyleSheet(sheet);
    QCOMPARE(!scan.problem, admitted);

    const QString qtSheet =
        admitted
            ? QString::fromStdString(zumeko::ResolveStyleSheet(sheet, "/usr/share/zumeko/skins"))
            : QString::fromUtf8(fragment);
    gWarnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(Collect);
    QPushButton button;
    button.setStyleSheet(qtSheet + "\nQPushButton { color: #123456; }");
    button.ensurePolished();
    qInstallMessageHandler(previous);
    const bool read =
        gWarnings.isEmpty() && button.palette().color(QPalette::ButtonText) == QColor("#123456");
    QVERIFY2(read == admitted, qPrintable(gWarnings.join('\n')));
}

QTEST_MAIN(StyleSheetTest)
#include "test_qt_stylesheet.moc"
