/*
 * Checks how the game's folder is found and what is then read from it, using folders written to
 * disk and a registry kept in memory. Most tests come in pairs: a _data slot fills a table and the
 * slot of the same name runs once for each row. GamePaths carries the state between steps:
 * FindGameDir or useGameDir sets GameDir, then ReadResModsDir and ReadClientVersion read the
 * game's XML files below it. An empty GameDir stands for the current folder, so tests that depend
 * on that folder change it for the process and put it back.
 */
#include "game/gamepaths.h"
#include "support/gamefolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

using namespace veltram;

namespace {

// Answers for MuiCacheKey alone; a lookup under another key behaves like a key that does not open.
// In names, nullopt stands for a key that cannot be opened and an empty list for one that opens
// without values.
class FakeRegistry final : public Registry {
public:
    std::optional<QStringList> names;
    // Mutable because valueNames is const. The count lets a test prove that the registry was not
    // consulted.
    mutable int reads = 0;
    std::optional<QStringList> valueNames(const QString& keyPath) const override {
        // Counted before the key is compared, so a read of another key shows up as well.
        ++reads;
        return keyPath == MuiCacheKey ? names : std::nullopt;
    }
};

// Runs the test body with the process's current folder set to folder.
class CurrentFolder {
public:
    // The initializer stores the old folder before the body changes it; with the two swapped, the
    // destructor would restore the new folder.
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    // Runs on an early return from a failed QCOMPARE too. Locals are destroyed in reverse order,
    // so declare a CurrentFolder after the QTemporaryDir it enters: the process then leaves the
    // folder before it is deleted, which Windows requires.
    ~CurrentFolder() { QDir::setCurrent(previous_); }

private:
    QString previous_;
};

} // namespace

