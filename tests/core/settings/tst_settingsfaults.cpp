// The player's settings file against hostile content, refused saves and a killed save.
#include "settings/settingsdocument.h"
#include "support/gamefolder.h"
#include "support/writefault.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QStringConverter>
#include <QTest>
#include <QThread>
#include <QTranslator>
#include <cerrno>
#include <cstring>
#include <optional>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

using namespace veltram;

namespace {

// The fixture with extra content right inside its root element.
QByteArray withInside(const QByteArray& extra) {
    QByteArray xml = GameFolder::settingsFixture();
    const QByteArray root = "<VELTRAM.xml>";
    return xml.insert(xml.indexOf(root) + root.size(), extra);
}

QByteArray inUtf16(QStringConverter::Encoding encoding) {
    QStringEncoder encoder(encoding, QStringConverter::Flag::WriteBom);
    return encoder(QString::fromUtf8(GameFolder::settingsFixture()));
}

// Every file in the settings file's folder, hidden ones too.
QStringList filesBeside(const GameFolder& game) {
    return QDir(QFileInfo(game.settingsFile()).path())
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

// Makes a symbolic link to target; on Windows says why when the system cannot. On Windows
// QFile::link makes a shell shortcut, which the file system does not follow, so the link is made
// directly: Windows makes it only in developer mode or for an administrator, and Wine reports
// success without making anything.
std::optional<QString> makeSymbolicLink(const QString& target, const QString& link) {
#ifdef Q_OS_WIN
#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif
    const std::wstring from = QDir::toNativeSeparators(link).toStdWString();
    const std::wstring to = QDir::toNativeSeparators(target).toStdWString();
    if (!CreateSymbolicLinkW(from.c_str(), to.c_str(),
                             SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE))
        return QStringLiteral("Windows makes symbolic links only in developer mode or for an "
                              "administrator (error %1)")
            .arg(GetLastError());
    if (!QFileInfo(link).isSymbolicLink())
        return QStringLiteral("CreateSymbolicLinkW reported a link made, but there is none "
                              "(Wine's does nothing)");
#else
    if (!QFile::link(target, link))
        qFatal("cannot make the symbolic link %s", qPrintable(link));
#endif
    return std::nullopt;
}

} // namespace

class TestSettingsFaults : public QObject {
    Q_OBJECT

private slots:
    // Each file either loads and survives a save with everything it holds, or is refused with
    // the settings path; nothing touches it before the player saves.
    void hostileFile_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("special");
        QTest::addColumn<bool>("loads");
        QTest::addColumn<QByteArrayList>("kept");
        QTest::addColumn<QByteArrayList>("absent");
        const QByteArrayList none;
        const QByteArray xml = GameFolder::settingsFixture();
        QTest::newRow("not well-formed") << QByteArray("<VELTRAM.xml><HangarManager></VELTRAM.xml>")
                                         << QString() << false << none << none;
        QTest::newRow("UTF-8 with a byte order mark")
            << "\xEF\xBB\xBF" + xml << QString() << true << QByteArrayList{"<BattleSounds>"}
            << QByteArrayList{"\xEF\xBB\xBF"};
        QTest::newRow("UTF-16 LE with a byte order mark")
            << inUtf16(QStringConverter::Utf16LE) << QString() << true
            << QByteArrayList{"<!-- Veltram sound mod settings.", "<BattleSounds>"} << none;
        QTest::newRow("UTF-16 BE with a byte order mark")
            << inUtf16(QStringConverter::Utf16BE) << QString() << true
            << QByteArrayList{"<!-- Veltram sound mod settings.", "<BattleSounds>"} << none;
        QTest::newRow("NUL inside a value")
            << QByteArray(xml).replace("<TankCamo>default", QByteArray("<TankCamo>def\0ault", 17))
            << QString() << false << none << none;
        QTest::newRow("NUL after the document")
            << xml + QByteArray("\0<Trailing/>", 12) << QString() << true << none
            << QByteArrayList{"Trailing"};
        QTest::newRow("invalid UTF-8 in values")
            << withInside("<Unknown>\xFF\xFE\xC3(</Unknown>")
                   .replace("<RED_BUTTON_SOUND>", "<RED_BUTTON_SOUND>\xC0\xAF")
            << QString() << true
            << QByteArrayList{"<Unknown>\xFF\xFE\xC3(</Unknown>", "<RED_BUTTON_SOUND>\xC0\xAF"}
            << none;
        QTest::newRow("100 MB comment")
            << QByteArray() << "huge comment" << true << QByteArrayList{"<BattleSounds>"} << none;
        QTest::newRow("200000 nested elements")
            << withInside(QByteArray("<deep>").repeated(200000) + "innermost" +
                          QByteArray("</deep>").repeated(200000))
            << QString() << true << QByteArrayList{"<deep>innermost</deep>"} << none;
        QTest::newRow("DOCTYPE with entities")
            << QByteArray(xml)
                   .insert(xml.indexOf("<VELTRAM.xml>"),
                           "<!DOCTYPE VELTRAM.xml [\n"
                           "<!ENTITY lol \"EXPANDED\">\n"
                           "<!ENTITY lol2 \"&lol;&lol;&lol;&lol;&lol;&lol;\">\n"
                           "<!ENTITY secret SYSTEM \"file:///etc/passwd\">\n"
                           "]>\n")
                   .replace("<TankCamo>default</TankCamo>",
                            "<TankCamo>default</TankCamo><Unknown>&lol2;&secret;</Unknown>")
            << QString() << true << QByteArrayList{"<Unknown>&amp;lol2;&amp;secret;</Unknown>"}
            << QByteArrayList{"EXPANDED", "root:"};
        QTest::newRow("processing instruction inside a value")
            << QByteArray(xml).replace("<wwcombat_draw>veltram_drawn",
                                       "<wwcombat_draw>veltram_<?pi inside?>drawn")
            << QString() << true << QByteArrayList{"<wwcombat_draw>veltram_drawn</wwcombat_draw>"}
            << none;
        QTest::newRow("symbolic link") << xml << "symlink" << true << none << none;
        QTest::newRow("file gone before the save") << xml << "vanishes" << true << none << none;
    }
    void hostileFile() {
        QFETCH(QByteArray, content);
        QFETCH(QString, special);
        QFETCH(bool, loads);
        QFETCH(QByteArrayList, kept);
        QFETCH(QByteArrayList, absent);
        qint64 minimumSize = 0;
        if (special == "huge comment") {
            // Built in place: each copy of 100 MB costs time on a loaded machine.
            const QByteArray xml = GameFolder::settingsFixture();
            const qsizetype inside = xml.indexOf("<VELTRAM.xml>") + 13;
            content.reserve(xml.size() + 100'000'010);
            content.append(xml.left(inside)).append("<!--").append(100'000'000, 'c');
            content.append("-->").append(xml.mid(inside));
            minimumSize = 100'000'000;
        }
        GameFolder game;
        const GamePaths paths = game.paths();
        const QString target = game.gameDir() + "elsewhere/VELTRAM.xml";
        if (special == "symlink") {
            game.write("elsewhere/VELTRAM.xml", content);
            game.remove(GameFolder::settingsPath());
            if (const std::optional<QString> why = makeSymbolicLink(target, game.settingsFile()))
                QSKIP(qPrintable(*why));
        } else {
            game.write(GameFolder::settingsPath(), content);
        }
        const QDateTime modified = QFileInfo(game.settingsFile()).lastModified();

        QElapsedTimer timer;
        timer.start();
        SettingsDocument doc;
        if (!loads) {
            QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath),
                     GameFolder::settingsPath());
            QCOMPARE(game.read(GameFolder::settingsPath()), content);
            return;
        }
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        QCOMPARE(game.read(GameFolder::settingsPath()), content);
        QCOMPARE(QFileInfo(game.settingsFile()).lastModified(), modified);

        doc.setValue(Setting::HangarManager_TankCamo, "winter");
        if (special == "vanishes")
            game.remove(GameFolder::settingsPath());
        QCOMPARE(doc.SaveSettingsDocument(paths.settingsFile()), std::nullopt);
        const QByteArray saved = game.read(GameFolder::settingsPath());
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VELTRAM.xml>"));
        QVERIFY(saved.contains("<TankCamo>winter</TankCamo>"));
        for (const QByteArray& part : kept)
            QVERIFY2(saved.contains(part), part.left(80).constData());
        for (const QByteArray& part : absent)
            QVERIFY2(!saved.contains(part), part.constData());
        QVERIFY(saved.size() >= minimumSize);
        // Every element stays, and nothing swells the file (indentation at depth would).
        QCOMPARE(saved.count("<deep>"), content.count("<deep>"));
        QVERIFY(saved.size() < 2 * content.size() + 4096);
        if (special == "symlink") {
            QVERIFY(QFileInfo(game.settingsFile()).isSymLink());
            QCOMPARE(QFileInfo(game.settingsFile()).symLinkTarget(), target);
        }
        QCOMPARE(filesBeside(game), QStringList{"VELTRAM.xml"});

        SettingsDocument again;
        QCOMPARE(again.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(again.BindSettingNodes(paths.SettingsPath), std::nullopt);
        QCOMPARE(again.value(Setting::HangarManager_TankCamo), QStringLiteral("winter"));
        // Linear work: a quadratic pass would take hours on the largest rows. The bound leaves
        // room for sanitizer builds on a loaded machine.
        QVERIFY2(timer.elapsed() < 180000, qPrintable(QString::number(timer.elapsed())));
    }

    // Whether another program changed the file since it was loaded or last saved: only other
    // bytes, or another kind of file, or none, count; a new time alone does not.
    void changedOnDisk_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("changed");
        QTest::newRow("nothing") << "none" << false;
        QTest::newRow("touched, the same bytes") << "touched" << false;
        QTest::newRow("one byte other, the same size") << "same size" << true;
        QTest::newRow("grown") << "grown" << true;
        QTest::newRow("shrunk") << "shrunk" << true;
        QTest::newRow("removed") << "removed" << true;
        QTest::newRow("a folder in its place") << "folder" << true;
