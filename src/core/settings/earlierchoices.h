#pragma once

#include "settings/settingsdocument.h"
#include "settings/vocabularies.h"

#include <QString>
#include <string>
#include <vector>

namespace veltram {

// A setting of an earlier version's settings file that would replace the current file's.
struct BroughtSetting {
    Setting setting;
    std::string text;
    friend bool operator==(const BroughtSetting&, const BroughtSetting&) = default;
};

// The settings whose text in earlier is an entry of the setting's vocabulary and differs from
// the text in current, in binding order. A text that is no entry, and a setting that earlier
// lacks, leave the current file's value; elements that no setting names play no part.
// earlier is bound with bindFoundSettingNodes, current with BindSettingNodes.
std::vector<BroughtSetting> settingsToBring(const SettingsDocument& earlier,
                                            const SettingsDocument& current);

// The same for the settings file gameDir + settingsPath, read with the same bound and parser as
// the current one. Nothing when it cannot be read or is not well-formed XML.
std::vector<BroughtSetting> settingsToBring(const QString& gameDir, const QString& settingsPath,
                                            const SettingsDocument& current);

} // namespace veltram
