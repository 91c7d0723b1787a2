#pragma once

// The main window's wiring: which control shows which setting.
// Only the main window's own files include this, since it names the controls of its form.

#include "editor/tmain.h"
#include "settings/vocabularies.h"
#include "ui_tmain.h"

#include <variant>
#include <vector>

namespace veltram {

using ComboField = QComboBox* Ui::Tmain::*;
using CheckField = QCheckBox* Ui::Tmain::*;

// The colour of a choice box while it is on.
enum class Tint { Battle, Hangar };

} // namespace veltram

// One setting control: the widget that shows a setting of the editor, and its colour. The
// player's edit goes to the editor; what comes back is applied silently.
struct Tmain::Binding {
    std::variant<veltram::ComboField, veltram::CheckField> control;
    veltram::Setting shown;
    // A choice's colour while the player may use it.
    veltram::Tint tint = veltram::Tint::Battle;
};
