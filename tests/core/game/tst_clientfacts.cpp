// What a client folder says about itself: who runs it, its region, its test server, its
// version, and whether the mod is installed there.
#include "game/clientfacts.h"
#include "support/gamefolder.h"

#include <QTest>

using namespace veltram;

// Makes both enums usable as column types of the table in facts_data. The macro specialises a Qt
// template, so it has to stand at global scope and ahead of the first addColumn that uses either
// type.
Q_DECLARE_METATYPE(veltram::Publisher)
Q_DECLARE_METATYPE(veltram::TestServer)

namespace {

// Both arguments go into the XML unescaped, so a caller has to pass text that is already valid
// there, as the row with "EU &amp; NA" does.
QByteArray versionXml(const QByteArray& version, const QByteArray& realm) {
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<version.xml>\n\t<appname>WoT"
                     "</appname>\n\t<version>" +
                     version + "</version>\n";
    // Null and empty differ here: {} is a null array and leaves the whole meta element out, while
    // "" would write an empty realm.
    if (!realm.isNull())
        xml += "\t<meta>\n\t\t<realm>" + realm + "</realm>\n\t</meta>\n";
    return xml + "</version.xml>\n";
}

} // namespace

// The table drives clientFacts with file contents held in memory, without a disk; readFromFolder
// drives readClientFacts on a real folder.
class TestClientFacts : public QObject {
    Q_OBJECT

private slots:
    // Cells are matched to columns by position and their types are checked only at run time, so a
    // new column needs a cell at the same place in each row. A bare literal counts as QString,
    // hence the explicit QByteArray. An empty QByteArray() stands for a file with no content to
    // offer.
    void facts_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QByteArray>("version");
        QTest::addColumn<QByteArray>("gameInfo");
        QTest::addColumn<Publisher>("publisher");
        QTest::addColumn<QString>("region");
        QTest::addColumn<TestServer>("testServer");
        QTest::addColumn<QString>("numbers");
        const QString wot = "WorldOfTanks.exe";
        const QString tanki = "Tanki.exe";
        const auto none = TestServer::None;

