#include "windows/tfwarning.h"

#include "ui_tfwarning.h"

#include <QPushButton>

TFwarning::TFwarning(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFwarning>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window);
    connect(ui->Button1, &QPushButton::clicked, this, &TFwarning::Button1Click);
}

TFwarning::~TFwarning() = default;

void TFwarning::Button1Click() {
    close();
}
