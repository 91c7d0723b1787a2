#include "copy/copyfile.h"

#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>
#include <memory>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltram {

namespace {

const QString PartialSuffix = QStringLiteral(".veltram-partial");

// A copy through this process reads this much at a time, and looks for a cancel in between.
constexpr std::size_t ReadChunk = 1u << 20;

std::filesystem::path nativePath(const QString& path) {
    return std::filesystem::path(path.toStdU16String());
}

#ifdef Q_OS_UNIX

class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// Large chunks keep the system calls few; between chunks the worker notices a cancel.
constexpr std::size_t ChunkSize = 8u << 20;

bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

// Copies what is left of in to out. False on a failure or a cancel.
bool copyFd(int in, int out, const std::atomic<bool>& cancelled) {
#ifdef Q_OS_LINUX
    // The kernel copies without a round trip through this process where the file system lets it.
    for (;;) {
        if (cancelled.load(std::memory_order_relaxed))
            return false;
        const ssize_t copied = ::copy_file_range(in, nullptr, out, nullptr, ChunkSize, 0);
        if (copied == 0)
            return true;
        if (copied > 0 || errno == EINTR)
            continue;
        if (errno != EXDEV && errno != ENOSYS && errno != EINVAL && errno != EOPNOTSUPP)
            return false;
        // Not supported here: the loop below goes on from the same offsets.
        break;
    }
#endif
    std::unique_ptr<char[]> buffer(new char[ReadChunk]);
    for (;;) {
        if (cancelled.load(std::memory_order_relaxed))
            return false;
        const ssize_t got = ::read(in, buffer.get(), ReadChunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!writeAll(out, buffer.get(), static_cast<std::size_t>(got)))
            return false;
    }
}

bool copyBytes(const QString& source, const QString& partial, const std::atomic<bool>& cancelled) {
    Fd in(openRegularFile(source));
    if (in.get() < 0)
        return false;
    // A stale partial file from a killed copy is replaced; whatever stands under that name (even
    // a FIFO or a link) is never opened.
    const QByteArray partialPath = QFile::encodeName(partial);
    if (::unlink(partialPath.constData()) != 0 && errno != ENOENT)
        return false;
    Fd out(::open(partialPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0666));
    return out.get() >= 0 && copyFd(in.get(), out.get(), cancelled) && out.close();
}

#ifdef Q_OS_LINUX
enum class Unnamed { Copied, Failed, Unsupported };

// Copies into a file without a name in the target's folder and names it only when it is
// whole: a copy cut short, even by a kill, leaves nothing behind.
Unnamed copyUnnamed(const QString& source, const QString& target,
                    const std::atomic<bool>& cancelled) {
    const QByteArray targetPath = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).path());
    // The source first: a file that is not copied leaves no trace in the target folder.
    Fd in(openRegularFile(source));
    if (in.get() < 0)
        return Unnamed::Failed;
    Fd out(::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
    if (out.get() < 0)
        return errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL ? Unnamed::Unsupported
                                                                         : Unnamed::Failed;
    if (!copyFd(in.get(), out.get(), cancelled) || cancelled.load(std::memory_order_relaxed))
        return Unnamed::Failed;
    char self[64];
    std::snprintf(self, sizeof self, "/proc/self/fd/%d", out.get());
    if (::linkat(AT_FDCWD, self, AT_FDCWD, targetPath.constData(), AT_SYMLINK_FOLLOW) == 0)
        return out.close() ? Unnamed::Copied : Unnamed::Failed;
    // Without /proc the file cannot be named; a name taken meanwhile means the copy is there.
    if (errno == EEXIST)
        return Unnamed::Copied;
    return errno == ENOENT ? Unnamed::Unsupported : Unnamed::Failed;
}
#endif

#else

bool copyBytes(const QString& source, const QString& partial, const std::atomic<bool>& cancelled) {
    // Only regular files, or links to them, are copied: anything else may never end.
    if (!QFileInfo(source).isFile())
        return false;
    QFile in(source);
    QFile out(partial);
    if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray buffer(qsizetype(ReadChunk), Qt::Uninitialized);
    for (;;) {
        if (cancelled.load(std::memory_order_relaxed))
            return false;
        const qint64 got = in.read(buffer.data(), buffer.size());
        if (got < 0)
            return false;
        if (got == 0)
            break;
        if (out.write(buffer.constData(), got) != got)
            return false;
    }
    out.close();
    return out.error() == QFileDevice::NoError;
}

#endif

} // namespace

bool copyFileIntoPlace(const QString& source, const QString& target,
                       const std::atomic<bool>& cancelled) {
#ifdef Q_OS_LINUX
    if (const Unnamed result = copyUnnamed(source, target, cancelled);
        result != Unnamed::Unsupported)
        return result == Unnamed::Copied;
#endif
    const QString partial = target + PartialSuffix;
    std::error_code error;
    if (copyBytes(source, partial, cancelled) && !cancelled.load()) {
        std::filesystem::rename(nativePath(partial), nativePath(target), error);
        if (!error)
            return true;
    }
    std::filesystem::remove(nativePath(partial), error);
    return false;
}

} // namespace veltram
