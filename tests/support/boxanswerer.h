#pragma once

#include "dialogs/messagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
    QString defaultButton;
};

// Answers every message box the way a player does, and notes it: a click on the button that
// reads answer, else on its first button; the answer "Escape" is that key.
class BoxAnswerer : public QObject {
public:
    QList<SeenBox> boxes;
    QString answer;

    explicit BoxAnswerer(QString reply = {}) : answer(std::move(reply)) {
        connect(&timer_, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<veltram::MessageDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            SeenBox seen{box->windowTitle(), box->text(), box->icon(), {}, {}};
            QAbstractButton* chosen = box->buttons().constFirst();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
                if (button->text() == answer)
                    chosen = button;
            }
            if (box->defaultButton())
                seen.defaultButton = box->defaultButton()->text();
            boxes << seen;
            if (answer == "Escape")
                QTest::keyClick(box, Qt::Key_Escape);
            else
                QTest::mouseClick(chosen, Qt::LeftButton);
        });
        timer_.start(20);
    }

private:
    QTimer timer_;
};
