#pragma once

#include "game/installations.h"
#include "session/session.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class QWidget;
class Tmain;
class Tabout;
class TFcopy;
class TFwarning;

namespace veltram {

// How one run starts: the game folder the player named, if any, and what start-up asks of the
// platform, replaceable so that tests can answer it.
struct StartupOptions {
    const Registry* registry = &systemRegistry();
    // Where installations recorded by the launchers are looked for before the folder dialog;
    // the registry is the one above.
    InstallationPlaces installationPlaces = systemInstallationPlaces();
    // Shows the folder dialog, opened at the first detected installation; a null string when
    // the player cancels.
    std::function<QString(QWidget* parent, const QString& title, const QStringList& detected)>
        chooseFolder;
    // The game folder named on the command line; when set, nothing else is searched.
    std::optional<QString> gameDir;
    // The longest the filled controls wait, hidden, for the copy's end before they are shown.
    std::chrono::milliseconds fillShownWithin{50};
};

// The running program (beside QApplication, which main() owns): the session and the four
// windows, the main window's one-time start-up sequence, and the end of the run.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(StartupOptions options = {});
    ~Program() override;

    Session& session() { return session_; }
    Tmain& mainWindow() { return *main_; }
    Tabout& aboutWindow() { return *about_; }
    TFcopy& copyWindow() { return *copy_; }
    TFwarning& warningWindow() { return *warning_; }

    // Shows the (still disabled) main window, and once that show has been handled, starts
    // everything else.
    void show();

signals:
    // The start-up sequence begins, over the shown and still disabled main window.
    void startupBegan();
    // The main window has closed; the process should end with this code.
    void finished(int exitCode);

private:
    void runStartupSequence();
    bool LoadSettings();
    // The fatal box: what could not be loaded, and a line more when there is a note.
    void ShowLoadError(const QString& what, const QString& note = {});
    void fail();

    Session session_;
    StartupOptions options_;
    std::unique_ptr<Tmain> main_;
    std::unique_ptr<Tabout> about_;
    std::unique_ptr<TFcopy> copy_;
    std::unique_ptr<TFwarning> warning_;
    bool startupQueued_ = false;
    int exitCode_ = 0;
};

} // namespace veltram
