// Any bytes as each of the launchers' and the clients' files: Steam's KeyValues files, the game
// centres' preferences and one-line path files, a registry icon entry, MuiCache names (one a
// line), and a client's version.xml and game_info.xml.
#include "game/clientfacts.h"
#include "game/installations.h"
#include "game/keyvalues.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    static_cast<void>(veltram::parseKeyValues(bytes));
    static_cast<void>(veltram::steamLibrariesFromVdf(bytes));
    static_cast<void>(veltram::installDirFromManifest(bytes));
    static_cast<void>(veltram::clientsFromPreferences(bytes));
    static_cast<void>(veltram::firstLine(bytes));
    static_cast<void>(veltram::launcherFolderFromPathFile(bytes));
    static_cast<void>(veltram::folderFromDefaultIcon(QString::fromUtf8(bytes)));
    static_cast<void>(veltram::clientFacts(QStringLiteral("Tanki.exe"), bytes, bytes));
    static_cast<void>(
        veltram::gameFoldersFromNewerMuiCache(QString::fromUtf8(bytes).split(QLatin1Char('\n'))));
    return 0;
}
