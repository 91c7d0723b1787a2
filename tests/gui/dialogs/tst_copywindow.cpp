#include "app/language.h"
#include "app/startup.h"
#include "dialogs/tfcopy.h"
#include "editor/tmain.h"
#include "support/controls.h"
#include "support/designed.h"
#include "support/fit.h"
#include "support/startup.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

using namespace veltram;

namespace {

// Notes every time a widget is shown or changes its enabled state.
class Watcher : public QObject {
public:
    std::function<void()> onEnabledChange;
    int shows = 0;

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show)
            ++shows;
        if (event->type() == QEvent::EnabledChange && onEnabledChange)
            onEnabledChange();
        return false;
    }
};

// Lets the worker copy one file per release; a stop request frees it at once.
class Gate {
public:
    QStringList names;

    void install(StartupOptions& options) {
        options.copyHooks.beforeCopy = [this](const QString& name, const std::atomic<bool>& stop) {
            {
                std::lock_guard guard(lock_);
                names << name;
            }
            while (!stop && !open_.tryAcquire(1, 5)) {
            }
        };
    }
    void release() { open_.release(); }
    QStringList seen() {
        std::lock_guard guard(lock_);
        return names;
    }

private:
    QSemaphore open_;
    std::mutex lock_;
};

QString target(const GameFolder& game, const QString& name = {}) {
    return game.resMods("audio_test/" + name);
}

QStringList entries(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// True while the program has a file of the game's res/audio_test open: its copy is running.
// Without /proc, true once the first copy has arrived.
bool copying(qint64 pid, const GameFolder& game) {
    const QString source = QDir(game.gameDir() + "res/audio_test").canonicalPath() + '/';
    const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
    if (!fds.exists())
        return !entries(target(game)).isEmpty();
    for (const QString& fd :
         fds.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)).startsWith(source))
            return true;
    }
    return false;
}

} // namespace

class TestCopyWindow : public QObject {
    Q_OBJECT

    StartupFixture startup_;

