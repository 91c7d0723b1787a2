#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace veltram {

// The ordered texts one setting may hold; a choice control's item index is a position in it.
using Vocabulary = std::span<const std::string_view>;

// Every setting of the settings file, in the order in which binding looks them up.
enum class Setting : std::uint8_t {
    HangarManager_veltram_music_hangar,
    HangarManager_veltram_music_BattleResult,
    HangarManager_veltram_ambient_hangar,
    HangarManager_TankCamo,
    HangarManager_HangarTankCamoOverride,
    HangarManager_BattleCamoRemover,
    HangarManager_BattlePaintRemover,
    HangarManager_ClanLogoRemover,
    HangarManager_DecalRemover,
    HangarManager_CustomizationHangar,
    HangarManager_music_wwlobby,
    HangarManager_music_wwcombat_victory,
    HangarManager_music_wwcombat_lose,
    HangarManager_music_wwcombat_draw,
    HangarManager_ambient_wwlobby,
    HangarManager_ambient_wwshop,
    HangarManager_ambient_wwrating,
    BattleSounds_veltram_ambient_combat,
    BattleSounds_veltram_music_combat,
    BattleSounds_veltram_loadingmusic_combat,
    BattleSounds_lower_sound_in_snipermode,
    BattleSounds_wwmusic,
    BattleSounds_wwloadingMusic,
    GuiSounds_GUI_BUTTON_SOUND,
    GuiSounds_RED_BUTTON_SOUND,
    GuiSounds_RIBBON_PANEL_SOUND,
    GuiSounds_ALLY_KILLED_BY_ENEMY_SOUND,
    GuiSounds_BATTLE_EQUIPMENT_SOUND,
    GuiSounds_gun_reloaded,
    GuiSounds_enemy_sighted_for_team,
    GuiSounds_sight_convergence,
    GuiSounds_criticalHitBell,
    INBATTLE_CHAT_SOUND_VOICE_SOUND,
    INBATTLE_CHAT_SOUND_FX_SOUND,
    CRITICAL_SOUND_fire_alert,
    CRITICAL_SOUND_critical_ammoBay,
    BaseCaptureSiren_enable,
    BaseCaptureSiren_Ally,
    BaseCaptureSiren_Enemy,
    Battletimer_enable,
    Battletimer_t5mins,
    Battletimer_t3mins,
    Battletimer_t1min,
    Battletimer_t30secs,
    Battletimer_t5secs,
    SixthSense_enable,
    SixthSense_CustomMP3,
    SixthSense_AudioPath,
    SixthSense_CustomIcon,
    SixthSense_IconRange,
    SixthSense_TimerRange,
    SixthSense_TimerText,
    ExpertSettings_debugInfo,
    ExpertSettings_useCustomAudio,
};

inline constexpr int SettingCount = 54;

// A group element and the settings directly below it, in binding order.
struct SettingGroup {
    std::string_view name;
    // Empty for a child of the root element.
    std::string_view parent;
    std::span<const Setting> settings;
};

struct SettingInfo {
    std::string_view group;
    std::string_view name;
    Vocabulary vocabulary;
};

// The eleven groups in the order in which binding visits them.
std::span<const SettingGroup> settingGroups();

const SettingInfo& settingInfo(Setting setting);

// The setting's path below the root element, for example "HangarManager/music/wwlobby".
std::string settingPath(Setting setting);

inline Vocabulary vocabulary(Setting setting) {
    return settingInfo(setting).vocabulary;
}

namespace vocab {
extern const Vocabulary Boolean;
extern const Vocabulary TankCamo;
extern const Vocabulary MusicHangar;
extern const Vocabulary MusicBattle;
extern const Vocabulary MusicLoading;
extern const Vocabulary ResultVictory;
extern const Vocabulary ResultDefeat;
extern const Vocabulary ResultDraw;
extern const Vocabulary HangarAmbient;
extern const Vocabulary GunReloaded;
extern const Vocabulary EnemySighted;
extern const Vocabulary SightConvergence;
extern const Vocabulary ChatVoice;
extern const Vocabulary ChatPing;
extern const Vocabulary FireAlert;
extern const Vocabulary AllySiren;
extern const Vocabulary EnemySiren;
extern const Vocabulary IconRange;
extern const Vocabulary TimerEnable;
extern const Vocabulary Timer5mins;
extern const Vocabulary Timer3mins;
extern const Vocabulary Timer1min;
extern const Vocabulary Timer30secs;
extern const Vocabulary Timer5secs;
extern const Vocabulary SixthAudioPath;
extern const Vocabulary SixthEnable;
extern const Vocabulary SixthTimerRange;
extern const Vocabulary SixthTimerText;
} // namespace vocab

// Position of text in the vocabulary: exact bytes, first match wins, and a text that matches
// no entry gives the last position.
std::uint8_t ValueIndex(std::string_view text, Vocabulary vocabulary);

} // namespace veltram
