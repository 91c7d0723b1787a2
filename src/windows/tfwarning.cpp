#include "windows/tfwarning.h"

#include "ui_tfwarning.h"
#include "windows/designlayout.h"
#include "windows/look.h"

#include <QPushButton>

namespace {

QFont labelFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    font.setBold(true);
    return font;
}

void paintLabel(QLabel* label, const QColor& text, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setFont(labelFont());
}

} // namespace

TFwarning::TFwarning(QWidget* parent) : QWidget(parent) {
    setWindowFlags(Qt::Window);
    // The red and black notices need the light form they were chosen for.
    setPalette(veltram::DesignPalette());
}

Ui::TFwarning* TFwarning::form() {
    if (ui_)
        return ui_.get();
    ui_ = std::make_unique<Ui::TFwarning>();
    ui_->setupUi(this);
    const QColor form = palette().color(QPalette::Window);
    // A darker red than pure red, which reads at only 3.5:1 on the light form.
    paintLabel(ui_->lbl_info, QColor(192, 0, 0), form);
    paintLabel(ui_->lbl_info1, Qt::black, form);
    // The system's active-border grey behind the four-line notice.
    paintLabel(ui_->lbl_info2, Qt::black, QColor(180, 180, 180));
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
    if (!layout()) {
        // The four lines about the icon in place of the one about the sounds.
        ui->lbl_info1->hide();
        ui->lbl_info2->show();
        ui->lbl_info2->move(ui->lbl_info2->x(), 65);
        resize(width(), 200);
        ui->Button1->move(ui->Button1->x(), 168);
        using veltram::Place;
        veltram::layOutAsDesigned(
            this, {{Place::centred(Place(Place::Rows{{ui->Image1, ui->lbl_info, ui->Image2}}))},
                   {Place::centred(ui->lbl_info2)},
                   {Place::centred(ui->Button1)}});
    }
    if (isMinimized())
        showNormal();
    show();
    raise();
    activateWindow();
}

void TFwarning::Button1Click() {
    close();
}
