#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace veltram {

// Where the game and the mod's settings file are. Set once at start-up, read afterwards.
struct GamePaths {
    // The game folder: empty for the process's current folder, else ending in a delimiter.
    QString GameDir;
    // The res_mods version folder relative to GameDir, ending in "/".
    QString ResModsDir;
    // The settings file relative to GameDir.
    QString SettingsPath;

    // GameDir + ResModsDir + relative, the way every file below res_mods is addressed.
    QString resMods(const QString& relative) const { return GameDir + ResModsDir + relative; }
    // GameDir + SettingsPath: the settings file to read and write.
    QString settingsFile() const { return GameDir + SettingsPath; }
};

enum class RegistryHive { CurrentUser, LocalMachine };

// Read-only access to the registry.
class Registry {
public:
    virtual ~Registry() = default;
    // The value names of a key below the current user's hive, in enumeration order; nothing
    // when the key cannot be opened.
    virtual std::optional<QStringList> valueNames(const QString& keyPath) const = 0;
    // The text of a string value; nothing when the key or the value is missing or no text.
    virtual std::optional<QString> stringValue(RegistryHive hive, const QString& keyPath,
                                               const QString& name) const;
};

// The real registry on Windows; elsewhere a registry whose keys never open.
const Registry& systemRegistry();

inline const QString MuiCacheKey =
    QStringLiteral("\\Software\\Classes\\Local Settings\\Software\\Microsoft\\Windows\\Shell\\"
                   "MuiCache");

// The folder part of the first MuiCache value name that names a client's program,
// "worldoftanks.exe" or "tanki.exe" in any case.
QString gameFolderFromMuiCache(const QStringList& valueNames);

// The path of the game's own file name in folder (empty for the current folder, else ending in
// a delimiter) as Windows finds it: the exact name, else one that differs only in the case of
// A to Z, the first in code-point order. Empty when there is none.
QString gameFile(const QString& folder, const QString& name);

// The path of the client's program in folder (as gameFile takes it): "worldoftanks.exe", else
// "tanki.exe", in any case of their letters. Empty when there is neither.
QString gameProgram(const QString& folder);

// True when folder holds a client's program, "worldoftanks.exe" or "tanki.exe".
bool holdsGameProgram(const QString& folder);

// Asks the player for the game folder; a null string when they cancel.
using FolderQuestion = std::function<QString()>;

// Finds the game folder: the current folder, then the shell's MuiCache, then the player.
// True when GameDir holds a client's program.
[[nodiscard]] bool FindGameDir(GamePaths& paths, const Registry& registry,
                               const FolderQuestion& askFolder);

// Takes a folder named by the player, such as one on the command line, as the game folder.
// True when it holds a client's program.
[[nodiscard]] bool useGameDir(GamePaths& paths, const QString& folder);

// Reads ResModsDir from the game's paths.xml and then builds SettingsPath.
[[nodiscard]] bool ReadResModsDir(GamePaths& paths);

// The res_mods version folder that paths.xml's bytes name; nothing when they name none.
std::optional<QString> resModsDirFromPathsXml(const QByteArray& bytes);

void BuildSettingsPath(GamePaths& paths);

// The text of version.xml's "version" element, whole; empty when it cannot be read.
QString ReadClientVersion(const GamePaths& paths);
QString clientVersionFromVersionXml(const QByteArray& bytes);

} // namespace veltram
