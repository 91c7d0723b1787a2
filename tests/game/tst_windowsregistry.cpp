// The game's folder found through the real Windows registry: value names written with
// RegSetValueExW, read back by the program's own registry reader and by FindGameDir.
#include "game/gamepaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

// The real registry, with the MuiCache key moved to the scratch key: the user's own
// MuiCache stays untouched on a real Windows machine.
class RedirectedRegistry final : public Registry {
public:
    explicit RedirectedRegistry(QString key) : key_(std::move(key)) {}
    std::optional<QStringList> valueNames(const QString& keyPath) const override {
        if (keyPath != MuiCacheKey)
            return std::nullopt;
        return systemRegistry().valueNames(key_);
    }

private:
    QString key_;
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
    if (!exe.open(QIODevice::WriteOnly) || exe.write("placeholder") != 11)
        qFatal("cannot write the game's executable in %s", qPrintable(folder));
    return QDir::toNativeSeparators(folder);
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
