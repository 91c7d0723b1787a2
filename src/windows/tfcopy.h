#pragma once

#include "copy/copyworker.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <memory>
#include <mutex>

namespace Ui {
class TFcopy;
}

// The progress window of the res_mods copy. It starts the worker and mirrors its progress,
// polling every 50 ms; it is shown only when something is copied.
class TFcopy : public QWidget {
    Q_OBJECT

public:
    explicit TFcopy(QWidget* parent = nullptr);
    ~TFcopy() override;

    QTimer syncTimer;
    // Given to the worker when it starts.
    veltram::CopyHooks copyHooks;

    // Starts copying the missing files of folders in the background and returns at once. The
    // window appears centred on mainWindow when something is missing.
    void StartResModsCopy(const veltram::GamePaths& paths, QWidget* mainWindow,
                          const QStringList& folders = veltram::MirroredFolders);
    // For the end of the program: asks a running worker to stop and waits briefly. False when
    // the worker is still running.
    [[nodiscard]] bool StopResModsCopy();

signals:
    // The worker has finished; the main window may take input.
    void copyDone();

private:
    // Where the worker's end is posted; cleared before the window goes, under its lock.
    struct DoneTarget {
        std::mutex lock;
        TFcopy* window = nullptr;
    };

    void syncTimerTimer();
    void workerDone();

    std::unique_ptr<Ui::TFcopy> ui;
    veltram::ResModsCopyThread worker_;
    std::shared_ptr<veltram::CopyProgress> progress_;
    QPointer<QWidget> mainWindow_;
    std::shared_ptr<DoneTarget> doneTarget_;
};
