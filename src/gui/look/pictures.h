#pragma once

#include "addons/addonscan.h"
#include "look/links.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPixmap>
#include <QPointF>

class QPainter;

namespace veltram {

// The pictures with words that the program draws itself, so that the words are the player's:
// the banner of each edition, the add-on packs' information plates and the link buttons'
// plates. The mod's names on them (VELTRAM, HANGARS, DONATE) stay as written. Sizes are in
// device-independent pixels; ratio is the device pixel ratio the picture is drawn for. A word
// too long for its place is drawn smaller, never cut.

// The banner of an edition: 800 x 125 (standard) or 800 x 120.
QImage drawBanner(Banner edition, const QString& subtitle, qreal ratio = 1);
// An add-on pack's plate: 192 x 48, with the pack's name under VELTRAM.
QImage drawInfoPlate(Pack pack, const QString& name, qreal ratio = 1);
// A link button's plate: 122 or 132 x 42, with a caption under the page's name.
QImage drawLinkPlate(Link link, const QString& caption, qreal ratio = 1);

// The words on them in the player's language, as the installed translator gives them.
QString bannerSubtitle(Banner edition);
QString packName(Pack pack);
QString linkCaption(Link link);

// The pictures with those words, for the screen.
QPixmap bannerPicture(Banner edition, qreal ratio);
QPixmap infoPicture(Pack pack, qreal ratio);
QPixmap linkPicture(Link link, qreal ratio);

// The pieces that the program's other drawings share (tools/drawpictures.cpp).
// Liberation Sans where it is installed, Arial on Windows: the same metrics either way.
QFont pictureFont(int pixelSize, QFont::Weight weight = QFont::Bold, bool italic = false);
// The mod's emblem: a loudspeaker with sound waves.
void drawEmblem(QPainter& p, QPointF centre, double size, QColor colour);
// A banner's ground: a vertical gradient with a faint waveform across.
void drawBannerBase(QPainter& p, int w, int h, QColor top, QColor bottom);
// A transparent picture of w x h device-independent pixels at the ratio.
QImage canvas(int w, int h, qreal ratio = 1);

} // namespace veltram
