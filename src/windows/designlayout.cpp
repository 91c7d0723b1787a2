#include "windows/designlayout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <algorithm>

namespace veltram {

namespace {

// The size of a caption as painted: without a mnemonic's ampersand, one line per line.
QSize paintedSize(const QFontMetrics& metrics, QString text) {
    static const QRegularExpression mnemonic(QStringLiteral("&(?!&)"));
    text.remove(mnemonic);
    int width = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    // A space at a line's end is never seen.
    for (const QString& line : lines)
        width = std::max(width, metrics.horizontalAdvance(line.trimmed()));
    return {width, static_cast<int>(lines.size()) * metrics.height()};
}

// The smallest width not below least at which fits(width) holds, for a test that holds from
// some width on: found in steps that double, then halve, rather than a pixel at a time.
template <typename Fits> int smallestWidth(int least, Fits fits) {
    if (fits(least))
        return least;
    int failing = least;
    int step = 1;
    while (!fits(least + step)) {
        failing = least + step;
        step *= 2;
    }
    int fitting = least + step;
    while (fitting - failing > 1) {
        const int middle = failing + (fitting - failing) / 2;
        (fits(middle) ? fitting : failing) = middle;
    }
    return fitting;
}

QSize labelRoom(const QLabel* label, int width) {
    if (label->text().isEmpty() || Qt::mightBeRichText(label->text()))
        return {};
    const QFontMetrics metrics(label->font());
    const QSize frame = label->size() - label->contentsRect().size() +
                        QSize(2 * label->margin(), 2 * label->margin());
    if (!label->wordWrap())
        return paintedSize(metrics, label->text()) + frame;
    // Wrapped at its designed width, or at its longest word where that is wider.
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    int longest = 0;
    for (const QString& word : label->text().split(spaces))
        longest = std::max(longest, metrics.horizontalAdvance(word));
    const int lineWidth = std::max(width - frame.width(), longest);
    const QRect wrapped = metrics.boundingRect(
        QRect(0, 0, lineWidth, 100000), Qt::TextWordWrap | int(label->alignment()), label->text());
    return QSize(lineWidth, wrapped.height()) + frame;
}

QSize buttonRoom(const QAbstractButton* button) {
    if (button->text().isEmpty())
        return {};
    const QSize text = paintedSize(QFontMetrics(button->font()), button->text());
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (const auto* push = qobject_cast<const QPushButton*>(button)) {
        option.icon = push->icon();
        option.iconSize = push->iconSize();
        const QRect room =
            push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push);
        const int icon = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
        return QSize(push->width() - room.width() + icon + text.width(),
                     push->height() - room.height() + text.height());
    }
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QStyle::SubElement contents =
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents;
    // The caption's room is what the style leaves of the box's own rectangle.
    const auto room = [&](int width) {
        option.rect.setWidth(width);
        return (button->style()->subElementRect(contents, &option, button) & option.rect).width();
    };
    const int width = smallestWidth(text.width(), [&](int w) { return room(w) >= text.width(); });
    return {width, text.height()};
}

QSize titleRoom(const QGroupBox* box) {
    if (box->title().isEmpty())
        return {};
    const int text = paintedSize(QFontMetrics(box->font()), box->title()).width();
    QStyleOptionGroupBox option;
    option.initFrom(box);
    option.text = box->title();
    option.lineWidth = 1;
    option.midLineWidth = 0;
    option.textAlignment = box->alignment();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    // The caption's room is what the style leaves of the box's own rectangle.
    const auto label = [&](int width) {
        option.rect.setWidth(width);
        return box->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                            box);
    };
    // A style may give a caption less than its trailing spaces' advance.
    const auto fits = [&](int width) {
        const QRect rect = label(width);
        return (rect & option.rect).width() >= text || option.rect.contains(rect);
    };
    const int width = smallestWidth(text, fits);
    return {width, label(width).bottom() + 1};
}

QSize neededSize(const QWidget* control, int designedWidth) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return labelRoom(label, designedWidth);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return buttonRoom(button);
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return titleRoom(box);
    return {};
}

