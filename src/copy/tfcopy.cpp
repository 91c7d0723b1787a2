#include "copy/tfcopy.h"

#include "ui_tfcopy.h"

TFcopy::TFcopy(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFcopy>()) {
    ui->setupUi(this);
    // No close box: the copy must not be cut short from its own window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    setFixedSize(size());
}

TFcopy::~TFcopy() = default;