        QTest::newRow("World of Tanks EU")
            << wot << versionXml(" v.1.24.1.0 #702", "EU") << QByteArray() << Publisher::Wargaming
            << "EU" << none << "1.24.1.0";
        QTest::newRow("World of Tanks NA")
            << wot << versionXml("v.1.24.1.1 #705", "NA") << QByteArray() << Publisher::Wargaming
            << "NA" << none << "1.24.1.1";
        // The realm is trimmed and raised to capitals: " asia " has to come out as "ASIA".
        QTest::newRow("World of Tanks ASIA, the realm in small letters")
            << wot << versionXml(" v.1.24.0.2 #690", " asia ") << QByteArray()
            << Publisher::Wargaming << "ASIA" << none << "1.24.0.2";
        QTest::newRow("Common Test, realm and suffix")
            << wot << versionXml(" v.1.25.0.0 Common Test #12", "CT") << QByteArray()
            << Publisher::Wargaming << "" << TestServer::CommonTest << "1.25.0.0";
        // With no realm at all, the words after the version numbers have to yield both the test
        // server and the publisher.
        QTest::newRow("Common Test by its suffix alone")
            << wot << versionXml(" v.1.25.0.0 Common Test #12", {}) << QByteArray()
            << Publisher::Wargaming << "" << TestServer::CommonTest << "1.25.0.0";
        QTest::newRow("Mir Tankov, Tanki.exe")
            << tanki << versionXml(" v.1.32.0.0 #55", "RU") << QByteArray() << Publisher::Lesta
            << "RU" << none << "1.32.0.0";
        // RPT is not shown as a region of its own: it gives region RU plus the public test.
        QTest::newRow("Mir Tankov's public test")
            << tanki << versionXml(" v.1.33.0.0 #3", "RPT") << QByteArray() << Publisher::Lesta
            << "RU" << TestServer::PublicTest << "1.33.0.0";
        // Here the realm alone has to decide, since the program name is the one Wargaming's client
        // uses too. The next row is the reverse, with only the program name to go by.
        QTest::newRow("Mir Tankov before 1.32, WorldOfTanks.exe")
            << wot << versionXml(" v.1.20.0.0 #1", "RU") << QByteArray() << Publisher::Lesta << "RU"
            << none << "1.20.0.0";
        QTest::newRow("Tanki.exe without version.xml")
            << tanki << QByteArray() << QByteArray() << Publisher::Lesta << "" << none << "";
        QTest::newRow("an unknown realm names the region only")
            << wot << versionXml(" v.1.24.1.0 #702", "XY") << QByteArray() << Publisher::Unknown
            << "XY" << none << "1.24.1.0";
        // The parser turns the entity into "EU & NA"; the leading EU must not be picked out of it,
        // for the region or for the publisher.
        QTest::newRow("a realm that is no code is left out")
            << wot << versionXml(" v.1.24.1.0 #702", "EU &amp; NA") << QByteArray()
            << Publisher::Unknown << "" << none << "1.24.1.0";
        // The region is the middle part of the id: WOT.NA.PRODUCTION gives NA.
        QTest::newRow("the realm from game_info.xml, under any root")
            << wot << versionXml(" v.1.24.1.0 #702", {})
            << QByteArray("<protocol name=\"wgc_api\"><game><id>WOT.NA.PRODUCTION</id>"
                          "</game></protocol>")
            << Publisher::Wargaming << "NA" << none << "1.24.1.0";
        QTest::newRow("version.xml's realm before game_info.xml's")
            << wot << versionXml(" v.1.24.1.0 #702", "EU")
            << QByteArray("<x><game><id>WOT.NA.PRODUCTION</id></game></x>") << Publisher::Wargaming
            << "EU" << none << "1.24.1.0";
        // The id starts with WOWS, so its EU must not be taken, and WorldOfTanks.exe alone does
        // not settle the publisher.
        QTest::newRow("game_info.xml of another game")
            << wot << QByteArray() << QByteArray("<x><game><id>WOWS.EU.PRODUCTION</id></game></x>")
            << Publisher::Unknown << "" << none << "";
        QTest::newRow("supertest by its suffix")
            << wot << versionXml(" v.1.26.0.0 ST #1", {}) << QByteArray() << Publisher::Unknown
            << "" << TestServer::Supertest << "1.26.0.0";
        // SB is a known test realm, so unlike XY above it leaves the region empty.
        QTest::newRow("sandbox by its realm")
            << wot << versionXml(" v.1.26.0.0 SB #1", "SB") << QByteArray() << Publisher::Unknown
            << "" << TestServer::Sandbox << "1.26.0.0";
        // The number after the hash is not a version, and its lack of one does not stop the realm
        // from being read.
        QTest::newRow("no version numbers") << wot << versionXml("#1234", "EU") << QByteArray()
                                            << Publisher::Wargaming << "EU" << none << "";
        QTest::newRow("files that are no XML")
            << wot << QByteArray("MZ\x90") << QByteArray("\xFF\xFE<") << Publisher::Unknown << ""
            << none << "";
    }
    void facts() {
        QFETCH(QString, program);
        QFETCH(QByteArray, version);
        QFETCH(QByteArray, gameInfo);
        QFETCH(Publisher, publisher);
        QFETCH(QString, region);
        QFETCH(TestServer, testServer);
        QFETCH(QString, numbers);
        const ClientFacts facts = clientFacts(program, version, gameInfo);
        QCOMPARE(facts.publisher, publisher);
        QCOMPARE(facts.region, region);
        QCOMPARE(facts.testServer, testServer);
        QCOMPARE(facts.version, numbers);
        // None of the three inputs tells whether the mod is there, so the flag stays false in
        // every row; readFromFolder covers the true case.
        QVERIFY(!facts.modInstalled);
    }

    // From a real folder: the program's name in any case, and the settings file below the
    // res_mods folder that paths.xml names.
    void readFromFolder() {
        GameFolder game;
        QVERIFY(game.isValid());
        // Leaves TANKI.EXE as the client program, so its capitals are put to the test.
        game.remove("worldoftanks.exe");
        game.write("TANKI.EXE", "MZ");
        game.write("version.xml", versionXml(" v.1.32.0.0 #55", "RU"));
        ClientFacts facts = readClientFacts(game.gameDir());
        QCOMPARE(facts.publisher, Publisher::Lesta);
        QCOMPARE(facts.version, "1.32.0.0");
        QVERIFY(facts.modInstalled);

        // The check above passed with the settings file GameFolder brings along; taking it away
        // has to flip the answer. It also frees the name for the folder made next.
        game.remove(GameFolder::settingsPath());
        QVERIFY(!readClientFacts(game.gameDir()).modInstalled);
        // A folder in the file's place is no settings file.
        game.write(GameFolder::settingsPath() + "/inside", "x");
        QVERIFY(!readClientFacts(game.gameDir()).modInstalled);
    }
};

// Starts a QCoreApplication, so the test needs no display. The moc output is included after it
// because the Q_OBJECT class is defined in this .cpp.
QTEST_GUILESS_MAIN(TestClientFacts)
#include "tst_clientfacts.moc"
