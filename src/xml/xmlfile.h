#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <pugixml.hpp>

namespace veltram {

// The whole content of the file at path; nothing when it cannot be opened or read.
[[nodiscard]] std::optional<QByteArray> readFileBytes(const QString& path);

// Parses bytes into doc. False when they are not well-formed or hold no element.
[[nodiscard]] bool loadXmlBytes(const QByteArray& bytes, pugi::xml_document& doc,
                                unsigned options = pugi::parse_default);

// Parses the file at path into doc. Reading through QFile keeps non-ASCII folder names
// working on every platform. False when the file is missing, unreadable or not well-formed.
[[nodiscard]] bool loadXmlFile(const QString& path, pugi::xml_document& doc,
                               unsigned options = pugi::parse_default);

} // namespace veltram
