#pragma once

#include "game/gamepaths.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veltram {

// Where the launchers' records of the game are looked for.
struct InstallationPlaces {
    // The shell's MuiCache and Steam's folder (Windows).
    const Registry* registry = nullptr;
    // The folder of the programs' shared data, %ProgramData% (Windows); empty for none.
    QString programData;
    // The player's home folder, below which Wine prefixes and Steam are looked for (Linux);
    // empty for none.
    QString home;
};

// This system's places: the registry and %ProgramData% on Windows, the home folder elsewhere.
InstallationPlaces systemInstallationPlaces();

// The game folders that the launchers record, in this order: the MuiCache names of newer
// Windows, the game centre, Steam. Each holds the game's program and "paths.xml"; none comes
// twice. Every file read is outside input: what is missing, odd or too large is passed over.
QStringList detectInstallations(const InstallationPlaces& places);

// The readers of the launchers' files, for any bytes.

// The program folders named by MuiCache names of the form "<program>.FriendlyAppName" or
// "<program>.ApplicationCompany" whose program is the game's, each ending in its delimiter.
QStringList gameFoldersFromNewerMuiCache(const QStringList& valueNames);

// The first line of a file that holds one path, without its line end.
QString firstLine(const QByteArray& bytes);

// The clients' folders in the game centre's preferences.xml: the selected one, then every
// game's working folder.
QStringList clientPathsFromPreferences(const QByteArray& bytes);

struct SteamLibrary {
    QString path;
    // Whether the library lists the game; unknown in the old form, which lists no apps.
    std::optional<bool> holdsGame;
};

// Steam's libraries in libraryfolders.vdf, current or old form; nothing when it is no such file.
std::optional<std::vector<SteamLibrary>> steamLibrariesFromVdf(const QByteArray& bytes);

// The "installdir" of the game's app manifest; nothing when it names none.
std::optional<QString> installDirFromManifest(const QByteArray& bytes);

} // namespace veltram
