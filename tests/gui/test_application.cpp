// The exception guard: a handler that throws is reported and stops, and
// signal arguments reach the guarded handler.
#include <QAbstractButton>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "components/Application.h"

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void guardedReportsAndStops();
    void guardedPassesSignalArguments();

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
    handler();
    QCOMPARE(reached, 2);
    QCOMPARE(FReports, QStringList({"Zumeko|图片 64 不存在", "Zumeko|图片 64 不存在"}));

    FReports.clear();
    TApplication::Guarded([] { throw 42; })();
    QCOMPARE(FReports.size(), 1);
    QVERIFY(FReports[0].startsWith("Zumeko|"));
}

void ApplicationTest::guardedPassesSignalArguments() {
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

int main(int argc, char **argv) {
    TApplication app(argc, argv);
    ApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_application.moc"
