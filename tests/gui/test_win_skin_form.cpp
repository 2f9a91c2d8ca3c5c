// A window bound to the skin engine: restyled shown or hidden, built after
// a load, a panel skinned when it shows, controls under a parent's sheet,
// the controls left alone, a scroll bar's handle, and the colours the skin
// file's own rules give the text of the views.
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTest>
#include <functional>

#include "SkinTestTools.h"
#include "components/Form.h"
#include "components/RadioGroup.h"
#include "components/skin/SkinData.h"
#include "components/skin/SkinStyle.h"
#include "components/skin/WinSkinForm.h"
#include "core/skinfile.h"

class WinSkinFormTest : public SkinTestFixture {
    Q_OBJECT

private slots:
    void restylesShownAndHiddenWindowsAtOnce();
    void windowBuiltAfterALoadIsSkinnedAtOnce();
    void hiddenPanelIsSkinnedWhenItShows();
    void controlsUnderAPanelFollowEachSkin();
    void exclusion_data();
    void exclusion();
    void scrollBarHandleShadesAcrossTheBar();
    void fragmentColoursTheViewsText_data();
    void fragmentColoursTheViewsText();
};

namespace {

// Each view with a large text, so that its glyphs have pixels of the full
// colour.
QWidget *Large(QWidget *w) {
    QFont font = w->font();
    font.setPixelSize(28);
    font.setBold(true);
    w->setFont(font);
    return w;
}

QWidget *MakeList(QWidget *parent) {
    auto *list = new QListWidget(parent);
    list->addItems({QStringLiteral("一项"), QStringLiteral("二项")});
    return Large(list);
}

QWidget *MakeMemo(QWidget *parent) {
    return Large(new QPlainTextEdit(QStringLiteral("备忘"), parent));
}

QWidget *MakeGroup(QWidget *parent) {
    return Large(new QGroupBox(QStringLiteral("一组"), parent));
}

QWidget *MakeTabs(QWidget *parent) {
    auto *tabs = new QTabBar(parent);
    tabs->addTab(QStringLiteral("一页"));
    tabs->addTab(QStringLiteral("二页"));
    return Large(tabs);
}

int PixelsOf(const QImage &image, const QColor &colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += image.pixelColor(x, y).rgb() == colour.rgb();
        }
    }
    return count;
}

using Maker = std::function<QWidget *(QWidget *)>;
using SkinText = std::function<zumeko::Rgb(const zumeko::Skin &)>;

}  // namespace

Q_DECLARE_METATYPE(Maker)
Q_DECLARE_METATYPE(SkinText)

void WinSkinFormTest::restylesShownAndHiddenWindowsAtOnce() {
    TSkinData data;
    MockForm shown, hidden;
    TWinSkinForm a(&shown), b(&hidden);
    a.SetSkinData(&data);
    b.SetSkinData(&data);
    shown.show();
    QVERIFY(QTest::qWaitForWindowExposed(&shown));

    for (const QString &name : {QStringLiteral("蓝色妖姬"), QStringLiteral("新奇前卫")}) {
        Choose(data, ShippedSkin(name));
        // No event loop in between: the change is made inside the call.
        QCOMPARE(a.SkinName(), name);
        QCOMPARE(b.SkinName(), name);
        QVERIFY(shown.isVisible());
        QVERIFY(!hidden.isVisible());
        const QColor outer = ToColor(ReadShipped(name).frame.outer);
        QCOMPARE(QColor(Look(&shown).pixel(0, 0)), outer);
        QCOMPARE(QColor(Look(&hidden).pixel(0, 0)), outer);
    }
}

void WinSkinFormTest::windowBuiltAfterALoadIsSkinnedAtOnce() {
    TSkinData data;
    Choose(data, ShippedSkin("古色古香"));
    MockForm form;
    TWinSkinForm binding(&form);
    binding.SetSkinData(&data);
    QCOMPARE(binding.SkinName(), QStringLiteral("古色古香"));
    QVERIFY(WearsTheSkin(form.Edit));

    // A control added after the binding gets the skin before it shows.
    auto *late = new QLineEdit(form.Client());
    late->setGeometry(150, 10, 100, 24);
    QVERIFY(!WearsTheSkin(late));
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(WearsTheSkin(late));
    QCOMPARE(late->palette(), form.Edit->palette());
}

