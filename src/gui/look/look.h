#pragma once

#include <QFont>
#include <QPalette>
#include <QString>
#include <optional>

class QWidget;

namespace veltram {

// The light palette that the program's own windows keep on every desktop, dark or high-contrast
// ones too: their fixed colours (the choices' tints, the banner, the warning's red and grey)
// were chosen for it, and a desktop's light text on them would be unreadable. It is Fusion's
// own light palette, which a light desktop gives anyway. Qt's message boxes and the folder
// dialog still follow the desktop.
const QPalette& designPalette();

// Paints a control's own text (a label's, a group box's caption) in a colour of the design's,
// and, where given, the background it lies on. The forms carry no style sheets: a control with
// one leaves Fusion for Qt's style-sheet style, which takes the desktop's palette and lays
// captions out differently.
void setTextColours(QWidget* control, const QColor& text,
                    const std::optional<QColor>& background = std::nullopt);

// Gives a list the selection colour of the design's palette darkened, so that the selected
// entry's white text reads at more than 4.5:1 (Fusion's own blue gives 3.7:1).
void keepReadableSelection(QWidget* list);

// The windows' fonts are Arial, or Arial Black, in pixel sizes; every one is set through this,
// on the form's typed members.
QFont designFont(int pixelSize, bool bold = false, const QString& family = QStringLiteral("Arial"));

} // namespace veltram
