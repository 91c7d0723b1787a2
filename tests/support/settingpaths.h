#pragma once

#include "settings/vocabularies.h"

#include <QString>
#include <QtGlobal>

// The setting that a path such as "GuiSounds/RED_BUTTON_SOUND" names, as tests' tables write it.
inline veltram::Setting settingAt(const QString& path) {
    for (int i = 0; i < veltram::SettingCount; ++i) {
        const auto setting = static_cast<veltram::Setting>(i);
        if (QString::fromStdString(veltram::settingPath(setting)) == path)
            return setting;
    }
    qFatal("no setting %s", qPrintable(path));
}
