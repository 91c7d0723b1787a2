/*
 * Works out a client's publisher, region, test server and version from what its folder holds.
 * readClientFacts finds and reads the files, then hands their bytes to clientFacts, which touches
 * no disk. There the realm decides first, from version.xml or, failing that, game_info.xml; the
 * program's name can then replace the publisher, and the text behind the version's numbers fills
 * in a test server the realm left open. A missing or unreadable file counts as empty bytes, not as
 * an error.
 */
#include "game/clientfacts.h"

#include "files/filenames.h"
#include "files/regularfile.h"
#include "game/gamepaths.h"
#include "xml/xmlfile.h"

#include <QFileInfo>
#include <string_view>

namespace veltram {

namespace {

// version.xml and game_info.xml hold a few lines.
constexpr qint64 MaxClientFile = 1024 * 1024;

// A realm is a short code of capitals and digits; anything else is no realm.
QString realmCode(const QString& text) {
    // Trimmed and upper-cased before the checks, so " eu " passes as "EU", while "E-U" gives an
    // empty code. An underscore is let through as well.
    const QString code = text.trimmed().toUpper();
    if (code.isEmpty() || code.size() > 16)
        return {};
    for (const QChar c : code) {
        if (!((c >= QLatin1Char('A') && c <= QLatin1Char('Z')) ||
              (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('_')))
            return {};
    }
    return code;
}

// The numbers at the start of a version text such as "v.1.24.1.0 Common Test #1234", and what
// follows them.
struct VersionText {
    QString numbers;
    QString rest;
};

VersionText splitVersionText(const QString& text) {
    QString body = text.trimmed();
    if (body.startsWith(QLatin1String("v."), Qt::CaseInsensitive))
        body.remove(0, 2);
    else if (body.startsWith(QLatin1Char('v'), Qt::CaseInsensitive))
        body.remove(0, 1);
    // For "v.1.24.1.0 Common Test" the scan stops at the blank with end = 8, and " Common Test"
    // becomes the rest. The test against 128 keeps out digits of other scripts, which isDigit
    // accepts.
    qsizetype end = 0;
    while (end < body.size() && (body.at(end).isDigit() || body.at(end) == QLatin1Char('.')) &&
           body.at(end).unicode() < 128)
        ++end;
    QString numbers = body.left(end);
    while (numbers.endsWith(QLatin1Char('.')))
        numbers.chop(1);
    // One number alone is a build number, not a version.
    if (!numbers.contains(QLatin1Char('.')) || numbers.startsWith(QLatin1Char('.')))
        return {{}, body};
    return {numbers, body.mid(end)};
}

// The phrase may stand anywhere and in any case, but ST and SB must be whole words in capitals, so
// that the end of "TEST" doesn't count.
TestServer testServerOfSuffix(const QString& rest) {
    if (rest.contains(QLatin1String("Common Test"), Qt::CaseInsensitive))
        return TestServer::CommonTest;
    for (const QString& word : rest.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (word == QLatin1String("ST"))
            return TestServer::Supertest;
        if (word == QLatin1String("SB"))
            return TestServer::Sandbox;
    }
    return TestServer::None;
}

} // namespace

QString realmFromVersionXml(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return {};
    return realmCode(
        QString::fromUtf8(doc.document_element().child("meta").child("realm").child_value()));
}

QString realmFromGameInfo(const QByteArray& bytes) {
    pugi::xml_document doc;
    if (!loadXmlBytes(bytes, doc))
        return {};
    // Read by element names, whatever the root element is called.
    const pugi::xml_node game = doc.document_element().name() == std::string_view("game")
                                    ? doc.document_element()
                                    : doc.document_element().child("game");
    const QStringList parts =
        QString::fromUtf8(game.child("id").child_value()).trimmed().split(QLatin1Char('.'));
    // Splitting an empty text still gives one part, so the size test covers a missing id too.
    if (parts.size() < 2 || asciiLower(parts.at(0)) != QLatin1String("wot"))
        return {};
    return realmCode(parts.at(1));
}

ClientFacts clientFacts(const QString& programName, const QByteArray& versionXml,
                        const QByteArray& gameInfoXml) {
    ClientFacts facts;
    QString realm = realmFromVersionXml(versionXml);
    if (realm.isEmpty())
        realm = realmFromGameInfo(gameInfoXml);
    // An empty realm falls through to the last branch and leaves region empty. ST and SB set
    // neither publisher nor region.
    if (realm == QLatin1String("CT")) {
        facts.publisher = Publisher::Wargaming;
        facts.testServer = TestServer::CommonTest;
    } else if (realm == QLatin1String("RPT")) {
        facts.publisher = Publisher::Lesta;
        facts.region = QStringLiteral("RU");
        facts.testServer = TestServer::PublicTest;
    } else if (realm == QLatin1String("RU")) {
        facts.publisher = Publisher::Lesta;
        facts.region = realm;
    } else if (realm == QLatin1String("ST")) {
        facts.testServer = TestServer::Supertest;
    } else if (realm == QLatin1String("SB")) {
        facts.testServer = TestServer::Sandbox;
    } else if (realm == QLatin1String("EU") || realm == QLatin1String("NA") ||
               realm == QLatin1String("ASIA")) {
        facts.publisher = Publisher::Wargaming;
        facts.region = realm;
    } else {
        // A realm we don't know names its region, but not who runs it.
        facts.region = realm;
    }
    // Comes after the realm's branches because the program's name outweighs the publisher they
    // set.
    if (asciiLower(programName) == QLatin1String("tanki.exe"))
        facts.publisher = Publisher::Lesta;

    const VersionText version = splitVersionText(clientVersionFromVersionXml(versionXml));
    facts.version = version.numbers;
    if (facts.testServer == TestServer::None)
        facts.testServer = testServerOfSuffix(version.rest);
    // The Common Test is Wargaming's alone.
    if (facts.testServer == TestServer::CommonTest && facts.publisher == Publisher::Unknown)
        facts.publisher = Publisher::Wargaming;
    return facts;
}

ClientFacts readClientFacts(const QString& folder) {
    const auto read = [&folder](const QString& name) {
        const QString file = gameFile(folder, name);
        return file.isEmpty() ? QByteArray()
                              : readRegularFile(file, MaxClientFile).value_or(QByteArray());
    };
    ClientFacts facts =
        clientFacts(QFileInfo(gameProgram(folder)).fileName(), read(QStringLiteral("version.xml")),
                    read(QStringLiteral("game_info.xml")));
    GamePaths paths{folder, {}, {}};
    // ReadResModsDir must run first, since it fills ResModsDir and SettingsPath in paths; when it
    // fails, the settings file isn't looked for.
    facts.modInstalled = ReadResModsDir(paths) && QFileInfo(paths.settingsFile()).isFile();
    return facts;
}

} // namespace veltram
