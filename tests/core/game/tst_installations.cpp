// Installations that the launchers record: the MuiCache of newer Windows, the game centre and
// Steam, natively and inside Wine prefixes, on real folder trees.
#include "game/installations.h"
#include "game/keyvalues.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace veltram;

namespace {

// Supplies the value names under MuiCacheKey and Steam's folder. The MuiCache key opens here even
// when the list is empty.
class FakeRegistry final : public Registry {
public:
    QStringList muiCache;
    QString steamPath;
    std::optional<QStringList> valueNames(const QString& keyPath) const override {
        // The explicit std::optional is needed: a QStringList and nullopt have no common type, so
        // the conditional would not compile without it.
        return keyPath == MuiCacheKey ? std::optional(muiCache) : std::nullopt;
    }
    std::optional<QString> stringValue(RegistryHive hive, const QString& keyPath,
                                       const QString& name) const override {
        // An empty steamPath counts as a value that does not exist, which is how a row says that
        // the registry knows no Steam.
        if (hive == RegistryHive::CurrentUser && keyPath == "\\Software\\Valve\\Steam" &&
            name == "SteamPath" && !steamPath.isEmpty())
            return steamPath;
        return std::nullopt;
    }
};

// The game centre's preferences naming a selected client and the clients it manages.
QString preferences(const QString& selected, const QStringList& workingDirs) {
    QString games;
    // The folders go into the XML unescaped, so they must not contain & or <. An empty list leaves
    // an empty games element.
    for (const QString& dir : workingDirs)
        games += "<game><id>WOT.EU.PRODUCTION</id><working_dir>" + dir + "</working_dir></game>";
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<protocol name=\"wgc_preferences\">"
           "<application><games_manager><selectedGames><WOT>" +
           selected + "</WOT></selectedGames><games>" + games +
           "</games></games_manager></application></protocol>";
}

// Steam's current libraryfolders.vdf: each library with the apps it holds.
QString libraryFolders(const QList<QPair<QString, QStringList>>& libraries) {
    QString text = "\"libraryfolders\"\n{\n";
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        QString path = libraries[i].first;
        // A backslash starts an escape in this format, so C:\lib has to be written as C:\\lib.
        path.replace("\\", "\\\\");
        // The index is filled in first and the path last, so a percent sign in a path is not taken
        // for a place marker.
        text += QString("\t\"%1\"\n\t{\n\t\t\"path\"\t\t\"%2\"\n\t\t\"label\"\t\t\"\"\n"
                        "\t\t\"apps\"\n\t\t{\n")
                    .arg(i)
                    .arg(path);
        // Each app gets the same value; the tests vary only the app numbers, which are the keys.
        for (const QString& app : libraries[i].second)
            text += "\t\t\t\"" + app + "\"\t\t\"12345\"\n";
        text += "\t\t}\n\t}\n";
    }
    // The outermost brace and its newline must stay the last two characters: a row of
    // hostileFiles_data removes just these with chopped(2) to leave the block open.
    return text + "}\n";
}

// Has no slash at either end, as rows place it both directly in the scratch folder and below the
// drive_c of a Wine prefix.
const QString GameCentre = "ProgramData/Wargaming.net/GameCenter";
// The marker takes the launcher's folder: "wgc" where wgc_path.dat points there, or GameCentre
// itself below a prefix's drive_c.
const QString Prefs = "%1/preferences.xml";

} // namespace

// Runs detectInstallations on folder trees that the rows describe as text. build writes a row's
// tree below base_, detect points the search at that tree and turns the results back into relative
// paths, and the test compares the list, order included.
class TestInstallations : public QObject {
    Q_OBJECT

    QTemporaryDir root_;
    // Set by init before each test row; the path helpers depend on it.
    QString base_;

    // A path below the scratch folder; "$ROOT" in text stands for the folder itself.
    QString at(const QString& relative) const { return base_ + "/" + relative; }
    // Takes the text by value because replace changes it in place.
    QString expand(QString text) const { return text.replace("$ROOT", base_); }

