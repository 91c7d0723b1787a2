/*
 * Drives a Program through start-up, editing and saving on game folders made for the test, and
 * checks what a player would notice: message boxes, window states, exit codes and the bytes on
 * disk. A typical test prepares a GameFolder, takes StartupOptions that lead to it, damages or
 * replaces one piece, and then makes the Program from those options. Showing the program leads
 * either to an enabled main window, which waitUntilEditing waits for, or to the finished signal
 * with an exit code. A BoxAnswerer has to be alive before the step that opens a box, and hooks in
 * the options have to be set before the Program is made. The slots ending in _data supply the rows
 * for the slot of the same name.
 */
#include "app/startup.h"
#include "dialogs/tabout.h"
#include "dialogs/tfcopy.h"
#include "dialogs/tfwarning.h"
#include "editor/tmain.h"
#include "look/pictures.h"
#include "support/boxanswerer.h"
#include "support/controls.h"
#include "support/startup.h"
#include "support/writefault.h"
#include "veltramconfig.h"

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace veltram;

namespace {

#ifdef Q_OS_UNIX
// Ends a wait on a FIFO: while a reader waits to open it, the watchdog opens it for writing and
// closes it again, so the reader goes on and finds it empty. A program that blocks on the FIFO
// then fails the test instead of hanging it. An empty path watches nothing.
class FifoWatchdog {
public:
    // Encodes the path once, before the thread exists, so the thread can read it without a lock.
    // With an empty path no thread is started, and the destructor then has nothing to join.
    explicit FifoWatchdog(const QString& fifo) : path_(QFile::encodeName(fifo)) {
        if (path_.isEmpty())
            return;
        // Started in the constructor's body, when the mutex, the condition variable and the flags
        // declared after thread_ have been constructed. Starting it in the initialiser list would
        // let the thread use them too early.
        thread_ = std::thread([this] {
            std::unique_lock lock(mutex_);
            // The predicate form returns done_, so the loop ends as soon as the destructor sets
            // the flag. Otherwise it times out after 200 ms and tries the FIFO once more, which
            // means a blocked reader is let go after roughly a fifth of a second.
            while (
                !wake_.wait_for(lock, std::chrono::milliseconds(200), [this] { return done_; })) {
                // Opens only while a reader waits; never blocks.
                const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                // A non-blocking open for writing fails while nobody has the FIFO open for
                // reading, so a valid descriptor proves that a reader was there. Closing it
                // without writing gives that reader an end of file.
                if (fd >= 0) {
                    unblocked_ = true;
                    ::close(fd);
                }
            }
        });
    }
    // Stops the thread before the members it uses go away. The wait for it is short, since the
    // thread either sleeps on wake_ or is in an open that does not block.
    ~FifoWatchdog() {
        {
            // The flag changes under the mutex, so the thread cannot check it, miss the
            // notification and then sleep a whole further interval.
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        // Destroying a std::thread that is still joinable ends the process, so the join is needed
        // whenever the constructor started one.
        if (thread_.joinable())
            thread_.join();
    }
    // The thread holds this, so a copy could not take part in the same watch.
    FifoWatchdog(const FifoWatchdog&) = delete;
    FifoWatchdog& operator=(const FifoWatchdog&) = delete;
    bool unblocked() const { return unblocked_; }

private:
    // Fixed before the thread starts and not changed afterwards.
    QByteArray path_;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    // Guarded by mutex_; wake_ is notified after it changes.
    bool done_ = false;
    // Atomic because the test reads it without the mutex while the thread may still be running.
    std::atomic<bool> unblocked_{false};
};
#endif

// Gives back a prepared list of value names, has no string values at all, and counts both kinds of
// read. A test can thus tell whether start-up consulted the registry, and not only what it found
// there.
class CountingRegistry final : public Registry {
public:
    // Returned unchanged whatever key is asked for. Left unset, it reports that there are no
    // names.
    std::optional<QStringList> names;
    // Mutable because the counting happens in const overrides.
    mutable int reads = 0;
    // Counted apart from reads: a lookup of a single value is a different step of the search from
    // listing a key's names.
    mutable int valueReads = 0;
    std::optional<QStringList> valueNames(const QString&) const override {
        ++reads;
        return names;
    }
    // Answers every lookup with no value, so clients can come only from the files that a test
    // writes; the count is the useful result.
    std::optional<QString> stringValue(RegistryHive, const QString&,
                                       const QString&) const override {
        ++valueReads;
        return std::nullopt;
    }
};

// The game centre's data folder, listing each client in a file of its own.
void recordInGameCentre(const QTemporaryDir& programData, const QStringList& clients) {
    // The index becomes the end of the file name, so two clients give wot.0 and wot.1 and neither
    // overwrites the other.
    for (qsizetype i = 0; i < clients.size(); ++i) {
        const QString file =
            programData.path() + QStringLiteral("/Wargaming.net/GameCenter/apps/wot/wot.%1").arg(i);
        // QFile does not create missing folders, so the path has to exist before the open below.
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        // On failure QVERIFY records the error and returns from this helper only; the calling test
        // goes on to its own checks.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(clients[i].toUtf8());
    }
}

// Counts the paints of the widgets it watches.
class PaintCounter : public QObject {
public:
    // One total for all widgets that share this filter, not a count per widget.
    int paints = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        // False passes the event on, so watching does not alter what the widget paints.
        return false;
    }
};
} // namespace

// Holds the start-up tests. Each private slot that does not end in _data is run by Qt Test, once
// for each row of its data slot if it has one.
class TestStartup : public QObject {
    Q_OBJECT

    StartupFixture startup_;
    // A shorthand for the fixture's registry. The fixture is a member, so the same object serves
    // all the tests of a run; tests that need an empty registry reset names after calling
    // optionsFor.
    FakeRegistry& registry_ = startup_.registry;

    StartupOptions optionsFor(const GameFolder& game) { return startup_.optionsFor(game); }

