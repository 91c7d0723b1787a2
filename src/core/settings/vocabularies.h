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

// An item of the sixth-sense choice, in the order of its list, with what it writes to each of
// its four elements. The last three repeat the speech of the second to fourth and add the
// on-screen timer.
struct SixthSenseItem {
    std::string_view name;
    std::string_view enable;
    std::string_view audioPath;
    std::string_view timerRange;
    std::string_view timerText;
    // Whether the on-screen timer is on, which read back tells two items with one sound apart.
    constexpr bool displayTimer() const { return timerRange != "0"; }
};

inline constexpr SixthSenseItem SixthSenseItems[]{
    {"off", "False", "OFF", "0", "None"},
    {"phase timer", "True", "sixth_sense_phase", "0", "None"},
    {"English speech", "True", "sixth_sense_en", "0", "None"},
    {"German speech", "True", "sixth_sense_de", "0", "None"},
    {"Russian speech", "True", "sixth_sense_ru", "0", "None"},
    {"clock timer", "True", "sixth_sense_timer", "0", "None"},
    {"English with phase timer", "True", "sixth_sense_en_phase", "0", "None"},
    {"German with phase timer", "True", "sixth_sense_de_phase", "0", "None"},
    {"Russian with phase timer", "True", "sixth_sense_ru_phase", "0", "None"},
    {"English with clock timer", "True", "sixth_sense_en_timer", "0", "None"},
    {"German with clock timer", "True", "sixth_sense_de_timer", "0", "None"},
    {"Russian with clock timer", "True", "sixth_sense_ru_timer", "0", "None"},
    {"English with display timer", "True", "sixth_sense_en", "10", "Spotted: %s seconds!"},
    {"German with display timer", "True", "sixth_sense_de", "10", "Gespottet: %s Sekunden!"},
    {"Russian with display timer", "True", "sixth_sense_ru", "10",
     "\xD0\xB7\xD0\xB0\xD1\x81\xD0\xB2\xD0\xB5\xD1\x82\xD0\xB8\xD0\xBB\xD1\x81\xD1\x8F: %s "
     "\xD1\x81\xD0\xB5\xD0\xBA\xD1\x83\xD0\xBD\xD0\xB4!"},
};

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
