#include "windows/tfcopy.h"

#include "ui_tfcopy.h"
#include "windows/designlayout.h"
#include "windows/look.h"

using namespace std::chrono_literals;

TFcopy::TFcopy(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TFcopy>()) {
    // The notice is black by the form's own style sheet: it needs the light form.
    setPalette(veltram::DesignPalette());
    ui->setupUi(this);
    veltram::keepDesignPalette(this);
    // No close box: the copy must not be cut short from its own window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    veltram::layOutAsDesigned(this, {{ui->lbl_info},
                                     {veltram::Place::filling(ui->pb_copy)},
                                     {veltram::Place::filling(ui->lbl_copy)}});
    syncTimer.setObjectName(QStringLiteral("syncTimer"));
    syncTimer.setInterval(50);
    connect(&syncTimer, &QTimer::timeout, this, &TFcopy::syncTimerTimer);
}

TFcopy::~TFcopy() {
    if (doneTarget_) {
        std::lock_guard guard(doneTarget_->lock);
        doneTarget_->window = nullptr;
    }
}

void TFcopy::StartResModsCopy(const veltram::GamePaths& paths, QWidget* mainWindow,
                              const QStringList& folders) {
    mainWindow_ = mainWindow;
    doneTarget_ = std::make_shared<DoneTarget>();
    doneTarget_->window = this;
    veltram::CopyHooks hooks = copyHooks;
    // With nothing to copy the worker ends at once: a tick right then, rather than up to a
    // whole poll interval later, lets the player in.
    hooks.done = [target = doneTarget_, also = copyHooks.done] {
        if (also)
            also();
        std::lock_guard guard(target->lock);
        if (target->window)
            QMetaObject::invokeMethod(target->window, &TFcopy::workerDone, Qt::QueuedConnection);
    };
    progress_ = worker_.start(paths, std::move(hooks), folders);
    syncTimer.start();
}

void TFcopy::workerDone() {
    // The poll may have seen the end first, or the copy was stopped.
    if (syncTimer.isActive())
        syncTimerTimer();
}

bool TFcopy::StopResModsCopy() {
    syncTimer.stop();
    // Long enough for the worker to finish its current chunk and remove its partial file.
    return worker_.stop(2s);
}

void TFcopy::syncTimerTimer() {
    bool showNow = false;
    QString caption;
    int total = 0;
    int copied = 0;
    bool done = false;
    {
        std::lock_guard guard(progress_->lock);
        if (progress_->CopyShowState == veltram::CopyShow::Asked) {
            showNow = true;
            progress_->CopyShowState = veltram::CopyShow::Shown;
        }
        caption = progress_->CopyCaption;
        total = progress_->CopyTotal;
        copied = progress_->CopiedCount;
        done = progress_->CopyDone;
    }
    if (showNow) {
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
    if (!done)
        return;
    worker_.finish();
    syncTimer.stop();
    emit copyDone();
    hide();
}
