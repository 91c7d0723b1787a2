#pragma once

#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

namespace veltram {

// One entry of Valve's KeyValues text (Steam's .vdf and .acf files): a key with either a text
// or a block of further entries.
struct KeyValue {
    QString key;
    QString value;
    std::vector<KeyValue> children;
    bool isBlock = false;

    // The first direct entry with this key, compared without the case of A to Z, as Steam does.
    const KeyValue* child(const QString& name) const;
};

// The entries of a whole file; nothing when the text is not well-formed. Quoted texts may
// hold the escapes \\, \", \n and \t; "//" starts a comment; a condition such as [$WIN32] after
// an entry is ignored.
[[nodiscard]] std::optional<std::vector<KeyValue>> parseKeyValues(const QByteArray& text);

} // namespace veltram
