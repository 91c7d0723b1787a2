#pragma once

#include "addons/addonscan.h"
#include "copy/copyworker.h"
#include "game/installations.h"
#include "session/session.h"

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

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
    // Asks for the game folder: which of the clients found (the launchers' records), or, with
    // none found or when the player asks for another, the folder dialog. A null string when the
    // player cancels.
    std::function<QString(QWidget* parent, const QString& title,
                          const std::vector<Installation>& found)>
        chooseFolder{};
    // The game folder named on the command line; when set, nothing else is searched.
    std::optional<QString> gameDir;
    // The longest the filled controls wait, hidden, for the copy's end before they are shown.
    std::chrono::milliseconds fillShownWithin{50};
    // What the copy into res_mods mirrors, and hooks that hold it at a known point (tests).
    QStringList copyFolders = MirroredFolders;
    CopyHooks copyHooks{};
};

// The running program (beside QApplication, which main() owns): the session and the four
// windows, the main window's one-time start-up sequence, the copy into res_mods that the
// progress window follows, and the end of the run.
class Program : public QObject {
    Q_OBJECT

public:
    explicit Program(StartupOptions options = {});
    ~Program() override;

    Session& session() { return session_; }
    Tmain& mainWindow() { return *main_; }
    // The rarely shown windows are made when first needed.
    Tabout& aboutWindow();
    TFcopy& copyWindow();
    TFwarning& warningWindow();

    // Shows the (still disabled) main window, and once that show has been handled, starts
    // everything else.
    void show();

signals:
    // The start-up sequence begins, over the shown and still disabled main window.
    void startupBegan();
    // The copy has ended and the main window takes input.
    void copyDone();
    // The main window has closed; the process should end with this code.
    void finished(int exitCode);

private:
    void runStartupSequence();
    // Shows the filled controls, if they wait hidden still.
    void showFilled();
    bool LoadSettings();
    // The fatal box: what could not be loaded, and a line more when there is a note.
    void ShowLoadError(const QString& what, const QString& note = {});
    void fail();

    // Starts copying the missing files in the background; the progress window follows the job,
    // and its end lets the player in.
    void StartResModsCopy();
    // For the end of the run: cancels a running job and waits for it, as long as a player waits
    // for a window to close. False when the job is still running, stuck in a system call.
    [[nodiscard]] bool StopResModsCopy();
    void showCopyProgress(const QString& caption, int copied, int total);
    void copyFinished();
    // Ends the process at once, with the failure code: a copy stuck in a system call (a hung
    // network drive) cannot be joined, and must not meet the static destructors at exit.
    [[noreturn]] static void abandonStuckCopy();
    // Moves a window that is about to open to the middle of the main window.
    void centreOnMainWindow(QWidget& window) const;

    Session session_;
    StartupOptions options_;
    std::unique_ptr<Tmain> main_;
    std::unique_ptr<Tabout> about_;
    std::unique_ptr<TFcopy> copy_;
    std::unique_ptr<TFwarning> warning_;
    // What start-up found, for the About window when it is made.
    std::optional<InstallationScan> installation_;
    QString clientVersion_;
    // Declared after the windows: a job still running when the program goes is joined while
    // they stand.
    ResModsCopyThread copyThread_;
    // Set by the stop: reports still queued are dropped, the windows are going.
    bool copyStopped_ = false;
    bool startupQueued_ = false;
    int exitCode_ = 0;
};

} // namespace veltram