// A panel hidden when a skin comes gets the skin, the latest one, when it
// shows and before it is painted; a group placing its items by their size
// hint places them for the skin's look, as if skinned from the start.
void WinSkinFormTest::hiddenPanelIsSkinnedWhenItShows() {
    TSkinData data;
    MockForm form, reference;
    auto makeGroup = [](QWidget *parent) {
        auto *group = new TRadioGroup(parent);
        group->setGeometry(4, 30, 130, 28);
        group->SetColumns(2);
        group->SetItems({QStringLiteral("慢"), QStringLiteral("快")});
        return group;
    };
    auto *panel = new QFrame(form.Client());
    panel->setGeometry(150, 10, 140, 60);
    auto *button = new QPushButton(QStringLiteral("按钮"), panel);
    button->setGeometry(4, 4, 80, 25);
    TRadioGroup *group = makeGroup(panel);
    panel->hide();
    // The same group, shown from the start.
    auto *referencePanel = new QFrame(reference.Client());
    referencePanel->setGeometry(150, 10, 140, 60);
    TRadioGroup *referenceGroup = makeGroup(referencePanel);
    TWinSkinForm binding(&form), referenceBinding(&reference);
    binding.SetSkinData(&data);
    referenceBinding.SetSkinData(&data);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    Choose(data, ShippedSkin("蓝色妖姬"));
    Choose(data, ShippedSkin("新奇前卫"));
    reference.show();
    QVERIFY(QTest::qWaitForWindowExposed(&reference));

    // Painted the moment it shows: what the player sees first.
    bool skinnedWhenPainted = false;
    QRect itemWhenPainted;
    TPaintProbe probe(group->Button(1), [&] {
        // The colours come from the skin alone, whatever the parent's.
        const QPalette now = button->palette(), latest = reference.Button->palette();
        skinnedWhenPainted = WearsTheSkin(button) &&
                             now.brush(QPalette::Button) == latest.brush(QPalette::Button) &&
                             now.color(QPalette::ButtonText) == latest.color(QPalette::ButtonText);
        itemWhenPainted = group->Button(1)->geometry();
    });
    panel->show();
    QTRY_VERIFY(itemWhenPainted.isValid());
    QVERIFY(skinnedWhenPainted);
    QCOMPARE(group->Button(0)->styleSheet(), reference.Radio->styleSheet());
    QCOMPARE(itemWhenPainted, referenceGroup->Button(1)->geometry());
    QCOMPARE(group->Button(0)->geometry(), referenceGroup->Button(0)->geometry());
}

// Controls inside a panel that wears a sheet of its own are drawn by the
// skin's style and take each new skin's colours: the panel's sheet, set
// after them, must not put back the colours of the skin before. A list's
// chosen item, its frame and its scroll bar, and a group box's title, show
// the skin's colours and measures.
void WinSkinFormTest::controlsUnderAPanelFollowEachSkin() {
    BoundMock mock;
    auto &[form, data, binding] = mock;
    form.Panel->setStyleSheet(QStringLiteral("QFrame { margin: 0px; }"));
    auto *button = new QPushButton(QStringLiteral("按钮"), form.Panel);
    auto *entry = new QLineEdit(form.Panel);
    auto *list = new QListWidget(form.Panel);
    list->setGeometry(2, 2, 56, 36);
    for (int i = 0; i < 6; ++i) {
        list->addItem(QString::number(i));
    }
    list->setCurrentRow(0);
    auto *group = new QGroupBox(QStringLiteral("速度"), form.Panel);
    group->setGeometry(0, 0, 60, 40);
    group->lower();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (const QString &name : {QStringLiteral("古色古香"), QStringLiteral("海洋之心")}) {
        Choose(data, ShippedSkin(name));
        const zumeko::Skin skin = ReadShipped(name);
        QVERIFY(!form.Panel->styleSheet().isEmpty());
        QVERIFY(WearsTheSkin(button));
        QVERIFY(button->styleSheet().isEmpty());
        QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText),
                 ToColor(skin.button.text));
        QCOMPARE(entry->palette().color(QPalette::Active, QPalette::Text), ToColor(skin.edit.text));
        QCOMPARE(entry->palette().color(QPalette::Disabled, QPalette::Base),
                 ToColor(skin.edit.disabledBackground));

        QVERIFY(WearsTheSkin(list) && list->styleSheet().isEmpty());
        const QImage look = Look(list);
        QCOMPARE(look.pixelColor(0, look.height() / 2), ToColor(skin.list.border));
        const QPoint chosen =
            list->viewport()->pos() + list->visualItemRect(list->item(0)).topRight();
        QCOMPARE(look.pixelColor(chosen - QPoint(1, 0)), ToColor(skin.list.selection));
        QVERIFY(WearsTheSkin(list->verticalScrollBar()));
        QCOMPARE(list->verticalScrollBar()->sizeHint().width(), skin.scrollBar.width);

        QVERIFY(WearsTheSkin(group) && group->styleSheet().isEmpty());
        const QImage titled = Look(group);
        bool titleInSkinColour = false;
        for (int x = 10; x < titled.width() && !titleInSkinColour; ++x) {
            for (int y = 0; y < titled.height() / 2 && !titleInSkinColour; ++y) {
                titleInSkinColour = titled.pixelColor(x, y) == ToColor(skin.panel.text);
            }
        }
        QVERIFY(titleInSkinColour);
    }
}

