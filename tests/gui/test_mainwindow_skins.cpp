// The main window under skins: the default skin, a skins folder it cannot
// enter, the skin menu's check marks and place, the about window following a
// skin while hidden, the panels' frames and faces, and focus shown.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include <unistd.h>

#include "Form1Access.h"
#include "SkinTestTools.h"
#include "Unit1.h"
#include "Unit3.h"
#include "components/BitBtn.h"
#include "components/FlatPanel.h"
#include "components/skin/SkinBrush.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinTitleBar.h"
#include "components/skin/WinSkinForm.h"
#include "fortune/FortuneTexts.h"

class MainWindowSkinsTest : public SkinTestFixture {
    Q_OBJECT

private slots:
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
};

// A skins folder the program cannot enter is said once at start, and the
// window goes on in the plain look.
void MainWindowSkinsTest::startupSaysWhenTheSkinsFolderCannotBeEntered_data() {
    QTest::addColumn<bool>("locked");  // a folder without search permission, else a file
    QTest::newRow("skins is a file") << false;
    QTest::newRow("skins cannot be searched") << true;
}

void MainWindowSkinsTest::startupSaysWhenTheSkinsFolderCannotBeEntered() {
    QFETCH(bool, locked);
    if (locked && ::geteuid() == 0) {
        QSKIP("every folder can be entered with root's rights");
    }
    FProgramDir = MakeProgramDir(locked ? std::optional<QStringList>(kSkinNames) : std::nullopt);
    const QString skins = FProgramDir->filePath("skins");
    if (locked) {
        QVERIFY(QFile::setPermissions(skins, QFileDevice::ReadOwner));
    } else {
        QFile file(skins);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    auto form = std::make_unique<TForm1>(FProgramDir->path());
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

void MainWindowSkinsTest::startsInTheDefaultSkin() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
    QCOMPARE(c.WinSkinForm1->SkinName(), QStringLiteral("古色古香"));
    QCOMPARE(c.WinSkinForm1->SkinData(), c.SkinData1);
    QCOMPARE(c.WinSkinForm1->DisableTag(), 99);
    QCOMPARE(int(c.WinSkinForm1->GetSkinControls()), TWinSkinForm::kAllControls);
    QVERIFY(form->TitleBar() != nullptr);
    QCOMPARE(form->ClientSize(), QSize(456, 395));
    QVERIFY(c.N1->isChecked());
    for (QAction *other : {c.N2, c.N3, c.N4, c.N5, c.N6}) {
        QVERIFY(!other->isChecked());
    }
    // The about window, built next, wears the skin from the start.
    TForm3 about(c.SkinData1);
    QCOMPARE(about.WinSkinForm1->SkinName(), QStringLiteral("古色古香"));
}

void MainWindowSkinsTest::checkMarksFollowChoices_data() {
    QTest::addColumn<bool>("folder");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QList<int>>("choices");  // item numbers, 1 to 6
    QTest::addColumn<QStringList>("shown");   // the skin on display after each

    QTest::newRow("all present") << true << kSkinNames << QList<int>{3, 3, 6, 1}
                                 << QStringList{"金属时代", "金属时代", "新奇前卫", "古色古香"};
    QTest::newRow("a missing file keeps the look")
        << true << QStringList{"古色古香", "海洋之心"} << QList<int>{2, 5, 1, 6}
        << QStringList{"海洋之心", "海洋之心", "古色古香", "古色古香"};
    QTest::newRow("default missing") << true << QStringList{"蓝色妖姬"} << QList<int>{1, 4, 2}
                                     << QStringList{"", "蓝色妖姬", "蓝色妖姬"};
    QTest::newRow("no skins folder")
        << false << QStringList() << QList<int>{3, 1, 6} << QStringList{"", "", ""};
}

void MainWindowSkinsTest::checkMarksFollowChoices() {
    QFETCH(bool, folder);
    QFETCH(QStringList, present);
    QFETCH(QList<int>, choices);
    QFETCH(QStringList, shown);
    auto form = MakeMainWindow(folder ? std::optional<QStringList>(present) : std::nullopt);
    const Form1Controls c(*form);
    const QList<QAction *> items = {c.N1, c.N2, c.N3, c.N4, c.N5, c.N6};

    for (int step = 0; step < choices.size(); ++step) {
        items[choices[step] - 1]->trigger();
        for (int i = 0; i < items.size(); ++i) {
            QCOMPARE(items[i]->isChecked(), i == choices[step] - 1);
        }
        QCOMPARE(c.WinSkinForm1->SkinName(), shown[step]);
        QCOMPARE(form->TitleBar() != nullptr, !shown[step].isEmpty());
    }
    QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
}

void MainWindowSkinsTest::aboutWindowFollowsWhileHidden() {
    auto form = MakeMainWindow(QStringList{"海洋之心", "金属时代"});
    const Form1Controls c(*form);
    TForm3 about(c.SkinData1);
    QCOMPARE(about.WinSkinForm1->SkinName(), QString());
    QVERIFY(about.TitleBar() == nullptr);

    c.N2->trigger();
    QVERIFY(!about.isVisible());
    QCOMPARE(about.WinSkinForm1->SkinName(), QStringLiteral("海洋之心"));
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), ToColor(ReadShipped("海洋之心").frame.outer));

    // While it is open, a change shows at once.
    c.N3->trigger();
    QCOMPARE(QColor(Look(&about).pixel(0, 0)), ToColor(ReadShipped("金属时代").frame.outer));
    QVERIFY(about.isVisible());
}