#ifdef Q_OS_UNIX
        QTest::newRow("a FIFO in its place") << "FIFO" << true;
#endif
#ifdef Q_OS_WIN
        // Unreadable, so not known to differ: the save then says that it is in use.
        QTest::newRow("held open by another program, shared with none") << "held" << false;
#endif
        QTest::newRow("saved by this document") << "saved" << false;
        QTest::newRow("changed after this document's save") << "saved, then changed" << true;
    }
    void changedOnDisk() {
        QFETCH(QString, change);
        QFETCH(bool, changed);
        GameFolder game;
        const GamePaths paths = game.paths();
        const QString settings = GameFolder::settingsPath();
        const QString file = game.settingsFile();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        const QByteArray loaded = game.read(settings);
        if (change.startsWith("saved")) {
            doc.setValue(Setting::HangarManager_TankCamo, "winter");
            QCOMPARE(doc.SaveSettingsDocument(paths.settingsFile()), std::nullopt);
        }
        const QByteArray known = game.read(settings);
#ifdef Q_OS_WIN
        HANDLE held = INVALID_HANDLE_VALUE;
        const auto release = qScopeGuard([&held] {
            if (held != INVALID_HANDLE_VALUE)
                CloseHandle(held);
        });
#endif
        if (change == "touched") {
            QFile out(file);
            QVERIFY(out.open(QIODevice::ReadWrite));
            QVERIFY(out.setFileTime(QDateTime::currentDateTime().addSecs(60),
                                    QFileDevice::FileModificationTime));
        } else if (change == "same size" || change == "saved, then changed") {
            QByteArray other = known;
            other[other.indexOf("<TankCamo>") + 10] = 'X';
            game.write(settings, other);
        } else if (change == "grown") {
            game.write(settings, known + "\n");
        } else if (change == "shrunk") {
            game.write(settings, known.chopped(1));
        } else if (change == "removed") {
            game.remove(settings);
        } else if (change == "folder") {
            game.remove(settings);
            QVERIFY(QDir().mkpath(file));
        } else if (change == "FIFO") {
#ifdef Q_OS_UNIX
            game.remove(settings);
            QCOMPARE(::mkfifo(QFile::encodeName(file).constData(), 0644), 0);
#endif
        } else if (change == "held") {
#ifdef Q_OS_WIN
            held = CreateFileW(reinterpret_cast<LPCWSTR>(file.utf16()), GENERIC_READ, 0, nullptr,
                               OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
            QVERIFY(held != INVALID_HANDLE_VALUE);
#endif
        }
        QCOMPARE(doc.changedOnDisk(paths.settingsFile()), changed);
        QVERIFY(change.startsWith("saved") || known == loaded);
    }

    // A save that cannot land says why and leaves the file as it was.
    void saveRefused_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<WriteFault>("fault");
        QTest::addColumn<QString>("reason");
        const WriteFault none = WriteFault::None;
        QTest::newRow("read-only file") << "read-only" << none << "the file is read-only.";
        QTest::newRow("link to a read-only file")
            << "read-only link" << none << "the file is read-only.";
        QTest::newRow("a folder in its place") << "folder" << none << QString();
        // Permissions apply for real only to a user who is not root.
        QTest::newRow("file not writable, not root")
            << "read-only" << WriteFault::NotRoot << "the file is read-only.";
        QTest::newRow("read-only folder, not root")
            << "read-only folder" << WriteFault::NotRoot << "the folder %1 is read-only.";
#ifdef Q_OS_WIN
        QTest::newRow("held open by another program, shared with none")
            << "held" << none
            << "the file is in use by another program. Close that program and save again.";
#endif
        // Each in a child process of its own, so that the limit or the mount ends with it.
        QTest::newRow("file size limit")
            << "fault" << WriteFault::FileSizeLimit << QString::fromLocal8Bit(std::strerror(EFBIG));
        QTest::newRow("full file system") << "fault" << WriteFault::FullFileSystem
                                          << QString::fromLocal8Bit(std::strerror(ENOSPC));
    }
    void saveRefused() {
        QFETCH(QString, kind);
        QFETCH(WriteFault, fault);
        QFETCH(QString, reason);
        if (ranInFaultChild(fault))
            return;
        GameFolder game;
        const GamePaths paths = game.paths();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        doc.setValue(Setting::HangarManager_TankCamo, "winter");

        const QString file = game.settingsFile();
        QString target = file;
        if (kind == "read-only link") {
            target = game.gameDir() + "elsewhere.xml";
            QVERIFY(QFile::rename(file, target));
            if (const std::optional<QString> why = makeSymbolicLink(target, file))
                QSKIP(qPrintable(*why));
        }
        const QString folder = QFileInfo(file).path();
        const QFile::Permissions folderPermissions = QFileInfo(folder).permissions();
        // The temporary folder can be removed again.
        const auto restoreFolder = qScopeGuard(
            [&folder, folderPermissions] { QFile::setPermissions(folder, folderPermissions); });
        if (kind == "folder") {
            target = file + ".away";
            QVERIFY(QFile::rename(file, target));
            QVERIFY(QDir().mkpath(file));
        } else if (kind == "read-only folder") {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
            reason = reason.arg(QDir::toNativeSeparators(folder));
        } else if (kind != "fault" && kind != "held") {
            QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup));
        }
        QFile before(target);
        QVERIFY(before.open(QIODevice::ReadOnly));
        const QByteArray bytes = before.readAll();
        // Closed, so that only the other program holds the file where a row holds it.
        before.close();
        const QFile::Permissions permissions = QFileInfo(target).permissions();

        WriteFaultScope writesFail(fault);
        if (fault != WriteFault::None && !writesFail.start(bytes.size() / 2))
            return;
