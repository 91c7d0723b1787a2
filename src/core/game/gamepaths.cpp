/*
 * Finds the game folder and reads from its XML files where mods go and which version the client
 * has. FindGameDir tries the current folder, then the program paths Windows remembers in the
 * registry, then the caller's question; useGameDir takes a folder already known. Both leave
 * GameDir empty or ending in a delimiter, which the later steps need because they join names to it
 * directly. ReadResModsDir and ReadClientVersion therefore come after GameDir is set. File lookups
 * go through gameFile, which forgives a different case in names.
 */
#include "game/gamepaths.h"

#include "files/filenames.h"
#include "files/regularfile.h"
#include "xml/xmlfile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

#ifdef _WIN32
#include <windows.h>
#endif

namespace veltram {

namespace {

// The client's program: Wargaming's clients and Lesta's before 1.32 name it WorldOfTanks.exe,
// Lesta's from 1.32 on Tanki.exe.
const QStringList GameExes{QStringLiteral("worldoftanks.exe"), QStringLiteral("tanki.exe")};

// paths.xml and version.xml hold a few lines; anything far larger is no file of the game's.
constexpr qint64 MaxGameFile = 4 * 1024 * 1024;

#ifdef _WIN32
class WindowsRegistry final : public Registry {
public:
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
            // RegEnumValueW overwrites length with the size of the name it found, so it is set
            // back to the full buffer on each turn.
            DWORD length = static_cast<DWORD>(buffer.size());
            const LONG status = RegEnumValueW(key, index, buffer.data(), &length, nullptr, nullptr,
                                              nullptr, nullptr);
            // The end of the list and a failure both stop the loop; the names gathered so far are
            // returned.
            if (status != ERROR_SUCCESS)
                break;
            names << QString::fromWCharArray(buffer.data(), static_cast<int>(length));
        }
        RegCloseKey(key);
        return names;
    }

    std::optional<QString> stringValue(RegistryHive hive, const QString& keyPath,
                                       const QString& name) const override {
        QString subKey = keyPath;
        if (subKey.startsWith(QLatin1Char('\\')))
            subKey.remove(0, 1);
        const HKEY root =
            hive == RegistryHive::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
        // A path is short; a longer text is no path.
        std::wstring buffer(32768, L'\0');
        // RegGetValueW counts in bytes, not characters. A text that doesn't fit the buffer makes
        // the call fail, and the value counts as absent.
        DWORD bytes = static_cast<DWORD>(buffer.size() * sizeof(wchar_t));
        if (RegGetValueW(root, reinterpret_cast<LPCWSTR>(subKey.utf16()),
                         reinterpret_cast<LPCWSTR>(name.utf16()), RRF_RT_REG_SZ, nullptr,
                         buffer.data(), &bytes) != ERROR_SUCCESS)
            return std::nullopt;
        // The count includes the closing NUL.
        const qsizetype length = qsizetype(bytes / sizeof(wchar_t));
        // For "C:\" bytes is 8, length 4, and 3 characters are taken.
        return QString::fromWCharArray(buffer.data(), length > 0 ? length - 1 : 0);
    }
};
#else
// Answers as if the key were absent, so that FindGameDir goes on to ask for the folder.
// stringValue is inherited from Registry and gives nothing either.
class NoRegistry final : public Registry {
public:
    std::optional<QStringList> valueNames(const QString&) const override { return std::nullopt; }
};
#endif

bool isNameDelimiter(QChar c) {
    return c == QLatin1Char('\\') || c == QLatin1Char('/') || c == QLatin1Char(':');
}

} // namespace

std::optional<QString> Registry::stringValue(RegistryHive, const QString&, const QString&) const {
    return std::nullopt;
}

// folder must be empty or end in a delimiter, as name is appended as it stands. The result carries
// the spelling found on disk when only the case differed, and is empty when nothing matches.
QString gameFile(const QString& folder, const QString& name) {
    const QString exact = folder + name;
    if (QFileInfo::exists(exact))
        return exact;
    // Linux keeps the case of names; the game's own files are named as on Windows, where
    // "WorldOfTanks.exe" and "worldoftanks.exe" are one file.
    const QString wanted = asciiLower(name);
    QStringList entries =
        QDir(folder.isEmpty() ? QStringLiteral(".") : folder)
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    // Settles which file wins when several names differ only in case: capitals sort first, so
    // "VERSION.XML" is taken before "Version.xml".
    std::sort(entries.begin(), entries.end());
    for (const QString& entry : entries) {
        if (entry.size() == name.size() && asciiLower(entry) == wanted)
            return folder + entry;
    }
    return {};
}

