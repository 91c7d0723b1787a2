#pragma once

#include <QString>

namespace veltram {

// Lowers A to Z only, as Windows compares the names of files and the launchers' keys: a
// locale-aware lowering could make other names match.
QString asciiLower(const QString& text);

} // namespace veltram
