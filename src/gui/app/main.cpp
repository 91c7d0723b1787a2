#include "app/commandline.h"
#include "app/language.h"
#include "app/startup.h"
#include "veltramconfig.h"

#include <QApplication>
#include <QLocale>
#include <QPixmapCache>
#include <cstdio>

int main(int argc, char* argv[]) {
    // Before the application object: --help and --version must work without a display.
    const veltram::CommandLine commandLine =
        veltram::parseCommandLine(veltram::processArguments(argc, argv));
    if (commandLine.exitCode) {
        std::FILE* stream = *commandLine.exitCode == 0 ? stdout : stderr;
        std::fputs(commandLine.output.toLocal8Bit().constData(), stream);
        return *commandLine.exitCode;
    }

    if (commandLine.listInstallations) {
        // No window, so no display needed: the texts only need their translations.
        QCoreApplication core(argc, argv);
        veltram::installTranslations(commandLine.language.value_or(
            veltram::chooseLanguage(QLocale::system().uiLanguages())));
        const QString list = veltram::installationList(
            veltram::detectInstallations(veltram::systemInstallationPlaces()));
        if (list.isEmpty()) {
            std::fputs("veltram-settings: no World of Tanks client found\n", stderr);
            return 1;
        }
        std::fputs(list.toUtf8().constData(), stdout);
        return 0;
    }

    QApplication app(argc, argv);
    veltram::installTranslations(
        commandLine.language.value_or(veltram::chooseLanguage(QLocale::system().uiLanguages())));
    QApplication::setApplicationName(QStringLiteral("Veltram"));
    // Wayland desktops find the desktop entry, and with it the icon, by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELTRAM_APP_ID));
    // Fusion paints the choice boxes' own background colours on every platform.
    QApplication::setStyle(QStringLiteral("Fusion"));
    // The style keeps each painted control state as a picture, about 2 MB for this one fixed
    // window, which is painted in few states. A quarter of a megabyte still keeps the little
    // pictures it reuses: without them each group box's frame is read and decoded again, a
    // fifth of the first paint's work.
    QPixmapCache::setCacheLimit(256);
    // Closing the main window ends the program, whatever else is open.
    QApplication::setQuitOnLastWindowClosed(false);

    // Built in place: assigned afterwards, the optional folder trips a false "may be used
    // uninitialized" of GCC in the ThreadSanitizer build.
    veltram::Program program({.gameDir = commandLine.gameDir});
    QObject::connect(&program, &veltram::Program::finished, &app,
                     [](int code) { QCoreApplication::exit(code); });
    program.show();
    return QApplication::exec();
}
