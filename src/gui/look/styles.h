#pragma once

#include <QProxyStyle>

namespace veltram {

// For the banner, a picture rather than a control: it keeps its colours while the window waits
// for the copy, and no grey copy of it is made at each paint.
class BannerStyle : public QProxyStyle {
public:
    QPixmap generatedIconPixmap(QIcon::Mode mode, const QPixmap& pixmap,
                                const QStyleOption* option) const override;
};

// The application's style, whose push buttons ask for no more width than their caption needs:
// Fusion asks for at least 80 pixels, the design's button is 75 wide.
class CaptionWideButtons : public QProxyStyle {
public:
    CaptionWideButtons();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

} // namespace veltram
