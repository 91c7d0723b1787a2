// Any bytes as the game's paths.xml and as its version.xml.
#include "game/gamepaths.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    veltram::GamePaths paths;
    if (const std::optional<QString> resModsDir = veltram::resModsDirFromPathsXml(bytes)) {
        paths.ResModsDir = *resModsDir;
        veltram::BuildSettingsPath(paths);
    }
    static_cast<void>(veltram::clientVersionFromVersionXml(bytes));
    return 0;
}
