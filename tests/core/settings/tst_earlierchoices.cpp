/*
 * Checks which choices settingsToBring takes from an earlier settings file when the current one is
 * the unchanged fixture. Each row starts from a fresh game folder, edits its settings file to play
 * the earlier one, and passes the folder with the shared current document. The result is turned
 * into "path=text" lines, the same form as the edits, and compared in order. A second table puts
 * unusable things at the file's place and expects an empty result.
 */
#include "settings/earlierchoices.h"
#include "support/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

using namespace veltram;

namespace {

// Applies one edit to the game folder's settings file: "path=text" sets an element's text,
// "-path" removes an element, "before|after" replaces the first such text in the file.
void edit(const GameFolder& game, const QString& change) {
    // The leading "-" is tested before "|", and "|" before "=", so a replacement text may hold "="
    // itself. A QVERIFY that fails here marks the test as failed but leaves only this helper.
    const QString file = GameFolder::settingsPath();
    if (change.startsWith('-')) {
        QByteArray xml = game.read(file);
        const QString path = change.mid(1);
        const QByteArray name = path.section('/', -1).toUtf8();
        const QByteArray parent = path.section('/', -2, -2).toUtf8();
        // The search starts at the parent's start tag, because a name such as enable stands in
        // several groups. A path without "/" gives an empty parent and searches from the
        // beginning.
        const qsizetype from = parent.isEmpty() ? 0 : xml.indexOf("<" + parent + ">");
        const qsizetype start = xml.indexOf("<" + name + ">", from);
        const QByteArray close = "</" + name + ">";
        const qsizetype end = xml.indexOf(close, start) + close.size();
        QVERIFY(start >= 0 && end > start);
        game.write(file, xml.remove(start, end - start));
    } else if (change.contains('|')) {
        QByteArray xml = game.read(file);
        const QByteArray before = change.section('|', 0, 0).toUtf8();
        QVERIFY(xml.contains(before));
        game.write(
            file, xml.replace(xml.indexOf(before), before.size(), change.section('|', 1).toUtf8()));
    } else {
        // Section 1 runs to the end of the string, so "GuiSounds/gun_reloaded=" sets an empty
        // text.
        game.setSetting(change.section('=', 0, 0), change.section('=', 1));
    }
}

QStringList described(const std::vector<BroughtSetting>& brought) {
    QStringList lines;
    for (const BroughtSetting& setting : brought)
        lines << QString::fromStdString(settingPath(setting.setting) + "=" + setting.text);
    return lines;
}

} // namespace

class TestEarlierChoices : public QObject {
    Q_OBJECT

    SettingsDocument current_;

private slots:
    void initTestCase() {
        // Loading answers true on success, while binding answers with an error text or nothing,
        // hence the negation. If either fails, Qt Test runs none of the tests below.
        QVERIFY(current_.loadSettingsBytes(GameFolder::settingsFixture()));
        QVERIFY(!current_.BindSettingNodes("VELTRAM.xml"));
    }

