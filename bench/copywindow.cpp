// How the copy window behaves during a long copy: the copy worker and its progress window, on
// a generated res/audio_test of N files of 4 KiB, with a stand-in main window.
//   veltram-bench-copy-window [files ...]      (default: 1000 10000)
// For each size it prints the copy time per file, how often the progress bar moved, the gaps
// between its moves, and the longest the GUI thread went without running a 10 ms timer.
#include "copy/copyworker.h"
#include "dialogs/tfcopy.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

double percentile(QList<qint64> values, double p) {
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const auto index = static_cast<qsizetype>(p * static_cast<double>(values.size() - 1));
    return static_cast<double>(values.at(index)) / 1e6;
}

void run(int files) {
    QTemporaryDir game;
    const QString source = game.filePath(QStringLiteral("res/audio_test"));
    QDir().mkpath(source);
    QDir().mkpath(game.filePath(QStringLiteral("res_mods/1.13.0.1")));
    const QByteArray bytes(4096, 'x');
    for (int i = 0; i < files; ++i) {
        QFile file(source + QStringLiteral("/sound_%1.bnk").arg(i, 5, 10, QLatin1Char('0')));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(file.fileName()));
    }
    veltram::GamePaths paths;
    paths.GameDir = game.path() + QLatin1Char('/');
    paths.ResModsDir = QStringLiteral("res_mods/1.13.0.1/");

    QWidget mainWindow;
    mainWindow.setFixedSize(835, 890);
    mainWindow.setEnabled(false);
    mainWindow.show();
    TFcopy copy;

    QElapsedTimer clock;
    QList<qint64> moves;
    QList<qint64> gaps;
    qint64 lastBeat = 0;
    qint64 longestStall = 0;
    bool shown = false;
    QObject::connect(copy.findChild<QProgressBar*>(QStringLiteral("pb_copy")),
                     &QProgressBar::valueChanged, &copy, [&] {
                         moves.append(clock.nsecsElapsed());
                         shown = shown || copy.isVisible();
                     });
    QTimer heartbeat;
    heartbeat.setInterval(10);
    heartbeat.setTimerType(Qt::PreciseTimer);
    QObject::connect(&heartbeat, &QTimer::timeout, &copy, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestStall = std::max(longestStall, now - lastBeat);
        lastBeat = now;
    });
    // Wired as the program wires its copy, but for the window's place.
    auto job = std::make_unique<veltram::ResModsCopyJob>(paths);
    QObject::connect(job.get(), &veltram::ResModsCopyJob::progressed, &copy, &TFcopy::showProgress);
    QObject::connect(job.get(), &veltram::ResModsCopyJob::finished, &copy, [&] {
        mainWindow.setEnabled(true);
        copy.finish();
        QCoreApplication::exit(0);
    });
    veltram::ResModsCopyThread thread;

    clock.start();
    heartbeat.start();
    thread.start(std::move(job));
    QApplication::exec();
    const qint64 total = clock.nsecsElapsed();
    for (qsizetype i = 1; i < moves.size(); ++i)
        gaps.append(moves.at(i) - moves.at(i - 1));

    const qsizetype copied = QDir(game.filePath(QStringLiteral("res_mods/1.13.0.1/audio_test")))
                                 .entryList(QDir::Files)
                                 .size();
    std::printf("%6d files: %7.1f ms (%.3f ms a file), %lld copied, window %s, "
                "%lld bar moves, gap median %.1f / p95 %.1f / max %.1f ms, "
                "longest GUI stall %.1f ms\n",
                files, static_cast<double>(total) / 1e6, static_cast<double>(total) / 1e6 / files,
                static_cast<long long>(copied), shown ? "shown" : "never shown",
                static_cast<long long>(moves.size()), percentile(gaps, 0.5), percentile(gaps, 0.95),
                percentile(gaps, 1.0), static_cast<double>(longestStall) / 1e6);
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QList<int> sizes;
    for (const QString& argument : QCoreApplication::arguments().mid(1))
        sizes.append(argument.toInt());
    if (sizes.isEmpty())
        sizes = {1000, 10000};
    for (const int files : sizes)
        run(files);
    return 0;
}
