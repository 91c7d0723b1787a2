/*
 * Gathers client folders from the traces launchers leave: registry values, pointer files,
 * preferences and Steam's own lists. Readers turn raw bytes into paths as the launcher wrote them,
 * a PathMapper turns each into a path of this system or into an empty one, and a single Found
 * object checks the result on disk and drops repeats. The same game centre readers serve Windows
 * and each Wine prefix, with only the mapper changed. The order in which detectInstallations runs
 * its sources is the order of the result, except that selected clients move to the front at the
 * end.
 */
#include "game/installations.h"

#include "files/filenames.h"
#include "files/regularfile.h"
#include "game/keyvalues.h"
#include "xml/xmlfile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>
#include <algorithm>
#include <functional>
#include <tuple>

namespace veltram {

namespace {

// Real files of one path are a few hundred bytes, the others some kilobytes.
constexpr qint64 MaxPathFile = 64 * 1024;
constexpr qint64 MaxDataFile = 4 * 1024 * 1024;
// No listing and no file is followed further than this.
constexpr int MaxEntries = 1024;

// Used in two places that must agree: the manifest's file name, "appmanifest_1407200.acf", and the
// key looked up in a library's "apps" block.
const QString SteamAppId = QStringLiteral("1407200");
// The folder below "common" to try when the manifest is missing or has no usable "installdir".
const QString DefaultInstallDir = QStringLiteral("World of Tanks");
const QString LestaIconKey = QStringLiteral("\\Software\\Classes\\lgc\\DefaultIcon");
const QStringList GameCentreFolders{QStringLiteral("Wargaming.net/GameCenter"),
                                    QStringLiteral("Wargaming.net/GameCenter for Steam"),
                                    QStringLiteral("360 Wargaming/GameCenter")};

// Turns a path read from a launcher's file into a path of this system; empty when it names
// nothing here.
using PathMapper = std::function<QString(const QString&)>;

// A path of this system as it stands. A network path is not followed: reaching it would make
// a connection to whatever server a file names.
QString localPath(const QString& path) {
    // Separators are converted first, so that on Windows "\\server\share" becomes "//server/share"
    // and the test below catches it. A relative path is refused as well, since it would depend on
    // the process's current folder.
    const QString local = QDir::fromNativeSeparators(path);
    if (local.startsWith(QLatin1String("//")) || !QDir::isAbsolutePath(local))
        return {};
    // Cleaning also removes a closing delimiter, which detectInstallations relies on when it looks
    // at the last part of a path.
    return QDir::cleanPath(local);
}

// Limited to ASCII because a drive is named by A to Z; QChar::isLetter would also accept letters
// of other scripts.
bool isAsciiLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A Windows path inside a Wine prefix: through the prefix's link for its drive, or drive_c
// for C: when that link is missing. Wine finds names without case, so each part is too.
QString pathInPrefix(const QString& prefix, const QString& windowsPath) {
    // With prefix "/home/p/.wine", the path "C:\Games\WoT" becomes "/home/p/.wine/dosdevices/c:"
    // followed by the names on disk that match "Games" and "WoT".
    QString path = windowsPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The long-path form "\\?\C:\Games" reads "//?/C:/Games" by now; without its first four
    // characters it is an ordinary drive path.
    if (path.startsWith(QLatin1String("//?/")))
        path.remove(0, 4);
    // Only a bare drive or a full path from its root passes. "C:Games" is relative to the drive's
    // current folder, which has no meaning here, and is refused.
    if (path.size() < 2 || !isAsciiLetter(path.at(0)) || path.at(1) != QLatin1Char(':') ||
        (path.size() > 2 && path.at(2) != QLatin1Char('/')))
        return {};
    // The links below dosdevices have lower-case names, and file names here may be case-sensitive.
    const QString drive = asciiLower(path.left(1));
    QString result = prefix + QStringLiteral("/dosdevices/") + drive + QLatin1Char(':');
    // The check follows the link, so one whose target is gone counts as missing too. Only C: has a
    // fallback; any other drive then leads nowhere.
    if (!QFileInfo::exists(result)) {
        if (drive != QLatin1String("c"))
            return {};
        result = prefix + QStringLiteral("/drive_c");
    }
    const QString parts = QDir::cleanPath(QLatin1Char('/') + path.mid(2));
    for (const QString& part : parts.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        // Each part is looked up in the folder found so far, so the parts must be resolved from
        // left to right. A part without a match is kept as written; the path then does not exist
        // and Found::add ignores it.
        const QString found = gameFile(result + QLatin1Char('/'), part);
        result = found.isEmpty() ? result + QLatin1Char('/') + part : found;
    }
    return result;
}

// Refuses whatever could make a joined path leave its parent folder: separators, the dot names, a
// drive's colon and an embedded NUL. An empty name is refused too, as it would stand for the
// parent itself.
bool isPlainFolderName(const QString& name) {
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')) &&
           !name.contains(QLatin1Char(':')) && !name.contains(QChar());
}

// The entries of a folder by name, at most MaxEntries of them.
QStringList listed(const QString& folder, QDir::Filters filters) {
    // Sorting by name makes the cut at MaxEntries, and so the order of the clients found,
    // independent of the order in which the file system returns entries.
    QStringList names = QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::Name);
    if (names.size() > MaxEntries)
        names.resize(MaxEntries);
    return names;
}

// Folders by their canonical path, so that two names of one folder count once.
class SeenFolders {
public:
    // The canonical path of a folder not seen before; empty for one seen, or for no folder.
    QString firstSight(const QString& path) {
        const QFileInfo info(path);
        // canonicalFilePath resolves links, so a linked folder and its target give the same
        // string. A path that is empty or names a file gives an empty one.
        const QString folder = info.isDir() ? info.canonicalFilePath() : QString();
        if (folder.isEmpty() || seen_.contains(folder))
            return {};
        seen_.insert(folder);
        return folder;
    }

private:
    QSet<QString> seen_;
};

// The clients found so far, each folder checked on disk once.
class Found {
public:
    // Takes any path, also the empty one a mapper returns for a path it refuses. The order of the
    // calls becomes the order of the clients, apart from the selected ones.
    void add(const QString& path, bool selected = false) {
        const QFileInfo info(path);
        const QString folder = info.isDir() ? info.canonicalFilePath() : QString();
        if (folder.isEmpty())
            return;
        // The lookup comes before the limit below, so a folder already known can still be marked
        // as selected when the index is full. The mark is only ever set here: a later call without
        // it does not take it back.
        if (const auto known = index_.constFind(folder); known != index_.cend()) {
            // A client seen first as a working folder may be a launcher's choice too.
            if (*known >= 0 && selected)
                clients_[std::size_t(*known)].selected = true;
            return;
        }
        // The index also counts folders that turned out to hold no client, so this bounds the
        // number of folders examined and not just the clients returned.
        if (index_.size() >= MaxEntries)
            return;
        const QString inside = folder + QLatin1Char('/');
        if (holdsGameProgram(inside) && !gameFile(inside, QStringLiteral("paths.xml")).isEmpty()) {
            // The index is taken before push_back, when the vector's size is the position the new
            // client will get.
            index_.insert(folder, qsizetype(clients_.size()));
            clients_.push_back({folder, selected, {}});
        } else {
            // Remembering the failure keeps a folder named by several launchers from being
            // examined again.
            index_.insert(folder, -1);
        }
    }

