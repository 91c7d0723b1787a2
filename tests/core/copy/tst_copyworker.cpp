#include "copy/copyfile.h"
#include "copy/copyworker.h"
#include "support/gamefolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTest>
#include <cstring>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace veltram;

namespace {

// The mirrored folder: the game's own files, and their copies below res_mods.
const QString Source = QStringLiteral("res/audio_test/");
const QString Target = GameFolder::resModsDir() + QStringLiteral("audio_test/");

// The full path of a file of the source or the target folder; without a name, the folder's.
QString sourceOf(const GameFolder& game, const QString& name = {}) {
    return game.gameDir() + Source + name;
}
QString targetOf(const GameFolder& game, const QString& name = {}) {
    return game.gameDir() + Target + name;
}

QStringList targetEntries(const GameFolder& game) {
    return QDir(targetOf(game))
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}

// What a job reported when run on the test's own thread.
struct Reports {
    // (copied, total) of every progress report, in order.
    QList<std::pair<int, int>> counts;
    QString caption;
    int finished = 0;
};

Reports runJob(ResModsCopyJob& job) {
    Reports reports;
    QObject::connect(&job, &ResModsCopyJob::progressed,
                     [&reports](const QString& caption, int copied, int total) {
                         reports.counts.append({copied, total});
                         reports.caption = caption;
                     });
    QObject::connect(&job, &ResModsCopyJob::finished, [&reports] { ++reports.finished; });
    job.run();
    QObject::disconnect(&job, nullptr, nullptr, nullptr);
    return reports;
}

Reports runJob(const GamePaths& paths, const CopyHooks& hooks = {},
               const QStringList& folders = MirroredFolders) {
    ResModsCopyJob job(paths, hooks, folders);
    return runJob(job);
}

#ifdef Q_OS_UNIX

// Puts an entry of the given kind at path: "fifo", "socket", "folder", or "link:" followed by
// what the link points to (relative links point beside path).
void makeEntry(const QString& path, const QString& kind) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QByteArray name = QFile::encodeName(path);
    bool made = false;
    if (kind == "fifo") {
        made = ::mkfifo(name.constData(), 0644) == 0;
    } else if (kind == "socket") {
        // A socket file stays after its descriptor is closed.
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (static_cast<std::size_t>(name.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            made =
                fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0)
                ::close(fd);
        }
    } else if (kind == "folder") {
        made = QDir().mkpath(path);
    } else if (kind.startsWith("link:")) {
        made = ::symlink(QFile::encodeName(kind.mid(5)).constData(), name.constData()) == 0;
    }
    if (!made)
        qFatal("cannot make %s as %s", qPrintable(path), qPrintable(kind));
}

// Runs the job on its own thread and waits for it. A job that does not end in time is
// stopped: asked to cancel, and every FIFO in the source folder gets a writer so that a blocked
// open returns. False when it had to be stopped.
bool copyEndsInTime(const GameFolder& game, std::chrono::seconds limit,
                    const CopyHooks& hooks = {}) {
    ResModsCopyThread thread;
    auto job = std::make_unique<ResModsCopyJob>(game.paths(), hooks);
    ResModsCopyJob& running = *job;
    QObject here;
    bool ended = false;
    QObject::connect(
        job.get(), &ResModsCopyJob::finished, &here, [&ended] { ended = true; },
        Qt::QueuedConnection);
    thread.start(std::move(job));
    if (QTest::qWaitFor([&ended] { return ended; }, static_cast<int>(limit.count() * 1000)))
        return true;
    running.cancel();
    const QStringList names = QDir(sourceOf(game)).entryList(QDir::System | QDir::Hidden);
    for (const QString& name : names) {
        const int fd = ::open(QFile::encodeName(sourceOf(game, name)).constData(),
                              O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0)
            ::close(fd);
    }
    (void)thread.stop(std::chrono::seconds(10));
    return false;
}

// Long enough for a loaded machine to copy a few small files; a worker stuck on a FIFO or
// reading /dev/zero runs into it.
constexpr std::chrono::seconds CopyLimit(30);

#endif

} // namespace

