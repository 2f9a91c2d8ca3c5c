// The about window: its layout and lines (which fit their width), the three
// links (colours, cursor, what a click or a key opens, the focus Tab walks),
// Esc, its place over the main window, the portrait's transparent ground, and
// the skin it wears, also when the skin comes while it is hidden.
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEnterEvent>
#include <QLabel>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>
#include <QUrlQuery>

#include "GuiTestTools.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/FlatPanel.h"
#include "components/Image.h"
#include "components/UrlLabel.h"
#include "components/skin/SkinData.h"
#include "components/skin/WinSkinForm.h"
#include "core/skinfile.h"
#include "i18n/Language.h"

namespace {

// Joins the build's skin directory and `name` with the ".skn" ending, so callers pass the bare
// skin name. Nothing here checks that the file exists.
QString ShippedSkin(const QString &name) {
    return QDir(ZUMEKO_SKINS_DIR).filePath(name + ".skn");
}

// The expected frame colour comes straight from the skin file, without a TSkinData or a window, so
// a test can hold it against what a window has painted.
QColor Outer(const QString &skin) {
    const auto s = zumeko::ReadSkinFile(ShippedSkin(skin).toStdU16String());
    return QColor(s.frame.outer.r, s.frame.outer.g, s.frame.outer.b);
}

// grab() renders the widget even while it is hidden, which the portrait test relies on. The fixed
// RGB32 format drops alpha, so that images and pixels can be compared with ==.
QImage Look(QWidget *w) {
    return w->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// How many pixels of `image` are (nearly) pure `color`.
int CountColor(const QImage &image, const QColor &color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixel(x, y);
            // The three channel differences are summed first, then compared, and the resulting
            // bool adds 0 or 1. Against pure blue, (20, 10, 255) differs by 30 and counts, while
            // (30, 10, 255) differs by 40 and does not; blended pixels at glyph edges mostly drop
            // out this way.
            count += std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                         std::abs(c.blue() - color.blue()) <
                     40;
        }
    }
    return count;
}

// As configured, handed over by the build.
const QString kName = QString::fromUtf8(ZUMEKO_MAKER_NAME);
const QString kEmail = QString::fromUtf8(ZUMEKO_MAKER_EMAIL);
const QString kWebsite = QString::fromUtf8(ZUMEKO_MAKER_WEBSITE);
const QString kVersion = QString::fromUtf8(ZUMEKO_PROGRAM_VERSION);

// The window the about window opens over: the main window's size and frame.
struct MainWindowStandIn {
    // Desktop centring is switched off before the move and the show, because the centring test
    // depends on the window standing at `at`.
    explicit MainWindowStandIn(QPoint at) {
        window.SetClientSize(456, 395);
        window.SetDesktopCenter(false);
        window.move(at);
        window.show();
    }
    TForm window;
};

}  // namespace

// Qt Test runs the private slots as tests: initTestCase() once, init() and cleanup() around each
// test row, and a slot ending in _data to supply the rows of its namesake. Each test builds its
// own window or label, so the state carried between them is FOpened and the hooks set on
// TApplication.
class AboutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void window();
    void layout_data();
    void layout();
    void lines();
    void linesInEnglish();
    void linesFit_data();
    void linesFit();
    void links_data();
    void links();
    void tabWalksTheLinks();
    void keysFollowTheFocusedLink_data();
    void keysFollowTheFocusedLink();
    void escapeCloses();
    void opensCentredOverTheWindow_data();
    void opensCentredOverTheWindow();
    void mailLinkNamesTheMakerAndTheGame();
    void clickGestures_data();
    void clickGestures();
    void portraitHasATransparentGround();
    void onlyTheLinksTakeTheFocus();
    void wearsTheSkinAlsoWhenItCameWhileHidden();

private:
    // The addresses handed to the opener that init() sets, in the order they came. Emptied before
    // each row, so a test can compare the whole list.
    QList<QUrl> FOpened;
};

// Has to come before the tests, as window() and links() ask for accessible interfaces and check
// their roles.
void AboutTest::initTestCase() {
    TApplication::InstallAccessibility();
}

void AboutTest::init() {
    FOpened.clear();
    // Records the address in place of opening it, so clicking a link in a test starts no browser
    // or mail program. The lambda holds `this`, which is why cleanup() takes it out again.
    TApplication::SetUrlOpener([this](const QUrl &url) {
        FOpened << url;
        return true;
    });
    // Turns a skin message into a test failure. QFAIL returns from the lambda only, so the running
    // test goes on to its end but is still recorded as failed.
    TApplication::SetSkinMessageSink([](const QString &text) { QFAIL(qPrintable(text)); });
}

