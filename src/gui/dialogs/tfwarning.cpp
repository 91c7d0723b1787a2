#include "dialogs/tfwarning.h"

#include "look/look.h"
#include "look/styles.h"
#include "ui_tfwarning.h"

#include <QPushButton>

namespace {

void paintLabel(QLabel* label, const QColor& text, const QColor& background) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Window, background);
    label->setPalette(palette);
    label->setFont(veltram::designFont(13, true));
}

} // namespace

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
    // A darker red than pure red, which reads at only 3.5:1 on the light form.
    paintLabel(ui_->lbl_info, QColor(192, 0, 0), form);
    paintLabel(ui_->lbl_info1, Qt::black, form);
    // The system's active-border grey behind the four-line notice.
    paintLabel(ui_->lbl_info2, Qt::black, QColor(180, 180, 180));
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
