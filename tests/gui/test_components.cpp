// The window components on their own: the timer's framework semantics, the
// exception guard, the form's chrome hook and cancel buttons, the flat
// panel's frame, the radio group's click rule, the pop-up notice's slides and
// the SVG icons.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <stdexcept>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/Form.h"
#include "components/Image.h"
#include "components/MsnPopForm.h"
#include "components/RadioGroup.h"
#include "components/SvgIcon.h"
#include "components/Timer.h"

using TPopState = TsuiMSNPopForm::TPopState;

class ComponentsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void timerSemantics_data();
    void timerSemantics();
    void timerIntervalZeroNeverFires();

    void guardedReportsAndStops();
    void guardedPassesSignalArguments();

    void formClientAndChrome();
    void formCancelButton_data();
    void formCancelButton();

    void flatPanelFrameAndTransparency();
    void imageSizing_data();
    void imageSizing();
    void radioGroupClicksOnlyOnUserChange();

    void noticeSlidesStaysAndLeaves();
    void noticeReplacedWhileShowingKeepsItsStay();
    void noticeComingBackWhileLeaving();
    void noticeCloseBoxAndClicks();
    void noticeAccessible();

    void svgIconRendersAtTheSizeAsked_data();
    void svgIconRendersAtTheSizeAsked();
    void svgIconUnreadable_data();
    void svgIconUnreadable();

private:
    QStringList FReports;
};

void ComponentsTest::init() {
    FReports.clear();
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FReports << caption + QLatin1Char('|') + message;
    });
}

void ComponentsTest::cleanup() {
    TApplication::SetReporter({});
}

// Each case starts a 400 ms timer, lets 200 ms pass, then does one thing:
// either the countdown goes on (the tick comes ~200 ms later) or a fresh
// period starts (~400 ms later).
void ComponentsTest::timerSemantics_data() {
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("fresh");
    QTest::newRow("enable while enabled keeps the countdown") << 0 << false;
    QTest::newRow("same interval keeps the countdown") << 1 << false;
    QTest::newRow("new interval restarts the countdown") << 2 << true;
    QTest::newRow("disable then enable starts a fresh period") << 3 << true;
}

void ComponentsTest::timerSemantics() {
    QFETCH(int, action);
    QFETCH(bool, fresh);
    TTimer timer;
    QVERIFY(timer.Enabled());
    QCOMPARE(timer.Interval(), 1000);
    timer.SetInterval(400);
    QTest::qWait(200);
    switch (action) {
        case 0:
            timer.SetEnabled(true);
            break;
        case 1:
            timer.SetInterval(400);
            break;
        case 2:
            timer.SetInterval(401);
            break;
        case 3:
            timer.SetEnabled(false);
            QCOMPARE(timer.RemainingTime(), -1);
            timer.SetEnabled(true);
            break;
    }
    const int remaining = timer.RemainingTime();
    if (fresh) {
        QVERIFY2(remaining > 300, qPrintable(QString::number(remaining)));
    } else {
        QVERIFY2(remaining <= 210, qPrintable(QString::number(remaining)));
    }
    QSignalSpy ticks(&timer, &TTimer::Timer);
    QVERIFY(ticks.wait(1000));
}

void ComponentsTest::timerIntervalZeroNeverFires() {
    TTimer timer;
    timer.SetInterval(0);
    QSignalSpy ticks(&timer, &TTimer::Timer);
    QVERIFY(!ticks.wait(150));
    QCOMPARE(timer.RemainingTime(), -1);
    timer.SetInterval(50);  // enabled all along: a real interval starts it
    QVERIFY(ticks.wait(500));
}

void ComponentsTest::guardedReportsAndStops() {
    int reached = 0;
    auto handler = TApplication::Guarded([&] {
        ++reached;
        throw std::runtime_error("图片 64 不存在");
        ++reached;  // never runs
    });
    handler();
    handler();
    QCOMPARE(reached, 2);
    QCOMPARE(FReports, QStringList({"Zumeko|图片 64 不存在", "Zumeko|图片 64 不存在"}));

    FReports.clear();
    TApplication::Guarded([] { throw 42; })();
    QCOMPARE(FReports.size(), 1);
    QVERIFY(FReports[0].startsWith("Zumeko|"));
}

void ComponentsTest::guardedPassesSignalArguments() {
    QPushButton button;
    bool seen = false;
    int calls = 0;
    button.setCheckable(true);
    QObject::connect(&button, &QAbstractButton::clicked,
                     TApplication::Guarded([&](bool checked) { seen = checked; }));
    QObject::connect(&button, &QAbstractButton::clicked, TApplication::Guarded([&] { ++calls; }));
    button.click();
    QVERIFY(seen);
    QCOMPARE(calls, 1);
}

