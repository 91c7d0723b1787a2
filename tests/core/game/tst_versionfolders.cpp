/*
 * Checks how game version names are parsed and compared, and how the newest older version folder
 * that holds a settings file is found. The parsing and comparison tests work on strings alone,
 * while the folder tests build a temporary game tree on disk and run BuildSettingsPath and then
 * findEarlierSettings on it. The search relies on the parsing and the ordering, so a failure in
 * the first tables usually explains one in the folder table.
 */
#include "game/versionfolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using namespace veltram;

namespace {

// Starts with a slash, so it is appended to a version folder's name that has no trailing one.
const QString SettingsBelowVersion = QStringLiteral("/scripts/client/gui/mods/VELTRAM/VELTRAM.xml");

// Creates the parent folders first, because QFile does not create them. A failure ends the whole
// run through qFatal, since a missing file would otherwise look like a wrong search result. The 7
// is the length of "<root/>" in bytes.
void writeFile(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("<root/>") != 7)
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, calling it once for each row.
class TestVersionFolders : public QObject {
    Q_OBJECT

private slots:
    void versionNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isVersion");
        QTest::newRow("four numbers") << "1.13.0.1" << true;
        QTest::newRow("two numbers") << "1.13" << true;
        QTest::newRow("one number") << "113" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("empty part") << "1..13" << false;
        QTest::newRow("leading dot") << ".1.13" << false;
        QTest::newRow("trailing dot") << "1.13." << false;
        QTest::newRow("a copy's suffix") << "1.13.0.1_old" << false;
        QTest::newRow("a space after it") << "1.13.0.1 " << false;
        QTest::newRow("a letter before it") << "v1.13" << false;
        QTest::newRow("a sign") << "1.-13" << false;
        QTest::newRow("a word") << "backup" << false;
        // QChar::isDigit() accepts digits of other scripts too, so this row and the next fail if
        // parsing relies on it.
        QTest::newRow("digits of another script") << QString::fromUtf8("١.١٣") << false;
        QTest::newRow("full-width digits") << QString::fromUtf8("１.１３") << false;
        QTest::newRow("the Common Test's folder") << "2.4.1.0 Common Test" << true;
        QTest::newRow("the Common Test's words alone") << " Common Test" << false;
        QTest::newRow("another suffix") << "2.4.1.0 Common" << false;
    }
    void versionNames() {
        QFETCH(QString, name);
        QFETCH(bool, isVersion);
        const std::optional<GameVersion> version = GameVersion::parse(name);
        QCOMPARE(version.has_value(), isVersion);
        // The name must come back as it was spelled, not rebuilt from the numbers, because it also
        // names the folder on disk. Rejected names have no value to ask.
        if (version)
            QCOMPARE(version->name(), name);
    }

    void versionOrder_data() {
        QTest::addColumn<QString>("older");
        QTest::addColumn<QString>("newer");
        // As text "1.9" sorts after "1.13", because '9' is greater than '1'; as numbers 9 is below
        // 13.
        QTest::newRow("numbers, not text") << "1.9.0.0"
                                           << "1.13.0.0";
        QTest::newRow("last part") << "1.13.0.0"
                                   << "1.13.0.1";
        QTest::newRow("first part decides") << "1.99.99.99"
                                            << "2.0";
        QTest::newRow("a number with more digits") << "1.99.9"
                                                   << "1.100.0";
        QTest::newRow("an extra part") << "1.13"
                                       << "1.13.0.1";
        // Both second parts exceed the largest unsigned 64-bit value, 18446744073709551615, and
        // differ only in the last digit. Clamping them or converting them to double would make
        // them equal.
        QTest::newRow("past 64 bits") << "1.99999999999999999999998"
                                      << "1.99999999999999999999999";
        // Here plain text comparison gives the wrong answer, as '1' sorts before '9'; the number
        // with more digits has to win.
        QTest::newRow("past 64 bits, more digits") << "1.99999999999999999999"
                                                   << "1.100000000000000000000";
    }
    void versionOrder() {
        QFETCH(QString, older);
        QFETCH(QString, newer);
        // Dereferenced without a check, so the rows of this table may hold only names that parse.
        const GameVersion a = *GameVersion::parse(older);
        const GameVersion b = *GameVersion::parse(newer);
        QVERIFY(a < b);
        QVERIFY(b > a);
        QVERIFY(a != b);
    }

    void sameVersionUnderTwoNames_data() {
        QTest::addColumn<QString>("one");
        QTest::addColumn<QString>("other");
        QTest::newRow("missing parts are zeros") << "1.13"
                                                 << "1.13.0.0";
        QTest::newRow("leading zeros") << "01.013.0.1"
                                       << "1.13.0.1";
        QTest::newRow("zeros only") << "0.00"
                                    << "0.0.0";
        // The suffix takes no part in the comparison, so equal versions can still have different
        // names.
        QTest::newRow("the Common Test's folder") << "2.4.1.0 Common Test"
                                                  << "2.4.1";
    }
    void sameVersionUnderTwoNames() {
        QFETCH(QString, one);
        QFETCH(QString, other);
        const GameVersion a = *GameVersion::parse(one);
        const GameVersion b = *GameVersion::parse(other);
        QVERIFY(a == b);
        // Equality and order have to agree: if one of two equal versions counted as older, the
        // folder search could offer the current version as an earlier one.
        QVERIFY(!(a < b) && !(b < a));
    }

