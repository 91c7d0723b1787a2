#include "support/drawn.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGuiApplication>
#include <QGroupBox>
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
    if (QScreen* screen = window->screen();
        screen && QGuiApplication::platformName() == QLatin1String("xcb"))
        shot = screen->grabWindow(window->winId()).toImage();
    // Offscreen platforms keep no copy of what they show.
    if (shot.size() != window->size())
        shot = window->grab().toImage();
    return shot.convertToFormat(QImage::Format_RGB32);
}

QRect inkBox(const QImage& image, const QRect& area) {
    const QRect within = area & image.rect();
    if (within.isEmpty())
        return {};
    QHash<QRgb, int> counts;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[line[x] & 0xffffff];
    }
    const QRgb background =
        std::max_element(counts.cbegin(), counts.cend(),
                         [](int a, int b) { return a < b; })
            .key();
    // Anti-aliasing leaves faint pixels at the ink's edge; they are not what a reader sees.
    const auto differs = [&](QRgb pixel) {
        return std::max({std::abs(qRed(pixel) - qRed(background)),
                         std::abs(qGreen(pixel) - qGreen(background)),
                         std::abs(qBlue(pixel) - qBlue(background))}) > 48;
    };
    QRect ink;
    for (int y = within.top(); y <= within.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = within.left(); x <= within.right(); ++x) {
            if (differs(line[x]))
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
        QRect area = button->style()->subElementRect(contents, &option, button);
        // A push button's icon lies in the same area: only the part right of it holds text.
        if (const auto* push = qobject_cast<const QPushButton*>(button); push && !push->icon().isNull())
            area.setLeft(area.left() + push->iconSize().width() + 2);
        return area;
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        text = label->text();
        return label->contentsRect();
    }
    return {};
}

} // namespace

QList<DrawnCaption> drawnCaptions(QWidget* window, const QImage& shot) {
    QList<DrawnCaption> captions;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->window() != window)
            continue;
        QString text;
        const QRect area = captionArea(widget, text);
        if (text.trimmed().isEmpty() || area.isEmpty())
            continue;
        const QPoint origin = widget->mapTo(window, QPoint(0, 0));
        const QRect clip(origin, widget->size());
        captions.append({widget, text, clip, inkBox(shot, area.translated(origin) & clip)});
    }
    return captions;
}
