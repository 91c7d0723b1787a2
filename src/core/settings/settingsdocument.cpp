#include "settings/settingsdocument.h"

#include "files/regularfile.h"
#include "xml/xmlfile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif
#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace veltram {

namespace {

// Comments are kept so that a save writes them back.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_comments;

// The mod's own file is a few KiB; far larger ones still load, up to this bound.
constexpr qint64 MaxSettingsFile = qint64(1) << 30;

// What a change made elsewhere is told by: a digest rather than a copy, so that a large file is
// held once. Against changes that no one makes to collide, SHA-1 is as good as exact, and four
// times as fast as SHA-256 here.
constexpr QCryptographicHash::Algorithm DigestAlgorithm = QCryptographicHash::Sha1;

// Far deeper than the mod's own file, which nests four levels.
constexpr unsigned IndentedDepth = 32;

bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A processing instruction inside a value is not kept and leaves the text around it in two
// pieces, which the save would write as one: join them now, so that the value read is the value
// that a save writes back. Each piece is copied once, whatever their number.
void joinTextPieces(pugi::xml_node element) {
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_pcdata || child.next_sibling().type() != pugi::node_pcdata)
            continue;
        std::string joined = child.value();
        while (child.next_sibling().type() == pugi::node_pcdata) {
            const pugi::xml_node next = child.next_sibling();
            joined += next.value();
            element.remove_child(next);
        }
        child.set_value(joined.c_str());
    }
}

// The file format treats white space right after a start tag as layout, not as part of the
// value: "<TankCamo>\n    summer</TankCamo>" holds "summer". A walk in document order without
// recursion, so that no depth of nesting can exhaust the stack. Returns the deepest level seen.
unsigned dropLeadingLayout(pugi::xml_node root) {
    unsigned depth = 0;
    unsigned deepest = 0;
    pugi::xml_node node = root;
    while (node) {
        if (node.type() == pugi::node_element)
            joinTextPieces(node);
        pugi::xml_node first = node.first_child();
        if (first.type() == pugi::node_pcdata) {
            const std::string_view value = first.value();
            std::size_t skip = 0;
            while (skip < value.size() && isXmlSpace(value[skip]))
                ++skip;
            if (skip > 0)
                first.set_value(std::string(value.substr(skip)).c_str());
        }
        if (first && node.type() == pugi::node_element) {
            node = first;
            deepest = std::max(deepest, ++depth);
            continue;
        }
        while (node != root && !node.next_sibling()) {
            node = node.parent();
            --depth;
        }
        node = node == root ? pugi::xml_node() : node.next_sibling();
    }
    return deepest;
}

constexpr QFileDevice::Permissions AnyWrite =
    QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Some file systems report a failed write only when the data goes to disk; commit() syncs but
// does not look at the result.
std::optional<QString> syncToDisk([[maybe_unused]] QSaveFile& file) {
#ifdef Q_OS_UNIX
    if (::fsync(file.handle()) != 0 && errno != EINVAL && errno != EROFS)
        return QString::fromLocal8Bit(std::strerror(errno));
#endif
    return std::nullopt;
}

bool isText(pugi::xml_node node) {
    return node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
}

class ByteArrayWriter final : public pugi::xml_writer {
public:
    explicit ByteArrayWriter(QByteArray& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        out_.append(static_cast<const char*>(data), static_cast<qsizetype>(size));
    }

private:
    QByteArray& out_;
};

// Streams into the file, so that a large document is never held a second time as text, and
// notes the size and digest of what it wrote.
class FileWriter final : public pugi::xml_writer {
public:
    explicit FileWriter(QIODevice& out) : out_(out) {}
    void write(const void* data, std::size_t size) override {
        const char* bytes = static_cast<const char*>(data);
        auto left = static_cast<qint64>(size);
        digest.addData(QByteArrayView(bytes, left));
        written += left;
        // A short write says nothing; the next one fails with the system's reason.
        while (ok && left > 0) {
            const qint64 count = out_.write(bytes, left);
            if (count <= 0)
                ok = false;
            else {
                bytes += count;
                left -= count;
            }
        }
    }
    bool ok = true;
    qint64 written = 0;
    QCryptographicHash digest{DigestAlgorithm};

private:
    QIODevice& out_;
};