void WinSkinFormTest::exclusion_data() {
    QTest::addColumn<QVariant>("tag");
    QTest::addColumn<bool>("ownerDraw");
    QTest::addColumn<bool>("skinned");
    QTest::newRow("no tag") << QVariant() << false << true;
    QTest::newRow("tag 0") << QVariant(0) << false << true;
    QTest::newRow("tag 99") << QVariant(99) << false << false;
    QTest::newRow("tag 199") << QVariant(199) << false << false;
    QTest::newRow("tag 1099") << QVariant(1099) << false << false;
    QTest::newRow("tag 98") << QVariant(98) << false << true;
    QTest::newRow("tag 100") << QVariant(100) << false << true;
    QTest::newRow("tag -99") << QVariant(-99) << false << true;
    QTest::newRow("draws itself") << QVariant() << true << false;
}

void WinSkinFormTest::exclusion() {
    QFETCH(QVariant, tag);
    QFETCH(bool, ownerDraw);
    QFETCH(bool, skinned);
    MockForm form;
    for (QWidget *w : {static_cast<QWidget *>(form.Button), static_cast<QWidget *>(form.Menu)}) {
        if (tag.isValid()) {
            w->setProperty(kTagProperty, tag);
        }
        if (ownerDraw) {
            w->setProperty(kOwnerDrawProperty, true);
        }
    }
    TSkinData data;
    TWinSkinForm binding(&form);
    binding.SetDisableTag(99);
    binding.SetSkinData(&data);
    Choose(data, ShippedSkin("金属时代"));

    QCOMPARE(WearsTheSkin(form.Button), skinned);
    QCOMPARE(WearsTheSkin(form.Menu), skinned);
    QVERIFY(WearsTheSkin(form.Edit));  // the others are skinned all the same
}

