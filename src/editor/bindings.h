#pragma once

// The main window's binding table: which control shows which element, and how. Only the main
// window's own files include this, since it names the controls of its form.

#include "editor/tmain.h"
#include "settings/vocabularies.h"
#include "ui_tmain.h"

#include <variant>
#include <vector>

namespace veltram {

using ComboField = QComboBox* Ui::Tmain::*;
using CheckField = QCheckBox* Ui::Tmain::*;

// index: the item is the position in the vocabulary; check and item 0: on unless the text
// is the vocabulary's first entry (a check group's single item is a check box here too).
enum class Mapping { Index, Check, Item0 };
// The colour of a choice box while it is on.
enum class Tint { Battle, Hangar };

} // namespace veltram

struct Tmain::Binding {
    std::variant<veltram::ComboField, veltram::CheckField> control;
    veltram::Mapping mapping;
    veltram::Setting shown;
    void (Tmain::*handler)();
    // For a choice: the elements it writes, each from its own vocabulary at the same position.
    std::vector<veltram::Setting> written = {};
    // Choices that a switch enables in their own colour (or disables, when inverted).
    std::vector<veltram::ComboField> dependents = {};
    bool inverted = false;
    // Bound to both the change and the click of a check box, so a click runs it twice.
    bool twice = false;
    veltram::Tint tint = veltram::Tint::Battle;
};
