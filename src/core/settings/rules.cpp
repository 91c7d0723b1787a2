#include "settings/rules.h"

#include <algorithm>

namespace veltram {

namespace {

using S = Setting;

constexpr Setting HangarMusic[]{S::HangarManager_music_wwlobby};
constexpr Setting BattleResultMusic[]{S::HangarManager_music_wwcombat_victory};
constexpr Setting HangarAmbient[]{S::HangarManager_ambient_wwlobby};
constexpr Setting Sirens[]{S::BaseCaptureSiren_Ally, S::BaseCaptureSiren_Enemy};
constexpr Setting TankCamo[]{S::HangarManager_TankCamo};
constexpr Setting BattleMusic[]{S::BattleSounds_wwmusic};
constexpr Setting LoadingMusic[]{S::BattleSounds_wwloadingMusic};

constexpr Switch Switches[]{
    {S::HangarManager_veltram_music_hangar, HangarMusic},
    {S::HangarManager_veltram_music_BattleResult, BattleResultMusic},
    {S::HangarManager_veltram_ambient_hangar, HangarAmbient},
    {S::BaseCaptureSiren_enable, Sirens},
    // The override takes the camouflage from the hangar, so it locks the choice.
    {S::HangarManager_HangarTankCamoOverride, TankCamo, true},
    {S::BattleSounds_veltram_music_combat, BattleMusic},
    {S::BattleSounds_veltram_loadingmusic_combat, LoadingMusic},
};

// A music or ambient function that its sound bank stands behind: without the bank its switch
// goes off and its choice goes back to the game's own sound.
struct Family {
    Setting switchSetting;
    Setting choice;
    std::uint8_t vanilla;
};
constexpr Family MusicFamilies[]{
    {S::HangarManager_veltram_music_hangar, S::HangarManager_music_wwlobby, 11},
    {S::HangarManager_veltram_music_BattleResult, S::HangarManager_music_wwcombat_victory, 3},
    {S::BattleSounds_veltram_music_combat, S::BattleSounds_wwmusic, 11},
    {S::BattleSounds_veltram_loadingmusic_combat, S::BattleSounds_wwloadingMusic, 11},
};
constexpr Family AmbientFamily{S::HangarManager_veltram_ambient_hangar,
                               S::HangarManager_ambient_wwlobby, 1};

// The choices that the sixth sense's own sound and icon, and its duration, need it on for.
constexpr Setting SixthSenseCompanions[]{S::SixthSense_CustomMP3, S::SixthSense_CustomIcon,
                                         S::SixthSense_IconRange};
// The player's own audio file replaces these.
constexpr Setting ExpertAudioHides[]{S::HangarManager_music_wwlobby,
                                     S::HangarManager_ambient_wwlobby,
                                     S::HangarManager_music_wwcombat_victory};

constexpr Setting Ruled[]{
    S::HangarManager_music_wwlobby,
    S::HangarManager_music_wwcombat_victory,
    S::HangarManager_ambient_wwlobby,
    S::BaseCaptureSiren_Ally,
    S::BaseCaptureSiren_Enemy,
    S::HangarManager_TankCamo,
    S::BattleSounds_wwmusic,
    S::BattleSounds_wwloadingMusic,
    S::SixthSense_CustomMP3,
    S::SixthSense_CustomIcon,
    S::SixthSense_IconRange,
    S::HangarManager_ClanLogoRemover,
    S::GuiSounds_RED_BUTTON_SOUND,
    S::HangarManager_veltram_music_hangar,
    S::HangarManager_veltram_music_BattleResult,
    S::HangarManager_veltram_ambient_hangar,
    S::BattleSounds_veltram_music_combat,
    S::BattleSounds_veltram_loadingmusic_combat,
    S::BattleSounds_lower_sound_in_snipermode,
    S::BattleSounds_veltram_ambient_combat,
};

} // namespace

std::span<const Switch> switches() {
    return Switches;
}

bool isDependent(Setting setting) {
    return std::ranges::any_of(Switches, [setting](const Switch& s) {
        return std::ranges::find(s.dependents, setting) != s.dependents.end();
    });
}

std::span<const Setting> ruledSettings() {
    return Ruled;
}

RuleOutcome applyRules(const Shown& given, const BanksPresent& banks,
                       std::optional<Setting> edited) {
    RuleOutcome out;
    Shown shown = given;
    const auto force = [&](Setting setting, std::uint8_t position, bool written) {
        out.forced.push_back({setting, position, written});
        shown[settingIndex(setting)] = position;
    };
    const auto state = [&](Setting setting) -> ControlState& {
        return out.states[settingIndex(setting)];
    };
    const auto on = [&](Setting setting) { return shown[settingIndex(setting)] != 0; };

    // Values that follow. The sixth sense off takes its own sound and icon with it; only the
    // player's choice of it writes that, the file keeps its texts otherwise.
    if (!on(S::SixthSense_AudioPath)) {
        const bool written = edited == S::SixthSense_AudioPath;
        force(S::SixthSense_CustomMP3, 0, written);
        force(S::SixthSense_CustomIcon, 0, written);
    }
    // Removing every decal removes the clan logos too; a file may hold otherwise.
    if (edited == S::HangarManager_DecalRemover && on(S::HangarManager_DecalRemover))
        force(S::HangarManager_ClanLogoRemover, 1, true);
    // The red-button sound exists only together with the GUI button sound.
    if (!on(S::GuiSounds_GUI_BUTTON_SOUND))
        force(S::GuiSounds_RED_BUTTON_SOUND, 0, true);
    // A missing sound bank is found once, when the window is filled; its controls stay off.
    if (!edited) {
        const auto switchOff = [&](const Family& family) {
            force(family.switchSetting, 0, true);
            force(family.choice, family.vanilla, true);
        };
        if (!banks.music) {
            std::ranges::for_each(MusicFamilies, switchOff);
            force(S::BattleSounds_lower_sound_in_snipermode, 0, true);
        }
        if (!banks.ambient) {
            switchOff(AmbientFamily);
            force(S::BattleSounds_veltram_ambient_combat, 0, true);
        }
    }

    // Which controls the player may use, from the values as they now stand.
    for (const Switch& s : Switches) {
        const bool enabled = on(s.setting) != s.inverted;
        for (const Setting dependent : s.dependents)
            state(dependent).enabled = enabled;
    }
    if (!on(S::SixthSense_AudioPath)) {
        for (const Setting companion : SixthSenseCompanions)
            state(companion).enabled = false;
    }
    if (on(S::HangarManager_DecalRemover))
        state(S::HangarManager_ClanLogoRemover).enabled = false;
    if (!on(S::GuiSounds_GUI_BUTTON_SOUND))
        state(S::GuiSounds_RED_BUTTON_SOUND).enabled = false;
    if (on(S::ExpertSettings_useCustomAudio)) {
        for (const Setting hidden : ExpertAudioHides)
            state(hidden).visible = false;
    }
    const auto noSoundBank = [&](Setting setting) {
        state(setting).enabled = false;
        state(setting).noSoundBank = true;
    };
    const auto familyOff = [&](const Family& family) {
        noSoundBank(family.switchSetting);
        noSoundBank(family.choice);
    };
    if (!banks.music) {
        std::ranges::for_each(MusicFamilies, familyOff);
        noSoundBank(S::BattleSounds_lower_sound_in_snipermode);
    }
    if (!banks.ambient) {
        familyOff(AmbientFamily);
        noSoundBank(S::BattleSounds_veltram_ambient_combat);
    }
    return out;
}

} // namespace veltram
