#pragma once

#include <QDialog>
#include <QMessageBox>
#include <memory>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QPushButton;

namespace veltram {

class MessageText;

// A message box of the program: an icon, the text, and the buttons, answered as Qt's message
// box is (Return presses the default button, Escape the escape button). Its text is held once,
// and shown, read out and copied exactly as given. Qt's box breaks lines only where words end
// and lets a longer word, such as a path with backslashes, run out of the box; this one breaks
// such a word where the line ends.
class MessageDialog final : public QDialog {
    Q_OBJECT

public:
    MessageDialog(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                  const QString& text, QMessageBox::StandardButtons buttons = QMessageBox::Ok);
    ~MessageDialog() override;

    QMessageBox::Icon icon() const { return icon_; }
    QString text() const;

    // A button of the program's own words; its role places it, as in Qt's box.
    QPushButton* addButton(const QString& text, QMessageBox::ButtonRole role);
    QPushButton* addButton(QMessageBox::StandardButton button);
    QList<QAbstractButton*> buttons() const;
    void setDefaultButton(QPushButton* button);
    QPushButton* defaultButton() const;
    // The answer of Escape and of the close box; without one, the one that rejects, else a
    // single button.
    void setEscapeButton(QAbstractButton* button);
    // The button that answered; none until the box has been answered.
    QAbstractButton* clickedButton() const;

    // Shows the box and waits: the standard button that answered, else -1.
    int exec() override;
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QAbstractButton* escapeButton() const;
    void answer(QAbstractButton* button);

    QMessageBox::Icon icon_;
    MessageText* text_;
    QLabel* iconLabel_;
    QDialogButtonBox* buttonBox_;
    QPushButton* default_ = nullptr;
    QAbstractButton* escape_ = nullptr;
    QAbstractButton* clicked_ = nullptr;
};

// A message box of the program; give the whole text here.
std::unique_ptr<MessageDialog>
makeMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text,
               QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box and waits for the player's answer.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace veltram