void ComponentsTest::formClientAndChrome() {
    TForm form;
    form.SetClientSize(456, 395);
    form.SetCaption("Zumeko  V2005 build 02.02");
    QCOMPARE(form.Client()->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
    QCOMPARE(form.minimumSize(), form.maximumSize());
    QVERIFY(form.windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form.windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(form.windowFlags() & Qt::WindowMaximizeButtonHint));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    auto *bar = new QLabel("skinned caption");
    bar->resize(10, 22);
    QWidget *client = form.Client();
    form.SetChrome(bar, QMargins(4, 3, 5, 6));
    QVERIFY(form.isVisible());
    QVERIFY(form.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(form.Client(), client);
    QCOMPARE(bar->parentWidget(), &form);
    QCOMPARE(bar->geometry(), QRect(4, 3, 456, 22));
    QCOMPARE(client->geometry(), QRect(4, 25, 456, 395));
    QCOMPARE(form.size(), QSize(4 + 456 + 5, 3 + 22 + 395 + 6));

    bar->resize(456, 30);  // the skin changes its title bar's height
    QCOMPARE(client->geometry(), QRect(4, 33, 456, 395));

    form.SetChrome(nullptr, {});
    QVERIFY(!(form.windowFlags() & Qt::FramelessWindowHint));
    QVERIFY(bar->isHidden());
    QCOMPARE(client->geometry(), QRect(0, 0, 456, 395));
    QCOMPARE(form.size(), QSize(456, 395));
}

// Esc presses the first cancel button, in creation order, that could take
// the focus: hidden, disabled and non-cancel buttons are passed over.
void ComponentsTest::formCancelButton_data() {
    QTest::addColumn<bool>("firstHidden");
    QTest::addColumn<bool>("firstDisabled");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("pressed");
    QTest::newRow("first cancel button") << false << false << Qt::KeyboardModifiers() << "first";
    QTest::newRow("first hidden") << true << false << Qt::KeyboardModifiers() << "second";
    QTest::newRow("first disabled") << false << true << Qt::KeyboardModifiers() << "second";
    QTest::newRow("shift+esc does nothing")
        << false << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << "";
    QTest::newRow("ctrl+esc does nothing")
        << false << false << Qt::KeyboardModifiers(Qt::ControlModifier) << "";
}

void ComponentsTest::formCancelButton() {
    QFETCH(bool, firstHidden);
    QFETCH(bool, firstDisabled);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, pressed);
    TForm form;
    form.SetClientSize(300, 100);
    auto *plain = new TBitBtn(form.Client());
    auto *holder = new QWidget(form.Client());
    auto *first = new TBitBtn(holder);
    auto *second = new TBitBtn(form.Client());
    auto *edit = new QLineEdit(form.Client());
    first->SetCancel(true);
    second->SetCancel(true);
    holder->setVisible(!firstHidden);
    first->setEnabled(!firstDisabled);
    QString got;
    QObject::connect(plain, &QAbstractButton::clicked, [&] { got = "plain"; });
    QObject::connect(first, &QAbstractButton::clicked, [&] { got = "first"; });
    QObject::connect(second, &QAbstractButton::clicked, [&] { got = "second"; });
    form.show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_Escape, modifiers);
    QCOMPARE(got, pressed);
}

void ComponentsTest::flatPanelFrameAndTransparency() {
    QWidget parent;
    parent.resize(60, 40);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 120, 30));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *panel = new TFlatPanel(&parent);
    panel->setGeometry(5, 5, 50, 30);
    QCOMPARE(panel->ColorHighLight(), QColor(160, 150, 131));
    QCOMPARE(panel->ColorShadow(), QColor(160, 150, 131));
    panel->SetColorHighLight(QColor(240, 202, 166));
    panel->SetColorShadow(QColor(0, 0, 255));
    const QImage shot = parent.grab().toImage();
    QCOMPARE(shot.pixelColor(5 + 10, 5), QColor(240, 202, 166));     // top
    QCOMPARE(shot.pixelColor(5, 5 + 10), QColor(240, 202, 166));     // left
    QCOMPARE(shot.pixelColor(54, 5 + 10), QColor(0, 0, 255));        // right
    QCOMPARE(shot.pixelColor(5 + 10, 34), QColor(0, 0, 255));        // bottom
    QCOMPARE(shot.pixelColor(5 + 25, 5 + 15), QColor(10, 120, 30));  // inside: the parent's
}

