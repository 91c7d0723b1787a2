/*
 * Finds the game folder and derives from it the mod folder, the settings path and the client
 * version. FindGameDir searches for the folder, while UseGameDir takes one it is given; either
 * fills GameDir, which is put in front of paths.xml and version.xml, so one of them comes before
 * the readers. ReadResModsDir then sets ResModsDir and, through BuildSettingsPath, SettingsPath.
 * The parsing functions work on bytes or name lists alone and touch neither disk nor registry.
 */
#include "game/gamepaths.h"

#include "xml/xmlfile.h"

#include <QDir>
#include <QFileInfo>

#ifdef _WIN32
#include <windows.h>
#endif

namespace veltram {

namespace {

// Must stay in lower case, because gameFolderFromMuiCache compares it with lowered names.
const QString GameExe = QStringLiteral("worldoftanks.exe");

#ifdef _WIN32
class WindowsRegistry final : public Registry {
public:
    // Gives nullopt when the key cannot be opened, but an empty list when it opens and holds no
    // values.
    std::optional<QStringList> valueNames(const QString& keyPath) const override {
        // The leading delimiter only says that the path starts at the hive.
        QString subKey = keyPath;
        if (subKey.startsWith(QLatin1Char('\\')))
            subKey.remove(0, 1);
        HKEY key = nullptr;
        if (RegOpenKeyExW(HKEY_CURRENT_USER, reinterpret_cast<LPCWSTR>(subKey.utf16()), 0, KEY_READ,
                          &key) != ERROR_SUCCESS)
            return std::nullopt;
        QStringList names;
        std::wstring buffer(32768, L'\0');
        for (DWORD index = 0;; ++index) {
            // RegEnumValueW overwrites the length with that of the name it read, so the full
            // capacity is set again on every round.
            DWORD length = static_cast<DWORD>(buffer.size());
            const LONG status = RegEnumValueW(key, index, buffer.data(), &length, nullptr, nullptr,
                                              nullptr, nullptr);
            if (status != ERROR_SUCCESS)
                break;
            names << QString::fromWCharArray(buffer.data(), static_cast<int>(length));
        }
        RegCloseKey(key);
        return names;
    }
};
#else
class NoRegistry final : public Registry {
public:
    std::optional<QStringList> valueNames(const QString&) const override { return std::nullopt; }
};
#endif

bool isNameDelimiter(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

// Only A to Z are lowered: a locale-aware lowering could make other names match.
QString asciiLower(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lowered;
}

} // namespace

const Registry& systemRegistry() {
#ifdef _WIN32
    static const WindowsRegistry registry;
#else
    static const NoRegistry registry;
#endif
    return registry;
}

// Splits each name behind its last delimiter and compares only the file name. For
// "D:\WoT\WorldOfTanks.exe" the cut moves from 23 down to 7, giving "D:\WoT\" with its delimiter
// kept, so a file name can be appended directly. The first match wins; an empty result means no
// folder.
QString gameFolderFromMuiCache(const QStringList& valueNames) {
    for (const QString& name : valueNames) {
        qsizetype cut = name.size();
        while (cut > 0 && !isNameDelimiter(name.at(cut - 1)))
            --cut;
        if (asciiLower(name.mid(cut)) == GameExe)
            return name.left(cut);
    }
    return {};
}

// An empty GameDir stands for the current folder, which is tried first. The question is asked only
// when the registry yields no folder, and a cancelled one leaves GameDir empty.
bool FindGameDir(GamePaths& paths, const Registry& registry, const FolderQuestion& askFolder) {
    if (QFileInfo::exists(GameExe)) {
        paths.GameDir.clear();
    } else {
        const std::optional<QStringList> names = registry.valueNames(MuiCacheKey);
        paths.GameDir = names ? gameFolderFromMuiCache(*names) : QString();
        if (paths.GameDir.isEmpty()) {
            const QString chosen = askFolder ? askFolder() : QString();
            if (!chosen.isEmpty())
                paths.GameDir = chosen + QLatin1Char('/');
        }
    }
    // Checked again for every source, since a recorded or chosen folder need not hold the game.
    return QFileInfo::exists(paths.GameDir + GameExe);
}

bool UseGameDir(GamePaths& paths, const QString& folder) {
    paths.GameDir = folder;
    // An empty folder stays empty: it already means the current folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) &&
        !folder.endsWith(QDir::separator()))
        paths.GameDir += QLatin1Char('/');
    return QFileInfo::exists(paths.GameDir + GameExe);
}

// On failure both ResModsDir and SettingsPath keep their previous values.
bool ReadResModsDir(GamePaths& paths) {
    const std::optional<QByteArray> bytes =
        readFileBytes(paths.GameDir + QStringLiteral("paths.xml"));
    const std::optional<QString> resModsDir = bytes ? resModsDirFromPathsXml(*bytes) : std::nullopt;
    if (!resModsDir)
        return false;
    paths.ResModsDir = *resModsDir;
    BuildSettingsPath(paths);
    return true;
}

std::optional<QString> resModsDirFromPathsXml(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return std::nullopt;
    // pugixml returns null nodes for missing children, so the chain needs just the one check on
    // the text. Of several Path elements the first counts: "./res_mods/1.2" becomes
    // "res_mods/1.2/".
    const pugi::xml_node path = doc.document_element().child("Paths").child("Path");
    const pugi::xml_node text = path.first_child();
    if (!text)
        return std::nullopt;
    // The path is written behind a two-character prefix such as "./", whatever it holds.
    return QString::fromUtf8(text.value()).mid(2) + QLatin1Char('/');
}

// Relies on ResModsDir ending in a slash, and must run again whenever that changes.
void BuildSettingsPath(GamePaths& paths) {
    paths.SettingsPath =
        paths.ResModsDir + QStringLiteral("scripts/client/gui/mods/VELTRAM/VELTRAM.xml");
}

QString ReadClientVersion(const GamePaths& paths) {
    const std::optional<QByteArray> bytes =
        readFileBytes(paths.GameDir + QStringLiteral("version.xml"));
    return bytes ? clientVersionFromVersionXml(*bytes) : QString();
}

QString clientVersionFromVersionXml(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return {};
    // A missing element reads as an empty string, the same result as for unreadable XML.
    return QString::fromUtf8(doc.document_element().child("version").first_child().value());
}

} // namespace veltram
