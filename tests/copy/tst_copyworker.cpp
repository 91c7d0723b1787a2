/*
 * Runs the copy worker on throw-away game folders and checks what it leaves behind. Most tests
 * fill a Game with source files, call RunResModsCopy on the test's own thread, then compare the
 * CopyProgress it filled with the files in the target folder. CopyHooks lets a test step in just
 * before a file is copied, which gives cancelling a fixed moment. The last test runs the same job
 * through ResModsCopyThread, so there the progress is read under its lock.
 */
#include "copy/copyworker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace veltram;

namespace {

// A game folder with res/ and a res_mods version folder, for the worker alone.
class Game {
public:
    // GameDir ends with a slash and ResModsDir is relative to it. Neither res/ nor res_mods/ is
    // created here, so a test that writes nothing runs against a missing source folder.
    Game() {
        paths.GameDir = dir.path() + QLatin1Char('/');
        paths.ResModsDir = QStringLiteral("res_mods/1.13.0.1/");
    }
    // Without a name this gives the folder itself with its closing slash; target() works the same
    // way.
    QString source(const QString& name = {}) const {
        return dir.path() + QStringLiteral("/res/audio_test/") + name;
    }
    QString target(const QString& name = {}) const {
        return dir.path() + QStringLiteral("/res_mods/1.13.0.1/audio_test/") + name;
    }
    // Creates the parent folders too, so writing one target file also brings the target folder
    // into being. Failure ends the program, because a QVERIFY in here would return from this
    // helper and let the test go on.
    static void write(const QString& path, const QByteArray& bytes) {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
    }
    // The marker text keeps a file that cannot be opened apart from an empty one when contents are
    // compared.
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Lists folders and hidden files as well, so a copied subfolder or a leftover would show up. A
    // missing folder gives the same empty list as an empty one.
    QStringList targetEntries() const {
        return QDir(target()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                        QDir::Name);
    }

    // Deletes the whole tree when the Game goes out of scope.
    QTemporaryDir dir;
    GamePaths paths;
};

} // namespace

class TestCopyWorker : public QObject {
    Q_OBJECT

private slots:
    // What the worker leaves behind: the shared state and the target folder.
    void runsToDone_data() {
        // A source name ending in a slash stands for a folder. The total column counts the files
        // still to be copied, and an empty targetAfter means that the target folder must not exist
        // at all.
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("targetAfter");

        QTest::newRow("no source folder") << QStringList{} << QStringList{} << 0 << QStringList{};
        // Making sub/ also makes the source folder around it, which then exists but holds no file
        // of its own.
        QTest::newRow("empty source folder")
            << QStringList{"sub/"} << QStringList{} << 0 << QStringList{};
        QTest::newRow("every copy present")
            << QStringList{"a.bnk", "b.bnk"} << QStringList{"a.bnk", "b.bnk"} << 0
            << QStringList{"a.bnk", "b.bnk"};
        // Three sources less the one already in place leave a total of 2.
        QTest::newRow("three files, one present")
            << QStringList{"a.bnk", "b.bnk", "c.bnk"} << QStringList{"b.bnk"} << 2
            << QStringList{"a.bnk", "b.bnk", "c.bnk"};
        QTest::newRow("subfolders are not copied") << QStringList{"a.bnk", "sub/deep.bnk", "sub/"}
                                                   << QStringList{} << 1 << QStringList{"a.bnk"};
        QTest::newRow("hidden files are copied")
            << QStringList{".hidden"} << QStringList{} << 1 << QStringList{".hidden"};
    }
    void runsToDone() {
        QFETCH(QStringList, sources);
        QFETCH(QStringList, present);
        QFETCH(int, total);
        QFETCH(QStringList, targetAfter);
        Game game;
        for (const QString& name : sources) {
            if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(game.source(name)));
            else
                Game::write(game.source(name), "game " + name.toUtf8());
        }
        // Other bytes than the source's, so that overwriting an existing copy would be noticed
        // below.
        for (const QString& name : present)
            Game::write(game.target(name), "already here");

        CopyProgress progress;
        RunResModsCopy(game.paths, progress);

