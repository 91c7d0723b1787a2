#include "app/language.h"
#include "editor/tmain.h"
#include "look/pictures.h"
#include "support/controls.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <functional>

using veltram::Banner;
using veltram::Link;
using veltram::Pack;

namespace {

// Gives every text three times over, longer than any language's.
class ThriceTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        const QString text = QString::fromUtf8(source);
        return text + QLatin1Char(' ') + text + QLatin1Char(' ') + text;
    }
};

// One picture with words: drawn with given words, and where those words must stay.
struct Picture {
    QString name;
    std::function<QImage(const QString&)> draw;
    QString words; // in the installed language
    QString english;
    QRect room;
};

QList<Picture> pictures() {
    QList<Picture> all;
    for (const Banner edition : {Banner::Standard, Banner::Flags, Banner::Light}) {
        all.append({QStringLiteral("banner %1").arg(int(edition)),
                    [edition](const QString& words) { return veltram::drawBanner(edition, words); },
                    veltram::bannerSubtitle(edition),
                    edition == Banner::Flags
                        ? QStringLiteral("Sound Mod Settings  -  Nations Edition")
                        : QStringLiteral("Sound Mod Settings"),
                    // Right of the emblem, under VELTRAM, left of the light edition's mark
                    // and of the pennants.
                    QRect(130, 70, edition == Banner::Flags ? 340 : 570, 45)});
    }
    const QStringList packs{"Engine Sounds", "Gun Sounds", "Hit Sounds", "Ingame Voices"};
    for (const Pack pack : veltram::AddonPacks) {
        all.append({QStringLiteral("plate %1").arg(int(pack)),
                    [pack](const QString& words) { return veltram::drawInfoPlate(pack, words); },
                    veltram::packName(pack), packs[int(pack) - 1],
                    // Right of the symbol, inside the border.
                    QRect(48, 24, 141, 22)});
    }
    const std::pair<Link, QString> links[]{{Link::CustomHangars, "custom hangars"},
                                           {Link::Home, "homepage"},
                                           {Link::Donate, "support the mod"}};
    for (const auto& [link, english] : links) {
        const int width = link == Link::Home ? 132 : 122;
        all.append({QStringLiteral("link %1").arg(int(link)),
                    [link](const QString& words) { return veltram::drawLinkPlate(link, words); },
                    veltram::linkCaption(link), english,
                    // Under the title, clear of the round corners.
                    QRect(3, 25, width - 6, 17)});
    }
    return all;
}

// Where two pictures differ: the ink of the words one has and the other not.
QRect inkBetween(const QImage& a, const QImage& b) {
    QRect ink;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qDeleteAll(qApp->findChildren<QTranslator*>()); }

    void wordsInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        for (const QString& code : veltram::languageCodes())
            QTest::newRow(qPrintable(code)) << code;
        QTest::newRow("thrice as long") << QString();
    }
    // Each picture carries the words of the player's language, whole, inside its place.
    void wordsInTheLanguage() {
        QFETCH(QString, language);
        if (language.isEmpty()) {
            // The application's child, so that cleanup() deletes it with the others.
            auto* thrice = new ThriceTexts;
            thrice->setParent(qApp);
            QCoreApplication::installTranslator(thrice);
        } else {
            QVERIFY(veltram::installTranslations(language));
        }
        for (const Picture& picture : pictures()) {
            const QImage drawn = picture.draw(picture.words);
            QCOMPARE(drawn == picture.draw(picture.english), language == QLatin1String("en"));
            const QRect ink = inkBetween(drawn, picture.draw(QString()));
            QVERIFY2(picture.room.contains(ink),
                     qPrintable(QStringLiteral("%1: \"%2\" inked at %3,%4 %5x%6")
                                    .arg(picture.name, picture.words)
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())));
        }
    }

    // The main window shows the pictures in its language, drawn for its screen.
    void mainWindowShowsThem() {
        QVERIFY(veltram::installTranslations(QStringLiteral("de")));
        veltram::Session session;
        Tmain window(session);
        const qreal ratio = window.devicePixelRatio();
        const auto shown = [&window](const char* name) {
            return control<QPushButton>(window, name)
                ->icon()
                .pixmap(QSize(192, 48))
                .toImage()
                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        };
        QCOMPARE(shown("engine_info_button"), veltram::infoPicture(Pack::Engine, ratio).toImage());
        QCOMPARE(shown("voices_info_button"), veltram::infoPicture(Pack::Voice, ratio).toImage());
        QCOMPARE(control<QLabel>(window, "Logo")->pixmap().toImage(),
                 veltram::bannerPicture(Banner::Standard, ratio).toImage());
        QVERIFY(veltram::infoPicture(Pack::Engine, ratio).toImage() !=
                veltram::drawInfoPlate(Pack::Engine, QStringLiteral("Engine Sounds"), ratio));
    }

    // Drawn at the screen's ratio, a picture has as many more pixels and the same look.
    void drawnAtTheRatio() {
        const QImage sharp = veltram::drawLinkPlate(Link::Home, QStringLiteral("homepage"), 2);
        QCOMPARE(sharp.size(), QSize(264, 84));
        QCOMPARE(sharp.devicePixelRatio(), 2.0);
        const QImage plain = veltram::drawLinkPlate(Link::Home, QStringLiteral("homepage"), 1);
        // The middle of the plate's top half is the same colour in both.
        QCOMPARE(sharp.pixelColor(20, 16), plain.pixelColor(10, 8));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