    // The clients with their facts, the launchers' choices first.
    std::vector<Installation> take() {
        // Facts are read only now, once for each distinct client, however many launchers named it.
        for (Installation& client : clients_)
            client.facts = readClientFacts(client.folder + QLatin1Char('/'));
        // A stable partition keeps the order of discovery within both groups: A, B selected, C, D
        // selected becomes B, D, A, C.
        std::stable_partition(clients_.begin(), clients_.end(),
                              [](const Installation& client) { return client.selected; });
        // A member is not moved from by a plain return, hence the explicit move. It empties
        // clients_ while index_ still holds positions in it, so this must be the last call on the
        // object.
        return std::move(clients_);
    }

private:
    std::vector<Installation> clients_;
    // Each folder looked at: its client's index, or -1 for a folder without a client.
    QHash<QString, qsizetype> index_;
};

// The folders that exist, each once, the first by its own name.
QStringList existingOnce(const QStringList& folders) {
    // The path returned is the one given and not its canonical form; the canonical form serves
    // only for comparison. For a folder and a link to it, the one listed first stays.
    QStringList kept;
    SeenFolders seen;
    for (const QString& folder : folders) {
        if (!seen.firstSight(folder).isEmpty())
            kept << folder;
    }
    return kept;
}

void readPreferences(const QString& launcher, const PathMapper& toLocal, Found& found) {
    if (const std::optional<QByteArray> preferences =
            readRegularFile(launcher + QStringLiteral("/preferences.xml"), MaxDataFile)) {
        // The selected client usually appears among the working folders as well. Added first, it
        // enters with its mark, and the second mention ends at Found's index.
        const LauncherClients clients = clientsFromPreferences(*preferences);
        if (!clients.selected.isEmpty())
            found.add(toLocal(clients.selected), true);
        for (const QString& client : clients.folders)
            found.add(toLocal(client));
    }
}

// Wargaming's game centre and its variants.
void readGameCentre(const QString& programData, const PathMapper& toLocal, Found& found) {
    for (const QString& name : GameCentreFolders) {
        const QString base = programData + QLatin1Char('/') + name;
        // The pointer file leads to the launcher's folder and its preferences. The "apps" records
        // further down are read whether or not this file exists, so either source alone is enough.
        if (const std::optional<QByteArray> pathFile =
                readRegularFile(base + QStringLiteral("/data/wgc_path.dat"), MaxPathFile)) {
            const QString centre = toLocal(launcherFolderFromPathFile(*pathFile));
            if (!centre.isEmpty())
                readPreferences(centre, toLocal, found);
        }
        const QString apps = base + QStringLiteral("/apps/");
        for (const QString& app : listed(apps, QDir::Dirs)) {
            const QString folder = apps + app + QLatin1Char('/');
            for (const QString& file : listed(folder, QDir::Files | QDir::Hidden)) {
                // One file holds one path. Letters are compared without case, so "WOT.A" and
                // "wot.a" both count, while "wot" without the dot does not.
                if (!asciiLower(file).startsWith(QLatin1String("wot.")))
                    continue;
                if (const std::optional<QByteArray> bytes =
                        readRegularFile(folder + file, MaxPathFile))
                    found.add(toLocal(firstLine(*bytes)));
            }
        }
    }
}

// Lesta's game centre: the folder that its pointer file names; without that file, the one
// that its icon's registry entry names, then its two default folders. The folder counts only
// when it holds the launcher's program.
void readLestaCentre(const QString& programData, const QString& defaultIcon,
                     const PathMapper& toLocal, Found& found) {
    // Candidates are in order of preference, and the first that holds "lgc.exe" ends the search,
    // even if its preferences name no client.
    QStringList candidates;
    if (const std::optional<QByteArray> pathFile = readRegularFile(
            programData + QStringLiteral("/Lesta/GameCenter/data/lgc_path.dat"), MaxPathFile)) {
        // A pointer file that can be read is final: if it names a wrong folder, neither the icon
        // nor the defaults are tried.
        candidates << toLocal(launcherFolderFromPathFile(*pathFile));
    } else {
        if (!defaultIcon.isEmpty())
            candidates << toLocal(folderFromDefaultIcon(defaultIcon));
        // The first default is built from programData, already a path of this system. The second
        // is a Windows path and must go through the mapper, which redirects it on Windows and
        // places it inside the prefix under Wine.
        candidates << programData + QStringLiteral("/Lesta/GameCenter")
                   << toLocal(QStringLiteral("C:\\Program Files (x86)\\Lesta\\GameCenter"));
    }
    for (const QString& launcher : candidates) {
        if (!launcher.isEmpty() &&
            !gameFile(launcher + QLatin1Char('/'), QStringLiteral("lgc.exe")).isEmpty()) {
            readPreferences(launcher, toLocal, found);
            return;
        }
    }
}

// Turns Steam's own folders into the list of all libraries, each once. When a library is met
// several times, the holdsGame of the first mention stays.
std::vector<SteamLibrary> steamLibraries(const QStringList& steamFolders) {
    std::vector<SteamLibrary> libraries;
    SeenFolders seen;
    const auto add = [&](const QString& path, std::optional<bool> holdsGame) {
        if (libraries.size() < std::size_t(MaxEntries) && !seen.firstSight(path).isEmpty())
            libraries.push_back({path, holdsGame});
    };
    for (const QString& steam : steamFolders) {
        if (const std::optional<QByteArray> bytes = readRegularFile(
                steam + QStringLiteral("/steamapps/libraryfolders.vdf"), MaxDataFile)) {
            if (const auto listedLibraries = steamLibrariesFromVdf(*bytes)) {
                // Listed libraries go in before Steam's own folder. If the list names that folder
                // too, its known true or false is kept, and the later addition with an unknown
                // state is dropped as already seen.
                for (const SteamLibrary& library : *listedLibraries)
                    add(localPath(library.path), library.holdsGame);
            }
        }
        // The old form leaves Steam's own folder out.
        add(steam, std::nullopt);
    }
    return libraries;
}

void readSteamLibrary(const SteamLibrary& library, Found& found) {
    // holdsGame has three states. False ends here; true goes on even without a manifest; unknown
    // goes on only with one. The comparison holds just for a present false, whereas
    // "!library.holdsGame" below asks whether the state is unknown.
    if (library.holdsGame == false)
        return;
    const QString steamapps = library.path + QStringLiteral("/steamapps/");
    const std::optional<QByteArray> manifest = readRegularFile(
        steamapps + QStringLiteral("appmanifest_") + SteamAppId + QStringLiteral(".acf"),
        MaxDataFile);
    if (!library.holdsGame && !manifest)
        return;
    const QString installDir =
        (manifest ? installDirFromManifest(*manifest) : std::nullopt).value_or(DefaultInstallDir);
    // The name is outside input: it may only name a folder inside "common".
    if (isPlainFolderName(installDir))
        found.add(steamapps + QStringLiteral("common/") + installDir);
}

// Needs the libraries because Proton keeps its prefixes inside them. With no home folder, as on
// Windows, the result is empty and the Wine part of the search does nothing.
QStringList winePrefixes(const QString& home, const std::vector<SteamLibrary>& libraries) {
    QStringList prefixes;
    if (home.isEmpty())
        return prefixes;
    prefixes << home + QStringLiteral("/.wine");
    // Lutris's default: a prefix for each game below ~/Games.
    const QString games = home + QStringLiteral("/Games/");
    for (const QString& name : listed(games, QDir::Dirs | QDir::Hidden)) {
        // A folder here need not be a prefix, so only one with a drive_c folder is taken.
        if (QFileInfo(games + name + QStringLiteral("/drive_c")).isDir())
            prefixes << games + name;
    }
    // Proton's prefix for each game that Steam runs.
    for (const SteamLibrary& library : libraries) {
        const QString compat = library.path + QStringLiteral("/steamapps/compatdata/");
        // "pfx" is appended without a check, since existingOnce drops the prefixes that do not
        // exist.
        for (const QString& app : listed(compat, QDir::Dirs))
            prefixes << compat + app + QStringLiteral("/pfx");
    }
    const QString bottles = home + QStringLiteral("/.local/share/bottles/bottles/");
    for (const QString& name : listed(bottles, QDir::Dirs | QDir::Hidden))
        prefixes << bottles + name;
    // PortProton: a prefix for each launcher, such as LGC for Lesta's.
    const QString portProton =
        home + QStringLiteral("/.local/share/PortWINE/PortProton/data/prefixes/");
    for (const QString& name : listed(portProton, QDir::Dirs | QDir::Hidden)) {
        if (QFileInfo(portProton + name + QStringLiteral("/drive_c")).isDir())
            prefixes << portProton + name;
    }
    return existingOnce(prefixes);
}

} // namespace