// The text whose room neededSize measures.
QString shownText(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* box = qobject_cast<const QGroupBox*>(control))
        return box->title();
    return {};
}

// Every layout below layout forgets the sizes it measured.
void forget(QLayout* layout) {
    layout->invalidate();
    for (int i = 0; i < layout->count(); ++i) {
        if (QLayout* inner = layout->itemAt(i)->layout())
            forget(inner);
    }
}

// Holds a box's rows and lets them reach past its client area, over its caption or frame, by as
// much as the design lets them: the box stays as designed, and grows only as its rows grow.
class Overhang : public QLayout {
public:
    Overhang(QLayout* rows, QMargins reach) : rows_(rows), reach_(reach) {
        setContentsMargins(0, 0, 0, 0);
        addChildLayout(rows);
    }
    ~Overhang() override { delete rows_; }
    Overhang(const Overhang&) = delete;
    Overhang& operator=(const Overhang&) = delete;

    void addItem(QLayoutItem* item) override { delete item; }
    int count() const override { return rows_ ? 1 : 0; }
    QLayoutItem* itemAt(int index) const override { return index == 0 ? rows_ : nullptr; }
    QLayoutItem* takeAt(int index) override {
        QLayout* taken = index == 0 ? rows_ : nullptr;
        if (taken)
            rows_ = nullptr;
        return taken;
    }
    QSize sizeHint() const override { return within(rows_->sizeHint()); }
    QSize minimumSize() const override { return within(rows_->minimumSize()); }
    Qt::Orientations expandingDirections() const override { return rows_->expandingDirections(); }
    void setGeometry(const QRect& rect) override {
        QLayout::setGeometry(rect);
        rows_->setGeometry(rect.marginsAdded(reach_));
    }

private:
    QSize within(QSize size) const { return size.shrunkBy(reach_).expandedTo(QSize(0, 0)); }

    QLayout* rows_;
    QMargins reach_;
};

// A choice box in its designed size: the layout takes the size the form gives it rather than
// the box's size hint, which measures every item, before and again after the box is shown, and
// would only cost start-up time.
class DesignedBox : public QWidgetItem {
public:
    using QWidgetItem::QWidgetItem;
    QSize sizeHint() const override { return isEmpty() ? QSize(0, 0) : widget()->minimumSize(); }
    QSize minimumSize() const override { return sizeHint(); }
    QSize maximumSize() const override { return isEmpty() ? QSize(0, 0) : widget()->maximumSize(); }
};

// The item a layout holds for a control: a choice box in its designed size, anything else as
// Qt measures it.
QLayoutItem* itemFor(QWidget* control, bool fill) {
    if (!fill && qobject_cast<const QComboBox*>(control))
        return new DesignedBox(control);
    return new QWidgetItem(control);
}

// Keeps a form's controls as large as their texts need, as long as the form lives.
class DesignLayout : public QObject {
public:
    DesignLayout(QWidget* form, const Place::Rows& rows, Within within);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        QWidget* widget;
        QSize designed;
        bool fill;
        // A group box whose children this lays out.
        bool container;
    };

    static QRect designedRect(const Place& place);
    QGridLayout* grid(const Place::Rows& rows);
    void contain(QWidget* widget, const Place::Rows& rows, QSize designed, bool form);
    void fit();
    void fitLater();
    QSize measure(const QWidget* control, int designedWidth);

    QWidget* form_;
    Within within_;
    // Inner ones first, so that a box is measured after what it holds.
    std::vector<Control> controls_;
    bool pending_ = false;
    // What each control's text last needed: a layout asks again and again, and measuring every
    // caption with the style's help is the most of a form's start-up cost.
    struct Measured {
        QString text;
        QFont font;
        int width;
        QSize size;
    };
    QHash<const QWidget*, Measured> measured_;
};

DesignLayout::DesignLayout(QWidget* form, const Place::Rows& rows, Within within)
    : QObject(form), form_(form), within_(within) {
    // Style sheets give their fonts, and so the boxes' captions their height, when polished.
    form->ensurePolished();
    for (QWidget* widget : form->findChildren<QWidget*>())
        widget->ensurePolished();
    contain(form, rows, form->size(), true);
    form->layout()->setSizeConstraint(QLayout::SetFixedSize);
    fit();
    form->installEventFilter(this);
    for (QWidget* widget : form->findChildren<QWidget*>())
        widget->installEventFilter(this);
}

