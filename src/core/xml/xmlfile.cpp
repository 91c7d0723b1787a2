/*
 * Parses XML bytes into a pugixml document, from a copy or in place, and accepts the result only
 * when parsing succeeded and a root element exists.
 */
#include "xml/xmlfile.h"

namespace veltram {

bool loadXmlBytes(const QByteArray& bytes, pugi::xml_document& doc, unsigned options) {
    const pugi::xml_parse_result result =
        doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()), options);
    return static_cast<bool>(result) && doc.document_element();
}

bool loadXmlInPlace(QByteArray& bytes, pugi::xml_document& doc, unsigned options) {
    if (bytes.isEmpty()) {
        // Drops what an earlier load left in doc.
        doc.reset();
        return false;
    }
    const pugi::xml_parse_result result =
        doc.load_buffer_inplace(bytes.data(), static_cast<std::size_t>(bytes.size()), options);
    return static_cast<bool>(result) && doc.document_element();
}

} // namespace veltram