    // Creates the parent folders first, since opening a file does not. The file is opened without
    // text mode, so line ends such as \r\n reach the disk unchanged on every platform.
    void write(const QString& relative, const QByteArray& bytes) const {
        const QString path = at(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    // A client: its program, named as today's clients name it, and paths.xml.
    void client(const QString& relative) const {
        write(relative + "/WorldOfTanks.exe", "MZ");
        write(relative + "/paths.xml",
              "<root><Paths><Path>./res_mods/1.13.0.1</Path></Paths></root>");
    }

    void link(const QString& relative, const QString& target) const {
        QDir().mkpath(QFileInfo(at(relative)).path());
        // A target without $ROOT stays as written: ../drive_c is resolved from the link's own
        // folder. The target need not exist yet, so a link may stand before the files it leads to.
        QVERIFY2(QFile::link(expand(target), at(relative)), qPrintable(relative));
    }

    // Builds the tree that a row describes. Each entry is "path=content" (a file, "$ROOT"
    // expanded), "path->target" (a symbolic link), "path|fifo" or "path/" (a client).
    void build(const QStringList& tree) const {
        // The forms are tried in this order, and the first that fits wins. File content therefore
        // must not end in a slash or contain ->, or the entry would be taken for a client or a
        // link.
        for (const QString& entry : tree) {
            if (entry.endsWith("/")) {
                client(entry.chopped(1));
            } else if (const qsizetype arrow = entry.indexOf("->"); arrow > 0) {
                link(entry.left(arrow), entry.mid(arrow + 2));
            } else if (entry.endsWith("|fifo")) {
#ifdef Q_OS_UNIX
                // chopped(5) removes "|fifo". No writer opens this pipe, so a plain blocking open
                // for reading would wait without end.
                const QString path = at(entry.chopped(5));
                QDir().mkpath(QFileInfo(path).path());
                QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
#endif
            } else {
                // The first equals sign ends the path, so a path cannot hold one while XML
                // attributes in the content can. Nothing after the sign makes an empty file.
                const qsizetype equals = entry.indexOf('=');
                write(entry.left(equals), expand(entry.mid(equals + 1)).toUtf8());
            }
        }
    }

    // The folders found, relative to the scratch folder; "*" marks a launcher's choice.
    QStringList detect(const QStringList& muiCache, const QString& steamPath) const {
        FakeRegistry registry;
        registry.muiCache = muiCache;
        for (QString& name : registry.muiCache)
            name = expand(name);
        registry.steamPath = expand(steamPath);
        InstallationPlaces places;
        // places holds a pointer to a local object, which has to live until detectInstallations
        // returns.
        places.registry = &registry;
        // Both folders are set for every row but exist only where its tree creates them, so the
        // search also meets places that are missing.
        places.programData = at("ProgramData");
        places.home = at("home");
        // The results are expected in canonical form, while the temporary folder may lie behind a
        // symbolic link, as /tmp does on macOS. The prefix to strip must be canonical too, and its
        // closing slash keeps a sibling with a longer name from matching.
        const QString canonicalBase = QFileInfo(base_).canonicalFilePath() + "/";
        QStringList found;
        for (const Installation& client : detectInstallations(places)) {
            const QString& folder = client.folder;
            // A folder outside the scratch tree is reported in full, so a real installation that
            // slips into the results is visible in the failure message.
            found << (client.selected ? "*" : "") + (folder.startsWith(canonicalBase)
                                                         ? folder.mid(canonicalBase.size())
                                                         : folder);
        }
        return found;
    }

    // Looks for the same markers that build reads. The sources test uses it to skip rows on
    // systems other than Unix.
    static bool needsLinks(const QStringList& tree) {
        for (const QString& entry : tree) {
            if (entry.contains("->") || entry.endsWith("|fifo"))
                return true;
        }
        return false;
    }

private slots:
    // Qt Test calls this before every test function and every row. Earlier trees stay on disk
    // until root_ is destroyed, so the new name is what keeps one row's clients out of the next
    // row's search.
    void init() {
        QVERIFY(root_.isValid());
        // A fresh folder for each row.
        base_ = root_.path() + "/" + QString::number(QRandomGenerator::global()->generate());
        QVERIFY(QDir().mkpath(base_));
    }

    // The tree column is written in build's notation, and expected lists the folders in the order
    // in which they must be returned. An empty steamPath means that the registry has no such
    // value.
    void sources_data() {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("muiCache");
        QTest::addColumn<QString>("steamPath");
        QTest::addColumn<QStringList>("expected");

        // Points the game centre at wgc in the scratch folder, which is why rows that use it put
        // the preferences at Prefs.arg("wgc").
        const QString wgcPath = GameCentre + "/data/wgc_path.dat=$ROOT/wgc";

        // Two value names lead to the same program and must give one result.
        QTest::newRow("MuiCache, newer names")
            << QStringList{"Games/WoT/"}
            << QStringList{"C:\\Tools\\editor.exe.FriendlyAppName",
                           "$ROOT/Games/WoT/WorldOfTanks.exe.FriendlyAppName",
                           "$ROOT/Games/WoT/WorldOfTanks.exe.ApplicationCompany"}
            << QString() << QStringList{"Games/WoT"};
        // The program named lies in win64, but the folder reported must be the one above it, where
        // paths.xml is.
        QTest::newRow("MuiCache, program in win64")
            << QStringList{"Games/WoT/", "Games/WoT/win64/WorldOfTanks.exe=MZ"}
            << QStringList{"$ROOT/Games/WoT/win64/WorldOfTanks.exe.FriendlyAppName"} << QString()
            << QStringList{"Games/WoT"};
        QTest::newRow("MuiCache, Tanki.exe's newer names, program in win64")
            << QStringList{"Games/Tanki/Tanki.exe=MZ", "Games/Tanki/paths.xml=<r/>",
                           "Games/Tanki/win64/Tanki.exe=MZ"}
            << QStringList{"$ROOT/Games/Tanki/win64/Tanki.exe.FriendlyAppName"} << QString()
            << QStringList{"Games/Tanki"};
        // A name that ends at the .exe is the form that gameFolderFromMuiCache reads. The client
        // exists here, so the empty result shows that detection leaves that form out.
        QTest::newRow("MuiCache, the old form is not this source's")
            << QStringList{"Games/WoT/"} << QStringList{"$ROOT/Games/WoT/WorldOfTanks.exe"}
            << QString() << QStringList{};
        // Games/B is both the selected client and the second working folder. It must come first,
        // once and with its mark, and Games/A follows unmarked.
        QTest::newRow("game centre, selected client first, then working folders")
            << QStringList{"Games/A/", "Games/B/", wgcPath,
                           Prefs.arg("wgc") + "=" +
                               preferences("$ROOT/Games/B", {"$ROOT/Games/A", "$ROOT/Games/B"})}
            << QStringList{} << QString() << QStringList{"*Games/B", "Games/A"};
        // Games/D is a complete client, but it is named only by other.eu and by a file under wows,
        // and neither may count. The line end after the path to Games/C must be dropped for that
        // folder to be found.
        QTest::newRow("game centre, apps files")
            << QStringList{"Games/C/", "Games/D/",
                           GameCentre + "/apps/wot/wot.eu.production=$ROOT/Games/C\r\n",
                           GameCentre + "/apps/wot/other.eu=$ROOT/Games/D",
                           GameCentre + "/apps/wows/wows.eu=$ROOT/Games/D"}
            << QStringList{} << QString() << QStringList{"Games/C"};
        QTest::newRow("game centre for Steam and the 360 variant")
            << QStringList{"Games/E/", "Games/F/",
                           "ProgramData/Wargaming.net/GameCenter for "
                           "Steam/apps/wot/wot.x=$ROOT/Games/E",
                           "ProgramData/360 Wargaming/GameCenter/apps/wot/wot.y=$ROOT/Games/F"}
            << QStringList{} << QString() << QStringList{"Games/E", "Games/F"};
        // Both libraries contain the game's folder, but only lib lists app 1407200, so the copy
        // below steam must not be reported.
        QTest::newRow("Steam, current libraryfolders.vdf")
            << QStringList{"steam/steamapps/common/World of Tanks/",
                           "lib/steamapps/common/World of Tanks/",
                           "steam/steamapps/libraryfolders.vdf=" +
                               libraryFolders(
                                   {{"$ROOT/steam", {"228980"}}, {"$ROOT/lib", {"1407200"}}})}
            << QStringList{} << "$ROOT/steam" << QStringList{"lib/steamapps/common/World of Tanks"};
        // In the old form the numbered key holds the path itself, with no list of apps, and
        // TimeNextStatsReport beside it is not a library. The manifest in lib2 names WoT Steam as
        // the folder below common, in place of World of Tanks.
        QTest::newRow("Steam, old libraryfolders.vdf and the manifest's installdir")
            << QStringList{"lib2/steamapps/common/WoT Steam/",
                           "lib2/steamapps/appmanifest_1407200.acf="
                           "\"AppState\"\n{\n\t\"appid\"\t\t\"1407200\"\n"
                           "\t\"installdir\"\t\t\"WoT Steam\"\n}\n",
                           "steam/steamapps/libraryfolders.vdf=\"LibraryFolders\"\n{\n"
                           "\t\"TimeNextStatsReport\"\t\t\"1700000000\"\n"
                           "\t\"1\"\t\t\"$ROOT/lib2\"\n}\n"}
            << QStringList{} << "$ROOT/steam" << QStringList{"lib2/steamapps/common/WoT Steam"};
        // The path D:\games\WORLD_OF_TANKS_EU must become disk/Games/World_of_Tanks_EU: the drive
        // goes through the d: link and the names are matched in any case. The result is the link's
        // target, not the path through the prefix. C: has no link here and must still lead to
        // drive_c.
        QTest::newRow("Wine prefix, through its dosdevices link")
            << QStringList{"disk/Games/World_of_Tanks_EU/", "home/.wine/dosdevices/d:->$ROOT/disk",
                           "home/.wine/drive_c/" + GameCentre +
                               "/data/wgc_path.dat=C:\\ProgramData\\Wargaming.net\\GameCenter",
                           "home/.wine/drive_c/" + Prefs.arg(GameCentre) + "=" +
                               preferences("", {"D:\\games\\WORLD_OF_TANKS_EU"})}
            << QStringList{} << QString() << QStringList{"disk/Games/World_of_Tanks_EU"};
        // This prefix has no dosdevices folder at all, so C: must be taken as drive_c.
        QTest::newRow("Lutris prefix, C: without its link")
            << QStringList{"home/Games/world-of-tanks/drive_c/Games/World_of_Tanks_EU/",
                           "home/Games/world-of-tanks/drive_c/" + GameCentre +
                               "/apps/wot/wot.eu=C:\\Games\\World_of_Tanks_EU"}
            << QStringList{} << QString()
            << QStringList{"home/Games/world-of-tanks/drive_c/Games/World_of_Tanks_EU"};
        const QString proton = "home/.local/share/Steam/steamapps/compatdata/1407200/pfx/";
        // The registry names no Steam folder, so both results must come from the home folder:
        // first the client installed inside the prefix, then the one in Steam's own library.
        QTest::newRow("Steam's Proton prefix and its library")
            << QStringList{proton + "dosdevices/c:->../drive_c", proton + "drive_c/Games/WoT/",
                           proton + "drive_c/ProgramData/Wargaming.net/GameCenter for Steam/apps/"
                                    "wot/wot.steam=C:/Games/WoT",
                           "home/.local/share/Steam/steamapps/common/World of Tanks/",
                           "home/.local/share/Steam/steamapps/libraryfolders.vdf=" +
                               libraryFolders({{"$ROOT/home/.local/share/Steam", {"1407200"}}})}
            << QStringList{} << QString()
            << QStringList{proton + "drive_c/Games/WoT",
                           "home/.local/share/Steam/steamapps/common/World of Tanks"};
        // The drive letter is in lower case. On the Steam side there is no libraryfolders.vdf, and
        // the manifest has no installdir, so the usual folder name World of Tanks must be assumed.
        QTest::newRow("bottles prefix and Flatpak Steam")
            << QStringList{"home/.local/share/bottles/bottles/wot/drive_c/WoT/",
                           "home/.local/share/bottles/bottles/wot/drive_c/" + GameCentre +
                               "/apps/wot/wot.eu=c:\\WoT",
                           "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                           "common/World of Tanks/",
                           "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                           "appmanifest_1407200.acf=\"AppState\" { }"}
            << QStringList{} << QString()
            << QStringList{"home/.local/share/bottles/bottles/wot/drive_c/WoT",
                           "home/.var/app/com.valvesoftware.Steam/.local/share/Steam/steamapps/"
                           "common/World of Tanks"};
        // Five references give three results: wot.2 repeats the client from the MuiCache, and
        // wot.3 reaches Games/G by way of "..". Duplicates must therefore be found by the resolved
        // folder, not by the text of the path.
        QTest::newRow("every source, in order, each folder once")
            << QStringList{"Games/M/",
                           "Games/G/",
                           "lib/steamapps/common/World of Tanks/",
                           GameCentre + "/apps/wot/wot.1=$ROOT/Games/G",
                           GameCentre + "/apps/wot/wot.2=$ROOT/Games/M",
                           GameCentre + "/apps/wot/wot.3=$ROOT/Games/../Games/G",
                           "steam/steamapps/libraryfolders.vdf=" +
                               libraryFolders({{"$ROOT/lib", {"1407200"}}})}
            << QStringList{"$ROOT/Games/M/WorldOfTanks.exe.FriendlyAppName"} << "$ROOT/steam"
            << QStringList{"Games/M", "Games/G", "lib/steamapps/common/World of Tanks"};

        // Lesta's launcher and its clients, whose program is Tanki.exe.
        const QStringList tanki{"Games/Tanki/Tanki.exe=MZ",
                                "Games/Tanki/paths.xml=<root><Paths><Path>./res_mods/1.32.0.0"
                                "</Path></Paths></root>"};
        // The replacement changes both the opening and the closing root tag, so the document stays
        // well-formed and the same elements stand below another root.
        const QString lestaPrefs =
            preferences("$ROOT/Games/Tanki", {"$ROOT/Games/Tanki"}).replace("protocol", "lgc");
        // Three things must be stripped to reach $ROOT/lgc: the byte-order mark in front, the
        // program's name, and the line end.
        QTest::newRow("Lesta's launcher, its pointer file naming lgc.exe")
            << tanki + QStringList{"ProgramData/Lesta/GameCenter/data/lgc_path.dat=" +
                                       QString(QChar(0xFEFF)) + "$ROOT/lgc/lgc.exe\r\n",
                                   "lgc/lgc.exe=MZ", "lgc/preferences.xml=" + lestaPrefs}
            << QStringList{} << QString() << QStringList{"*Games/Tanki"};
        // The preferences are in place and name a complete client, so only the absence of lgc.exe
        // accounts for the empty result.
        QTest::newRow("Lesta's launcher, a folder without lgc.exe is none")
            << tanki + QStringList{"ProgramData/Lesta/GameCenter/data/lgc_path.dat=$ROOT/lgc",
                                   "lgc/preferences.xml=" + lestaPrefs}
            << QStringList{} << QString() << QStringList{};
        QTest::newRow("Lesta's launcher in its default folder, without a pointer file")
            << tanki + QStringList{"ProgramData/Lesta/GameCenter/lgc.exe=MZ",
                                   "ProgramData/Lesta/GameCenter/preferences.xml=" + lestaPrefs}
            << QStringList{} << QString() << QStringList{"*Games/Tanki"};
        const QString portProton = "home/.local/share/PortWINE/PortProton/data/prefixes/";
        // The selected client belongs to the LGC prefix, which follows A-WGC by name. It must
        // still come first, so a launcher's choice goes ahead of clients found in other prefixes.
        QTest::newRow("PortProton, a prefix for each launcher, the choice first")
            << QStringList{portProton + "A-WGC/drive_c/Games/WoT/",
                           portProton + "A-WGC/drive_c/" + GameCentre +
                               "/apps/wot/wot.eu=C:\\Games\\WoT",
                           portProton + "LGC/drive_c/Games/Tanki/Tanki.exe=MZ",
                           portProton + "LGC/drive_c/Games/Tanki/paths.xml=<r/>",
                           portProton + "LGC/drive_c/ProgramData/Lesta/GameCenter/data/"
                                        "lgc_path.dat=C:\\Program Files (x86)\\Lesta\\GameCenter",
                           portProton +
                               "LGC/drive_c/Program Files (x86)/Lesta/GameCenter/lgc.exe=MZ",
                           portProton +
                               "LGC/drive_c/Program Files (x86)/Lesta/GameCenter/"
                               "preferences.xml=" +
                               preferences("C:\\Games\\Tanki", {})}
            << QStringList{} << QString()
            << QStringList{"*" + portProton + "LGC/drive_c/Games/Tanki",
                           portProton + "A-WGC/drive_c/Games/WoT"};
        // Games/B is first named by an apps file, unmarked and after Games/A. The selection read
        // later must mark that entry and move it forward instead of adding a second one.
        QTest::newRow("a working folder that a later launcher selects")
            << QStringList{"Games/A/",
                           "Games/B/",
                           GameCentre + "/apps/wot/wot.1=$ROOT/Games/A",
                           GameCentre + "/apps/wot/wot.2=$ROOT/Games/B",
                           "ProgramData/Lesta/GameCenter/lgc.exe=MZ",
                           "ProgramData/Lesta/GameCenter/preferences.xml=" +
                               preferences("$ROOT/Games/B", {})}
            << QStringList{} << QString() << QStringList{"*Games/B", "Games/A"};
    }
    void sources() {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, muiCache);
        QFETCH(QString, steamPath);
        QFETCH(QStringList, expected);
#ifndef Q_OS_UNIX
        // Must come before build, which would otherwise try to create the links.
        if (needsLinks(tree))
            QSKIP("needs symbolic links, which Wine's prefixes have only on Linux");
#endif
        build(tree);
        QCOMPARE(detect(muiCache, steamPath), expected);
    }

    // Files that are missing, odd, hostile or too large are passed over, at once, and the
    // other sources are still read.
    void hostileFiles_data() {
        QTest::addColumn<QStringList>("tree");
        QTest::addColumn<QStringList>("expected");
        // Part of every row: finding this client shows that the search went on after the bad file.
        const QStringList good{"Games/Good/", GameCentre + "/apps/wot/wot.good=$ROOT/Games/Good"};
        const QString wgcPath = GameCentre + "/data/wgc_path.dat=$ROOT/wgc";

        // The text breaks off after a complete WOT element that names a real client. What was read
        // before the error must be discarded with the rest.
        QTest::newRow("preferences.xml not well-formed")
            << good + QStringList{"Games/A/", wgcPath,
                                  Prefs.arg("wgc") + "=<protocol><application><games_manager>"
                                                     "<selectedGames><WOT>$ROOT/Games/A</WOT>"}
            << QStringList{"Games/Good"};
        // chopped(2) removes the last brace and its newline, so the library entry is complete and
        // only the outermost block stays open.
        QTest::newRow("libraryfolders.vdf with an unclosed block")
            << good + QStringList{"lib/steamapps/common/World of Tanks/",
                                  "steam/steamapps/libraryfolders.vdf=" +
                                      libraryFolders({{"$ROOT/lib", {"1407200"}}}).chopped(2)}
            << QStringList{"Games/Good"};
        QTest::newRow("libraryfolders.vdf with an unclosed quote")
            << good + QStringList{"lib/steamapps/common/World of Tanks/",
                                  "steam/steamapps/libraryfolders.vdf=\"libraryfolders\" { \"1\" "
                                  "\"$ROOT/lib }"}
            << QStringList{"Games/Good"};
        // The braces balance, so depth is the only oddity: 5000 blocks inside one another. A
        // parser that calls itself for each block needs a limit, or such a file could exhaust its
        // stack.
        QTest::newRow("libraryfolders.vdf nested without end")
            << good + QStringList{"lib/steamapps/common/World of Tanks/",
                                  "steam/steamapps/libraryfolders.vdf=\"libraryfolders\"{\"1\"\"" +
                                      QString("$ROOT/lib\"") + QString("\"a\"{").repeated(5000) +
                                      QString("}").repeated(5000) + "}"}
            << QStringList{"Games/Good"};
        QTest::newRow("lgc_path.dat too large, and garbage in another")
            << good + QStringList{"Games/A/", "ProgramData/Lesta/GameCenter/data/lgc_path.dat=" +
                                                  QString(70 * 1024, 'x')}
            << QStringList{"Games/Good"};
        QTest::newRow("lgc_path.dat of garbage")
            << good + QStringList{"ProgramData/Lesta/GameCenter/data/lgc_path.dat=" +
                                  QString::fromLatin1("\x01\x7f..\\..\\\xff")}
            << QStringList{"Games/Good"};
        // Three files in one row: a folder that does not exist, an empty file, and a path without
        // a root. The empty one matters because useGameDir reads an empty folder as the current
        // one, while here it must give no entry.
        QTest::newRow("a path that points nowhere")
            << good + QStringList{GameCentre + "/apps/wot/wot.gone=$ROOT/Games/Gone",
                                  GameCentre + "/apps/wot/wot.empty=",
                                  GameCentre + "/apps/wot/wot.relative=Games/Good"}
            << QStringList{"Games/Good"};
        QTest::newRow("a client without paths.xml")
            << good + QStringList{"Games/NoPaths/WorldOfTanks.exe=MZ",
                                  GameCentre + "/apps/wot/wot.a=$ROOT/Games/NoPaths"}
            << QStringList{"Games/Good"};
        QTest::newRow("a folder without the program")
            << good + QStringList{"Games/NoExe/paths.xml=<root/>",
                                  GameCentre + "/apps/wot/wot.a=$ROOT/Games/NoExe"}
            << QStringList{"Games/Good"};
        // From lib/steamapps/common, the name ../../elsewhere leads to lib/elsewhere, which is a
        // complete client. It would be reported if installdir could climb out of common.
        QTest::newRow("installdir that leaves the library")
            << good + QStringList{"lib/elsewhere/",
                                  "lib/steamapps/appmanifest_1407200.acf=\"AppState\"{"
                                  "\"installdir\" \"../../elsewhere\"}",
                                  "steam/steamapps/libraryfolders.vdf=" +
                                      libraryFolders({{"$ROOT/lib", {"1407200"}}})}
            << QStringList{"Games/Good"};
        // "//" starts a network path on Windows: a file must not make the program connect.
        QTest::newRow("network path")
            << good + QStringList{"Games/A/", GameCentre + "/apps/wot/wot.a=/$ROOT/Games/A"}
            << QStringList{"Games/Good"};
#ifdef Q_OS_UNIX
        QTest::newRow("FIFO in place of wgc_path.dat")
            << good + QStringList{"Games/A/", GameCentre + "/data/wgc_path.dat|fifo"}
            << QStringList{"Games/Good"};
        // Two pipes at once: one lies in the apps folder beside the good file, the other is where
        // wgc_path.dat leads for preferences.xml.
        QTest::newRow("FIFO in place of an apps file and of preferences.xml")
            << good + QStringList{"Games/A/", GameCentre + "/apps/wot/wot.fifo|fifo", wgcPath,
                                  Prefs.arg("wgc") + "|fifo"}
            << QStringList{"Games/Good"};
        QTest::newRow("FIFO in place of lgc_path.dat")
            << good + QStringList{"ProgramData/Lesta/GameCenter/data/lgc_path.dat|fifo"}
            << QStringList{"Games/Good"};
        // Reading /dev/zero never ends, although its reported size is 0, so a check of the size
        // alone would not stop a reader. Steam's folder is found through .steam in the home folder
        // here.
        QTest::newRow("link to /dev/zero in place of libraryfolders.vdf")
            << good + QStringList{"home/.steam/steam/steamapps/libraryfolders.vdf->/dev/zero"}
            << QStringList{"Games/Good"};
#endif
    }
    void hostileFiles() {
        QFETCH(QStringList, tree);
        QFETCH(QStringList, expected);
        build(tree);
        QElapsedTimer timer;
        // Started after build, so that writing the tree does not count towards the limit.
        timer.start();
        QCOMPARE(detect({}, "$ROOT/steam"), expected);
        // Catches a search that is slow but finishes; one that blocks for good never gets to this
        // line.
        QVERIFY2(timer.elapsed() < 5000, "detection waited");
    }

    // A preferences.xml of 100 MB is not read, even though it names a client.
    void hugePreferencesAreSkipped() {
        client("Games/A");
        write(GameCentre + "/data/wgc_path.dat", expand("$ROOT/wgc").toUtf8());
        const QByteArray xml = expand(preferences("$ROOT/Games/A", {})).toUtf8();
        write(Prefs.arg("wgc"), xml);
        // The control: the same file is read while it is small, so the empty result further down
        // can only come from its growth.
        QCOMPARE(detect({}, {}), QStringList{"*Games/A"});
        QFile file(at(Prefs.arg("wgc")));
        QVERIFY(file.open(QIODevice::Append));
        // 1 << 20 is 1,048,576 bytes, and a hundred such blocks add 104,857,600. White space after
        // the root element keeps the XML well-formed, so size is the only reason left to skip the
        // file.
        const QByteArray spaces(1 << 20, ' ');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(file.write(spaces), spaces.size());
        // Closing writes out what is still buffered, so the search sees the file at its full size.
        file.close();
        QCOMPARE(detect({}, {}), QStringList{});
    }

    // The launchers' one-line files and registry values that name their folder.
    void launcherFolders_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("icon"); // a DefaultIcon value rather than a pointer file
        QTest::addColumn<QString>("folder");
        // Builds the bytes by hand, so the result does not depend on the byte order of the
        // machine. The letter C, U+0043, becomes 43 00 in little-endian and 00 43 in big-endian
        // order, after the matching byte-order mark.
        const auto utf16 = [](const QString& text, bool little) {
            QByteArray bytes = little ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF");
            for (const QChar c : text) {
                const char low = char(c.unicode() & 0xFF);
                const char high = char(c.unicode() >> 8);
                bytes.append(little ? low : high).append(little ? high : low);
            }
            return bytes;
        };
        // The literal is split after the mark because the D that follows is a hexadecimal digit
        // and would be read as part of the \xBF escape. The second line, "more", must be ignored.
        QTest::newRow("UTF-8 with its byte-order mark and CRLF")
            << QByteArray("\xEF\xBB\xBF"
                          "D:\\Lesta\\GameCenter\r\nmore")
            << false << "D:\\Lesta\\GameCenter";
        QTest::newRow("UTF-16 LE with its byte-order mark")
            << utf16(QString::fromUtf8("C:\\Игры\\Lesta\r\n"), true) << false
            << QString::fromUtf8("C:\\Игры\\Lesta");
        // QChar() is U+0000, so the data ends in two zero bytes that form one character.
        QTest::newRow("UTF-16 BE, a closing NUL")
            << utf16(QString("C:\\Lesta") + QChar(), false) << false << "C:\\Lesta";
        // The length is given because QByteArray would otherwise stop at the first NUL: eight
        // characters of C:\Lesta and two NULs make ten bytes.
        QTest::newRow("a closing NUL") << QByteArray("C:\\Lesta\0\0", 10) << false << "C:\\Lesta";
        QTest::newRow("the launcher's program, in any case")
            << QByteArray("C:\\Program Files (x86)\\Lesta\\GameCenter\\LGC.EXE\n") << false
            << "C:\\Program Files (x86)\\Lesta\\GameCenter";
        // Nothing is left once the program's name is removed, and the result must be empty rather
        // than the name itself.
        QTest::newRow("a program without a folder") << QByteArray("lgc.exe") << false << "";
        // Five bytes: the mark FF FE, then 43 00 for C, then the first half of a colon. The
        // incomplete character is dropped and C remains. This literal is split for the same reason
        // as the one with the UTF-8 mark.
        QTest::newRow("an odd byte of UTF-16") << QByteArray("\xFF\xFE"
                                                             "C\0:",
                                                             5)
                                               << false << "C";
        QTest::newRow("icon with its index")
            << QByteArray("C:\\Lesta\\GameCenter\\lgc.exe,0") << true << "C:\\Lesta\\GameCenter";
        QTest::newRow("icon quoted, a negative index")
            << QByteArray("\"C:\\Lesta\\lgc.exe\",-101") << true << "C:\\Lesta";
        // The comma belongs to the folder here. Cutting at the first comma would give C:\Lesta, so
        // only an index at the end may be removed.
        QTest::newRow("icon, a comma in the folder and no index")
            << QByteArray("C:\\Lesta, Games\\lgc.exe") << true << "C:\\Lesta, Games";
    }
    void launcherFolders() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, icon);
        QFETCH(QString, folder);
        // A pointer file is passed as raw bytes because finding its encoding is part of the work,
        // while a registry value arrives as decoded text.
        QCOMPARE(icon ? folderFromDefaultIcon(QString::fromUtf8(bytes))
                      : launcherFolderFromPathFile(bytes),
                 folder);
    }

    // What detection tells of each client: its facts come from its own folder.
    void clientsCarryTheirFacts() {
        // One client with every file the facts are checked against: the realm in version.xml for
        // the region, and VELTRAM.xml in the folder that paths.xml names for modInstalled.
        build({"Games/Tanki/Tanki.exe=MZ",
               "Games/Tanki/paths.xml=<r><Paths><Path>./res_mods/1.32.0.0</Path></Paths></r>",
               "Games/Tanki/version.xml=<version.xml><version> v.1.32.0.0 #55</version><meta>"
               "<realm>RU</realm></meta></version.xml>",
               "Games/Tanki/res_mods/1.32.0.0/scripts/client/gui/mods/VELTRAM/VELTRAM.xml=<x/>",
               GameCentre + "/apps/wot/wot.ru=$ROOT/Games/Tanki"});
        // The registry and the home folder are left unset, since the apps file below programData
        // is the one source this test needs.
        InstallationPlaces places;
        places.programData = at("ProgramData");
        const std::vector<Installation> found = detectInstallations(places);
        // QCOMPARE returns from the test on a mismatch, so the calls to front below never run on
        // an empty vector. The cast gives both sides the same type.
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().facts.publisher, Publisher::Lesta);
        QCOMPARE(found.front().facts.region, "RU");
        // The file holds " v.1.32.0.0 #55"; the space, the "v." and the number after # must be
        // gone. ReadClientVersion, in contrast, returns the element's text unchanged.
        QCOMPARE(found.front().facts.version, "1.32.0.0");
        QVERIFY(found.front().facts.modInstalled);
    }

    void keyValues_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("value"); // of top/a, when ok
        // Once C++ has read the literal, the parser sees C:\\x\"y\n between the quotes and must
        // turn it into C:\x, a quote, y and a line feed.
        QTest::newRow("escapes") << QByteArray("\"top\" { \"a\" \"C:\\\\x\\\"y\\n\" }") << true
                                 << "C:\\x\"y\n";
        // The quotes may be left out, and [$WIN32] after a value is a condition, not the next key.
        // The names are in capitals, yet the lookup of "a" must find A.
        QTest::newRow("comments, conditions, bare words, any case")
            << QByteArray("// note\nTOP\n{\n  A  value [$WIN32]\n}\n") << true << "value";
        QTest::newRow("byte order mark")
            << QByteArray("\xEF\xBB\xBF\"top\"{\"a\"\"1\"}") << true << "1";
        // A key must be followed by a value or a block; otherwise the whole text is refused, not
        // just that entry.
        QTest::newRow("key without value") << QByteArray("\"top\" { \"a\" }") << false << "";
        QTest::newRow("stray closing brace") << QByteArray("\"top\" { } }") << false << "";
        // An empty text is a success with no entries, which is different from the nullopt given
        // for a broken one.
        QTest::newRow("empty") << QByteArray() << true << "";
    }
    void keyValues() {
        QFETCH(QByteArray, text);
        QFETCH(bool, ok);
        QFETCH(QString, value);
        const std::optional<std::vector<KeyValue>> entries = parseKeyValues(text);
        QCOMPARE(entries.has_value(), ok);
        // The empty text parses but has no first entry, and calling front on an empty vector is
        // undefined, so that row ends here.
        if (ok && !entries->empty()) {
            const KeyValue* a = entries->front().child("a");
            // child returns a pointer, so an entry that was not found must fail here, before the
            // next line reads through it.
            QVERIFY(a);
            QCOMPARE(a->value, value);
        }
    }
};

QTEST_GUILESS_MAIN(TestInstallations)
#include "tst_installations.moc"
