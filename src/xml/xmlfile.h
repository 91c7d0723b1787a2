#pragma once

#include <QString>
#include <pugixml.hpp>

namespace veltram {

// Parses the file at path into doc. Reading through QFile keeps non-ASCII folder names
// working on every platform. False when the file is missing, unreadable or not well-formed.
[[nodiscard]] bool loadXmlFile(const QString& path, pugi::xml_document& doc,
                               unsigned options = pugi::parse_default);

} // namespace veltram