    // Shows the program and runs the event loop until the main window is enabled, which is the
    // sign that the sequence has finished and the player can edit. A timeout after 10 s fails the
    // test but returns only from this helper, so the caller's next lines still run.
    static void waitUntilEditing(Program& app) {
        app.show();
        QTRY_VERIFY_WITH_TIMEOUT(app.mainWindow().isEnabled(), 10000);
    }

private slots:
    // The first column picks the piece to damage, the second is the text expected between
    // "Couldn't load: " and the line break in the box.
    void fatalPathShowsOneBoxAndEnds_data() {
        QTest::addColumn<QString>("broken");
        QTest::addColumn<QString>("what");
        QTest::newRow("no game anywhere") << "game"
                                          << "World of Tanks directory";
        QTest::newRow("paths.xml unusable") << "paths"
                                            << "res_mods path in paths.xml";
        QTest::newRow("settings file missing") << "settings" << GameFolder::settingsPath();
        QTest::newRow("settings element missing")
            << "element"
            << "<TankCamo> (" + GameFolder::settingsPath() + ")";
    }
    // Damages one thing that start-up cannot do without, and expects a single error box, exit code
    // 1, a hidden and disabled main window and an untouched settings file.
    void fatalPathShowsOneBoxAndEnds() {
        QFETCH(QString, broken);
        QFETCH(QString, what);
        GameFolder game;
        StartupOptions options = optionsFor(game);
        // Done after optionsFor, so that the folder is not found through names that the options
        // call may have set.
        if (broken == "game")
            registry_.names.reset();
        // Still well-formed XML, so what is tested is the missing path and not a parse error.
        if (broken == "paths")
            game.write("paths.xml", "<root><Paths/></root>");
        if (broken == "settings")
            game.remove(GameFolder::settingsPath());
        if (broken == "element") {
            QByteArray xml = game.read(GameFolder::settingsPath());
            // Relies on the exact text of the settings file in GameFolder. If that text changed,
            // nothing would be cut out, start-up would succeed and the wait for finished below
            // would time out.
            xml.replace("<TankCamo>default</TankCamo>", "");
            game.write(GameFolder::settingsPath(), xml);
        }
        // Read after the damage, so the last check compares with what start-up found and not with
        // the intact file.
        const QByteArray before = game.read(GameFolder::settingsPath());

        // Made before the program is shown, so the box is answered whenever it opens.
        BoxAnswerer answerer;
        Program app(options);
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        QVERIFY(finished.wait(10000));
        // The first argument of the first finished signal is the exit code; 1 stands for a start
        // that failed.
        QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
        QCOMPARE(answerer.boxes.size(), 1);
        QCOMPARE(answerer.boxes[0].title, QStringLiteral("Error"));
        QCOMPARE(answerer.boxes[0].text, "Couldn't load: " + what + "\nExecution stopped!");
        QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        QVERIFY(!app.mainWindow().isVisible());
        QVERIFY(!app.mainWindow().isEnabled());
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
    }

    // Forces paints from inside the folder question, the moment when a sequence tied to painting
    // could begin a second time, and then counts questions and boxes.
    void sequenceRunsOnceWhateverPaintsCome() {
        GameFolder game;
        StartupOptions options = optionsFor(game);
        registry_.names.reset();
        int questions = 0;
        // The callback has to be in the options before the Program is constructed, so it reaches
        // the program through this pointer. It is set before show, and the callback is not run
        // earlier than that.
        Program* running = nullptr;
        options.chooseFolder = [&](QWidget*, const QString& title,
                                   const std::vector<Installation>&) {
            ++questions;
            // QCOMPARE contains a plain return, which would not compile in a lambda that returns a
            // QString. The inner lambda returns nothing and gives it a place to leave from.
            [&] { QCOMPARE(title, QStringLiteral("Select your World of Tanks directory!")); }();
            // Paints arrive while the dialog is open; none may start the sequence again.
            for (int i = 0; i < 5; ++i) {
                // repaint paints at once, and processEvents then delivers whatever that or a timer
                // has queued, so both direct and delayed restarts get their chance.
                running->mainWindow().repaint();
                QCoreApplication::processEvents();
            }
            // An empty folder means that nothing was chosen, which ends the start with the one box
            // counted below.
            return QString();
        };
        BoxAnswerer answerer;
        Program app(options);
        running = &app;
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        QVERIFY(finished.wait(10000));
        // Leaves time for a late second run to show itself; without it the counts could be taken
        // too early.
        QTest::qWait(100);
        QCOMPARE(questions, 1);
        QCOMPARE(answerer.boxes.size(), 1);
    }

