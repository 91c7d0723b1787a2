#include "look/pictures.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace veltram {

namespace {

const QColor Gold(240, 176, 48);
const QColor Ivory(250, 250, 245);

// The pictures' words are drawn in one font, scaled to each size: a size of its own costs a
// font looked up and loaded, about a hundredth of start-up's work each. Unhinted, the
// glyphs and their advances scale exactly.
constexpr int TextBase = 18;

void drawSized(QPainter& p, const QRectF& place, int flags, const QString& text, qreal pixelSize,
               bool italic = false) {
    const qreal scale = pixelSize / TextBase;
    p.save();
    p.translate(place.topLeft());
    p.scale(scale, scale);
    p.setFont(pictureFont(TextBase, QFont::Bold, italic));
    p.drawText(QRectF(0, 0, place.width() / scale, place.height() / scale), flags, text);
    p.restore();
}

// Draws text in its place at its size, or as much smaller as it takes to fit the width.
void drawFitted(QPainter& p, const QRectF& place, Qt::Alignment align, const QString& text,
                int pixelSize) {
    const QFontMetricsF metrics(pictureFont(TextBase, QFont::Bold));
    // The ink may reach past the advance on either side.
    const qreal atBase =
        metrics.boundingRect(text).united(QRectF(0, 0, metrics.horizontalAdvance(text), 1)).width();
    const qreal size = std::min<qreal>(pixelSize, place.width() * TextBase / atBase);
    // Unclipped: a word that still did not fit would show, not be cut unseen.
    drawSized(p, place, int(align) | Qt::TextDontClip, text, size);
}

// The emblem, VELTRAM and the subtitle, in a room that ends where width says.
void drawTitle(QPainter& p, int h, const QString& subtitle, qreal width) {
    drawEmblem(p, QPointF(70, h / 2.0), 90, Gold);
    p.setPen(Ivory);
    drawSized(p, QRectF(130, 0, 520, h * 0.72), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("VELTRAM"), 62);
    p.setPen(Gold);
    drawFitted(p, QRectF(134, h * 0.62, width, 30), Qt::AlignLeft | Qt::AlignVCenter, subtitle, 18);
}

// Pennants of the nations, one after another, on the right half.
void drawPennants(QPainter& p) {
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
}

void engineSymbol(QPainter& p, QRectF r) {
    // A cog wheel.
    p.save();
    p.translate(r.center());
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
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
    p.setBrush(Gold);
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
    p.setBrush(Gold);
    p.drawPolygon(star);
}

void voiceSymbol(QPainter& p, QRectF r) {
    // A speech bubble.
    p.setPen(Qt::NoPen);
    p.setBrush(Gold);
    p.drawRoundedRect(QRectF(r.left(), r.top() + 4, r.width(), r.height() - 14), 8, 8);
    QPolygonF tail{QPointF(r.left() + 8, r.bottom() - 12), QPointF(r.left() + 6, r.bottom()),
                   QPointF(r.left() + 18, r.bottom() - 12)};
    p.drawPolygon(tail);
    p.setBrush(QColor(40, 46, 38));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(r.left() + 9 + i * 9, r.top() + 15), 2.5, 2.5);
}

