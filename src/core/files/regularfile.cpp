#include "files/regularfile.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace veltram {

namespace {

// Reads to the end into room for the size seen and one byte more, which tells a file that grew
// after the look; the room grows up to one byte past the bound, never to the bound at once.
// readSome(to, room) gives the count read, 0 at the end, or less on a failure.
template <typename ReadSome>
std::optional<QByteArray> readBounded(qint64 sizeSeen, qint64 maxBytes, ReadSome readSome) {
    QByteArray bytes(qsizetype(sizeSeen) + 1, Qt::Uninitialized);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes)
                break;
            bytes.resize(qsizetype(std::min(filled * 2, maxBytes + 1)));
        }
        const qint64 got = readSome(bytes.data() + filled, bytes.size() - filled);
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += got;
    }
    if (filled > maxBytes)
        return std::nullopt;
    bytes.truncate(filled);
    return bytes;
}

} // namespace

#ifdef Q_OS_UNIX

int openRegularFile(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // The look before the open keeps devices from being opened at all, since opening some of
    // them has effects of its own.
    if (::stat(name.constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return -1;
    // Without O_NONBLOCK, opening a FIFO waits for a writer that may never come.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return -1;
    const int flags = ::fcntl(fd, F_GETFL);
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || flags < 0 ||
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    const int fd = openRegularFile(path);
    if (fd < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<QByteArray> result;
    if (::fstat(fd, &status) == 0 && status.st_size <= maxBytes) {
        result = readBounded(status.st_size, maxBytes, [fd](char* to, qint64 room) -> qint64 {
            for (;;) {
                const ssize_t got = ::read(fd, to, static_cast<std::size_t>(room));
                if (got >= 0 || errno != EINTR)
                    return got;
            }
        });
    }
    ::close(fd);
    return result;
}

#else

std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxBytes)
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.isSequential())
        return std::nullopt;
    return readBounded(info.size(), maxBytes,
                       [&file](char* to, qint64 room) { return file.read(to, room); });
}

#endif

} // namespace veltram