    // A folder named on the command line: the current folder, the registry and the dialog
    // all point at a game too, and none of them is asked.
    void namedGameFolderIsTheOnlyOneTried_data() {
        // In the second row the named folder lacks the game, while the other places still lead to
        // one. Falling back to them would be the mistake that this row shows.
        QTest::addColumn<bool>("holdsGame");
        QTest::newRow("it holds the game") << true;
        QTest::newRow("it does not") << false;
    }
    // Uses a registry of its own in place of the fixture's, because it has to prove that no read
    // took place.
    void namedGameFolderIsTheOnlyOneTried() {
        QFETCH(bool, holdsGame);
        GameFolder game;
        GameFolder named;
        // Without its program file the folder no longer passes for a game folder.
        if (!holdsGame)
            named.remove("worldoftanks.exe");
        CountingRegistry registry;
        registry.names = QStringList{game.gameDir() + "worldoftanks.exe"};
        StartupOptions options;
        options.registry = &registry;
        int questions = 0;
        options.chooseFolder = [&](QWidget*, const QString&, const std::vector<Installation>&) {
            // The comma counts the call and then returns a folder that would work, so a wrongly
            // asked question shows up in the count even if start-up succeeds.
            return ++questions, game.gameDir();
        };
        // absolutePath drops the final slash, as a player might type the folder; the check below
        // expects GameDir with the slash added.
        options.gameDir = QDir(named.gameDir()).absolutePath();
        const QString previous = QDir::currentPath();
        // The current folder belongs to the whole process, so it is restored even when a check
        // returns early. Declared after the game folders, the guard also runs before they are
        // destroyed.
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        QDir::setCurrent(game.gameDir());

        BoxAnswerer answerer;
        Program app(options);
        QSignalSpy finished(&app, &Program::finished);
        if (holdsGame) {
            waitUntilEditing(app);
            QCOMPARE(app.session().paths.GameDir, QDir(named.gameDir()).absolutePath() + "/");
            QVERIFY(answerer.boxes.isEmpty());
        } else {
            app.show();
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes[0].text,
                     QStringLiteral("Couldn't load: World of Tanks directory\nExecution stopped!"));
        }
        // Zero questions and zero registry reads show that the search stopped at the named folder,
        // whether or not it held the game.
        QCOMPARE(questions, 0);
        QCOMPARE(registry.reads, 0);
    }

    // Start-up waits for no paint: it begins once the window is shown, still disabled, and
    // the controls have not been painted more than once by then.
    void sequenceStartsOnceTheWindowIsShown() {
        GameFolder game;
        Program app(optionsFor(game));
        Tmain& main = app.mainWindow();
        PaintCounter controlPaints;
        // Both controls feed the same counter, so the limit of 2 below leaves room for one paint
        // of each.
        control<QPushButton>(main, "btn_save")->installEventFilter(&controlPaints);
        control<QLabel>(main, "Logo")->installEventFilter(&controlPaints);
        int starts = 0;
        // Runs while the sequence is beginning. A failed check here returns from the lambda only,
        // but still marks the test as failed.
        connect(&app, &Program::startupBegan, this, [&] {
            ++starts;
            QVERIFY(main.isVisible());
            QVERIFY(!main.isEnabled());
            QVERIFY(controlPaints.paints <= 2);
        });
        waitUntilEditing(app);
        // Shown again after a hide: the sequence has run and does not run again.
        main.hide();
        app.show();
        // Waits for a possible second start, which would raise the count to 2.
        QTest::qWait(50);
        QCOMPARE(starts, 1);
    }

    // A window started minimised, on a platform that paints nothing until it is restored (as
    // a shortcut set to run minimised does on Windows), loads the file and copies before that.
    void minimisedWindowStartsBeforeItIsRestored() {
        GameFolder game;
        // A file that start-up has to copy from res to res_mods; its arrival shows that the copy
        // ran while the window was minimised.
        game.write("res/audio_test/sound.bnk", "bank");
        // Set to True so that the checked box further down proves the file was loaded into the
        // controls.
        game.setSetting("GuiSounds/RED_BUTTON_SOUND", "True");
        Program app(optionsFor(game));
        Tmain& main = app.mainWindow();
        // Stands in for a platform that does not paint minimised windows: it drops paint events of
        // the main window and of the widgets inside it, and lets other events through.
        class NoPaintWhileMinimised : public QObject {
        public:
            Tmain* window = nullptr;
            int paints = 0;
            bool eventFilter(QObject* watched, QEvent* event) override {
                // The filter sits on the application and so sees events of objects that are not
                // part of this window. Those are passed on, as are paints that arrive once the
                // window is restored.
                if (event->type() != QEvent::Paint || !window->isMinimized() ||
                    (watched != window && !window->isAncestorOf(qobject_cast<QWidget*>(watched))))
                    return false;
                ++paints;
                // True ends the event here, so the widget is not painted.
                return true;
            }
        } noPaint;
        noPaint.window = &main;
        // Installed before show, so that not even the first paint gets through.
        qApp->installEventFilter(&noPaint);
        main.setWindowState(Qt::WindowMinimized);
        app.show();
        QVERIFY(main.isMinimized());
        QTRY_VERIFY_WITH_TIMEOUT(main.isEnabled(), 10000);
        // Still minimised although enabled: the whole sequence ran without the window being
        // restored.
        QVERIFY(main.isMinimized());
        QCOMPARE(game.read(GameFolder::resModsDir() + "audio_test/sound.bnk"), QByteArray("bank"));
        QVERIFY(control<QCheckBox>(main, "cg_red_button")->isChecked());
        main.showNormal();
        QTRY_VERIFY(!main.isMinimized());
        qApp->removeEventFilter(&noPaint);
        QVERIFY(main.isEnabled());
    }

    // The filled controls are painted once, enabled, when nothing is copied; during a long copy
    // they still show their values, disabled, long before it ends.
    void filledControlsWaitBrieflyForTheCopy_data() {
        // One column decides everything: with false the hook lets the copy through and no file is
        // added, with true the test holds the copy back by hand.
        QTest::addColumn<bool>("longCopy");
        QTest::newRow("nothing to copy") << false;
        QTest::newRow("long copy") << true;
    }

    // Records how a choice box looked at each paint and derives from that whether the player saw
    // filled controls too early, too late or at the right time.
    void filledControlsWaitBrieflyForTheCopy() {
        QFETCH(bool, longCopy);
        GameFolder game;
        if (longCopy)
            game.write("res/audio_test/sound.bnk", "bank");
        StartupOptions options = optionsFor(game);
        // Nothing to copy: the copy's end, not the time limit, shows the controls, however slow
        // the machine.
        if (!longCopy)
            options.fillShownWithin = std::chrono::hours(1);
        // Atomic because the hook waits on it while this thread keeps running the event loop and
        // changes it later. It starts as true when there is nothing to hold back. Declared before
        // the program, it also outlives it.
        std::atomic<bool> copyMayEnd = !longCopy;
        // Holds the copy until the test allows it to end. Watching stop as well lets a program
        // that is being closed finish, for example after a failed check has left the test early.
        options.copyHooks.beforeCopy = [&](const QString&, const std::atomic<bool>& stop) {
            while (!copyMayEnd && !stop)
                QThread::msleep(5);
        };
        Program app(options);
        // Each paint of a choice box after the sequence: was it enabled, did it show a value?
        class FilledPaints : public QObject {
        public:
            QComboBox* combo = nullptr;
            // One pair for each paint: enabled first, then whether a value was chosen. Disabled
            // but filled is (false, true), the finished state is (true, true).
            QList<std::pair<bool, bool>> seen;
            bool eventFilter(QObject*, QEvent* event) override {
                // A current index of -1 means that no entry is chosen, so 0 and above count as a
                // value being shown.
                if (event->type() == QEvent::Paint)
                    seen.append({combo->isEnabled(), combo->currentIndex() >= 0});
                return false;
            }
        } paints;
        Tmain& main = app.mainWindow();
        paints.combo = control<QComboBox>(main, "dd_hangarMusic");
        // The filter is attached only when the sequence begins, so paints of the still empty
        // window before that do not enter the list.
        connect(&app, &Program::startupBegan, this, [&] {
            paints.seen.clear();
            paints.combo->installEventFilter(&paints);
        });
        app.show();
        QImage banner;
        if (longCopy) {
            // Reached while the hook still holds the copy, so the values must have been shown
            // without waiting for it.
            QTRY_VERIFY_WITH_TIMEOUT(paints.seen.contains(std::pair(false, true)), 5000);
            QVERIFY(!main.isEnabled());
            banner = control<QLabel>(main, "Logo")->grab().toImage();
            copyMayEnd = true;
        }
        QTRY_VERIFY_WITH_TIMEOUT(main.isEnabled(), 10000);
        // The banner is a picture, not a control: it kept its colours while the window waited.
        if (longCopy)
            QCOMPARE(banner, control<QLabel>(main, "Logo")->grab().toImage());
        // The last paint counts, not just any: the box has to end up enabled and filled.
        QTRY_VERIFY(!paints.seen.isEmpty() && paints.seen.last() == std::pair(true, true));
        // A single disabled but filled paint would be a visible flicker in a start that copies
        // nothing.
        if (!longCopy)
            QCOMPARE(paints.seen.count(std::pair(false, true)), 0);
    }

    // With no names in the registry the question has to be asked, and the folder it returns has to
    // be the one opened.
    void dialogFolderIsUsed() {
        GameFolder game;
        StartupOptions options = optionsFor(game);
        registry_.names.reset();
        options.chooseFolder = [&](QWidget*, const QString&, const std::vector<Installation>&) {
            // Given without a final slash; the session is expected to add it.
            return QDir(game.gameDir()).absolutePath();
        };
        Program app(options);
        waitUntilEditing(app);
        QCOMPARE(app.session().paths.GameDir, QDir(game.gameDir()).absolutePath() + "/");
        // The version shown in the about window is a second proof that the chosen folder was read,
        // beyond its path being stored.
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "HelpButton"), Qt::LeftButton);
        QCOMPARE(control<QLabel>(app.aboutWindow(), "info_clientver")->text(),
                 QStringLiteral(" v.1.13.0.1 #1234"));
    }

    // With nothing in the current folder or the MuiCache, the question lists every client that
    // the launchers record, the launcher's choice first and selected. Each row is what the
    // player does there, and which client opens (0 or 1), or -1 for none.
    void questionOverDetectedClients_data() {
        // The last column is an index into folders, so 0 is the first game folder and 1 the one
        // that the launcher has selected when there are two clients.
        QTest::addColumn<int>("clients");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("opened");
        QTest::newRow("Return opens the launcher's choice") << 2 << "return" << 1;
        QTest::newRow("the arrow key moves, Return opens") << 2 << "down return" << 0;
        QTest::newRow("a double click opens") << 2 << "double-click 1" << 0;
        QTest::newRow("one client: one Return") << 1 << "return" << 0;
        QTest::newRow("Escape ends as the folder dialog's Cancel") << 2 << "escape" << -1;
        QTest::newRow("Cancel") << 2 << "click Cancel" << -1;
        QTest::newRow("other folder: the folder dialog at the first entry, all on its side")
            << 2 << "click btn_otherFolder" << 1;
    }
    // Answers the real question window from a timer, since the program waits in that window while
    // it is open. The rows and spoken texts are collected on the way and checked after the start
    // has ended.
    void questionOverDetectedClients() {
        QFETCH(int, clients);
        QFETCH(QString, action);
        QFETCH(int, opened);
        GameFolder first;
        GameFolder second;
        // The remove has to come before the write: where the file system ignores case both
        // spellings are one file, and the other order would delete the new one.
        for (const GameFolder* game : {&first, &second}) {
            game->remove("worldoftanks.exe");
            game->write("WorldOfTanks.exe", "MZ");
        }
        // Turns the second folder into a different client, with another program name, realm and
        // version, so the two entries can be told apart.
        second.remove("worldoftanks.exe");
        second.remove("WorldOfTanks.exe");
        second.write("Tanki.exe", "MZ");
        second.write("version.xml", "<v><version> v.1.32.0.0 #55</version><meta><realm>RU</realm>"
                                    "</meta></v>");
        // Canonical paths have no symbolic links and no final slash, so a temporary folder reached
        // through a link still compares equal later on.
        const QStringList folders{QFileInfo(first.gameDir()).canonicalFilePath(),
                                  QFileInfo(second.gameDir()).canonicalFilePath()};
        QTemporaryDir programData;
        // With one client, mid(0, 1) records just the first folder; with two, both are recorded.
        recordInGameCentre(programData, folders.mid(0, clients));
        if (clients == 2) {
            // Lesta's launcher has the second selected.
            const QString lesta = programData.path() + "/Lesta/GameCenter/";
            // The launcher's program file may be empty; it is created only so that it exists
            // beside the preferences.
            QDir().mkpath(lesta);
            QFile(lesta + "lgc.exe").open(QIODevice::WriteOnly);
            QFile prefs(lesta + "preferences.xml");
            QVERIFY(prefs.open(QIODevice::WriteOnly));
            prefs.write("<lgc><application><games_manager><selectedGames><WOT>" +
                        folders[1].toUtf8() +
                        "</WOT></selectedGames></games_manager>"
                        "</application></lgc>");
        }
        CountingRegistry registry;
        StartupOptions options;
        options.registry = &registry;
        // Cleared first and then given only the temporary folder, so launchers installed on the
        // test machine do not add entries of their own.
        options.installationPlaces = {};
        options.installationPlaces.programData = programData.path();

        QStringList rows;
        QStringList spoken;
        QList<QUrl> sideBar;
        bool asked = false;
        int unanswered = 0;
        QTimer answer;
        // Fires every 20 ms, also while a modal window runs its own event loop. Each tick looks at
        // the window that is open now: the folder dialog, the question, or something unexpected.
        connect(&answer, &QTimer::timeout, this, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QFileDialog*>(modal); dialog && dialog->isVisible()) {
                // A filled list means that Return has already been pressed on this dialog once. If
                // it is still there, it is rejected, so the test fails instead of repeating the
                // same key.
                if (!sideBar.isEmpty())
                    return dialog->reject();
                sideBar = dialog->sidebarUrls();
                // The name field exists in Qt's own dialog under this object name; if it is not
                // found, the key goes to the dialog itself. Return accepts the folder at which the
                // dialog opened.
                auto* typed = dialog->findChild<QLineEdit*>("fileNameEdit");
                QTest::keyClick(typed ? static_cast<QWidget*>(typed) : dialog, Qt::Key_Return);
                return;
            }
            // Windows that are not yet visible, or that have no title, are left for a later tick.
            if (!modal || !modal->isVisible() || modal->windowTitle().isEmpty())
                return;
            // With 20 ms between ticks, the 51st tick after the answer, about one second later, is
            // the first to go over the limit of 50.
            if (asked) {
                // Still open a second after the answer: end it, so that the test fails rather
                // than waits.
                if (++unanswered > 50)
                    QTest::keyClick(modal, Qt::Key_Escape);
                return;
            }
            auto* list = modal->findChild<QListWidget*>();
            if (!list) {
                // Not the question: end it, so that the test fails rather than waits.
                return QTest::keyClick(modal, Qt::Key_Escape);
            }
            // Set before the checks, because a failed one returns from the lambda and the next
            // tick must not start answering again.
            asked = true;
            QCOMPARE(modal->windowTitle(), QStringLiteral("Select your World of Tanks directory!"));
            // Copied now, because the list is gone once the question has been answered.
            for (int i = 0; i < list->count(); ++i) {
                rows << list->item(i)->text();
                spoken << list->item(i)->data(Qt::AccessibleTextRole).toString();
            }
            const QStringList steps = action.split(' ');
            if (steps[0] == "click") {
                // Looks for the object name first, as in "btn_otherFolder", and falls back to the
                // visible text without its shortcut mark, as in "Cancel". The first match is kept.
                QPushButton* button = modal->findChild<QPushButton*>(steps[1]);
                for (QPushButton* candidate : modal->findChildren<QPushButton*>()) {
                    if (!button && candidate->text().remove('&') == steps[1])
                        button = candidate;
                }
                QVERIFY(button);
                return QTest::mouseClick(button, Qt::LeftButton);
            }
            if (steps[0] == "double-click") {
                // The number is the row in the list. In "double-click 1" that is the second row,
                // and as the launcher's choice (folder 1) stands first, it opens folder 0.
                const QPoint item = list->visualItemRect(list->item(steps[1].toInt())).center();
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item);
                return QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, item);
            }
            // One key for each word, and a word other than "down" or "escape" is Return. With two
            // clients "return" takes row 0, which is folder 1, while "down return" moves to row 1,
            // which is folder 0.
            for (const QString& key : steps) {
                QTest::keyClick(list, key == "down"     ? Qt::Key_Down
                                      : key == "escape" ? Qt::Key_Escape
                                                        : Qt::Key_Return);
            }
        });
        // Running before the program is shown, so the question finds it ready.
        answer.start(20);
        BoxAnswerer answerer;
        Program app(options);
        QSignalSpy finished(&app, &Program::finished);
        if (opened >= 0) {
            waitUntilEditing(app);
            QVERIFY(answerer.boxes.isEmpty());
            QCOMPARE(app.session().paths.GameDir, folders[opened] + "/");
        } else {
            app.show();
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QVERIFY(answerer.boxes[0].text.contains("World of Tanks directory"));
        }
        // Without this, a start that found a game some other way would pass the checks above.
        QVERIFY(asked);
        QCOMPARE(rows.size(), clients);
        // The launcher's choice first; each entry says what it is and where, aloud too.
        const int firstShown = clients == 2 ? 1 : 0;
        // Two clients put the launcher's choice on top, described by title, realm and version; a
        // single client is described by its version. The text is decoded from UTF-8 because it
        // holds Cyrillic letters.
        QVERIFY2(rows[0].startsWith(
                     QString::fromUtf8(clients == 2 ? "Мир танков · RU · 1.32.0.0" : "1.13.0.1")),
                 qPrintable(rows[0]));
        for (int i = 0; i < clients; ++i) {
            // Turns the row into the folder index: with two clients row 0 gives (1 + 0) % 2 = 1
            // and row 1 gives (1 + 1) % 2 = 0; with one client it stays 0.
            const QString folder = QDir::toNativeSeparators(folders[(firstShown + i) % 2]);
            QVERIFY2(rows[i].endsWith("Veltram installed\n" + folder), qPrintable(rows[i]));
            // The spoken text need not equal the row, but it has to contain the row's first line
            // and the folder.
            QVERIFY2(spoken[i].contains(rows[i].section('\n', 0, 0)) && spoken[i].contains(folder),
                     qPrintable(spoken[i]));
        }
        if (action == "click btn_otherFolder") {
            for (const QString& folder : folders)
                QVERIFY(sideBar.contains(QUrl::fromLocalFile(folder)));
        }
        // Pins the number of single values looked up during the search. A search that looks up one
        // more or one fewer has to change this number too.
        QCOMPARE(registry.valueReads, 3);
    }

    // A start that finds the game reads none of the launchers' records.
    void foundGameReadsNoLaunchers_data() {
        QTest::addColumn<bool>("inCurrentFolder");
        QTest::newRow("current folder") << true;
        QTest::newRow("MuiCache") << false;
    }
    // Both rows have a valid name in the registry, so the game is found either way. What matters
    // is that no single value is read afterwards, unlike in the test of the question above.
    void foundGameReadsNoLaunchers() {
        QFETCH(bool, inCurrentFolder);
        GameFolder game;
        CountingRegistry registry;
        registry.names = QStringList{game.gameDir() + "WorldOfTanks.exe"};
        StartupOptions options;
        options.registry = &registry;
        // If the search did reach the question, this answer would end the start, and the wait for
        // the editor would fail.
        options.chooseFolder = [](QWidget*, const QString&, const std::vector<Installation>&) {
            return QString();
        };
        // No launcher places are given, so the outcome does not depend on what is installed on the
        // test machine.
        options.installationPlaces = {};
        const QString previous = QDir::currentPath();
        const auto restore = qScopeGuard([&] { QDir::setCurrent(previous); });
        if (inCurrentFolder)
            QDir::setCurrent(game.gameDir());
        Program app(options);
        waitUntilEditing(app);
        QCOMPARE(registry.valueReads, 0);
    }

    // Follows the rarely used windows through three stages: not made, made by the accessor but
    // without child widgets, and filled once a click shows them.
    void windowsMakeTheirControlsOnFirstUse() {
        GameFolder game;
        Program app(optionsFor(game));
        waitUntilEditing(app);
        // The rarely shown windows are not even made while nothing asks for them.
        const auto made = [](const char* className) {
            // topLevelWidgets lists hidden windows as well, so a window that had been made but not
            // shown would still be found. inherits compares class names at run time.
            return std::ranges::any_of(QApplication::topLevelWidgets(), [&](const QWidget* window) {
                return window->inherits(className);
            });
        };
        // These three checks have to stay ahead of aboutWindow() and warningWindow(), since asking
        // for a window is what makes it.
        QVERIFY(!made("Tabout"));
        QVERIFY(!made("TFcopy"));
        QVERIFY(!made("TFwarning"));
        Tabout& about = app.aboutWindow();
        // The window object exists now, but its controls are still to come.
        QVERIFY(about.findChildren<QWidget*>().isEmpty());
        QVERIFY(app.warningWindow().findChildren<QWidget*>().isEmpty());

        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "HelpButton"), Qt::LeftButton);
        QVERIFY(about.isVisible());
        QCOMPARE(about.size(), QSize(358, 600));
        // What start-up found reaches the window made afterwards.
        QCOMPARE(control<QLabel>(about, "info_clientver")->text(),
                 QStringLiteral(" v.1.13.0.1 #1234"));
        // Without the base pack's own file, its record is the window's designed content.
        QCOMPARE(control<QLabel>(about, "info_modver")->text(),
                 QStringLiteral("v." VELTRAM_VERSION));
        const QImage logo = control<QLabel>(about, "about_logo")->pixmap().toImage();
        // Images in different pixel formats do not compare equal, so the stored picture is first
        // converted to the format of the one shown.
        QCOMPARE(logo, QImage(":/pictures/about-logo.png").convertToFormat(logo.format()));
    }

    // Compares the modification time as well as the bytes, because a rewrite with identical
    // content would show only in the time.
    void cancelLeavesFileByteIdentical() {
        GameFolder game;
        const QByteArray before = game.read(GameFolder::settingsPath());
        const QDateTime modified = QFileInfo(game.settingsFile()).lastModified();
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_cancel"), Qt::LeftButton);
        // Checked without waiting: the signal has to come during the click itself.
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QVERIFY(!app.mainWindow().isVisible());
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
        QCOMPARE(QFileInfo(game.settingsFile()).lastModified(), modified);
    }

    // Loads a file in an unusual layout and expects the save to write the usual one while keeping
    // the comment in it.
    void saveRewritesWithDeclaration() {
        GameFolder game;
        // A layout the writer does not keep shows that the file really was rewritten.
        QByteArray xml = game.read(GameFolder::settingsPath());
        // Dropping the declaration makes its presence after the save meaningful; the replaced tabs
        // give a second difference in the layout.
        xml.replace("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", "");
        xml.replace("\t", "  ");
        game.write(GameFolder::settingsPath(), xml);
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        const QByteArray saved = game.read(GameFolder::settingsPath());
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        QVERIFY(saved != xml);
        // The comment has to survive being loaded and written again.
        QVERIFY(saved.contains("<!-- Veltram sound mod settings."));
    }

    void failedSaveKeepsWindowAndEdits() {
        GameFolder game;
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        // The edit goes straight into the document, so the test needs no control for it.
        app.session().document.setValue(Setting::HangarManager_TankCamo, "winter");

        // The settings file's place is taken by a folder: the save cannot land.
        QVERIFY(QFile::rename(game.settingsFile(), game.settingsFile() + ".away"));
        // The rename has freed the name, so a folder can now be created under it.
        QVERIFY(QDir().mkpath(game.settingsFile()));
        {
            // The file is no longer there: the question first, then why the save failed.
            BoxAnswerer answerer("Overwrite");
            QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
            // Two boxes from one click: the warning about the missing file is answered with
            // Overwrite, and the write then fails with an error box.
            QTRY_COMPARE(answerer.boxes.size(), 2);
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Warning);
            QVERIFY(answerer.boxes[1].text.contains("VELTRAM.xml"));
            QCOMPARE(answerer.boxes[1].icon, QMessageBox::Critical);
        }
        // A failed save must neither end the program nor close the window, or the edit would be
        // lost.
        QVERIFY(finished.isEmpty());
        QVERIFY(app.mainWindow().isVisible());

        // The player frees the place and saves again: the edit is still there.
        QVERIFY(QDir().rmdir(game.settingsFile()));
        // The file is still missing, as its old copy lies under the ".away" name, so the answer
        // Overwrite may be needed again.
        BoxAnswerer answerer("Overwrite");
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QVERIFY(game.read(GameFolder::settingsPath()).contains("<TankCamo>winter</TankCamo>"));
    }

    // The bytes of a save cannot all be written: the player reads why, nothing is lost, and a
    // second save works once there is room. Each failure happens in a child process, which is
    // this test again, so that the limit or the mount ends with it.
    void failedWriteKeepsOldFile_data() {
        // The second column is the error code whose system text has to appear in the box.
        QTest::addColumn<WriteFault>("fault");
        QTest::addColumn<int>("error");
        QTest::newRow("file size limit") << WriteFault::FileSizeLimit << EFBIG;
        QTest::newRow("full file system") << WriteFault::FullFileSystem << ENOSPC;
    }
    void failedWriteKeepsOldFile() {
        QFETCH(WriteFault, fault);
        QFETCH(int, error);
        // True in the process that only started the child; the child goes past this line and does
        // the real work.
        if (ranInFaultChild(fault))
            return;

        GameFolder game;
        const QByteArray before = game.read(GameFolder::settingsPath());
        const QString folder = QFileInfo(game.settingsFile()).path();
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        auto* voice = control<QComboBox>(app.mainWindow(), "dd_ibc_voice");
        voice->setFocus();
        // Changes the setting as a player would, by moving to the next entry, so the control and
        // the document both hold the edit.
        QTest::keyClick(voice, Qt::Key_Down);
        const QString chosen = voice->currentText();
        const QString edited =
            app.session().document.value(Setting::INBATTLE_CHAT_SOUND_VOICE_SOUND);
        // The new value must not be in the file yet, otherwise finding it after the second save
        // would prove nothing.
        QVERIFY(!game.read(GameFolder::settingsPath()).contains(edited.toUtf8()));

        WriteFaultScope writesFail(fault);
        // Begins only after loading, so that start-up itself is not disturbed. Half the old size
        // leaves room for part of the data: with a file of 3000 bytes the limit would be 1500, and
        // the save breaks off midway.
        if (!writesFail.start(before.size() / 2))
            return;
        {
            BoxAnswerer answerer;
            QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
            QTRY_COMPARE(answerer.boxes.size(), 1);
            // The reason is the system's own text for the code, so it follows the language of the
            // machine running the test.
            QCOMPARE(answerer.boxes[0].text,
                     "Cannot save " + QDir::toNativeSeparators(game.settingsFile()) + ": " +
                         QString::fromLocal8Bit(std::strerror(error)));
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        }
        QVERIFY(finished.isEmpty());
        QVERIFY(app.mainWindow().isVisible());
        QCOMPARE(voice->currentText(), chosen);
        QCOMPARE(app.session().document.value(Setting::INBATTLE_CHAT_SOUND_VOICE_SOUND), edited);
        // The old file has to be whole, not cut off at the point where the write stopped.
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
        // Hidden and system files are listed too, so a leftover temporary file would be noticed
        // under such attributes as well.
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"VELTRAM.xml"});

        // Room again: the same click saves every edit.
        writesFail.stop();
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        // The brackets make the value match as the full text of an element and not as part of a
        // longer one.
        QVERIFY(game.read(GameFolder::settingsPath()).contains(">" + edited.toUtf8() + "<"));
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"VELTRAM.xml"});
    }

    // The system refuses to replace the file: the box names it and says why in plain words,
    // the window keeps the choice, the file stays byte for byte, and a second "Save and Close"
    // works once the cause is gone.
    void refusedReplaceKeepsWindowAndSavesLater_data() {
        // The first column says what blocks the save, the second which user the test has to run
        // as.
        QTest::addColumn<QString>("cause");
        QTest::addColumn<WriteFault>("user");
#ifdef Q_OS_WIN
        QTest::newRow("held open by another program, shared with none")
            << "held" << WriteFault::None;
        QTest::newRow("read-only attribute") << "read-only file" << WriteFault::None;
#else
        // Root may write regardless of permission bits, so these rows need an ordinary user for
        // the refusal to happen at all.
        QTest::newRow("read-only folder, not root") << "read-only folder" << WriteFault::NotRoot;
        QTest::newRow("file not writable, not root") << "read-only file" << WriteFault::NotRoot;
#endif
    }
    // Blocks the replacement in one of three ways, checks the message and that nothing was lost,
    // then removes the block and saves again.
    void refusedReplaceKeepsWindowAndSavesLater() {
        QFETCH(QString, cause);
        QFETCH(WriteFault, user);
        if (ranInFaultChild(user))
            return;
        WriteFaultScope asUser(user);
        // The user has to change before the GameFolder is made, so that its files belong to the
        // user who later tries to replace them.
        if (user != WriteFault::None && !asUser.start(0))
            return;
        GameFolder game;
        const QString settings = GameFolder::settingsPath();
        const QString file = game.settingsFile();
        const QString folder = QFileInfo(file).path();
        const QByteArray before = game.read(settings);
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        auto* voice = control<QComboBox>(app.mainWindow(), "dd_ibc_voice");
        voice->setFocus();
        QTest::keyClick(voice, Qt::Key_Down);
        const QString chosen = voice->currentText();
        const QByteArray edited =
            ">" + app.session().document.value(Setting::INBATTLE_CHAT_SOUND_VOICE_SOUND).toUtf8() +
            "<";

        // The end of the expected message; each cause below sets it together with the way to undo
        // that cause.
        QString reason;
        std::function<void()> release;
        const QFile::Permissions readable = QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther;
        if (cause == "read-only folder") {
            const QFile::Permissions was = QFileInfo(folder).permissions();
            // The execute bits stay set, because without them the folder could not be entered and
            // even reading the file would fail. Only adding or replacing entries is to be refused.
            QVERIFY(QFile::setPermissions(folder, readable | QFile::ExeOwner | QFile::ExeGroup |
                                                      QFile::ExeOther));
            release = [folder, was] { QFile::setPermissions(folder, was); };
            reason = "the folder " + QDir::toNativeSeparators(folder) + " is read-only.";
        } else if (cause == "read-only file") {
            const QFile::Permissions was = QFileInfo(file).permissions();
            QVERIFY(QFile::setPermissions(file, readable));
            release = [file, was] { QFile::setPermissions(file, was); };
            reason = "the file is read-only.";
        }
#ifdef Q_OS_WIN
        // A share mode of 0 denies other opens for as long as the handle exists, so the file can
        // be neither read nor replaced until release closes it.
        if (cause == "held") {
            // As a virus scanner or the game may hold it: open, and shared with no one.
            const HANDLE held =
                CreateFileW(reinterpret_cast<LPCWSTR>(file.utf16()), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            QVERIFY(held != INVALID_HANDLE_VALUE);
            release = [held] { CloseHandle(held); };
            reason = "the file is in use by another program. Close that program and save again.";
        }
#endif
        // Undoes the block when a check returns early. The function may still be empty if setting
        // up the cause failed, hence the test before the call.
        auto releaseAtEnd = qScopeGuard([&release] {
            if (release)
                release();
        });
        {
            BoxAnswerer answerer;
            QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
            QTRY_COMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes[0].text,
                     "Cannot save " + QDir::toNativeSeparators(file) + ": " + reason);
            QCOMPARE(answerer.boxes[0].icon, QMessageBox::Critical);
        }
        QVERIFY(finished.isEmpty());
        QVERIFY(app.mainWindow().isVisible());
        QCOMPARE(voice->currentText(), chosen);

        // Dismissed before the call by hand, so release runs once; a second run would close a
        // handle that is already closed.
        releaseAtEnd.dismiss();
        release();
        // Compared only after the release, since a file held without sharing could not be read
        // before.
        QCOMPARE(game.read(settings), before);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{"VELTRAM.xml"});
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QVERIFY(game.read(settings).contains(edited));
    }

    // Far deeper than any stack could follow element by element: start-up still ends in the
    // editor and the save keeps every element.
    void deeplyNestedFileLoadsAndSaves() {
        // The nested elements come to 200000 times 13 bytes, about 2.6 MB of tags, placed in front
        // of an element that the program does read.
        GameFolder game;
        QByteArray xml = game.read(GameFolder::settingsPath());
        xml.replace("<HangarManager>", QByteArray("<deep>").repeated(200000) + "innermost" +
                                           QByteArray("</deep>").repeated(200000) +
                                           "<HangarManager>");
        game.write(GameFolder::settingsPath(), xml);
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        const QByteArray saved = game.read(GameFolder::settingsPath());
        // Counts opening tags, so a single level dropped in loading or saving would show.
        QCOMPARE(saved.count("<deep>"), 200000);
        // The innermost text has to come back without white space added around it.
        QVERIFY(saved.contains("<deep>innermost</deep>"));
    }

    // Another program changes the settings file while the window is open: "Save and Close"
    // asks before it writes, Cancel (Escape) keeps the other program's file and the window,
    // Overwrite saves. A file that was only touched saves without a question.
    void changeMadeElsewhereIsNotLostSilently_data() {
        // The second column says whether the save has to ask first.
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("asked");
        QTest::newRow("only touched, the same bytes") << "touched" << false;
        QTest::newRow("rewritten") << "rewritten" << true;
        QTest::newRow("rewritten, the same size") << "same size" << true;
        QTest::newRow("removed") << "removed" << true;
    }
    // Makes an edit, changes the file behind the program's back, declines the question once where
    // it is expected, and then saves for good.
    void changeMadeElsewhereIsNotLostSilently() {
        QFETCH(QString, change);
        QFETCH(bool, asked);
        GameFolder game;
        const QString settings = GameFolder::settingsPath();
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        waitUntilEditing(app);
        auto* voice = control<QComboBox>(app.mainWindow(), "dd_ibc_voice");
        voice->setFocus();
        QTest::keyClick(voice, Qt::Key_Down);
        const QString chosen = voice->currentText();
        const QByteArray edited =
            ">" + app.session().document.value(Setting::INBATTLE_CHAT_SOUND_VOICE_SOUND).toUtf8() +
            "<";

        const QByteArray loaded = game.read(settings);
        if (change == "touched") {
            QFile file(game.settingsFile());
            // Opened for writing only so that its time can be set; no byte is written. The time is
            // moved 60 s ahead, so it differs from the one at loading even where file times are
            // coarse.
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                     QFileDevice::FileModificationTime));
        } else if (change == "rewritten") {
            game.setSetting("HangarManager/TankCamo", "winter");
        } else if (change == "same size") {
            QByteArray theirs = loaded;
            // "default" and "DEFAULT" have seven letters each, so the size stays the same and only
            // the content gives the change away.
            theirs.replace("<TankCamo>default<", "<TankCamo>DEFAULT<");
            QVERIFY(theirs != loaded);
            game.write(settings, theirs);
        } else {
            game.remove(settings);
        }
        // False only in the "removed" row, where there is no content to compare and the file has
        // to stay absent after Cancel.
        const bool exists = QFileInfo::exists(game.settingsFile());
        const QByteArray theirs = exists ? game.read(settings) : QByteArray();

        if (asked) {
            // Declines with Escape, which has to mean the same as the Cancel button.
            BoxAnswerer answerer("Escape");
            QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
            QTRY_COMPARE(answerer.boxes.size(), 1);
            const SeenBox& box = answerer.boxes[0];
            QCOMPARE(box.title, QStringLiteral("Veltram"));
            QVERIFY2(box.text.contains(QDir::toNativeSeparators(game.settingsFile())),
                     qPrintable(box.text));
            QVERIFY2(box.text.contains("another program", Qt::CaseInsensitive),
                     qPrintable(box.text));
            QCOMPARE(box.icon, QMessageBox::Warning);
            QCOMPARE(box.buttons.size(), 2);
            QVERIFY(box.buttons.contains("Overwrite"));
            QVERIFY(box.buttons.contains("Cancel"));
            // With Cancel as the default, a careless Return does not overwrite the other program's
            // work.
            QCOMPARE(box.defaultButton, QStringLiteral("Cancel"));
            // Nothing written: the other program's file, the window and the choice stay.
            QVERIFY(finished.isEmpty());
            QVERIFY(app.mainWindow().isVisible());
            QCOMPARE(voice->currentText(), chosen);
            QCOMPARE(QFileInfo::exists(game.settingsFile()), exists);
            if (exists)
                QCOMPARE(game.read(settings), theirs);
        }

        // Declining did not settle the matter, so a changed file brings up the question a second
        // time, now answered with Overwrite. For a file that was only touched the list has to stay
        // empty.
        BoxAnswerer answerer("Overwrite");
        QTest::mouseClick(control<QPushButton>(app.mainWindow(), "btn_save"), Qt::LeftButton);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QCOMPARE(answerer.boxes.size(), asked ? 1 : 0);
        const QByteArray saved = game.read(settings);
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VELTRAM.xml>"));
        QVERIFY(saved.contains(edited));
        // What was loaded, with the player's choice: the other program's change is replaced.
        QVERIFY(saved.contains("<TankCamo>default</TankCamo>"));
    }

    // The file in place of one the program reads is no regular file. paths.xml and the
    // settings file are then unreadable, which ends start-up with the fatal box; version.xml,
    // a logo and a pack's .info are simply not shown. Nothing waits on a FIFO or reads a
    // device without end.
    void specialFileInPlaceOfGameFile_data() {
        // An empty third column means that start-up goes on without the file; otherwise it is the
        // name given in the fatal box.
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("fatal");
        const QString resMods = GameFolder::resModsDir();
        const QList<std::pair<QString, QString>> files{
            {"paths.xml", "res_mods path in paths.xml"},
            {GameFolder::settingsPath(), GameFolder::settingsPath()},
            {"version.xml", {}},
            {resMods + "VELTRAM_Addon_Logo.png", {}},
            {resMods + "VELTRAM_Engine_Mod.info", {}},
        };
        QStringList kinds{"folder"};
#ifdef Q_OS_UNIX
        kinds << "FIFO"
              << "device";
#endif
        // Every file is paired with every kind: 5 files and 3 kinds make 15 rows on Unix, and 5
        // rows elsewhere, where only a folder is tried.
        for (const auto& [file, fatal] : files) {
            for (const QString& kind : kinds)
                QTest::addRow("%s as a %s", qPrintable(QFileInfo(file).fileName()),
                              qPrintable(kind))
                    << file << kind << fatal;
        }
    }
    void specialFileInPlaceOfGameFile() {
        QFETCH(QString, file);
        QFETCH(QString, kind);
        QFETCH(QString, fatal);
        GameFolder game;
        const QString path = game.gameDir() + file;
        // Frees the name. The result is ignored, since the file may not have existed.
        QFile::remove(path);
        if (kind == "folder")
            QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
        if (kind == "FIFO")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0644), 0);
        // A symbolic link to a device that delivers zero bytes without end, so reading up to the
        // end of the file would not finish.
        if (kind == "device")
            QVERIFY(QFile::link("/dev/zero", path));
        // Declared before the program and therefore destroyed after it, so a read of the FIFO
        // while the program closes is covered too.
        FifoWatchdog watchdog(kind == "FIFO" ? path : QString());