void MainWindowSkinsTest::menuPopsUpAtTheCursor_data() {
    QTest::addColumn<int>("key");  // 0: a mouse click
    QTest::newRow("mouse") << 0;
    QTest::newRow("Space") << int(Qt::Key_Space);
    QTest::newRow("Enter") << int(Qt::Key_Return);
}

// Clicked or pressed from the keyboard, the skin menu opens under its button, never over it.
void MainWindowSkinsTest::menuPopsUpAtTheCursor() {
    QFETCH(int, key);
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    // The cursor stands well away from the button.
    const QPoint cursor = form->mapToGlobal(QPoint(20, 30));
    QCursor::setPos(cursor);
    QCOMPARE(QCursor::pos(), cursor);

    if (key != 0) {
        c.BitBtn4->setFocus();
        QTest::keyClick(c.BitBtn4, Qt::Key(key));
    } else {
        QTest::mouseClick(c.BitBtn4, Qt::LeftButton);
    }
    QTRY_VERIFY(c.PopupMenu1->isVisible());
    // Under the button either way: a click keeps to the pointer's side of the button, which
    // the pointer here has left on the left.
    QCOMPARE(c.PopupMenu1->pos(), c.BitBtn4->mapToGlobal(QPoint(0, c.BitBtn4->height())));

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
    QVERIFY(!reachable(c.PopupMenu1));
    QVERIFY(reachable(form.get()));
}

// The skin's frame colour on every flat panel of the main window; without a
// skin their own colours. The about window's black frame stays black.
void MainWindowSkinsTest::flatPanelFramesFollowTheSkin_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QString();
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void MainWindowSkinsTest::flatPanelFramesFollowTheSkin() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : kSkinNames);
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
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
        QCOMPARE(panel->ShownHighLight(), want);
        QCOMPARE(panel->ShownShadow(), want);
        const QImage look = Look(panel);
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
void MainWindowSkinsTest::fortunePanelKeepsTheWindowFace_data() {
    finishedDrawFitsTheListUnderEverySkin_data();
}

void MainWindowSkinsTest::fortunePanelKeepsTheWindowFace() {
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
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    form->BitBtn6Click(c.BitBtn6);
    QCoreApplication::processEvents();
    const QFont face = Named<QLabel>(*form, "Label6")->font();
    for (QWidget *w : {static_cast<QWidget *>(c.ListBox1), static_cast<QWidget *>(c.Button2),
                       static_cast<QWidget *>(c.RadioGroup2->Button(0)),
                       static_cast<QWidget *>(Named<QLabel>(*form, "Label11"))}) {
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
                ink = qAbs(qGray(look.pixel(x, y)) - qGray(ground)) > 60;
            }
            inkRows += ink;
            QVERIFY2(!ink || y < row.bottom(),
                     qPrintable(c.ListBox1->item(line)->text() + " reaches its row's bottom"));
        }
        QVERIFY(inkRows >= 8);  // the line is drawn at all
    }
}

// The chosen skin's mark stands out from the highlight, while another item
// is highlighted too.
void MainWindowSkinsTest::chosenMarkStandsOutFromTheHighlight() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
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
    QVERIFY2(qAbs(mark.lightness() - wash.lightness()) >= 20,
             qPrintable(QString("%1 against %2").arg(mark.name(), wash.name())));
}

// The focused button shows a mark of its own under every skin and without
// one: unlike its resting look, and unlike a pressed button. The other
// controls a Tab reaches show their focus as well.
void MainWindowSkinsTest::focusIsVisibleAndNotPressed_data() {
    finishedDrawFitsTheListUnderEverySkin_data();
}

