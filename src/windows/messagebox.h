#pragma once

#include <QMessageBox>
#include <memory>

namespace veltram {

// A message box of the program. Qt's box breaks its lines only at spaces and would cut a long
// path, so the text gets invisible break opportunities after its path separators; it reads
// and, where Ctrl+C copies a box, copies as given.
std::unique_ptr<QMessageBox> makeMessageBox(QWidget* parent, QMessageBox::Icon icon,
                                            const QString& title, const QString& text,
                                            QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// Shows such a box and waits for the player's answer.
QMessageBox::StandardButton showMessage(QWidget* parent, QMessageBox::Icon icon,
                                        const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok);

// The text a message box shows, without the break opportunities it was given.
QString shownText(const QMessageBox& box);

} // namespace veltram
