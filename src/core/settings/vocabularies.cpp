/*
 * Defines where each setting stands in the settings file and which texts it can hold, in a fixed
 * order. The editor handles a setting as a position in its list: ValueIndex turns a stored text
 * into a position, and indexing the list turns a position back into a text. Lists whose elements
 * are written by one choice are lined up, so that one position suits them all. The value of a
 * Setting is its row number in the settings table, which ties it to its group, element name and
 * list. All the data is constant, so the functions only look things up.
 */
#include "settings/vocabularies.h"

#include <array>

namespace veltram {

namespace {

using namespace std::string_view_literals;

// The length is written out at each list. More texts than that do not compile, but with fewer the
// remaining entries would silently be empty texts.
template <std::size_t N> using Texts = std::array<std::string_view, N>;

// False comes first because position 0 is an unchecked box. Any text other than exactly False
// reads as position 1.
constexpr Texts<2> kBoolean{"False"sv, "True"sv};
// The last entry also stands for an unknown text, so a TankCamo that matches nothing reads as
// none, position 5.
constexpr Texts<6> kTankCamo{"default"sv, "summer"sv, "winter"sv, "desert"sv, "random"sv, "none"sv};

// The three music lists differ only at positions 0, 11 and 21.
constexpr Texts<22> kMusicHangar{
    "veltram_silence"sv,
    "veltram_historical_music_all"sv,
    "veltram_combat"sv,
    "veltram_ACDC"sv,
    "veltram_Bonfire"sv,
    "veltram_Fury"sv,
    "veltram_Inception"sv,
    "veltram_Korvanth"sv,
    "veltram_Sabaton"sv,
    "veltram_Tron"sv,
    "veltram_TwoStepsFromHell"sv,
    "hangar_premium_2018_music"sv,
    "veltram_historical_en_all"sv,
    "veltram_historical_music_en"sv,
    "veltram_historical_speech_en"sv,
    "veltram_historical_de_all"sv,
    "veltram_historical_music_de"sv,
    "veltram_historical_speech_de"sv,
    "veltram_historical_music_ru"sv,
    "veltram_historical_music_all"sv,
    "veltram_historical_speech_all"sv,
    "Custom_HangarMusic"sv,
};

// Starts from a copy of the hangar list, so a text changed there changes in the battle and loading
// lists as well. If entries are added or moved, the indexes below have to follow by hand.
constexpr Texts<22> withMusicEnds(std::string_view first, std::string_view eleventh,
                                  std::string_view last) {
    Texts<22> texts = kMusicHangar;
    texts[0] = first;
    // Counted from 0, so this is the twelfth text.
    texts[11] = eleventh;
    texts[21] = last;
    return texts;
}

// Position 0 keeps the hangar list's veltram_silence; only positions 11 and 21 get other texts.
constexpr Texts<22> kMusicBattle =
    withMusicEnds("veltram_silence"sv, "music_ruinberg_dron_intensive"sv, "Custom_Battle_Music"sv);

// This list has no entry for the player's own music: it stops at position 20, where the other two
// go on to 21. An unknown text therefore reads as 20, veltram_historical_speech_all.
constexpr Texts<21> kMusicLoading = [] {
    const Texts<22> full =
        withMusicEnds("veltram_silence_battleloading"sv, "music_ruinberg_loading_screen"sv, ""sv);
    Texts<21> texts{};
    // Copies indexes 0 to 20, so the last argument above, which lands at 21, never reaches the
    // list.
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = full[i];
    return texts;
}();

// The victory, defeat and draw lists are lined up by theme, because one choice writes all three:
// position 2 is the panzerlieder text in each.
constexpr Texts<4> kResultVictory{"silence_victory"sv, "veltram_victory"sv,
                                  "panzerlieder_victory"sv, "music_victory"sv};
constexpr Texts<4> kResultDefeat{"silence_defeat"sv, "veltram_defeat"sv, "panzerlieder_defeat"sv,
                                 "music_defeat"sv};
// The draw texts veltram_drawn and music_drawn_game do not follow the pattern of the other two
// lists, so they cannot be built from a common stem.
constexpr Texts<4> kResultDraw{"silence_draw"sv, "veltram_drawn"sv, "panzerlieder_draw"sv,
                               "music_drawn_game"sv};

// Used by the lobby, shop and rating elements alike. The custom entry must stay last, since
// choiceCount hides the last position when its sound bank is missing.
constexpr Texts<8> kHangarAmbient{
    "veltram_ambient_silence"sv, "hangar_premium_2018_wind_summer"sv,
    "veltram_reichstag"sv,       "veltram_openair"sv,
    "veltram_desert"sv,          "veltram_forest"sv,
    "veltram_winter"sv,          "Custom_Hangar_ambient"sv,
};

// The plain gun_reloaded is last, so an unknown text reads as position 4, while gun_reloaded_sfx
// holds position 0.
constexpr Texts<5> kGunReloaded{"gun_reloaded_sfx"sv, "gun_reloaded_en"sv, "gun_reloaded_de"sv,
                                "gun_reloaded_ru"sv, "gun_reloaded"sv};
// Here the plain text comes first, and an unknown text reads as the ru entry at position 3.
constexpr Texts<4> kEnemySighted{"enemy_sighted_for_team"sv, "enemy_sighted_for_team_en"sv,
                                 "enemy_sighted_for_team_de"sv, "enemy_sighted_for_team_ru"sv};
// A check box uses this list in place of False and True, so OFF must stay at 0 and the sound at 1.
constexpr Texts<2> kSightConvergence{"OFF"sv, "veltram_sight_convergence"sv};
// In both chat lists off is at position 1 and in lower case. A stored OFF would not match it and
// would read as wg, the last entry.
constexpr Texts<3> kChatVoice{"veltram"sv, "off"sv, "wg"sv};
constexpr Texts<4> kChatPing{"veltram"sv, "off"sv, "old_wg"sv, "wg"sv};
// The custom choice at position 5 is stored as "OFF" again, so it reads back as position 0.
constexpr Texts<6> kFireAlert{"OFF"sv,           "fire_alert_beep"sv, "fire_alert_en"sv,
                              "fire_alert_de"sv, "fire_alert_ru"sv,   "OFF"sv};
// The ally and enemy lists differ only at position 2, base_capture_1 against base_capture_2.
constexpr Texts<4> kAllySiren{"OFF"sv, "base_capture_veltram"sv, "base_capture_1"sv,
                              "base_capture_pulse"sv};
constexpr Texts<4> kEnemySiren{"OFF"sv, "base_capture_veltram"sv, "base_capture_2"sv,
                               "base_capture_pulse"sv};
// Compared as text and not as numbers: a stored 1 is not 1.0 and would read as position 9, the
// same as 10.0.
constexpr Texts<10> kIconRange{"1.0"sv, "2.0"sv, "3.0"sv, "4.0"sv, "5.0"sv,
                               "6.0"sv, "7.0"sv, "8.0"sv, "9.0"sv, "10.0"sv};

// True is repeated so that the enable element has a text for each position of the timer lists.
// Read back, True gives 1 whichever of the three was chosen, so the choice is read from t3mins,
// whose texts all differ.
constexpr Texts<4> kTimerEnable{"False"sv, "True"sv, "True"sv, "True"sv};
// The five timer lists keep the order OFF, en, de, ru, because one position is written to all of
// them at once.
constexpr Texts<4> kTimer5mins{"OFF"sv, "battle_timer_en_5mins"sv, "battle_timer_de_5mins"sv,
                               "battle_timer_ru_5mins"sv};
constexpr Texts<4> kTimer3mins{"OFF"sv, "battle_timer_en_3mins"sv, "battle_timer_de_3mins"sv,
                               "battle_timer_ru_3mins"sv};
// The one-minute texts say "1mins" although the element is t1min.
constexpr Texts<4> kTimer1min{"OFF"sv, "battle_timer_en_1mins"sv, "battle_timer_de_1mins"sv,
                              "battle_timer_ru_1mins"sv};
constexpr Texts<4> kTimer30secs{"OFF"sv, "battle_timer_en_30secs"sv, "battle_timer_de_30secs"sv,
                                "battle_timer_ru_30secs"sv};
constexpr Texts<4> kTimer5secs{"OFF"sv, "battle_timer_en_5secs"sv, "battle_timer_de_5secs"sv,
                               "battle_timer_ru_5secs"sv};

// Each element of the sixth-sense choice takes its text from one column of the items' table.
template <std::string_view SixthSenseItem::*Column> constexpr Texts<15> sixthSenseColumn() {
    // The length has to be that of SixthSenseItems: these lists supply the texts stored for a
    // position, while the editor takes its last position from the size of the table itself.
    Texts<15> texts{};
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = SixthSenseItems[i].*Column;
    return texts;
}
// Position i in each of the four lists comes from item i, so writing one position to all four
// elements stores one whole item.
constexpr Texts<15> kSixthAudioPath = sixthSenseColumn<&SixthSenseItem::audioPath>();
constexpr Texts<15> kSixthEnable = sixthSenseColumn<&SixthSenseItem::enable>();
constexpr Texts<15> kSixthTimerRange = sixthSenseColumn<&SixthSenseItem::timerRange>();
constexpr Texts<15> kSixthTimerText = sixthSenseColumn<&SixthSenseItem::timerText>();

using S = Setting;

// These lists of settings by group feed kGroups below. The music and ambient elements are not in
// this one, as they have groups of their own.
constexpr std::array kHangarManager{
    S::HangarManager_veltram_music_hangar,   S::HangarManager_veltram_music_BattleResult,
    S::HangarManager_veltram_ambient_hangar, S::HangarManager_TankCamo,
    S::HangarManager_HangarTankCamoOverride, S::HangarManager_BattleCamoRemover,
    S::HangarManager_BattlePaintRemover,     S::HangarManager_ClanLogoRemover,
    S::HangarManager_DecalRemover,           S::HangarManager_CustomizationHangar,
};
constexpr std::array kMusic{S::HangarManager_music_wwlobby, S::HangarManager_music_wwcombat_victory,
                            S::HangarManager_music_wwcombat_lose,
                            S::HangarManager_music_wwcombat_draw};
constexpr std::array kAmbient{S::HangarManager_ambient_wwlobby, S::HangarManager_ambient_wwshop,
                              S::HangarManager_ambient_wwrating};
constexpr std::array kBattleSounds{
    S::BattleSounds_veltram_ambient_combat,
    S::BattleSounds_veltram_music_combat,
    S::BattleSounds_veltram_loadingmusic_combat,
    S::BattleSounds_lower_sound_in_snipermode,
    S::BattleSounds_wwmusic,
    S::BattleSounds_wwloadingMusic,
};
constexpr std::array kGuiSounds{
    S::GuiSounds_GUI_BUTTON_SOUND,       S::GuiSounds_RED_BUTTON_SOUND,
    S::GuiSounds_RIBBON_PANEL_SOUND,     S::GuiSounds_ALLY_KILLED_BY_ENEMY_SOUND,
    S::GuiSounds_BATTLE_EQUIPMENT_SOUND, S::GuiSounds_gun_reloaded,
    S::GuiSounds_enemy_sighted_for_team, S::GuiSounds_sight_convergence,
    S::GuiSounds_criticalHitBell,
};
constexpr std::array kChat{S::INBATTLE_CHAT_SOUND_VOICE_SOUND, S::INBATTLE_CHAT_SOUND_FX_SOUND};
constexpr std::array kCritical{S::CRITICAL_SOUND_fire_alert, S::CRITICAL_SOUND_critical_ammoBay};
constexpr std::array kSiren{S::BaseCaptureSiren_enable, S::BaseCaptureSiren_Ally,
                            S::BaseCaptureSiren_Enemy};
constexpr std::array kTimer{S::Battletimer_enable, S::Battletimer_t5mins,  S::Battletimer_t3mins,
                            S::Battletimer_t1min,  S::Battletimer_t30secs, S::Battletimer_t5secs};
constexpr std::array kSixthSense{S::SixthSense_enable,    S::SixthSense_CustomMP3,
                                 S::SixthSense_AudioPath, S::SixthSense_CustomIcon,
                                 S::SixthSense_IconRange, S::SixthSense_TimerRange,
                                 S::SixthSense_TimerText};
constexpr std::array kExpert{S::ExpertSettings_debugInfo, S::ExpertSettings_useCustomAudio};

// Music and ambient sit inside HangarManager. The parent is given by name, and settingPath follows
// one level only, so deeper nesting would need a change there.
constexpr std::array<SettingGroup, 11> kGroups{{
    {"HangarManager"sv, ""sv, kHangarManager},
    {"music"sv, "HangarManager"sv, kMusic},
    {"ambient"sv, "HangarManager"sv, kAmbient},
    {"BattleSounds"sv, ""sv, kBattleSounds},
    {"GuiSounds"sv, ""sv, kGuiSounds},
    {"INBATTLE_CHAT_SOUND"sv, ""sv, kChat},
    {"CRITICAL_SOUND"sv, ""sv, kCritical},
    {"BaseCaptureSiren"sv, ""sv, kSiren},
    {"Battletimer"sv, ""sv, kTimer},
    {"SixthSense"sv, ""sv, kSixthSense},
    {"ExpertSettings"sv, ""sv, kExpert},
}};

// The row number is the value of the Setting, so the rows must keep the order of its enumerators:
// two swapped rows would give each setting the other's element and texts, and still compile.
// Element names repeat, such as wwlobby in music and ambient or enable in three groups, so a name
// identifies an element only together with its group.
const std::array<SettingInfo, SettingCount> kSettings{{
    {"HangarManager"sv, "veltram_music_hangar"sv, kBoolean},
    {"HangarManager"sv, "veltram_music_BattleResult"sv, kBoolean},
    {"HangarManager"sv, "veltram_ambient_hangar"sv, kBoolean},
    {"HangarManager"sv, "TankCamo"sv, kTankCamo},
    {"HangarManager"sv, "HangarTankCamoOverride"sv, kBoolean},
    {"HangarManager"sv, "BattleCamoRemover"sv, kBoolean},
    {"HangarManager"sv, "BattlePaintRemover"sv, kBoolean},
    {"HangarManager"sv, "ClanLogoRemover"sv, kBoolean},
    {"HangarManager"sv, "DecalRemover"sv, kBoolean},
    {"HangarManager"sv, "CustomizationHangar"sv, kBoolean},
    {"music"sv, "wwlobby"sv, kMusicHangar},
    {"music"sv, "wwcombat_victory"sv, kResultVictory},
    {"music"sv, "wwcombat_lose"sv, kResultDefeat},
    {"music"sv, "wwcombat_draw"sv, kResultDraw},
    {"ambient"sv, "wwlobby"sv, kHangarAmbient},
    {"ambient"sv, "wwshop"sv, kHangarAmbient},
    {"ambient"sv, "wwrating"sv, kHangarAmbient},
    {"BattleSounds"sv, "veltram_ambient_combat"sv, kBoolean},
    {"BattleSounds"sv, "veltram_music_combat"sv, kBoolean},
    {"BattleSounds"sv, "veltram_loadingmusic_combat"sv, kBoolean},
    {"BattleSounds"sv, "lower_sound_in_snipermode"sv, kBoolean},
    {"BattleSounds"sv, "wwmusic"sv, kMusicBattle},
    {"BattleSounds"sv, "wwloadingMusic"sv, kMusicLoading},
    {"GuiSounds"sv, "GUI_BUTTON_SOUND"sv, kBoolean},
    {"GuiSounds"sv, "RED_BUTTON_SOUND"sv, kBoolean},
    {"GuiSounds"sv, "RIBBON_PANEL_SOUND"sv, kBoolean},
    {"GuiSounds"sv, "ALLY_KILLED_BY_ENEMY_SOUND"sv, kBoolean},
    {"GuiSounds"sv, "BATTLE_EQUIPMENT_SOUND"sv, kBoolean},
    {"GuiSounds"sv, "gun_reloaded"sv, kGunReloaded},
    {"GuiSounds"sv, "enemy_sighted_for_team"sv, kEnemySighted},
    {"GuiSounds"sv, "sight_convergence"sv, kSightConvergence},
    {"GuiSounds"sv, "criticalHitBell"sv, kBoolean},
    {"INBATTLE_CHAT_SOUND"sv, "VOICE_SOUND"sv, kChatVoice},
    {"INBATTLE_CHAT_SOUND"sv, "FX_SOUND"sv, kChatPing},
    {"CRITICAL_SOUND"sv, "fire_alert"sv, kFireAlert},
    {"CRITICAL_SOUND"sv, "critical_ammoBay"sv, kBoolean},
    {"BaseCaptureSiren"sv, "enable"sv, kBoolean},
    {"BaseCaptureSiren"sv, "Ally"sv, kAllySiren},
    {"BaseCaptureSiren"sv, "Enemy"sv, kEnemySiren},
    {"Battletimer"sv, "enable"sv, kTimerEnable},
    {"Battletimer"sv, "t5mins"sv, kTimer5mins},
    {"Battletimer"sv, "t3mins"sv, kTimer3mins},
    {"Battletimer"sv, "t1min"sv, kTimer1min},
    {"Battletimer"sv, "t30secs"sv, kTimer30secs},
    {"Battletimer"sv, "t5secs"sv, kTimer5secs},
    {"SixthSense"sv, "enable"sv, kSixthEnable},
    {"SixthSense"sv, "CustomMP3"sv, kBoolean},
    {"SixthSense"sv, "AudioPath"sv, kSixthAudioPath},
    {"SixthSense"sv, "CustomIcon"sv, kBoolean},
    {"SixthSense"sv, "IconRange"sv, kIconRange},
    {"SixthSense"sv, "TimerRange"sv, kSixthTimerRange},
    {"SixthSense"sv, "TimerText"sv, kSixthTimerText},
    {"ExpertSettings"sv, "debugInfo"sv, kBoolean},
    {"ExpertSettings"sv, "useCustomAudio"sv, kBoolean},
}};

} // namespace

std::span<const SettingGroup> settingGroups() {
    return kGroups;
}

// Indexes the table without a search or a range test, so the value must be below SettingCount.
const SettingInfo& settingInfo(Setting setting) {
    return kSettings[static_cast<std::size_t>(setting)];
}

// Joins parent, group and element name with slashes: HangarManager_music_wwlobby gives
// HangarManager/music/wwlobby.
std::string settingPath(Setting setting) {
    const SettingInfo& info = settingInfo(setting);
    std::string path;
    for (const SettingGroup& group : kGroups) {
        // A settings row names only its own group, so the parent has to be looked up here. A group
        // whose parent is empty puts nothing in front.
        if (group.name == info.group && !group.parent.empty()) {
            path.append(group.parent).append("/");
            break;
        }
    }
    path.append(info.group).append("/").append(info.name);
    return path;
}

namespace vocab {
// These names offer a list to code that has no setting at hand. They come from the same arrays as
// the rows of kSettings, so a position means the same either way.
const Vocabulary Boolean = kBoolean;
const Vocabulary TankCamo = kTankCamo;
const Vocabulary MusicHangar = kMusicHangar;
const Vocabulary MusicBattle = kMusicBattle;
const Vocabulary MusicLoading = kMusicLoading;
const Vocabulary ResultVictory = kResultVictory;
const Vocabulary ResultDefeat = kResultDefeat;
const Vocabulary ResultDraw = kResultDraw;
// One name serves all three ambient settings, which share this list.
const Vocabulary HangarAmbient = kHangarAmbient;
const Vocabulary GunReloaded = kGunReloaded;
const Vocabulary EnemySighted = kEnemySighted;
const Vocabulary SightConvergence = kSightConvergence;
const Vocabulary ChatVoice = kChatVoice;
const Vocabulary ChatPing = kChatPing;
const Vocabulary FireAlert = kFireAlert;
const Vocabulary AllySiren = kAllySiren;
const Vocabulary EnemySiren = kEnemySiren;
const Vocabulary IconRange = kIconRange;
const Vocabulary TimerEnable = kTimerEnable;
const Vocabulary Timer5mins = kTimer5mins;
const Vocabulary Timer3mins = kTimer3mins;
const Vocabulary Timer1min = kTimer1min;
const Vocabulary Timer30secs = kTimer30secs;
const Vocabulary Timer5secs = kTimer5secs;
const Vocabulary SixthAudioPath = kSixthAudioPath;
const Vocabulary SixthEnable = kSixthEnable;
const Vocabulary SixthTimerRange = kSixthTimerRange;
const Vocabulary SixthTimerText = kSixthTimerText;
} // namespace vocab

// Gives the position of the first entry that equals the text exactly, case included. The last
// position answers for its own text and for any text not found: with Boolean, a lower-case false
// gives 1. Where a list holds a text twice, the earlier place wins: veltram_historical_music_all
// stands at 1 and 19 in the music lists and reads as 1.
std::uint8_t ValueIndex(std::string_view text, Vocabulary vocabulary) {
    // The vocabulary must hold at least one entry, since the size is unsigned and 0 less 1 would
    // wrap round. Positions must also fit in a byte; the longest list here has 22 entries.
    const std::size_t last = vocabulary.size() - 1;
    // Stops before the last entry, because its position is the result anyway when nothing earlier
    // matches.
    for (std::size_t i = 0; i < last; ++i) {
        if (vocabulary[i] == text)
            return static_cast<std::uint8_t>(i);
    }
    return static_cast<std::uint8_t>(last);
}

} // namespace veltram