// Runs after a row even when a QVERIFY left the test early, so the hooks do not outlive the row
// that used them.
void AboutTest::cleanup() {
    TApplication::SetUrlOpener({});
    TApplication::SetSkinMessageSink({});
}

void AboutTest::window() {
    // With nullptr for the skin data the window is the plain one; the tests that need a skin pass
    // a TSkinData of their own.
    TForm3 about(nullptr);
    QCOMPARE(about.objectName(), QStringLiteral("Form3"));
    QCOMPARE(about.Caption(), QStringLiteral("关于软件"));
    QCOMPARE(about.ClientSize(), QSize(372, 195));
    QCOMPARE(about.Client()->size(), QSize(372, 195));
    QCOMPARE(about.minimumSize(), about.maximumSize());  // fixed size
    QCOMPARE(about.pos(), QPoint(137, 92));
    // Constructing the form must not show it; the tests that need it on screen call show() or
    // ShowOver() themselves.
    QVERIFY(!about.isVisible());
    QVERIFY(!about.isModal());
    QVERIFY(about.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(about.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about.windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(QAccessible::queryAccessibleInterface(&about)->role(), QAccessible::Window);
    QCOMPARE(about.WinSkinForm1->DisableTag(), 99);
    QCOMPARE(int(about.WinSkinForm1->GetSkinControls()), TWinSkinForm::kAllControls);
}

void AboutTest::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");  // a height of 0: not checked (it follows the text)
    QTest::addColumn<QString>("text");

    // Positions are relative to the parent named in the second column, so FlatPanel2 at (120, 8)
    // is measured from FlatPanel1's corner, not from the window's.
    QTest::newRow("FlatPanel1") << "FlatPanel1"
                                << "Client" << QRect(8, 7, 353, 178) << QString();
    QTest::newRow("Image2") << "Image2"
                            << "FlatPanel1" << QRect(16, 8, 89, 111) << QString();
    QTest::newRow("suiURLLabel1") << "suiURLLabel1"
                                  << "FlatPanel1" << QRect(24, 144, 78, 0) << "下载更多软件";
    QTest::newRow("suiURLLabel2") << "suiURLLabel2"
                                  << "FlatPanel1" << QRect(128, 144, 78, 0) << "马上联系作者";
    QTest::newRow("suiURLLabel3") << "suiURLLabel3"
                                  << "FlatPanel1" << QRect(232, 144, 78, 0) << "访问软件主页";
    QTest::newRow("FlatPanel2") << "FlatPanel2"
                                << "FlatPanel1" << QRect(120, 8, 217, 111) << QString();
    QTest::newRow("Label6") << "Label6"
                            << "FlatPanel2" << QRect(17, 12, 176, 13) << "1、软件：Zumeko 算24点";
    // This line and the next two wrap and carry values from the build, so their height depends on
    // the text and is left at 0.
    QTest::newRow("Label7") << "Label7"
                            << "FlatPanel2" << QRect(17, 36, 176, 0) << "2、版本：" + kVersion;
    QTest::newRow("Label10") << "Label10"
                             << "FlatPanel2" << QRect(17, 60, 176, 0) << "3、作者：" + kName + "。";
    QTest::newRow("Label8") << "Label8"
                            << "FlatPanel2" << QRect(17, 84, 166, 0) << "4、EMAIL：" + kEmail;
}

void AboutTest::layout() {
    QFETCH(QString, name);
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    QFETCH(QString, text);
    TForm3 about(nullptr);
    // Looked up by objectName, so renaming a widget breaks its row here even if the layout is
    // unchanged.
    auto *w = about.findChild<QWidget *>(name);
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->objectName(), parent);
    QCOMPARE(w->pos(), geometry.topLeft());
    QCOMPARE(w->width(), geometry.width());
    if (geometry.height() > 0) {
        QCOMPARE(w->height(), geometry.height());
    } else {
        // Where the row gives no height, one text row of 13 pixels is the least accepted.
        QVERIFY(w->height() >= 13);
    }
    if (auto *label = qobject_cast<QLabel *>(w)) {
        QCOMPARE(label->text(), text);
        QVERIFY(!label->autoFillBackground());
        // A wrapping line shows all of its text, within its panel.
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        // bottom() is top + height - 1, so this keeps the parent's last pixel row free. In
        // FlatPanel2, 111 high, a label at y 84 may be 26 high (bottom 109, below 110) but not 27.
        QVERIFY(w->geometry().bottom() < w->parentWidget()->height() - 1);
    }
}

