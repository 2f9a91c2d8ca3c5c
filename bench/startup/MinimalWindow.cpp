// The yardstick for the start-up benchmark: the smallest Qt Widgets program with one
// window, a Chinese label and a button, built with the game's own settings and probe.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "StartupProbe.h"

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    InstallStartupProbe();
    QWidget window;
    window.setObjectName(QStringLiteral("MinimalWindow"));
    window.setWindowTitle(QStringLiteral("Minimal"));
    // Fixed places, as the game's own window has them.
    window.setFixedSize(240, 120);
    (new QLabel(QStringLiteral("算24点"), &window))->setGeometry(20, 20, 200, 24);
    (new QPushButton(QStringLiteral("开始发牌"), &window))->setGeometry(20, 60, 100, 30);
    window.show();
    return app.exec();
}