// A handle's gradient runs across the bar, upright or lying, and shows the
// handle's state: at rest, under the pointer, pressed.
void WinSkinFormTest::scrollBarHandleShadesAcrossTheBar() {
    const zumeko::Rgb dark{0x10, 0x10, 0x10}, light{0xf0, 0xf0, 0xf0}, hover{0x20, 0x80, 0x20},
        pressed{0x80, 0x20, 0x20};
    zumeko::Skin skin;
    skin.scrollBar.width = 16;
    skin.scrollBar.thumb = zumeko::Fill{{dark, light}, true};
    skin.scrollBar.thumbHover = zumeko::Fill{{hover}};
    skin.scrollBar.thumbPressed = zumeko::Fill{{pressed}};
    TSkinStyle style;
    style.SetSkin(skin);
    for (const Qt::Orientation orientation : {Qt::Vertical, Qt::Horizontal}) {
        QScrollBar bar(orientation);
        bar.setRange(0, 1);
        bar.setPageStep(100);  // the handle fills the track
        bar.resize(orientation == Qt::Vertical ? QSize(18, 120) : QSize(120, 18));
        QVERIFY(style.Dress(&bar, QColor()));
        style.GiveColours(&bar);
        QCOMPARE(orientation == Qt::Vertical ? bar.sizeHint().width() : bar.sizeHint().height(),
                 16);
        const QRect handle =
            bar.rect().adjusted(3, 3, -3, -3);  // inside the border and the handle's margin
        const QImage look = Look(&bar);
        const QPoint first = handle.topLeft() + QPoint(1, 1);
        const QPoint across = orientation == Qt::Vertical ? QPoint(handle.right() - 1, first.y())
                                                          : QPoint(first.x(), handle.bottom() - 1);
        const QPoint along = orientation == Qt::Vertical ? QPoint(first.x(), handle.bottom() - 3)
                                                         : QPoint(handle.right() - 3, first.y());
        QVERIFY2(look.pixelColor(first).red() < look.pixelColor(across).red() - 100,
                 orientation == Qt::Vertical ? "upright" : "lying");
        QCOMPARE(look.pixelColor(along), look.pixelColor(first));

        const QPoint middle = handle.center();
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QTest::mouseMove(&bar, middle);
        QCOMPARE(Look(&bar).pixelColor(middle), ToColor(hover));
        QTest::mousePress(&bar, Qt::LeftButton, {}, middle);
        QCOMPARE(Look(&bar).pixelColor(middle), ToColor(pressed));
        QTest::mouseRelease(&bar, Qt::LeftButton, {}, middle);
    }
}

void WinSkinFormTest::fragmentColoursTheViewsText_data() {
    QTest::addColumn<Maker>("make");
    QTest::addColumn<QColor>("rule");
    QTest::addColumn<SkinText>("skinText");
    QTest::newRow("list") << Maker(MakeList) << QColor(0xff, 0x00, 0x00)
                          << SkinText([](const zumeko::Skin &s) { return s.list.text; });
    QTest::newRow("memo") << Maker(MakeMemo) << QColor(0x00, 0xc0, 0x00)
                          << SkinText([](const zumeko::Skin &s) { return s.edit.text; });
    QTest::newRow("group box") << Maker(MakeGroup) << QColor(0x00, 0x00, 0xff)
                               << SkinText([](const zumeko::Skin &s) { return s.panel.text; });
    QTest::newRow("tab bar") << Maker(MakeTabs) << QColor(0xff, 0x00, 0xff)
                             << SkinText([](const zumeko::Skin &s) { return s.button.text; });
}

// The rules are set over the skin's look: each view's text shows the colour
// its rule gives, and the skin's own colour without the rules.
void WinSkinFormTest::fragmentColoursTheViewsText() {
    QFETCH(Maker, make);
    QFETCH(QColor, rule);
    QFETCH(SkinText, skinText);
    const QString skin = QStringLiteral("天然淡雅");
    const QByteArray fragment =
        "[StyleSheet]\n"
        "QListWidget { color: #ff0000; }\n"
        "QPlainTextEdit { color: #00c000; }\n"
        "QGroupBox { color: #0000ff; }\n"
        "QTabBar { color: #ff00ff; }\n";
    const QColor own = ToColor(skinText(ReadShipped(skin)));
    for (const bool withRules : {false, true}) {
        TSkinData data;
        TForm form;
        form.SetClientSize(300, 200);
        QWidget *view = make(form.Client());
        view->setGeometry(10, 10, 240, 150);
        TWinSkinForm binding(&form);
        binding.SetSkinData(&data);
        Choose(data, WriteSkin(withRules ? "规则.skn" : "无规则.skn",
                               ShippedBytes(skin) + (withRules ? fragment : QByteArray())));
        QVERIFY2(FMessages.isEmpty(), qPrintable(FMessages.join('\n')));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage look = Look(view);
        QVERIFY2(PixelsOf(look, withRules ? rule : own) > 0,
                 withRules ? "the rule's colour" : "the skin's colour");
        if (withRules) {
            QCOMPARE(PixelsOf(look, own), 0);
        }
    }
}

QTEST_MAIN(WinSkinFormTest)
#include "test_win_skin_form.moc"