QPixmap forScreen(QImage image) {
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QFont pictureFont(int pixelSize, QFont::Weight weight, bool italic) {
    QFont f;
    f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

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
    QPen pen(QColor(255, 255, 255, 40), 2);
    p.setPen(pen);
    QPainterPath wave;
    // A point every 8 pixels keeps the line within a seventh of a pixel of the curve, at a
    // quarter of the stroking work of one every 2.
    for (int x = 0; x <= w; x += 8) {
        const double y = h * 0.72 + std::sin(x / 23.0) * 9 * std::sin(x / 170.0);
        if (x == 0)
            wave.moveTo(x, y);
        else
            wave.lineTo(x, y);
    }
    p.drawPath(wave);
}

QImage canvas(int w, int h, qreal ratio) {
    QImage image(qRound(w * ratio), qRound(h * ratio), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

QImage drawBanner(Banner edition, const QString& subtitle, qreal ratio) {
    const int h = edition == Banner::Standard ? 125 : 120;
    QImage image = canvas(800, h, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const bool flags = edition == Banner::Flags;
    drawBannerBase(p, 800, h, flags ? QColor(40, 46, 56) : QColor(46, 56, 44),
                   flags ? QColor(14, 16, 22) : QColor(18, 22, 18));
    if (flags)
        drawPennants(p);
    // The flags edition's subtitle stays left of the pennants.
    drawTitle(p, h, subtitle, flags ? 336 : 560);
    if (edition == Banner::Light) {
        // The edition's mark, a name.
        p.setPen(QColor(140, 220, 255));
        drawSized(p, QRectF(560, 0, 220, 80), Qt::AlignRight | Qt::AlignVCenter,
                  QStringLiteral("light"), 44, true);
    }
    return image;
}

QImage drawInfoPlate(Pack pack, const QString& name, qreal ratio) {
    QImage image = canvas(192, 48, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 48);
    plate.setColorAt(0, QColor(58, 68, 54));
    plate.setColorAt(1, QColor(24, 28, 22));
    p.setBrush(plate);
    p.setPen(QPen(Gold, 1.5));
    p.drawRoundedRect(QRectF(1, 1, 190, 46), 6, 6);
    const QRectF symbol(8, 6, 36, 36);
    switch (pack) {
    case Pack::Engine:
        engineSymbol(p, symbol);
        break;
    case Pack::Gun:
        gunSymbol(p, symbol);
        break;
    case Pack::Hit:
        hitSymbol(p, symbol);
        break;
    case Pack::Voice:
        voiceSymbol(p, symbol);
        break;
    case Pack::Base: // has no plate
        break;
    }
    p.setPen(Ivory);
    drawSized(p, QRectF(50, 4, 136, 22), Qt::AlignLeft | Qt::AlignVCenter,
              QStringLiteral("VELTRAM"), 15);
    p.setPen(Gold);
    drawFitted(p, QRectF(50, 24, 136, 20), Qt::AlignLeft | Qt::AlignVCenter, name, 13);
    return image;
}

QImage drawLinkPlate(Link link, const QString& caption, qreal ratio) {
    struct Look {
        int width;
        QColor top, bottom;
        QString title;
    };
    const Look look =
        link == Link::CustomHangars
            ? Look{122, QColor(120, 70, 150), QColor(60, 30, 90), QStringLiteral("HANGARS")}
        : link == Link::Home
            ? Look{132, QColor(70, 84, 64), QColor(24, 28, 22), QStringLiteral("VELTRAM")}
            : Look{122, QColor(255, 196, 57), QColor(214, 140, 20), QStringLiteral("DONATE")};
    const int w = look.width;
    QImage image = canvas(w, 42, ratio);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient plate(0, 0, 0, 42);
    plate.setColorAt(0, look.top);
    plate.setColorAt(1, look.bottom);
    p.setBrush(plate);
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0, 0, w, 42), 8, 8);
    p.setPen(QColor(255, 255, 255));
    drawSized(p, QRectF(0, 2, w, 24), Qt::AlignCenter, look.title, 17);
    // The corners are round: the caption keeps clear of them.
    drawFitted(p, QRectF(4, 24, w - 8, 16), Qt::AlignCenter, caption, 11);
    return image;
}

QString bannerSubtitle(Banner edition) {
    if (edition == Banner::Flags)
        //: On the banner of the mod's edition with the nations' flags, under VELTRAM; "Nations
        //: Edition" is the edition's name. At most about 336 px at 18 px bold.
        return QCoreApplication::translate("veltram::Pictures",
                                           "Sound Mod Settings  -  Nations Edition");
    //: On the main window's banner, under VELTRAM. At most about 560 px at 18 px bold.
    return QCoreApplication::translate("veltram::Pictures", "Sound Mod Settings");
}

QString packName(Pack pack) {
    switch (pack) {
    case Pack::Engine:
        //: An add-on pack's name on its button, under VELTRAM: at most about 136 px at 13 px bold.
        return QCoreApplication::translate("veltram::Pictures", "Engine Sounds");
    case Pack::Gun:
        //: An add-on pack's name on its button, under VELTRAM: at most about 136 px at 13 px bold.
        return QCoreApplication::translate("veltram::Pictures", "Gun Sounds");
    case Pack::Hit:
        //: An add-on pack's name on its button, under VELTRAM: at most about 136 px at 13 px bold.
        return QCoreApplication::translate("veltram::Pictures", "Hit Sounds");
    case Pack::Voice:
        //: An add-on pack's name on its button, under VELTRAM: at most about 136 px at 13 px bold.
        return QCoreApplication::translate("veltram::Pictures", "Ingame Voices");
    case Pack::Base: // has no plate
        break;
    }
    return {};
}

QString linkCaption(Link link) {
    switch (link) {
    case Link::CustomHangars:
        //: Small, in lower case, on the button to the custom hangars' page, under HANGARS.
        return QCoreApplication::translate("veltram::Pictures", "custom hangars");
    case Link::Home:
        //: Small, in lower case, on the button to the mod's homepage, under VELTRAM.
        return QCoreApplication::translate("veltram::Pictures", "homepage");
    case Link::Donate:
        //: Small, in lower case, on the button to the donation page, under DONATE.
        return QCoreApplication::translate("veltram::Pictures", "support the mod");
    }
    return {};
}

QPixmap bannerPicture(Banner edition, qreal ratio) {
    return forScreen(drawBanner(edition, bannerSubtitle(edition), ratio));
}

QPixmap infoPicture(Pack pack, qreal ratio) {
    return forScreen(drawInfoPlate(pack, packName(pack), ratio));
}

QPixmap linkPicture(Link link, qreal ratio) {
    return forScreen(drawLinkPlate(link, linkCaption(link), ratio));
}

} // namespace veltram
