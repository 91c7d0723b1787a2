#include "editor/tmain.h"

#include "ui_tmain.h"

#include <QCloseEvent>
#include <QMessageBox>
#include <QTimer>

Tmain::Tmain(veltram::Session& session, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::Tmain>()), session_(session) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint);
    setFixedSize(size());

    connect(ui->btn_save, &QPushButton::clicked, this, &Tmain::btn_applyClick);
    connect(ui->btn_cancel, &QPushButton::clicked, this, &Tmain::btn_cancelClick);
    connect(ui->HelpButton, &QPushButton::clicked, this, &Tmain::HelpButtonClick);
}

Tmain::~Tmain() = default;

void Tmain::SetButtons() {}

void Tmain::paintEvent(QPaintEvent* event) {
    QWidget::paintEvent(event);
    FormPaint();
}

void Tmain::FormPaint() {
    if (PaintCount < 3)
        ++PaintCount;
    if (PaintCount == 3) {
        PaintCount = 4;
        QMetaObject::invokeMethod(
            this, [this] { emit startupRequested(); }, Qt::QueuedConnection);
    } else if (PaintCount < 3) {
        // A window that nothing covers may be painted only once; ask for the next paint.
        QTimer::singleShot(0, this, qOverload<>(&QWidget::update));
    }
}

void Tmain::closeEvent(QCloseEvent* event) {
    event->accept();
    emit closed();
}

void Tmain::btn_applyClick() {
    if (const std::optional<QString> error =
            session_.document.SaveSettingsDocument(session_.paths)) {
        // Nothing is lost: the window stays open with every edit, to save again or cancel.
        QMessageBox::critical(this, QStringLiteral("Veltram"), *error);
        return;
    }
    close();
}

void Tmain::btn_cancelClick() {
    close();
}

void Tmain::HelpButtonClick() {
    emit aboutRequested(0);
}
