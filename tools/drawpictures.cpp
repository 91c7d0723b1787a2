// Draws the program's own pictures into a folder, reproducibly:
//   QT_QPA_PLATFORM=offscreen veltram-draw-pictures resources/pictures
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>

namespace {

QString outDir;
// The installed icons' name: VELTRAM_APP_ID in CMakeLists.txt.
const QString AppId = QStringLiteral("org.example.veltram.settings");

void save(const QImage& image, const QString& name) {
    const QString path = QDir(outDir).filePath(name);
    if (!image.save(path, "PNG"))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}

QImage canvas(int w, int h) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QFont font(int pixelSize, int weight = QFont::Bold, bool italic = false) {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// A stylised loudspeaker with sound waves, the mod's emblem.
void drawEmblem(QPainter& p, QPointF centre, double size, QColor colour) {
    p.save();
    p.translate(centre);
    p.scale(size / 100.0, size / 100.0);
    QPainterPath speaker;
    speaker.moveTo(-40, -14);
    speaker.lineTo(-22, -14);
    speaker.lineTo(2, -36);
    speaker.lineTo(2, 36);
    speaker.lineTo(-22, 14);
    speaker.lineTo(-40, 14);
    speaker.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(speaker);
    QPen wave(colour, 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wave);
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        const double r = 18 + i * 14;
        p.drawArc(QRectF(2 - r, -r, 2 * r, 2 * r), -45 * 16, 90 * 16);
    }
    p.restore();
}

void drawBannerBase(QPainter& p, int w, int h, QColor top, QColor bottom) {
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, top);
    sky.setColorAt(1, bottom);
    p.fillRect(0, 0, w, h, sky);
    // A faint waveform across the banner.
    QPen pen(QColor(255, 255, 255, 40), 2);
    p.setPen(pen);
    QPainterPath wave;
    for (int x = 0; x <= w; x += 2) {
        const double y = h * 0.72 + std::sin(x / 23.0) * 9 * std::sin(x / 170.0);
        if (x == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.drawPath(wave);
}

void drawTitle(QPainter& p, int h, const QString& subtitle) {
    drawEmblem(p, QPointF(70, h / 2.0), 90, QColor(240, 176, 48));
    p.setPen(QColor(250, 250, 245));
    p.setFont(font(62, QFont::Black));
    p.drawText(QRectF(130, 0, 520, h * 0.72), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("VELTRAM"));
    p.setPen(QColor(240, 176, 48));
    p.setFont(font(18, QFont::Bold));
    p.drawText(QRectF(134, h * 0.62, 560, 30), Qt::AlignLeft | Qt::AlignVCenter, subtitle);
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
        for (int i = 0; i < 3; ++i) {
            for (int s = 0; s < 3; ++s) {
                QColor c = stripes[i][s];
                c.setAlpha(190);
                p.fillRect(QRectF(266 + i * 23, 10 + s * 8, 19, 8), c);
            }
        }
    }
    drawEmblem(p, QPointF(40, 42), 62, QColor(240, 176, 48));
    p.setPen(QColor(250, 250, 245));
    p.setFont(font(38, QFont::Black));
    p.drawText(QRectF(80, 4, 250, 52), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTRAM"));
    p.setPen(QColor(240, 176, 48));
    p.setFont(font(13, QFont::Bold));
    p.drawText(QRectF(82, 52, 250, 22), Qt::AlignLeft | Qt::AlignVCenter,
               flags ? QStringLiteral("Sound Mod v.6.27  -  Nations Edition")
                     : QStringLiteral("Sound Mod v.6.27"));
    return image;
}

QImage banner(int h, const QString& subtitle) {
    QImage image = canvas(800, h);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBannerBase(p, 800, h, QColor(46, 56, 44), QColor(18, 22, 18));
    drawTitle(p, h, subtitle);
    return image;
}

QImage flagsBanner() {
    QImage image = canvas(800, 120);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    drawBannerBase(p, 800, 120, QColor(40, 46, 56), QColor(14, 16, 22));
    // Pennants of the nations, one after another, on the right half.
    const QColor colours[][3] = {
        {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)},
        {QColor(255, 255, 255), QColor(0, 57, 166), QColor(213, 43, 30)},
        {QColor(0, 40, 104), QColor(255, 255, 255), QColor(191, 10, 48)},
        {QColor(0, 35, 149), QColor(255, 255, 255), QColor(237, 41, 57)},
        {QColor(206, 17, 38), QColor(255, 222, 0), QColor(206, 17, 38)},
    };
    for (int i = 0; i < 5; ++i) {
        const double x = 470 + i * 64;
        for (int s = 0; s < 3; ++s) {
            QColor c = colours[i][s];
            c.setAlpha(200);
            p.fillRect(QRectF(x, 18 + s * 26, 52, 26), c);
        }
    }
    drawTitle(p, 120, QStringLiteral("Sound Mod Settings  -  Nations Edition"));
    return image;
}

QImage lightBanner() {
    QImage image = banner(120, QStringLiteral("Sound Mod Settings"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(140, 220, 255));
    p.setFont(font(44, QFont::Bold, true));
    p.drawText(QRectF(560, 0, 220, 80), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("light"));
    return image;
}

QImage cancelGlyph() {
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 30, 30), 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(4, 4), QPointF(16, 16));
    p.drawLine(QPointF(16, 4), QPointF(4, 16));
    return image;
}

