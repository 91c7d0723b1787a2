#pragma once

#include "settings/vocabularies.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace veltram {

// What the main window shows: for each setting that a control shows, its position in that
// setting's vocabulary (a check: 0 or 1). The sixth-sense choice is its item, under
// SixthSense_AudioPath. Settings that no control shows stay 0.
using Shown = std::array<std::uint8_t, SettingCount>;

constexpr std::size_t settingIndex(Setting setting) {
    return static_cast<std::size_t>(setting);
}

// The sound banks without which the music or ambient choices are switched off, or a choice
// box's last choice, the player's own sound, is not offered.
struct BanksPresent {
    bool music = true;
    bool ambient = true;
    // The settings of the choice boxes whose own sound's bank is missing.
    std::vector<Setting> customMissing = {};
};

// How the rules leave the control of one setting.
struct ControlState {
    bool enabled = true;
    bool visible = true;
    // Switched off for a missing sound bank: greyed, with a hint that says why.
    bool noSoundBank = false;

    bool operator==(const ControlState&) const = default;
};

// A position that a rule sets on a control. When written, its text goes into the document
// too, as the player's own choice would; otherwise the document keeps its text.
struct Forced {
    Setting setting;
    std::uint8_t position;
    bool written;

    bool operator==(const Forced&) const = default;
};

struct RuleOutcome {
    std::array<ControlState, SettingCount> states{};
    // In the order in which they are applied.
    std::vector<Forced> forced;

    const ControlState& state(Setting setting) const { return states[settingIndex(setting)]; }
};

// The rules between settings. edited is the setting whose control the player has just
// changed, or none right after the window was filled from the document: some rules follow
// only the player's edit (checking the decal remover checks the clan-logo remover; a file
// that holds the decal remover without it keeps what it holds).
RuleOutcome applyRules(const Shown& shown, const BanksPresent& banks,
                       std::optional<Setting> edited = std::nullopt);

// A switch and the choices that it enables while on (or, inverted, while off).
struct Switch {
    Setting setting;
    std::span<const Setting> dependents;
    bool inverted = false;
};
std::span<const Switch> switches();
// Whether a switch governs this setting's choice.
bool isDependent(Setting setting);

// Every setting whose control some rule may change: the window applies these once filled.
std::span<const Setting> ruledSettings();

} // namespace veltram
