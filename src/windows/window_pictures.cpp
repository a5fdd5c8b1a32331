#include "windows/window_pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>
#include <QtGlobal>

// Resources compiled into a static library must be registered by hand, from
// the global namespace.
static void Register_window_resources()
{
    Q_INIT_RESOURCE(windows);
}

namespace ostrelta {

namespace {

QPixmap Drawn_at(QSvgRenderer& drawing, QSize size, qreal ratio)
{
    QPixmap picture(size * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    drawing.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return picture;
}

}  // namespace

void Load_window_pictures()
{
    static const bool registered = (Register_window_resources(), true);
    (void)registered;
}

QPixmap Sharp_picture(const QString& file, QSize size)
{
    QSvgRenderer drawing(file);
    return Drawn_at(drawing, size.isEmpty() ? drawing.defaultSize() : size, qGuiApp->devicePixelRatio());
}

QIcon Sharp_icon(const QString& file, QSize size)
{
    QSvgRenderer drawing(file);
    if (size.isEmpty()) {
        size = drawing.defaultSize();
    }
    QIcon icon(Drawn_at(drawing, size, 1.0));
    const qreal ratio = qGuiApp->devicePixelRatio();
    if (ratio > 1.0) {
        icon.addPixmap(Drawn_at(drawing, size, ratio));
    }
    return icon;
}

}  // namespace ostrelta
