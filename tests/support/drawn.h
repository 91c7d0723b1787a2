#pragma once

#include <QImage>
#include <QList>
#include <QRect>
#include <QString>

class QWidget;

// A caption as a window draws it: where the style lets its control paint it, and the box of
// what was painted there, both in the window's coordinates.
struct DrawnCaption {
    const QWidget* control;
    QString text;
    // The control's own rectangle, where its painting is cut off.
    QRect clip;
    // The pixels that differ from the caption's background; empty when nothing shows.
    QRect ink;
    // Given more room, the control draws more of its caption.
    bool cut;
};

// The window as it is on the screen, or as it paints itself where the screen has no copy.
QImage grabWindow(QWidget* window);

// The box of the pixels in area whose colour differs clearly from the most common one of their
// line.
QRect inkBox(const QImage& image, const QRect& area);

// Every visible caption of window: group box titles, the captions of check boxes, radio buttons
// and push buttons, and the texts of labels, found in shot, a grab of the window. Each control
// is also drawn once with more room, wider (a wrapped label taller, since it would break its
// lines elsewhere), to see whether it then shows more of its caption.
QList<DrawnCaption> drawnCaptions(QWidget* window, const QImage& shot);
