/*
 * Makes one of the program's windows by name and fills it with sample data, some of it long enough
 * to strain the layout. make() stores the window in its member and returns a bare pointer, which
 * holds until the same window is made again or the struct ends. The main window is built on the
 * struct's own game folder and session; the others need neither.
 */
#pragma once

#include "addons/addonscan.h"
#include "dialogs/clientquestion.h"
#include "dialogs/messagebox.h"
#include "dialogs/tabout.h"
#include "dialogs/tfcopy.h"
#include "dialogs/tfwarning.h"
#include "editor/tmain.h"
#include "support/gamefolder.h"
#include "support/openeditor.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <memory>

// Every window of the program as the player sees it, shown and filled.
struct ProgramWindows {
    // The order of the members matters: they are destroyed in reverse, so the main window goes
    // before the session it was built on, and the session before the folder its paths name.
    GameFolder game;
    veltram::Session session;
    std::unique_ptr<Tmain> main;
    std::unique_ptr<Tabout> about;
    std::unique_ptr<TFcopy> copy;
    std::unique_ptr<TFwarning> warning;
    std::unique_ptr<veltram::MessageDialog> message;
    std::unique_ptr<ClientQuestion> question;

    // The caller must not delete the result, which the struct owns. A second call for the same
    // name destroys the earlier window.
    QWidget* make(const QString& which) {
        if (which == QLatin1String("main")) {
            // Must come first: it sets session.paths, which filledMainWindow() scans for the
            // installed banks.
            openSettings(session, game);
            main = filledMainWindow(session);
            return main.get();
        }
        if (which == QLatin1String("about")) {
            about = std::make_unique<Tabout>();
            return about.get();
        }
        if (which == QLatin1String("copy")) {
            copy = std::make_unique<TFcopy>();
            return copy.get();
        }
        if (which == QLatin1String("warning")) {
            warning = std::make_unique<TFwarning>();
            warning->showForCustomIcon();
            return warning.get();
        }
        if (which == QLatin1String("question")) {
            // Three clients, the longest entry a public test's with a deep folder.
            std::vector<veltram::Installation> clients(3);
            clients[0].folder = QStringLiteral("C:/Games/Tanki");
            clients[0].selected = true;
            clients[0].facts = {veltram::Publisher::Lesta, QStringLiteral("RU"),
                                veltram::TestServer::PublicTest, QStringLiteral("1.33.0.0"), true};
            clients[1].folder = QStringLiteral(
                "D:/Spiele/Wargaming.net/GameCenter/Games/World_of_Tanks_EU_Common_Test");
            // Unlike the other two, this client has an empty second fact and a false last one, so
            // that the list shows such an entry too.
            clients[1].facts = {veltram::Publisher::Wargaming, QString(),
                                veltram::TestServer::CommonTest, QStringLiteral("1.25.0.0"), false};
            clients[2].folder = QStringLiteral("C:/Games/World_of_Tanks_EU");
            clients[2].facts = {veltram::Publisher::Wargaming, QStringLiteral("EU"),
                                veltram::TestServer::None, QStringLiteral("1.24.1.0"), true};
            // The text follows an installed translator; without one the English source string is
            // shown.
            question = std::make_unique<ClientQuestion>(
                QCoreApplication::translate("veltram::Program",
                                            "Select your World of Tanks directory!"),
                clients);
            return question.get();
        }
        // The save error as the settings document words it on Windows, where a path has no
        // place that Qt would break a line at, with a system error text of typical length.
        message = veltram::makeMessageBox(
            nullptr, QMessageBox::Critical, QStringLiteral("Veltram"),
            QCoreApplication::translate("veltram::SettingsDocument", "Cannot save %1: %2")
                .arg(QStringLiteral("D:\\Spiele\\Wargaming.net\\GameCenter\\Games\\World_of_Tanks_"
                                    "EU\\res_mods\\1.24.1.0\\scripts\\client\\gui\\mods\\"
                                    "VELTRAM\\VELTRAM.xml"),
                     QStringLiteral("No space left on device")));
        // Reached for "message" and equally for any name not matched above, so a misspelt name
        // yields the message box rather than null.
        return message.get();
    }
};