QImage allGlyph() {
    QImage image = canvas(20, 20);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(30, 150, 40), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF tick{QPointF(1, 10), QPointF(5, 15), QPointF(12, 4)};
    p.drawPolyline(tick);
    p.drawPolyline(tick.translated(7, 0));
    return image;
}

QImage helpGlyph() {
    QImage image = canvas(32, 32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient ball(QPointF(12, 10), 18);
    ball.setColorAt(0, QColor(110, 170, 255));
    ball.setColorAt(1, QColor(20, 70, 170));
    p.setBrush(ball);
    p.setPen(QPen(QColor(15, 50, 120), 1));
    p.drawEllipse(QRectF(2, 2, 28, 28));
    p.setPen(Qt::white);
    p.setFont(font(22, QFont::Black));
    p.drawText(QRectF(2, 2, 28, 28), Qt::AlignCenter, QStringLiteral("?"));
    return image;
}

// Drawn on a 64-unit grid and scaled, so that every size is drawn rather than resampled.
QImage appIcon(int size = 64) {
    QImage image = canvas(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    p.setBrush(QColor(38, 46, 36));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    drawEmblem(p, QPointF(34, 32), 56, QColor(240, 176, 48));
    return image;
}

// An add-on information button: a dark plate with the emblem, a symbol and the pack's name.
QImage infoPlate(const QString& name, void (*symbol)(QPainter&, QRectF)) {
    QImage image = canvas(192, 48);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 48);
    plate.setColorAt(0, QColor(58, 68, 54));
    plate.setColorAt(1, QColor(24, 28, 22));
    p.setBrush(plate);
    p.setPen(QPen(QColor(240, 176, 48), 1.5));
    p.drawRoundedRect(QRectF(1, 1, 190, 46), 6, 6);
    symbol(p, QRectF(8, 6, 36, 36));
    p.setPen(QColor(250, 250, 245));
    p.setFont(font(15, QFont::Black));
    p.drawText(QRectF(50, 4, 136, 22), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("VELTRAM"));
    p.setPen(QColor(240, 176, 48));
    p.setFont(font(13, QFont::Bold));
    p.drawText(QRectF(50, 24, 136, 20), Qt::AlignLeft | Qt::AlignVCenter, name);
    return image;
}

void engineSymbol(QPainter& p, QRectF r) {
    // A cog wheel.
    p.save();
    p.translate(r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 176, 48));
    for (int i = 0; i < 8; ++i) {
        p.drawRect(QRectF(-3.5, -r.height() / 2, 7, 8));
        p.rotate(45);
    }
    p.drawEllipse(QPointF(0, 0), 12.5, 12.5);
    p.setBrush(QColor(40, 46, 38));
    p.drawEllipse(QPointF(0, 0), 5, 5);
    p.restore();
}

void gunSymbol(QPainter& p, QRectF r) {
    // A gun barrel with its muzzle brake, pointing up to the right.
    p.save();
    p.translate(r.center());
    p.rotate(-35);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 176, 48));
    p.drawRoundedRect(QRectF(-17, -3, 30, 6), 2, 2);
    p.drawRect(QRectF(11, -5.5, 7, 11));
    p.drawRoundedRect(QRectF(-19, -8, 10, 16), 3, 3);
    p.restore();
}

