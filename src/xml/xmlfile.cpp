#include "xml/xmlfile.h"

#include <QFile>

namespace veltram {

bool loadXmlFile(const QString& path, pugi::xml_document& doc, unsigned options) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()), options);
    return static_cast<bool>(result) && doc.document_element();
}

} // namespace veltram