void ComponentsTest::imageSizing_data() {
    QTest::addColumn<bool>("autoSize");
    QTest::addColumn<bool>("stretch");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QColor>("farCorner");  // pixel at (72, 96) of the control
    QTest::newRow("auto size takes the picture's size")
        << true << true << QSize(71, 96) << QColor();
    QTest::newRow("stretch fills the control") << false << true << QSize(73, 97) << QColor(Qt::red);
    QTest::newRow("neither draws at its own size")
        << false << false << QSize(73, 97) << QColor(Qt::blue);
}

void ComponentsTest::imageSizing() {
    QFETCH(bool, autoSize);
    QFETCH(bool, stretch);
    QFETCH(QSize, size);
    QFETCH(QColor, farCorner);
    QWidget parent;
    parent.resize(100, 120);
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, Qt::blue);
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    auto *image = new TImage(&parent);
    image->setGeometry(0, 0, 73, 97);
    image->SetAutoSize(autoSize);
    image->SetStretch(stretch);
    QImage picture(71, 96, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QSignalSpy changed(image, &TImage::PictureChanged);
    image->SetPicture(picture);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(image->size(), size);
    QCOMPARE(image->Picture().size(), QSize(71, 96));
    if (farCorner.isValid()) {
        QCOMPARE(parent.grab().toImage().pixelColor(72, 96), farCorner);
    }
    image->setAccessibleName("第一张牌：牌背");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(image);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Graphic);
    QCOMPARE(face->text(QAccessible::Name), QString("第一张牌：牌背"));
}

void ComponentsTest::radioGroupClicksOnlyOnUserChange() {
    TRadioGroup group;
    group.setObjectName("RadioGroup2");
    group.resize(177, 33);
    group.SetColumns(3);
    group.SetItems({"慢", "中", "快"});
    QSignalSpy clicks(&group, &TRadioGroup::Click);
    group.SetItemIndex(1);
    QCOMPARE(group.ItemIndex(), 1);
    QVERIFY(group.Button(1)->isChecked());
    QCOMPARE(clicks.count(), 0);
    group.show();
    QVERIFY(QTest::qWaitForWindowExposed(&group));
    // Three items side by side, left to right.
    QVERIFY(group.Button(0)->x() < group.Button(1)->x());
    QVERIFY(group.Button(1)->x() < group.Button(2)->x());
    QCOMPARE(group.Button(0)->y(), group.Button(2)->y());

    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(clicks.count(), 1);  // the item already chosen: no change, no click
    group.SetItemIndex(0);
    QCOMPARE(clicks.count(), 1);
}

namespace {

// A notice with short times, so a test sees all of its life in a second.
struct FastNotice {
    FastNotice() {
        notice.SetAnimateTime(80);
        notice.SetStayTime(300);
        notice.SetPositionX(200);
        notice.SetPositionY(200);
    }
    TsuiMSNPopForm notice;
};

}  // namespace

void ComponentsTest::noticeSlidesStaysAndLeaves() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    QCOMPARE(notice.AnimateTime(), 80);
    QVERIFY(notice.windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
    const QRect full = notice.FullGeometry();
    QCOMPARE(full.topLeft(), QPoint(200, 200));

    QList<TPopState> states;
    QElapsedTimer clock;
    QList<qint64> at;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        states << s;
        at << clock.elapsed();
    });
    QList<int> bottoms;
    QList<int> heights;
    QTimer sampler;
    connect(&sampler, &QTimer::timeout, this, [&] {
        if (notice.isVisible()) {
            bottoms << notice.geometry().bottom();
            heights << notice.height();
        }
    });
    sampler.start(5);
    clock.start();
    notice.SetTitle("你真行！！");
    notice.SetMessageText("正确，恭喜你！");
    notice.ShowPop();
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QVERIFY(notice.isVisible());
    QVERIFY(notice.height() < full.height());  // not at once
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 3000);
    QVERIFY(notice.isHidden());
    QCOMPARE(states, QList<TPopState>({TPopState::SlidingIn, TPopState::Staying,
                                       TPopState::SlidingOut, TPopState::Hidden}));
    // slide in about 80 ms, stay about 300 ms, slide out about 80 ms
    QVERIFY2(at[1] >= 70 && at[1] < 400, qPrintable(QString::number(at[1])));
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(at[2] - at[1] >= 270 && at[2] - at[1] < 700,
             qPrintable(QString::number(at[2] - at[1])));
    QVERIFY2(at[3] - at[2] >= 70 && at[3] - at[2] < 400,
             qPrintable(QString::number(at[3] - at[2])));
    // The bottom edge stays where the full notice ends while it grows and
    // shrinks; in between it is the full notice at (200, 200).
    QVERIFY(!bottoms.isEmpty());
    for (int bottom : bottoms) {
        QCOMPARE(bottom, full.bottom());
    }
    QVERIFY(heights.contains(full.height()));
    QVERIFY(*std::min_element(heights.begin(), heights.end()) < full.height() / 2);
}

