// A yardstick for the start-up benchmark: the main window's form alone, built and shown as the
// designer made it (the same controls and pictures, in Fusion), with the floor's job on
// "Save and Close": load the settings file with pugixml, save it back and quit. Between the
// floor and the editor, it shows what the window itself costs.
//   veltram-bench-form <settings file>

#include "ui_tmain.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <pugixml.hpp>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fputs("usage: veltram-bench-form <settings file>\n", stderr);
        return 2;
    }
    const char* path = argv[1];
    int exitCode = 0;

    QWidget window;
    Ui::Tmain ui;
    ui.setupUi(&window);
    window.setFixedSize(window.size());
    // The form makes the window disabled, for the editor to enable once its copy has ended.
    window.setEnabled(true);
    QObject::connect(ui.btn_save, &QPushButton::clicked, &app, [&] {
        pugi::xml_document doc;
        if (!doc.load_file(path, pugi::parse_default | pugi::parse_declaration) ||
            !doc.save_file(path, "  "))
            exitCode = 1;
        QCoreApplication::exit(exitCode);
    });
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
    window.show();
    return QApplication::exec();
}
