#pragma once

#include "game/gamepaths.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>

namespace veltram {

// Folders below the game's res folder whose missing files are copied into res_mods.
inline const QStringList MirroredFolders{QStringLiteral("audio_test")};

// Lets tests hold the job at a known point.
struct CopyHooks {
    // Called on the job's thread before each file is copied, with the file's name and the flag
    // that asks the job to stop.
    std::function<void(const QString& name, const std::atomic<bool>& cancelled)> beforeCopy;
};

// The folder GameDir + "res/" + folder: the game's own files.
QString sourceFolder(const GamePaths& paths, const QString& folder);
// The folder GameDir + ResModsDir + folder.
QString targetFolder(const GamePaths& paths, const QString& folder);

// The files directly in sourceDir (no subfolders) whose copy in targetDir is missing,
// as full paths in the order the file system lists them.
QStringList CollectMissingFiles(const QString& sourceDir, const QString& targetDir);

// Copies the missing files of every mirrored folder into res_mods. It owns copies of
// everything it reads, so that run() may go on another thread; ResModsCopyThread moves it there,
// and its signals then reach the receivers of other threads queued.
class ResModsCopyJob : public QObject {
    Q_OBJECT

public:
    explicit ResModsCopyJob(GamePaths paths, CopyHooks hooks = {},
                            QStringList folders = MirroredFolders);

    // Lists and copies folder after folder. Always ends with finished(), whatever goes wrong
    // on the way or when cancelled.
    void run();
    // Asks run() to stop; it looks between files and between the chunks of a large file.
    // Safe from any thread.
    void cancel() { cancelled_ = true; }

signals:
    // A folder with files to copy is under way; the first report asks for the progress window.
    // caption names the file being copied, empty before the first one.
    void progressed(const QString& caption, int copied, int total);
    void finished();

private:
    void copyMissingFiles(const QStringList& list, const QString& folder, const QString& target);

    const GamePaths paths_;
    const CopyHooks hooks_;
    const QStringList folders_;
    // The file being copied; a new folder goes on showing the last one until its first file.
    QString caption_;
    std::atomic<bool> cancelled_{false};
};

// Runs a ResModsCopyJob on a thread of its own, where the job lives while it runs. The thread
// is always joined: by stop(), or by the destructor, which waits as long as the job takes. The
// job is deleted only after the join, by the destructor.
class ResModsCopyThread {
public:
    ResModsCopyThread() = default;
    ResModsCopyThread(const ResModsCopyThread&) = delete;
    ResModsCopyThread& operator=(const ResModsCopyThread&) = delete;
    ~ResModsCopyThread();

    // Moves job, whose signals are connected already so that no report is missed, to the new
    // thread and runs it there. Once per thread object.
    void start(std::unique_ptr<ResModsCopyJob> job);
    // Asks a running job to stop and waits at most timeout for its thread to end. True when
    // nothing is left running.
    [[nodiscard]] bool stop(std::chrono::milliseconds timeout);

private:
    // The job goes before its thread: deleted after the join, while its thread object stands.
    std::unique_ptr<QThread> thread_;
    std::unique_ptr<ResModsCopyJob> job_;
    // Set by the thread as its last act and read once it has ended: an edge that a race
    // detector sees, since it cannot see inside Qt's own wait.
    std::atomic<bool> ended_{false};
};

} // namespace veltram
