/*
 * Shifts the code units of A to Z by 32 in a copy, so the length never changes.
 */
#include "files/filenames.h"

namespace veltram {

QString asciiLower(const QString& text) {
    QString lowered = text;
    for (QChar& c : lowered) {
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z'))
            c = QChar(c.unicode() + ('a' - 'A'));
    }
    return lowered;
}

} // namespace veltram