void ComponentsTest::noticeReplacedWhileShowingKeepsItsStay() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    // A long stay, so that one extended by the third notice (about 1300 ms)
    // stands far from the right one (about 1000 ms) even on a busy machine.
    notice.SetStayTime(1000);
    notice.SetTitle("输入错误");
    notice.SetMessageText("first");
    QElapsedTimer clock;
    qint64 stayStart = -1;
    qint64 leaveStart = -1;
    int slidesIn = 0;
    connect(&notice, &TsuiMSNPopForm::StateChanged, this, [&](TPopState s) {
        if (s == TPopState::SlidingIn) {
            ++slidesIn;
        } else if (s == TPopState::Staying) {
            stayStart = clock.elapsed();
        } else if (s == TPopState::SlidingOut) {
            leaveStart = clock.elapsed();
        }
    });
    clock.start();
    notice.ShowPop();
    // A second notice during the slide-in, a third during the stay.
    notice.SetTitle("second");
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::qWait(300);
    notice.SetMessageText("答案错误");
    notice.SetTitle("输入错误！");
    notice.ShowPop();
    QCOMPARE(notice.State(), TPopState::Staying);
    QCOMPARE(notice.Title(), QString("输入错误！"));
    QCOMPARE(notice.MessageText(), QString("答案错误"));
    QCOMPARE(notice.height(), notice.FullGeometry().height());
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Hidden, 3000);
    QCOMPARE(slidesIn, 1);
    // Leaves one stay after its first slide-in ended, not after the last notice.
    QVERIFY2(leaveStart - stayStart >= 950 && leaveStart - stayStart < 1250,
             qPrintable(QString::number(leaveStart - stayStart)));
}

void ComponentsTest::noticeComingBackWhileLeaving() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetAnimateTime(300);
    notice.SetStayTime(50);
    notice.ShowPop();
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::SlidingOut, 3000);
    QTest::qWait(100);
    QVERIFY(notice.isVisible());
    notice.SetTitle("late");
    notice.ShowPop();
    // A notice that arrives as the old one leaves is not lost: it comes back
    // up and stays for its full time.
    QCOMPARE(notice.State(), TPopState::SlidingIn);
    QTRY_COMPARE_WITH_TIMEOUT(notice.State(), TPopState::Staying, 1000);
    QCOMPARE(notice.geometry(), notice.FullGeometry());
}

void ComponentsTest::noticeCloseBoxAndClicks() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetMessageText("数字至少有一个与扑克牌不符！");
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Staying);  // a click on the text does nothing
    QAbstractButton *close = notice.CloseBox();
    QVERIFY(close->isVisible());
    QVERIFY(close->geometry().right() < notice.width());
    QTest::mouseClick(close, Qt::LeftButton);
    QCOMPARE(notice.State(), TPopState::Hidden);  // at once, no slide
    QVERIFY(notice.isHidden());

    notice.SetClickHide(true);
    notice.ShowPop();
    QTRY_COMPARE(notice.State(), TPopState::Staying);
    QTest::mouseClick(&notice, Qt::LeftButton, {}, QPoint(110, 80));
    QCOMPARE(notice.State(), TPopState::Hidden);
}

void ComponentsTest::noticeAccessible() {
    FastNotice fast;
    TsuiMSNPopForm &notice = fast.notice;
    notice.SetTitle("查看答案");
    notice.SetMessageText("(((1+2)+3)*4)");
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(&notice);
    QVERIFY(face);
    QCOMPARE(face->role(), QAccessible::Notification);
    QCOMPARE(face->text(QAccessible::Name), QString("查看答案"));
    QCOMPARE(face->text(QAccessible::Description), QString("(((1+2)+3)*4)"));
    QAccessibleInterface *close = QAccessible::queryAccessibleInterface(notice.CloseBox());
    QCOMPARE(close->role(), QAccessible::Button);
    QCOMPARE(close->text(QAccessible::Name), QString("关闭"));
}

