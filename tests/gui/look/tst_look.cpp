/*
 * Opens the program's windows on screen and checks that captions fit, controls stay in place and
 * text stands out from its background, under several fonts, text lengths, languages and desktop
 * palettes. The data functions supply the rows; a test first sets what is shared by the whole
 * application, its translators or palette, then makes the window, waits until it is exposed and
 * only then measures. That order matters, because the window should take its texts and colours
 * from what is already installed. Layout is judged by the shared fitProblems check, which one test
 * tries out on a window with deliberate mistakes. Contrast is worked out from palette roles, while
 * the designed text colours are looked for among the painted pixels.
 */
#include "addons/addonscan.h"
#include "app/language.h"
#include "dialogs/messagebox.h"
#include "dialogs/tabout.h"
#include "dialogs/tfcopy.h"
#include "dialogs/tfwarning.h"
#include "editor/tmain.h"
#include "look/colours.h"
#include "look/look.h"
#include "support/designed.h"
#include "support/fit.h"
#include "support/gamefolder.h"
#include "support/programwindows.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTranslator>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// WCAG 2's relative luminance and contrast ratio.
double luminance(const QColor& colour) {
    // Undoes the sRGB curve for one channel from 0 to 1. Near black the curve is a straight line:
    // of the 8-bit values, 0 to 10 take the division (10 / 255 is about 0.039) and 11 upwards the
    // power.
    const auto channel = [](double c) {
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

// The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
// give 1, black and white give (1 + 0.05) / (0 + 0.05) = 21; the 0.05 also keeps the division from
// failing on black.
double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A desktop's palette in the roles that windows read.
QPalette desktopPalette(const QColor& window, const QColor& text, const QColor& base,
                        const QColor& disabledText, const QColor& highlight) {
    // Buttons get the window's own colour, and the light, mid and dark shades of frames are
    // derived from it. For a black window all three stay black, since lighter() and darker() scale
    // the brightness.
    QPalette palette(text, window, window.lighter(130), window.darker(150), window.darker(120),
                     text, text, base, window);
    // Without a group, setColor writes to the active, inactive and disabled colours alike.
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, base);
    // Must come after the constructor, which fills all groups with the same colours; only the
    // disabled group is changed here.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    return palette;
}

// Any name but the two tested for, "light" included, gives the style's standard palette.
QPalette namedPalette(const QString& name) {
    if (name == QLatin1String("dark")) // as the dark GTK and KDE themes give it
        return desktopPalette(QColor(0x35, 0x35, 0x35), QColor(0xf0, 0xf0, 0xf0),
                              QColor(0x2d, 0x2d, 0x2d), QColor(0x91, 0x91, 0x91),
                              QColor(0x15, 0x53, 0x9e));
    if (name == QLatin1String("high contrast")) // white on black, as the desktops' themes
        return desktopPalette(Qt::black, Qt::white, Qt::black, QColor(0x3f, 0xf2, 0x3f),
                              QColor(0x1a, 0xeb, 0xff));
    return QApplication::style()->standardPalette();
}

// Lengthens every text by about 40 %, as the longer languages do.
class LongerTexts : public QTranslator {
public:
    // The base class calls itself empty as long as no translation file is loaded, and none is
    // loaded here; installTranslator reports failure for an empty translator.
    bool isEmpty() const override { return false; }
    // Context, disambiguation and number are ignored: the source text itself is the one
    // lengthened, so this needs no translation file.
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        // A blank text stays as it is, so that a control without a caption does not gain one.
        if (text.trimmed().isEmpty())
            return text;
        QString longer = text;
        // Adds two fifths of the length, rounded up: 10 characters get (20 + 4) / 5 = 4 more, "
        // xxx". Every sixth added character is a space, beginning with the first, so that a
        // caption that wraps still finds places to break. A single character gains just a space.
        for (qsizetype i = 0; i < (text.size() * 2 + 4) / 5; ++i)
            longer += QLatin1Char(i % 6 == 0 ? ' ' : 'x');
        return longer;
    }
};

// The names handed to ProgramWindows::make. Both the fit rows and the contrast test walk this
// list, and contrast relies on "main" being the first entry.
const QStringList WindowNames{"main", "about", "copy", "warning", "message", "question"};

} // namespace

// Qt Test runs each private slot once per row of its _data function. There is no cleanup slot
// here, so a test that installs translators or swaps the palette has to undo that itself, or later
// rows run in the wrong language or colours.
class TestLook : public QObject {
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
    void fitChecksFire();
    void warningStaysCentred_data();
    void warningStaysCentred();
    void designPaletteIsTheLightDesktops();
    void contrast_data();
    void contrast();
    void designedTextColours_data();
    void designedTextColours();
};