class TestCopyWorker : public QObject {
    Q_OBJECT

private slots:
    // What the worker leaves behind: the shared state and the target folder.
    void runsToDone_data() {
        QTest::addColumn<QStringList>("sources");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("total");
        QTest::addColumn<QStringList>("targetAfter");

        QTest::newRow("no source folder") << QStringList{} << QStringList{} << 0 << QStringList{};
        QTest::newRow("empty source folder")
            << QStringList{"sub/"} << QStringList{} << 0 << QStringList{};
        QTest::newRow("every copy present")
            << QStringList{"a.bnk", "b.bnk"} << QStringList{"a.bnk", "b.bnk"} << 0
            << QStringList{"a.bnk", "b.bnk"};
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
        GameFolder game;
        for (const QString& name : sources) {
            if (name.endsWith('/'))
                QVERIFY(QDir().mkpath(sourceOf(game, name)));
            else
                game.write(Source + name, "game " + name.toUtf8());
        }
        for (const QString& name : present)
            game.write(Target + name, "already here");

        const Reports reports = runJob(game.paths());

        QCOMPARE(reports.finished, 1);
        // Only something to copy is reported, and so asks for the progress window.
        QCOMPARE(reports.counts.isEmpty(), total == 0);
        if (total > 0)
            QCOMPARE(reports.counts.constLast(), std::pair(total, total));
        QCOMPARE(QFileInfo::exists(targetOf(game)), !targetAfter.isEmpty());
        QCOMPARE(targetEntries(game), targetAfter);
        for (const QString& name : targetAfter)
            QCOMPARE(game.read(Target + name),
                     present.contains(name) ? QByteArray("already here") : "game " + name.toUtf8());
    }

    // Each folder with files to copy counts from nought to its own total; the caption names
    // the last file until the next folder's first.
    void everyFolderCountsItsOwnFiles() {
        GameFolder game;
        game.write(Source + "a.bnk", "game a.bnk");
        game.write(Source + "b.bnk", "game b.bnk");
        QVERIFY(QDir().mkpath(game.gameDir() + "res/empty"));
        game.write("res/second/c.bnk", "game c.bnk");
        QStringList captions;
        ResModsCopyJob job(game.paths(), {}, {"audio_test", "empty", "second"});
        QObject::connect(&job, &ResModsCopyJob::progressed,
                         [&captions](const QString& caption, int, int) { captions << caption; });
        const Reports reports = runJob(job);
        QCOMPARE(reports.finished, 1);
        const qsizetype second = reports.counts.indexOf(std::pair(0, 1));
        QVERIFY(second > 0);
        QCOMPARE(reports.counts[second - 1], std::pair(2, 2));
        QCOMPARE(reports.counts.constLast(), std::pair(1, 1));
        QVERIFY(captions[second].startsWith("Copying audio_test/"));
        QCOMPARE(captions.constLast(), "Copying second/c.bnk");
        QCOMPARE(game.read(GameFolder::resModsDir() + "second/c.bnk"), QByteArray("game c.bnk"));
    }

    void sourceFolderUsesSlashAsDelimiter() {
        GamePaths paths{QStringLiteral("C:/Games/WoT/"), QStringLiteral("res_mods/1.13.0.1/"), {}};
        QCOMPARE(sourceFolder(paths, QStringLiteral("audio_test")),
                 QStringLiteral("C:/Games/WoT/res/audio_test"));
        QCOMPARE(targetFolder(paths, QStringLiteral("audio_test")),
                 QStringLiteral("C:/Games/WoT/res_mods/1.13.0.1/audio_test"));
    }

    void largeFileArrivesWhole() {
        GameFolder game;
        QByteArray big(20 << 20, Qt::Uninitialized);
        for (qsizetype i = 0; i < big.size(); ++i)
            big[i] = char(i * 7 + i / 4096);
        game.write(Source + "big.bnk", big);
        QCOMPARE(runJob(game.paths()).finished, 1);
        QVERIFY(game.read(Target + "big.bnk") == big);
    }