// In English every line is English, the default maker's name too; the e-mail address reads
// as it is written, and the version is the one the game's --version prints.
void AboutTest::linesInEnglish() {
    // Runs the built game itself, so that the version in the window is compared with real output
    // and not just with the constant both may share.
    QProcess game;
    game.start(QStringLiteral(ZUMEKO_GAME), {QStringLiteral("--version")});
    QVERIFY(game.waitForFinished(60000));
    const QString printed = QString::fromUtf8(game.readAllStandardOutput()).trimmed();
    QCOMPARE(printed, "zumeko " + kVersion);

    QTranslator catalogue;
    QVERIFY(zumeko::i18n::LoadCatalogue(catalogue, zumeko::i18n::Language::English));
    // The translator is installed only while the form is constructed, since the form takes its
    // texts then. It is removed before the first comparison that could leave the test early, so
    // the other tests still see the Chinese texts.
    QCoreApplication::installTranslator(&catalogue);
    TForm3 about(nullptr);
    QCoreApplication::removeTranslator(&catalogue);
    // section() from field 1 drops the program name: "zumeko 1.2" would give "1.2".
    QCOMPARE(about.Label7->text(), "2. Version: " + printed.section(QLatin1Char(' '), 1));
    // Only the default maker's name has a translation; a name configured differently must appear
    // unchanged.
    QCOMPARE(about.Label10->text(), kName == QStringLiteral("Zumeko 工作室")
                                        ? QStringLiteral("3. Author: Zumeko Studio.")
                                        : "3. Author: " + kName + ".");
    QCOMPARE(about.Label8->text(), "4. Email: " + kEmail);
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        // CJK characters and the full-width punctuation of the Chinese lines lie at U+2E80 and
        // above, for example 、 at U+3001 and ： at U+FF1A. Characters of the maker's name are let
        // through, as a configured name may be Chinese.
        for (const QChar c : label->text())
            QVERIFY2(c.unicode() < 0x2E80 || kName.contains(c), qPrintable(label->text()));
    }
}

void AboutTest::lines() {
    TForm3 about(nullptr);
    QCOMPARE(about.FlatPanel1->ColorHighLight(), QColor(Qt::black));
    QCOMPARE(about.FlatPanel1->ColorShadow(), QColor(Qt::black));
    QCOMPARE(about.FlatPanel2->ColorHighLight(), QColor(160, 150, 131));
    QCOMPARE(about.FlatPanel2->ColorShadow(), QColor(160, 150, 131));
    // The three lines with values from the build must wrap, since those values can be of any
    // length; Label6 holds a fixed text and stays on one row.
    QVERIFY(about.Label7->wordWrap());
    QVERIFY(about.Label10->wordWrap());
    QVERIFY(about.Label8->wordWrap());
    QVERIFY(!about.Label6->wordWrap());
    // An empty value would make other checks pass without testing anything, as every string
    // contains the empty one.
    QVERIFY(!kName.isEmpty() && !kEmail.isEmpty() && !kWebsite.isEmpty());
}

// The first two lines, the program and its version, each fit in one row of
// their width, also on a screen of twice the density (QT_SCALE_FACTOR=2).
void AboutTest::linesFit_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("program") << "Label6";
    QTest::newRow("version") << "Label7";
}

void AboutTest::linesFit() {
    QFETCH(QString, name);
    TForm3 about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *line = about.findChild<QLabel *>(name);
    QVERIFY(line);
    QCOMPARE(line->width(), 176);
    // Measures the text unwrapped. Label7 may wrap, so its width alone would not show that the
    // version needs a second row; the height of 13 below confirms the single row.
    const int advance = line->fontMetrics().horizontalAdvance(line->text());
    QVERIFY2(advance <= line->width(), qPrintable(QString("%1 px").arg(advance)));
    QCOMPARE(line->height(), 13);
    // Accepts at least two groups of digits joined by dots: "2.0" and "2.0.1" match, "2" and
    // "2.0-beta" do not.
    QVERIFY(QRegularExpression("^\\d+\\.\\d+(\\.\\d+)*$").match(kVersion).hasMatch());
}

