#include "app/language.h"

#include "veltramconfig.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace veltram {

const QStringList& languageCodes() {
    static const QStringList codes = [] {
        QStringList list{QStringLiteral("en")};
        for (const char* code : {VELTRAM_LANGUAGE_CODES})
            list.append(QLatin1String(code));
        return list;
    }();
    return codes;
}

QString chooseLanguage(const QStringList& uiLanguages) {
    for (const QString& name : uiLanguages) {
        // "de-DE", "de_DE" and "de" all name German.
        const QString code =
            name.section(QLatin1Char('-'), 0, 0).section(QLatin1Char('_'), 0, 0).toLower();
        if (languageCodes().contains(code))
            return code;
    }
    return QStringLiteral("en");
}

bool installTranslations(const QString& language) {
    if (language == QLatin1String("en") || !languageCodes().contains(language))
        return true;
    auto* own = new QTranslator(QCoreApplication::instance());
    const bool loaded = own->load(QStringLiteral(":/i18n/veltram_") + language);
    if (loaded)
        QCoreApplication::installTranslator(own);
    // Qt's own texts: from Qt's translations folder on Linux, from the folder beside the
    // program on Windows, where the ZIP puts them.
    auto* qt = new QTranslator(QCoreApplication::instance());
    const QString qtFile = QStringLiteral("qtbase_") + language;
    if (qt->load(qtFile, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        qt->load(qtFile, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        QCoreApplication::installTranslator(qt);
    return loaded;
}

} // namespace veltram