    void uncopyableFileIsSkippedAndListedAgain() {
        GameFolder game;
        game.write(Source + "a.bnk", "a");
        game.write(Source + "c.bnk", "c");
#ifdef Q_OS_WIN
        // A file that cannot be opened: another program holds it open and shares nothing.
        game.write(Source + "b.bnk", "b");
        const HANDLE held =
            CreateFileW(reinterpret_cast<LPCWSTR>(sourceOf(game, "b.bnk").utf16()), GENERIC_READ, 0,
                        nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        QVERIFY(held != INVALID_HANDLE_VALUE);
        const auto release = qScopeGuard([held] { CloseHandle(held); });
#else
        // A file that cannot be opened: a link whose file is gone.
        QVERIFY(QDir().mkpath(sourceOf(game)));
        QVERIFY(QFile::link(game.gameDir() + "gone.bnk", sourceOf(game, "b.bnk")));
#endif

        const Reports reports = runJob(game.paths());
        QCOMPARE(reports.finished, 1);
        QCOMPARE(reports.counts.constLast(), std::pair(3, 3));
        QCOMPARE(targetEntries(game), QStringList({"a.bnk", "c.bnk"}));
        QCOMPARE(CollectMissingFiles(sourceOf(game), targetOf(game)),
                 QStringList{sourceOf(game, "b.bnk")});
    }

    // Another program puts a file under a copy's name between the listing and the copy, and on
    // Windows holds it open sharing nothing: that file is left as the other program has it,
    // the rest is copied and no partial file stays.
    void targetTakenMeanwhileIsLeftAlone() {
        GameFolder game;
        game.write(Source + "a.bnk", "a");
        game.write(Source + "b.bnk", "ours");
        game.write(Source + "c.bnk", "c");
        QVERIFY(QDir().mkpath(targetOf(game)));
#ifdef Q_OS_WIN
        HANDLE held = INVALID_HANDLE_VALUE;
        const auto release = qScopeGuard([&held] {
            if (held != INVALID_HANDLE_VALUE)
                CloseHandle(held);
        });
#endif
        CopyHooks hooks;
        hooks.beforeCopy = [&](const QString& name, const std::atomic<bool>&) {
            if (name != "b.bnk")
                return;
            game.write(Target + "b.bnk", "theirs");
#ifdef Q_OS_WIN
            held = CreateFileW(reinterpret_cast<LPCWSTR>(targetOf(game, "b.bnk").utf16()),
                               GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
#endif
        };
        const Reports reports = runJob(game.paths(), hooks);
        QCOMPARE(reports.finished, 1);
        QCOMPARE(reports.counts.constLast(), std::pair(3, 3));
#ifdef Q_OS_WIN
        QVERIFY(held != INVALID_HANDLE_VALUE);
        CloseHandle(held);
        held = INVALID_HANDLE_VALUE;
#endif
        QCOMPARE(targetEntries(game), QStringList({"a.bnk", "b.bnk", "c.bnk"}));
        QCOMPARE(game.read(Target + "b.bnk"), QByteArray("theirs"));
        QCOMPARE(game.read(Target + "c.bnk"), QByteArray("c"));
    }

    void uncreatableTargetFolderStillEnds() {
        GameFolder game;
        game.write(Source + "a.bnk", "a");
        // A file stands where the target folder belongs.
        game.write(Target.chopped(1), "in the way");
        const Reports reports = runJob(game.paths());
        QCOMPARE(reports.finished, 1);
        QCOMPARE(reports.counts.constLast(), std::pair(1, 1));
        QVERIFY(QFileInfo(targetOf(game).chopped(1)).isFile());
    }

    void cancelLeavesNoFileUnderItsName() {
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk", "c.bnk"})
            game.write(Source + name, QByteArray(3 << 20, 'x'));
        QStringList started;
        ResModsCopyJob* job = nullptr;
        CopyHooks hooks;
        hooks.beforeCopy = [&](const QString& name, const std::atomic<bool>&) {
            started << name;
            if (started.size() == 2)
                job->cancel();
        };
        ResModsCopyJob cancelled(game.paths(), hooks);
        job = &cancelled;
        const Reports reports = runJob(cancelled);

        QCOMPARE(reports.finished, 1);
        QCOMPARE(started.size(), 2);
        QCOMPARE(reports.counts.constLast().first, 1);
        // Only the file finished before the cancel stands, whole; nothing partial is left.
        QCOMPARE(targetEntries(game), QStringList{started[0]});
        QCOMPARE(game.read(Target + started[0]).size(), 3 << 20);
    }

    void staleTemporaryFileDoesNotStopTheCopy() {
        GameFolder game;
        game.write(Source + "a.bnk", "fresh");
        game.write(Target + "a.bnk.veltram-partial", "left by a killed copy, longer");
        QCOMPARE(runJob(game.paths()).finished, 1);
        QCOMPARE(game.read(Target + "a.bnk"), QByteArray("fresh"));
    }

    // Only regular files, or links to them, are copied. Whatever else stands in the game's
    // folder is skipped and never blocks the worker or floods the target.
    void onlyRegularFilesAreCopied_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("copied");

        QTest::newRow("FIFO") << "fifo" << false;
        QTest::newRow("socket") << "socket" << false;
        QTest::newRow("link to /dev/zero") << "link:/dev/zero" << false;
        QTest::newRow("link to /dev/null") << "link:/dev/null" << false;
        QTest::newRow("dangling link") << "link:gone.bnk" << false;
        QTest::newRow("link loop") << "link:special.bnk" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("link to a folder") << "link:/" << false;
        QTest::newRow("link to a FIFO") << "link:../../outside/pipe" << false;
        QTest::newRow("link to a regular file") << "link:../../outside/real" << true;
        QTest::newRow("link to a link to a regular file") << "link:../../outside/hop" << true;
    }
    void onlyRegularFilesAreCopied() {
#ifdef Q_OS_UNIX
        QFETCH(QString, kind);
        QFETCH(bool, copied);
        GameFolder game;
        game.write(Source + "a.bnk", "game a.bnk");
        game.write(Source + "z.bnk", "game z.bnk");
        // What the links of some rows point to, outside the game's folder.
        game.write("outside/real", "game real");
        makeEntry(game.gameDir() + "outside/hop", "link:real");
        makeEntry(game.gameDir() + "outside/pipe", "fifo");
        makeEntry(sourceOf(game, "special.bnk"), kind);

        QVERIFY2(copyEndsInTime(game, CopyLimit), "the worker did not end");

        const QStringList expected =
            copied ? QStringList{"a.bnk", "special.bnk", "z.bnk"} : QStringList{"a.bnk", "z.bnk"};
        QCOMPARE(targetEntries(game), expected);
        for (const QString& name : expected) {
            const QFileInfo copy(targetOf(game, name));
            QVERIFY2(!copy.isSymLink() && copy.isFile(), qPrintable(name + " is no plain file"));
        }
        QCOMPARE(game.read(Target + "a.bnk"), QByteArray("game a.bnk"));
        QCOMPARE(game.read(Target + "z.bnk"), QByteArray("game z.bnk"));
        if (copied)
            QCOMPARE(game.read(Target + "special.bnk"), QByteArray("game real"));
#else
        QSKIP("FIFOs, sockets and links of this kind are Unix things");
#endif
    }

    // The source changes its kind after the folder was listed, right before it is copied.
    void fileThatChangesKindIsSkipped_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("becomes a FIFO") << "fifo";
        QTest::newRow("becomes a socket") << "socket";
        QTest::newRow("becomes a link to /dev/zero") << "link:/dev/zero";
        QTest::newRow("becomes a folder") << "folder";
        QTest::newRow("becomes a dangling link") << "link:gone.bnk";
        QTest::newRow("disappears") << "";
    }
    void fileThatChangesKindIsSkipped() {
#ifdef Q_OS_UNIX
        QFETCH(QString, kind);
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk", "c.bnk"})
            game.write(Source + name, QByteArray("game ") + name);
        CopyHooks hooks;
        hooks.beforeCopy = [&](const QString& name, const std::atomic<bool>&) {
            if (name != "b.bnk")
                return;
            QFile::remove(sourceOf(game, name));
            if (!kind.isEmpty())
                makeEntry(sourceOf(game, name), kind);
        };
        QVERIFY2(copyEndsInTime(game, CopyLimit, hooks), "the worker did not end");
        QCOMPARE(targetEntries(game), QStringList({"a.bnk", "c.bnk"}));
        QCOMPARE(game.read(Target + "c.bnk"), QByteArray("game c.bnk"));
#else
        QSKIP("FIFOs, sockets and links of this kind are Unix things");
#endif
    }

