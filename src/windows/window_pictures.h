#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace ostrelta {

// Makes the pictures compiled into this library available under ":/windows/";
// the windows call it before they load a picture.
void Load_window_pictures();

// A picture drawn from its vector form (an SVG file) at `size` logical pixels,
// or at its own size when `size` is empty, on the device pixels of the
// densest screen: it takes the same room as on a plain desktop and stays sharp
// on a scaled one.
QPixmap Sharp_picture(const QString& file, QSize size = {});

// The same picture as an icon, which also holds the plain form at one device
// pixel a logical pixel; its smallest size is the picture's logical size.
QIcon Sharp_icon(const QString& file, QSize size = {});

}  // namespace ostrelta
