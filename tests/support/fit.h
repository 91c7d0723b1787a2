#pragma once

#include "support/drawn.h"

#include <QFont>
#include <QStringList>

class QWidget;

// What does not fit in a top-level window: no visible control may draw its caption cut off (as
// seen by drawing it again with more room); no control may overlap a visible sibling; every
// control must lie inside the window. A choice box's text is
// the player's data, not a caption: its box is checked for overlap and place only. One line per
// problem, naming the control; empty when everything fits.
QStringList fitProblems(QWidget* window);
// The same for a window whose captions were already found, once its layouts have settled.
QStringList fitProblems(QWidget* window, const QList<DrawnCaption>& captions);

// Gives every widget below and including window a font of family (unless empty) at scale times
// its size, then lets the layouts settle, as another font or a longer translation would.
void restyleFonts(QWidget* window, const QString& family, double scale);
