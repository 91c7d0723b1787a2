#include "app/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Veltram"));
    // Fusion paints the choice boxes' own background colours on every platform.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // Closing the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    veltram::VeltramApplication veltram;
    QObject::connect(&veltram, &veltram::VeltramApplication::finished, &app,
                     [](int code) { QCoreApplication::exit(code); });
    veltram.show();
    return QApplication::exec();
}