void AboutTest::links_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    // Built only to read the mail address, which the form composes itself. What that address must
    // contain is checked in mailLinkNamesTheMakerAndTheGame().
    TForm3 about(nullptr);
    QTest::newRow("download") << "suiURLLabel1" << kWebsite;
    QTest::newRow("mail") << "suiURLLabel2" << about.suiURLLabel2->URL();
    QTest::newRow("home page") << "suiURLLabel3" << kWebsite;
}

void AboutTest::links() {
    QFETCH(QString, name);
    QFETCH(QString, url);
    TForm3 about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *link = about.findChild<TsuiURLLabel *>(name);
    QVERIFY(link);
    QCOMPARE(link->URL(), url);
    QVERIFY(link->font().underline());
    QCOMPARE(link->font().pixelSize(), 13);
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->focusPolicy(), Qt::TabFocus);  // a click does not take the focus

    // Blue at rest, red under the mouse, blue again when it leaves.
    const QColor blue(0, 0, 255), red(255, 0, 0);
    // A few pure pixels are enough, since thin glyph strokes are largely blended with the ground.
    // The zero counts of the other colour show that text and underline change together.
    QImage look = Look(link);
    QVERIFY(CountColor(look, blue) > 10);
    QCOMPARE(CountColor(look, red), 0);
    Hover(link, true);
    look = Look(link);
    QVERIFY(CountColor(look, red) > 10);
    QCOMPARE(CountColor(look, blue), 0);
    Hover(link, false);
    QVERIFY(CountColor(Look(link), blue) > 10);

    // The spy counts the signal apart from the opener, so a click that opens the address without
    // emitting Click, or emits it twice, is caught.
    QSignalSpy clicks(link, &TsuiURLLabel::Click);
    QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(FOpened, QList<QUrl>{QUrl(url)});
    // Compares the encoded spelling too, so that the percent-encoded subject of the mail link
    // reaches the opener unaltered.
    QCOMPARE(FOpened[0].toString(QUrl::FullyEncoded), QUrl(url).toString(QUrl::FullyEncoded));
    QCOMPARE(clicks.count(), 1);

    // A screen reader sees a link it can press.
    QAccessibleInterface *info = QAccessible::queryAccessibleInterface(link);
    QVERIFY(info);
    QCOMPARE(info->role(), QAccessible::Link);
    QCOMPARE(info->text(QAccessible::Name), link->text());
    QCOMPARE(info->text(QAccessible::Description), url);
    QAccessibleActionInterface *actions = info->actionInterface();
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Pressing through accessibility must do what the mouse did: one more opened address and one
    // more Click.
    actions->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(FOpened, (QList<QUrl>{QUrl(url), QUrl(url)}));
    QCOMPARE(clicks.count(), 2);
}

void AboutTest::tabWalksTheLinks() {
    TForm3 about(nullptr);
    about.show();
    // The window has to be active first; until then QApplication::focusWidget() may be null and
    // the keys would have no target.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QCOMPARE(QApplication::focusWidget(), about.suiURLLabel1);  // the first at once
    QStringList walked;
    for (int i = 0; i < 4; ++i) {
        // The target is asked for anew each time because the focus moves with each key. Four Tabs
        // from the first link give 2, 3, 1, 2, which shows the wrap at the end, and the Backtab
        // then returns to 1.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        walked << QApplication::focusWidget()->objectName();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    walked << QApplication::focusWidget()->objectName();
    QCOMPARE(walked, QStringList({"suiURLLabel2", "suiURLLabel3", "suiURLLabel1", "suiURLLabel2",
                                  "suiURLLabel1"}));
    // The focused link shows it.
    const QImage focused = Look(about.suiURLLabel1);
    // Moves the focus off the first link, whose picture with the focus was just taken; the two
    // pictures must differ.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(focused != Look(about.suiURLLabel1));
    // Walking the links with the keyboard opens none of them.
    QVERIFY(!FOpened.size());
}

void AboutTest::keysFollowTheFocusedLink_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("Enter") << int(Qt::Key_Return) << true;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << true;
    QTest::newRow("Space") << int(Qt::Key_Space) << true;
    QTest::newRow("a letter") << int(Qt::Key_A) << false;
}