        // The worker has returned on this same thread, so the fields are read without the lock.
        // CopyDone is expected even when there was nothing to copy.
        QVERIFY(progress.CopyDone);
        QCOMPARE(progress.CopyShowState, total > 0 ? 1 : 0);
        QCOMPARE(progress.CopyTotal, total);
        QCOMPARE(progress.CopiedCount, total);
        // The entry list cannot tell a missing folder from an empty one, so existence is checked
        // on its own: with nothing to copy, the folder must not be created.
        QCOMPARE(QFileInfo::exists(game.target()), !targetAfter.isEmpty());
        QCOMPARE(game.targetEntries(), targetAfter);
        // In the row with one copy present, b.bnk must still read "already here", while a.bnk
        // reads "game a.bnk".
        for (const QString& name : targetAfter)
            QCOMPARE(Game::read(game.target(name)),
                     present.contains(name) ? QByteArray("already here") : "game " + name.toUtf8());
    }

    void sourceFolderUsesSlashAsDelimiter() {
        // The expected folders carry no closing slash, unlike those from Game::source() and
        // Game::target().
        GamePaths paths{QStringLiteral("C:/Games/WoT/"), QStringLiteral("res_mods/1.13.0.1/"), {}};
        QCOMPARE(SourceFolder(paths, QStringLiteral("audio_test")),
                 QStringLiteral("C:/Games/WoT/res/audio_test"));
        QCOMPARE(TargetFolder(paths, QStringLiteral("audio_test")),
                 QStringLiteral("C:/Games/WoT/res_mods/1.13.0.1/audio_test"));
    }

    void largeFileArrivesWhole() {
        Game game;
        QByteArray big(20 << 20, Qt::Uninitialized);
        // The first term repeats every 256 bytes and the second grows by one per 4096 bytes, so
        // neighbouring blocks differ: byte 0 is 0 and byte 4096 is 1. A block written twice in a
        // row would not match.
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char(i * 7 + i / 4096);
        Game::write(game.source("big.bnk"), big);
        CopyProgress progress;
        RunResModsCopy(game.paths, progress);
        QVERIFY(Game::read(game.target("big.bnk")) == big);
    }

    void uncopyableFileIsSkippedAndListedAgain() {
        Game game;
        Game::write(game.source("a.bnk"), "a");
        Game::write(game.source("c.bnk"), "c");
#ifdef Q_OS_WIN
        // A file that cannot be opened: another program holds it open and shares nothing.
        Game::write(game.source("b.bnk"), "b");
        const HANDLE held =
            CreateFileW(reinterpret_cast<LPCWSTR>(game.source("b.bnk").utf16()), GENERIC_READ, 0,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        // CreateFileW reports failure with this value, not with null.
        QVERIFY(held != INVALID_HANDLE_VALUE);
        // Declared after game, so the handle is closed before the temporary folder is deleted;
        // Windows would refuse to delete the file while it is held this way. It also runs when a
        // check returns early.
        const auto release = qScopeGuard([held] { CloseHandle(held); });
#else
        // A file that cannot be opened: a link whose file is gone.
        QVERIFY(QDir().mkpath(game.source()));
        QVERIFY(QFile::link(game.dir.filePath("gone.bnk"), game.source("b.bnk")));
#endif

        CopyProgress progress;
        RunResModsCopy(game.paths, progress);
        QVERIFY(progress.CopyDone);
        QCOMPARE(progress.CopyTotal, 3);
        // A file that could not be copied still counts as dealt with, so the count reaches the
        // total although two files arrived.
        QCOMPARE(progress.CopiedCount, 3);
        QCOMPARE(game.targetEntries(), QStringList({"a.bnk", "c.bnk"}));
        // The skipped file is still absent from the target, so a later look for missing files
        // finds it again.
        QCOMPARE(CollectMissingFiles(game.source(), game.target()),
                 QStringList{game.source("b.bnk")});
    }

    void uncreatableTargetFolderStillEnds() {
        Game game;
        Game::write(game.source("a.bnk"), "a");
        // A file stands where the target folder belongs.
        Game::write(game.target().chopped(1), "in the way");
        CopyProgress progress;
        RunResModsCopy(game.paths, progress);
        QVERIFY(progress.CopyDone);
        // Nothing could be copied, yet the count still reaches the total of one.
        QCOMPARE(progress.CopiedCount, 1);
        QVERIFY(QFileInfo(game.target().chopped(1)).isFile());
    }

    void cancelLeavesNoFileUnderItsName() {
        Game game;
        for (const char* name : {"a.bnk", "b.bnk", "c.bnk"})
            Game::write(game.source(name), QByteArray(3 << 20, 'x'));
        CopyProgress progress;
        QStringList started;
        CopyHooks hooks;
        // Called with the bare file name before a file is copied. The second call sets the flag,
        // so the first file is finished and the second starts already cancelled.
        hooks.beforeCopy = [&](const QString& name, const std::atomic<bool>&) {
            started << name;
            if (started.size() == 2)
                progress.cancelled = true;
        };
        RunResModsCopy(game.paths, progress, hooks);

        QVERIFY(progress.CopyDone);
        // The third file must not even reach the hook. The test takes the first name from the
        // list, so it does not depend on the order of copying.
        QCOMPARE(started.size(), 2);
        // Only the file finished before the cancel stands, whole; nothing partial is left.
        QCOMPARE(game.targetEntries(), QStringList{started[0]});
        QCOMPARE(Game::read(game.target(started[0])).size(), 3 << 20);
    }

    void staleTemporaryFileDoesNotStopTheCopy() {
        Game game;
        Game::write(game.source("a.bnk"), "fresh");
        // Longer than "fresh" on purpose: if the old bytes were written over without being cut
        // off, their tail would end up in a.bnk.
        Game::write(game.target("a.bnk.veltram-partial"), "left by a killed copy, longer");
        CopyProgress progress;
        RunResModsCopy(game.paths, progress);
        QCOMPARE(Game::read(game.target("a.bnk")), QByteArray("fresh"));
    }

    void threadStopsOnRequest() {
        Game game;
        for (const char* name : {"a.bnk", "b.bnk"})
            Game::write(game.source(name), "x");
        CopyHooks hooks;
        // Set on the worker's thread and read on this one, hence atomic. The hook refers to it, so
        // it is declared before the thread and outlives it.
        std::atomic<bool> held{false};
        // Holds the worker at the first file until it is asked to stop.
        hooks.beforeCopy = [&](const QString&, const std::atomic<bool>& cancelled) {
            held = true;
            while (!cancelled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
        ResModsCopyThread thread;
        const std::shared_ptr<CopyProgress> progress = thread.start(game.paths, hooks);
        // Waits until the worker is inside the hook; otherwise the stop could come before the copy
        // had begun.
        QTRY_VERIFY(held.load());
        QVERIFY(thread.stop(std::chrono::seconds(5)));
        std::lock_guard guard(progress->lock);
        QVERIFY(progress->CopyDone);
        QVERIFY(game.targetEntries().isEmpty());
    }
};

// Needs no display, as it runs on QCoreApplication. The include below supplies the meta-object
// code for a Q_OBJECT class defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCopyWorker)
#include "tst_copyworker.moc"
