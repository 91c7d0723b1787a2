// The floor of the start-up benchmark: the least a Qt Widgets program does for the same job.
// One fixed window of the editor's size, centred, with one button where "Save and Close" is;
// a click loads the settings file with pugixml, saves it back and quits.
//   veltram-bench-floor <settings file>

#include "floorjob.h"

#include <QApplication>
#include <QPushButton>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: veltram-bench-floor <settings file>\n", stderr);
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QStringLiteral("Floor"));
    window.setFixedSize(835, 890);
    QPushButton button(QStringLiteral("Save and Close"), &window);
    button.setGeometry(438, 140, 180, 40);
    saveAndQuitOnClick(&button, argv[1]);
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
