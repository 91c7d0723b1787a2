/*
 * Looks for a logo under one base path, going on to the next extension when a file is absent or
 * does not decode.
 */
#include "app/logofile.h"

#include <QFileInfo>
#include <QImageReader>

namespace veltram {

std::optional<QPixmap> findLogoFile(const QString& basePath) {
    for (const QString& extension : LogoExtensions) {
        const QString path = basePath + extension;
        if (!QFileInfo::exists(path))
            continue;
        // The format name carries no dot: ".gif" gives "gif".
        QImageReader reader(path, extension.mid(1).toLatin1());
        const QImage image = reader.read();
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return std::nullopt;
}

} // namespace veltram
