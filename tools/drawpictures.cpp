// Draws the program's own pictures into a folder, reproducibly:
//   QT_QPA_PLATFORM=offscreen veltram-draw-pictures resources/pictures
// The pictures with words are the program's own drawings, here in English.
#include "look/pictures.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <utility>

using veltram::Banner;
using veltram::canvas;
using veltram::drawBannerBase;
using veltram::drawEmblem;
using veltram::Link;
using veltram::Pack;
using veltram::pictureFont;

namespace {

// Set once in main() before the first save(), which resolves its file names against it.
QString outDir;
// The installed icons' name: VELTRAM_APP_ID in CMakeLists.txt.
const QString AppId = QStringLiteral("org.example.veltram.settings");

// QDir::filePath() joins a relative name to outDir but returns an absolute one unchanged, which is
// how the icons reach a folder of their own. A failed write is reported on stderr and the run goes
// on with the next picture.
void save(const QImage& image, const QString& name) {
    const QString path = QDir(outDir).filePath(name);
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

// The About window's logo, 335 x 85; with the flags marker it carries the nations' pennants.
QImage aboutLogo(bool flags) {
    QImage image = canvas(335, 85);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBannerBase(p, 335, 85, flags ? QColor(40, 46, 56) : QColor(46, 56, 44),
                   flags ? QColor(14, 16, 22) : QColor(18, 22, 18));
    if (flags) {
        const QColor stripes[][3] = {
            {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},
            {QColor(255, 255, 255), QColor(0, 57, 166), QColor(213, 43, 30)},
            {QColor(0, 40, 104), QColor(255, 255, 255), QColor(191, 10, 48)},
        };
        // Three pennants of three stripes, each pennant 19 wide and 24 high. They start at x 266,
        // 289 and 312, so the last ends at 331, just inside the width of 335.
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 3; ++s) {
                QColor c = stripes[i][s];
                // At 190 of 255 the stripes are about three quarters opaque, and the base shows
                // through.
                c.setAlpha(190);
                p.fillRect(QRectF(266 + i * 23, 10 + s * 8, 19, 8), c);
            }
        }
    }
    drawEmblem(p, QPointF(40, 42), 62, QColor(240, 176, 48));
    p.setPen(QColor(250, 250, 245));
    p.setFont(pictureFont(38, QFont::Bold));
    // The title's box runs to x 330, across the pennants that start at 266. Drawn after them, the
    // words lie on top wherever they meet.
    p.drawText(QRectF(80, 4, 250, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTRAM"));
    p.setPen(QColor(240, 176, 48));
    p.setFont(pictureFont(13, QFont::Bold));
    p.drawText(QRectF(82, 52, 250, 22), Qt::AlignLeft | Qt::AlignVCenter,
               flags ? QStringLiteral("Sound Mod v.6.27  -  Nations Edition")
                     : QStringLiteral("Sound Mod v.6.27"));
    return image;
}

QImage cancelGlyph() {
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    // The round caps add half the pen's width at each end, so the strokes from 4 to 16 cover about
    // 2.4 to 17.6 of the 20 pixels.
    p.drawLine(QPointF(4, 4), QPointF(16, 16));
    p.drawLine(QPointF(16, 4), QPointF(4, 16));
    return image;
}

QImage allGlyph() {
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 150, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The tick spans x 1 to 12 and its copy, moved by 7, spans 8 to 19, so the pair is centred in
    // the 20 pixels. Another shift needs other points to keep it so.
    QPolygonF tick{QPointF(1, 10), QPointF(5, 15), QPointF(12, 4)};
    p.drawPolyline(tick);
    p.drawPolyline(tick.translated(7, 0));
    return image;
}

QImage helpGlyph() {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre lies up and left of the ball's own at 16,16, which makes the ball look
    // lit from there. Beyond the radius of 18 the last colour continues, so the lower right rim is
    // evenly dark.
    QRadialGradient ball(QPointF(12, 10), 18);
    ball.setColorAt(0, QColor(110, 170, 255));
    ball.setColorAt(1, QColor(20, 70, 170));
    p.setBrush(ball);
    p.setPen(QPen(QColor(15, 50, 120), 1));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::white);
    p.setFont(pictureFont(22, QFont::Bold));
    // The box is that of the ellipse, which keeps the mark centred on the ball.
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// Drawn on a 64-unit grid and scaled, so that every size is drawn rather than resampled.
QImage appIcon(int size = 64) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Must precede the drawing, whose coordinates are all grid units. At size 16 the factor is
    // 0.25, so the 60-unit plate becomes 15 pixels wide. The divisor is a floating-point number
    // because 16 / 64 in integers would be 0.
    p.scale(size / 64.0, size / 64.0);
    p.setBrush(QColor(38, 46, 36));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    drawEmblem(p, QPointF(34, 32), 56, QColor(240, 176, 48));
    return image;
}

// The XVM warning's emblem: an orange warning triangle on a transparent ground.
QImage warningEmblem() {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor orange(255, 140, 0);
    QPainterPath triangle;
    triangle.moveTo(16, 2);
    triangle.lineTo(31, 29);
    triangle.lineTo(1, 29);
    // Closing the path joins the last corner like the other two; a third line back to the start
    // would end in two caps instead.
    triangle.closeSubpath();
    p.setPen(QPen(orange, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
    // The outline needed a pen and no brush; the mark inside needs the reverse, or the pen would
    // thicken it by 1.25 on each side. The bar ends at y 21 and the dot spans 22.8 to 27.2, clear
    // of the outline's inner edge at 27.75.
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawRoundedRect(QRectF(14, 10, 4, 11), 1.5, 1.5);
    p.drawEllipse(QPointF(16, 25), 2.2, 2.2);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    // Fonts and text drawing need the application object, so it is created before any picture and
    // lives until the end.
    QGuiApplication app(argc, argv);
    // Both arguments are optional. Without the first, the pictures go to the current folder;
    // without the second, the icons go beside the picture folder, so resources/pictures leads to
    // resources/icons.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The desktop icon theme's folders: ICONS/hicolor/NxN/apps/.
    const QString iconDir = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QDir(outDir).filePath(QStringLiteral("../icons"));
    // QImage::save() creates no folders, so this must come before the first picture.
    QDir().mkpath(outDir);
    save(aboutLogo(false), QStringLiteral("about-logo.png"));
    save(aboutLogo(true), QStringLiteral("about-logo-flags.png"));
    // In English: no translator is installed.
    save(veltram::drawBanner(Banner::Standard, veltram::bannerSubtitle(Banner::Standard)),
         QStringLiteral("banner.png"));
    save(veltram::drawBanner(Banner::Flags, veltram::bannerSubtitle(Banner::Flags)),
         QStringLiteral("banner-flags.png"));
    save(veltram::drawBanner(Banner::Light, veltram::bannerSubtitle(Banner::Light)),
         QStringLiteral("banner-light.png"));
    save(cancelGlyph(), QStringLiteral("glyph-cancel.png"));
    save(allGlyph(), QStringLiteral("glyph-all.png"));
    save(helpGlyph(), QStringLiteral("help.png"));
    save(appIcon(), QStringLiteral("icon.png"));
    // Ties each pack to its file name, while the words on the plate come from packName(). A
    // further pack gets a picture only through an entry here.
    const std::pair<Pack, const char*> plates[]{{Pack::Engine, "info-engine.png"},
                                                {Pack::Gun, "info-gun.png"},
                                                {Pack::Hit, "info-hitsounds.png"},
                                                {Pack::Voice, "info-voices.png"}};
    for (const auto& [pack, name] : plates)
        save(veltram::drawInfoPlate(pack, veltram::packName(pack)), QString::fromLatin1(name));
    const std::pair<Link, const char*> links[]{{Link::CustomHangars, "link-custom.png"},
                                               {Link::Home, "link-home.png"},
                                               {Link::Donate, "link-donate.png"}};
    for (const auto& [link, name] : links)
        save(veltram::drawLinkPlate(link, veltram::linkCaption(link)), QString::fromLatin1(name));
    save(warningEmblem(), QStringLiteral("warning.png"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %1 are replaced by the one arg(), so 48 gives hicolor/48x48/apps.
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        QDir(iconDir).mkpath(apps);
        // The path must be absolute here: save() would put a relative one below outDir, away from
        // the folder just created.
        save(appIcon(size),
             QDir(iconDir).absoluteFilePath(apps + QStringLiteral("/%1.png").arg(AppId)));
    }
    return 0;
}
