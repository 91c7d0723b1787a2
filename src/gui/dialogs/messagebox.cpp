#include "dialogs/messagebox.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <cmath>

namespace veltram {

namespace {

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

class MessageBox final : public QMessageBox {
public:
    MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
               QWidget* parent)
        : QMessageBox(icon, title, text, buttons, parent), text_(new MessageText(text, this)) {
        placeText();
    }

protected:
    void changeEvent(QEvent* event) override {
        QMessageBox::changeEvent(event);
        // A new style lays the box out anew, with Qt's label.
        if (event->type() == QEvent::StyleChange)
            placeText();
    }
    void keyPressEvent(QKeyEvent* event) override {
#ifndef Q_OS_WIN
        // On Windows the box copies its title, text and buttons, as the system's boxes do.
        if (event->matches(QKeySequence::Copy)) {
            text_->copy();
            return;
        }
#endif
        QMessageBox::keyPressEvent(event);
    }

private:
    // Puts the text in the place of Qt's label, which keeps the same text, hidden.
    void placeText() {
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (!label || !layout() || layout()->indexOf(text_) >= 0)
            return;
        label->hide();
        delete layout()->replaceWidget(label, text_);
    }

    MessageText* text_;
};

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
    return std::make_unique<MessageBox>(icon, title, text, buttons, parent);
}

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, icon, title, text, buttons);
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

} // namespace veltram
