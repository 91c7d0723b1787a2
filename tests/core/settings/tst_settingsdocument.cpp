/*
 * Takes a settings document through its life on a real file: open, bind the settings to their
 * elements, read and set values, save. Opening, binding and saving answer nothing on success and a
 * text on failure, and the tests check that text as well as the result. Opening has to come before
 * binding, and a file may open well and still fail to bind. The save tests compare the file on
 * disk afterwards, both when the save succeeds and when it must leave the old content in place.
 */
#include "settings/settingsdocument.h"
#include "support/gamefolder.h"

#include <QFile>
#include <QTest>
#include <csignal>
#ifdef Q_OS_UNIX
#include <sys/resource.h>
#endif

using namespace veltram;

// Keeps no state between tests: each makes its own game folder and documents, so none depends on
// what another wrote.
class TestSettingsDocument : public QObject {
    Q_OBJECT

    // Removes every element named by path (groups too) from the fixture.
    static void removeElement(const GameFolder& game, const QString& path) {
        // Only the last two parts of the path count, so "music/wwcombat_lose" does without
        // HangarManager.
        QByteArray xml = game.read(GameFolder::settingsPath());
        const QString name = path.section('/', -1);
        const QString parent = path.section('/', -2, -2);
        // Cut the element out of its parent's text, so that a name used twice (enable, wwlobby)
        // goes only where the path says.
        const qsizetype parentStart =
            parent.isEmpty() ? 0 : xml.indexOf(("<" + parent + ">").toUtf8());
        // The search begins at the parent but does not stop at its end. If the parent lacks the
        // element, the next one of that name further down is cut, so the path must name an element
        // that exists.
        const qsizetype start = xml.indexOf(("<" + name + ">").toUtf8(), parentStart);
        const QByteArray close = ("</" + name + ">").toUtf8();
        // The first end tag after the start is taken, so the element must not contain another of
        // its own name.
        const qsizetype end = xml.indexOf(close, start) + close.size();
        QVERIFY(start >= 0 && end > start);
        xml.remove(start, end - start);
        game.write(GameFolder::settingsPath(), xml);
    }

private slots:
    void openFailures_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("missing file") << QByteArray();
        QTest::newRow("not well-formed") << QByteArray("<root><HangarManager></root>");
        // The single space stands in for an empty file, because an empty array already means that
        // the file is removed.
        QTest::newRow("empty file") << QByteArray(" ");
    }
    void openFailures() {
        QFETCH(QByteArray, content);
        GameFolder game;
        if (content.isEmpty())
            game.remove(GameFolder::settingsPath());
        else
            game.write(GameFolder::settingsPath(), content);
        SettingsDocument doc;
        // The error is the bare path relative to the game folder, the same for all three causes.
        QCOMPARE(doc.OpenSettingsDocument(game.paths().GameDir, game.paths().SettingsPath),
                 GameFolder::settingsPath());
    }

    void bindReportsFirstMissing_data() {
        // The prefix is the message up to its last bracket; the test adds the path and ")".
        // Settings in music and ambient carry their group too, as in "<wwshop> (<ambient>) (",
        // since names like wwlobby occur in both.
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<QString>("prefix");
        QTest::newRow("top group") << QStringList{"HangarManager"} << "<HangarManager> (";
        QTest::newRow("nested group plain") << QStringList{"HangarManager/music"} << "<music> (";
        QTest::newRow("music setting names its group")
            << QStringList{"music/wwcombat_lose"} << "<wwcombat_lose> (<music>) (";
        QTest::newRow("ambient setting names its group")
            << QStringList{"ambient/wwshop"} << "<wwshop> (<ambient>) (";
        QTest::newRow("ambient wwlobby")
            << QStringList{"ambient/wwlobby"} << "<wwlobby> (<ambient>) (";
        QTest::newRow("plain setting") << QStringList{"HangarManager/TankCamo"} << "<TankCamo> (";
        QTest::newRow("timer enable does not name its group")
            << QStringList{"Battletimer/enable"} << "<enable> (";
        QTest::newRow("sixth sense enable") << QStringList{"SixthSense/enable"} << "<enable> (";
        // ExpertSettings is removed first, yet GuiSounds is reported: the order of binding
        // decides, and binding stops at the first gap.
        QTest::newRow("only the first of two")
            << QStringList{"ExpertSettings", "GuiSounds"} << "<GuiSounds> (";
        QTest::newRow("last setting")
            << QStringList{"ExpertSettings/useCustomAudio"} << "<useCustomAudio> (";
    }
    void bindReportsFirstMissing() {
        QFETCH(QStringList, removed);
        QFETCH(QString, prefix);
        GameFolder game;
        for (const QString& path : removed)
            removeElement(game, path);
        SettingsDocument doc;
        // A file that lacks elements is still well-formed, so opening must succeed and leave the
        // complaint to the binding.
        QCOMPARE(doc.OpenSettingsDocument(game.paths().GameDir, game.paths().SettingsPath),
                 std::nullopt);
        QCOMPARE(doc.BindSettingNodes(game.paths().SettingsPath),
                 prefix + GameFolder::settingsPath() + ")");
        // A binding that fails part way must not leave the document looking usable.
        QVERIFY(!doc.isBound());
    }

    void bindIsCaseSensitiveAndIgnoresRootName() {
        GameFolder game;
        QByteArray xml = game.read(GameFolder::settingsPath());
        // The pattern starts after "<" or "</", so one replacement changes both the start and the
        // end tag and the file stays well-formed. The same holds for Battletimer below.
        xml.replace("VELTRAM.xml>", "anything>");
        game.write(GameFolder::settingsPath(), xml);
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(game.paths().GameDir, game.paths().SettingsPath),
                 std::nullopt);
        QCOMPARE(doc.BindSettingNodes(game.paths().SettingsPath), std::nullopt);

        xml.replace("Battletimer>", "battletimer>");
        game.write(GameFolder::settingsPath(), xml);
        // A new document, so that nothing bound from the first file can hide the missing group.
        SettingsDocument lower;
        QCOMPARE(lower.OpenSettingsDocument(game.paths().GameDir, game.paths().SettingsPath),
                 std::nullopt);
        QCOMPARE(lower.BindSettingNodes(game.paths().SettingsPath),
                 "<Battletimer> (" + GameFolder::settingsPath() + ")");
    }

    void layoutBeforeValueIsDropped_data() {
        // Position 1 is summer, and 5 is what a text outside the vocabulary gives. Only white
        // space in front is dropped: "summer " keeps its trailing space and therefore matches
        // nothing.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("value");
        QTest::newRow("line break and indentation") << "\n\t\t  summer" << 1 << "summer";
        QTest::newRow("trailing space kept") << "summer " << 5 << "summer ";
        QTest::newRow("empty element") << "" << 5 << "";
        QTest::newRow("only white space") << "\n   " << 5 << "";
    }
    void layoutBeforeValueIsDropped() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(QString, value);
        GameFolder game;
        game.setSetting("HangarManager/TankCamo", text);
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(game.paths().GameDir, game.paths().SettingsPath),
                 std::nullopt);
        QCOMPARE(doc.BindSettingNodes(game.paths().SettingsPath), std::nullopt);
        QCOMPARE(doc.value(Setting::HangarManager_TankCamo), value);
        QCOMPARE(int(doc.ValueIndex(Setting::HangarManager_TankCamo)), position);
        // A write always lands, also into an element without text.
        doc.setValue(Setting::HangarManager_TankCamo, "winter");
        QCOMPARE(doc.value(Setting::HangarManager_TankCamo), QStringLiteral("winter"));
        // The exact element shows that the new text replaced the old one whole, including the line
        // break and indentation that value() had left out.
        QVERIFY(doc.serialise().contains("<TankCamo>winter</TankCamo>"));
    }

    void saveKeepsWhatItDoesNotKnow() {
        GameFolder game;
        QByteArray xml = game.read(GameFolder::settingsPath());
        // Two elements of one name are put in to show which is bound: the first is read and
        // changed, the second must come through the save as it was. The unknown element, the
        // attribute and the comment inside the group test the rest of the tree.
        xml.replace("<TankCamo>default</TankCamo>",
                    "<TankCamo>summer</TankCamo><TankCamo>winter</TankCamo>"
                    "<Unknown attr=\"1\">keep me</Unknown>");
        xml.replace("<SixthSense>", "<SixthSense note=\"x\"><!-- inner note -->");
        game.write(GameFolder::settingsPath(), xml);

        const GamePaths paths = game.paths();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.value(Setting::HangarManager_TankCamo), QStringLiteral("summer"));
        doc.setValue(Setting::HangarManager_TankCamo, "desert");
        doc.setValue(Setting::SixthSense_TimerText, vocab::SixthTimerText[14]);
        QCOMPARE(doc.SaveSettingsDocument(paths.settingsFile()), std::nullopt);

        const QByteArray saved = game.read(GameFolder::settingsPath());
        QVERIFY(saved.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
        // Exactly one declaration: the one from the loaded file and the one being written must not
        // both end up in the output.
        QCOMPARE(saved.count("<?xml"), 1);
        QVERIFY(saved.contains("<TankCamo>desert</TankCamo>"));
        QVERIFY(saved.contains("<TankCamo>winter</TankCamo>"));
        QVERIFY(saved.contains("<Unknown attr=\"1\">keep me</Unknown>"));
        QVERIFY(saved.contains("<!-- inner note -->"));
        QVERIFY(saved.contains("<SixthSense note=\"x\">"));
        QVERIFY(saved.contains(
            "<!-- Veltram sound mod settings. Edit them with Veltram Settings. -->"));
        // The 38 is a length in bytes, counted from the start of the text.
        QVERIFY(saved.contains(QByteArray("<TimerText>") +
                               QByteArray(vocab::SixthTimerText[14].data(), 38)));

        // What was written reads back the same.
        SettingsDocument again;
        QCOMPARE(again.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(again.BindSettingNodes(paths.SettingsPath), std::nullopt);
        // Compares all settings, not just the two that were set, so a save that disturbs a
        // neighbour is noticed.
        for (int i = 0; i < SettingCount; ++i)
            QCOMPARE(again.value(Setting(i)), doc.value(Setting(i)));
    }

    void failedSaveLeavesOldFile() {
        GameFolder game;
        const GamePaths paths = game.paths();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        // Gives the document a value that differs from the file, so that a save which got through
        // would change the content compared below.
        doc.setValue(Setting::HangarManager_TankCamo, "winter");

        // The target is a folder now, so nothing can replace it.
        const QByteArray before = game.read(GameFolder::settingsPath());
        // The old file is moved aside and a folder takes its name; both steps are undone below
        // before the content is compared.
        QVERIFY(QFile::rename(game.settingsFile(), game.settingsFile() + ".kept"));
        QVERIFY(QDir().mkpath(game.settingsFile()));
        const std::optional<QString> error = doc.SaveSettingsDocument(paths.settingsFile());
        QVERIFY(error.has_value());
        QVERIFY2(error->contains("VELTRAM.xml"), qPrintable(*error));
        // rmdir() removes empty folders only, so this also shows that the failed save left nothing
        // inside.
        QVERIFY(QDir().rmdir(game.settingsFile()));
        QVERIFY(QFile::rename(game.settingsFile() + ".kept", game.settingsFile()));
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
        // No temporary file stays behind.
        QCOMPARE(QDir(QFileInfo(game.settingsFile()).path()).entryList(QDir::Files),
                 QStringList{"VELTRAM.xml"});

        // A folder that has gone away is reported too.
        GamePaths gone = paths;
        // Changes a copy of the paths; the document stays loaded and bound, so the missing folder
        // is the one reason left for the save to fail.
        gone.SettingsPath = "missing/folder/VELTRAM.xml";
        QVERIFY(doc.SaveSettingsDocument(gone.settingsFile()).has_value());
    }

    // A large document is read and written in one piece; a write that fails part way (here the
    // process's file size limit, as a full disk would) leaves the old file as it was.
    void largeDocumentAndWriteFailingPartWay() {
#ifndef Q_OS_UNIX
        QSKIP("needs a POSIX file size limit; the Windows build has no such limit");
#else
        GameFolder game;
        QByteArray xml = game.read(GameFolder::settingsPath());
        QByteArray padding;
        // Each line has 36 bytes besides its number, so the 40000 lines add about 1.6 MB, far more
        // than the 65536 bytes allowed below.
        for (int i = 0; i < 40000; ++i)
            padding += "\t<Padding><Entry>" + QByteArray::number(i) + "</Entry></Padding>\n";
        // The padding goes in before the root's end tag, which keeps the file well-formed, and
        // binding has to pass over these unknown elements.
        xml.replace("</VELTRAM.xml>", padding + "</VELTRAM.xml>");
        game.write(GameFolder::settingsPath(), xml);
        const GamePaths paths = game.paths();
        SettingsDocument doc;
        QCOMPARE(doc.OpenSettingsDocument(paths.GameDir, paths.SettingsPath), std::nullopt);
        QCOMPARE(doc.BindSettingNodes(paths.SettingsPath), std::nullopt);
        doc.setValue(Setting::HangarManager_TankCamo, "winter");
        const QByteArray before = game.read(GameFolder::settingsPath());
        // Makes sure that the limit will strike in the middle of the write and not after it.
        QVERIFY(before.size() > 1000000);

        rlimit old{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit small = old;
        // Only the soft limit is lowered. The hard limit stays, because a process without
        // privileges could not raise it again afterwards.
        small.rlim_cur = 64 * 1024;
        // Writing past the limit sends SIGXFSZ, which ends the process by default. Ignored, it
        // lets the write return an error instead, so this has to come before the limit is set.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        const std::optional<QString> error = doc.SaveSettingsDocument(paths.settingsFile());
        // The limit is lifted before the result is checked, because a failing check leaves the
        // function at once and later tests would then run under the small limit.
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &old), 0);
        std::signal(SIGXFSZ, previousHandler);
        QVERIFY(error.has_value());
        QVERIFY2(error->contains("VELTRAM.xml"), qPrintable(*error));
        QCOMPARE(game.read(GameFolder::settingsPath()), before);
        QCOMPARE(QDir(QFileInfo(game.settingsFile()).path()).entryList(QDir::Files),
                 QStringList{"VELTRAM.xml"});

        // The same document saves again without being reloaded, so the failed attempt must not
        // have harmed what it holds in memory.
        QCOMPARE(doc.SaveSettingsDocument(paths.settingsFile()), std::nullopt);
        const QByteArray saved = game.read(GameFolder::settingsPath());
        QCOMPARE(saved, doc.serialise());
        QVERIFY(saved.contains("<TankCamo>winter</TankCamo>"));
        // The padding went in with both elements on one line, and the save lays them out anew with
        // one tab per level. Looking for 39999, the last entry, shows that the file was written to
        // its end.
        QVERIFY(saved.contains("<Padding>\n\t\t<Entry>39999</Entry>\n\t</Padding>"));
#endif
    }
};

QTEST_GUILESS_MAIN(TestSettingsDocument)
#include "tst_settingsdocument.moc"
