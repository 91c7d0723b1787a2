#include "addons/tabout.h"

#include "ui_tabout.h"

Tabout::Tabout(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::Tabout>()) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());
}

Tabout::~Tabout() = default;