#ifdef Q_OS_WIN
        // As a virus scanner or the game may hold it: open, and shared with no one.
        const HANDLE held =
            kind == "held" ? CreateFileW(reinterpret_cast<LPCWSTR>(file.utf16()), GENERIC_READ, 0,
                                         nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr)
                           : INVALID_HANDLE_VALUE;
        QCOMPARE(held != INVALID_HANDLE_VALUE, kind == "held");
        auto release = qScopeGuard([held] {
            if (held != INVALID_HANDLE_VALUE)
                CloseHandle(held);
        });
#endif
        const std::optional<QString> error = doc.SaveSettingsDocument(paths.settingsFile());
        QVERIFY(error.has_value());
        QVERIFY2(error->startsWith("Cannot save " + QDir::toNativeSeparators(file) + ": "),
                 qPrintable(*error));
        if (!reason.isEmpty())
            QCOMPARE(
                error->mid(QString("Cannot save " + QDir::toNativeSeparators(file) + ": ").size()),
                reason);
#ifdef Q_OS_WIN
        // Let go before the file is read again.
        release.dismiss();
        if (held != INVALID_HANDLE_VALUE)
            CloseHandle(held);
#endif
        QFile after(target);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytes);
        QCOMPARE(QFileInfo(target).permissions(), permissions);
        QCOMPARE(QFileInfo(file).isSymLink(), kind == "read-only link");
        QCOMPARE(filesBeside(game),
                 QStringList{kind == "folder" ? "VELTRAM.xml.away" : "VELTRAM.xml"});
    }

    // The reason of a refused save reaches the player in their language, also where it is
    // the system's.
    void saveRefusedIsTranslated() {
        // Marks every text of the document that goes through the translation.
        class Marking : public QTranslator {
        public:
            bool isEmpty() const override { return false; }
            QString translate(const char* context, const char* source, const char*,
                              int) const override {
                return QByteArray(context) == "veltram::SettingsDocument"
                           ? "translated: " + QString::fromUtf8(source)
                           : QString();
            }
        } marking;
        GameFolder game;
        const GamePaths paths = game.paths();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        // A folder in the file's place: the system refuses the file itself.
        const QString file = game.settingsFile();
        QVERIFY(QFile::rename(file, file + ".away"));
        QVERIFY(QDir().mkpath(file));
        QCoreApplication::installTranslator(&marking);
        const std::optional<QString> error = doc.SaveSettingsDocument(paths.settingsFile());
        QCoreApplication::removeTranslator(&marking);
        QVERIFY(error.has_value());
        QVERIFY2(error->startsWith("translated: Cannot save "), qPrintable(*error));
    }

    // A save killed at any moment leaves the whole old or the whole new file. The trials are
    // VELTRAM_SAVE_KILL_TRIALS (20 by default); bench/kill-save runs 200.
    void killDuringSave() {
        const int trials = qEnvironmentVariableIsSet("VELTRAM_SAVE_KILL_TRIALS")
                               ? qEnvironmentVariableIntValue("VELTRAM_SAVE_KILL_TRIALS")
                               : 20;
        const quint32 seed = qEnvironmentVariableIsSet("VELTRAM_SAVE_KILL_SEED")
                                 ? quint32(qEnvironmentVariableIntValue("VELTRAM_SAVE_KILL_SEED"))
                                 : QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        GameFolder game;
        // A few megabytes, so that the kill often lands inside the write.
        game.write(GameFolder::settingsPath(),
                   withInside("<!--" + QByteArray(2'000'000, 'c') + "-->"));
        const QByteArray original = game.read(GameFolder::settingsPath());
        QByteArrayList whole{original};
        for (const char* camo : {"summer", "winter"}) {
            SettingsDocument doc;
            QVERIFY(doc.loadSettingsBytes(original));
            QCOMPARE(doc.BindSettingNodes(game.paths().SettingsPath), std::nullopt);
            doc.setValue(Setting::HangarManager_TankCamo, camo);
            whole << doc.serialise();
        }

        int seen[3] = {0, 0, 0};
        int strays = 0;
        for (int trial = 0; trial < trials; ++trial) {
            QProcess saver;
            saver.start(QStringLiteral(VELTRAM_SAVE_LOOP), {game.gameDir()});
            QVERIFY(saver.waitForStarted(30000));
            QVERIFY2(saver.waitForReadyRead(30000), saver.readAllStandardError().constData());
            QThread::usleep(random.bounded(250'000));
            saver.kill();
            QVERIFY(saver.waitForFinished(30000));
            QVERIFY2(saver.exitStatus() == QProcess::CrashExit,
                     saver.readAllStandardError().constData());
            const QByteArray now = game.read(GameFolder::settingsPath());
            const qsizetype which = whole.indexOf(now);
            QVERIFY2(which >= 0, qPrintable(QStringLiteral("trial %1 of seed %2: %3 bytes")
                                                .arg(trial)
                                                .arg(seed)
                                                .arg(now.size())));
            ++seen[which];
            // A kill between writing the new file and renaming it may leave it under a
            // temporary name, never under the settings file's: on Linux only between linking
            // the unnamed file and the rename, on Windows whenever the write is under way. The
            // program leaves such files alone, since a name like "VELTRAM.xml.backup" cannot
            // be told from one; they are counted here.
            for (const QString& name : filesBeside(game)) {
                if (name != "VELTRAM.xml") {
                    ++strays;
                    QFile::remove(QFileInfo(game.settingsFile()).path() + "/" + name);
                }
            }
        }
        qInfo("%d kills (seed %u): old file %d, new file %d + %d, stray temporary files %d", trials,
              seed, seen[0], seen[1], seen[2], strays);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
