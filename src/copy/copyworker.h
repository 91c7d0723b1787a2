#pragma once

#include "game/gamepaths.h"

#include <QString>
#include <QStringList>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace veltram {

// Folders below the game's res folder whose missing files are copied into res_mods.
inline const QStringList MirroredFolders{QStringLiteral("audio_test")};

// Where the copy window stands. The worker asks for it when a folder has files to copy; a
// second such folder leaves it asked for, or shown, so that the window shows once.
enum class CopyShow : std::uint8_t { Nothing, Asked, Shown };

// The copy's progress, shared by the worker and the GUI thread. Every field below lock is
// read and written with lock held, and only for assignments. Shared ownership lets it outlive
// the windows when the program ends during a copy.
struct CopyProgress {
    std::mutex lock;
    std::condition_variable doneChanged;
    CopyShow CopyShowState = CopyShow::Nothing;
    int CopyTotal = 0;
    int CopiedCount = 0;
    QString CopyCaption;
    bool CopyDone = false;

    // Asks the worker to stop; read between chunks, so it needs no lock.
    std::atomic<bool> cancelled{false};
};

// Lets tests hold the worker at a known point, and the window hear of its end at once.
struct CopyHooks {
    // Called on the worker before each file is copied, with the file's name and the flag that
    // asks the worker to stop.
    std::function<void(const QString& name, const std::atomic<bool>& cancelled)> beforeCopy;
    // Called on the worker as its last act, once CopyDone is set.
    std::function<void()> done;
};

// The folder GameDir + "res/" + folder: the game's own files.
QString SourceFolder(const GamePaths& paths, const QString& folder);
// The folder GameDir + ResModsDir + folder.
QString TargetFolder(const GamePaths& paths, const QString& folder);

// The files directly in sourceFolder (no subfolders) whose copy in targetFolder is missing,
// as full paths in the order the file system lists them.
QStringList CollectMissingFiles(const QString& sourceFolder, const QString& targetFolder);

// Copies source to target through a temporary file beside target that is renamed into place,
// so that an interrupted copy never leaves a partial file under target's name. False when
// the copy failed or was cancelled; the temporary file is then removed.
bool CopyFileIntoPlace(const QString& source, const QString& target,
                       const std::atomic<bool>& cancelled);

// The worker's body: lists and copies every folder of folders, reporting into progress. Always
// ends with CopyDone set, whatever goes wrong on the way.
void RunResModsCopy(const GamePaths& paths, CopyProgress& progress, const CopyHooks& hooks = {},
                    const QStringList& folders = MirroredFolders);

// Runs RunResModsCopy on a thread of its own.
class ResModsCopyThread {
public:
    ResModsCopyThread() = default;
    ResModsCopyThread(const ResModsCopyThread&) = delete;
    ResModsCopyThread& operator=(const ResModsCopyThread&) = delete;
    // Leaves a worker that is still running to end with the process.
    ~ResModsCopyThread();

    std::shared_ptr<CopyProgress> start(const GamePaths& paths, CopyHooks hooks = {},
                                        const QStringList& folders = MirroredFolders);
    // Releases the thread of a worker that has set CopyDone.
    void finish();
    // Asks a running worker to stop and waits at most timeout for it. True when no worker is
    // left running.
    [[nodiscard]] bool stop(std::chrono::milliseconds timeout);

private:
    std::shared_ptr<CopyProgress> progress_;
    std::thread thread_;
};

} // namespace veltram