QRect DesignLayout::designedRect(const Place& place) {
    if (place.widget)
        return place.widget->geometry();
    QRect rect;
    for (const std::vector<Place>& row : place.rows) {
        for (const Place& cell : row)
            rect |= designedRect(cell);
    }
    return rect;
}

QGridLayout* DesignLayout::grid(const Place::Rows& rows) {
    // Each row reaches from its highest top to its lowest bottom, each column from its leftmost
    // left to its rightmost right; what lies between them is the gap the layout keeps.
    std::vector<int> tops(rows.size(), INT_MAX);
    std::vector<int> bottoms(rows.size(), INT_MIN);
    std::vector<int> lefts;
    std::vector<int> rights;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const QRect rect = designedRect(rows[r][c]);
            if (lefts.size() <= c) {
                lefts.push_back(INT_MAX);
                rights.push_back(INT_MIN);
            }
            tops[r] = std::min(tops[r], rect.top());
            bottoms[r] = std::max(bottoms[r], rect.bottom() + 1);
            lefts[c] = std::min(lefts[c], rect.left());
            rights[c] = std::max(rights[c], rect.right() + 1);
        }
    }
    auto* layout = new QGridLayout;
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    const auto gap = [](int from, int to, const char* what) {
        if (to < from)
            qWarning("a form's %s overlap by %d pixels", what, from - to);
        return std::max(0, to - from);
    };
    for (std::size_t r = 1; r < rows.size(); ++r)
        layout->addItem(new QSpacerItem(0, gap(bottoms[r - 1], tops[r], "rows"), QSizePolicy::Fixed,
                                        QSizePolicy::Fixed),
                        int(2 * r - 1), 0);
    for (std::size_t c = 1; c < lefts.size(); ++c)
        layout->addItem(new QSpacerItem(gap(rights[c - 1], lefts[c], "columns"), 0,
                                        QSizePolicy::Fixed, QSizePolicy::Fixed),
                        0, int(2 * c - 1));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const Place& place = rows[r][c];
            const QRect rect = designedRect(place);
            const int row = int(2 * r);
            const int column = int(2 * c);
            const QMargins indent(rect.left() - lefts[c], rect.top() - tops[r], 0, 0);
            if (place.centre) {
                // What the column gains is shared between both sides.
                auto* centred = new QHBoxLayout;
                centred->setSpacing(0);
                centred->setContentsMargins(indent.left(), indent.top(),
                                            rights[c] - rect.right() - 1, 0);
                centred->addStretch(1);
                if (place.widget) {
                    if (!place.rows.empty())
                        contain(place.widget, place.rows, rect.size(), false);
                    controls_.push_back({place.widget, rect.size(), false, !place.rows.empty()});
                    centred->addWidget(place.widget, 0, Qt::AlignTop);
                } else {
                    QGridLayout* inner = grid(place.rows);
                    centred->addLayout(inner);
                }
                centred->addStretch(1);
                layout->addLayout(centred, row, column, Qt::AlignTop);
                continue;
            }
            if (!place.widget) {
                QGridLayout* inner = grid(place.rows);
                inner->setContentsMargins(indent);
                layout->addLayout(inner, row, column, Qt::AlignLeft | Qt::AlignTop);
                continue;
            }
            if (!place.rows.empty())
                contain(place.widget, place.rows, rect.size(), false);
            controls_.push_back({place.widget, rect.size(), place.fill, !place.rows.empty()});
            const Qt::Alignment alignment =
                place.fill ? Qt::AlignTop : Qt::AlignLeft | Qt::AlignTop;
            QLayoutItem* item = itemFor(place.widget, place.fill);
            if (indent.isNull()) {
                layout->addItem(item, row, column, 1, 1, alignment);
            } else {
                auto* indented = new QVBoxLayout;
                indented->setContentsMargins(indent);
                item->setAlignment(alignment);
                indented->addItem(item);
                layout->addLayout(indented, row, column);
            }
        }
    }
    return layout;
}

