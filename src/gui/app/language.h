#pragma once

#include <QString>
#include <QStringList>

namespace veltram {

// The codes of the languages the editor speaks, English (its source) first.
const QStringList& languageCodes();

// The first of the system's user-interface languages ("de-AT", "ru") that the editor speaks,
// English when none is.
QString chooseLanguage(const QStringList& uiLanguages);

// Installs the editor's translation for a code of languageCodes(), and Qt's own beside it for
// the standard buttons and the folder dialog. English installs none. Returns false when the
// editor's own translation could not be loaded.
bool installTranslations(const QString& language);

} // namespace veltram
