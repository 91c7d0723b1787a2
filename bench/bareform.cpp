#include "bareform.h"

#include "ui_tmain.h"

std::unique_ptr<QWidget> makeBareMainForm() {
    auto window = std::make_unique<QWidget>();
    Ui::Tmain ui;
    ui.setupUi(window.get());
    window->setFixedSize(window->size());
    // The form makes the window disabled, for the editor to enable once its copy has ended.
    window->setEnabled(true);
    return window;
}
