#include "dialogs/messagebox.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace veltram {

// A message's text, broken into lines where words end, and anywhere in a word too long for a
// line. It draws the text as given, so a screen reader reads it as the label's text; the
// player selects it with the mouse and copies what is selected, or the whole text.
class MessageText final : public QLabel {
public:
    MessageText(const QString& text, QWidget* parent) : QLabel(text, parent) {
        setObjectName(QStringLiteral("veltram_msgbox_text"));
        setTextFormat(Qt::PlainText);
        // Tells the box's layout that the height follows the width.
        setWordWrap(true);
        // The selection is this label's own: QLabel's would lay the text out again its way.
        setTextInteractionFlags(Qt::NoTextInteraction);
        setCursor(Qt::IBeamCursor);
    }

    // The width of the longest line, up to that of about sixty characters, as Qt's box lets
    // its text grow before it wraps.
    QSize sizeHint() const override {
        const QFontMetricsF metrics(font());
        qreal longest = 0;
        for (const QStringView line : QStringView(text()).split(QLatin1Char('\n')))
            longest = std::max(longest, metrics.horizontalAdvance(line.toString()));
        const int width = int(std::ceil(std::min(longest, 60.0 * metrics.averageCharWidth()))) +
                          contentsMargins().left() + contentsMargins().right();
        return {width, heightForWidth(width)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
    int heightForWidth(int width) const override {
        const QMargins margins = contentsMargins();
        QTextLayout layout;
        return int(std::ceil(layOut(layout, width - margins.left() - margins.right()))) +
               margins.top() + margins.bottom();
    }

    QString selectedText() const {
        return text().mid(std::min(anchor_, position_), std::abs(anchor_ - position_));
    }
    // Copies what is selected, else the whole text.
    void copy() const {
        QGuiApplication::clipboard()->setText(anchor_ != position_ ? selectedText() : text());
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QTextLayout layout;
        const QPointF origin = laidOut(layout);
        QList<QTextLayout::FormatRange> selection;
        if (anchor_ != position_) {
            QTextLayout::FormatRange range;
            range.start = std::min(anchor_, position_);
            range.length = std::abs(anchor_ - position_);
            range.format.setBackground(palette().highlight());
            range.format.setForeground(palette().highlightedText());
            selection.append(range);
        }
        QPainter painter(this);
        painter.setPen(palette().color(foregroundRole()));
        layout.draw(&painter, origin, selection);
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return QLabel::mousePressEvent(event);
        anchor_ = position_ = positionAt(event->position());
        update();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        if (!(event->buttons() & Qt::LeftButton))
            return QLabel::mouseMoveEvent(event);
        position_ = positionAt(event->position());
        update();
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->button() == Qt::LeftButton && anchor_ != position_ &&
            clipboard->supportsSelection())
            clipboard->setText(selectedText(), QClipboard::Selection);
        QLabel::mouseReleaseEvent(event);
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton)
            return QLabel::mouseDoubleClickEvent(event);
        selectAll();
    }
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu menu;
        connect(menu.addAction(QCoreApplication::translate("veltram::MessageBox", "Copy")),
                &QAction::triggered, this, &MessageText::copy);
        connect(menu.addAction(QCoreApplication::translate("veltram::MessageBox", "Select All")),
                &QAction::triggered, this, &MessageText::selectAll);
        menu.exec(event->globalPos());
    }

private:
    void selectAll() {
        anchor_ = 0;
        position_ = int(text().size());
        update();
    }

    // Lays out the text in lines of the width; returns their height.
    qreal layOut(QTextLayout& layout, int width) const {
        // A line break of the text starts a line; the text keeps its length.
        QString shown = text();
        shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
        layout.setText(shown);
        layout.setFont(font());
        QTextOption option(Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        const QFontMetricsF metrics(font());
        const qreal room = std::max(1, width);
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, shown);
        qreal height = 0;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(room);
            // A line that ends before a word longer than any line, such as a path, is filled
            // with the word's start rather than left short.
            const int end = line.textStart() + line.textLength();
            if (end < shown.size() && shown[end - 1] != QChar::LineSeparator) {
                breaks.setPosition(end);
                const qsizetype next = breaks.toNextBoundary();
                const QString word = shown.mid(end, next < 0 ? -1 : next - end).trimmed();
                if (metrics.horizontalAdvance(word) > room)
                    line.setNumColumns(anywhereFits(shown.mid(line.textStart()), room));
            }
            line.setPosition(QPointF(0, height));
            // Whole pixels, as Qt's labels space their lines.
            height += QFontMetrics(font()).lineSpacing();
        }
        layout.endLayout();
        return height;
    }
    // How much of text fills a line of the width, broken anywhere.
    int anywhereFits(const QString& text, qreal width) const {
        QTextLayout layout(text, font());
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        return first.textLength();
    }
    // Lays out the text in the label; returns where its first line starts, centred upright.
    QPointF laidOut(QTextLayout& layout) const {
        const QRect room = contentsRect();
        const qreal height = layOut(layout, room.width());
        return {qreal(room.left()), room.top() + std::max(0.0, (room.height() - height) / 2)};
    }
    int positionAt(QPointF point) const {
        QTextLayout layout;
        const QPointF local = point - laidOut(layout);
        for (int i = 0; i < layout.lineCount(); ++i) {
            const QTextLine line = layout.lineAt(i);
            if (local.y() < line.y() + line.height() || i == layout.lineCount() - 1)
                return line.xToCursor(local.x());
        }
        return 0;
    }

    int anchor_ = 0;
    int position_ = 0;
};