// An empty family together with a scale of 1.0 means the window's own fonts are left alone. Each
// row changes one thing from that starting point, so a failing row's name tells what broke the
// layout.
void TestLook::fit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("longer");
    QTest::addColumn<QString>("language");
    for (const QString& window : WindowNames) {
        const QByteArray tag = window.toUtf8();
        QTest::newRow(tag + " in the design's font") << window << QString() << 1.0 << false << "en";
        QTest::newRow(tag + " in DejaVu Sans") << window << "DejaVu Sans" << 1.0 << false << "en";
        QTest::newRow(tag + " at 125 %") << window << QString() << 1.25 << false << "en";
        QTest::newRow(tag + " with texts 40 % longer")
            << window << QString() << 1.0 << true << "en";
    }
    // Every translation in the main window; the longest two in the others.
    for (const QString& language : veltram::languageCodes()) {
        // English is already covered by the rows above.
        if (language != QLatin1String("en"))
            QTest::newRow(qPrintable("main in " + language))
                << "main" << QString() << 1.0 << false << language;
    }
    // The main window has had these two languages in the loop above; adding them again would only
    // repeat rows.
    for (const QString& window : WindowNames) {
        if (window == QLatin1String("main"))
            continue;
        for (const QString language : {"de", "ru"})
            QTest::newRow(qPrintable(window + " in " + language))
                << window << QString() << 1.0 << false << language;
    }
}

// No caption is cut off, no control covers another, nothing leaves its window.
void TestLook::fit() {
    QFETCH(QString, window);
    QFETCH(QString, family);
    QFETCH(double, scale);
    QFETCH(bool, longer);
    QFETCH(QString, language);
    // Lives on the stack and is declared before the windows, so it outlasts them.
    LongerTexts translator;
    if (longer)
        QCoreApplication::installTranslator(&translator);
    // As the program loads it at start.
    QVERIFY(veltram::installTranslations(language));
    // Made only after the translators are in, so that texts set while the window is being built
    // are translated too.
    ProgramWindows windows;
    QWidget* shown = windows.make(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    if (!family.isEmpty() || scale != 1.0)
        restyleFonts(shown, family, scale);
    // Collected now but judged last: QVERIFY2 leaves the function when it fails, and the
    // translators would then stay for the following rows.
    const QStringList problems = fitProblems(shown);
    // Harmless in rows where it was never installed. It has no parent, so the deletion of the
    // application's translators below does not reach it.
    QCoreApplication::removeTranslator(&translator);
    // A translator leaves the application when it is deleted.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
}

// The check sees a cut caption, an overlap and a control outside its window.
void TestLook::fitChecksFire() {
    // Three mistakes, one for each kind of problem: "cut" is 60 px wide for a far longer caption,
    // "under" starts at 50,10 and so shares 10 by 10 px with it, and "outside" ends at 150 + 100 =
    // 250 in a window 200 px wide. The window owns the controls.
    QWidget window;
    window.resize(200, 100);
    auto* cut = new QCheckBox(QStringLiteral("A caption much longer than its box"), &window);
    cut->setObjectName(QStringLiteral("cut"));
    cut->setGeometry(0, 0, 60, 20);
    auto* under = new QLabel(QStringLiteral("x"), &window);
    under->setObjectName(QStringLiteral("under"));
    under->setGeometry(50, 10, 20, 20);
    auto* outside = new QGroupBox(QStringLiteral("Out"), &window);
    outside->setObjectName(QStringLiteral("outside"));
    outside->setGeometry(150, 50, 100, 40);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QString problems = fitProblems(&window).join(QLatin1Char('\n'));
    QVERIFY2(problems.contains(QLatin1String("cut: \"A caption")), qPrintable(problems));
    // Either order will do, as the test does not care which of the two is named first.
    QVERIFY2(problems.contains(QLatin1String("cut overlaps under")) ||
                 problems.contains(QLatin1String("under overlaps cut")),
             qPrintable(problems));
    QVERIFY2(problems.contains(QLatin1String("outside: at 150,50 100x40 leaves")),
             qPrintable(problems));
    // Two line breaks make three lines, one per mistake. More would mean a false alarm or the same
    // mistake reported twice.
    QCOMPARE(problems.count(QLatin1Char('\n')), 2);
}

// The first row is the design itself, which also gets the exact check of places at the end of the
// test; the others make the window's contents larger.
void TestLook::warningStaysCentred_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QString>("language");
    QTest::newRow("in the design's font") << QString() << 1.0 << "en";
    QTest::newRow("in DejaVu Sans") << "DejaVu Sans" << 1.0 << "en";
    QTest::newRow("at 125 %") << QString() << 1.25 << "en";
    QTest::newRow("in German") << QString() << 1.0 << "de";
    QTest::newRow("in Russian") << QString() << 1.0 << "ru";
}

