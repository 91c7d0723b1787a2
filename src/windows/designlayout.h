#pragma once

#include <QWidget>
#include <vector>

namespace veltram {

// A place in a form's rows and columns: a control; a group box whose children are laid out in
// rows of their own; or rows of places without a box.
struct Place {
    using Rows = std::vector<std::vector<Place>>;

    Place(QWidget* control) : widget(control) {} // NOLINT: a control is a place of its own
    Place(QWidget* box, Rows inside) : widget(box), rows(std::move(inside)) {}
    explicit Place(Rows inside) : rows(std::move(inside)) {}

    // Takes the whole width of its column rather than only its own.
    static Place filling(QWidget* control, Rows inside = {}) {
        Place place(control, std::move(inside));
        place.fill = true;
        return place;
    }

    // Keeps its designed distances from both sides of its column as the column grows, so
    // that a control centred in the design stays centred.
    static Place centred(Place place) {
        place.centre = true;
        return place;
    }

    QWidget* widget = nullptr;
    Rows rows;
    bool fill = false;
    bool centre = false;
};

// Where a form's group boxes place their controls: below the caption and inside the frame, or
// from the box's own corner.
enum class Within { ClientArea, Box };

// Lays a form's controls out in rows and columns whose gaps and indents are those of the places
// the form gives them, so that at the design's font every control stays where it was designed.
// A control is as large as designed, or as its text needs in its own font: a caption is never
// cut, and the rows and columns after it move on, the form growing with them. The controls in a
// group box move with its caption as it grows. Sizes are measured again whenever a font or a
// text changes. The form keeps the size its layout gives.
void layOutAsDesigned(QWidget* form, const Place::Rows& rows, Within within = Within::ClientArea);

} // namespace veltram
