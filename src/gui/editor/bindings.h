#pragma once

// The main window's wiring: which control shows which elements, and what an edit of it does.
// Only the main window's own files include this, since it names the controls of its form.

#include "editor/tmain.h"
#include "settings/vocabularies.h"
#include "ui_tmain.h"

#include <span>
#include <string_view>
#include <variant>
#include <vector>

namespace veltram {

using ComboField = QComboBox* Ui::Tmain::*;
using CheckField = QCheckBox* Ui::Tmain::*;

// The colour of a choice box while it is on.
enum class Tint { Battle, Hangar };

} // namespace veltram

// One setting control. An edit stores the choice's position, or the check, in its elements,
// then follows the rules between settings (settings/rules.h), through the row's own handler
// where it has one. Only the player's edits run it: the program sets controls silently.
struct Tmain::Binding {
    std::variant<veltram::ComboField, veltram::CheckField> control;
    // The element the control shows, and writes unless written says otherwise.
    veltram::Setting shown;
    // For a choice: the elements it writes, each from its own vocabulary at the same position.
    std::vector<veltram::Setting> written = {};
    // A choice's colour while the player may use it.
    veltram::Tint tint = veltram::Tint::Battle;
    // The handler of a setting with a rule of its own, run after the edit is stored.
    void (Tmain::*rule)() = nullptr;

    // The elements that the row's edit writes.
    std::span<const veltram::Setting> elements() const {
        return written.empty() ? std::span(&shown, 1) : std::span(written);
    }
};
