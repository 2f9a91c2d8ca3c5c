// The flat bar menu: its bands and the menus it takes over.
#include <QAccessible>
#include <QMenu>
#include <QTest>

#include "SkinTestTools.h"
#include "components/XPBarMenu.h"
#include "components/skin/SkinData.h"

class XPBarMenuTest : public SkinTestFixture {
    Q_OBJECT

private slots:
    void barMenuBands();
    void barMenuTakesOverMenus();
};

void XPBarMenuTest::barMenuBands() {
    QWidget window;
    TXPBarMenu bar(&window);
    bar.SetBarColors(Qt::blue, Qt::black, 100);
    QCOMPARE(bar.BarBandColor(99), QColor(Qt::blue));
    QVERIFY(bar.BarBandColor(0).blue() < 8);
    QCOMPARE(bar.BarBandColor(0).red() + bar.BarBandColor(0).green(), 0);
    for (int band = 1; band < 100; ++band) {
        QVERIFY(bar.BarBandColor(band).blue() >= bar.BarBandColor(band - 1).blue());
    }
    QCOMPARE(bar.BarBandColor(500), bar.BarBandColor(99));
}

void XPBarMenuTest::barMenuTakesOverMenus() {
    QWidget window;
    auto *early = new QMenu(&window);
    auto *foreign = new QMenu(&window);
    foreign->setProperty(kOwnerDrawProperty, true);
    TXPBarMenu bar(&window);
    QVERIFY(bar.Draws(early));
    QCOMPARE(early->property(kOwnerDrawProperty).toBool(), true);
    QVERIFY(!bar.Draws(foreign));  // it draws itself; left alone

    // Made later, or hung below a menu later: taken over too.
    auto *late = new QMenu(&window);
    late->ensurePolished();
    QVERIFY(bar.Draws(late));
    QMenu *sub = early->addMenu(QStringLiteral("子菜单"));
    QVERIFY(bar.Draws(sub));

    bar.SetOverrideOwnerDraw(true);
    bar.SetActive(true);
    QVERIFY(bar.Draws(foreign));

    // The side bar's caption names the menus for a screen reader, unless
    // they have a name of their own.
    auto *named = new QMenu(&window);
    named->setAccessibleName(QStringLiteral("自己的名字"));
    bar.SetActive(true);
    bar.SetBarCaption(QStringLiteral("Zumeko"));
    QCOMPARE(QAccessible::queryAccessibleInterface(early)->text(QAccessible::Name),
             QStringLiteral("Zumeko"));
    QCOMPARE(QAccessible::queryAccessibleInterface(sub)->text(QAccessible::Name),
             QStringLiteral("Zumeko"));
    QCOMPARE(named->accessibleName(), QStringLiteral("自己的名字"));

    bar.SetActive(false);
    QVERIFY(!bar.Draws(early));
    QVERIFY(!early->property(kOwnerDrawProperty).toBool());
    QCOMPARE(early->accessibleName(), QString());
    QCOMPARE(named->accessibleName(), QStringLiteral("自己的名字"));
}

QTEST_MAIN(XPBarMenuTest)
#include "test_xpbarmenu.moc"