    // A name that flips between a regular file and a FIFO while it is copied again and again
    // catches the worker between its look at the name and its open: every copy ends, and what
    // it leaves is the whole file or nothing.
    void fileFlippingKindDuringCopiesNeverBlocks() {
#ifdef Q_OS_UNIX
        GameFolder game;
        const QByteArray bytes(64 << 10, 'r');
        game.write(Source + "regular", bytes);
        makeEntry(sourceOf(game, "fifo"), "fifo");
        QVERIFY(QFile::copy(sourceOf(game, "regular"), sourceOf(game, "flip.bnk")));
        QVERIFY(QDir().mkpath(targetOf(game)));

        std::atomic<bool> stop{false};
        std::thread flipper([&] {
            const QByteArray flip = QFile::encodeName(sourceOf(game, "flip.bnk"));
            for (int i = 0; !stop; ++i) {
                // A new hard link of the next kind replaces the name in one step.
                const QByteArray kind =
                    QFile::encodeName(sourceOf(game, i % 2 ? "regular" : "fifo"));
                if (::link(kind.constData(), (kind + ".new").constData()) != 0 ||
                    ::rename((kind + ".new").constData(), flip.constData()) != 0)
                    qFatal("cannot flip the file");
                // The regular file stays longer, so that some copies get through.
                std::this_thread::sleep_for(std::chrono::microseconds(i % 2 ? 2000 : 200));
            }
        });

        const std::atomic<bool> notCancelled{false};
        int whole = 0;
        int skipped = 0;
        std::atomic<bool> done{false};
        std::thread copier([&] {
            // Until both ways have been taken often enough.
            for (int round = 0; (whole < 20 || skipped < 20) && !stop; ++round) {
                const QString target = targetOf(game, QStringLiteral("copy%1.bnk").arg(round));
                if (copyFileIntoPlace(sourceOf(game, "flip.bnk"), target, notCancelled))
                    ++whole;
                else
                    ++skipped;
            }
            done = whole >= 20 && skipped >= 20;
        });
        QElapsedTimer clock;
        clock.start();
        while (!done && clock.elapsed() < 60000)
            QTest::qWait(20);
        stop = true;
        flipper.join();
        if (!done) {
            // Frees a copy stuck on the FIFO before failing.
            const int fd = ::open(QFile::encodeName(sourceOf(game, "fifo")).constData(),
                                  O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0)
                ::close(fd);
        }
        copier.join();
        QVERIFY2(done, "a copy blocked");
        for (const QString& name : targetEntries(game))
            QVERIFY2(game.read(Target + name) == bytes, qPrintable(name + " is not whole"));
        QCOMPARE(targetEntries(game).size(), whole);
#else
        QSKIP("FIFOs are a Unix thing");
#endif
    }

