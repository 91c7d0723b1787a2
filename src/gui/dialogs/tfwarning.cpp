#include "dialogs/tfwarning.h"

#include "look/colours.h"
#include "look/look.h"
#include "look/styles.h"
#include "ui_tfwarning.h"

#include <QPushButton>

TFwarning::TFwarning(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window);
    // The red and black notices need the light form they were chosen for.
    setPalette(veltram::designPalette());
}

Ui::TFwarning* TFwarning::form() {
    if (ui_)
        return ui_.get();
    ui_ = std::make_unique<Ui::TFwarning>();
    ui_->setupUi(this);
    const QColor form = palette().color(QPalette::Window);
    veltram::setTextColours(ui_->lbl_info, veltram::WarningRed, form);
    veltram::setTextColours(ui_->lbl_info1, Qt::black, form);
    // The system's active-border grey behind the four-line notice.
    veltram::setTextColours(ui_->lbl_info2, Qt::black, QColor(180, 180, 180));
    for (QLabel* notice : {ui_->lbl_info, ui_->lbl_info1, ui_->lbl_info2})
        notice->setFont(veltram::designFont(13, true));
    // Close keeps its designed width, and grows only with a longer caption.
    auto* buttonStyle = new veltram::CaptionWideButtons;
    buttonStyle->setParent(this);
    ui_->Button1->setStyle(buttonStyle);
    connect(ui_->Button1, &QPushButton::clicked, this, &TFwarning::Button1Click);
    return ui_.get();
}

void TFwarning::setVisible(bool visible) {
    if (visible)
        form();
    QWidget::setVisible(visible);
}

TFwarning::~TFwarning() = default;

void TFwarning::showForCustomIcon() {
    Ui::TFwarning* ui = form();
    // The four lines about the icon in place of the one about the sounds.
    ui->lbl_info1->hide();
    ui->lbl_info2->show();
    // Each showing starts at the height its rows need, as designed, however the player left it.
    resize(width(), minimumSizeHint().height());
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TFwarning::Button1Click() {
    close();
}
