// The game's folder found through the real Windows registry: value names written with
// RegSetValueExW, read back by the program's own registry reader and by FindGameDir.
#include "game/gamepaths.h"
#include "game/installations.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <utility>
#include <windows.h>

using namespace veltram;

namespace {

// A key of our own below HKEY_CURRENT_USER, removed with everything in it.
class ScratchKey {
public:
    ScratchKey()
        : path_(QStringLiteral("Software\\Veltram Tests\\%1-%2")
                    .arg(QCoreApplication::applicationPid())
                    .arg(++count_)) {
        RegCreateKeyExW(HKEY_CURRENT_USER, wide(path_), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &key_, nullptr);
    }
    ~ScratchKey() {
        if (key_)
            RegCloseKey(key_);
        RegDeleteTreeW(HKEY_CURRENT_USER, wide(path_));
        // Stays while another run's keys are in it.
        RegDeleteKeyW(HKEY_CURRENT_USER, L"Software\\Veltram Tests");
    }
    ScratchKey(const ScratchKey&) = delete;
    ScratchKey& operator=(const ScratchKey&) = delete;

    bool isValid() const { return key_ != nullptr; }
    // The path as the program names registry keys: from the hive, with a leading delimiter.
    QString keyPath() const { return QLatin1Char('\\') + path_; }

    // A MuiCache entry: the program's path as the name, its display name as the data.
    bool add(const QString& name) const { return setString(key_, name, QStringLiteral("WoT")); }

