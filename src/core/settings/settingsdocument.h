#pragma once

#include "settings/vocabularies.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <array>
#include <optional>
#include <pugixml.hpp>
#include <string_view>

namespace veltram {

// The mod's settings file in memory: the only store of option values while the editor runs.
class SettingsDocument {
    Q_DECLARE_TR_FUNCTIONS(veltram::SettingsDocument)

public:
    // Parses gameDir + settingsPath. On any failure the error text is settingsPath.
    [[nodiscard]] std::optional<QString> OpenSettingsDocument(const QString& gameDir,
                                                              const QString& settingsPath);

    // Parses a settings file's bytes as the open step does. False when they are not a
    // well-formed document with an element.
    [[nodiscard]] bool loadSettingsBytes(const QByteArray& bytes);

    // Finds every setting element. The error text names the first missing element and
    // settingsPath.
    [[nodiscard]] std::optional<QString> BindSettingNodes(const QString& settingsPath);

    // Finds the setting elements that the document holds and passes over the missing ones, for
    // a file that is only read, such as an earlier version's. The document does not count as
    // bound; holds() tells which settings were found.
    void bindFoundSettingNodes();
    bool holds(Setting setting) const { return !node(setting).empty(); }

    bool isBound() const { return bound_; }

    // The setting's text: its first text child, or empty for an element without one.
    std::string_view text(Setting setting) const;
    QString value(Setting setting) const { return QString::fromUtf8(text(setting)); }

    // Replaces the setting's text in place; an element without a text child gets one.
    void setValue(Setting setting, std::string_view text);

    std::uint8_t ValueIndex(Setting setting, Vocabulary vocabulary) const;
    std::uint8_t ValueIndex(Setting setting) const;

    // Writes the document to path atomically: a failed save leaves the old file whole. The
    // message the player reads on failure, nothing on success.
    [[nodiscard]] std::optional<QString> SaveSettingsDocument(const QString& path);

    // True when the settings file no longer holds the bytes that were loaded or last saved:
    // another program changed it, removed it or put something else in its place. A file that
    // is there but cannot be read, such as one another program holds, counts as unchanged: the
    // save then says why it cannot replace it.
    [[nodiscard]] bool changedOnDisk(const QString& path) const;

    // The serialised file as SaveSettingsDocument writes it.
    QByteArray serialise() const;

private:
    pugi::xml_node node(Setting setting) const;
    // Binds the setting nodes; without a path, missing ones are passed over.
    std::optional<QString> bindNodes(const QString* settingsPath);
    // Finishes a load: white space after start tags dropped, depth known. False when the
    // parse failed; the document is then empty.
    bool prepareLoaded(bool parsed);
    // The writer's layout flags for this document.
    unsigned layoutFormat() const;

    // Remembers bytes as the file's content that changedOnDisk compares with.
    void knowOnDisk(const QByteArray& bytes);

    // The loaded file's bytes, which the document was parsed into in place: declared before
    // the document, so that it outlives the document's pointers into it.
    QByteArray source_;
    pugi::xml_document doc_;
    std::array<pugi::xml_node, SettingCount> nodes_{};
    bool bound_ = false;
    // The deepest nesting below the document element.
    unsigned depth_ = 0;
    // The size and digest of the file's content as loaded or last saved; a size of -1 while
    // there is none.
    qint64 knownSize_ = -1;
    QByteArray knownDigest_;
};

} // namespace veltram
