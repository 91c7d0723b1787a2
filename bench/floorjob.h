#pragma once

// The floor's job, shared by the benchmark's yardsticks so that each does exactly the same
// work: a window centred as the editor centres its own, and on the click of its "Save and
// Close" button, the settings file loaded with pugixml, saved back and the program ended.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <pugixml.hpp>

// Ends the event loop with 0 once the file is saved, with 1 when loading or saving fails.
inline void saveAndQuitOnClick(QAbstractButton* button, const char* settingsPath) {
    QObject::connect(button, &QAbstractButton::clicked, button, [settingsPath] {
        pugi::xml_document doc;
        const bool saved =
            doc.load_file(settingsPath, pugi::parse_default | pugi::parse_declaration) &&
            doc.save_file(settingsPath, "  ");
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

inline void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}
