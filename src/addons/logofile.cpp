/*
 * Tries the given picture files in order and returns the first that decodes, or nullopt when none
 * does.
 */
#include "addons/logofile.h"

#include <QFileInfo>
#include <QImageReader>

namespace veltram {

std::optional<QPixmap> loadLogo(const QStringList& files) {
    for (const QString& path : files) {
        QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
        const QImage image = reader.read();
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return std::nullopt;
}

} // namespace veltram
