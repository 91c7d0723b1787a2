#pragma once

#include "settings/earlierchoices.h"
#include "settings/rules.h"
#include "settings/settingsdocument.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace veltram {

// How a control shows its setting.
enum class ControlKind {
    // A choice box: a position in its setting's vocabulary.
    Choice,
    // A check box: 0 or 1.
    Check,
    // The item of a check group. It answers only the player: filling the editor stores nothing.
    GroupCheck,
};

// One control of the editor.
struct EditorControl {
    // The element that the control shows, and writes unless written says otherwise.
    Setting shown;
    ControlKind kind;
    // For a choice: the elements that it writes, each from its own vocabulary at the same
    // position.
    std::span<const Setting> written = {};

    // The elements that a choice in the control writes.
    std::span<const Setting> elements() const {
        return written.empty() ? std::span(&shown, 1) : written;
    }
};

// Every control, in the order in which the editor is filled from the document.
std::span<const EditorControl> editorControls();
// The control that shows this setting; nullptr for a setting that only a control's choice writes.
const EditorControl* controlShowing(Setting setting);

// What one control shows and how the rules leave it.
struct ControlView {
    // For a choice its position, -1 when it shows none (its own sound that is not offered); for
    // a check 0 or 1.
    int position = 0;
    ControlState state;

    bool operator==(const ControlView&) const = default;
};

// A position stored as the player's choice.
struct Chosen {
    Setting setting;
    int position;

    bool operator==(const Chosen&) const = default;
};

// Every control after one step of the editor, and what the step stored.
struct EditorView {
    // By the setting that the control shows; settings that no control shows keep the defaults.
    std::array<ControlView, SettingCount> controls{};
    // The positions that the rules set during the step, in order; written ones are stored.
    std::vector<Forced> forced;
    // The choices stored as the player's during the step: the one chosen, or those brought.
    std::vector<Chosen> chosen;

    const ControlView& control(Setting setting) const { return controls[settingIndex(setting)]; }
};

// The settings editor without its window: it reads the document into positions, stores each
// choice in the document's elements, and follows the rules between settings. A window shows its
// views.
class SettingsEditor {
public:
    explicit SettingsEditor(SettingsDocument& document) : document_(document) {}

    // Reads every control's position from the document; a check that the document holds
    // checked is stored as the player's click would store it. Then the rules: the music and
    // ambient choices whose sound banks are missing are switched off and forced to the game's
    // own sounds.
    EditorView fill(const BanksPresent& banks);

    // The player's choice of a position in the control that shows this setting: stored in its
    // elements, then the rules follow it. A position that the control doesn't offer changes
    // nothing.
    EditorView choose(Setting shown, int position);

    // Chooses the brought texts as the player would, one control after another. A control that
    // the player could not use now, and a text that its control doesn't offer, are left out; one
    // that a switch or a rule holds is tried again once a later choice has freed it.
    EditorView bring(const std::vector<BroughtSetting>& brought);

    // How many choices the control that shows this setting offers: its vocabulary's length,
    // less the player's own sound when its sound bank is missing. 2 for a check.
    int choiceCount(Setting shown) const;

    // The view after the last step.
    EditorView view() const;

private:
    void store(const EditorControl& control, int position);
    void follow(std::optional<Setting> edited, EditorView& step);
    // A choice or check of a control as the player's, with the rules after it.
    void chooseIn(const EditorControl& control, int position, EditorView& step);
    // Whether the player could choose in the control now.
    bool usable(const EditorControl& control) const;
    EditorView finished(EditorView step) const;

    SettingsDocument& document_;
    BanksPresent banks_;
    // The position that each control shows as the rules read it; the sixth-sense choice's under
    // SixthSense_AudioPath. A choice whose own sound is not offered keeps its position here.
    Shown shown_{};
    std::array<ControlState, SettingCount> states_{};
};

} // namespace veltram
