#include "dialogs/tfcopy.h"

#include "look/look.h"
#include "ui_tfcopy.h"

TFcopy::TFcopy(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TFcopy>()) {
    // The notice is black as designed: it needs the light form.
    setPalette(veltram::designPalette());
    ui_->setupUi(this);
    ui_->lbl_info->setFont(veltram::designFont(13, true));
    veltram::setTextColours(ui_->lbl_info, Qt::black);
    // No close box: the copy must not be cut short from its own window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
}

TFcopy::~TFcopy() = default;

void TFcopy::showProgress(const QString& caption, int copied, int total) {
    if (!isVisible())
        show();
    ui_->lbl_copy->setText(caption);
    ui_->pb_copy->setMaximum(total);
    ui_->pb_copy->setValue(copied);
}

void TFcopy::finish() {
    hide();
}
