#pragma once

#include <QString>
#include <atomic>

namespace veltram {

// Copies source to target through a temporary file beside target that is renamed into place,
// so that an interrupted copy never leaves a partial file under target's name. Only a regular
// file, or a link to one, is copied. cancelled is read between chunks, so that a large file
// stops early. False when the copy failed or was cancelled; the temporary file is then removed.
[[nodiscard]] bool copyFileIntoPlace(const QString& source, const QString& target,
                                     const std::atomic<bool>& cancelled);

} // namespace veltram
