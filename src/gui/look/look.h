#pragma once

#include <QFont>
#include <QPalette>
#include <QString>

class QWidget;

namespace veltram {

// The light palette that the program's own windows keep on every desktop, dark or high-contrast
// ones too: their fixed colours (the choices' tints, the banner, the warning's red and grey)
// were chosen for it, and a desktop's light text on them would be unreadable. It is Fusion's
// own light palette, which a light desktop gives anyway. Qt's message boxes and the folder
// dialog still follow the desktop.
const QPalette& designPalette();

// Gives window the design's palette, and every control below it that has a style sheet, since
// those take the application's palette rather than their window's.
void keepDesignPalette(QWidget* window);

// Gives a list the selection colour of the design's palette darkened, so that the selected
// entry's white text reads at more than 4.5:1 (Fusion's own blue gives 3.7:1).
void keepReadableSelection(QWidget* list);

// The windows' fonts are Arial, or Arial Black, in pixel sizes; every one is set through this,
// on the form's typed members.
QFont designFont(int pixelSize, bool bold = false, const QString& family = QStringLiteral("Arial"));

} // namespace veltram
