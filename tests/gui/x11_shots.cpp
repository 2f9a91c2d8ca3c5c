// zumeko-x11-shots: screenshots of the real windows as an X server shows
// them (the screen's own pixels, not a widget's rendering), for looking over
// faces, focus and menus on the X11 platform. Run it under Xvfb:
//   xvfb-run -a -s "-screen 0 1280x800x24" env QT_QPA_PLATFORM=xcb
//   zumeko-x11-shots [--out DIR] (all on one line)
// With QT_SCALE_FACTOR=2 the shots show what a HiDPI screen shows.
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>

#include "Form1Access.h"
#include "Unit1.h"
#include "components/Application.h"
#include "core/random.h"

namespace {

QString gOut;
int gFailures = 0;

QImage Screen(const QRect &area) {
    QCoreApplication::processEvents();
    QTest::qWait(300);
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage();
}

void Save(const QImage &image, const QString &name) {
    const QString path = QDir(gOut).filePath(name + ".png");
    if (image.save(path)) {
        std::printf("%s\n", qPrintable(path));
    } else {
        std::fprintf(stderr, "zumeko-x11-shots: cannot write %s\n", qPrintable(path));
        ++gFailures;
    }
}

QImage Zoomed(const QImage &image, int times) {
    return image.scaled(image.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

void Show(TForm1 &form) {
    form.show();
    (void)QTest::qWaitForWindowExposed(&form);
    form.activateWindow();
    (void)QTest::qWaitForWindowActive(&form);
}

// A whole fortune draw whose jack is the spade one: the list, and its top
// left zoomed four times.
void FortuneList(const QString &programDir) {
    TForm1 form(programDir);
    std::uint32_t reading = 0;
    form.SetClock([&] { return reading; });
    Show(form);
    const Form1Controls c(form);
    c.BitBtn6->click();
    c.Button2->click();
    c.Timer2->SetEnabled(false);
    const int suits[13] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 3, 2, 3};  // round 10, the jack: spades
    for (int suit : suits) {
        reading = 1;
        while (zumeko::Random(reading).Below(4) != suit) {
            ++reading;
        }
        form.Timer2Timer(c.Timer2);
        c.Timer2->SetEnabled(false);
    }
    Save(Screen(form.frameGeometry()), "fortune-drawn");
    const QRect list(c.ListBox1->mapToGlobal(QPoint(0, 0)), c.ListBox1->size());
    Save(Zoomed(Screen(list).copy(0, 0, 240, list.height()), 4), "fortune-list-zoom4");
}

// The skin menu opened with Space, the fourth item highlighted.
void SkinMenu(const QString &programDir) {
    TForm1 form(programDir);
    Show(form);
    const Form1Controls c(form);
    c.N2->trigger();
    Show(form);
    c.BitBtn4->setFocus(Qt::TabFocusReason);
    QTest::keyClick(c.BitBtn4, Qt::Key_Space);
    QTest::qWait(300);
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(c.PopupMenu1, Qt::Key_Down);
    }
    Save(Screen(form.frameGeometry().united(c.PopupMenu1->geometry())), "skin-menu-from-keys");
    c.PopupMenu1->hide();
}

// The focused 偷看答案 beside the pressed 关于软件, with and without skins.
void Focus(const QString &programDir, const char *name, const char *item) {
    TForm1 form(programDir);
    Show(form);
    const Form1Controls c(form);
    if (item) {
        Named<QAction>(form, item)->trigger();
        Show(form);
    }
    c.BitBtn3->setFocus(Qt::TabFocusReason);
    c.BitBtn5->setDown(true);
    const QRect buttons(c.BitBtn3->mapToGlobal(QPoint(-6, -50)), QSize(400, 82));
    Save(Zoomed(Screen(buttons), 2), QStringLiteral("focus-%1-zoom2").arg(QLatin1String(name)));
}

}  // namespace

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    TApplication::SetReporter([](const QString &caption, const QString &message) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(caption), qPrintable(message));
    });
    gOut = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath("../screenshots-x11");
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == "--out" && i + 1 < args.size()) {
            gOut = args[++i];
        } else {
            std::fprintf(stderr, "usage: zumeko-x11-shots [--out DIR]\n");
            return 2;
        }
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        std::fprintf(stderr, "zumeko-x11-shots: needs the X11 platform (QT_QPA_PLATFORM=xcb)\n");
        return 2;
    }
    QDir().mkpath(gOut);
    const QString withSkins = QCoreApplication::applicationDirPath();
    QTemporaryDir plain;  // the card library alone: no skins
    QFile::copy(QDir(withSkins).filePath("cards.dll"), plain.filePath("cards.dll"));

    FortuneList(withSkins);
    SkinMenu(withSkins);
    Focus(plain.path(), "plain", nullptr);
    Focus(withSkins, "antique", "N1");
    Focus(withSkins, "ocean", "N2");
    Focus(withSkins, "novel", "N6");
    return gFailures == 0 ? 0 : 1;
}
