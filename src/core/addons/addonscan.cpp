/*
 * Turns file checks into one InstallationScan, from which banner() and present() derive their
 * answers without going back to the disk. File names and choices come from tables indexed by enum
 * value, so a table and its enum must keep the same order. Logo files are only listed here, not
 * decoded, while the packs' .info files are read at once.
 */
#include "addons/addonscan.h"

#include <QFileInfo>

namespace veltram {

namespace {

struct PackFiles {
    const char* infoFile;
    const char* logoBase;
};

// Indexed by Pack.
constexpr PackFiles PackTable[PackCount]{
    {"VELTRAM_Addon.info", "VELTRAM_Addon"},
    {"VELTRAM_Engine_Mod.info", "VELTRAM_Engine_Mod"},
    {"VELTRAM_Gun_Mod.info", "VELTRAM_Gun_Mod"},
    {"VELTRAM_Hit_Mod.info", "VELTRAM_Hit_Mod"},
    {"VELTRAM_VOICE_Mod.info", "VELTRAM_VOICE_Mod"},
};

// Indexed by CustomBank.
constexpr const char* CustomBankFiles[CustomBanks.size()]{
    "audioww/Custom_HangarMusic.bnk",
    "audioww/Custom_HangarAmbiente.bnk",
    "audioww/Custom_CombatMusic.bnk",
    "audioww/Damage_Panel.bnk",
};
// The choice box whose last choice each custom bank stands behind.
constexpr Setting CustomBankChoices[CustomBanks.size()]{
    // Paired by position with CustomBankFiles: present() reports this entry when the bank at the
    // same index is absent.
    Setting::HangarManager_music_wwlobby,
    Setting::HangarManager_ambient_wwlobby,
    Setting::BattleSounds_wwmusic,
    Setting::CRITICAL_SOUND_fire_alert,
};

// Collects every existing file rather than the first, so that a loader can fall back when one does
// not decode.
QStringList existingLogoFiles(const QString& basePath) {
    QStringList files;
    for (const QString& extension : LogoExtensions) {
        if (QFileInfo::exists(basePath + extension))
            files.append(basePath + extension);
    }
    return files;
}

} // namespace

QString infoFileName(Pack pack) {
    return QLatin1String(PackTable[static_cast<std::size_t>(pack)].infoFile);
}

BanksPresent SoundBanks::present() const {
    BanksPresent present{bigMusic(), ambient};
    // With only Damage_Panel.bnk absent, customMissing holds just CRITICAL_SOUND_fire_alert.
    for (std::size_t bank = 0; bank < CustomBanks.size(); ++bank) {
        if (!custom[bank])
            present.customMissing.push_back(CustomBankChoices[bank]);
    }
    return present;
}

Banner InstallationScan::banner() const {
    // Tested first: if either big music bank is missing the result is Light, even with the flags
    // marker present.
    if (!banks.bigMusic())
        return Banner::Light;
    return flagsMarker ? Banner::Flags : Banner::Standard;
}

InstallationScan scanInstallation(const GamePaths& paths) {
    const auto belowResMods = [&paths](const char* relative) {
        return QFileInfo::exists(paths.resMods(QLatin1String(relative)));
    };
    InstallationScan found;
    // The first place is fixed below the game folder, whatever version folder res_mods uses.
    found.xvm = QFileInfo::exists(paths.GameDir + QStringLiteral("res_mods/configs/xvm/xvm.xc")) ||
                belowResMods("scripts/client/gui/mods/mod_.pyc");
    found.flagsMarker = belowResMods("gui/flash/FlagsLib.swf");
    found.banks.music = belowResMods("audioww/veltram_music.bnk");
    found.banks.historical = belowResMods("audioww/veltram_historical.bnk");
    found.banks.ambient = belowResMods("audioww/veltram_ambient.bnk");
    for (std::size_t bank = 0; bank < CustomBanks.size(); ++bank)
        found.banks.custom[bank] = belowResMods(CustomBankFiles[bank]);
    found.bannerLogoFiles = existingLogoFiles(paths.resMods(QStringLiteral("VELTRAM_Addon_Logo")));
    for (std::size_t pack = 0; pack < PackCount; ++pack) {
        PackFound& record = found.packs[pack];
        record.logoFiles =
            existingLogoFiles(paths.resMods(QLatin1String(PackTable[pack].logoBase)));
        // Without a readable file the texts keep their "Unknown" defaults, and any logo files
        // found above stay listed.
        record.installed =
            ReadAddonInfoFile(paths.resMods(QLatin1String(PackTable[pack].infoFile)), record.info);
    }
    return found;
}

} // namespace veltram