#endif
        BoxAnswerer answerer;
        Program app(optionsFor(game));
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        if (!fatal.isEmpty()) {
            QVERIFY(finished.wait(20000));
            QCOMPARE(finished.constFirst().constFirst().toInt(), 1);
            QCOMPARE(answerer.boxes.size(), 1);
            QCOMPARE(answerer.boxes[0].text, "Couldn't load: " + fatal + "\nExecution stopped!");
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(app.mainWindow().isEnabled(), 20000);
            QVERIFY(answerer.boxes.isEmpty());
            QTest::mouseClick(control<QPushButton>(app.mainWindow(), "HelpButton"), Qt::LeftButton);
            // Only the row that replaces version.xml loses the version; the others still show it.
            QCOMPARE(control<QLabel>(app.aboutWindow(), "info_clientver")->text(),
                     file == "version.xml" ? QStringLiteral("Couldn't find WoT Client.")
                                           : QStringLiteral(" v.1.13.0.1 #1234"));
            QCOMPARE(control<QPushButton>(app.mainWindow(), "engine_info_button")->isEnabled(),
                     false);
            // With the logo unusable the standard banner has to appear, as if no logo were there.
            QCOMPARE(control<QLabel>(app.mainWindow(), "Logo")->pixmap().toImage(),
                     veltram::bannerPicture(veltram::Banner::Standard, 1).toImage());
        }
