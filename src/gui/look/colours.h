#pragma once

#include <QColor>
#include <QProxyStyle>
#include <optional>

class QComboBox;

namespace veltram {

// Background of an enabled battle-sound choice (pale yellow).
inline const QColor BattleColour{252, 253, 204};
// Background of an enabled hangar choice (pale green).
inline const QColor HangarColour{198, 253, 199};
// Design colour of the camouflage choice until the settings are shown.
inline const QColor SilverColour{192, 192, 192};
// The design's red for warnings and the About window's information caption, darkened: pure
// red reads at only 3.5:1 on the light form, this at 5.6:1.
inline const QColor WarningRed{192, 0, 0};
// Text of a choice forced to the game's own sound.
inline const QColor GrayColour{128, 128, 128};

// The window background, which switched-off choices take.
QColor formColour();

// Paints a choice box's field in every state; the text colour changes only when given.
void setComboColours(QComboBox* combo, const QColor& background,
                     const std::optional<QColor>& text = std::nullopt);

QColor comboBackground(const QComboBox* combo);
QColor comboTextColour(const QComboBox* combo);

// Fusion, as the main window's choice and group boxes need it. A closed choice box's face (its
// rectangle less the frame and the arrow button) is a plain fill of its background colour:
// Fusion's gradient would pale the colours that tell battle sounds from hangar sounds until they
// look white. A choice longer than its box ends in "…" rather than being cut mid-letter. A group
// box's client area reaches to a pixel from its frame, where the design places its controls.
class DesignStyle : public QProxyStyle {
public:
    DesignStyle();

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;

    // The part of a choice box that shows its colour.
    QRect faceRect(const QStyleOptionComplex* option, const QWidget* widget) const;
};

// The current choice as the closed box shows it: whole, or shortened to end in "…".
QString shownChoice(const QComboBox* combo);

// Shows a choice box's whole current text as its tooltip while the box shows it shortened;
// otherwise the box keeps showing no tooltip of its own, and its group's hint shows instead.
void showWholeChoiceWhenShortened(QComboBox* combo);

} // namespace veltram
