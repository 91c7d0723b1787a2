#include "copy/copyworker.h"

#include "copy/copyfile.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>

namespace veltram {

QString sourceFolder(const GamePaths& paths, const QString& folder) {
    return paths.GameDir + QStringLiteral("res/") + folder;
}

QString targetFolder(const GamePaths& paths, const QString& folder) {
    return paths.resMods(folder);
}

QStringList CollectMissingFiles(const QString& sourceDir, const QString& targetDir) {
    QStringList missing;
    const QDir source(sourceDir);
    if (!source.exists())
        return missing;
    const QStringList names =
        source.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted);
    for (const QString& name : names) {
        if (!QFileInfo::exists(targetDir + QLatin1Char('/') + name))
            missing.append(source.filePath(name));
    }
    return missing;
}

ResModsCopyJob::ResModsCopyJob(GamePaths paths, CopyHooks hooks, QStringList folders)
    : paths_(std::move(paths)), hooks_(std::move(hooks)), folders_(std::move(folders)) {}

void ResModsCopyJob::run() {
    try {
        for (const QString& folder : folders_) {
            if (cancelled_)
                break;
            const QString target = targetFolder(paths_, folder);
            const QStringList list = CollectMissingFiles(sourceFolder(paths_, folder), target);
            if (!list.isEmpty())
                copyMissingFiles(list, folder, target);
        }
    } catch (...) {
        // Whatever failed, the main window must still be enabled: fall through to finished.
    }
    emit finished();
}

void ResModsCopyJob::copyMissingFiles(const QStringList& list, const QString& folder,
                                      const QString& target) {
    const int total = static_cast<int>(list.size());
    int copied = 0;
    emit progressed(caption_, copied, total);
    QDir().mkpath(target);
    for (const QString& source : list) {
        const QString name = QFileInfo(source).fileName();
        const QString targetFile = target + QLatin1Char('/') + name;
        // Tested again: the file may have appeared since the folder was listed.
        if (!QFileInfo::exists(targetFile)) {
            //: %1 is a folder below res_mods, %2 a file in it.
            caption_ = QCoreApplication::translate("veltram::CopyWorker", "Copying %1/%2")
                           .arg(folder, name);
            emit progressed(caption_, copied, total);
            if (hooks_.beforeCopy)
                hooks_.beforeCopy(name, cancelled_);
            // A file that cannot be copied is skipped; the next start lists it again.
            (void)copyFileIntoPlace(source, targetFile, cancelled_);
        }
        if (cancelled_)
            return;
        emit progressed(caption_, ++copied, total);
    }
}

ResModsCopyThread::~ResModsCopyThread() {
    // Only a program that ends without closing its window gets here with a job running; the
    // window's close stops it within a limit.
    if (thread_) {
        job_->cancel();
        thread_->wait();
        (void)ended_.load(std::memory_order_acquire);
    }
}

void ResModsCopyThread::start(std::unique_ptr<ResModsCopyJob> job) {
    Q_ASSERT(!thread_);
    job_ = std::move(job);
    thread_.reset(QThread::create([job = job_.get(), ended = &ended_] {
        job->run();
        ended->store(true, std::memory_order_release);
    }));
    thread_->setObjectName(QStringLiteral("res_mods copy"));
    // The job belongs to the thread that emits its signals; it is moved while that thread has
    // not started, the one moment the owner's thread may move it.
    job_->moveToThread(thread_.get());
    thread_->start();
}

bool ResModsCopyThread::stop(std::chrono::milliseconds timeout) {
    if (!thread_)
        return true;
    job_->cancel();
    if (!thread_->wait(QDeadlineTimer(timeout)))
        return false;
    (void)ended_.load(std::memory_order_acquire);
    return true;
}

} // namespace veltram
