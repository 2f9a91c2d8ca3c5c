// The exception guard: a handler that throws is reported and stops, and
// signal arguments reach the guarded handler; a window shown and closed again
// and again has its focus followed once, not once for each time.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "components/Application.h"

// Checks what TApplication adds to a plain Qt application: guarded handlers and the following of
// focus. Qt Test calls init() before and cleanup() after each test function, so the reporter
// collects into an emptied FReports and is replaced before the test object it captures is
// destroyed. The tests then compare those reports, or what the handlers and a signal spy counted.
class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void guardedReportsAndStops();
    void guardedPassesSignalArguments();
    void focusOfAWindowShownAgainIsToldOnce();

private:
    QStringList FReports;
};

void ApplicationTest::init() {
    FReports.clear();
    TApplication::SetReporter([this](const QString &caption, const QString &message) {
        FReports << caption + QLatin1Char('|') + message;
    });
}

void ApplicationTest::cleanup() {
    TApplication::SetReporter({});
}

void ApplicationTest::guardedReportsAndStops() {
    int reached = 0;
    auto handler = TApplication::Guarded([&] {
        ++reached;
        throw std::runtime_error("图片 64 不存在");
        ++reached;  // never runs
    });
    handler();
    // The second call shows that a throw does not use the guard up: two runs give reached == 2,
    // where running past the throw would give 4.
    handler();
    QCOMPARE(reached, 2);
    QCOMPARE(FReports, QStringList({"Zumeko|图片 64 不存在", "Zumeko|图片 64 不存在"}));

    FReports.clear();
    // An int carries no what() text, so only the caption is compared below.
    TApplication::Guarded([] { throw 42; })();
    QCOMPARE(FReports.size(), 1);
    QVERIFY(FReports[0].startsWith("Zumeko|"));
}

void ApplicationTest::guardedPassesSignalArguments() {
    QPushButton button;
    bool seen = false;
    int calls = 0;
    // Checkable, so that the click turns the button on and clicked carries true; otherwise it
    // would carry false and seen would prove nothing.
    button.setCheckable(true);
    QObject::connect(&button, &QAbstractButton::clicked,
                     TApplication::Guarded([&](bool checked) { seen = checked; }));
    QObject::connect(&button, &QAbstractButton::clicked, TApplication::Guarded([&] { ++calls; }));
    button.click();
    QVERIFY(seen);
    QCOMPARE(calls, 1);
}

void ApplicationTest::focusOfAWindowShownAgainIsToldOnce() {
    QWidget main;
    main.resize(200, 100);
    main.show();
    QWidget second;
    second.resize(200, 100);
    auto *first = new QLineEdit(&second);
    auto *other = new QLineEdit(&second);
    other->move(0, 40);
    // Closed while active, as the statistics window is with Esc.
    for (int k = 0; k < 5; ++k) {
        second.show();
        second.activateWindow();
        QApplication::processEvents();
        QVERIFY(second.isActiveWindow());
        second.close();
        QApplication::processEvents();
    }
    second.show();
    second.activateWindow();
    QApplication::processEvents();
    // Focus is settled before the spy starts, so the one move from first to other is all it can
    // count.
    first->setFocus();
    QSignalSpy told(qApp, &QGuiApplication::focusObjectChanged);
    other->setFocus();
    QCOMPARE(QGuiApplication::focusObject(), other);
    QCOMPARE(told.count(), 1);
}

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
