#include "xml/xmlfile.h"

#include <QFile>

namespace veltram {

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
    const std::optional<QByteArray> bytes = readFileBytes(path);
    return bytes && loadXmlBytes(*bytes, doc, options);
}

} // namespace veltram
