#include "look/logofile.h"

#include "files/regularfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace veltram {

namespace {

// Far above an 800 x 120 banner in any of the formats.
constexpr qint64 MaxLogoFile = 32 * 1024 * 1024;

} // namespace

std::optional<QPixmap> loadLogo(const QStringList& files) {
    for (const QString& path : files) {
        // Read through the bounded reader, so that a FIFO or a device in a logo's place is
        // passed over instead of waited on.
        std::optional<QByteArray> bytes = readRegularFile(path, MaxLogoFile);
        if (!bytes)
            continue;
        QBuffer buffer(&*bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, QFileInfo(path).suffix().toLatin1());
        const QImage image = reader.read();
        if (!image.isNull())
            return QPixmap::fromImage(image);
    }
    return std::nullopt;
}

} // namespace veltram
