// Times the res_mods copy worker against `cp -n` on the same generated folder, in one run:
//   veltram-bench-copy [data folder, default /tmp/veltram-bench] [rounds, default 7]
// The folder holds 2,000 files of 16 KiB and 8 files of 32 MiB; every round copies it into a
// fresh target, once with the worker and once with cp, alternating which goes first.
#include "copy/copyworker.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <unistd.h>

using namespace veltram;

namespace {

// The random words are written straight over the uninitialized bytes, so size must be a multiple
// of 4: 16 KiB takes 4,096 words. A short write ends the program.
void writeFile(const QString& path, qsizetype size, QRandomGenerator& random) {
    QByteArray bytes(size, Qt::Uninitialized);
    random.fillRange(reinterpret_cast<quint32*>(bytes.data()), size / 4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
        qFatal("cannot write %s", qPrintable(path));
}

void generate(const QString& source) {
    // A folder with exactly 2,000 + 8 files is reused as it stands. Only the count is checked, so
    // after a change to the sizes or contents below, delete the folder to have it made anew.
    if (QDir(source).entryList(QDir::Files).size() == 2008)
        return;
    std::printf("generating %s ...\n", qPrintable(source));
    QDir(source).removeRecursively();
    QDir().mkpath(source);
    // The fixed seed gives the same bytes each time the folder is generated.
    QRandomGenerator random(2021);
    for (int i = 0; i < 2000; ++i)
        writeFile(source + QStringLiteral("/small_%1.bnk").arg(i, 4, 10, QLatin1Char('0')),
                  16 << 10, random);
    for (int i = 0; i < 8; ++i)
        writeFile(source + QStringLiteral("/large_%1.bnk").arg(i), 32 << 20, random);
    ::sync();
}

double timeWorker(const GamePaths& paths) {
    ResModsCopyJob job(paths);
    int copied = 0;
    // Without a receiver object the lambda runs directly inside the emit, so copied holds the last
    // reported count once run() returns.
    QObject::connect(&job, &ResModsCopyJob::progressed,
                     [&copied](const QString&, int count, int) { copied = count; });
    QElapsedTimer clock;
    clock.start();
    job.run();
    const double seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
    if (copied != 2008)
        qFatal("the worker copied %d files", copied);
    return seconds;
}

double timeCp(const QString& source, const QString& target) {
    QStringList arguments{QStringLiteral("-n")};
    // No shell expands a pattern here, so each file is passed by name; the list is built before
    // the clock starts.
    for (const QString& name : QDir(source).entryList(QDir::Files, QDir::Unsorted))
        arguments << source + QLatin1Char('/') + name;
    arguments << target + QLatin1Char('/');
    QElapsedTimer clock;
    clock.start();
    // cp needs an existing folder as the target of many files, and fresh() has removed it; making
    // it counts towards cp's time.
    QDir().mkpath(target);
    QProcess cp;
    cp.start(QStringLiteral("cp"), arguments);
    if (!cp.waitForFinished(-1) || cp.exitCode() != 0)
        qFatal("cp failed");
    return static_cast<double>(clock.nsecsElapsed()) / 1e9;
}

// Takes a copy to sort and needs at least one value. An even count gives the mean of the middle
// two: 0.9, 1.0, 1.1, 1.2 gives 1.05.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QString data = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "/tmp/veltram-bench";
    // At least one round, even when the argument is not a number, so median() has a value to work
    // on.
    const int rounds = std::max(1, argc > 2 ? std::atoi(argv[2]) : 7);
    GamePaths paths;
    paths.GameDir = data + QStringLiteral("/game/");
    paths.ResModsDir = QStringLiteral("res_mods/1.13.0.1/");
    const QString source = sourceFolder(paths, MirroredFolders[0]);
    const QString workerTarget = targetFolder(paths, MirroredFolders[0]);
    const QString cpTarget = data + QStringLiteral("/cp-target");
    generate(source);

    auto fresh = [](const QString& folder) {
        // Flushing here keeps earlier writes and the removal itself out of the next timing.
        QDir(folder).removeRecursively();
        ::sync();
    };
    // One untimed round of each warms the page cache for both alike.
    fresh(workerTarget);
    timeWorker(paths);
    fresh(cpTarget);
    timeCp(source, cpTarget);

    std::vector<double> ratios;
    std::printf("round   worker s      cp s   ratio\n");
    for (int round = 0; round < rounds; ++round) {
        double ours = 0;
        double theirs = 0;
        for (int turn = 0; turn < 2; ++turn) {
            // Round 0 runs the worker first, round 1 cp first, and so on.
            if ((turn == 0) == (round % 2 == 0)) {
                fresh(workerTarget);
                ours = timeWorker(paths);
            } else {
                fresh(cpTarget);
                theirs = timeCp(source, cpTarget);
            }
        }
        // Compared within a round, so slow drift of the machine touches both sides; 1.5 s against
        // 2.0 s gives 0.750, below 1 when the worker is faster.
        ratios.push_back(ours / theirs);
        std::printf("%5d  %9.3f %9.3f  %6.3f\n", round + 1, ours, theirs, ours / theirs);
    }
    std::printf("median ratio worker / cp: %.3f\n", median(ratios));
    // Only the targets go; the source stays for the next start.
    fresh(workerTarget);
    fresh(cpTarget);
    return 0;
}
