// Any bytes as the settings file: open, bind, look up and replace every value, save. A file
// that loaded and bound must read back from what the save wrote with the same values.
#include "settings/settingsdocument.h"

#include <cstdint>
#include <cstdlib>

using namespace veltram;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char*>(data), qsizetype(size));
    SettingsDocument doc;
    if (!doc.loadSettingsBytes(bytes))
        return 0;
    const QString settingsPath = QStringLiteral("VELTRAM.xml");
    if (doc.BindSettingNodes(settingsPath)) {
        static_cast<void>(doc.serialise());
        return 0;
    }
    for (int i = 0; i < SettingCount; ++i) {
        const auto setting = Setting(i);
        const std::uint8_t position = doc.ValueIndex(setting);
        const Vocabulary entries = vocabulary(setting);
        if (position >= entries.size())
            std::abort();
        // Every other setting takes its vocabulary's entry, as a choice in the window would.
        if (i % 2)
            doc.setValue(setting, entries[position]);
    }
    SettingsDocument saved;
    if (!saved.loadSettingsBytes(doc.serialise()) || saved.BindSettingNodes(settingsPath))
        std::abort();
    for (int i = 0; i < SettingCount; ++i) {
        if (saved.text(Setting(i)) != doc.text(Setting(i)))
            std::abort();
    }
    return 0;
}