    static bool setString(HKEY key, const QString& name, const QString& data) {
        return RegSetValueExW(
                   key, wide(name), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.utf16()),
                   static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
    }
    static LPCWSTR wide(const QString& text) { return reinterpret_cast<LPCWSTR>(text.utf16()); }

private:
    static inline int count_ = 0;
    QString path_;
    HKEY key_ = nullptr;
};

// The real registry, with the MuiCache key, Steam's key and the key of Lesta's launcher's icon
// moved to scratch keys: the user's own keys stay untouched on a real Windows machine.
class RedirectedRegistry final : public Registry {
public:
    explicit RedirectedRegistry(QString key, QString steamKey = {}, QString lestaIconKey = {})
        : key_(std::move(key)), moved_{{"\\Software\\Valve\\Steam", std::move(steamKey)},
                                       {"\\Software\\Classes\\lgc\\DefaultIcon",
                                        std::move(lestaIconKey)}} {}
    std::optional<QStringList> valueNames(const QString& keyPath) const override {
        if (keyPath != MuiCacheKey)
            return std::nullopt;
        return systemRegistry().valueNames(key_);
    }
    std::optional<QString> stringValue(RegistryHive hive, const QString& keyPath,
                                       const QString& name) const override {
        const QString moved = moved_.value(keyPath);
        if (hive != RegistryHive::CurrentUser || moved.isEmpty())
            return std::nullopt;
        return systemRegistry().stringValue(hive, moved, name);
    }

private:
    QString key_;
    QHash<QString, QString> moved_;
};

// Runs the test body with the process's current folder set to folder.
class CurrentFolder {
public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

private:
    QString previous_;
};

bool underWine() {
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    return ntdll && GetProcAddress(ntdll, "wine_get_version");
}

// A folder below base that holds the game's executable; its path in Windows' own form.
QString makeGameFolder(const QString& base, const QString& name) {
    const QString folder = base + QLatin1Char('/') + name;
    QDir().mkpath(folder);
    QFile exe(folder + QStringLiteral("/WorldOfTanks.exe"));
    QFile paths(folder + QStringLiteral("/paths.xml"));
    if (!exe.open(QIODevice::WriteOnly) || exe.write("placeholder") != 11 ||
        !paths.open(QIODevice::WriteOnly) || paths.write("<r/>") != 4)
        qFatal("cannot write the game's files in %s", qPrintable(folder));
    return QDir::toNativeSeparators(folder);
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

class TestWindowsRegistry : public QObject {
    Q_OBJECT

private slots:
    void init() { QVERIFY(empty_.isValid() && games_.isValid()); }

    void missingKeyOpensNothing() {
        const QString key = QStringLiteral("\\Software\\Veltram Tests\\no such key %1")
                                .arg(QCoreApplication::applicationPid());
        QVERIFY(!systemRegistry().valueNames(key).has_value());
    }

    // Every name comes back whole and in the registry's own order, whatever its length or
    // alphabet, with or without the leading delimiter.
    void valueNamesComeBackWhole() {
        ScratchKey scratch;
        QVERIFY(scratch.isValid());
        const QStringList names{
            QString::fromUtf8("C:\\Games\\Игры\\World_of_Tanks_EU\\WorldOfTanks.exe"),
            QStringLiteral("C:\\Tools\\editor.exe.FriendlyAppName"),
            QStringLiteral("D:\\") + QString(2000, QLatin1Char('x')) + QStringLiteral(".exe"),
            QStringLiteral("worldoftanks.exe"),
        };
        for (const QString& name : names)
            QVERIFY(scratch.add(name));

        const std::optional<QStringList> read = systemRegistry().valueNames(scratch.keyPath());
        QVERIFY(read.has_value());
        QCOMPARE(QSet<QString>(read->begin(), read->end()),
                 QSet<QString>(names.begin(), names.end()));
        QVERIFY(systemRegistry().valueNames(scratch.keyPath().mid(1)) == read);

        ScratchKey empty;
        QVERIFY(empty.isValid());
        QCOMPARE(systemRegistry().valueNames(empty.keyPath()).value_or(QStringList{"<none>"}),
                 QStringList());
    }

    // FindGameDir through the real registry, started from a folder without the game.
    void findGameDir_data() {
        QTest::addColumn<QStringList>("folders"); // game folders to create, by name
        QTest::addColumn<QStringList>("names");   // value names; %1, %2 stand for the folders
        QTest::addColumn<int>("found");           // index of the folder found; -1 for none
        QTest::addColumn<bool>("asks");           // whether the folder dialog is offered

        const QString cyrillic = QString::fromUtf8("Игры/World_of_Tanks_EU");
        QTest::newRow("Cyrillic folder")
            << QStringList{cyrillic} << QStringList{"%1\\WorldOfTanks.exe"} << 0 << false;
        QTest::newRow("mixed case")
            << QStringList{"WoT"} << QStringList{"C:\\a.exe", "%1\\wORLDoFtANKS.eXe"} << 0 << false;
        QTest::newRow("name continues after .exe")
            << QStringList{"WoT"} << QStringList{"%1\\WorldOfTanks.exe.FriendlyAppName"} << -1
            << true;
        QTest::newRow("two matches")
            << QStringList{"One", "Two"}
            << QStringList{"%1\\WorldOfTanks.exe", "%2\\WorldOfTanks.exe"} << 0 << false;
        QTest::newRow("bare name")
            << QStringList{} << QStringList{"WorldOfTanks.exe"} << -1 << true;
        // A folder from the registry is not corrected by the dialog.
        QTest::newRow("folder without the game")
            << QStringList{} << QStringList{"C:\\Nowhere\\WorldOfTanks.exe"} << -1 << false;
    }
    void findGameDir() {
        QFETCH(QStringList, folders);
        QFETCH(QStringList, names);
        QFETCH(int, found);
        QFETCH(bool, asks);

        QStringList native;
        for (const QString& folder : folders)
            native << makeGameFolder(games_.path() + QLatin1Char('/') + QTest::currentDataTag(),
                                     folder);
        ScratchKey scratch;
        QVERIFY(scratch.isValid());
        for (QString name : names) {
            for (qsizetype i = 0; i < native.size(); ++i)
                name.replace(QLatin1Char('%') + QString::number(i + 1), native[i]);
            QVERIFY(scratch.add(name));
        }

        CurrentFolder current(empty_.path());
        GamePaths paths;
        int asked = 0;
        const bool ok = FindGameDir(paths, RedirectedRegistry(scratch.keyPath()), [&] {
            ++asked;
            return QString();
        });

        QCOMPARE(asked, asks ? 1 : 0);
        QCOMPARE(ok, found >= 0);
        if (!ok)
            return;
        if (names.size() > 1 && folders.size() > 1) {
            // Two matches: the first that the registry enumerates wins.
            const QStringList order = *systemRegistry().valueNames(scratch.keyPath());
            QCOMPARE(paths.GameDir, gameFolderFromMuiCache(order));
        } else {
            QCOMPARE(paths.GameDir, native[found] + QLatin1Char('\\'));
        }
    }

    // String values as Steam keeps its folder: only text counts.
    void stringValues() {
        ScratchKey scratch;
        QVERIFY(scratch.isValid());
        const QString steam = QString::fromUtf8("c:/program files (x86)/steam/Игры");
        HKEY key = nullptr;
        QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, ScratchKey::wide(scratch.keyPath().mid(1)), 0,
                               KEY_ALL_ACCESS, &key),
                 LONG(ERROR_SUCCESS));
        QVERIFY(ScratchKey::setString(key, "SteamPath", steam));
        const DWORD number = 1;
        QCOMPARE(RegSetValueExW(key, L"Number", 0, REG_DWORD,
                                reinterpret_cast<const BYTE*>(&number), sizeof number),
                 LONG(ERROR_SUCCESS));
        RegCloseKey(key);

        const Registry& registry = systemRegistry();
        QCOMPARE(registry.stringValue(RegistryHive::CurrentUser, scratch.keyPath(), "SteamPath"),
                 std::optional<QString>(steam));
        QVERIFY(!registry.stringValue(RegistryHive::CurrentUser, scratch.keyPath(), "Missing"));
        QVERIFY(!registry.stringValue(RegistryHive::CurrentUser, scratch.keyPath(), "Number"));
        QVERIFY(!registry.stringValue(RegistryHive::LocalMachine,
                                      "\\SOFTWARE\\Veltram Tests\\no such key", "InstallPath"));
    }

