#pragma once

#include <QProxyStyle>

namespace ostrelta {

// Draws a menu bar item's picture to the left of its caption; a plain menu
// bar shows the picture alone. It draws on the application's style as it is
// when the menu bar is made (not on the desktop's own), and lays the picture
// out at its size in logical pixels, which on a scaled desktop has more
// device pixels.
class TMenu_bar_style final : public QProxyStyle {
public:
    TMenu_bar_style();

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
};

}  // namespace ostrelta
