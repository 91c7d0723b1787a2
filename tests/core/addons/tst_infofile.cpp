/*
 * Checks how the text of an .info file becomes an InfoText. The table rows hand raw bytes to
 * readInfoText with an empty starting record and compare the result field by field with one built
 * by record(). The later tests start from a filled record, because reading merges: a single value
 * is replaced, list lines are added, and what the file does not mention stays. The last test goes
 * through ReadAddonInfoFile and real files, where the return value tells whether the file could be
 * read.
 */
#include "addons/infofile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace veltram;

// Lets an InfoText be a column of the test table. The macro has to stand outside any namespace and
// takes the full type name.
Q_DECLARE_METATYPE(veltram::InfoText)

namespace {

// Builds an expected record from short field names, which are not the marker names: "modver"
// stands for [modversion]. Fields not given keep their defaults.
InfoText record(std::initializer_list<std::pair<const char*, QString>> texts,
                QStringList information = {}, QStringList changelog = {}) {
    InfoText r;
    for (const auto& [field, value] : texts) {
        // Wrapped so that == compares the text; on two plain char pointers it would compare
        // addresses. An unknown name ends the run, so a typing error in a row cannot pass
        // unnoticed.
        const QByteArray name(field);
        if (name == "authors")
            r.authors = value;
        else if (name == "modver")
            r.modVersion = value;
        else if (name == "date")
            r.date = value;
        else if (name == "wotver")
            r.wotVersion = value;
        else if (name == "modname")
            r.modName = value;
        else
            qFatal("no field %s", field);
    }
    r.information = std::move(information);
    r.changelog = std::move(changelog);
    return r;
}

} // namespace

class TestInfoFile : public QObject {
    Q_OBJECT

private slots:
    void readsSections_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<InfoText>("expected");