// As the warning window grows, its title row, notice and button stay as centred as designed.
void TestLook::warningStaysCentred() {
    QFETCH(QString, family);
    QFETCH(double, scale);
    QFETCH(QString, language);
    QVERIFY(veltram::installTranslations(language));
    TFwarning warning;
    warning.showForCustomIcon();
    QVERIFY(QTest::qWaitForWindowExposed(&warning));
    if (!family.isEmpty() || scale != 1.0)
        restyleFonts(&warning, family, scale);
    // Removed ahead of the checks below, each of which ends the test when it fails.
    qDeleteAll(qApp->findChildren<QTranslator*>());
    QVERIFY(fitProblems(&warning).isEmpty());
    // How far each part's middle lies right of the window's middle, in half pixels.
    const auto offset = [&](const QRect& part) {
        // QRect::right() is the last pixel inside, hence the + 1. The sum is twice the middle,
        // which keeps half pixels in whole numbers: the designed button, 148 to 222 in a width of
        // 370, gives 148 + 222 + 1 - 370 = 1, half a pixel right.
        return part.left() + part.right() + 1 - warning.width();
    };
    // The two pictures stand at either end of the title, so the rectangle around both spans the
    // whole row. As designed it runs from 64 to 303, which gives an offset of -2.
    const QRect title = warning.findChild<QWidget*>(QStringLiteral("Image1"))->geometry() |
                        warning.findChild<QWidget*>(QStringLiteral("Image2"))->geometry();
    const QRect notice = warning.findChild<QWidget*>(QStringLiteral("lbl_info2"))->geometry();
    const QRect button = warning.findChild<QWidget*>(QStringLiteral("Button1"))->geometry();
    const QString where = QStringLiteral("window %1 wide; title %2-%3, notice %4-%5, button %6-%7")
                              .arg(warning.width())
                              .arg(title.left())
                              .arg(title.right())
                              .arg(notice.left())
                              .arg(notice.right())
                              .arg(button.left())
                              .arg(button.right());
    // As designed: the title row a pixel left of the middle, the button half a pixel right.
    QVERIFY2(std::abs(offset(title) + 2) <= 2, qPrintable(where));
    // The designed notice, 35 to 334, has an offset of 0. The tolerance of 2 allows one whole
    // pixel to either side, as for the other two parts.
    QVERIFY2(std::abs(offset(notice)) <= 2, qPrintable(where));
    QVERIFY2(std::abs(offset(button) - 1) <= 2, qPrintable(where));
    // The notice's lines keep clear of its grey edges.
    const auto* info2 = warning.findChild<QLabel*>(QStringLiteral("lbl_info2"));
    // Measured line by line, since the notice carries its own line breaks. With 4 px kept free on
    // each side, the designed width of 300 leaves 292 px for the longest line.
    for (const QString& line : info2->text().split(QLatin1Char('\n')))
        QVERIFY2(info2->fontMetrics().horizontalAdvance(line) + 2 * 4 <= info2->width(),
                 qPrintable(line));
    // Larger fonts and other languages may move and stretch the controls, so exact places are
    // compared in the first row only.
    if (!family.isEmpty() || scale != 1.0 || language != QLatin1String("en"))
        return;
    // In English at the design's font every control is where the design puts it: the title
    // a pixel shorter, as tall as its font.
    const auto problems = [&] {
        // Kept as a lambda because the same places are measured again after the window has been
        // resized and reopened.
        return misplaced(warning, {370, 200},
                         {{"Image1", {64, 8, 32, 32}},
                          {"lbl_info", {125, 16, 121, 16}, 1},
                          {"Image2", {272, 8, 32, 32}},
                          {"lbl_info2", {35, 65, 300, 80}},
                          {"Button1", {148, 168, 75, 25}}})
            .join(QLatin1Char('\n'));
    };
    QVERIFY2(problems().isEmpty(), qPrintable(problems()));
    // The player may resize it; shown again, it has its designed height and its rows' places.
    warning.resize(500, 300);
    // Closed first, so that the next call really shows the window again instead of meeting one
    // that is still open.
    warning.close();
    warning.showForCustomIcon();
    QVERIFY(QTest::qWaitForWindowExposed(&warning));
    // Only the width is set back by hand. The height is passed through untouched, so it is still
    // the one the window had after being shown again.
    warning.resize(370, warning.height());
    QVERIFY2(problems().isEmpty(), qPrintable(problems()));
}