class TestGamePaths : public QObject {
    Q_OBJECT

private slots:
    // Each row gives value names in registry order and the folder that must be cut from them. The
    // folder keeps its closing delimiter as written, a backslash or a slash. An empty folder
    // stands for no result; QCOMPARE treats a null and an empty QString as equal.
    void muiCacheMatching_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("folder");
        QTest::newRow("no names") << QStringList{} << QString();
        QTest::newRow("backslash path")
            << QStringList{"C:\\Games\\WoT\\WorldOfTanks.exe"} << "C:\\Games\\WoT\\";
        QTest::newRow("continuation in capitals")
            << QStringList{"D:/x/WORLDOFTANKS.EXE.FriendlyAppName"} << QString();
        QTest::newRow("any case of the file name")
            << QStringList{"D:/x/wOrLdOfTaNkS.ExE"} << "D:/x/";
        QTest::newRow("name continues after the exe")
            << QStringList{"C:\\WoT\\worldoftanks.exe.ApplicationCompany"} << QString();
        // With no slash in the name, the cut falls after the colon, which stays in the folder as a
        // slash would.
        QTest::newRow("drive colon is a delimiter") << QStringList{"E:worldoftanks.exe"} << "E:";
        // The unrelated C:\a.exe is passed over instead of ending the search, and of the two
        // matches the one earlier in the list counts.
        QTest::newRow("first match wins") << QStringList{"C:\\a.exe", "C:\\First\\worldoftanks.exe",
                                                         "C:\\Second\\worldoftanks.exe"}
                                          << "C:\\First\\";
        // A name without a folder is still a match. Searching on would give C:\Later\, so the
        // empty result proves that the search stopped.
        QTest::newRow("bare name ends the search empty")
            << QStringList{"worldoftanks.exe", "C:\\Later\\worldoftanks.exe"} << QString();
        QTest::newRow("Mir Tankov's Tanki.exe, in any case")
            << QStringList{"C:\\Games\\Tanki\\TANKI.exe"} << "C:\\Games\\Tanki\\";
        QTest::newRow("first match wins, whichever program it names")
            << QStringList{"C:\\Tanki\\Tanki.exe", "C:\\WoT\\WorldOfTanks.exe"} << "C:\\Tanki\\";
        QTest::newRow("Tanki.exe's newer names are not this rule's")
            << QStringList{"C:\\Tanki\\Tanki.exe.FriendlyAppName"} << QString();
        // The two bytes are UTF-8 for U+0118, a letter E with a tail. It must not be taken for the
        // e of .exe.
        QTest::newRow("only ASCII letters are lowered")
            << QStringList{QString::fromUtf8("C:\\x\\worldoftanks.\xc4\x98xe")} << QString();
    }
    void muiCacheMatching() {
        QFETCH(QStringList, names);
        QFETCH(QString, folder);
        QCOMPARE(gameFolderFromMuiCache(names), folder);
    }

    // A game in the current folder must end the search before either fallback. The registry names
    // another folder here, so consulting it would be noticed, and both counters must stay at zero.
    void currentFolderWinsWithoutRegistry() {
        GameFolder game;
        CurrentFolder cwd(game.gameDir());
        FakeRegistry registry;
        registry.names = QStringList{"C:\\Elsewhere\\worldoftanks.exe"};
        int questions = 0;
        GamePaths paths;
        // A leftover value shows that success in the current folder clears GameDir instead of
        // leaving it as it was.
        paths.GameDir = QStringLiteral("stale/");
        QVERIFY(FindGameDir(paths, registry, [&] { return ++questions, QString(); }));
        QCOMPARE(paths.GameDir, QString());
        QCOMPARE(registry.reads, 0);
        QCOMPARE(questions, 0);
        // Every later path is relative to the current folder.
        QVERIFY(ReadResModsDir(paths));
        QCOMPARE(paths.SettingsPath, GameFolder::settingsPath());
    }

    // The asked column tells whether the dialog callback must run, and found what FindGameDir must
    // return. The dialog is reached when the key does not open or when none of its names match.
    void registryAndDialog_data() {
        QTest::addColumn<bool>("keyOpens");
        QTest::addColumn<QString>("registryFolder");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<bool>("found");
        // "GAME" stands for the fixture folder without its trailing delimiter.
        QTest::newRow("registry finds the game") << true << "GAME/"
                                                 << "" << false << true;
        // The row offers a good dialog answer, yet the dialog must not open: a matching registry
        // name is final even though its folder holds no game.
        QTest::newRow("registry folder without the game is not corrected")
            << true << "/nowhere/"
            << "GAME" << false << false;
        QTest::newRow("key missing, dialog answered") << false << ""
                                                      << "GAME" << true << true;
        // The key opens but the folder is empty, which makes the test body list only an unrelated
        // editor.exe.
        QTest::newRow("no match, dialog answered") << true << ""
                                                   << "GAME" << true << true;
        QTest::newRow("dialog cancelled") << false << ""
                                          << "" << true << false;
        QTest::newRow("dialog folder without the game") << false << ""
                                                        << "/nowhere" << true << false;
    }
    void registryAndDialog() {
        QFETCH(bool, keyOpens);
        QFETCH(QString, registryFolder);
        QFETCH(QString, answer);
        QFETCH(bool, asked);
        QFETCH(bool, found);
        GameFolder game;
        QTemporaryDir empty;
        // The current folder must hold no game, or FindGameDir would succeed there and never reach
        // the registry or the dialog.
        CurrentFolder cwd(empty.path());
        // absolutePath drops the closing slash, so "GAME/" in a row becomes the fixture's path
        // with exactly one slash.
        const QString gamePath = QDir(game.gameDir()).absolutePath();
        registryFolder.replace(QLatin1String("GAME"), gamePath);
        answer.replace(QLatin1String("GAME"), gamePath);

        FakeRegistry registry;
        // When the key must not open, names stays nullopt. Otherwise "GAME/" becomes the fixture's
        // path followed by /WorldOfTanks.exe.
        if (keyOpens)
            registry.names = registryFolder.isEmpty()
                                 ? QStringList{"C:\\Tools\\editor.exe"}
                                 : QStringList{registryFolder + "WorldOfTanks.exe"};
        bool wasAsked = false;
        GamePaths paths;
        const bool result = FindGameDir(paths, registry, [&] {
            wasAsked = true;
            return answer.isEmpty() ? QString() : answer;
        });
        QCOMPARE(result, found);
        QCOMPARE(wasAsked, asked);
        // An answer is stored with a slash added even when the search fails: /nowhere returns
        // false and leaves /nowhere/ in GameDir. A registry folder is stored unchanged because it
        // already ends in its delimiter. After a cancelled dialog GameDir is not checked.
        if (asked && !answer.isEmpty())
            QCOMPARE(paths.GameDir, answer + "/");
        else if (!asked)
            QCOMPARE(paths.GameDir, registryFolder);
    }

    void dialogFolderAlwaysGetsSlash() {
        QTemporaryDir empty;
        CurrentFolder cwd(empty.path());
        FakeRegistry registry;
        GamePaths paths;
        QVERIFY(!FindGameDir(paths, registry, [] { return QStringLiteral("C:\\"); }));
        QCOMPARE(paths.GameDir, QStringLiteral("C:\\/"));
    }

    // Unlike the dialog's answer, a named folder gets a slash only where it lacks one: GAME and
    // GAME/ both give GAME/. The gameDir column is checked on failure too.
    void namedFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("gameDir");
        QTest::addColumn<bool>("found");
        // "GAME" stands for the fixture folder without its trailing delimiter; the current
        // folder is the fixture's parent.
        QTest::newRow("absolute, a slash is added") << "GAME"
                                                    << "GAME/" << true;
        QTest::newRow("absolute with its slash kept") << "GAME/"
                                                      << "GAME/" << true;
        QTest::newRow("relative to the current folder") << "NAME"
                                                        << "NAME/" << true;
        // An empty name must stay empty. Adding a slash would turn it into /, the root of the file
        // system.
        QTest::newRow("empty is the current folder") << ""
                                                     << "" << false;
        QTest::newRow("folder without the game") << "GAME/res_mods"
                                                 << "GAME/res_mods/" << false;
        QTest::newRow("missing folder") << "GAME/nowhere"
                                        << "GAME/nowhere/" << false;
    }
    void namedFolder() {
        QFETCH(QString, folder);
        QFETCH(QString, gameDir);
        QFETCH(bool, found);
        GameFolder game;
        const QFileInfo gameInfo(QDir(game.gameDir()).absolutePath());
        // For a QFileInfo, absolutePath is the folder that contains the item and absoluteFilePath
        // is the item itself, so this enters the fixture's parent. The NAME row resolves only from
        // there.
        CurrentFolder cwd(gameInfo.absolutePath());
        for (QString* text : {&folder, &gameDir}) {
            text->replace(QLatin1String("GAME"), gameInfo.absoluteFilePath());
            text->replace(QLatin1String("NAME"), gameInfo.fileName());
        }
        GamePaths paths;
        // Each row must overwrite this value, the failing ones and the empty name included.
        paths.GameDir = QStringLiteral("stale/");
        QCOMPARE(useGameDir(paths, folder), found);
        QCOMPARE(paths.GameDir, gameDir);
        if (found) {
            QVERIFY(ReadResModsDir(paths));
            // resMods must join GameDir, the folder read from paths.xml and the file name without
            // adding a delimiter, as both folders already end in one.
            QCOMPARE(paths.resMods("x"), gameDir + GameFolder::resModsDir() + "x");
        }
    }

    // Linux keeps the case of names, but today's clients name their program
    // "WorldOfTanks.exe": the game's own files are found in any case of A to Z, by every route.
    void caseOfGameFiles_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QStringList>("files"); // name=content; the fixture's own are removed
        QTest::addColumn<bool>("found");
        QTest::addColumn<QString>("resMods");
        QTest::addColumn<QString>("version");
        // The two texts name different folders, so the expected resMods tells which paths.xml was
        // read.
        const QString paths1 = "<r><Paths><Path>./res_mods/1</Path></Paths></r>";
        const QString paths2 = "<r><Paths><Path>./res_mods/2</Path></Paths></r>";
        const QStringList today{"WorldOfTanks.exe=MZ", "Paths.xml=" + paths1,
                                "VERSION.xml=<v><version>v.1.22</version></v>"};
        for (const char* route : {"current folder", "named", "dialog", "registry"})
            QTest::newRow(route) << route << today << true << "res_mods/1/"
                                 << "v.1.22";
        const QStringList mirTankov{"Tanki.exe=MZ", "paths.xml=" + paths2,
                                    "version.xml=<v><version>v.1.32</version></v>"};
        for (const char* route : {"current folder", "named", "dialog", "registry"})
            QTest::newRow(qPrintable(QString("Tanki.exe, ") + route))
                << route << mirTankov << true << "res_mods/2/"
                << "v.1.32";
        // paths.xml is listed last, so where the file system ignores case and both spellings are
        // one file, its text is the one written last. The version is empty because the row writes
        // no version.xml.
        QTest::newRow("the exact name wins")
            << "named"
            << QStringList{"WORLDOFTANKS.EXE=MZ", "PATHS.XML=" + paths2, "paths.xml=" + paths1}
            << true << "res_mods/1/"
            << "";
        QTest::newRow("only A to Z differ in case")
            << "named" << QStringList{QString::fromUtf8("worldoftan\u212A.exe=MZ")} << false << ""
            << "";
        QTest::newRow("a longer name is another file")
            << "current folder" << QStringList{"WorldOfTanks.exe.bak=MZ"} << false << ""
            << "";
    }
    void caseOfGameFiles() {
        QFETCH(QString, route);
        QFETCH(QStringList, files);
        QFETCH(bool, found);
        QFETCH(QString, resMods);
        QFETCH(QString, version);
        GameFolder game;
        // The fixture's own files go first. Left in place, they could satisfy a row whose files
        // are meant to decide the result alone.
        for (const char* own : {"worldoftanks.exe", "paths.xml", "version.xml"})
            game.remove(QLatin1String(own));
        for (const QString& file : files) {
            // Splits at the first equals sign, so the content may contain more of them.
            const qsizetype equals = file.indexOf('=');
            game.write(file.left(equals), file.mid(equals + 1).toUtf8());
        }
        const QString folder = QDir(game.gameDir()).absolutePath();
        QTemporaryDir empty;
        CurrentFolder cwd(route == "current folder" ? folder : empty.path());
        FakeRegistry registry;
        // The registry names the first file of the row, so rows must list the program first:
        // "WorldOfTanks.exe=MZ" gives the folder followed by /WorldOfTanks.exe.
        if (route == "registry")
            registry.names = QStringList{folder + "/" + files.constFirst().section('=', 0, 0)};
        GamePaths paths;
        // Outside the dialog route the callback returns an empty answer, so a search that wrongly
        // falls through to the dialog cannot succeed by it.
        const bool ok =
            route == "named" ? useGameDir(paths, folder) : FindGameDir(paths, registry, [&] {
                return route == "dialog" ? folder : QString();
            });
        QCOMPARE(ok, found);
        if (!found)
            return;
        // A game in the current folder is recorded as an empty GameDir; the other three routes
        // record the absolute folder with a slash.
        QCOMPARE(paths.GameDir, route == "current folder" ? QString() : folder + "/");
        QVERIFY(ReadResModsDir(paths));
        QCOMPARE(paths.ResModsDir, resMods);
        QCOMPARE(ReadClientVersion(paths), version);
    }

    // ResModsDir is made from the text of the first Paths/Path element by dropping two characters
    // and adding a slash: ./res_mods/1 becomes res_mods/1/. The failing rows leave it empty.
    void readResModsDir_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("resMods");
        QTest::newRow("usual") << QByteArray("<root><Paths><Path>./res_mods/0.9.20.0</Path>"
                                             "</Paths></root>")
                               << true << "res_mods/0.9.20.0/";
        QTest::newRow("only the first Path counts")
            << QByteArray(
                   "<x><Paths><Path>./res_mods/1</Path><Path>./res_mods/2</Path></Paths></x>")
            << true << "res_mods/1/";
        // The leading ./ is cut by length, not by content, so res_mods/1.0 loses its r and e.
        QTest::newRow("first two characters dropped whatever they are")
            << QByteArray("<root><Paths><Path>res_mods/1.0</Path></Paths></root>") << true
            << "s_mods/1.0/";
        QTest::newRow("nothing trimmed")
            << QByteArray("<root><Paths><Path>./res_mods/1.0 </Path></Paths></root>") << true
            << "res_mods/1.0 /";
        // Nothing is left after the cut, yet the slash is added and the call succeeds. An empty
        // Path element, in contrast, is a failure.
        QTest::newRow("short path gives a lone slash")
            << QByteArray("<root><Paths><Path>./</Path></Paths></root>") << true << "/";
        QTest::newRow("Path elsewhere is not found")
            << QByteArray("<root><Path>./res_mods/1</Path></root>") << false << "";
        QTest::newRow("names are case-sensitive")
            << QByteArray("<root><paths><Path>./res_mods/1</Path></paths></root>") << false << "";
        QTest::newRow("empty Path")
            << QByteArray("<root><Paths><Path/></Paths></root>") << false << "";
        QTest::newRow("not well-formed")
            << QByteArray("<root><Paths><Path>./r</Paths>") << false << "";
        QTest::newRow("missing file") << QByteArray() << false << "";
    }
    void readResModsDir() {
        QFETCH(QByteArray, xml);
        QFETCH(bool, ok);
        QFETCH(QString, resMods);
        GameFolder game;
        // An empty xml column stands for a missing file, so these rows cannot describe a file that
        // exists but is empty.
        if (xml.isEmpty())
            game.remove(QStringLiteral("paths.xml"));
        else
            game.write(QStringLiteral("paths.xml"), xml);
        GamePaths paths;
        paths.GameDir = game.gameDir();
        QCOMPARE(ReadResModsDir(paths), ok);
        QCOMPARE(paths.ResModsDir, resMods);
        // SettingsPath is built on ResModsDir in the same call and stays empty when the call
        // fails.
        QCOMPARE(paths.SettingsPath,
                 ok ? resMods + "scripts/client/gui/mods/VELTRAM/VELTRAM.xml" : QString());
    }

    // ReadClientVersion has no separate sign of failure: an empty element, a missing one, broken
    // XML and a missing file all give an empty version.
    void clientVersion_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<QString>("version");
        QTest::newRow("spaces kept")
            << QByteArray("<v><version> v.1.13.0.1 #7 </version></v>") << " v.1.13.0.1 #7 ";
        QTest::newRow("empty element") << QByteArray("<v><version></version></v>") << "";
        QTest::newRow("no version element") << QByteArray("<v><Version>1</Version></v>") << "";
        QTest::newRow("unreadable") << QByteArray("<v><version>1</v>") << "";
        QTest::newRow("missing file") << QByteArray() << "";
    }
    void clientVersion() {
        QFETCH(QByteArray, xml);
        QFETCH(QString, version);
        GameFolder game;
        if (xml.isEmpty())
            game.remove(QStringLiteral("version.xml"));
        else
            game.write(QStringLiteral("version.xml"), xml);
        GamePaths paths;
        paths.GameDir = game.gameDir();
        QCOMPARE(ReadClientVersion(paths), version);
    }

    // A Cyrillic folder name with a space must survive the whole way: out of the registry value,
    // into GameDir, and back to the file system when paths.xml is opened.
    void nonAsciiFolderNames() {
        GameFolder game;
        const QString folder = QString::fromUtf8("Игры/Мир танков/");
        game.write(folder + "worldoftanks.exe", "x");
        game.write(folder + "paths.xml", "<r><Paths><Path>./res_mods/1</Path></Paths></r>");
        QTemporaryDir empty;
        CurrentFolder cwd(empty.path());
        FakeRegistry registry;
        registry.names = QStringList{game.gameDir() + folder + "worldoftanks.exe"};
        GamePaths paths;
        QVERIFY(FindGameDir(paths, registry, {}));
        QVERIFY(ReadResModsDir(paths));
        QCOMPARE(paths.ResModsDir, QStringLiteral("res_mods/1/"));
    }
};

// The guiless main creates a QCoreApplication, so no display is needed. The .moc include below it
// supplies the meta-object code that Q_OBJECT needs for a class declared in a .cpp file.
QTEST_GUILESS_MAIN(TestGamePaths)
#include "tst_gamepaths.moc"
