// Start-up: the job window in its own event loop.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include "mainwidget.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString exeDir = QFileInfo(QString::fromLocal8Bit(argv[0])).absoluteDir().path();

    // The job window lives as long as the process and is never deleted; closing
    // it ends the event loop.
    auto* window = new mainWidget(nullptr, nullptr, exeDir);
    window->setWindowTitle("Equating Program -- RUVA 2.0");
    window->show();
    return app.exec();
}
