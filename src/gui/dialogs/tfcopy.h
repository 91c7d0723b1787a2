#pragma once

#include "copy/copyworker.h"

#include <QPointer>
#include <QWidget>
#include <memory>

namespace Ui {
class TFcopy;
}

class CopyWindowSeam;

// The progress window of the res_mods copy. It starts the job and follows its reports; it is
// shown only when something is copied.
class TFcopy : public QWidget {
    Q_OBJECT

public:
    explicit TFcopy(QWidget* parent = nullptr);
    ~TFcopy() override;

    // Starts copying the missing files in the background and returns at once. The window
    // appears centred on mainWindow when something is missing.
    void StartResModsCopy(const veltram::GamePaths& paths, QWidget* mainWindow);
    // For the end of the program: cancels a running job and waits for it, as long as a player
    // waits for a window to close. False when the job is still running, stuck in a system call.
    [[nodiscard]] bool StopResModsCopy();

signals:
    // The job has finished; the main window may take input.
    void copyDone();

private:
    // Tests hold the job at a known point and choose its folders through it.
    friend class ::CopyWindowSeam;

    void showProgress(const QString& caption, int copied, int total);
    void jobFinished();

    std::unique_ptr<Ui::TFcopy> ui;
    veltram::ResModsCopyThread worker_;
    veltram::CopyHooks hooks_;
    QStringList folders_ = veltram::MirroredFolders;
    QPointer<QWidget> mainWindow_;
    bool shown_ = false;
    bool done_ = false;
};
