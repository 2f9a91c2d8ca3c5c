// The message window: its text and buttons laid out to fit, the answer each button, Enter,
// Esc and the close box give, and the skin it wears like every window of the program.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "components/Application.h"
#include "components/BitBtn.h"
#include "components/MessageForm.h"
#include "components/skin/SkinData.h"

class MessageFormTest : public QObject {
    Q_OBJECT

private slots:
    void textAndButtonsFit();
    void answers_data();
    void answers();
    void wearsTheSkin();
};

void MessageFormTest::textAndButtonsFit() {
    TMessageForm box(nullptr);
    box.SetText(QStringLiteral(
        "第一行 <b>&amp;\n第二行，长一些，长到要在这个窗口里折成两行才能放下的一句话，"
        "再加上这一段，就比窗口最宽的时候还要长了。"));
    box.SetButtons({QStringLiteral("是"), QStringLiteral("否")});
    auto *text = box.findChild<QLabel *>(QStringLiteral("MessageText"));
    QVERIFY(text);
    QVERIFY(text->height() >= text->heightForWidth(text->width()));
    QVERIFY(text->heightForWidth(text->width()) > 2 * text->fontMetrics().height());
    const QList<TBitBtn *> buttons = box.Buttons();
    QCOMPARE(buttons.size(), 2);
    QVERIFY(buttons[0]->geometry().right() < buttons[1]->geometry().left());
    for (const TBitBtn *button : buttons) {
        QVERIFY(button->geometry().top() > text->geometry().bottom());
        QVERIFY(box.Client()->rect().contains(button->geometry()));
    }
    // The text is shown as written, markup characters and all, and read out so.
    QVERIFY(box.Text().startsWith(QStringLiteral("第一行 <b>&amp;\n")));
    QCOMPARE(text->accessibleName(), box.Text());
    QVERIFY(text->text().contains(QStringLiteral("&lt;b&gt;&amp;amp;")));
    QVERIFY(text->width() <= TMessageForm::kMaxTextWidth);
}

void MessageFormTest::answers_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");
    QTest::newRow("first button clicked") << "click 0" << 0;
    QTest::newRow("second button clicked") << "click 1" << 1;
    QTest::newRow("Enter presses the default one") << "enter" << 1;
    QTest::newRow("Esc presses the last one") << "escape" << 1;
    QTest::newRow("closed") << "close" << -1;
}

// Asked, the window waits for the player and answers what they did.
void MessageFormTest::answers() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    TMessageForm box(nullptr);
    box.SetText(QStringLiteral("要清除吗？"));
    box.SetButtons({QStringLiteral("是"), QStringLiteral("否")}, 1);
    QTimer::singleShot(0, &box, [&] {
        QVERIFY(box.isVisible());
        QCOMPARE(box.focusWidget(), box.Buttons()[1]);
        if (how.startsWith("click")) {
            QTest::mouseClick(box.Buttons()[how.back().digitValue()], Qt::LeftButton);
        } else if (how == "enter") {
            QTest::keyClick(box.Buttons()[1], Qt::Key_Return);
        } else if (how == "escape") {
            QTest::keyClick(box.Buttons()[0], Qt::Key_Escape);
        } else {
            box.close();
        }
    });
    QCOMPARE(box.Ask(), answer);
    QVERIFY(box.isHidden());
}

// Like the other windows, it wears the skin it is given, and the next one that loads.
void MessageFormTest::wearsTheSkin() {
    TSkinData skin;
    TMessageForm box(&skin);
    box.SetButtons({QStringLiteral("确定")});
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(!box.TitleBar());
    skin.SetSkinFile(QStringLiteral(ZUMEKO_BIN_DIR "/skins/海洋之心.skn"));
    QVERIFY(skin.Loaded());
    QTRY_VERIFY(box.TitleBar());
    QVERIFY(box.TitleBar()->isVisible());
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    MessageFormTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_messageform.moc"
