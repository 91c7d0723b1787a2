// A yardstick for the start-up benchmark: the main window's form alone, built and shown as the
// designer made it (the same controls and pictures, in Fusion), with the floor's job on
// "Save and Close": load the settings file with pugixml, save it back and quit. Between the
// floor and the editor, it shows what the window itself costs.
//   veltram-bench-form <settings file>

#include "floorjob.h"
#include "ui_tmain.h"

#include <QApplication>
#include <QWidget>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fputs("usage: veltram-bench-form <settings file>\n", stderr);
        return 2;
    }
    QWidget window;
    Ui::Tmain ui;
    ui.setupUi(&window);
    window.setFixedSize(window.size());
    // The form makes the window disabled, for the editor to enable once its copy has ended.
    window.setEnabled(true);
    saveAndQuitOnClick(ui.btn_save, argv[1]);
    centreOnScreen(window);
    window.show();
    return QApplication::exec();
}