// Fields that do not apply to the platform stay empty, and detectInstallations skips the sources
// that depend on them.
InstallationPlaces systemInstallationPlaces() {
    InstallationPlaces places;
    places.registry = &systemRegistry();
#ifdef Q_OS_WIN
    places.programData = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramData"));
    places.programFiles = QDir::fromNativeSeparators(qEnvironmentVariable("ProgramFiles(x86)"));
#else
    places.home = QDir::homePath();
#endif
    return places;
}

std::vector<Installation> detectInstallations(const InstallationPlaces& places) {
    Found found;
    if (places.registry) {
        if (const std::optional<QStringList> names = places.registry->valueNames(MuiCacheKey)) {
            for (const QString& folder : gameFoldersFromNewerMuiCache(*names)) {
                // Newer clients keep their program in win64 or win32 beside the launcher.
                const QString local = localPath(folder);
                // The folder arrives with a closing delimiter, which localPath has removed;
                // otherwise fileName() would be empty. "C:\Games\WoT\win64\" becomes
                // "C:/Games/WoT/win64" and then "C:/Games/WoT", where paths.xml is expected.
                const QString name = asciiLower(QFileInfo(local).fileName());
                found.add(name == QLatin1String("win64") || name == QLatin1String("win32")
                              ? QFileInfo(local).path()
                              : local);
            }
        }
    }

    QStringList steamFolders;
    QString lestaIcon;
    if (places.registry) {
        // Steam's entry for the user is asked first, then the machine-wide one in the registry's
        // 32-bit view. Both may name the same folder; existingOnce merges them later.
        for (const auto& [hive, key, value] :
             {std::tuple{RegistryHive::CurrentUser, QStringLiteral("\\Software\\Valve\\Steam"),
                         QStringLiteral("SteamPath")},
              std::tuple{RegistryHive::LocalMachine,
                         QStringLiteral("\\SOFTWARE\\Wow6432Node\\Valve\\Steam"),
                         QStringLiteral("InstallPath")}}) {
            if (const std::optional<QString> folder =
                    places.registry->stringValue(hive, key, value))
                steamFolders << localPath(*folder);
        }
        lestaIcon = places.registry->stringValue(RegistryHive::CurrentUser, LestaIconKey, QString())
                        .value_or(QString());
    }
    if (!places.home.isEmpty()) {
        // These often are links to one another, which existingOnce resolves, so that one Steam is
        // not read several times.
        for (const char* steam : {"/.local/share/Steam", "/.steam/steam",
                                  "/.var/app/com.valvesoftware.Steam/.local/share/Steam"})
            steamFolders << places.home + QLatin1String(steam);
    }
    // Worked out here because winePrefixes needs the libraries. Their own clients are added only
    // at the end, which puts Steam last in the result.
    const std::vector<SteamLibrary> libraries = steamLibraries(existingOnce(steamFolders));

    if (!places.programData.isEmpty()) {
        readGameCentre(places.programData, localPath, found);
        // This system's C:\Program Files (x86) is where %ProgramFiles(x86)% says.
        const QString programFiles = places.programFiles;
        readLestaCentre(
            places.programData, lestaIcon,
            [&programFiles](const QString& path) {
                const QString local = localPath(path);
                const QString x86 = QStringLiteral("C:/Program Files (x86)");
                // The character after the prefix must be a separator, so "C:/Program Files (x86)2"
                // is left alone. With programFiles "D:/Apps", "C:/Program Files
                // (x86)/Lesta/GameCenter" becomes "D:/Apps/Lesta/GameCenter". The size test stands
                // before at(), whose index must lie within the string.
                if (!programFiles.isEmpty() && local.startsWith(x86, Qt::CaseInsensitive) &&
                    (local.size() == x86.size() || local.at(x86.size()) == QLatin1Char('/')))
                    return QDir::cleanPath(programFiles + local.mid(x86.size()));
                return local;
            },
            found);
    }
    for (const QString& prefix : winePrefixes(places.home, libraries)) {
        // Holds the prefix by reference, so the mapper must not outlive this turn of the loop; the
        // readers use it only during their calls.
        const PathMapper inPrefix = [&prefix](const QString& path) {
            return pathInPrefix(prefix, path);
        };
        const QString programData = prefix + QStringLiteral("/drive_c/ProgramData");
        readGameCentre(programData, inPrefix, found);
        readLestaCentre(programData, QString(), inPrefix, found);
    }

    for (const SteamLibrary& library : libraries)
        readSteamLibrary(library, found);
    return found.take();
}