#ifdef Q_OS_UNIX
        QVERIFY2(!watchdog.unblocked(), "start-up waited on the FIFO until the test wrote to it");
#endif
    }

    // Each row lists the files placed in res_mods and the picture expected from them: both banks
    // give the standard banner, the flags file added to both gives flags, a missing bank gives
    // light, and a readable logo goes before all of these.
    void bannerChoice_data() {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("expected");
        const QStringList banks{"audioww/veltram_music.bnk", "audioww/veltram_historical.bnk"};
        QTest::newRow("standard") << banks << "standard";
        QTest::newRow("flags") << (banks + QStringList{"gui/flash/FlagsLib.swf"}) << "flags";
        QTest::newRow("flags without music bank is light")
            << QStringList{"audioww/veltram_historical.bnk", "gui/flash/FlagsLib.swf"} << "light";
        QTest::newRow("music bank without historical bank is light")
            << QStringList{"audioww/veltram_music.bnk"} << "light";
        QTest::newRow("gif logo beats png and banners")
            << QStringList{"VELTRAM_Addon_Logo.gif", "VELTRAM_Addon_Logo.png"} << "gif";
        // The prefix is not part of the file name; the test strips it and writes damaged content
        // instead.
        QTest::newRow("undecodable gif counts as missing")
            << (banks + QStringList{"broken:VELTRAM_Addon_Logo.gif", "VELTRAM_Addon_Logo.png"})
            << "png";
    }
    void bannerChoice() {
        QFETCH(QStringList, files);
        QFETCH(QString, expected);
        GameFolder game;
        // Both banks are taken away first, so a row's list alone decides which are there.
        game.remove(GameFolder::resModsDir() + "audioww/veltram_music.bnk");
        game.remove(GameFolder::resModsDir() + "audioww/veltram_historical.bnk");
        // Taken by value, because the prefix is removed from the copy.
        for (QString file : files) {
            const bool broken = file.startsWith("broken:");
            file.remove("broken:");
            // For files other than pictures one byte is enough, since the choice depends on their
            // being there.
            QByteArray bytes = "x";
            // The damaged variant keeps the signature of a GIF but has no picture data after it,
            // so the name and the first bytes look right and decoding still fails.
            if (file.endsWith(".gif"))
                bytes = broken ? QByteArray("GIF89a broken") : TinyGif;
            if (file.endsWith(".png"))
                bytes = pngBytes(3, 3);
            game.write(GameFolder::resModsDir() + file, bytes);
        }
        Program app(optionsFor(game));
        waitUntilEditing(app);
        const QImage shown = control<QLabel>(app.mainWindow(), "Logo")->pixmap().toImage();
        // The size tells the logos apart: the GIF is 1 by 1 and the PNG 3 by 3. Banners are
        // compared as whole images instead.
        if (expected == "gif")
            QCOMPARE(shown.size(), QSize(1, 1));
        else if (expected == "png")
            QCOMPARE(shown.size(), QSize(3, 3));
        else {
            const veltram::Banner edition = expected == "flags"   ? veltram::Banner::Flags
                                            : expected == "light" ? veltram::Banner::Light
                                                                  : veltram::Banner::Standard;
            QCOMPARE(shown, veltram::bannerPicture(edition, 1).toImage());
        }
    }
};

// Creates the QApplication that the windows need and runs the slots. The .moc file is included
// below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