    // Installations found through the registry: MuiCache names of newer Windows, and Steam's
    // folder with its libraries.
    void detectedInstallations_data() {
        QTest::addColumn<QString>("source");
        QTest::newRow("MuiCache, newer names, program in win64") << "muicache";
        QTest::newRow("Steam folder from SteamPath") << "steam";
        QTest::newRow("Lesta's launcher from its icon's key") << "lesta";
    }
    void detectedInstallations() {
        QFETCH(QString, source);
        const QString base = games_.path() + QLatin1Char('/') + QTest::currentDataTag();
        ScratchKey muiCache;
        ScratchKey steamKey;
        ScratchKey lestaIcon;
        QVERIFY(muiCache.isValid() && steamKey.isValid() && lestaIcon.isValid());
        InstallationPlaces places;
        QString game;
        if (source == "lesta") {
            // No pointer file in %ProgramData%: the icon's entry names the launcher's folder.
            places.programData = base + "/ProgramData";
            QDir().mkpath(places.programData);
            game = makeGameFolder(base, "Games/Tanki");
            const QString launcher = base + QString::fromUtf8("/Лаунчер");
            writeFile(launcher + "/lgc.exe", "MZ");
            writeFile(launcher + "/preferences.xml",
                      "<protocol><application><games_manager><selectedGames><WOT>" + game.toUtf8() +
                          "</WOT></selectedGames></games_manager></application>"
                          "</protocol>");
            HKEY key = nullptr;
            QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, ScratchKey::wide(lestaIcon.keyPath().mid(1)),
                                   0, KEY_ALL_ACCESS, &key),
                     LONG(ERROR_SUCCESS));
            // The key's default value, as the launcher writes it.
            QVERIFY(ScratchKey::setString(key, QString(),
                                          QDir::toNativeSeparators(launcher) + "\\lgc.exe,0"));
            RegCloseKey(key);
        } else if (source == "muicache") {
            game = makeGameFolder(base, QString::fromUtf8("Игры/World_of_Tanks_EU"));
            makeGameFolder(base, QString::fromUtf8("Игры/World_of_Tanks_EU/win64"));
            QVERIFY(muiCache.add(game + "\\win64\\WorldOfTanks.exe.FriendlyAppName"));
            QVERIFY(muiCache.add(game + "\\win64\\WorldOfTanks.exe.ApplicationCompany"));
        } else {
            game = makeGameFolder(base, "library/steamapps/common/World of Tanks");
            QString library = QDir::toNativeSeparators(base + "/library");
            library.replace("\\", "\\\\");
            writeFile(base + "/steam/steamapps/libraryfolders.vdf",
                      "\"libraryfolders\"\n{\n\t\"0\"\n\t{\n\t\t\"path\"\t\t\"" + library.toUtf8() +
                          "\"\n\t\t\"apps\"\n\t\t{\n\t\t\t\"1407200\"\t\t\"1\"\n"
                          "\t\t}\n\t}\n}\n");
            HKEY key = nullptr;
            QCOMPARE(RegOpenKeyExW(HKEY_CURRENT_USER, ScratchKey::wide(steamKey.keyPath().mid(1)),
                                   0, KEY_ALL_ACCESS, &key),
                     LONG(ERROR_SUCCESS));
            // Steam writes its folder with forward slashes.
            QVERIFY(ScratchKey::setString(key, "SteamPath", base + "/steam"));
            RegCloseKey(key);
        }

        const RedirectedRegistry registry(muiCache.keyPath(), steamKey.keyPath(),
                                          lestaIcon.keyPath());
        places.registry = &registry;
        const std::vector<Installation> found = detectInstallations(places);
        QCOMPARE(found.size(), std::size_t(1));
        QCOMPARE(found.front().folder, QFileInfo(game).canonicalFilePath());
        QCOMPARE(found.front().selected, source == "lesta");
    }

    // The shell's own MuiCache key, read with the real registry. It belongs to the user, so
    // the test writes there only in Wine's throw-away prefix.
    void realMuiCacheKey() {
        if (!underWine())
            QSKIP("writes the user's own MuiCache: run only under Wine");
        const QString folder =
            makeGameFolder(games_.path(), QString::fromUtf8("Игры/World_of_Tanks_RU"));
        const QString name = folder + QStringLiteral("\\WorldOfTanks.exe");
        HKEY key = nullptr;
        QCOMPARE(RegCreateKeyExW(HKEY_CURRENT_USER, ScratchKey::wide(MuiCacheKey.mid(1)), 0,
                                 nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                 LONG(ERROR_SUCCESS));
        QVERIFY(ScratchKey::setString(key, name, QStringLiteral("World of Tanks")));

        CurrentFolder current(empty_.path());
        GamePaths paths;
        const bool ok = FindGameDir(paths, systemRegistry(), [] { return QString(); });
        RegDeleteValueW(key, ScratchKey::wide(name));
        RegCloseKey(key);
        QVERIFY(ok);
        QCOMPARE(paths.GameDir, folder + QLatin1Char('\\'));
    }

private:
    QTemporaryDir empty_;
    QTemporaryDir games_;
};

QTEST_GUILESS_MAIN(TestWindowsRegistry)
#include "tst_windowsregistry.moc"