QStringList gameFoldersFromNewerMuiCache(const QStringList& valueNames) {
    static const QStringList Endings{QStringLiteral(".FriendlyAppName"),
                                     QStringLiteral(".ApplicationCompany")};
    QStringList folders;
    for (const QString& name : valueNames) {
        for (const QString& ending : Endings) {
            if (!name.endsWith(ending))
                continue;
            // Names are passed one at a time because gameFolderFromMuiCache returns just the first
            // match of a list. "C:\WoT\WorldOfTanks.exe.FriendlyAppName" loses its ending and
            // yields "C:\WoT\". The two endings usually occur for the same program, hence the test
            // for duplicates.
            const QString folder = gameFolderFromMuiCache({name.chopped(ending.size())});
            if (!folder.isEmpty() && !folders.contains(folder))
                folders << folder;
        }
    }
    return folders;
}

QString firstLine(const QByteArray& bytes) {
    QString text;
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const bool little = bytes.startsWith("\xFF\xFE");
        QString units;
        // Reads whole pairs only, so an odd last byte is ignored. In little-endian order the bytes
        // 43 00 give "C"; in big-endian order 00 43 does.
        for (qsizetype i = 2; i + 1 < bytes.size(); i += 2) {
            const auto low = uchar(bytes.at(little ? i : i + 1));
            const auto high = uchar(bytes.at(little ? i + 1 : i));
            units += QChar(char16_t(high << 8 | low));
        }
        text = units;
    } else {
        text = QString::fromUtf8(bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes);
    }
    const qsizetype end = text.indexOf(QLatin1Char('\n'));
    if (end >= 0)
        text.truncate(end);
    // Cut before trimming, so that spaces in front of the NUL go as well. Trimming also takes the
    // carriage return of a Windows line end.
    if (const qsizetype nul = text.indexOf(QChar()); nul >= 0)
        text.truncate(nul);
    return text.trimmed();
}

