// Any bytes as each of the launchers' files: Steam's KeyValues files, the game centre's
// preferences and one-line path files, and MuiCache names, one a line.
#include "game/installations.h"
#include "game/keyvalues.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    static_cast<void>(veltram::parseKeyValues(bytes));
    static_cast<void>(veltram::steamLibrariesFromVdf(bytes));
    static_cast<void>(veltram::installDirFromManifest(bytes));
    static_cast<void>(veltram::clientPathsFromPreferences(bytes));
    static_cast<void>(veltram::firstLine(bytes));
    static_cast<void>(
        veltram::gameFoldersFromNewerMuiCache(QString::fromUtf8(bytes).split(QLatin1Char('\n'))));
    return 0;
}
