/*
 * Colours the choice boxes and draws their closed face flat. Colours travel in each box's own
 * palette: setComboColours writes them, the two readers take them from there, and ChoiceStyle
 * paints the face with the Button entry of the palette it is handed. The style changes nothing but
 * the painting, so sizes and hit areas stay those of Fusion.
 */
#include "editor/colours.h"

#include "windows/look.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace veltram {

QColor FormColour() {
    return DesignPalette().color(QPalette::Active, QPalette::Window);
}

void setComboColours(QComboBox* combo, const QColor& background,
                     const std::optional<QColor>& text) {
    // Starts from the box's present palette, so roles not set below, and the text colour when none
    // is given, stay as they were.
    QPalette palette = combo->palette();
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        // The closed box shows Button; the drop-down list uses Base.
        palette.setColor(group, QPalette::Button, background);
        palette.setColor(group, QPalette::Base, background);
        if (text) {
            palette.setColor(group, QPalette::ButtonText, *text);
            palette.setColor(group, QPalette::Text, *text);
        }
    }
    combo->setPalette(palette);
}

// The active group can answer for all three, since setComboColours sets them alike.
QColor comboBackground(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::Button);
}

QColor comboTextColour(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::ButtonText);
}

// The proxy takes ownership of the Fusion style it wraps.
ChoiceStyle::ChoiceStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// For a box 100 wide whose arrow starts at x 80, the face runs from x 1 to 79, inside the
// one-pixel frame.
QRect ChoiceStyle::faceRect(const QStyleOptionComplex* option, const QWidget* widget) const {
    const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    QRect face = option->rect.adjusted(1, 1, -1, -1);
    if (option->direction == Qt::RightToLeft)
        face.setLeft(arrow.right() + 1);
    else
        face.setRight(arrow.left() - 1);
    return face;
}

void ChoiceStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                     QPainter* painter, const QWidget* widget) const {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (control != CC_ComboBox || !combo || combo->editable)
        return;
    // The current colour group already gives a switched-off box the form colour.
    painter->fillRect(faceRect(option, widget), option->palette.color(QPalette::Button));
    // Keep Fusion's keyboard focus mark, which lies on the face.
    if (option->state & State_HasFocus && option->state & State_KeyboardFocusChange) {
        QStyleOptionFocusRect focus;
        // Copies only the fields common to all options; the rectangle is replaced next.
        focus.QStyleOption::operator=(*option);
        focus.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget)
                         .adjusted(0, 2, option->direction == Qt::RightToLeft ? 1 : -1, -2);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

} // namespace veltram
