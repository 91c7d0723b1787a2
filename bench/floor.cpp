// The floor of the start-up benchmark: the least a Qt Widgets program does for the same job.
// One fixed window of the editor's size, centred, with one button where "Save and Close" is;
// a click loads the settings file with pugixml, saves it back and quits.
//   veltram-bench-floor <settings file>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <pugixml.hpp>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: veltram-bench-floor <settings file>\n", stderr);
        return 2;
    }
    const char* path = argv[1];
    int exitCode = 0;

    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(835, 890);
    QPushButton button(QStringLiteral("Save and Close"), &window);
    button.setGeometry(438, 140, 180, 40);
    QObject::connect(&button, &QPushButton::clicked, &app, [&] {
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
