#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace veltram {

#ifdef Q_OS_UNIX
// Opens path for reading only when it is a regular file, or a link to one; -1 otherwise.
// A FIFO, a socket, a device, a dangling link or a link loop would block the open or the
// reads, or never end. The type is checked again on the opened descriptor, so a file swapped
// for something else after the first look is caught too.
[[nodiscard]] int openRegularFile(const QString& path);
#endif

// The bytes of a regular file of at most maxBytes; nothing for anything else, a larger file
// or one that cannot be read. Never waits on a FIFO or reads without end.
[[nodiscard]] std::optional<QByteArray> readRegularFile(const QString& path, qint64 maxBytes);

} // namespace veltram
