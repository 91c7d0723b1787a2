/*
 * Turns the texts of the settings document into the positions that controls show, and turns
 * choices back into texts, with the rules between settings applied after each change. A fill reads
 * all controls in table order and then runs the rules once; a choice updates its position, stores
 * its texts and runs them again. Positions that the rules force are taken over, and those marked
 * as written are stored too. Brought texts take the same path as a choice, one control at a time.
 * The banks, positions and states are kept between steps and set by the fill, so it has to come
 * before any choice.
 */
#include "settings/settingseditor.h"

#include <algorithm>
#include <string_view>

namespace veltram {

namespace {

using S = Setting;
using K = ControlKind;

// The three elements share one vocabulary, so a choice writes the same text to each: position 2
// stores veltram_reichstag three times. Only the first element is read back.
constexpr Setting HangarAmbientWritten[]{S::HangarManager_ambient_wwlobby,
                                         S::HangarManager_ambient_wwshop,
                                         S::HangarManager_ambient_wwrating};
// Each element takes its own text at the chosen position: 1 stores veltram_victory, veltram_defeat
// and veltram_drawn. The three vocabularies must therefore keep the same length and order.
constexpr Setting BattleResultWritten[]{S::HangarManager_music_wwcombat_victory,
                                        S::HangarManager_music_wwcombat_lose,
                                        S::HangarManager_music_wwcombat_draw};
constexpr Setting SixthSenseWritten[]{S::SixthSense_enable, S::SixthSense_AudioPath,
                                      S::SixthSense_TimerRange, S::SixthSense_TimerText};
// Position 0 stores False and five times OFF; position 2 stores True and the five de texts.
constexpr Setting BattleTimerWritten[]{S::Battletimer_enable,  S::Battletimer_t5secs,
                                       S::Battletimer_t30secs, S::Battletimer_t1min,
                                       S::Battletimer_t3mins,  S::Battletimer_t5mins};

// A setting may be shown by one row only, since controlShowing keeps one pointer for each. The
// order matters to bring as well, which tries the controls from the top. Settings that stand only
// in a written list have no row.
constexpr EditorControl Controls[]{
    {S::BaseCaptureSiren_Ally, K::Choice},
    {S::BaseCaptureSiren_Enemy, K::Choice},
    {S::SixthSense_IconRange, K::Choice},
    {S::HangarManager_music_wwlobby, K::Choice},
    {S::HangarManager_ambient_wwlobby, K::Choice, HangarAmbientWritten},
    {S::HangarManager_music_wwcombat_victory, K::Choice, BattleResultWritten},
    {S::HangarManager_TankCamo, K::Choice},
    {S::SixthSense_AudioPath, K::Choice, SixthSenseWritten},
    {S::SixthSense_CustomMP3, K::GroupCheck},
    {S::SixthSense_CustomIcon, K::GroupCheck},
    {S::HangarManager_veltram_music_hangar, K::Check},
    {S::HangarManager_veltram_music_BattleResult, K::Check},
    {S::HangarManager_veltram_ambient_hangar, K::Check},
    {S::BaseCaptureSiren_enable, K::GroupCheck},
    {S::ExpertSettings_debugInfo, K::GroupCheck},
    {S::HangarManager_HangarTankCamoOverride, K::GroupCheck},
    {S::HangarManager_BattleCamoRemover, K::GroupCheck},
    {S::HangarManager_BattlePaintRemover, K::GroupCheck},
    {S::HangarManager_ClanLogoRemover, K::GroupCheck},
    {S::HangarManager_DecalRemover, K::GroupCheck},
    {S::ExpertSettings_useCustomAudio, K::GroupCheck},
    {S::HangarManager_CustomizationHangar, K::Check},
    {S::GuiSounds_RED_BUTTON_SOUND, K::Check},
    {S::GuiSounds_GUI_BUTTON_SOUND, K::Check},
    {S::GuiSounds_BATTLE_EQUIPMENT_SOUND, K::Check},
    {S::GuiSounds_criticalHitBell, K::Check},
    {S::CRITICAL_SOUND_critical_ammoBay, K::Check},
    {S::CRITICAL_SOUND_fire_alert, K::Choice},
    {S::INBATTLE_CHAT_SOUND_VOICE_SOUND, K::Choice},
    {S::INBATTLE_CHAT_SOUND_FX_SOUND, K::Choice},
    {S::GuiSounds_ALLY_KILLED_BY_ENEMY_SOUND, K::Check},
    {S::Battletimer_t3mins, K::Choice, BattleTimerWritten},
    {S::GuiSounds_gun_reloaded, K::Choice},
    {S::GuiSounds_enemy_sighted_for_team, K::Choice},
    {S::GuiSounds_sight_convergence, K::Check},
    {S::GuiSounds_RIBBON_PANEL_SOUND, K::Check},
    {S::BattleSounds_veltram_music_combat, K::Check},
    {S::BattleSounds_veltram_loadingmusic_combat, K::Check},
    {S::BattleSounds_veltram_ambient_combat, K::Check},
    {S::BattleSounds_lower_sound_in_snipermode, K::Check},
    {S::BattleSounds_wwmusic, K::Choice},
    {S::BattleSounds_wwloadingMusic, K::Choice},
};

// The sixth-sense item that the values hold: the one with their sound and their timer. A timer
// range that is no item's gives the last item; a sound that is no item's gives the first display
// timer with the display timer on, else the last item.
template <class Values> int sixthSenseItem(const Values& values) {
    const std::span items(SixthSenseItems);
    const int last = int(items.size()) - 1;
    // A text that matches no entry gives the last position; "10" matches first at an earlier one.
    const int range = values.ValueIndex(S::SixthSense_TimerRange);
    if (range >= last)
        return last;
    // The range settles only the kind of timer; the sound then picks the item among those of that
    // kind.
    const bool displayTimer = items[range].displayTimer();
    const std::string_view audio = values.text(S::SixthSense_AudioPath);
    const auto same = [&](const SixthSenseItem& item) {
        return item.audioPath == audio && item.displayTimer() == displayTimer;
    };
    if (const auto found = std::ranges::find_if(items, same); found != items.end())
        return int(found - items.begin());
    if (!displayTimer)
        return last;
    // This search always finds an item, because items[range] itself has the display timer on.
    return int(std::ranges::find_if(items, &SixthSenseItem::displayTimer) - items.begin());
}

// The position that the values give the control.
template <class Values> int positionIn(const EditorControl& control, const Values& values) {
    // The sixth-sense choice depends on the sound and the timer range together, so a lookup of its
    // own text alone would not settle it.
    if (control.shown == S::SixthSense_AudioPath)
        return sixthSenseItem(values);
    const int position = values.ValueIndex(control.shown);
    // A check stores its second entry for any text but the first.
    return control.kind == K::Choice ? position : int(position != 0);
}

// The document's values with the brought texts in their place, read as the document is.
struct BroughtValues {
    // A setting that was not brought reads as whatever the document holds at that moment,
    // including texts stored earlier in the same bring.
    const SettingsDocument& doc;
    const std::vector<BroughtSetting>& brought;

