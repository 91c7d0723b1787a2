/*
 * Checks how a list of system languages is reduced to one code, and what the main window shows
 * once that language is installed. The first part is a plain table of lists and expected codes.
 * The second installs the translators, builds the window afterwards and reads texts from its
 * controls, then compares Qt's own Cancel button with the English text stored before the first
 * test. Translators belong to the whole application, so they are deleted after each row, or one
 * language would leak into the next.
 */
#include "app/language.h"
#include "editor/tmain.h"
#include "session/session.h"
#include "support/controls.h"
#include "veltramconfig.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// Which language the system's list chooses, and what each language's translation shows.
class TestLanguage : public QObject {
    Q_OBJECT

private slots:
    // This has to run before any translator is installed, as the text kept here is the reference
    // for every later comparison.
    void initTestCase() { englishCancel_ = cancelText(); }

    void choice_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("German with its region") << QStringList{"de-DE", "de", "en-US"} << "de";
        // The order of the list decides: English is a real match here, not just the fallback, so
        // the German entry behind it is never reached.
        QTest::newRow("English first wins over German") << QStringList{"en-GB", "de-DE"} << "en";
        // Neither "pt-BR" nor "pt" has a translation, so the search goes on to "ru-RU", which is
        // cut to "ru".
        QTest::newRow("an unspoken language skipped")
            << QStringList{"pt-BR", "pt", "ru-RU"} << "ru";
        QTest::newRow("underscore form") << QStringList{"uk_UA"} << "uk";
        QTest::newRow("upper case") << QStringList{"TR"} << "tr";
        // With no match in the whole list the choice falls back to English, as it does for "C" and
        // for an empty list.
        QTest::newRow("none spoken") << QStringList{"ja-JP", "zh-CN"} << "en";
        QTest::newRow("C locale") << QStringList{"C"} << "en";
        QTest::newRow("empty list") << QStringList{} << "en";
    }
    void choice() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(veltram::chooseLanguage(uiLanguages), chosen);
    }

    void translations_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("save");
        QTest::addColumn<QString>("off");
        QTest::newRow("en") << "en"
                            << "Save and Close"
                            << "Off";
        QTest::newRow("de") << "de"
                            << "Speichern und schließen"
                            << "Aus";
        QTest::newRow("fr") << "fr"
                            << "Enregistrer et fermer"
                            << "Désactivé";
        QTest::newRow("pl") << "pl"
                            << "Zapisz i zamknij"
                            << "Wył.";
        QTest::newRow("cs") << "cs"
                            << "Uložit a zavřít"
                            << "Vypnuto";
        QTest::newRow("es") << "es"
                            << "Guardar y cerrar"
                            << "Desactivado";
        QTest::newRow("ru") << "ru"
                            << "Сохранить и выйти"
                            << "Выкл.";
        QTest::newRow("uk") << "uk"
                            << "Зберегти й закрити"
                            << "Вимк.";
        QTest::newRow("tr") << "tr"
                            << "Kaydet ve kapat"
                            << "Kapalı";
    }
    // The embedded translation loads and the main window shows it; the program's name and the
    // mod's sound sets stay as written; Qt's own buttons speak the same language wherever Qt's
    // translation is installed.
    void translations() {
        QFETCH(QString, language);
        QFETCH(QString, save);
        QFETCH(QString, off);
        // Installed before the window is built, so that its texts are translated as they are set.
        // English must report success too.
        QVERIFY(veltram::installTranslations(language));

        // Declared before the window that is built on it, so it is destroyed after it.
        veltram::Session session;
        Tmain main(session);
        QCOMPARE(control<QPushButton>(main, "btn_save")->text(), save);
        QCOMPARE(control<QComboBox>(main, "dd_ally_base_capture_siren")->itemText(0), off);
        QCOMPARE(main.windowTitle(), QStringLiteral("Veltram Settings v" VELTRAM_VERSION));
        QCOMPARE(control<QComboBox>(main, "dd_hangarMusic")->itemText(1),
                 QStringLiteral("[DEFAULT] VELTRAM Music from all Nations"));

        const QString cancel = cancelText();
        // For German this is qtbase_de.qm in the folder of the Qt in use.
        const QString qtFile = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                               QStringLiteral("/qtbase_") + language + QStringLiteral(".qm");
        // English must leave the button as it was. For the others the exact word is Qt's affair,
        // so a changed text is enough, and a missing file only gives a warning, since it comes
        // with Qt and not with the program.
        if (language == QLatin1String("en"))
            QCOMPARE(cancel, englishCancel_);
        else if (QFileInfo::exists(qtFile))
            QVERIFY2(cancel != englishCancel_, qPrintable(cancel));
        else
            qWarning("%s is missing: Qt's own buttons stay English", qPrintable(qtFile));
    }
    // Qt Test calls this after every row, even a failed one. Only translators that have the
    // application as their parent are found.
    void cleanup() {
        // A translator leaves the application when it is deleted.
        qDeleteAll(qApp->findChildren<QTranslator*>());
    }

private:
    // Builds a new button box on each call, so the text reflects the translators installed at that
    // moment.
    static QString cancelText() {
        const QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        return buttons.button(QDialogButtonBox::Cancel)->text();
    }

    // Qt's standard button as the platform shows it without any translation.
    QString englishCancel_;
};

// The widgets need a full QApplication, so unlike the command line test this one needs a usable
// platform.
QTEST_MAIN(TestLanguage)
#include "tst_language.moc"
