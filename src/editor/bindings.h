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

// An item of the sixth-sense choice. The item writes each of its four elements from that
// element's vocabulary at the item's own position; read back, its sound and whether the display
// timer is on tell the item.
struct SixthSenseItem {
    std::string_view name;
    std::string_view audio;
    bool displayTimer = false;
};

// The sixth-sense choice's items, in the order of its list.
inline constexpr SixthSenseItem SixthSenseItems[]{
    {"off", "OFF"},
    {"phase timer", "sixth_sense_phase"},
    {"English speech", "sixth_sense_en"},
    {"German speech", "sixth_sense_de"},
    {"Russian speech", "sixth_sense_ru"},
    {"clock timer", "sixth_sense_timer"},
    {"English with phase timer", "sixth_sense_en_phase"},
    {"German with phase timer", "sixth_sense_de_phase"},
    {"Russian with phase timer", "sixth_sense_ru_phase"},
    {"English with clock timer", "sixth_sense_en_timer"},
    {"German with clock timer", "sixth_sense_de_timer"},
    {"Russian with clock timer", "sixth_sense_ru_timer"},
    {"English with display timer", "sixth_sense_en", true},
    {"German with display timer", "sixth_sense_de", true},
    {"Russian with display timer", "sixth_sense_ru", true},
};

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