    StartupOptions optionsFor(const GameFolder& game) { return startup_.optionsFor(game); }

private slots:
    void windowKeepsItsArrangement_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("family");
        QTest::newRow("English") << "en" << QString();
        QTest::newRow("German, the widest") << "de" << QString();
        QTest::newRow("German in DejaVu Sans") << "de"
                                               << "DejaVu Sans";
    }
    // In English at the design's font every control is where the design puts it. A wider notice
    // widens the window, and the bar and the file's line still span it.
    void windowKeepsItsArrangement() {
        QFETCH(QString, language);
        QFETCH(QString, family);
        QVERIFY(installTranslations(language));
        const auto untranslate =
            qScopeGuard([] { qDeleteAll(qApp->findChildren<QTranslator*>()); });
        TFcopy copy;
        copy.show();
        QVERIFY(QTest::qWaitForWindowExposed(&copy));
        if (!family.isEmpty())
            restyleFonts(&copy, family, 1.0);
        if (language == QLatin1String("en") && family.isEmpty()) {
            const QStringList problems = misplaced(copy, {336, 151},
                                                   {{"lbl_info", {8, 8, 318, 80}},
                                                    {"pb_copy", {8, 96, 320, 24}},
                                                    {"lbl_copy", {8, 120, 320, 20}}});
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
            return;
        }
        QVERIFY(copy.width() > 336);
        for (const char* name : {"pb_copy", "lbl_copy"}) {
            const QRect line = control<QWidget>(copy, name)->geometry();
            QVERIFY2(line.left() == 8 && line.right() == copy.width() - 9, name);
        }
        const QStringList problems = fitProblems(&copy);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    }

    void nothingToCopyShowsNoWindow_data() {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("present");
        QTest::newRow("no source folder") << QStringList{} << QStringList{};
        QTest::newRow("only a subfolder") << QStringList{"sub/inner.bnk"} << QStringList{};
        QTest::newRow("every copy present")
            << QStringList{"a.bnk", "b.bnk"} << QStringList{"a.bnk", "b.bnk"};
    }
    void nothingToCopyShowsNoWindow() {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, present);
        GameFolder game;
        for (const QString& name : sources)
            game.write("res/audio_test/" + name, "game file");
        for (const QString& name : present)
            game.write(game.resModsDir() + "audio_test/" + name, "copied before");

        Program app(optionsFor(game));
        Watcher watcher;
        app.copyWindow().installEventFilter(&watcher);
        QSignalSpy done(&app, &Program::copyDone);
        app.show();
        QTRY_VERIFY_WITH_TIMEOUT(app.mainWindow().isEnabled(), 10000);
        QCOMPARE(done.size(), 1);
        QCOMPARE(watcher.shows, 0);
        QCOMPARE(entries(target(game)), present);
        QCOMPARE(QFileInfo::exists(target(game)), !present.isEmpty());
    }

    void missingFilesAreCopiedWhileTheWindowFollows() {
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk", "c.bnk"})
            game.write("res/audio_test/" + QString(name), QByteArray("game ") + name);
        game.write("res/audio_test/sub/deep.bnk", "deep");
        game.write(game.resModsDir() + "audio_test/b.bnk", "copied before");

        Gate gate;
        StartupOptions options = optionsFor(game);
        gate.install(options);
        Program app(options);
        TFcopy& copy = app.copyWindow();
        const QLabel* caption = control<QLabel>(copy, "lbl_copy");
        const QProgressBar* bar = control<QProgressBar>(copy, "pb_copy");
        Watcher watcher;
        // The main window takes input only once every listed file has been dealt with.
        bool enabledEarly = false;
        watcher.onEnabledChange = [&] {
            if (app.mainWindow().isEnabled() && !(QFileInfo::exists(target(game, "a.bnk")) &&
                                                  QFileInfo::exists(target(game, "c.bnk"))))
                enabledEarly = true;
        };
        app.mainWindow().installEventFilter(&watcher);
        app.show();

        QTRY_VERIFY_WITH_TIMEOUT(copy.isVisible(), 10000);
        QTRY_COMPARE(gate.seen().size(), 1);
        QTRY_COMPARE(caption->text(), "Copying audio_test/" + gate.seen()[0]);
        QCOMPARE(bar->maximum(), 2);
        QCOMPARE(bar->value(), 0);
        // Centred on the main window, give or take the window frames.
        const QPoint offset = copy.geometry().center() - app.mainWindow().geometry().center();
        QVERIFY2(offset.manhattanLength() <= 10, "the copy window is not centred");
        QTest::qWait(150);
        QVERIFY(!app.mainWindow().isEnabled());

        gate.release();
        QTRY_COMPARE(gate.seen().size(), 2);
        QTRY_COMPARE(caption->text(), "Copying audio_test/" + gate.seen()[1]);
        QCOMPARE(bar->value(), 1);
        QVERIFY(!app.mainWindow().isEnabled());

        gate.release();
        QTRY_VERIFY(app.mainWindow().isEnabled());
        QVERIFY(!enabledEarly);
        QVERIFY(!copy.isVisible());
        QCOMPARE(watcher.shows, 1);
        QCOMPARE(bar->maximum(), 2);
        QCOMPARE(bar->value(), 2);
        QStringList copied = gate.seen();
        copied.sort();
        QCOMPARE(copied, QStringList({"a.bnk", "c.bnk"}));
        QCOMPARE(entries(target(game)), QStringList({"a.bnk", "b.bnk", "c.bnk"}));
        QCOMPARE(game.read(game.resModsDir() + "audio_test/a.bnk"), QByteArray("game a.bnk"));
        QCOMPARE(game.read(game.resModsDir() + "audio_test/b.bnk"), QByteArray("copied before"));
    }

    // However many mirrored folders have files to copy, the window shows once: whether the
    // second folder's reports arrive after the window was shown or together with the first's.
    // The window follows a job of its own here, so that the test decides when events are handled.
    void windowShowsOnceForEveryFolder_data() {
        QTest::addColumn<bool>("shownBetween");
        QTest::newRow("shown before the second folder is listed") << true;
        QTest::newRow("both folders listed before the window hears of either") << false;
    }
    void windowShowsOnceForEveryFolder() {
        QFETCH(bool, shownBetween);
        GameFolder game;
        game.write("res/audio_test/a.bnk", "game a.bnk");
        game.write("res/second/b.bnk", "game b.bnk");
        TFcopy copy;
        Watcher watcher;
        copy.installEventFilter(&watcher);
        std::atomic<bool> firstMayEnd = !shownBetween;
        std::atomic<bool> secondListed = false;
        CopyHooks hooks;
        hooks.beforeCopy = [&](const QString& name, const std::atomic<bool>& stop) {
            secondListed = name == "b.bnk";
            while (!firstMayEnd && !stop)
                QThread::msleep(5);
        };
        auto job = std::make_unique<ResModsCopyJob>(game.paths(), hooks,
                                                    QStringList{"audio_test", "second"});
        connect(job.get(), &ResModsCopyJob::progressed, &copy, &TFcopy::showProgress);
        int done = 0;
        connect(job.get(), &ResModsCopyJob::finished, &copy, [&] {
            ++done;
            copy.finish();
        });
        ResModsCopyThread thread;
        thread.start(std::move(job));
        if (shownBetween) {
            QTRY_VERIFY_WITH_TIMEOUT(copy.isVisible(), 10000);
            firstMayEnd = true;
        } else {
            // No event is handled here until the job is at the second folder.
            QElapsedTimer clock;
            clock.start();
            while (!secondListed && clock.elapsed() < 10000)
                QThread::msleep(5);
            QVERIFY(secondListed);
            QCOMPARE(watcher.shows, 0);
        }
        QTRY_COMPARE_WITH_TIMEOUT(done, 1, 10000);
        QCOMPARE(watcher.shows, 1);
        QVERIFY(!copy.isVisible());
        QCOMPARE(game.read(game.resModsDir() + "audio_test/a.bnk"), QByteArray("game a.bnk"));
        QCOMPARE(game.read(game.resModsDir() + "second/b.bnk"), QByteArray("game b.bnk"));
    }

    void closingDuringTheCopyEndsAtOnce() {
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk"})
            game.write("res/audio_test/" + QString(name), QByteArray(1 << 20, 'x'));
        Gate gate;
        StartupOptions options = optionsFor(game);
        gate.install(options);
        Program app(options);
        QSignalSpy finished(&app, &Program::finished);
        QSignalSpy done(&app, &Program::copyDone);
        app.show();
        QTRY_COMPARE_WITH_TIMEOUT(gate.seen().size(), 1, 10000);
        QTRY_VERIFY(app.copyWindow().isVisible());

        // What the window manager's close does; the program's own buttons are disabled.
        QElapsedTimer clock;
        clock.start();
        app.mainWindow().close();
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.constFirst().constFirst().toInt(), 0);
        QVERIFY2(clock.elapsed() < 1000, "closing waited for the copy");
        QCOMPARE(gate.seen().size(), 1);
        QVERIFY(entries(target(game)).isEmpty());
        // The cancelled job's last reports come after the close, and are dropped: the progress
        // window stays closed and the copy's end lets no one in.
        QTest::qWait(100);
        QVERIFY(!app.copyWindow().isVisible());
        QVERIFY(done.isEmpty());
    }

    // A file too large to copy before the player gives up: closing cancels the copy inside
    // the file, returns soon and leaves nothing under the file's name.
    void closingDuringALongCopyCancelsIt() {
        GameFolder game;
        game.write("res/audio_test/a.bnk", "game a.bnk");
        {
            // Sparse: it takes no room in the game's folder, but its copy would take long.
            QFile big(game.gameDir() + "res/audio_test/big.bnk");
            QVERIFY(big.open(QIODevice::WriteOnly));
            QVERIFY(big.resize(qint64(16) << 30));
        }
        Program app(optionsFor(game));
        const QLabel* caption = control<QLabel>(app.copyWindow(), "lbl_copy");
        QSignalSpy finished(&app, &Program::finished);
        app.show();
        QTRY_COMPARE_WITH_TIMEOUT(caption->text(), "Copying audio_test/big.bnk", 10000);

        QElapsedTimer clock;
        clock.start();
        app.mainWindow().close();
        QCOMPARE(finished.size(), 1);
        QVERIFY2(clock.elapsed() < 2000, "closing waited past its limit");
        QVERIFY(!entries(target(game)).contains("big.bnk"));
        for (const QString& entry : entries(target(game)))
            QCOMPARE(game.read(game.resModsDir() + "audio_test/" + entry),
                     QByteArray("game a.bnk"));
    }

    // A copy that does not stop when asked, as one stuck in a system call on a hung drive:
    // closing waits its limit and then ends the program at once, with a failure code. The
    // program here is this test itself, run again with the stuck copy.
    void closingWithAStuckCopyEndsTheProgram() {
        if (const QString gameDir = qEnvironmentVariable("VELTRAM_STUCK_COPY_GAME");
            !gameDir.isEmpty()) {
            StartupOptions options;
            options.gameDir = gameDir;
            options.installationPlaces = {};
            options.copyHooks.beforeCopy = [](const QString&, const std::atomic<bool>&) {
                QThread::sleep(60);
            };
            Program app(options);
            app.show();
            QTRY_VERIFY_WITH_TIMEOUT(app.copyWindow().isVisible(), 10000);
            app.mainWindow().close();
            // Still here: the program did not end.
            std::_Exit(3);
        }
        GameFolder game;
        game.write("res/audio_test/a.bnk", "game a.bnk");
        QProcess program;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("VELTRAM_STUCK_COPY_GAME", game.gameDir());
        // What the program cannot clean up when it ends at once stays inside the game folder.
        for (const char* name : {"TMPDIR", "TMP", "TEMP"})
            env.insert(name, game.gameDir());
        program.setProcessEnvironment(env);
        QElapsedTimer clock;
        clock.start();
        program.start(QCoreApplication::applicationFilePath(),
                      {"closingWithAStuckCopyEndsTheProgram"});
        QVERIFY(program.waitForFinished(30000));
        const QByteArray output = program.readAllStandardOutput();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        // Neither a failed check nor the end of the test run: the close ended the program.
        QVERIFY2(!output.contains("FAIL!") && !output.contains("Totals:"), output.constData());
        QCOMPARE(program.exitCode(), EXIT_FAILURE);
        QVERIFY2(clock.elapsed() < 15000, "the program waited for the stuck copy");
        QVERIFY(entries(target(game)).isEmpty());
    }

    // The real program killed with SIGKILL at random moments of its copy, trial after trial:
    // whatever stands under a game file's name in res_mods is the whole file. The trials are
    // 20 here; bench/kill-during-copy runs 200 through VELTRAM_COPY_KILL_TRIALS.
    void killedProgramLeavesNoPartialFile() {
        const int trials = qEnvironmentVariableIsSet("VELTRAM_COPY_KILL_TRIALS")
                               ? qEnvironmentVariableIntValue("VELTRAM_COPY_KILL_TRIALS")
                               : 20;
        GameFolder game;
        // Each file its own bytes, so that a mix-up shows as well as a short file.
        QList<QByteArray> bytes;
        const QStringList names{"one.bnk",  "two.bnk", "three.bnk", "four.bnk",
                                "five.bnk", "six.bnk", "seven.bnk", "eight.bnk"};
        for (int i = 0; i < names.size(); ++i) {
            QByteArray file(8 << 20, Qt::Uninitialized);
            for (qsizetype at = 0; at < file.size(); ++at)
                file[at] = char(at * (i + 3) + (at >> 12));
            game.write("res/audio_test/" + names[i], file);
            bytes << file;
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_QPA_PLATFORM", "offscreen");
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        qInfo("random seed %u", seed);

        int interrupted = 0;
        for (int trial = 1; trial <= trials; ++trial) {
            QVERIFY(QDir(target(game)).removeRecursively());
            QProcess program;
            program.setWorkingDirectory(game.gameDir());
            program.setProcessEnvironment(env);
            program.start(QStringLiteral(VELTRAM_EXE), {});
            QVERIFY(program.waitForStarted());

            // Killed at a random moment after the first source file was opened.
            QElapsedTimer clock;
            clock.start();
            while (!copying(program.processId(), game) && clock.elapsed() < 60000 &&
                   program.state() == QProcess::Running)
                QThread::usleep(200);
            QThread::usleep(random.bounded(20000u));
            program.kill();
            QVERIFY(program.waitForFinished());

            int whole = 0;
            for (const QString& entry : entries(target(game))) {
                const qsizetype index = names.indexOf(entry);
                if (index < 0) {
                    // Only the fallback's temporary name may stand beside the copies.
                    QVERIFY2(entry.endsWith(".veltram-partial"),
                             qPrintable("trial " + QString::number(trial) + ": " + entry));
                    continue;
                }
                QVERIFY2(
                    game.read(game.resModsDir() + "audio_test/" + entry) == bytes[index],
                    qPrintable("trial " + QString::number(trial) + ": " + entry + " is not whole"));
                ++whole;
            }
            if (whole < names.size())
                ++interrupted;
        }
        qInfo("%d of %d trials killed the program before its copy was complete", interrupted,
              trials);
        if (interrupted == 0)
            QSKIP("every copy ended before it could be interrupted");
    }
};

QTEST_MAIN(TestCopyWindow)
#include "tst_copywindow.moc"
