// The radio group's click rule: only a change by the player clicks.
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include "components/Application.h"
#include "components/RadioGroup.h"

// Drives one three-item group through changes made by code and by mouse, comparing the chosen
// index with a running count of Click signals.
class RadioGroupTest : public QObject {
    Q_OBJECT

private slots:
    void radioGroupClicksOnlyOnUserChange();
};

void RadioGroupTest::radioGroupClicksOnlyOnUserChange() {
    TRadioGroup group;
    group.setObjectName("RadioGroup2");
    group.resize(177, 33);
    group.SetColumns(3);
    group.SetItems({"慢", "中", "快"});
    // The spy is never cleared, so later counts are cumulative: 0 after the change by code, then 1
    // from the first mouse click on.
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

    // A radio button takes clicks only over its indicator and label, so press 6 pixels from the
    // left edge; the centre may be blank.
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(group.ItemIndex(), 2);
    QCOMPARE(clicks.count(), 1);
    QTest::mouseClick(group.Button(2), Qt::LeftButton, {},
                      QPoint(6, group.Button(2)->height() / 2));
    QCOMPARE(clicks.count(), 1);  // the item already chosen: no change, no click
    // A real change, from 2 to 0, yet the count must stay at 1 because code made it.
    group.SetItemIndex(0);
    QCOMPARE(clicks.count(), 1);
}

// Written out instead of QTEST_MAIN so that the application object is a TApplication; it must
// exist before the test creates any widget.
int main(int argc, char **argv) {
    TApplication app(argc, argv);
    RadioGroupTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_radiogroup.moc"
