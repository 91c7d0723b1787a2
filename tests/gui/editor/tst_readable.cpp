#include "app/language.h"
#include "look/colours.h"
#include "support/drawn.h"
#include "support/fit.h"
#include "support/programwindows.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHelpEvent>
#include <QSignalBlocker>
#include <QStyleOption>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

namespace {

QString nameOf(const QWidget* widget) {
    return widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                          : widget->objectName();
}

QRect inWindow(const QWidget* widget) {
    return {widget->mapTo(widget->window(), QPoint(0, 0)), widget->size()};
}

// Captions side by side whose ink comes closer than a reader can tell apart.
QStringList crowdedCaptions(const QList<DrawnCaption>& captions) {
    constexpr int ClearSpace = 4;
    QStringList problems;
    for (qsizetype i = 0; i < captions.size(); ++i) {
        for (qsizetype j = i + 1; j < captions.size(); ++j) {
            const QRect a = captions[i].ink;
            const QRect b = captions[j].ink;
            if (a.isEmpty() || b.isEmpty() || a.top() > b.bottom() || b.top() > a.bottom())
                continue;
            const int gap = std::max(b.left() - a.right(), a.left() - b.right()) - 1;
            if (gap < ClearSpace)
                problems << QStringLiteral("\"%1\" and \"%2\" are %3 px apart")
                                .arg(captions[i].text, captions[j].text)
                                .arg(gap);
        }
    }
    return problems;
}

// Every item of every choice box as the closed box shows it: whole, or ending in "…" with the
// whole text in the box's tooltip; never cut off mid-letter at the box's edge.
QStringList cutChoices(QWidget* window) {
    QStringList problems;
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(window))
            continue;
        const QSignalBlocker quiet(combo);
        const int shown = combo->currentIndex();
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.subControls = QStyle::SC_All;
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxEditField, combo);
        for (int i = 0; i < combo->count(); ++i) {
            combo->setCurrentIndex(i);
            const QRect ink =
                inkBox(combo->grab().toImage().convertToFormat(QImage::Format_RGB32), field);
            if (!ink.isEmpty() && ink.right() >= field.right() - 1)
                problems << QStringLiteral("%1: \"%2\" is cut off")
                                .arg(nameOf(combo), combo->itemText(i));
            if (veltram::shownChoice(combo) == combo->itemText(i))
                continue;
            QHelpEvent help(QEvent::ToolTip, field.center(), combo->mapToGlobal(field.center()));
            QApplication::sendEvent(combo, &help);
            if (QToolTip::text() != combo->itemText(i))
                problems << QStringLiteral("%1: \"%2\" is shortened without its whole text in "
                                           "the tooltip")
                                .arg(nameOf(combo), combo->itemText(i));
            QToolTip::hideText();
        }
        combo->setCurrentIndex(shown);
    }
    return problems;
}

// The main window keeps its arrangement as it grows: banner and button row centred, the full-
// width boxes from margin to margin, the columns' boxes on common edges.
QStringList lostArrangement(QWidget* main) {
    QStringList problems;
    const auto at = [&](const char* name) {
        return inWindow(main->findChild<QWidget*>(QString::fromLatin1(name)));
    };
    // How far a part's middle lies from the window's, in half pixels.
    const auto offCentre = [&](const QRect& part) {
        return std::abs(part.left() + part.right() + 1 - main->width());
    };
    const auto expect = [&](bool holds, const QString& what) {
        if (!holds)
            problems << what;
    };
    const QRect row = at("btn_cancel") | at("btn_save");
    // The design's own row lies 4.5 px left of the middle.
    expect(offCentre(row) <= 10, QStringLiteral("the closing buttons are off centre: %1,%2")
                                     .arg(row.left())
                                     .arg(row.right()));
    expect(offCentre(at("Logo")) <= 2, QStringLiteral("the banner is off centre"));
    const int right = main->width() - 5;
    for (const char* wide : {"logo_background_box", "lbl_foundmods"})
        expect(at(wide).left() == 5 && at(wide).right() + 1 == right,
               QStringLiteral("%1 does not span the window").arg(QLatin1String(wide)));
    for (const char* box :
         {"combat_music_box", "preload_music_box", "enemy_sighted_box", "cg_CustomIcon",
          "sixth_sense_box", "sixth_sense_duration", "battletimer_box", "FireAlertBox"})
        expect(at(box).right() + 1 == right,
               QStringLiteral("%1 stops short of the right margin").arg(QLatin1String(box)));
    const int leftEdge = at("MusicBox").right();
    for (const char* box : {"CombatRecordBox", "AmbienteBox", "tankcamo_box",
                            "cg_BattlePaintRemover", "cg_DecalRemover", "DangerBox"})
        expect(at(box).right() == leftEdge,
               QStringLiteral("%1 leaves the left column's edge").arg(QLatin1String(box)));
    expect(at("combat_music_box").left() == leftEdge + 6,
           QStringLiteral("the columns are not 5 px apart"));
    for (const char* box : {"enemy_sighted_box", "sixth_sense_box", "sixth_sense_duration",
                            "battletimer_box", "FireAlertBox", "cg_CustomSixthSense"})
        expect(at(box).left() == at("enemy_sighted_box").left(),
               QStringLiteral("%1 leaves the second row of boxes").arg(QLatin1String(box)));
    return problems;
}

} // namespace

// Every window in every language the editor speaks, and in another font, as a real X server
// shows it.
class TestReadable : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qDeleteAll(qApp->findChildren<QTranslator*>()); }
    void readable_data();
    void readable();
};

void TestReadable::readable_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("family");
    for (const QString window : {"main", "about", "copy", "warning", "question"}) {
        for (const QString& language : veltram::languageCodes())
            QTest::newRow(qPrintable(window + " in " + language))
                << window << language << QString();
        for (const QString language : {"en", "de"})
            QTest::newRow(qPrintable(window + " in " + language + " with DejaVu Sans"))
                << window << language << QStringLiteral("DejaVu Sans");
    }
}

// Captions keep clear of each other, no choice is cut mid-letter, nothing is cut off or pushed
// out, and the main window keeps its arrangement.
void TestReadable::readable() {
    QFETCH(QString, window);
    QFETCH(QString, language);
    QFETCH(QString, family);
    QVERIFY(veltram::installTranslations(language));
    ProgramWindows windows;
    QWidget* shown = windows.make(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (!family.isEmpty())
        restyleFonts(shown, family, 1.0);
    QTest::qWait(50);
    // Each control is drawn again with more room to find its captions: once for both checks.
    const QList<DrawnCaption> captions = drawnCaptions(shown, grabWindow(shown));
    QStringList problems = fitProblems(shown, captions);
    problems << crowdedCaptions(captions) << cutChoices(shown);
    if (window == QLatin1String("main"))
        problems << lostArrangement(shown);
    if (!problems.isEmpty()) {
        const QString shot = QDir::temp().filePath(
            QStringLiteral("readable-%1-%2.png").arg(window, language + family).remove(' '));
        grabWindow(shown).save(shot);
        problems << QStringLiteral("(the window: %1)").arg(shot);
    }
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestReadable)
#include "tst_readable.moc"