        QTest::newRow("empty file") << QByteArray() << InfoText{};
        // The blank line inside the list is kept as an entry, and [date] ends the list.
        QTest::newRow("the ten-line example")
            << QByteArray("[modname]\nName\n[modversion]\nv.2\n[information]\nline one\n\nline "
                          "two\n[date]\n2021-01-01")
            << record({{"modname", "Name"}, {"modver", "v.2"}, {"date", "2021-01-01"}},
                      {"line one", "", "line two"});
        QTest::newRow("lines before the first marker are ignored")
            << QByteArray("Name\nnoise\n[authors]\nAnn") << record({{"authors", "Ann"}});
        QTest::newRow("capital marker is a marker")
            << QByteArray("[ModVersion]\nv.3") << record({{"modver", "v.3"}});
        // The indented line opens no section, so v.3 belongs to nothing and is dropped until
        // [date] starts one.
        QTest::newRow("marker with leading space is no marker")
            << QByteArray(" [modversion]\nv.3\n[date]\nd") << record({{"date", "d"}});
        // The first [date] has already taken its one value, so neither of the last two lines
        // changes it.
        QTest::newRow("marker with trailing space is no marker")
            << QByteArray("[date]\nd\n[date] \nlater") << record({{"date", "d"}});
        // Trimming takes control characters such as \x01 as well as blanks, but leaves the space
        // inside the name. The space after \x01 also ends the escape, which would otherwise
        // swallow the B as a hex digit.
        QTest::newRow("single value trimmed of control characters")
            << QByteArray("[modname]\n \t\x01 Big Name \x1f\t ")
            << record({{"modname", "Big Name"}});
        QTest::newRow("single value takes only the next line")
            << QByteArray("[authors]\nAnn\nBob") << record({{"authors", "Ann"}});
        // The blank line is the marker's one value, so 1.2 comes too late to count.
        QTest::newRow("empty line after marker gives empty text")
            << QByteArray("[wotversion]\n\n1.2") << record({{"wotver", ""}});
        QTest::newRow("list keeps lines as they are")
            << QByteArray("[information]\n  indented\n\n\ttab ")
            << record({}, {"  indented", "", "\ttab "});
        // The second marker is read as a marker, not as the mod's name, so modname stays empty.
        QTest::newRow("marker followed by marker")
            << QByteArray("[modname]\n[date]\nd") << record({{"date", "d"}});
        QTest::newRow("marker at the end leaves the field")
            << QByteArray("[information]\na\n[modname]") << record({}, {"a"});
        QTest::newRow("repeated single value keeps the last")
            << QByteArray("[date]\nfirst\n[date]\nsecond") << record({{"date", "second"}});
        QTest::newRow("repeated list sections collect in file order")
            << QByteArray("[changelog]\nv2\n[information]\ni\n[changelog]\nv1")
            << record({}, {"i"}, {"v2", "v1"});
        // With the mark in front, the first line no longer equals [modname], so Name is lost and
        // reading takes hold at [date].
        QTest::newRow("byte-order mark stays in the first line")
            << QByteArray("\xEF\xBB\xBF[modname]\nName\n[date]\nd") << record({{"date", "d"}});
        // The line end after b closes that line and adds no empty entry.
        QTest::newRow("CR LF line ends")
            << QByteArray("[modname]\r\nName\r\n[information]\r\na\r\n\r\nb\r\n")
            << record({{"modname", "Name"}}, {"a", "", "b"});
        QTest::newRow("CR-only line ends") << QByteArray("[modname]\rName\r[changelog]\ra\r\rb\r")
                                           << record({{"modname", "Name"}}, {}, {"a", "", "b"});
        // After c, the lone CR ends its line and the CR LF that follows is one more line end,
        // which gives a single empty entry before d.
        QTest::newRow("mixed line ends") << QByteArray("[changelog]\ra\nb\r\nc\r\r\nd")
                                         << record({}, {}, {"a", "b", "c", "", "d"});
        QTest::newRow("UTF-8 text")
            << QByteArray("[authors]\n J\xC3\xB6rg ") << record({{"authors", u"J\u00f6rg"_qs}});
    }
    void readsSections() {
        QFETCH(QByteArray, bytes);
        QFETCH(InfoText, expected);
        // Starts from an empty record, so whatever is found in the result came from the bytes.
        const InfoText read = readInfoText(bytes, InfoText{});
        QCOMPARE(read.authors, expected.authors);
        QCOMPARE(read.modVersion, expected.modVersion);
        QCOMPARE(read.date, expected.date);
        QCOMPARE(read.wotVersion, expected.wotVersion);
        QCOMPARE(read.modName, expected.modName);
        QCOMPARE(read.information, expected.information);
        QCOMPARE(read.changelog, expected.changelog);
    }

    void absentSectionsKeepEarlierValues() {
        InfoText earlier = record({{"authors", "Kept"}}, {"old info"}, {"old log"});
        // [date] fills an empty field and [information] adds to the old lines, while authors and
        // changelog have no section here and must come through unchanged.
        const InfoText read = readInfoText("[information]\nnew\n[date]\nd", earlier);
        QCOMPARE(read.authors, QStringLiteral("Kept"));
        QCOMPARE(read.date, QStringLiteral("d"));
        QCOMPARE(read.information, QStringList({"old info", "new"}));
        QCOMPARE(read.changelog, QStringList{"old log"});
    }

    void fileOnDisk() {
        QTemporaryDir dir;
        InfoText r = record({{"authors", "Kept"}});
        // A failed read must return false and leave the record as it was.
        QVERIFY(!ReadAddonInfoFile(dir.filePath("missing.info"), r));
        QCOMPARE(r.authors, QStringLiteral("Kept"));

        // A folder in the file's place cannot be read: it counts as missing.
        QVERIFY(QDir(dir.path()).mkdir("folder.info"));
        QVERIFY(!ReadAddonInfoFile(dir.filePath("folder.info"), r));

        QFile file(dir.filePath("pack.info"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[modname]\r\n Pack \r\n");
        // Closed before reading, so that the buffered bytes are on disk.
        file.close();
        // The same record is used again: the name is added, trimmed of its blanks, and authors
        // still holds the value set at the start.
        QVERIFY(ReadAddonInfoFile(file.fileName(), r));
        QCOMPARE(r.modName, QStringLiteral("Pack"));
        QCOMPARE(r.authors, QStringLiteral("Kept"));
    }
};

// Parsing text needs no window, so QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestInfoFile)
#include "tst_infofile.moc"
