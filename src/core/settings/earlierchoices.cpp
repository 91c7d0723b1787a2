/*
 * Picks the settings worth carrying over from an earlier settings file. One overload loads and
 * binds that file, then hands it to the other, which compares it with the current document setting
 * by setting.
 */
#include "settings/earlierchoices.h"

#include <algorithm>

namespace veltram {

std::vector<BroughtSetting> settingsToBring(const SettingsDocument& earlier,
                                            const SettingsDocument& current) {
    std::vector<BroughtSetting> brought;
    for (const SettingGroup& group : settingGroups()) {
        for (const Setting setting : group.settings) {
            if (!earlier.holds(setting))
                continue;
            const std::string_view text = earlier.text(setting);
            const Vocabulary entries = vocabulary(setting);
            // The text is copied because the view points into earlier, which the overload below
            // destroys on return.
            if (text != current.text(setting) && std::ranges::find(entries, text) != entries.end())
                brought.push_back({setting, std::string(text)});
        }
    }
    return brought;
}

std::vector<BroughtSetting> settingsToBring(const QString& gameDir, const QString& settingsPath,
                                            const SettingsDocument& current) {
    SettingsDocument earlier;
    // A returned text means failure here.
    if (earlier.OpenSettingsDocument(gameDir, settingsPath))
        return {};
    earlier.bindFoundSettingNodes();
    return settingsToBring(earlier, current);
}

} // namespace veltram