    // The earlier file is the fixture with these edits; the current one is the fixture.
    void settingsBrought_data() {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("brought");
        QTest::newRow("the same file brings nothing") << QStringList{} << QStringList{};
        QTest::newRow("a changed choice") << QStringList{"HangarManager/TankCamo=winter"}
                                          << QStringList{"HangarManager/TankCamo=winter"};
        // The edits name Battletimer first and TankCamo last; the expected list turns that round,
        // so the order of the edits has no influence.
        QTest::newRow("in binding order")
            << QStringList{"Battletimer/t3mins=battle_timer_de_3mins",
                           "HangarManager/music/wwlobby=veltram_Tron",
                           "HangarManager/TankCamo=winter"}
            << QStringList{"HangarManager/TankCamo=winter",
                           "HangarManager/music/wwlobby=veltram_Tron",
                           "Battletimer/t3mins=battle_timer_de_3mins"};
        // The match is exact: "Winter" is left out although "winter" is brought in the rows above.
        // IconRange shows that the rest of the file still counts.
        QTest::newRow("texts outside the vocabulary are kept")
            << QStringList{"HangarManager/TankCamo=Winter", "GuiSounds/RED_BUTTON_SOUND=false",
                           "HangarManager/music/wwlobby=my_own_music",
                           "GuiSounds/gun_reloaded=", "SixthSense/IconRange=4.0"}
            << QStringList{"SixthSense/IconRange=4.0"};
        QTest::newRow("a setting that the earlier file lacks")
            << QStringList{"-BattleSounds/wwmusic", "BattleSounds/wwloadingMusic=veltram_Tron"}
            << QStringList{"BattleSounds/wwloadingMusic=veltram_Tron"};
        QTest::newRow("a group that the earlier file lacks")
            << QStringList{"-HangarManager/ambient", "HangarManager/TankCamo=winter"}
            << QStringList{"HangarManager/TankCamo=winter"};
        // The new group goes in at the end of the root, so the second edit still finds
        // HangarManager's own TankCamo as the first match.
        QTest::newRow("unknown elements play no part")
            << QStringList{"</VELTRAM.xml>|<Newer><TankCamo>winter</TankCamo></Newer></"
                           "VELTRAM.xml>",
                           "<TankCamo>|<Extra>True</Extra><TankCamo>"}
            << QStringList{};
        QTest::newRow("a name that three groups use")
            << QStringList{"SixthSense/enable=False"} << QStringList{"SixthSense/enable=False"};
        QTest::newRow("layout after the start tag is no part of the text")
            << QStringList{"<TankCamo>default<|<TankCamo>\n\t\t\twinter<"}
            << QStringList{"HangarManager/TankCamo=winter"};
        // The first TankCamo still says default, as in the current file, so the second one's
        // winter must not show up.
        QTest::newRow("of two elements of one name the first counts")
            << QStringList{"</TankCamo>|</TankCamo><TankCamo>winter</TankCamo>"} << QStringList{};
    }
    void settingsBrought() {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, brought);
        GameFolder game;
        for (const QString& change : edits)
            edit(game, change);
        QCOMPARE(described(settingsToBring(game.gameDir(), GameFolder::settingsPath(), current_)),
                 brought);
    }

    // An earlier file that cannot be read brings nothing, and never blocks.
    void unreadableEarlierFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing") << "missing";
        QTest::newRow("not well-formed") << "malformed";
        QTest::newRow("empty") << "empty";
        QTest::newRow("a folder in its place") << "folder";
        QTest::newRow("larger than the bound") << "large";
#ifdef Q_OS_UNIX
        QTest::newRow("a FIFO in its place") << "fifo";
#endif
    }
    void unreadableEarlierFile() {
        QFETCH(QString, kind);
        GameFolder game;
        // The row "large" keeps this file, so its start still holds a choice that differs from the
        // current one. The other rows remove it, also because a folder or FIFO needs the name to
        // be free.
        game.setSetting("HangarManager/TankCamo", "winter");
        const QString file = game.settingsFile();
        if (kind != "large")
            game.remove(GameFolder::settingsPath());
        if (kind == "malformed")
            game.write(GameFolder::settingsPath(), "<VELTRAM.xml><HangarManager><TankCamo>winter");
        if (kind == "empty")
            game.write(GameFolder::settingsPath(), "");
        if (kind == "folder")
            QVERIFY(QDir().mkpath(file));
        if (kind == "large") {
            // Sparse: the size alone is past the bound.
            QFile big(file);
            // ReadWrite keeps the content, where WriteOnly alone would truncate it. The resize
            // then makes the file 1073741825 bytes long, one more than 1 GiB.
            QVERIFY(big.open(QIODevice::ReadWrite));
            QVERIFY(big.resize((qint64(1) << 30) + 1));
        }
#ifdef Q_OS_UNIX
        // Opening a FIFO for reading normally waits for a writer, and none comes here, so a plain
        // open would hang the test instead of failing it.
        if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
#endif
        QVERIFY(settingsToBring(game.gameDir(), GameFolder::settingsPath(), current_).empty());
    }
};

QTEST_GUILESS_MAIN(TestEarlierChoices)
#include "tst_earlierchoices.moc"
