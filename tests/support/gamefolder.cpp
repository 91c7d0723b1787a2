/*
 * Builds a small game installation on disk and edits it through paths relative to its temporary
 * folder. The constructor lays out the files with write(); setSetting() reads the settings file
 * back, changes one element and writes the whole file again, so successive calls add up. A fixture
 * that cannot be prepared ends the test program through qFatal, while read() and remove() let a
 * missing file pass.
 */
#include "support/gamefolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <pugixml.hpp>
#include <sstream>

GameFolder::GameFolder() {
    write(QStringLiteral("worldoftanks.exe"), "placeholder");
    // The version folder named here must stay the one that resModsDir() returns, since the
    // settings and the banks are written below that.
    write(QStringLiteral("paths.xml"),
          "<root><Paths><Path>./res_mods/1.13.0.1</Path><Path>./res</Path></Paths></root>");
    write(QStringLiteral("version.xml"), "<root><version> v.1.13.0.1 #1234</version></root>");
    write(settingsPath(), settingsFixture());
    for (const char* bank : {"veltram_music", "veltram_historical", "veltram_ambient"})
        write(resModsDir() + QStringLiteral("audioww/%1.bnk").arg(QLatin1String(bank)), "bank");
}

QByteArray GameFolder::settingsFixture() {
    // From a static library the linker would drop the fixtures' initialiser unless it is called.
    Q_INIT_RESOURCE(testdata);
    QFile fixture(QStringLiteral(":/testdata/VELTRAM.xml"));
    if (!fixture.open(QIODevice::ReadOnly))
        qFatal("the settings fixture is missing");
    return fixture.readAll();
}

void GameFolder::write(const QString& relative, const QByteArray& bytes) const {
    const QString path = gameDir() + relative;
    // QFile creates no folders, so they must exist before the file is opened.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        qFatal("cannot write the fixture file %s", qPrintable(path));
}

void GameFolder::remove(const QString& relative) const {
    QFile::remove(gameDir() + relative);
}

QByteArray GameFolder::read(const QString& relative) const {
    QFile file(gameDir() + relative);
    // A missing file and an empty one give the same result.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void GameFolder::setSetting(const QString& path, const QString& text) const {
    pugi::xml_document doc;
    const QByteArray bytes = read(settingsPath());
    // pugixml drops comments by default; parse_comments keeps them, so that they survive the
    // rewrite.
    if (!doc.load_buffer(bytes.constData(), static_cast<std::size_t>(bytes.size()),
                         pugi::parse_default | pugi::parse_comments))
        qFatal("the settings fixture does not parse");
    pugi::xml_node node = doc.document_element();
    // The path starts below the root element. A child of a null node is null again, so a wrong
    // name at any step reaches the check after the loop.
    for (const QString& name : path.split(QLatin1Char('/')))
        node = node.child(name.toUtf8().constData());
    if (!node)
        qFatal("no element %s in the settings fixture", qPrintable(path));
    // Everything inside the element goes, nested elements and comments included, so that the new
    // text is its whole content. Empty text leaves the element empty.
    while (node.first_child())
        node.remove_child(node.first_child());
    if (!text.isEmpty())
        node.append_child(pugi::node_pcdata).set_value(text.toUtf8().constData());
    std::ostringstream out;
    doc.save(out, "\t", pugi::format_default, pugi::encoding_utf8);
    write(settingsPath(), QByteArray::fromStdString(out.str()));
}
