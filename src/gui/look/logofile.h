#pragma once

#include <QPixmap>
#include <QStringList>
#include <optional>

namespace veltram {

// The first of files that decodes, as its extension says. A file that does not decode counts
// as missing, so that start-up always completes; nothing when none decodes.
std::optional<QPixmap> loadLogo(const QStringList& files);

} // namespace veltram