void DesignLayout::contain(QWidget* widget, const Place::Rows& rows, QSize designed, bool form) {
    // The designed places are relative to the client area: the window's whole face, or a group
    // box's inside below its caption.
    QRect used;
    for (const std::vector<Place>& row : rows) {
        for (const Place& cell : row)
            used |= designedRect(cell);
    }
    const QMargins frame = form ? QMargins() : widget->contentsMargins();
    const QSize client = designed.shrunkBy(frame);
    QGridLayout* layout = grid(rows);
    // Room the design leaves beyond its places, for the box's size to stay as designed.
    const int rowCount = layout->rowCount();
    const int columnCount = layout->columnCount();
    layout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Expanding), rowCount,
                    columnCount);
    if (within_ == Within::Box)
        used.translate(-frame.left(), -frame.top());
    // What the design leaves on each side; where a control reaches over the frame or caption,
    // the rows reach as far.
    const QMargins room(used.left(), used.top(), client.width() - used.right() - 1,
                        client.height() - used.bottom() - 1);
    const QMargins reach(std::max(0, -room.left()), std::max(0, -room.top()),
                         std::max(0, -room.right()), std::max(0, -room.bottom()));
    layout->setContentsMargins(room + reach);
    if (reach.isNull())
        widget->setLayout(layout);
    else
        widget->setLayout(new Overhang(layout, reach));
}

void DesignLayout::fit() {
    bool changed = false;
    for (const Control& control : controls_) {
        QWidget* widget = control.widget;
        QSize size = control.designed;
        if (control.container) {
            if (changed)
                forget(widget->layout());
            size = size.expandedTo(widget->layout()->totalSizeHint());
        } else if (QLayout* own = widget->layout()) {
            // A box that lays out its own item: as large as the item's caption needs.
            for (QWidget* item : widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                const QSize room = measure(item, item->width());
                if (room.isValid() && item->minimumSize() != room) {
                    item->setMinimumSize(room);
                    forget(own);
                }
            }
            size = size.expandedTo(own->totalMinimumSize());
        }
        size = size.expandedTo(measure(widget, control.designed.width()));
        const QSize maximum(control.fill ? QWIDGETSIZE_MAX : size.width(), size.height());
        if (widget->minimumSize() != size || widget->maximumSize() != maximum) {
            widget->setMinimumSize(size);
            widget->setMaximumSize(maximum);
            changed = true;
        }
    }
    if (changed) {
        forget(form_->layout());
        form_->layout()->activate();
        // A box lays out its rows only once shown, unless asked: outer boxes first.
        for (auto control = controls_.rbegin(); control != controls_.rend(); ++control) {
            if (control->container) {
                forget(control->widget->layout());
                control->widget->layout()->activate();
            }
        }
    }
}

QSize DesignLayout::measure(const QWidget* control, int designedWidth) {
    const QString text = shownText(control);
    const auto known = measured_.constFind(control);
    if (known != measured_.cend() && known->width == designedWidth && known->text == text &&
        known->font == control->font())
        return known->size;
    const QSize size = neededSize(control, designedWidth);
    measured_.insert(control, {text, control->font(), designedWidth, size});
    return size;
}

void DesignLayout::fitLater() {
    if (pending_)
        return;
    pending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pending_ = false;
            fit();
        },
        Qt::QueuedConnection);
}

bool DesignLayout::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::FontChange:
    case QEvent::StyleChange:
        // A style measures otherwise, and a font may compare equal and still measure otherwise.
        measured_.remove(static_cast<const QWidget*>(watched));
        fitLater();
        break;
    case QEvent::LanguageChange:
    // A changed text asks its box for room.
    case QEvent::LayoutRequest:
        fitLater();
        break;
    default:
        break;
    }
    return false;
}

} // namespace

void layOutAsDesigned(QWidget* form, const Place::Rows& rows, Within within) {
    new DesignLayout(form, rows, within);
}

} // namespace veltram
