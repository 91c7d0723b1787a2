/*
 * Pairs controls of the main form with the settings they show, in one fixed table, so that the
 * pairing stands as data and not as code for each control. A row names its control by a pointer to
 * a member of the generated form class, not by a live widget, so the table can be built before any
 * form exists and a reader must apply the pointer to a form object. The table is built on the
 * first call and handed out by reference, unchanged from then on.
 */
#include "editor/bindings.h"

using veltram::Setting;
using veltram::Tint;

// The control that shows each setting, and its colour.
const std::vector<Tmain::Binding>& Tmain::bindings() {
    using U = Ui::Tmain;
    using S = Setting;
    // No control and no setting stands in two rows; keep it so when adding one, or a lookup by
    // either would have two matches. The pairing can't be worked out from the names:
    // dd_sixthsense_duration shows SixthSense_IconRange. Nor does the tint follow from a setting's
    // prefix: dd_hangarMusic and cg_hangar_music_enabled both show HangarManager settings, yet
    // just the first asks for Tint::Hangar. A row without a tint takes the default of Binding. The
    // fields must be given in the order Binding declares them, as designated initializers require.
    static const std::vector<Binding> table{
        {.control = &U::dd_ally_base_capture_siren, .shown = S::BaseCaptureSiren_Ally},
        {.control = &U::dd_enemy_base_capture_siren, .shown = S::BaseCaptureSiren_Enemy},
        {.control = &U::dd_sixthsense_duration, .shown = S::SixthSense_IconRange},
        {.control = &U::dd_hangarMusic,
         .shown = S::HangarManager_music_wwlobby,
         .tint = Tint::Hangar},
        {.control = &U::dd_hangarAmbient,
         .shown = S::HangarManager_ambient_wwlobby,
         .tint = Tint::Hangar},
        {.control = &U::dd_combat_report_music,
         .shown = S::HangarManager_music_wwcombat_victory,
         .tint = Tint::Hangar},
        {.control = &U::dd_tankcamo, .shown = S::HangarManager_TankCamo, .tint = Tint::Hangar},
        {.control = &U::dd_sixthsense, .shown = S::SixthSense_AudioPath},
        {.control = &U::cg_CustomSixthSense_item, .shown = S::SixthSense_CustomMP3},
        {.control = &U::cg_CustomIcon_item, .shown = S::SixthSense_CustomIcon},
        {.control = &U::cg_hangar_music_enabled, .shown = S::HangarManager_veltram_music_hangar},
        {.control = &U::cg_hangar_battleresult_enabled,
         .shown = S::HangarManager_veltram_music_BattleResult},
        {.control = &U::cg_hangar_ambient_enabled,
         .shown = S::HangarManager_veltram_ambient_hangar},
        {.control = &U::cg_Basecapture_Mod_item, .shown = S::BaseCaptureSiren_enable},
        {.control = &U::cg_debugmode_item, .shown = S::ExpertSettings_debugInfo},
        {.control = &U::cg_tankcamooverride_item, .shown = S::HangarManager_HangarTankCamoOverride},
        {.control = &U::cg_BattleCamoRemover_item, .shown = S::HangarManager_BattleCamoRemover},
        {.control = &U::cg_BattlePaintRemover_item, .shown = S::HangarManager_BattlePaintRemover},
        {.control = &U::cg_ClanLogoRemover_item, .shown = S::HangarManager_ClanLogoRemover},
        {.control = &U::cg_DecalRemover_item, .shown = S::HangarManager_DecalRemover},
        {.control = &U::cg_expertaudio_item, .shown = S::ExpertSettings_useCustomAudio},
        {.control = &U::cg_CustomizationHangar, .shown = S::HangarManager_CustomizationHangar},
        {.control = &U::cg_red_button, .shown = S::GuiSounds_RED_BUTTON_SOUND},
        {.control = &U::cg_gui_button, .shown = S::GuiSounds_GUI_BUTTON_SOUND},
        {.control = &U::cg_battle_equip, .shown = S::GuiSounds_BATTLE_EQUIPMENT_SOUND},
        {.control = &U::cg_critical_hit_bell, .shown = S::GuiSounds_criticalHitBell},
        {.control = &U::cg_critical_ammo_bay, .shown = S::CRITICAL_SOUND_critical_ammoBay},
        {.control = &U::dd_fire_alert, .shown = S::CRITICAL_SOUND_fire_alert},
        {.control = &U::dd_ibc_voice, .shown = S::INBATTLE_CHAT_SOUND_VOICE_SOUND},
        {.control = &U::dd_ibc_fx, .shown = S::INBATTLE_CHAT_SOUND_FX_SOUND},
        {.control = &U::cg_ally_killed, .shown = S::GuiSounds_ALLY_KILLED_BY_ENEMY_SOUND},
        {.control = &U::dd_battletimer, .shown = S::Battletimer_t3mins},
        {.control = &U::dd_gun_reloaded, .shown = S::GuiSounds_gun_reloaded},
        {.control = &U::dd_enemy_sighted_for_team, .shown = S::GuiSounds_enemy_sighted_for_team},
        {.control = &U::cg_sight_convergence, .shown = S::GuiSounds_sight_convergence},
        {.control = &U::cg_ribbon_sound, .shown = S::GuiSounds_RIBBON_PANEL_SOUND},
        {.control = &U::cg_combat_music_enabled, .shown = S::BattleSounds_veltram_music_combat},
        {.control = &U::cg_combat_loading_enabled,
         .shown = S::BattleSounds_veltram_loadingmusic_combat},
        {.control = &U::cg_combat_ambient_enabled, .shown = S::BattleSounds_veltram_ambient_combat},
        {.control = &U::cg_lower_sound_in_snipermode_enabled,
         .shown = S::BattleSounds_lower_sound_in_snipermode},
        {.control = &U::dd_combat_music, .shown = S::BattleSounds_wwmusic},
        {.control = &U::dd_preload_Music, .shown = S::BattleSounds_wwloadingMusic},
    };
    // The reference stays good after the call because the table is static; a plain local would be
    // gone by then. Being const, the vector never grows or moves its rows, so a caller may also
    // keep pointers to them while the program runs.
    return table;
}
