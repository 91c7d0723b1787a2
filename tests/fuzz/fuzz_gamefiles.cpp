// Any bytes as the game's paths.xml and as its version.xml, and as the name of a res_mods
// version folder: a version compares equal to itself and to itself with ".0" added, below itself
// with ".1" added, and against another version the same way round from either side.
#include "game/gamepaths.h"
#include "game/versionfolders.h"

#include <cstdint>
#include <cstdlib>

namespace {

void checkVersion(const veltram::GameVersion& version) {
    using veltram::GameVersion;
    static const GameVersion other = *GameVersion::parse(u"1.13.0.1");
    const std::optional<GameVersion> zero =
        GameVersion::parse(version.name() + QStringLiteral(".0"));
    const std::optional<GameVersion> one =
        GameVersion::parse(version.name() + QStringLiteral(".1"));
    if (!(version == version) || !zero || !(*zero == version) || !one || !(version < *one) ||
        !(*one > version))
        std::abort();
    if ((version < other) != (other > version) || (version == other) != (other == version))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    veltram::GamePaths paths;
    if (const std::optional<QString> resModsDir = veltram::resModsDirFromPathsXml(bytes)) {
        paths.ResModsDir = *resModsDir;
        veltram::BuildSettingsPath(paths);
        if (const std::optional<veltram::GameVersion> version = veltram::currentGameVersion(paths))
            checkVersion(*version);
    }
    static_cast<void>(veltram::clientVersionFromVersionXml(bytes));
    if (const std::optional<veltram::GameVersion> version =
            veltram::GameVersion::parse(QString::fromUtf8(bytes)))
        checkVersion(*version);
    return 0;
}
