#pragma once

#include <QPixmap>
#include <QStringList>
#include <optional>

namespace veltram {

// Picture extensions tried for a logo file, in order; the first existing file wins.
inline const QStringList LogoExtensions{QStringLiteral(".gif"), QStringLiteral(".bmp"),
                                        QStringLiteral(".jpg"), QStringLiteral(".png")};

// Loads basePath + the first extension whose file exists, decoded as its extension says.
// A file that exists but does not decode counts as missing, so start-up always completes.
std::optional<QPixmap> findLogoFile(const QString& basePath);

} // namespace veltram