// On a light desktop the windows look exactly as they always did.
void TestLook::designPaletteIsTheLightDesktops() {
    const QPalette light = QApplication::style()->standardPalette();
    const QPalette& design = veltram::designPalette();
    // Goes through every group and role one at a time, so that a failure names the colour that
    // differs; comparing whole palettes would only tell that something does.
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto g = static_cast<QPalette::ColorGroup>(group);
            const auto r = static_cast<QPalette::ColorRole>(role);
            QVERIFY2(design.color(g, r) == light.color(g, r),
                     qPrintable(QStringLiteral("group %1 role %2: %3, not %4")
                                    .arg(group)
                                    .arg(role)
                                    .arg(design.color(g, r).name(QColor::HexArgb),
                                         light.color(g, r).name(QColor::HexArgb))));
        }
    }
}

void TestLook::contrast_data() {
    QTest::addColumn<QString>("palette");
    QTest::newRow("light") << "light";
    QTest::newRow("dark") << "dark";
    QTest::newRow("high contrast") << "high contrast";
}

// Every text of every window against the colour it is painted on, in the colours the style
// paints with, under the desktop's palette.
void TestLook::contrast() {
    QFETCH(QString, palette);
    const QPalette before = QApplication::palette();
    QApplication::setPalette(namedPalette(palette));
    // Holds its colours by value, because the pairs are judged after the loop, when the palettes
    // they were read from may be gone.
    struct Pair {
        QString control;
        QColor text;
        QColor background;
        bool enabled;
    };
    QList<Pair> pairs;
    // Counts the choice boxes that carry one of the two tints. It runs on from window to window
    // but is checked right after "main", the first one, so only that window's boxes count.
    int tinted = 0;
    for (const QString& which : WindowNames) {
        ProgramWindows windows;
        QWidget* window = windows.make(which);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QList<QWidget*> widgets = window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            // Skips hidden controls and those inside a window of their own, such as a choice box's
            // drop-down list; the colours of that list are taken from the box instead.
            if (!widget->isVisibleTo(window) || widget->window() != window)
                continue;
            const QPalette& p = widget->palette();
            // An enabled control is read as active even if its window has no focus, so the result
            // does not depend on which window the desktop activates.
            const QPalette::ColorGroup group =
                widget->isEnabled() ? QPalette::Active : QPalette::Disabled;
            // What is behind a caption painted on its parent: the nearest filled ancestor.
            const auto behind = [&] {
                // Starts at the widget itself, so a label that fills its own background is
                // measured against that. The search ends at the window at the latest.
                for (QWidget* w = widget; w; w = w->parentWidget()) {
                    if (w->autoFillBackground() || w->isWindow())
                        return w->palette().color(group, w->backgroundRole());
                }
                return p.color(group, QPalette::Window);
            };
            const QString name = which + QLatin1Char('/') + widget->objectName();
            // The colours checked here are the ones painted: a style sheet would paint its own,
            // and take the desktop's palette.
            QVERIFY2(widget->styleSheet().isEmpty(), qPrintable(name));
            const bool enabled = widget->isEnabled();
            // The kind of control decides which palette roles are compared. A kind without a
            // branch here adds no pair, so a new kind of control needs its own.
            if (qobject_cast<QComboBox*>(widget)) {
                pairs << Pair{name, p.color(group, QPalette::ButtonText),
                              p.color(group, QPalette::Button), enabled};
                tinted += p.color(QPalette::Button) == veltram::BattleColour ||
                          p.color(QPalette::Button) == veltram::HangarColour;
                // The open list.
                pairs << Pair{name + QLatin1String(" list"), p.color(group, QPalette::Text),
                              p.color(group, QPalette::Base), enabled};
            } else if (qobject_cast<QPushButton*>(widget)) {
                // A button without a caption has no text to compare.
                if (!qobject_cast<QPushButton*>(widget)->text().isEmpty())
                    pairs << Pair{name, p.color(group, QPalette::ButtonText),
                                  p.color(group, QPalette::Button), enabled};
            } else if (qobject_cast<QAbstractItemView*>(widget)) {
                // A list's entries, and the selected one.
                pairs << Pair{name, p.color(group, QPalette::Text), p.color(group, QPalette::Base),
                              enabled};
                pairs << Pair{name + QLatin1String(" selected"),
                              p.color(group, QPalette::HighlightedText),
                              p.color(group, QPalette::Highlight), enabled};
            } else if (qobject_cast<QPlainTextEdit*>(widget)) {
                pairs << Pair{name, p.color(group, QPalette::Text), p.color(group, QPalette::Base),
                              enabled};
            } else if (auto* label = qobject_cast<QLabel*>(widget)) {
                if (label->text().isEmpty())
                    continue;
                // Asks the label for its role instead of assuming WindowText, since a label can be
                // set to draw its text in another one.
                pairs << Pair{name, p.color(group, label->foregroundRole()), behind(), enabled};
            } else if (qobject_cast<QCheckBox*>(widget) ||
                       (qobject_cast<QGroupBox*>(widget) &&
                        !qobject_cast<QGroupBox*>(widget)->title().isEmpty())) {
                pairs << Pair{name, p.color(group, QPalette::WindowText), behind(), enabled};
            }
        }
        // Guards the test itself: if the tints were not applied, the pairs would hold only plain
        // button colours and could pass without the tinted ones being tried.
        if (which == QLatin1String("main"))
            QVERIFY(tinted >= 10);
    }
    // Put back before the verdict, which may end the test.
    QApplication::setPalette(before);

    QStringList faults;
    for (const Pair& pair : pairs) {
        // In the dark palette, text on the window colour comes to about 10.8 and disabled text to
        // about 3.9: the latter would miss the 4.5 asked of enabled controls but clears 1.4.
        const double ratio = contrastRatio(pair.text, pair.background);
        // A switched-off control may be paler, but must still show its text.
        if (ratio < (pair.enabled ? 4.5 : 1.4))
            faults << QStringLiteral("%1: %2 on %3 is %4:1")
                          .arg(pair.control, pair.text.name(), pair.background.name())
                          .arg(ratio, 0, 'f', 2);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Controls are found by object name within their window; "lbl_info" is a different control in the
// warning and in the copy window.
void TestLook::designedTextColours_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QColor>("text");
    QTest::newRow("the About window's information caption")
        << "about"
        << "gb_information" << veltram::WarningRed;
    QTest::newRow("the XVM warning's title") << "warning"
                                             << "lbl_info" << veltram::WarningRed;
    QTest::newRow("the copy window's notice") << "copy"
                                              << "lbl_info" << QColor(Qt::black);
}

