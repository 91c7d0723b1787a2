#pragma once

#include <QMessageBox>
#include <memory>

namespace veltram {

// A message box of the program. Its text is shown, read out and copied exactly as given. Qt's
// box breaks lines only where words end and lets a longer word, such as a path with
// backslashes, run out of the box; this one breaks such a word where the line ends. It shows
// the text it is made with: give the whole text here.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box and waits for the player's answer.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

} // namespace veltram
