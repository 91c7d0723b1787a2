#include "addons/addonscan.h"
#include "editor/tmain.h"
#include "look/colours.h"
#include "support/gamefolder.h"
#include "support/openeditor.h"

#include <QApplication>
#include <QComboBox>
#include <QScreen>
#include <QStyleOption>
#include <QTest>
#include <cmath>

namespace {

double luminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrastRatio(QRgb a, QRgb b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

// The real program's main window on a real X server under the dark GTK theme, as a player on a
// dark GNOME desktop sees it: the pixels of every tinted choice.
class TestDarkDesktop : public QObject {
    Q_OBJECT

private slots:
    void tintedChoicesReadable();
};

void TestDarkDesktop::tintedChoicesReadable() {
    // Without the theme the test would prove nothing.
    QVERIFY2(QApplication::palette().color(QPalette::Window).lightness() < 100,
             "the desktop's palette is not dark: is the GTK 3 platform theme installed?");
    GameFolder game;
    veltram::Session session;
    openSettings(session, game);
    const std::unique_ptr<Tmain> window = filledMainWindow(session);
    Tmain& main = *window;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTest::qWait(300);
    const QImage shot =
        main.screen()->grabWindow(main.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), main.size());
    // To look at it: VELTRAM_SHOT=file.png.
    if (const QString file = qEnvironmentVariable("VELTRAM_SHOT"); !file.isEmpty())
        shot.save(file);

    int tinted = 0;
    QStringList faults;
    for (QComboBox* combo : main.findChildren<QComboBox*>()) {
        if (!combo->isVisible() || !combo->isEnabled())
            continue;
        const QRgb face = veltram::comboBackground(combo).rgb();
        if (face != veltram::BattleColour.rgb() && face != veltram::HangarColour.rgb())
            continue;
        ++tinted;
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                           QStyle::SC_ComboBoxArrow, combo);
        QRect inner = combo->rect().adjusted(3, 3, -3, -3);
        inner.setRight(arrow.left() - 2);
        inner.translate(combo->mapTo(&main, QPoint(0, 0)));
        int background = 0;
        double best = 1.0;
        for (int y = inner.top(); y <= inner.bottom(); ++y) {
            for (int x = inner.left(); x <= inner.right(); ++x) {
                const QRgb pixel = shot.pixel(x, y);
                background += pixel == face;
                best = std::max(best, contrastRatio(pixel, face));
            }
        }
        // The face is the design's colour, and the text on it is dark enough.
        if (background * 2 < inner.width() * inner.height() || best < 4.5)
            faults << QStringLiteral("%1: %2 of %3 pixels in the face colour, text at %4:1")
                          .arg(combo->objectName())
                          .arg(background)
                          .arg(inner.width() * inner.height())
                          .arg(best, 0, 'f', 2);
    }
    QVERIFY(tinted >= 10);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestDarkDesktop)
#include "tst_darkdesktop.moc"