void MainWindowSkinsTest::focusIsVisibleAndNotPressed() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : kSkinNames);
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TBitBtn *button = c.BitBtn3;
    c.Edit1->setFocus();
    const QImage resting = Look(button);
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
    int changed = 0;
    for (int x = mark.left(); x <= mark.right(); ++x) {
        changed += focused.pixel(x, mark.top()) != resting.pixel(x, mark.top());
    }
    QVERIFY2(changed >= mark.width() / 3, qPrintable(QString::number(changed)));

    // Tab on through the fortune panel: the speed and the list show the
    // focus too.
    form->BitBtn6Click(c.BitBtn6);
    QWidget *const speed = c.RadioGroup2->Button(c.RadioGroup2->ItemIndex());
    c.Button1->setFocus(Qt::TabFocusReason);
    const QImage speedResting = Look(speed);
    const QImage listResting = Look(c.ListBox1);
    QTest::keyClick(c.Button1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), speed);
    QVERIFY(Look(speed) != speedResting);
    QTest::keyClick(speed, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), c.ListBox1);
    QVERIFY(Look(c.ListBox1) != listResting);
}

void MainWindowSkinsTest::menuLooksTheSameUnderEverySkin() {
    auto form = MakeMainWindow(kSkinNames);
    const Form1Controls c(*form);
    QMenu *menu = c.PopupMenu1;
    QVERIFY(menu->property(kOwnerDrawProperty).toBool());
    QVERIFY(c.XPBarMenu1->Draws(menu));
    QCOMPARE(menu->actions(), (QList<QAction *>{c.N1, c.N2, c.N3, c.N4, c.N5, c.N6}));
    const QList<int> imageIndex = {5, 1, 2, 3, 4, 0};
    for (int i = 0; i < 6; ++i) {
        QAction *item = menu->actions()[i];
        QCOMPARE(item->text(), kSkinNames[i]);
        QCOMPARE(item->property("ImageIndex").toInt(), imageIndex[i]);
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
    const QImage reference = [&] {
        Named<QMenu>(*plain, "PopupMenu1")->popup(QPoint(10, 10));
        const QImage image = Look(Named<QMenu>(*plain, "PopupMenu1"));
        Named<QMenu>(*plain, "PopupMenu1")->hide();
        return image;
    }();
    for (QAction *item : {c.N2, c.N3, c.N4, c.N5, c.N6, c.N1}) {
        item->trigger();
        QVERIFY(menu->styleSheet().isEmpty());
    }
    QCOMPARE(lookOfMenu(), reference);

    // The side bar: dark at the top, full blue at the bottom, white writing.
    const QImage look = reference;
    const QColor top = look.pixel(3, 2);
    const QColor bottom = look.pixel(3, look.height() - 3);
    QVERIFY(top.blue() < 24 && top.red() == 0 && top.green() == 0);
    QCOMPARE(bottom, QColor(0, 0, 255));
    int white = 0;
    for (int y = 0; y < look.height(); ++y) {
        for (int x = 1; x < 23; ++x) {
            white += QColor(look.pixel(x, y)).lightness() > 200;
        }
    }
    QVERIFY(white > 20);
}

// A finished fortune draw is fifteen lines, and the list is sized to show
// them all without scrolling; a skin's font must not make rows taller.
void MainWindowSkinsTest::finishedDrawFitsTheListUnderEverySkin_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QString();
    for (const QString &name : kSkinNames) {
        QTest::newRow(qPrintable(name)) << name;
    }
}

void MainWindowSkinsTest::finishedDrawFitsTheListUnderEverySkin() {
    QFETCH(QString, name);
    auto form = MakeMainWindow(name.isEmpty() ? std::optional<QStringList>() : QStringList{name});
    const Form1Controls c(*form);
    if (!name.isEmpty()) {
        c.SkinData1->SetSkinFile(ShippedSkin(name));
    }
    form->BitBtn6Click(c.BitBtn6);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    for (int line = 0; line < 15; ++line) {
        c.ListBox1->addItem(line == 0 || line == 13
                                ? QString()
                                : QStringLiteral("红桃8，她/他的嗜烟如命，不抽烟会死人的！"));
    }
    QCoreApplication::processEvents();
    QListWidget *list = c.ListBox1;
    QCOMPARE(list->verticalScrollBar()->maximum(), 0);
    QVERIFY(list->viewport()->rect().contains(list->visualItemRect(list->item(14))));
}

QTEST_MAIN(MainWindowSkinsTest)
#include "test_mainwindow_skins.moc"