    // On its thread the job is that thread's object, so that its reports reach a receiver of
    // the starting thread queued, in order, as the receiver's thread handles its events.
    void jobLivesOnTheThreadThatRunsIt() {
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk"})
            game.write(Source + name, "x");
        ResModsCopyJob* running = nullptr;
        std::atomic<bool> onItsThread{false};
        CopyHooks hooks;
        hooks.beforeCopy = [&](const QString&, const std::atomic<bool>&) {
            onItsThread = running->thread() == QThread::currentThread();
        };
        auto job = std::make_unique<ResModsCopyJob>(game.paths(), hooks);
        running = job.get();
        QObject here;
        QList<std::pair<int, int>> counts;
        bool elsewhere = false;
        bool ended = false;
        QObject::connect(job.get(), &ResModsCopyJob::progressed, &here,
                         [&](const QString&, int copied, int total) {
                             elsewhere = elsewhere || QThread::currentThread() != here.thread();
                             counts.append({copied, total});
                         });
        QObject::connect(job.get(), &ResModsCopyJob::finished, &here, [&] {
            elsewhere = elsewhere || QThread::currentThread() != here.thread();
            ended = true;
        });
        ResModsCopyThread thread;
        thread.start(std::move(job));
        QTRY_VERIFY_WITH_TIMEOUT(ended, 10000);
        QVERIFY(thread.stop(std::chrono::seconds(10)));
        QVERIFY(onItsThread.load());
        QVERIFY(!elsewhere);
        QCOMPARE(counts.constFirst(), std::pair(0, 2));
        QCOMPARE(counts.constLast(), std::pair(2, 2));
    }

    // Stopping asks the job to cancel and waits for it within the limit; a job that goes on
    // past the limit is reported, and the thread is still joined when it ends.
    void threadStops_data() {
        QTest::addColumn<int>("ignoresCancelMs");
        QTest::addColumn<bool>("stopped");
        QTest::newRow("at the request") << 0 << true;
        QTest::newRow("stuck past the limit") << 1500 << false;
    }
    void threadStops() {
        QFETCH(int, ignoresCancelMs);
        QFETCH(bool, stopped);
        GameFolder game;
        for (const char* name : {"a.bnk", "b.bnk"})
            game.write(Source + name, "x");
        std::atomic<bool> held{false};
        std::atomic<int> copies{0};
        CopyHooks hooks;
        // Holds the job at the first file until it is asked to stop, and then some more.
        hooks.beforeCopy = [&](const QString&, const std::atomic<bool>& cancelled) {
            ++copies;
            held = true;
            while (!cancelled)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            std::this_thread::sleep_for(std::chrono::milliseconds(ignoresCancelMs));
        };
        QElapsedTimer clock;
        {
            ResModsCopyThread thread;
            thread.start(std::make_unique<ResModsCopyJob>(game.paths(), hooks));
            QTRY_VERIFY(held.load());
            clock.start();
            QCOMPARE(thread.stop(std::chrono::milliseconds(200)), stopped);
            QVERIFY2(clock.elapsed() < 1000, "stopping waited past its limit");
        }
        // The thread is gone: the job ended before its object did.
        QCOMPARE(copies.load(), 1);
        QVERIFY(targetEntries(game).isEmpty());
        if (!stopped)
            QVERIFY(clock.elapsed() >= 1000);
    }
};

QTEST_GUILESS_MAIN(TestCopyWorker)
#include "tst_copyworker.moc"
