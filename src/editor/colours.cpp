#include "editor/colours.h"

#include <QApplication>
#include <QComboBox>

namespace veltram {

QColor FormColour() {
    return QApplication::palette().color(QPalette::Active, QPalette::Window);
}

void setComboColours(QComboBox* combo, const QColor& background,
                     const std::optional<QColor>& text) {
    QPalette palette = combo->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // Fusion fills a closed list box with Button; the drop-down list uses Base.
        palette.setColor(group, QPalette::Button, background);
        palette.setColor(group, QPalette::Base, background);
        if (text) {
            palette.setColor(group, QPalette::ButtonText, *text);
            palette.setColor(group, QPalette::Text, *text);
        }
    }
    combo->setPalette(palette);
}

QColor comboBackground(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::Button);
}

QColor comboTextColour(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::ButtonText);
}

} // namespace veltram