void AboutTest::keysFollowTheFocusedLink() {
    QFETCH(int, key);
    QFETCH(bool, opens);
    TForm3 about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // Uses the second link because the first has the focus from the start; its mail address also
    // differs from the website the other two open, so a key reaching the wrong link would show.
    about.suiURLLabel2->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(about.suiURLLabel2, &TsuiURLLabel::Click);
    QTest::keyClick(about.suiURLLabel2, Qt::Key(key));
    QCOMPARE(FOpened, opens ? QList<QUrl>{QUrl(about.suiURLLabel2->URL())} : QList<QUrl>{});
    QCOMPARE(clicks.count(), opens ? 1 : 0);
    QVERIFY(about.isVisible());
}

void AboutTest::escapeCloses() {
    TForm3 about(nullptr);
    about.show();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    // The key goes to the focused link, not to the window, so this also checks that Esc gets from
    // the child to the form.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(about.isHidden());
    QVERIFY(FOpened.isEmpty());
}

// It opens with its middle over the main window's, wherever that stands, and
// stays on the screen (the offscreen screen is 800 x 800).
void AboutTest::opensCentredOverTheWindow_data() {
    QTest::addColumn<QPoint>("window");
    QTest::addColumn<bool>("centred");
    QTest::newRow("centred window") << QPoint(172, 202) << true;
    QTest::newRow("moved window") << QPoint(320, 60) << true;
    // Leaving frames aside, this window's middle is at x = -200 + 228 = 28, so a centred about
    // window, 372 wide, would begin at 28 - 186 = -158. Staying on the screen wins, and the
    // middles differ.
    QTest::newRow("window at the left edge") << QPoint(-200, 300) << false;
}

void AboutTest::opensCentredOverTheWindow() {
    QFETCH(QPoint, window);
    QFETCH(bool, centred);
    MainWindowStandIn main(window);
    QVERIFY(QTest::qWaitForWindowExposed(&main.window));
    TForm3 about(nullptr);
    about.ShowOver(&main.window);
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // Middles of the whole frames are compared, not of the client areas. One pixel of difference
    // is allowed for rounding when a size is halved.
    const QPoint off = about.frameGeometry().center() - main.window.frameGeometry().center();
    // The comparison with `centred` works both ways: the window at the edge fails the test if the
    // about window does sit over its middle.
    QVERIFY2((off.manhattanLength() <= 1) == centred,
             qPrintable(QString("%1,%2").arg(off.x()).arg(off.y())));
    QVERIFY(main.window.screen()->availableGeometry().contains(about.frameGeometry()));

    // Shown again while up, it stays where the player put it.
    about.move(about.pos() + QPoint(30, 20));
    // Read back after the move, so the check holds whatever position the platform actually gave.
    const QPoint moved = about.pos();
    about.ShowOver(&main.window);
    QCOMPARE(about.pos(), moved);
}

void AboutTest::mailLinkNamesTheMakerAndTheGame() {
    TForm3 about(nullptr);
    const QString url = about.suiURLLabel2->URL();
    for (QChar c : url) {
        // Only printable ASCII without the space may remain, so Chinese text in the subject has to
        // be percent-encoded.
        QVERIFY2(c.unicode() > 0x20 && c.unicode() < 0x7f, qPrintable(url));  // percent-encoded
    }
    QVERIFY2(url.startsWith("mailto:" + kEmail + "?subject="), qPrintable(url));
    // StrictMode rejects a malformed address, where the default tolerant parsing would repair it
    // and hide the mistake.
    const QUrl parsed(url, QUrl::StrictMode);
    QVERIFY(parsed.isValid());
    QCOMPARE(parsed.scheme(), QStringLiteral("mailto"));
    QCOMPARE(parsed.path(), kEmail);
    // Fully decoded, so the maker's name can be searched for as it is written and not in its
    // percent-encoded form.
    const QString subject = QUrlQuery(parsed).queryItemValue("subject", QUrl::FullyDecoded);
    QVERIFY2(subject.contains(kName), qPrintable(subject));
    QVERIFY2(subject.contains("Zumeko") && subject.contains("24"), qPrintable(subject));
}

void AboutTest::clickGestures_data() {
    QTest::addColumn<QString>("url");
    QTest::addColumn<QPoint>("release");  // where the button comes up
    QTest::addColumn<bool>("opens");
    QTest::addColumn<bool>("clicks");
    QTest::newRow("click") << "https://example.org/" << QPoint(5, 5) << true << true;
    // adjustSize() keeps the label as small as its two characters, so x = 500 lies well outside.
    // Letting go there cancels the click: no address opened and no signal.
    QTest::newRow("released outside") << "https://example.org/" << QPoint(500, 5) << false << false;
    // A blank or empty address still emits Click but hands nothing to the opener, hence the
    // separate `opens` and `clicks` columns.
    QTest::newRow("blank address") << "   " << QPoint(5, 5) << false << true;
    QTest::newRow("no address") << "" << QPoint(5, 5) << false << true;
}