namespace {

// What a screen reader takes the box for: an alert whose value is its text, as Qt's own box.
class MessageDialogAccessible final : public QAccessibleWidget {
public:
    explicit MessageDialogAccessible(QWidget* box)
        : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value)
            return static_cast<const MessageDialog*>(widget())->text();
        if (which == QAccessible::Name)
            return widget()->windowTitle();
        return QAccessibleWidget::text(which);
    }
};

QAccessibleInterface* messageDialogAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String("veltram::MessageDialog") && object->isWidgetType())
        return new MessageDialogAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

QStyle::StandardPixmap iconPixmap(QMessageBox::Icon icon) {
    switch (icon) {
    case QMessageBox::Information:
        return QStyle::SP_MessageBoxInformation;
    case QMessageBox::Warning:
        return QStyle::SP_MessageBoxWarning;
    case QMessageBox::Critical:
        return QStyle::SP_MessageBoxCritical;
    case QMessageBox::Question:
        return QStyle::SP_MessageBoxQuestion;
    case QMessageBox::NoIcon:
        break;
    }
    return QStyle::SP_CustomBase;
}

} // namespace

MessageDialog::MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                             const QString& text, QMessageBox::StandardButtons buttons)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      icon_(icon), text_(new MessageText(text, this)), iconLabel_(new QLabel(this)),
      buttonBox_(new QDialogButtonBox(this)) {
    static const bool accessible = [] {
        QAccessible::installFactory(messageDialogAccessible);
        return true;
    }();
    static_cast<void>(accessible);
    setWindowTitle(title);
    setModal(true);
    iconLabel_->setObjectName(QStringLiteral("veltram_msgbox_icon"));
    if (icon != QMessageBox::NoIcon) {
        const int size = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
        iconLabel_->setPixmap(style()
                                  ->standardIcon(iconPixmap(icon), nullptr, this)
                                  .pixmap(QSize(size, size), devicePixelRatio()));
    }
    iconLabel_->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    // The box is as large as its text needs, up to about sixty characters a line.
    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->addWidget(iconLabel_, 0, 0, Qt::AlignTop);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(buttonBox_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);
    iconLabel_->setVisible(icon != QMessageBox::NoIcon);
    buttonBox_->setStandardButtons(QDialogButtonBox::StandardButtons(int(buttons)));
    buttonBox_->setCenterButtons(
        style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    connect(buttonBox_, &QDialogButtonBox::clicked, this, &MessageDialog::answer);
}

MessageDialog::~MessageDialog() = default;

QString MessageDialog::text() const {
    return text_->text();
}

QPushButton* MessageDialog::addButton(const QString& text, QMessageBox::ButtonRole role) {
    return buttonBox_->addButton(text, QDialogButtonBox::ButtonRole(role));
}

QPushButton* MessageDialog::addButton(QMessageBox::StandardButton button) {
    return buttonBox_->addButton(QDialogButtonBox::StandardButton(button));
}

QList<QAbstractButton*> MessageDialog::buttons() const {
    return buttonBox_->buttons();
}

void MessageDialog::setDefaultButton(QPushButton* button) {
    default_ = button;
    button->setDefault(true);
    button->setFocus();
}

QPushButton* MessageDialog::defaultButton() const {
    return default_;
}

void MessageDialog::setEscapeButton(QAbstractButton* button) {
    escape_ = button;
}

QAbstractButton* MessageDialog::clickedButton() const {
    return clicked_;
}

int MessageDialog::exec() {
    clicked_ = nullptr;
    // As Qt's box: without a default, the first button that accepts; Return presses it.
    if (!default_) {
        for (QAbstractButton* button : buttons()) {
            const auto role = buttonBox_->buttonRole(button);
            if (role == QDialogButtonBox::AcceptRole || role == QDialogButtonBox::YesRole) {
                setDefaultButton(qobject_cast<QPushButton*>(button));
                break;
            }
        }
    }
    return QDialog::exec();
}

void MessageDialog::reject() {
    // Escape and the close box answer as the escape button would; a box with no such answer
    // stays until the player picks one.
    if (QAbstractButton* escape = escapeButton())
        answer(escape);
}

QAbstractButton* MessageDialog::escapeButton() const {
    if (escape_)
        return escape_;
    const QList<QAbstractButton*> all = buttons();
    // As Qt's box: the one that rejects, else a single button.
    for (const auto role : {QDialogButtonBox::RejectRole, QDialogButtonBox::NoRole}) {
        for (QAbstractButton* button : all) {
            if (buttonBox_->buttonRole(button) == role)
                return button;
        }
    }
    return all.size() == 1 ? all.constFirst() : nullptr;
}

void MessageDialog::answer(QAbstractButton* button) {
    clicked_ = button;
    const QDialogButtonBox::StandardButton standard = buttonBox_->standardButton(button);
    done(standard != QDialogButtonBox::NoButton ? int(standard) : -1);
}

void MessageDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Screen readers and the system's sounds learn of the alert, as of Qt's own box.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Copy)) {
#ifdef Q_OS_WIN
        // The title, the text and the buttons, as the system's boxes copy them.
        const QString rule = QStringLiteral("---------------------------\n");
        QString buttonTexts;
        for (const QAbstractButton* button : buttons())
            buttonTexts += button->text() + QStringLiteral("   ");
        QGuiApplication::clipboard()->setText(rule + windowTitle() + QLatin1Char('\n') + rule +
                                              text() + QLatin1Char('\n') + rule + buttonTexts +
                                              QLatin1Char('\n') + rule);
#else
        text_->copy();
#endif
        return;
    }
    QDialog::keyPressEvent(event);
}

std::unique_ptr<MessageDialog> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                              const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons) {
    return std::make_unique<MessageDialog>(parent, icon, title, text, buttons);
}

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    MessageDialog box(parent, icon, title, text, buttons);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace veltram
