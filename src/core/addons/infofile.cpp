#include "addons/infofile.h"

#include "files/regularfile.h"

namespace veltram {

namespace {

// A pack's information is a page of text; far more is no file of a pack's.
constexpr qint64 MaxInfoFile = 4 * 1024 * 1024;

enum class Section { None, Authors, ModVersion, Date, WotVersion, ModName, Information, Changelog };

Section markerOf(const QByteArray& line) {
    // Only ASCII letters are lowered and nothing is trimmed: " [date]" is no marker.
    const QByteArray lower = line.toLower();
    if (lower == "[authors]")
        return Section::Authors;
    if (lower == "[modversion]")
        return Section::ModVersion;
    if (lower == "[date]")
        return Section::Date;
    if (lower == "[wotversion]")
        return Section::WotVersion;
    if (lower == "[modname]")
        return Section::ModName;
    if (lower == "[information]")
        return Section::Information;
    if (lower == "[changelog]")
        return Section::Changelog;
    return Section::None;
}

QByteArray trimmedOfControls(const QByteArray& line) {
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && static_cast<unsigned char>(line[begin]) <= 32)
        ++begin;
    while (end > begin && static_cast<unsigned char>(line[end - 1]) <= 32)
        --end;
    return line.sliced(begin, end - begin);
}

// Lines end in CR LF, LF or CR; the last line needs no line end.
QList<QByteArray> splitInfoLines(const QByteArray& bytes) {
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(bytes.sliced(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < bytes.size())
        lines.append(bytes.sliced(start));
    return lines;
}

} // namespace

InfoText readInfoText(const QByteArray& bytes, InfoText record) {
    Section current = Section::None;
    for (const QByteArray& line : splitInfoLines(bytes)) {
        if (const Section marker = markerOf(line); marker != Section::None) {
            current = marker;
            continue;
        }
        const QString text =
            QString::fromUtf8(current == Section::Information || current == Section::Changelog
                                  ? line
                                  : trimmedOfControls(line));
        switch (current) {
        case Section::None:
            continue;
        case Section::Information:
            record.information.append(text);
            continue;
        case Section::Changelog:
            record.changelog.append(text);
            continue;
        case Section::Authors:
            record.authors = text;
            break;
        case Section::ModVersion:
            record.modVersion = text;
            break;
        case Section::Date:
            record.date = text;
            break;
        case Section::WotVersion:
            record.wotVersion = text;
            break;
        case Section::ModName:
            record.modName = text;
            break;
        }
        current = Section::None;
    }
    return record;
}

bool ReadAddonInfoFile(const QString& path, InfoText& record) {
    // A file that exists but cannot be read, or is no regular file, counts as missing, so
    // start-up always completes.
    const std::optional<QByteArray> bytes = readRegularFile(path, MaxInfoFile);
    if (!bytes)
        return false;
    record = readInfoText(*bytes, std::move(record));
    return true;
}

} // namespace veltram
