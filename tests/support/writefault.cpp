#include "support/writefault.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statfs.h>
#include <unistd.h>
#endif

namespace {

// Set in the child process that meets the fault.
const char* const FaultVariable = "VELTRAM_SAVE_FAULT";

#ifdef Q_OS_UNIX
// Runs in the child between fork and exec: a mount namespace of its own with a 256 KiB tmpfs
// over TMPDIR, gone when the child ends. Without root, a user namespace gives the right to
// mount. Only system calls: nothing else is safe here.
void mountSmallTmpfs(const char* where) {
    const uid_t uid = getuid();
    const gid_t gid = getgid();
    if (unshare(CLONE_NEWNS) != 0) {
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return;
        // "inside outside 1", formatted by hand: printf is no safe call between fork and exec.
        const auto writeMap = [](const char* path, unsigned id) {
            char digits[16];
            int count = 0;
            do {
                digits[count++] = char('0' + id % 10);
                id /= 10;
            } while (id != 0);
            char line[48];
            int length = 0;
            for (int copy = 0; copy < 2; ++copy) {
                for (int i = count - 1; i >= 0; --i)
                    line[length++] = digits[i];
                line[length++] = ' ';
            }
            line[length++] = '1';
            const int fd = open(path, O_WRONLY);
            if (fd >= 0) {
                [[maybe_unused]] const ssize_t n = write(fd, line, static_cast<size_t>(length));
                close(fd);
            }
        };
        const int fd = open("/proc/self/setgroups", O_WRONLY);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t n = write(fd, "deny", 4);
            close(fd);
        }
        writeMap("/proc/self/uid_map", uid);
        writeMap("/proc/self/gid_map", gid);
    }
    // Nothing mounted here may reach the parent's namespace.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        return;
    mount("tmpfs", where, "tmpfs", 0, "size=256k");
}

bool tempFolderIsSmallTmpfs() {
    struct statfs info {};
    const QByteArray path = QFile::encodeName(QDir::tempPath());
    return statfs(path.constData(), &info) == 0 && info.f_type == 0x01021994 &&
           static_cast<qint64>(info.f_blocks) * info.f_bsize <= 256 * 1024;
}

QString fillerFile() {
    return QDir::tempPath() + QStringLiteral("/filler");
}

// Writes into a filler file until the file system is full.
void fillFileSystem() {
    const int fd =
        open(QFile::encodeName(fillerFile()).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QVERIFY(fd >= 0);
    const QByteArray block(4096, 'x');
    while (write(fd, block.constData(), static_cast<size_t>(block.size())) > 0) {
    }
    const int error = errno;
    close(fd);
    QCOMPARE(error, ENOSPC);
}
#endif

} // namespace

bool ranInFaultChild(WriteFault fault) {
    if (fault == WriteFault::None || qEnvironmentVariableIsSet(FaultVariable))
        return false;
#ifndef Q_OS_UNIX
    QTest::qSkip("needs POSIX users, a file size limit and a tmpfs in a mount namespace", __FILE__,
                 __LINE__);
#else
    // Not root already: the row runs here.
    if (fault == WriteFault::NotRoot && geteuid() != 0)
        return false;
    QTemporaryDir mountPoint;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(FaultVariable, QStringLiteral("1"));
    if (fault == WriteFault::FullFileSystem) {
        env.insert(QStringLiteral("TMPDIR"), mountPoint.path());
        const QByteArray where = QFile::encodeName(mountPoint.path());
        child.setChildProcessModifier([where] { mountSmallTmpfs(where.constData()); });
    }
    if (fault == WriteFault::NotRoot) {
        // The user "nobody" of Debian and most systems. A failure leaves the child root, which
        // then skips the row.
        child.setChildProcessModifier([] {
            if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                return;
        });
        // Its own temporary files go where every user may write.
        env.insert(QStringLiteral("TMPDIR"), QStringLiteral("/tmp"));
        env.insert(QStringLiteral("HOME"), QStringLiteral("/tmp"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    }
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char(':') +
                 QString::fromLatin1(QTest::currentDataTag())});
    if (!child.waitForFinished(120000)) {
        QTest::qFail("the child process did not end", __FILE__, __LINE__);
        return true;
    }
    const QString output = QString::fromLocal8Bit(child.readAll());
    if (output.contains(QLatin1String("SKIP   : ")))
        QTest::qSkip(qPrintable(output.section(QStringLiteral("SKIP   : "), 1).section('\n', 0, 1)),
                     __FILE__, __LINE__);
    else if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        QTest::qFail(qPrintable(output), __FILE__, __LINE__);
#endif
    return true;
}

WriteFaultScope::~WriteFaultScope() {
    // A test that failed on the way leaves room behind it all the same.
    stop();
}

bool WriteFaultScope::start(qint64 maxFileSize) {
#ifndef Q_OS_UNIX
    Q_UNUSED(maxFileSize);
    QTest::qFail("write faults are made only on POSIX systems", __FILE__, __LINE__);
    return false;
#else
    if (fault_ == WriteFault::NotRoot) {
        if (geteuid() == 0) {
            QTest::qSkip("runs as root, and could not become the user \"nobody\"", __FILE__,
                         __LINE__);
            return false;
        }
        return true;
    }
    if (fault_ == WriteFault::FullFileSystem && !tempFolderIsSmallTmpfs()) {
        QTest::qSkip("no full file system: this user may not mount a tmpfs, in a user namespace "
                     "neither",
                     __FILE__, __LINE__);
        return false;
    }
    if (fault_ == WriteFault::FileSizeLimit) {
        rlimit limit{};
        if (getrlimit(RLIMIT_FSIZE, &limit) != 0) {
            QTest::qFail("getrlimit failed", __FILE__, __LINE__);
            return false;
        }
        previousLimit_ = limit.rlim_cur;
        // Past the limit a write fails with EFBIG instead of ending the process.
        std::signal(SIGXFSZ, SIG_IGN);
        limit.rlim_cur = static_cast<rlim_t>(maxFileSize);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            QTest::qFail("setrlimit failed", __FILE__, __LINE__);
            return false;
        }
    } else {
        fillFileSystem();
        if (QTest::currentTestFailed())
            return false;
    }
    on_ = true;
    return true;
#endif
}

void WriteFaultScope::stop() {
    if (!on_)
        return;
    on_ = false;
#ifdef Q_OS_UNIX
    if (fault_ == WriteFault::NotRoot)
        return;
    if (fault_ == WriteFault::FileSizeLimit) {
        rlimit limit{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &limit), 0);
        limit.rlim_cur = static_cast<rlim_t>(previousLimit_);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limit), 0);
    } else {
        QVERIFY(QFile::remove(fillerFile()));
    }
#endif
}
