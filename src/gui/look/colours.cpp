/*
 * Stores a choice box's colours in its palette and paints from that palette in a proxy style laid
 * over Fusion, which also places group box contents. The painted label and the tooltip filter
 * share one shortening calculation, so the tooltip steps in just when the label is cut. Colours do
 * not follow the enabled state by themselves: a caller sets them again when that state changes.
 */
#include "look/colours.h"

#include "look/look.h"

#include <QComboBox>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolTip>

namespace veltram {

QColor formColour() {
    return designPalette().color(QPalette::Active, QPalette::Window);
}

// Starts from the box's present palette, so without a text colour the one set earlier stays. All
// three groups get the same values, so the look does not change when the window loses focus.
void setComboColours(QComboBox* combo, const QColor& background,
                     const std::optional<QColor>& text) {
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

// Reading the active group is enough, since setComboColours gives every group the same background.
QColor comboBackground(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::Button);
}

QColor comboTextColour(const QComboBox* combo) {
    return combo->palette().color(QPalette::Active, QPalette::ButtonText);
}

// The proxy style takes ownership of the Fusion style made here.
DesignStyle::DesignStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

// QRect edges are inclusive: in a left-to-right box 100 wide, with the arrow starting at x = 80,
// the face runs from 1 to 79.
QRect DesignStyle::faceRect(const QStyleOptionComplex* option, const QWidget* widget) const {
    const QRect arrow = subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget);
    QRect face = option->rect.adjusted(1, 1, -1, -1);
    if (option->direction == Qt::RightToLeft)
        face.setLeft(arrow.right() + 1);
    else
        face.setRight(arrow.left() - 1);
    return face;
}

// Fusion paints first, and the flat fill then covers its gradient. The text survives because
// QComboBox draws its label afterwards, as a separate control element.
void DesignStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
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
        // Copies just the common part, such as state, palette and direction; the rectangle is
        // replaced next.
        focus.QStyleOption::operator=(*option);
        focus.rect = subControlRect(CC_ComboBox, option, SC_ComboBoxEditField, widget)
                         .adjusted(0, 2, option->direction == Qt::RightToLeft ? 1 : -1, -2);
        drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
}

namespace {

// The room the label of a closed, not editable box has: its edit field less the pixel that the
// common style keeps free on each side.
QRect labelRect(const QStyle* style, const QStyleOptionComboBox& option, const QWidget* widget) {
    return style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, widget)
        .adjusted(1, 0, -1, 0);
}

// Text that fits comes back unchanged, which lets callers detect shortening by comparing. An edit
// field 100 wide leaves 98 for the text.
QString elided(const QStyle* style, const QStyleOptionComboBox& option, const QWidget* widget) {
    return option.fontMetrics.elidedText(option.currentText, Qt::ElideRight,
                                         labelRect(style, option, widget).width());
}

// Owned by the box it watches, so the pointer to it stays valid while events arrive.
class WholeChoiceTip : public QObject {
public:
    explicit WholeChoiceTip(QComboBox* combo) : QObject(combo), combo_(combo) {
        combo->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ToolTip || shownChoice(combo_) == combo_->currentText())
            return false;
        const auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::showText(help->globalPos(), combo_->currentText(), combo_);
        // Consumes the event, so that it does not travel on to the group box and bring up its
        // hint.
        return true;
    }

private:
    QComboBox* combo_;
};

} // namespace

void DesignStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const {
    const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
    if (element != CE_ComboBoxLabel || !combo || combo->editable) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The option is const, so the shortened text goes into a copy.
    QStyleOptionComboBox shortened = *combo;
    shortened.currentText = elided(this, *combo, widget);
    QProxyStyle::drawControl(element, &shortened, painter, widget);
}

QRect DesignStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                  SubControl subControl, const QWidget* widget) const {
    const QRect rect = QProxyStyle::subControlRect(control, option, subControl, widget);
    if (control != CC_GroupBox || subControl != SC_GroupBoxContents)
        return rect;
    const auto* box = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // For a box of 200 x 100 at the origin whose caption ends above y = 18, the contents run from
    // (1, 18) to (198, 98); without a caption they start at (1, 1).
    const QRect frame = option->rect.adjusted(1, 1, -1, -1);
    // Below the caption, where there is one.
    return {QPoint(frame.left(), box && !box->text.isEmpty() ? rect.top() : frame.top()),
            frame.bottomRight()};
}

// Rebuilds the option that painting would use. Its font, frame and direction affect the label's
// width, so they must match the real box.
QString shownChoice(const QComboBox* combo) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.frame = combo->hasFrame();
    option.currentText = combo->currentText();
    option.subControls = QStyle::SC_All;
    return elided(combo->style(), option, combo);
}

void showWholeChoiceWhenShortened(QComboBox* combo) {
    new WholeChoiceTip(combo);
}

} // namespace veltram
