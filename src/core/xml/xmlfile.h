#pragma once

#include <QByteArray>
#include <pugixml.hpp>

namespace veltram {

// Parses bytes into doc. False when they are not well-formed or hold no element.
[[nodiscard]] bool loadXmlBytes(const QByteArray& bytes, pugi::xml_document& doc,
                                unsigned options = pugi::parse_default);

// Parses bytes into doc without a copy: the document's texts then live in bytes, which must
// stay untouched and alive while doc holds them. False as for loadXmlBytes.
[[nodiscard]] bool loadXmlInPlace(QByteArray& bytes, pugi::xml_document& doc,
                                  unsigned options = pugi::parse_default);

} // namespace veltram
