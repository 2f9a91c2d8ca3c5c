// Start-up: the application titled "Zumeko", the main window Form1, the
// about window Form3 it builds on first use, and the event loop until Form1 is closed.
#include <QCoreApplication>
#include <QFile>
#include <QIcon>

#include "StartupProbe.h"
#include "Unit1.h"
#include "components/Application.h"

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    InstallStartupProbe();
    TApplication::SetTitle(QStringLiteral("Zumeko"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zumeko.Zumeko"));
    const QString icon = QStringLiteral(":/icons/org.zumeko.Zumeko.svg");
    if (QFile::exists(icon)) {
        QApplication::setWindowIcon(QIcon(icon));
    }

    // Both windows live until the program ends; closing the main window ends
    // it, even while the about window is open.
    Form1 = new TForm1(QCoreApplication::applicationDirPath());
    Form1->setAttribute(Qt::WA_QuitOnClose, true);
    Form1->show();
    return application.exec();
}