QString launcherFolderFromPathFile(const QByteArray& bytes) {
    QString path = firstLine(bytes);
    if (asciiLower(path).endsWith(QLatin1String(".exe"))) {
        // Either separator may come last, so the later of the two counts. "C:\Lesta\lgc.exe" gives
        // "C:\Lesta"; a program name without a folder gives an empty path.
        const qsizetype cut =
            std::max(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char('/')));
        path = cut < 0 ? QString() : path.left(cut);
    }
    return path;
}

QString folderFromDefaultIcon(const QString& value) {
    QString path = value.trimmed();
    // The icon's index after the last comma, such as ",0" or ",-101".
    if (const qsizetype comma = path.lastIndexOf(QLatin1Char(',')); comma >= 0) {
        bool number = false;
        path.mid(comma + 1).trimmed().toInt(&number);
        if (number)
            path.truncate(comma);
    }
    path = path.trimmed();
    // Quotes surround the path but not the index, so they can be removed only after the index is
    // gone: "C:\Lesta\lgc.exe",0 in the registry ends as C:\Lesta.
    if (path.size() >= 2 && path.startsWith(QLatin1Char('"')) && path.endsWith(QLatin1Char('"')))
        path = path.mid(1, path.size() - 2);
    return launcherFolderFromPathFile(path.toUtf8());
}