#ifdef Q_OS_WIN
// True when another program has the file open and does not let it be replaced, as a virus
// scanner or the game may hold it. Asked after a refused replace, whose own error Qt does not
// keep: the file is opened as a rename would open it, sharing everything.
bool heldByAnotherProgram(const QString& path) {
    const std::wstring name = QDir::toNativeSeparators(path).toStdWString();
    const HANDLE handle =
        CreateFileW(name.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        CloseHandle(handle);
        return false;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION)
        return true;
    // Some systems, Wine among them, answer a held file with "access denied"; a file that is
    // not read-only gives no other reason for it.
    const DWORD attributes = GetFileAttributesW(name.c_str());
    return error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
           !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY));
}
#endif

// Why a save that the system refused failed, in the player's words where the system's are
// unclear.
QString refusalReason(const QString& path, const QString& systemReason) {
#ifdef Q_OS_WIN
    if (heldByAnotherProgram(path))
        return QCoreApplication::translate(
                   "veltram::SettingsDocument",
                   "Cannot save %1: the file is in use by another program. Close that program "
                   "and save again.")
            .arg(QDir::toNativeSeparators(path));
#else
    // Windows ignores a folder's read-only mark, which many folders carry, and keeps the
    // folder's rights in access lists that the question below does not read.
    const QFileInfo folder(QFileInfo(path).path());
    if (folder.isDir() && !folder.isWritable())
        return QCoreApplication::translate("veltram::SettingsDocument",
                                           "Cannot save %1: the folder %2 is read-only.")
            .arg(QDir::toNativeSeparators(path), QDir::toNativeSeparators(folder.filePath()));
#endif
    return QCoreApplication::translate("veltram::SettingsDocument", "Cannot save %1: %2")
        .arg(QDir::toNativeSeparators(path), systemReason);
}

const char Declaration[] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

QString missingElementMessage(std::string_view name, std::string_view nestedIn,
                              const QString& settingsPath) {
    QString message =
        QStringLiteral("<") + QString::fromUtf8(name.data(), name.size()) + QStringLiteral("> (");
    if (!nestedIn.empty())
        message += QStringLiteral("<") + QString::fromUtf8(nestedIn.data(), nestedIn.size()) +
                   QStringLiteral(">) (");
    return message + settingsPath + QStringLiteral(")");
}

} // namespace

std::optional<QString> SettingsDocument::OpenSettingsDocument(const QString& gameDir,
                                                              const QString& settingsPath) {
    // The document points into the old bytes until it is reset.
    doc_.reset();
    // Only a regular file is read, so that a FIFO or a device in its place never blocks.
    std::optional<QByteArray> bytes = readRegularFile(gameDir + settingsPath, MaxSettingsFile);
    if (!bytes) {
        prepareLoaded(false);
        return settingsPath;
    }
    source_ = std::move(*bytes);
    knowOnDisk(source_);
    // Parsed in place: a large file is held once.
    if (!prepareLoaded(loadXmlInPlace(source_, doc_, ParseOptions)))
        return settingsPath;
    return std::nullopt;
}

bool SettingsDocument::loadSettingsBytes(const QByteArray& bytes) {
    doc_.reset();
    source_.clear();
    knowOnDisk(bytes);
    return prepareLoaded(loadXmlBytes(bytes, doc_, ParseOptions));
}

void SettingsDocument::knowOnDisk(const QByteArray& bytes) {
    knownSize_ = bytes.size();
    knownDigest_ = QCryptographicHash::hash(bytes, DigestAlgorithm);
}

bool SettingsDocument::prepareLoaded(bool parsed) {
    bound_ = false;
    nodes_ = {};
    if (!parsed) {
        doc_.reset();
        source_.clear();
        knownSize_ = -1;
        return false;
    }
    depth_ = dropLeadingLayout(doc_.document_element());
    return true;
}

std::optional<QString> SettingsDocument::BindSettingNodes(const QString& settingsPath) {
    return bindNodes(&settingsPath);
}

void SettingsDocument::bindFoundSettingNodes() {
    static_cast<void>(bindNodes(nullptr));
}

