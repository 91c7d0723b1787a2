/*
 * Builds message boxes whose text carries invisible break points after path separators.
 * makeMessageBox puts the points in, shownText takes them out for callers, and on Windows the
 * box's key handler takes them out of the clipboard after a copy.
 */
#include "windows/messagebox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

namespace veltram {

namespace {

// A zero-width space: a place to break a line that is never seen.
constexpr QChar BreakHere(0x200B);

QString withoutBreaks(QString text) {
    return text.remove(BreakHere);
}

class MessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The base class must act first: it fills the clipboard that is cleaned below.
        QMessageBox::keyPressEvent(event);
#ifdef Q_OS_WIN
        // There the box copies its title and text; a path pasted elsewhere must be the path.
        if (event->matches(QKeySequence::Copy)) {
            QClipboard* clipboard = QGuiApplication::clipboard();
            clipboard->setText(withoutBreaks(clipboard->text()));
        }
#endif
    }
};

QString breakablePaths(const QString& text) {
    QString breakable;
    breakable.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        breakable += text[i];
        const bool separator = text[i] == QLatin1Char('/') || text[i] == QLatin1Char('\\');
        // A break point goes in only where more text follows directly: C:\a\b gets one after each
        // backslash, while a separator at the end or before a space gets none.
        if (separator && i + 1 < text.size() && !text[i + 1].isSpace())
            breakable += BreakHere;
    }
    return breakable;
}

} // namespace

std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons) {
    return std::make_unique<MessageBox>(icon, title, breakablePaths(text), buttons, parent);
}

QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons) {
    const std::unique_ptr<QMessageBox> box = makeMessageBox(parent, icon, title, text, buttons);
    // exec() blocks until the box is answered and gives the button as an int; the box is destroyed
    // on return.
    return static_cast<QMessageBox::StandardButton>(box->exec());
}

QString shownText(const QMessageBox& box) {
    return withoutBreaks(box.text());
}

} // namespace veltram
