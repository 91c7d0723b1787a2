// A yardstick for the start-up benchmark: the main window's form alone, built and shown as the
// designer made it (the same controls and pictures, in Fusion), with the floor's job on
// "Save and Close": load the settings file with pugixml, save it back and quit. Between the
// floor and the editor, it shows what the window itself costs.
//   veltram-bench-form <settings file>

#include "bareform.h"
#include "floorjob.h"

#include <QAbstractButton>
#include <QApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    if (argc != 2) {
        std::fputs("usage: veltram-bench-form <settings file>\n", stderr);
        return 2;
    }
    const std::unique_ptr<QWidget> window = makeBareMainForm();
    saveAndQuitOnClick(window->findChild<QAbstractButton*>(QStringLiteral("btn_save")), argv[1]);
    centreOnScreen(*window);
    window->show();
    return QApplication::exec();
}