void hitSymbol(QPainter& p, QRectF r) {
    // A burst: an eight-pointed star.
    QPolygonF star;
    for (int i = 0; i < 16; ++i) {
        const double radius = (i % 2 == 0) ? r.width() / 2 : r.width() / 5;
        const double angle = i * 3.14159265 / 8;
        star << r.center() + QPointF(radius * std::sin(angle), -radius * std::cos(angle));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 176, 48));
    p.drawPolygon(star);
}

void voiceSymbol(QPainter& p, QRectF r) {
    // A speech bubble.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 176, 48));
    p.drawRoundedRect(QRectF(r.left(), r.top() + 4, r.width(), r.height() - 14), 8, 8);
    QPolygonF tail{QPointF(r.left() + 8, r.bottom() - 12), QPointF(r.left() + 6, r.bottom()),
                   QPointF(r.left() + 18, r.bottom() - 12)};
    p.drawPolygon(tail);
    p.setBrush(QColor(40, 46, 38));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.left() + 9 + i * 9, r.top() + 15), 2.5, 2.5);
}

// A link button's picture: a coloured plate with a title and a small caption.
QImage linkPlate(int w, const QColor& top, const QColor& bottom, const QString& title,
                 const QString& caption) {
    QImage image = canvas(w, 42);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 42);
    plate.setColorAt(0, top);
    plate.setColorAt(1, bottom);
    p.setBrush(plate);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, w, 42), 8, 8);
    p.setPen(QColor(255, 255, 255));
    p.setFont(font(17, QFont::Black));
    p.drawText(QRectF(0, 2, w, 24), Qt::AlignCenter, title);
    p.setFont(font(11, QFont::Bold));
    p.drawText(QRectF(0, 24, w, 16), Qt::AlignCenter, caption);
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
    triangle.closeSubpath();
    p.setPen(QPen(orange, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(triangle);
    p.setPen(Qt::NoPen);
    p.setBrush(orange);
    p.drawRoundedRect(QRectF(14, 10, 4, 11), 1.5, 1.5);
    p.drawEllipse(QPointF(16, 25), 2.2, 2.2);
    return image;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    // The desktop icon theme's folders: ICONS/hicolor/NxN/apps/.
    const QString iconDir = argc > 2 ? QString::fromLocal8Bit(argv[2])
                                     : QDir(outDir).filePath(QStringLiteral("../icons"));
    QDir().mkpath(outDir);
    save(aboutLogo(false), QStringLiteral("about-logo.png"));
    save(aboutLogo(true), QStringLiteral("about-logo-flags.png"));
    save(banner(125, QStringLiteral("Sound Mod Settings")), QStringLiteral("banner.png"));
    save(flagsBanner(), QStringLiteral("banner-flags.png"));
    save(lightBanner(), QStringLiteral("banner-light.png"));
    save(cancelGlyph(), QStringLiteral("glyph-cancel.png"));
    save(allGlyph(), QStringLiteral("glyph-all.png"));
    save(helpGlyph(), QStringLiteral("help.png"));
    save(appIcon(), QStringLiteral("icon.png"));
    save(infoPlate(QStringLiteral("Engine Sounds"), engineSymbol),
         QStringLiteral("info-engine.png"));
    save(infoPlate(QStringLiteral("Gun Sounds"), gunSymbol), QStringLiteral("info-gun.png"));
    save(infoPlate(QStringLiteral("Hit Sounds"), hitSymbol), QStringLiteral("info-hitsounds.png"));
    save(infoPlate(QStringLiteral("Ingame Voices"), voiceSymbol),
         QStringLiteral("info-voices.png"));
    save(linkPlate(122, QColor(120, 70, 150), QColor(60, 30, 90), QStringLiteral("HANGARS"),
                   QStringLiteral("custom hangars")),
         QStringLiteral("link-custom.png"));
    save(linkPlate(132, QColor(70, 84, 64), QColor(24, 28, 22), QStringLiteral("VELTRAM"),
                   QStringLiteral("homepage")),
         QStringLiteral("link-home.png"));
    save(linkPlate(122, QColor(255, 196, 57), QColor(214, 140, 20), QStringLiteral("DONATE"),
                   QStringLiteral("support the mod")),
         QStringLiteral("link-donate.png"));
    save(warningEmblem(), QStringLiteral("warning.png"));
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString apps = QStringLiteral("hicolor/%1x%1/apps").arg(size);
        QDir(iconDir).mkpath(apps);
        save(appIcon(size),
             QDir(iconDir).absoluteFilePath(apps + QStringLiteral("/%1.png").arg(AppId)));
    }
    return 0;
}
