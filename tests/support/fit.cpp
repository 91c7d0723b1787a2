#include "support/fit.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace {

QString name(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

// The widest line of a caption as painted: without the mnemonic's ampersand.
QSize textSize(const QFontMetrics& metrics, QString text) {
    text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Spaces at a line's ends are not seen when cut.
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

QString tooSmall(const QWidget* widget, const QString& text, QSize needed, QSize room) {
    return QStringLiteral("%1: \"%2\" needs %3x%4 but has %5x%6")
        .arg(name(widget), text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

void checkLabel(const QLabel* label, QStringList& problems) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return;
    const QRect room = label->contentsRect().adjusted(label->margin(), label->margin(),
                                                      -label->margin(), -label->margin());
    const QFontMetrics metrics(label->font());
    QSize needed;
    if (label->wordWrap()) {
        // A message box's text breaks a word too long for its line anywhere.
        const bool anywhere = label->objectName() == QLatin1String("veltram_msgbox_text");
        needed = metrics
                     .boundingRect(QRect(0, 0, room.width(), 100000),
                                   (anywhere ? Qt::TextWrapAnywhere : Qt::TextWordWrap) |
                                       int(label->alignment()),
                                   label->text())
                     .size();
        // A piece between two places where a line may break is cut when longer than the line.
        const QString text = label->text();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        for (qsizetype from = 0, to = breaks.toNextBoundary(); to != -1 && !anywhere;
             from = to, to = breaks.toNextBoundary()) {
            const QString piece = text.mid(from, to - from).trimmed();
            needed.setWidth(std::max(needed.width(), metrics.horizontalAdvance(piece)));
        }
    } else {
        needed = textSize(metrics, label->text());
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        problems << tooSmall(label, label->text(), needed, room.size());
}

void checkButton(const QAbstractButton* button, QStringList& problems) {
    if (button->text().isEmpty())
        return;
    const QFontMetrics metrics(button->font());
    const QSize needed = textSize(metrics, button->text());
    QRect room;
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        QStyleOptionButton option;
        option.initFrom(push);
        option.text = push->text();
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        room = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        if (!push->icon().isNull())
            room.setWidth(room.width() - push->iconSize().width() - 4);
    } else {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
        room = button->style()->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
        // The style's room reaches to the box's edge; the caption is painted with no more.
        room &= button->rect();
    }
    if (needed.width() > room.width() || needed.height() > room.height())
        problems << tooSmall(button, button->text(), needed, room.size());
}

void checkGroupBox(const QGroupBox* box, QStringList& problems) {
    if (box->title().isEmpty())
        return;
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    const QRect label =
        box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, box);
    const QRect room = label & box->rect();
    const QSize needed = textSize(QFontMetrics(box->font()), box->title());
    if (needed.width() > room.width() || needed.height() > room.height())
        problems << tooSmall(box, box->title(), needed, room.size());
}

} // namespace

QStringList fitProblems(QWidget* window) {
    QStringList problems;
    if (QLayout* layout = window->layout())
        layout->activate();
    QApplication::processEvents();
    const QRect inside = window->rect();
    const QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        // Pop-up lists and other windows of their own are not part of the window's face.
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->window() != window)
            continue;
        const QRect placed(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!inside.contains(placed))
            problems << QStringLiteral("%1: at %2,%3 %4x%5 leaves the window of %6x%7")
                            .arg(name(widget))
                            .arg(placed.x())
                            .arg(placed.y())
                            .arg(placed.width())
                            .arg(placed.height())
                            .arg(inside.width())
                            .arg(inside.height());
        const QList<QWidget*> siblings =
            widget->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QWidget* sibling : siblings) {
            // Each pair once.
            if (sibling <= widget || !sibling->isVisibleTo(window) || sibling->isWindow())
                continue;
            if (widget->geometry().intersects(sibling->geometry()))
                problems << QStringLiteral("%1 overlaps %2").arg(name(widget), name(sibling));
        }
        if (const auto* label = qobject_cast<QLabel*>(widget))
            checkLabel(label, problems);
        else if (const auto* button = qobject_cast<QAbstractButton*>(widget))
            checkButton(button, problems);
        else if (const auto* box = qobject_cast<QGroupBox*>(widget))
            checkGroupBox(box, problems);
    }
    return problems;
}

void restyleFonts(QWidget* window, const QString& family, double scale) {
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    // Every font is read before any is set: a child that inherits its font would otherwise be
    // scaled twice.
    QList<QFont> fonts;
    for (const QWidget* widget : widgets)
        fonts << widget->font();
    for (qsizetype i = 0; i < widgets.size(); ++i) {
        QFont font = fonts[i];
        if (!family.isEmpty())
            font.setFamilies({family});
        if (font.pixelSize() > 0)
            font.setPixelSize(qRound(font.pixelSize() * scale));
        else
            font.setPointSizeF(font.pointSizeF() * scale);
        widgets[i]->setFont(font);
    }
    for (int pass = 0; pass < 3; ++pass) {
        for (QLayout* layout : window->findChildren<QLayout*>())
            layout->activate();
        QApplication::processEvents();
    }
}