void AboutTest::clickGestures() {
    QFETCH(QString, url);
    QFETCH(QPoint, release);
    QFETCH(bool, opens);
    QFETCH(bool, clicks);
    TsuiURLLabel link;
    link.setText(QStringLiteral("链接"));
    link.SetURL(url);
    // Gives the label the size of its text, so that the press at (5, 5) falls inside it.
    link.adjustSize();
    QSignalSpy spy(&link, &TsuiURLLabel::Click);
    QTest::mousePress(&link, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&link, Qt::LeftButton, {}, release);
    QCOMPARE(FOpened.size(), opens ? 1 : 0);
    QCOMPARE(spy.count(), clicks ? 1 : 0);
}

void AboutTest::portraitHasATransparentGround() {
    TSkinData data;
    data.SetSkinFile(ShippedSkin("古色古香"));
    TForm3 about(&data);
    const QImage picture = about.Image2->Picture();
    QCOMPARE(picture.size(), QSize(89, 111));
    QVERIFY(picture.hasAlphaChannel());
    // The picture is 89 wide, so x = 0 and x = 88 are its two top corners.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(88, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(45, 60)), 255);  // the bust itself
    QVERIFY(QColor(picture.pixel(45, 60)).lightness() < 40);
    QCOMPARE(about.Image2->size(), QSize(89, 111));

    // Where the picture is transparent the skin's background shows.
    const QImage look = Look(&about);
    // One point just inside the picture's corner, the other three pixels to the left of its edge.
    // Both are in the same row, so a background that changes from top to bottom still gives them
    // one colour.
    const QPoint corner = about.Image2->mapTo(&about, QPoint(0, 0)) + QPoint(1, 1);
    const QPoint beside = about.Image2->mapTo(&about, QPoint(0, 0)) + QPoint(-3, 1);
    QCOMPARE(look.pixel(corner), look.pixel(beside));
}

void AboutTest::onlyTheLinksTakeTheFocus() {
    // Skinned, so that the skin's title bar and close box are looked at too.
    TSkinData data;
    data.SetSkinFile(ShippedSkin("金属时代"));
    TForm3 about(&data);
    QVERIFY(about.TitleBar());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    // findChildren() searches all levels, so the skin's own title bar widgets are included.
    for (QWidget *w : about.findChildren<QWidget *>()) {
        const bool link = qobject_cast<TsuiURLLabel *>(w) != nullptr;
        // Checks both directions: another widget that takes the focus fails, and so does a link
        // that does not.
        QVERIFY2((w->focusPolicy() != Qt::NoFocus) == link, qPrintable(w->objectName()));
    }
    // Esc closes it under a skin too.
    QVERIFY(QTest::qWaitForWindowActive(&about));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(about.isHidden());
}

void AboutTest::wearsTheSkinAlsoWhenItCameWhileHidden() {
    TSkinData data;
    TForm3 about(&data);
    // The TSkinData has no skin file yet, so the form starts without the skin's title bar.
    QVERIFY(about.TitleBar() == nullptr);

    // Set before the first show(), so the form has to take up the change while hidden or when it
    // appears.
    data.SetSkinFile(ShippedSkin("海洋之心"));
    QVERIFY(!about.isVisible());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(about.WinSkinForm1->SkinName(), QStringLiteral("海洋之心"));
    // The window's top left pixel belongs to the skin's frame, so it must have the outer colour
    // read from the file.
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), Outer("海洋之心"));
    // The skin's frame goes around the client area and takes nothing from it: the size equals that
    // of the plain window.
    QCOMPARE(about.Client()->size(), QSize(372, 195));

    // This time the skin changes while the window is visible, and the new frame must be there at
    // once, without waiting for events.
    data.SetSkinFile(ShippedSkin("新奇前卫"));
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), Outer("新奇前卫"));

    // Closing hides it; it opens again as it was.
    TForm3 *same = &about;
    // Closing must only hide the form. The same object is shown again and still wears the last
    // skin.
    about.close();
    QVERIFY(!about.isVisible());
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(same->WinSkinForm1->SkinName(), QStringLiteral("新奇前卫"));
}

QTEST_MAIN(AboutTest)
#include "test_about.moc"