    const BroughtSetting* find(Setting setting) const {
        // When a setting is brought twice, the first one counts.
        const auto found = std::ranges::find(brought, setting, &BroughtSetting::setting);
        return found != brought.end() ? &*found : nullptr;
    }
    std::string_view text(Setting setting) const {
        const BroughtSetting* one = find(setting);
        return one ? std::string_view(one->text) : doc.text(setting);
    }
    std::uint8_t ValueIndex(Setting setting) const {
        // The qualified name is needed, since this member hides the free function of the same
        // name.
        return veltram::ValueIndex(text(setting), vocabulary(setting));
    }
};

} // namespace

std::span<const EditorControl> editorControls() {
    return Controls;
}

const EditorControl* controlShowing(Setting setting) {
    // Built on the first call and then kept. The pointers stay valid because Controls has static
    // storage; a setting without a row, such as Battletimer_enable, stays null.
    static const std::array<const EditorControl*, SettingCount> showing = [] {
        std::array<const EditorControl*, SettingCount> table{};
        for (const EditorControl& control : Controls)
            table[settingIndex(control.shown)] = &control;
        return table;
    }();
    return showing[settingIndex(setting)];
}

int SettingsEditor::choiceCount(Setting shown) const {
    const EditorControl* control = controlShowing(shown);
    if (!control || control->kind != K::Choice)
        return 2;
    const int count = int(vocabulary(shown).size());
    // The player's own sound is the last entry, so one less hides just that one: the hangar
    // ambient has 8 texts, and without its bank positions 0 to 6 are offered.
    return std::ranges::find(banks_.customMissing, shown) != banks_.customMissing.end() ? count - 1
                                                                                        : count;
}

EditorView SettingsEditor::view() const {
    return finished({});
}

EditorView SettingsEditor::finished(EditorView step) const {
    for (const EditorControl& control : Controls) {
        const std::size_t index = settingIndex(control.shown);
        const int position = shown_[index];
        // The -1 goes into the view only. With 7 ambient choices offered, a kept position 7 is
        // shown as -1 while shown_ still holds 7 for the rules.
        step.controls[index] = {
            control.kind == K::Choice && position >= choiceCount(control.shown) ? -1 : position,
            states_[index]};
    }
    return step;
}

void SettingsEditor::store(const EditorControl& control, int position) {
    const auto offered = [position](Setting setting) {
        return position < int(vocabulary(setting).size());
    };
    // Tests the position against the vocabulary of every element before the first write, so that a
    // group is stored whole or not at all.
    if (position < 0 || !std::ranges::all_of(control.elements(), offered))
        return;
    for (const Setting setting : control.elements())
        document_.setValue(setting, vocabulary(setting)[std::size_t(position)]);
}

void SettingsEditor::follow(std::optional<Setting> edited, EditorView& step) {
    // The rules read the positions before any forced one is taken over. After a fill edited is
    // empty, as no single control was changed.
    const RuleOutcome outcome = applyRules(shown_, banks_, edited);
    for (const Forced& forced : outcome.forced) {
        shown_[settingIndex(forced.setting)] = forced.position;
        // A forced position that is not written changes only what is shown, and the document keeps
        // its text. A rule may write only to a setting that a control shows.
        if (forced.written)
            store(*controlShowing(forced.setting), forced.position);
        step.forced.push_back(forced);
    }
    states_ = outcome.states;
}

EditorView SettingsEditor::fill(const BanksPresent& banks) {
    // Set first, because both the rules and choiceCount read the banks.
    banks_ = banks;
    EditorView step;
    for (const EditorControl& control : Controls) {
        const int position = positionIn(control, document_);
        shown_[settingIndex(control.shown)] = std::uint8_t(position);
        // A text outside a check's vocabulary becomes its second entry, as a click would store.
        if (control.kind == K::Check && position != 0)
            store(control, position);
    }
    // Runs after the whole loop, because the rules need the position of every control and not just
    // of those read so far.
    follow(std::nullopt, step);
    return finished(std::move(step));
}

void SettingsEditor::chooseIn(const EditorControl& control, int position, EditorView& step) {
    // The position goes in before the rules run, since they read it from shown_.
    shown_[settingIndex(control.shown)] = std::uint8_t(position);
    store(control, position);
    step.chosen.push_back({control.shown, position});
    follow(control.shown, step);
}

EditorView SettingsEditor::choose(Setting shown, int position) {
    EditorView step;
    const EditorControl* control = controlShowing(shown);
    // A check has a count of 2, so 0 and 1 pass. A refused position still returns the full view,
    // with nothing in chosen.
    if (control && position >= 0 && position < choiceCount(shown))
        chooseIn(*control, position, step);
    return finished(std::move(step));
}

bool SettingsEditor::usable(const EditorControl& control) const {
    const ControlState& state = states_[settingIndex(control.shown)];
    // A switch that is off only greys its choices: they are still stored. A missing sound bank
    // switches off the whole box.
    return state.enabled ||
           (control.kind == K::Choice && isDependent(control.shown) && !state.noSoundBank);
}

EditorView SettingsEditor::bring(const std::vector<BroughtSetting>& brought) {
    const BroughtValues values{document_, brought};
    std::vector<const EditorControl*> pending;
    // Goes by controls and not by texts, so a control with several brought elements is chosen
    // once.
    for (const EditorControl& control : Controls) {
        if (std::ranges::any_of(control.elements(),
                                [&](Setting setting) { return values.find(setting) != nullptr; }))
            pending.push_back(&control);
    }
    EditorView step;
    const auto bringOne = [&](const EditorControl& control) {
        if (!usable(control))
            return false;
        // Read anew at each try: elements that were not brought come from the document, which
        // earlier choices may have changed.
        const int position = positionIn(control, values);
        if (position >= choiceCount(control.shown))
            return false;
        chooseIn(control, position, step);
        return true;
    };
    // Passes repeat until one chooses nothing, because a choice can free a control that stands
    // earlier in the table. Each pass that leads to another has removed at least one control, so
    // the loop ends; what is still pending then is left out.
    for (bool progress = true; progress;) {
        progress = false;
        for (auto control = pending.begin(); control != pending.end();) {
            if (bringOne(**control)) {
                control = pending.erase(control);
                progress = true;
            } else {
                ++control;
            }
        }
    }
    return finished(std::move(step));
}

} // namespace veltram
