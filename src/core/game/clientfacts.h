#pragma once

#include <QByteArray>
#include <QString>

namespace veltram {

// Who runs the client's servers: the same game is World of Tanks at Wargaming and Мир танков
// at Lesta.
enum class Publisher { Unknown, Wargaming, Lesta };

// The test servers a client can be made for.
enum class TestServer { None, CommonTest, PublicTest, Supertest, Sandbox };

// What a client folder says about itself. A field that its files don't tell is left unknown,
// never guessed.
struct ClientFacts {
    Publisher publisher = Publisher::Unknown;
    // The region's code as the client writes it ("EU", "NA", "ASIA", "RU"); empty when unknown.
    QString region;
    TestServer testServer = TestServer::None;
    // The version's numbers, "1.24.1.0"; empty when unknown.
    QString version;
    // Whether the mod's settings file is in the res_mods folder that paths.xml names.
    bool modInstalled = false;

    friend bool operator==(const ClientFacts&, const ClientFacts&) = default;
};

// The facts of a client from its files' bytes: the program's file name ("Tanki.exe" or
// "WorldOfTanks.exe"), version.xml and the launcher's game_info.xml (either may be empty).
// modInstalled stays false: it needs the folder.
ClientFacts clientFacts(const QString& programName, const QByteArray& versionXml,
                        const QByteArray& gameInfoXml);

// The facts of the client in folder (ending in a delimiter), read from its files.
ClientFacts readClientFacts(const QString& folder);

// The realm in version.xml's <meta><realm>, upper-cased; empty when there is none.
QString realmFromVersionXml(const QByteArray& bytes);

// The realm of game_info.xml's <game><id>, such as "EU" of "WOT.EU.PRODUCTION"; empty when
// there is none.
QString realmFromGameInfo(const QByteArray& bytes);

} // namespace veltram