    // Each folder below res_mods, "+" when it holds a settings file; the current folder is
    // res_mods/<current>/.
    void earlierFolderChosen_data() {
        QTest::addColumn<QStringList>("folders");
        QTest::addColumn<QString>("current");
        // An empty string stands for no folder found.
        QTest::addColumn<QString>("chosen");
        QTest::newRow("the newest older one")
            << QStringList{"1.12.0.0+", "1.13.0.0+", "1.14.0.0+"} << "1.14.0.0"
            << "1.13.0.0";
        QTest::newRow("numbers, not text order")
            << QStringList{"1.13.0.0+", "1.9.0.0+"} << "1.14.0.0"
            << "1.13.0.0";
        QTest::newRow("the current folder need not exist") << QStringList{"1.13.0.0+"} << "1.14.0.0"
                                                           << "1.13.0.0";
        QTest::newRow("newer folders are passed over")
            << QStringList{"1.13.0.0+", "1.15.0.0+", "1.14.0.1+"} << "1.14.0.0"
            << "1.13.0.0";
        QTest::newRow("the same version under another name is not older")
            << QStringList{"1.12.0.0+", "1.14+", "1.14.0.00+"} << "1.14.0.0"
            << "1.12.0.0";
        QTest::newRow("names that are no version are ignored")
            << QStringList{"1.12.0.0+", "1.13.0.0_backup+", "old+", "1.13.0.0 - Copy+"}
            << "1.14.0.0"
            << "1.12.0.0";
        QTest::newRow("a folder without the settings file is passed over")
            << QStringList{"1.12.0.0+", "1.13.0.0"} << "1.14.0.0"
            << "1.12.0.0";
        QTest::newRow("the Common Test's folders by their numbers")
            << QStringList{"2.4.0.0 Common Test+", "2.3.0.0+", "2.4.1.0 Common Test+"}
            << "2.4.1.0 Common Test"
            << "2.4.0.0 Common Test";
        QTest::newRow("nothing older") << QStringList{"1.15.0.0+"} << "1.14.0.0" << QString();
        QTest::newRow("no other folder") << QStringList{} << "1.14.0.0" << QString();
        QTest::newRow("the current folder's name is no version")
            << QStringList{"1.13.0.0+"} << "custom" << QString();
    }
    void earlierFolderChosen() {
        QFETCH(QStringList, folders);
        QFETCH(QString, current);
        QFETCH(QString, chosen);
        QTemporaryDir game;
        const QString gameDir = game.path() + "/";
        QDir().mkpath(gameDir + "res_mods");
        // Iterates over copies, because the marker is cut off to get the real folder name.
        for (QString folder : folders) {
            const bool withSettings = folder.endsWith('+');
            folder.chop(withSettings ? 1 : 0);
            QDir().mkpath(gameDir + "res_mods/" + folder);
            if (withSettings)
                writeFile(gameDir + "res_mods/" + folder + SettingsBelowVersion);
        }
        // A file named as a version is no folder.
        writeFile(gameDir + "res_mods/1.13.0.5");

        // ResModsDir is relative to GameDir and ends with a slash; the last member is left empty
        // before BuildSettingsPath is called.
        GamePaths paths{gameDir, "res_mods/" + current + "/", {}};
        BuildSettingsPath(paths);
        const std::optional<EarlierSettings> earlier = findEarlierSettings(paths);
        QCOMPARE(earlier ? earlier->version.name() : QString(), chosen);
        if (earlier) {
            QCOMPARE(earlier->paths.GameDir, gameDir);
            QCOMPARE(earlier->paths.ResModsDir, "res_mods/" + chosen + "/");
            QCOMPARE(earlier->paths.SettingsPath, "res_mods/" + chosen + SettingsBelowVersion);
        }
    }

    // The game folder may be the current folder, and res_mods the game folder itself.
    void foldersRelativeToTheCurrentOne() {
        QTemporaryDir game;
        writeFile(game.path() + "/1.13.0.0" + SettingsBelowVersion);
        const QString previous = QDir::currentPath();
        // With an empty GameDir the relative paths resolve against the process's current folder,
        // so it must be the game folder during the search.
        QDir::setCurrent(game.path());
        GamePaths paths{{}, "1.14.0.0/", {}};
        BuildSettingsPath(paths);
        const std::optional<EarlierSettings> earlier = findEarlierSettings(paths);
        // Restored before the checks, because a failing QVERIFY returns at once and would leave
        // later tests in this folder. Windows also refuses to remove a folder that is a process's
        // current one, which would hinder the cleanup by QTemporaryDir.
        QDir::setCurrent(previous);
        QVERIFY(earlier);
        // The path has to stay relative, with no slash or "./" put in front of the version.
        QCOMPARE(earlier->paths.SettingsPath, "1.13.0.0" + SettingsBelowVersion);
    }
};

QTEST_GUILESS_MAIN(TestVersionFolders)
#include "tst_versionfolders.moc"
