#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace veltram {

// The texts of an add-on pack's information: what its .info file can hold.
struct InfoText {
    QString authors = QStringLiteral("Unknown");
    QString modVersion = QStringLiteral("Unknown");
    QString date = QStringLiteral("Unknown");
    QString wotVersion = QStringLiteral("Unknown");
    QString modName = QStringLiteral("Unknown");
    QStringList changelog;
    QStringList information;

    friend bool operator==(const InfoText&, const InfoText&) = default;
};

// Reads the sections of a .info file over record: a field whose section is absent keeps its
// value, a single value keeps the last one read, a list collects every occurrence.
[[nodiscard]] InfoText readInfoText(const QByteArray& bytes, InfoText record);

// Reads the .info file at path into record. False, with record untouched, when the file is
// missing or cannot be read.
[[nodiscard]] bool ReadAddonInfoFile(const QString& path, InfoText& record);

} // namespace veltram
