#pragma once

// The main window's wiring: which control shows which elements, and what an edit of it does.
// Only the main window's own files include this, since it names the controls of its form.

#include "editor/tmain.h"
#include "settings/vocabularies.h"
#include "ui_tmain.h"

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
// switches its dependents, then runs its rule. A check box's edit runs also when the program
// changes it; a check group's item runs only for the player's click.
struct Tmain::Binding {
    std::variant<veltram::ComboField, veltram::CheckField> control;
    // The element the control shows, and writes unless written says otherwise.
    veltram::Setting shown;
    // For a choice: the elements it writes, each from its own vocabulary at the same position.
    std::vector<veltram::Setting> written = {};
    // Choices that a switch enables in the row's colour (or disables, when inverted).
    std::vector<veltram::ComboField> dependents = {};
    bool inverted = false;
    // A choice's own colour while on, or the colour of a switch's dependents.
    veltram::Tint tint = veltram::Tint::Battle;
    // What a setting with a rule of its own does after the edit is stored.
    void (Tmain::*rule)() = nullptr;
};
