#pragma once

#include "game/clientfacts.h"
#include "game/gamepaths.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace veltram {

// Where the launchers' records of the game are looked for.
struct InstallationPlaces {
    // The shell's MuiCache, Steam's folder and Lesta's launcher (Windows).
    const Registry* registry = nullptr;
    // The folder of the programs' shared data, %ProgramData% (Windows); empty for none.
    QString programData;
    // The 32-bit programs' folder, %ProgramFiles(x86)% (Windows); empty for none.
    QString programFiles;
    // The player's home folder, below which Wine prefixes and Steam are looked for (Linux);
    // empty for none.
    QString home;
};

// A client that a launcher records.
struct Installation {
    // The client's folder as a path of this system (inside a Wine prefix, its path here),
    // canonical, without a closing delimiter.
    QString folder;
    // Whether a launcher has it selected as its World of Tanks.
    bool selected = false;
    ClientFacts facts;
};

// This system's places: the registry and %ProgramData% on Windows, the home folder elsewhere.
InstallationPlaces systemInstallationPlaces();

// The clients that the launchers record: those a launcher has selected first, then in this
// order: the MuiCache names of newer Windows, Wargaming's game centre, Lesta's, Steam. Each
// holds a client's program and "paths.xml"; none comes twice. Every file read is outside input:
// what is missing, odd or too large is passed over.
std::vector<Installation> detectInstallations(const InstallationPlaces& places);

// The readers of the launchers' files, for any bytes.

// The program folders named by MuiCache names of the form "<program>.FriendlyAppName" or
// "<program>.ApplicationCompany" whose program is the game's, each ending in its delimiter.
QStringList gameFoldersFromNewerMuiCache(const QStringList& valueNames);

// The first line of a file that holds one path, without its line end: UTF-8, or UTF-16 after
// its byte-order mark; a closing NUL and the spaces around it are dropped.
QString firstLine(const QByteArray& bytes);

// The launcher's folder that lgc_path.dat or wgc_path.dat names: its first line, or the folder
// of the program that it names.
QString launcherFolderFromPathFile(const QByteArray& bytes);

// The folder in the value of a DefaultIcon key, such as "C:\Lesta\GameCenter\lgc.exe,0".
QString folderFromDefaultIcon(const QString& value);

// The clients in a game centre's preferences.xml, whatever its root element is called.
struct LauncherClients {
    // The launcher's choice for World of Tanks; empty for none.
    QString selected;
    // Every game's working folder, in the file's order.
    QStringList folders;
};
LauncherClients clientsFromPreferences(const QByteArray& bytes);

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