// The colours the design gives texts are the ones painted, on a dark desktop too: the text's
// solid pixels, where the glyphs' stems cover them whole.
void TestLook::designedTextColours() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QColor, text);
    const QPalette before = QApplication::palette();
    // Dark, because the desktop's own text is nearly white there: a text that followed the desktop
    // instead of the design would not show the expected red or black.
    QApplication::setPalette(namedPalette(QStringLiteral("dark")));
    // Restores the palette however the test ends, a failed QVERIFY included. Declared before the
    // windows, it runs after they are destroyed.
    const auto restore = qScopeGuard([&] { QApplication::setPalette(before); });
    ProgramWindows windows;
    QWidget* shown = windows.make(window);
    shown->show();
    QVERIFY(QTest::qWaitForWindowExposed(shown));
    auto* widget = shown->findChild<QWidget*>(control);
    QVERIFY(widget);
    // A group box's contents are drawn with it and could add pixels of the same colour, so for a
    // box the area is cut down to the strip above them.
    QRect area = widget->rect();
    // A box's caption only, above its contents.
    if (auto* box = qobject_cast<QGroupBox*>(widget))
        area.setBottom(box->contentsRect().top() - 1);
    const QImage image = widget->grab(area).toImage();
    int solid = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Counts exact matches only; the blended pixels at a glyph's smoothed edges differ from
        // the text colour and are left out.
        for (int x = 0; x < image.width(); ++x)
            solid += image.pixelColor(x, y).rgb() == text.rgb();
    }
    // Asks for several pixels, so that one or two chance matches do not pass for text.
    QVERIFY2(solid >= 10,
             qPrintable(QStringLiteral("%1 pixels of %2").arg(solid).arg(text.name())));
}

QTEST_MAIN(TestLook)
#include "tst_look.moc"
