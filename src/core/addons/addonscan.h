#pragma once

#include "addons/infofile.h"
#include "game/gamepaths.h"
#include "settings/rules.h"

#include <QStringList>
#include <array>
#include <cstddef>

namespace veltram {

// The base mod and its four add-on packs, in the order of the About window's records.
enum class Pack { Base, Engine, Gun, Hit, Voice };
inline constexpr std::size_t PackCount = 5;
inline constexpr std::array<Pack, 4> AddonPacks{Pack::Engine, Pack::Gun, Pack::Hit, Pack::Voice};

// The custom sound banks; each stands behind the last choice of one of the main window's
// choice boxes.
enum class CustomBank { HangarMusic, HangarAmbient, CombatMusic, DamagePanel };
inline constexpr std::array<CustomBank, 4> CustomBanks{
    CustomBank::HangarMusic, CustomBank::HangarAmbient, CustomBank::CombatMusic,
    CustomBank::DamagePanel};

// The banner the main window shows unless an add-on logo file replaces it.
enum class Banner { Standard, Flags, Light };

// Picture extensions tried for a logo file, in order; the first file that exists and decodes
// wins.
inline const QStringList LogoExtensions{QStringLiteral(".gif"), QStringLiteral(".bmp"),
                                        QStringLiteral(".jpg"), QStringLiteral(".png")};

// The pack's .info file below res_mods.
QString infoFileName(Pack pack);

// What the scan found of one pack.
struct PackFound {
    // Its .info file was read: the pack is installed.
    bool installed = false;
    // The texts of its .info file; "Unknown" and empty lists without one.
    InfoText info;
    // Its logo files that exist, as full paths in the order of LogoExtensions.
    QStringList logoFiles;
};

// The mod's sound banks below res_mods that change what the main window offers.
struct SoundBanks {
    bool music = false;
    bool historical = false;
    bool ambient = false;
    // Indexed by CustomBank.
    std::array<bool, CustomBanks.size()> custom{};

    // Both big music banks: without them the light edition runs and the music choices are off.
    bool bigMusic() const { return music && historical; }
    bool has(CustomBank bank) const { return custom[static_cast<std::size_t>(bank)]; }
    // What the settings editor needs of them.
    BanksPresent present() const;
};

// One look at the installation: which marker files, sound banks, add-on packs and logos exist.
// The windows apply it afterwards; nothing here shows anything.
struct InstallationScan {
    // XVM, another modification whose sixth-sense icon conflicts with the custom icon.
    bool xvm = false;
    // The flags edition: the flags banner and the About window's flags logo.
    bool flagsMarker = false;
    SoundBanks banks;
    // The add-on logo files that replace the banner, as PackFound::logoFiles.
    QStringList bannerLogoFiles;
    // Indexed by Pack.
    std::array<PackFound, PackCount> packs;

    const PackFound& pack(Pack which) const { return packs[static_cast<std::size_t>(which)]; }
    Banner banner() const;
};

// Looks at the files below the game folder and res_mods and reads the packs' .info files. A
// file that is missing or cannot be read is recorded as absent; nothing here fails.
[[nodiscard]] InstallationScan scanInstallation(const GamePaths& paths);

} // namespace veltram
