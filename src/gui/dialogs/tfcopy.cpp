#include "dialogs/tfcopy.h"

#include "dialogs/look.h"
#include "ui_tfcopy.h"

TFcopy::TFcopy(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFcopy>()) {
    // The notice is black by the form's own style sheet: it needs the light form.
    setPalette(veltram::DesignPalette());
    ui->setupUi(this);
    ui->lbl_info->setFont(veltram::designFont(13, true));
    veltram::keepDesignPalette(this);
    // No close box: the copy must not be cut short from its own window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

TFcopy::~TFcopy() = default;

void TFcopy::showProgress(const QString& caption, int copied, int total) {
    if (!isVisible())
        show();
    ui->lbl_copy->setText(caption);
    ui->pb_copy->setMaximum(total);
    ui->pb_copy->setValue(copied);
}

void TFcopy::finish() {
    hide();
}
