/*
 * Measures where the captions of a window's controls are really inked, and whether any caption is
 * cut short. A picture of the window is searched for pixels that stand out from their line's
 * background, within the area where the style places each control's caption. To tell whether a
 * caption is cut, the control is also drawn alone, once at its own size and once with more room,
 * and the two inks are compared. That second step resizes the live control for a moment, so the
 * picture of the window has to be taken beforehand.
 */
#include "support/drawn.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QWidget>
#include <algorithm>

QImage grabWindow(QWidget* window) {
    QImage shot;
    // A null screen grab measures 0x0, so it fails the size check below and the widget is rendered
    // instead.
    if (QScreen* screen = window->screen();
        screen && QGuiApplication::platformName() == QLatin1String("xcb"))
        shot = screen->grabWindow(window->winId()).toImage();
    // Offscreen platforms keep no copy of what they show.
    if (shot.size() != window->size())
        shot = window->grab().toImage();
    // inkBox() reads the scan lines as QRgb, so the picture must have 32 bits a pixel.
    return shot.convertToFormat(QImage::Format_RGB32);
}

// The result is in the image's coordinates, and is empty when nothing stands out. An area outside
// the image gives a null rectangle, whose bottom of -1 lies above its top of 0, so no line is
// read.
QRect inkBox(const QImage& image, const QRect& area) {
    const QRect within = area & image.rect();
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // Each line's own background: a button's shading changes from line to line.
        QHash<QRgb, int> counts;
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[line[x] & 0xffffff];
        // Dereferencing a QHash iterator gives its value, so the largest count wins and key() is
        // its colour.
        const QRgb background = std::max_element(counts.cbegin(), counts.cend()).key();
        // Anti-aliasing leaves faint pixels at the ink's edge; they are not what a reader sees.
        for (int x = within.left(); x <= within.right(); ++x) {
            const QRgb pixel = line[x];
            // The channel that differs most decides: on a grey of 240, a grey of 200 is 40 away
            // and ignored, one of 190 is 50 away and counts.
            if (std::max({std::abs(qRed(pixel) - qRed(background)),
                          std::abs(qGreen(pixel) - qGreen(background)),
                          std::abs(qBlue(pixel) - qBlue(background))}) > 48)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

namespace {

// Where the style paints a control's caption, in the control's coordinates.
QRect captionArea(const QWidget* widget, QString& text) {
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        text = box->title();
        QStyleOptionGroupBox option;
        // The options are filled by hand because the widgets' own initStyleOption() is protected.
        option.initFrom(box);
        option.text = box->title();
        option.lineWidth = 1;
        option.textAlignment = box->alignment();
        option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
        if (box->isCheckable())
            option.subControls |= QStyle::SC_GroupBoxCheckBox;
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            box);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        text = button->text();
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        QStyle::SubElement contents = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            contents = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            contents = QStyle::SE_RadioButtonContents;
        else if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            option.icon = push->icon();
            option.iconSize = push->iconSize();
        }
        // A push button's icon is drawn beside its caption, and counts with it; the edges of
        // its bevel do not.
        const QRect area = button->style()->subElementRect(contents, &option, button);
        return contents == QStyle::SE_PushButtonContents ? area.adjusted(3, 0, -3, 0) : area;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        return label->contentsRect();
    }
    // Other widgets leave text empty, which makes drawnCaptions() skip them.
    return {};
}

// The caption's ink as the control draws itself at its own size, or with room to spare.
QRect ownInk(QWidget* widget, QSize room) {
    const QRect geometry = widget->geometry();
    widget->resize(room);
    QString text;
    const QRect ink = inkBox(widget->grab().toImage().convertToFormat(QImage::Format_RGB32),
                             captionArea(widget, text) & widget->rect());
    // The second measurement and the window's later controls rely on the old geometry being back.
    widget->setGeometry(geometry);
    return ink;
}

bool isCut(QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const bool wraps = label && label->wordWrap();
    const QRect own = ownInk(widget, widget->size());
    // Taller, a button's shading would count as ink.
    const QRect roomy = ownInk(widget, widget->size() + (wraps ? QSize(0, 200) : QSize(400, 0)));
    // One pixel of difference is tolerated: ink 80 wide that grows to 81 is whole, to 82 is cut.
    return roomy.width() > own.width() + 1 || roomy.height() > own.height() + 1;
}

} // namespace

QList<DrawnCaption> drawnCaptions(QWidget* window, const QImage& shot) {
    QList<DrawnCaption> captions;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->window() != window)
            continue;
        QString text;
        const QRect area = captionArea(widget, text);
        if (text.trimmed().isEmpty() || area.isEmpty())
            continue;
        // A caption area at 5,4 in a control at 10,20 is searched at 15,24 in the shot, so shot
        // must show window at one pixel per unit.
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        const QRect clip(origin, widget->size());
        captions.append(
            {widget, text, clip, inkBox(shot, area.translated(origin) & clip), isCut(widget)});
    }
    return captions;
}