LauncherClients clientsFromPreferences(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return {};
    // The element names are the launchers' own; the root's name differs between them.
    const pugi::xml_node manager =
        doc.document_element().child("application").child("games_manager");
    LauncherClients clients;
    const auto text = [](const pugi::xml_node element) {
        return QString::fromUtf8(element.child_value()).trimmed();
    };
    clients.selected = text(manager.child("selectedGames").child("WOT"));
    for (const pugi::xml_node game : manager.child("games").children("game")) {
        if (clients.folders.size() >= MaxEntries)
            break;
        if (const QString folder = text(game.child("working_dir")); !folder.isEmpty())
            clients.folders << folder;
    }
    return clients;
}

std::optional<std::vector<SteamLibrary>> steamLibrariesFromVdf(const QByteArray& bytes) {
    const std::optional<std::vector<KeyValue>> entries = parseKeyValues(bytes);
    if (!entries || entries->empty())
        return std::nullopt;
    // Only the first entry is considered, and its key must fit in any case of its letters. A
    // fitting file without libraries gives an empty list, which differs from nothing.
    const KeyValue& top = entries->front();
    if (!top.isBlock || asciiLower(top.key) != QLatin1String("libraryfolders"))
        return std::nullopt;
    std::vector<SteamLibrary> libraries;
    for (const KeyValue& entry : top.children) {
        // Libraries have numbers as keys; other entries at this level are settings and are
        // skipped. The first test keeps an empty key from passing as a number.
        bool numbered = !entry.key.isEmpty();
        for (const QChar c : entry.key)
            numbered = numbered && c.isDigit();
        if (!numbered)
            continue;
        // The old form is a plain pair such as "1" "D:\\Games", where the value is the path and
        // nothing is known about the games.
        if (!entry.isBlock) {
            if (!entry.value.isEmpty())
                libraries.push_back({entry.value, std::nullopt});
            continue;
        }
        const KeyValue* path = entry.child(QStringLiteral("path"));
        if (!path || path->isBlock || path->value.isEmpty())
            continue;
        const KeyValue* apps = entry.child(QStringLiteral("apps"));
        std::optional<bool> holdsGame;
        // Without an "apps" block the state stays unknown, so readSteamLibrary looks for a
        // manifest instead of ruling the library out.
        if (apps && apps->isBlock)
            holdsGame = apps->child(SteamAppId) != nullptr;
        libraries.push_back({path->value, holdsGame});
    }
    return libraries;
}

// The name is returned as the file has it; readSteamLibrary checks it before joining it to a path.
std::optional<QString> installDirFromManifest(const QByteArray& bytes) {
    const std::optional<std::vector<KeyValue>> entries = parseKeyValues(bytes);
    if (!entries || entries->empty() || !entries->front().isBlock ||
        asciiLower(entries->front().key) != QLatin1String("appstate"))
        return std::nullopt;
    const KeyValue* installDir = entries->front().child(QStringLiteral("installdir"));
    if (!installDir || installDir->isBlock || installDir->value.isEmpty())
        return std::nullopt;
    return installDir->value;
}

} // namespace veltram