namespace {

// Thin diagonal strokes: a picture scaled from another size differs from one
// drawn at the size at once.
constexpr char kStripes[] =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16" viewBox="0 0 16 16">)"
    R"(<path d="M0 3 L13 16 M3 0 L16 13 M0 9 L7 16" stroke="#c03010" stroke-width="0.7"/>)"
    R"(<circle cx="11" cy="4" r="2.5" fill="#2060d0"/></svg>)";

QImage Drawn(const QByteArray &svg, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QSvgRenderer renderer(svg);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(0, 0, side, side));
    return image;
}

// The pixels alone, whatever the pixel ratio.
QImage Pixels(const QPixmap &pixmap) {
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    return image;
}

QString WriteFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        return QString();
    }
    return path;
}

}  // namespace

// Sizes between the usual ones, fractional pixel ratios and non-square boxes
// all get a picture drawn for their pixels, never one scaled from another size.
void ComponentsTest::svgIconRendersAtTheSizeAsked_data() {
    QTest::addColumn<QSize>("logical");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("side");  // pixels of the picture expected
    QTest::newRow("16 at 1") << QSize(16, 16) << 1.0 << 16;
    QTest::newRow("16 at 2") << QSize(16, 16) << 2.0 << 32;
    QTest::newRow("16 at 1.5") << QSize(16, 16) << 1.5 << 24;
    QTest::newRow("20 at 1, between the usual sizes") << QSize(20, 20) << 1.0 << 20;
    QTest::newRow("a wide box gets a square") << QSize(30, 18) << 1.0 << 18;
    QTest::newRow("larger than any screen needs") << QSize(48, 48) << 3.0 << 144;
}

void ComponentsTest::svgIconRendersAtTheSizeAsked() {
    QFETCH(QSize, logical);
    QFETCH(qreal, ratio);
    QFETCH(int, side);
    QTemporaryDir dir;
    const QString path = WriteFile(dir, QStringLiteral("stripes.svg"), kStripes);
    QVERIFY(!path.isEmpty());
    const QIcon icon = SvgIcon(path);
    QVERIFY(!icon.isNull());
    const QImage expected = Drawn(kStripes, side);

    const QPixmap pixmap = icon.pixmap(logical, ratio);
    QCOMPARE(pixmap.size(), QSize(side, side));
    QCOMPARE(pixmap.devicePixelRatio(), ratio);
    QCOMPARE(Pixels(pixmap), expected);
    // Asked again, or through a copy, the same picture comes back.
    QCOMPARE(Pixels(QIcon(icon).pixmap(logical, ratio)), expected);

    // Painted straight onto a device of that ratio.
    QImage canvas(QSize(side, side), QImage::Format_ARGB32_Premultiplied);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::transparent);
    {
        QPainter painter(&canvas);
        icon.paint(&painter, QRect(QPoint(0, 0), QSize(side, side) / ratio));
    }
    canvas.setDevicePixelRatio(1);
    QCOMPARE(canvas, expected);

    // The disabled look is the style's, at the same size.
    const QPixmap disabled = icon.pixmap(logical, ratio, QIcon::Disabled);
    QCOMPARE(disabled.size(), QSize(side, side));
    QVERIFY(Pixels(disabled) != expected);
    QStyleOption option(0);
    option.palette = QGuiApplication::palette();
    QCOMPARE(Pixels(disabled), Pixels(QApplication::style()->generatedIconPixmap(
                                   QIcon::Disabled, QPixmap::fromImage(expected), &option)));
}

void ComponentsTest::svgIconUnreadable_data() {
    QTest::addColumn<QByteArray>("contents");  // empty: no file at all
    QTest::newRow("no such file") << QByteArray();
    QTest::newRow("not a picture") << QByteArray("hello, world\n");
    QTest::newRow("cut short") << QByteArray(kStripes).left(60);
}

void ComponentsTest::svgIconUnreadable() {
    QFETCH(QByteArray, contents);
    QTemporaryDir dir;
    const QString path = contents.isEmpty() ? dir.filePath(QStringLiteral("missing.svg"))
                                            : WriteFile(dir, QStringLiteral("bad.svg"), contents);
    QVERIFY(!path.isEmpty());
    QVERIFY(SvgIcon(path).isNull());
    TBitBtn button;
    QVERIFY(!button.SetGlyph(path));
    QVERIFY(button.icon().isNull());
    QVERIFY(button.GlyphPath().isEmpty());
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    ComponentsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_components.moc"