// The order of GameExes decides in a folder that holds both programs: worldoftanks.exe is found
// first.
QString gameProgram(const QString& folder) {
    for (const QString& name : GameExes) {
        if (QString file = gameFile(folder, name); !file.isEmpty())
            return file;
    }
    return {};
}

bool holdsGameProgram(const QString& folder) {
    return !gameProgram(folder).isEmpty();
}

// The object is built on the first call and lives until the program ends, so callers may keep the
// reference.
const Registry& systemRegistry() {
#ifdef _WIN32
    static const WindowsRegistry registry;
#else
    static const NoRegistry registry;
#endif
    return registry;
}

// The folder keeps its closing delimiter: "C:\Games\WorldOfTanks.exe" is cut at 9 and gives
// "C:\Games\". The first match wins; whether the folder still exists is left to FindGameDir's last
// check.
QString gameFolderFromMuiCache(const QStringList& valueNames) {
    for (const QString& name : valueNames) {
        qsizetype cut = name.size();
        while (cut > 0 && !isNameDelimiter(name.at(cut - 1)))
            --cut;
        if (GameExes.contains(asciiLower(name.mid(cut))))
            return name.left(cut);
    }
    return {};
}

bool FindGameDir(GamePaths& paths, const Registry& registry, const FolderQuestion& askFolder) {
    if (holdsGameProgram(QString())) {
        paths.GameDir.clear();
    } else {
        // No readable key and no matching name both end in an empty GameDir, the only case in
        // which askFolder is called. An empty answer leaves GameDir empty, and the result is then
        // false.
        const std::optional<QStringList> names = registry.valueNames(MuiCacheKey);
        paths.GameDir = names ? gameFolderFromMuiCache(*names) : QString();
        if (paths.GameDir.isEmpty()) {
            const QString chosen = askFolder ? askFolder() : QString();
            if (!chosen.isEmpty())
                paths.GameDir = chosen + QLatin1Char('/');
        }
    }
    return holdsGameProgram(paths.GameDir);
}

// GameDir is replaced even when the result is false, so a caller that wants the old folder back
// must keep it.
bool useGameDir(GamePaths& paths, const QString& folder) {
    paths.GameDir = folder;
    // An empty folder stays empty: it already means the current folder.
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')) &&
        !folder.endsWith(QDir::separator()))
        paths.GameDir += QLatin1Char('/');
    return holdsGameProgram(paths.GameDir);
}

// Nothing in paths changes on failure. SettingsPath is built from ResModsDir, so the two are set
// together, in that order.
bool ReadResModsDir(GamePaths& paths) {
    const QString file = gameFile(paths.GameDir, QStringLiteral("paths.xml"));
    const std::optional<QByteArray> bytes =
        file.isEmpty() ? std::nullopt : readRegularFile(file, MaxGameFile);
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
    const pugi::xml_node path = doc.document_element().child("Paths").child("Path");
    const pugi::xml_node text = path.first_child();
    if (!text)
        return std::nullopt;
    // The path is written behind a two-character prefix such as "./", whatever it holds.
    return QString::fromUtf8(text.value()).mid(2) + QLatin1Char('/');
}

void BuildSettingsPath(GamePaths& paths) {
    paths.SettingsPath =
        paths.ResModsDir + QStringLiteral("scripts/client/gui/mods/VELTRAM/VELTRAM.xml");
}

QString ReadClientVersion(const GamePaths& paths) {
    const QString file = gameFile(paths.GameDir, QStringLiteral("version.xml"));
    const std::optional<QByteArray> bytes =
        file.isEmpty() ? std::nullopt : readRegularFile(file, MaxGameFile);
    return bytes ? clientVersionFromVersionXml(*bytes) : QString();
}

QString clientVersionFromVersionXml(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return {};
    return QString::fromUtf8(doc.document_element().child("version").first_child().value());
}

} // namespace veltram
