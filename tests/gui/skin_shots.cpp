// zumeko-skin-shots: renders the windows in each skin to PNG files under the
// offscreen platform, for looking over the skins. Usage:
// zumeko-skin-shots [--out DIR] [NAME...]; with no NAME every shot is taken.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QTest>
#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>

#include "DesktopShot.h"
#include "Form1Access.h"
#include "ShotTool.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/Image.h"
#include "components/MessageForm.h"
#include "components/MsnPopForm.h"
#include "components/OperatorStrip.h"
#include "components/RadioGroup.h"
#include "components/Timer.h"
#include "components/skin/SkinData.h"
#include "game/RecordsWindow.h"

namespace {

struct Context {
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm3> about;
    std::uint32_t clock = 45'296'789;  // the same cards every run

    TForm1 &Form(bool withSkins = true) {
        if (!form) {
            form = std::make_unique<TForm1>(ShotProgramDir(withSkins));
            form->SetClock([this] { return clock++; });
            Form1 = form.get();
            about = std::make_unique<TForm3>(Form1Controls(*form).SkinData1);
            form->show();
            (void)QTest::qWaitForWindowExposed(form.get());
            form->activateWindow();
            QTest::qWait(20);
        }
        return *form;
    }
    // The window in the skin of menu item `item`; none: the window without skins.
    TForm1 &SkinnedForm(const char *item) {
        TForm1 &f = Form(item != nullptr);
        if (item) {
            Named<QAction>(f, item)->trigger();
        }
        return f;
    }
    ~Context() {
        about.reset();
        Form1 = nullptr;
    }
};

// Ties the short name used in a shot's file name to the menu item that chooses the skin.
struct SkinItem {
    const char *name;
    const char *item;  // the skin menu item's objectName
};
// The order here gives the numbers 1 to 6 in the shot names and the places in the about grid.
const SkinItem kSkins[] = {
    {"antique", "N1"}, {"ocean", "N2"},   {"metal", "N3"},
    {"blue", "N4"},    {"natural", "N5"}, {"novel", "N6"},
};

// The window in the skin of menu item `item` (none: the window without
// skins), a round dealt and the focus in the entry.
TForm1 &DealIn(Context &c, const char *item) {
    TForm1 &f = c.SkinnedForm(item);
    const Form1Controls w(f);
    w.BitBtn1->click();
    w.Edit1->setFocus();
    return f;
}

// The game panel after a deal with a half-typed answer.
QImage GameShot(Context &c, const char *item) {
    TForm1 &f = DealIn(c, item);
    const Form1Controls w(f);
    QTest::keyClicks(w.Edit1, "(3+5)*");
    QTest::qWait(30);
    return Desktop({&f});
}

// The fortune panel after a whole draw, the list scrolled to its end.
QImage FortuneShot(Context &c, const char *item) {
    TForm1 &f = c.Form();
    const Form1Controls w(f);
    Named<QAction>(f, item)->trigger();
    w.BitBtn6->click();
    w.Button2->click();
    // The timer's handler is called directly thirteen times, so the draw does not depend on real
    // time.
    for (int step = 0; step < 13; ++step) {
        f.Timer2Timer(w.Timer2);
    }
    // Stopped before the wait below, whose event loop could otherwise let the timer fire again and
    // change the picture.
    w.Timer2->SetEnabled(false);
    w.RadioGroup2->Button(2)->setFocus();
    QTest::qWait(30);
    return Desktop({&f});
}

// The game menu opened with a right click on a card, its difficulty
// submenu open and the mouse on 中等; `item` names the skin, none: no skin.
QImage GameMenuShot(Context &c, const char *item) {
    TForm1 &f = DealIn(c, item);
    const Form1Controls w(f);
    QTest::keyClicks(w.Edit1, "8/(");
    auto *menu = Named<QMenu>(f, "GameMenu");
    auto *bands = Named<QMenu>(f, "DifficultyMenu");
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, w.Image2->mapTo(&f, QPoint(36, 60)));
    QTest::qWait(30);
    menu->setActiveAction(bands->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    QTest::qWait(30);
    QAction *medium = Named<QAction>(f, "DifficultyMedium");
    QTest::qWait(100);
    QTest::mouseMove(bands, bands->actionGeometry(medium).center());
    QTest::qWait(100);
    return Desktop({&f, menu, bands});
}

// Under rules other than the default (J Q K 11-13, target 30, no ^), a hand
// dealt and the game menu's rules submenu open, the mouse on 目标点数….
QImage RulesMenuShot(Context &c, const char *item) {
    TForm1 &f = c.SkinnedForm(item);
    const Form1Controls w(f);
    f.SetRules({zumeko::FaceValues::ElevenToThirteen, 30, false});
    w.BitBtn1->click();
    w.Edit1->setFocus();
    auto *menu = Named<QMenu>(f, "GameMenu");
    auto *rules = Named<QMenu>(f, "RulesMenu");
    QTest::mouseClick(f.windowHandle(), Qt::RightButton, {}, w.Image2->mapTo(&f, QPoint(36, 60)));
    QTest::qWait(30);
    menu->setActiveAction(rules->menuAction());
    QTest::keyClick(menu, Qt::Key_Right);
    QTest::qWait(100);
    QTest::mouseMove(rules, rules->actionGeometry(Named<QAction>(f, "TargetItem")).center());
    QTest::qWait(100);
    return Desktop({&f, menu, rules});
}

// The target dialog over the window, 30 typed in.
QImage TargetDialogShot(Context &c, const char *item) {
    TForm1 &f = c.SkinnedForm(item);
    Named<QAction>(f, "TargetItem")->trigger();
    auto *dialog = Named<QWidget>(f, "TargetDialog");
    (void)QTest::qWaitForWindowExposed(dialog);
    auto *spin = Named<QWidget>(*dialog, "TargetSpin");
    QTest::keyClicks(spin, "30");
    QTest::qWait(50);
    return Desktop({&f, dialog});
}

// The rules F1 shows, over the window, in the skin chosen with `item`.
QImage RulesShot(Context &c, const char *item) {
    TForm1 &f = c.SkinnedForm(item);
    // F1's shortcut, as the key would press it in the active window.
    emit Named<QShortcut>(f, "HelpShortcut")->activated();
    auto *rules = Named<QWidget>(f, "RulesBox");
    (void)QTest::qWaitForWindowExposed(rules);
    QTest::qWait(50);
    return Desktop({&f, rules});
}

// The question 清除记录 asks, over the statistics window, in the skin chosen with `item`.
QImage ClearQuestionShot(Context &c, const char *item) {
    TForm1 &f = c.SkinnedForm(item);
    f.ShowRecords();
    TRecordsWindow *records = TForm1TestAccess::RecordsWindow(f);
    (void)QTest::qWaitForWindowExposed(records);
    TMessageForm *question = records->ClearQuestion();
    question->CenterOver(records);
    question->show();
    (void)QTest::qWaitForWindowExposed(question);
    QTest::qWait(50);
    return Desktop({&f, records, question});
}

// The notice of a round's hint number `hints` (the second: two steps; the
// third: the whole expression), asked for with H from the entry.
QImage HintShot(Context &c, const char *item, int hints = 2) {
    TForm1 &f = DealIn(c, item);
    const Form1Controls w(f);
    for (int hint = 0; hint < hints; ++hint) {
        QTest::keyClick(w.Edit1, Qt::Key_H);
    }
    WaitForNotice(w.suiMSNPopForm1);
    return Desktop({&f, w.suiMSNPopForm1});
}

// Playing the cards with the mouse: `steps` steps made (third card ÷
// second, first − that, fourth × that), then the next card and operator
// chosen; after the last step the verdict's notice. With `thenEsc`, Esc
// takes that choice back and the steps stay.
QImage CardPlayShot(Context &c, const char *item, int steps, bool thenEsc = false) {
    TForm1 &f = DealIn(c, item);
    const Form1Controls w(f);
    TImage *const cards[] = {w.Image1, w.Image2, w.Image3, w.Image4};
    const auto op = [&f](QChar sign) {
        auto *strip = f.findChild<TOperatorStrip *>(QStringLiteral("OperatorStrip"));
        QTest::mouseClick(strip->Button(sign), Qt::LeftButton);
    };
    const std::tuple<int, QChar, int> plays[] = {{2, '/', 1}, {0, '-', 1}, {3, '*', 1}};
    for (int k = 0; k <= steps && k < 3; ++k) {
        const auto [from, sign, into] = plays[k];
        QTest::mouseClick(cards[from], Qt::LeftButton);
        op(sign);
        if (k < steps) {
            QTest::mouseClick(cards[into], Qt::LeftButton);
        }
    }
    if (thenEsc) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
    QTest::qWait(30);
    if (steps < 3) {
        return Desktop({&f});
    }
    WaitForNotice(w.suiMSNPopForm1);
    return Desktop({&f, w.suiMSNPopForm1});
}

// A step refused: the jack less the queen leaves 0 on the queen, then the
// first card divided by it; the notice says why and nothing changes.
QImage CardRefusedShot(Context &c, const char *item) {
    TForm1 &f = DealIn(c, item);
    const Form1Controls w(f);
    const auto op = [&f](QChar sign) {
        auto *strip = f.findChild<TOperatorStrip *>(QStringLiteral("OperatorStrip"));
        QTest::mouseClick(strip->Button(sign), Qt::LeftButton);
    };
    QTest::mouseClick(w.Image3, Qt::LeftButton);
    op('-');
    QTest::mouseClick(w.Image4, Qt::LeftButton);
    QTest::mouseClick(w.Image1, Qt::LeftButton);
    op('/');
    QTest::mouseClick(w.Image4, Qt::LeftButton);
    WaitForNotice(w.suiMSNPopForm1);
    return Desktop({&f, w.suiMSNPopForm1});
}

// The about window in each skin, skinned while hidden, three to a row.
QImage AboutGrid(Context &c) {
    // One form and one about window serve the six skins; the about window is never shown here, and
    // grab renders it while hidden.
    TForm1 &f = c.Form();
    QList<QImage> shots;
    for (const SkinItem &skin : kSkins) {
        Named<QAction>(f, skin.item)->trigger();
        shots << c.about->grab().toImage();
    }
    // The first picture sets the cell size for the rest, with 16 pixels of gap to the right and
    // below. The extra 16 in the grid's size makes the left and top margins.
    const QSize cell = shots.front().size() + QSize(16, 16);
    QImage grid(cell.width() * 3 + 16, cell.height() * 2 + 16, QImage::Format_RGB32);
    grid.fill(QColor(58, 110, 165));
    QPainter p(&grid);
    for (int i = 0; i < shots.size(); ++i) {
        // Index 4 goes to column 1, row 1, one cell right and one down from the margin. The grid
        // has two rows, so more than six skins need a taller image.
        p.drawImage(16 + (i % 3) * cell.width(), 16 + (i / 3) * cell.height(), shots[i]);
    }
    return grid;
}

// The name doubles as the command line argument and the file name without its ending; take draws
// the picture in a fresh Context.
struct Shot {
    QString name;
    std::function<QImage(Context &)> take;
};

QList<Shot> Shots() {
    QList<Shot> shots;
    int number = 0;
    for (const SkinItem &skin : kSkins) {
        const auto item = skin.item;
        const QString name = QStringLiteral("skin-%1-%2").arg(++number).arg(skin.name);
        shots.append({name, [item](Context &c) { return GameShot(c, item); }});
        shots.append({name + "-fortune", [item](Context &c) { return FortuneShot(c, item); }});
    }
    for (const auto &[name, item] : {std::pair<const char *, const char *>{"ocean", "N2"},
                                     {"novel", "N6"},
                                     {"plain", nullptr}}) {
        const QString suffix = QLatin1String(name);
        shots.append({"game-menu-" + suffix, [item](Context &c) { return GameMenuShot(c, item); }});
        shots.append({"hint-" + suffix, [item](Context &c) { return HintShot(c, item); }});
        shots.append({"rules-" + suffix, [item](Context &c) { return RulesShot(c, item); }});
        shots.append({"clear-question-" + suffix,
                      [item](Context &c) { return ClearQuestionShot(c, item); }});
        shots.append(
            {"rules-menu-" + suffix, [item](Context &c) { return RulesMenuShot(c, item); }});
        shots.append(
            {"target-dialog-" + suffix, [item](Context &c) { return TargetDialogShot(c, item); }});
    }
    for (const auto &[name, item] : {std::pair<const char *, const char *>{"ocean", "N2"},
                                     {"antique", "N1"},
                                     {"novel", "N6"},
                                     {"plain", nullptr}}) {
        for (int steps : {0, 1, 3}) {
            shots.append({QStringLiteral("cards-%1-%2").arg(QLatin1String(name)).arg(steps),
                          [item, steps](Context &c) { return CardPlayShot(c, item, steps); }});
        }
    }
    shots.append({"cards-esc", [](Context &c) { return CardPlayShot(c, "N2", 1, true); }});
    shots.append({"cards-refused", [](Context &c) { return CardRefusedShot(c, "N2"); }});
    shots.append({"hint-whole", [](Context &c) { return HintShot(c, "N2", 3); }});
    shots.append({"skin-plain", [](Context &c) { return Desktop({&c.Form(false)}); }});
    shots.append({"skin-plain-fortune", [](Context &c) {
                      TForm1 &f = c.Form(false);
                      const Form1Controls w(f);
                      w.BitBtn6->click();
                      return Desktop({&f});
                  }});
    // The skin menu open over the window, the mouse on its third item.
    shots.append({"skin-menu", [](Context &c) {
                      TForm1 &f = c.Form();
                      const Form1Controls w(f);
                      QCursor::setPos(w.BitBtn4->mapToGlobal(QPoint(44, 14)));
                      w.BitBtn4->click();
                      QTest::qWait(30);
                      QTest::mouseMove(w.PopupMenu1, w.PopupMenu1->actionGeometry(w.N3).center());
                      QTest::qWait(30);
                      return Desktop({&f, w.PopupMenu1});
                  }});
    shots.append({"about", [](Context &c) {
                      TForm1 &f = c.Form();
                      c.about->show();
                      (void)QTest::qWaitForWindowExposed(c.about.get());
                      c.about->activateWindow();
                      (void)QTest::qWaitForWindowActive(c.about.get());
                      return Desktop({&f, c.about.get()});
                  }});
    shots.append({"about-plain", [](Context &c) {
                      c.Form(false);
                      c.about->show();
                      (void)QTest::qWaitForWindowExposed(c.about.get());
                      return Desktop({c.about.get()});
                  }});
    shots.append({"about-skins", AboutGrid});
    return shots;
}

}  // namespace

int main(int argc, char **argv) {
    DefaultToOffscreen();
    TApplication app(argc, argv);
    ReportToStandardError();
    const QList<Shot> shots = Shots();
    return RunShotTool("zumeko-skin-shots", app.arguments(), ShotNames(shots), [&](qsizetype i) {
        Context context;
        return shots[i].take(context);
    });
}
