#include "dialogs/tfcopy.h"

#include "dialogs/look.h"
#include "ui_tfcopy.h"

using namespace std::chrono_literals;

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

void TFcopy::StartResModsCopy(const veltram::GamePaths& paths, QWidget* mainWindow) {
    mainWindow_ = mainWindow;
    auto job = std::make_unique<veltram::ResModsCopyJob>(paths, hooks_, folders_);
    // The job reports from its own thread; its reports arrive here in order.
    connect(job.get(), &veltram::ResModsCopyJob::progressed, this, &TFcopy::showProgress,
            Qt::QueuedConnection);
    connect(job.get(), &veltram::ResModsCopyJob::finished, this, &TFcopy::jobFinished,
            Qt::QueuedConnection);
    worker_.start(std::move(job));
}

bool TFcopy::StopResModsCopy() {
    // Reports still queued are dropped: the window is going.
    done_ = true;
    // Long enough for the job to finish its current chunk and remove its partial file.
    return worker_.stop(2s);
}

void TFcopy::showProgress(const QString& caption, int copied, int total) {
    if (done_)
        return;
    if (!shown_) {
        shown_ = true;
        if (mainWindow_) {
            QRect frame = frameGeometry();
            frame.moveCenter(mainWindow_->frameGeometry().center());
            move(frame.topLeft());
        }
        show();
    }
    ui->lbl_copy->setText(caption);
    ui->pb_copy->setMaximum(total);
    ui->pb_copy->setValue(copied);
}

void TFcopy::jobFinished() {
    if (done_)
        return;
    done_ = true;
    emit copyDone();
    hide();
}
