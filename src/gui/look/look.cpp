/*
 * Supplies a fixed light palette and pixel-sized fonts, and recolours single controls. The palette
 * is built at first use and shared by reference afterwards. The functions that recolour a control
 * copy its current palette, change a few roles and set the copy back, so its other roles stay.
 */
#include "look/look.h"

#include <QWidget>

namespace veltram {

const QPalette& designPalette() {
    // Fusion's light palette, written out: on a dark desktop Qt derives even Fusion's standard
    // palette from the desktop's.
    static const QPalette palette = [] {
        const QColor window(239, 239, 239);
        const QColor dark = window.darker(150);
        const QColor mid = window.darker(130);
        const QColor shadow = dark.darker(135);
        // 239 lightened by 150 % would pass 255, so the light role ends up white; the dark one
        // comes to 239 / 1.5, or 159.
        QPalette p(Qt::black, window, window.lighter(150), dark, mid, Qt::black, Qt::white);
        p.setColor(QPalette::Midlight, mid.lighter(110));
        p.setColor(QPalette::Button, window);
        p.setColor(QPalette::Shadow, shadow);
        p.setColor(QPalette::HighlightedText, Qt::white);
        const QColor disabledText(190, 190, 190);
        // The disabled colours come after the calls that name no group: those set all three
        // groups, and a later one would overwrite the disabled Shadow.
        p.setColor(QPalette::Disabled, QPalette::Text, disabledText);
        p.setColor(QPalette::Disabled, QPalette::WindowText, disabledText);
        p.setColor(QPalette::Disabled, QPalette::ButtonText, disabledText);
        p.setColor(QPalette::Disabled, QPalette::Base, window);
        p.setColor(QPalette::Disabled, QPalette::Dark, QColor(209, 209, 209).darker(110));
        p.setColor(QPalette::Disabled, QPalette::Shadow, shadow.lighter(150));
        p.setColor(QPalette::Active, QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(QPalette::Inactive, QPalette::Highlight, QColor(48, 140, 198));
        p.setColor(QPalette::Disabled, QPalette::Highlight, QColor(145, 145, 145));
        QColor placeholder(Qt::black);
        placeholder.setAlpha(128);
        p.setColor(QPalette::PlaceholderText, placeholder);
        return p;
    }();
    return palette;
}

void setTextColours(QWidget* control, const QColor& text, const std::optional<QColor>& background) {
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, text);
    if (background)
        palette.setColor(QPalette::Window, *background);
    control->setPalette(palette);
}

void keepReadableSelection(QWidget* list) {
    QPalette palette = list->palette();
    const QColor selection(31, 99, 158);
    // Inactive is set too, so the selection looks the same when the window is not the active one;
    // a disabled list keeps its own colours.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Highlight, selection);
        palette.setColor(group, QPalette::HighlightedText, Qt::white);
    }
    list->setPalette(palette);
}

QFont designFont(int pixelSize, bool bold, const QString& family) {
    QFont font(family);
    // A size in pixels, unlike one in points, does not vary with the screen's logical DPI; it must
    // be above zero.
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace veltram
