#include "xml/xmlfile.h"

#include <QFile>

namespace veltram {

namespace {

// Reads a regular file straight into a buffer that the document then owns, so that a large
// file is held once, not twice. Empty when the file's size is not known in advance.
std::optional<bool> loadInPlace(QFile& file, pugi::xml_document& doc, unsigned options) {
    const qint64 size = file.size();
    if (file.isSequential() || size <= 0)
        return std::nullopt;
    char* buffer =
        static_cast<char*>(pugi::get_memory_allocation_function()(static_cast<std::size_t>(size)));
    if (!buffer)
        return false;
    qint64 filled = 0;
    while (filled < size) {
        const qint64 got = file.read(buffer + filled, size - filled);
        if (got <= 0)
            break;
        filled += got;
    }
    if (file.error() != QFileDevice::NoError) {
        pugi::get_memory_deallocation_function()(buffer);
        return false;
    }
    // A file that shrank while it was read is parsed as far as it went; one that grew, up to
    // the size it had when opened.
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace_own(buffer, static_cast<std::size_t>(filled), options);
    return static_cast<bool>(result) && doc.document_element();
}

} // namespace

std::optional<QByteArray> readFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool loadXmlBytes(const QByteArray& bytes, pugi::xml_document& doc, unsigned options) {
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()), options);
    return static_cast<bool>(result) && doc.document_element();
}

bool loadXmlFile(const QString& path, pugi::xml_document& doc, unsigned options) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    if (const std::optional<bool> loaded = loadInPlace(file, doc, options))
        return *loaded;
    const QByteArray bytes = file.readAll();
    return file.error() == QFileDevice::NoError && loadXmlBytes(bytes, doc, options);
}

} // namespace veltram