std::optional<QString> SettingsDocument::bindNodes(const QString* settingsPath) {
    const pugi::xml_node root = doc_.document_element();
    pugi::xml_node hangarManager;
    for (const SettingGroup& group : settingGroups()) {
        const pugi::xml_node parent = group.parent.empty() ? root : hangarManager;
        const std::string groupName(group.name);
        const pugi::xml_node groupNode = parent.child(groupName.c_str());
        if (!groupNode && settingsPath)
            return missingElementMessage(group.name, {}, *settingsPath);
        if (group.parent.empty() && group.name == "HangarManager")
            hangarManager = groupNode;
        for (const Setting setting : group.settings) {
            const std::string name(settingInfo(setting).name);
            const pugi::xml_node settingNode = groupNode.child(name.c_str());
            if (!settingNode && settingsPath)
                return missingElementMessage(name, group.parent.empty() ? "" : group.name,
                                             *settingsPath);
            nodes_[static_cast<std::size_t>(setting)] = settingNode;
        }
    }
    bound_ = settingsPath != nullptr;
    return std::nullopt;
}

pugi::xml_node SettingsDocument::node(Setting setting) const {
    return nodes_[static_cast<std::size_t>(setting)];
}

std::string_view SettingsDocument::text(Setting setting) const {
    const pugi::xml_node first = node(setting).first_child();
    return isText(first) ? std::string_view(first.value()) : std::string_view();
}

void SettingsDocument::setValue(Setting setting, std::string_view text) {
    pugi::xml_node element = node(setting);
    pugi::xml_node first = element.first_child();
    if (!isText(first))
        first = element.prepend_child(pugi::node_pcdata);
    first.set_value(std::string(text).c_str());
}

std::uint8_t SettingsDocument::ValueIndex(Setting setting, Vocabulary vocabulary) const {
    return veltram::ValueIndex(text(setting), vocabulary);
}

std::uint8_t SettingsDocument::ValueIndex(Setting setting) const {
    return ValueIndex(setting, vocabulary(setting));
}

unsigned SettingsDocument::layoutFormat() const {
    // Indentation grows with depth, so a deeply nested file would come out many times its
    // size; past a few levels every element keeps its place but the layout is left out.
    return depth_ <= IndentedDepth ? pugi::format_indent : pugi::format_raw;
}

QByteArray SettingsDocument::serialise() const {
    QByteArray bytes(Declaration);
    ByteArrayWriter writer(bytes);
    doc_.save(writer, "\t", layoutFormat() | pugi::format_no_declaration, pugi::encoding_utf8);
    return bytes;
}

bool SettingsDocument::changedOnDisk(const QString& path) const {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() != knownSize_)
        return true;
    // At most the known size is read: a file that grew meanwhile is not read to its end.
    const std::optional<QByteArray> bytes = readRegularFile(path, knownSize_);
    if (!bytes)
        return !QFileInfo(path).isFile();
    return bytes->size() != knownSize_ ||
           QCryptographicHash::hash(*bytes, DigestAlgorithm) != knownDigest_;
}

std::optional<QString> SettingsDocument::SaveSettingsDocument(const QString& path) {
    const auto failure = [&path](const QString& reason) {
        //: %1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop,
        //: or the system's own words.
        return tr("Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason);
    };
    // Replacing the file by a rename would get past a read-only flag that the player set. A
    // file without any write permission counts as read-only also for an administrator, whom
    // the system itself would let through.
    const QFileInfo info(path);
    if (info.exists() && (!info.isWritable() || !(info.permissions() & AnyWrite)))
        return failure(tr("the file is read-only."));
    // Unbuffered, so that every write reaches the system at once and a short write (full disk,
    // file size limit) is seen here: a buffered QSaveFile writes at commit() and would put an
    // empty or cut file in place of the player's. The destructor removes the temporary file.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return refusalReason(path, file.errorString());
    FileWriter writer(file);
    writer.write(Declaration, sizeof Declaration - 1);
    doc_.save(writer, "\t", layoutFormat() | pugi::format_no_declaration, pugi::encoding_utf8);
    if (!writer.ok)
        return failure(file.errorString());
    if (const std::optional<QString> error = syncToDisk(file))
        return failure(*error);
    if (!file.commit())
        return refusalReason(path, file.errorString());
    knownSize_ = writer.written;
    knownDigest_ = writer.digest.result();
    return std::nullopt;
}

} // namespace veltram
