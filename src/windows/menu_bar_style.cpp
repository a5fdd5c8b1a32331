#include "windows/menu_bar_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace ostrelta {

namespace {

constexpr int Picture_gap = 4;
constexpr int Side_margin = 5;

// A picture's size in logical pixels: the smallest form its icon holds. A
// picture drawn for a scaled desktop holds a plain form and a denser one.
QSize Picture_size(const QIcon& icon)
{
    const QList<QSize> sizes = icon.availableSizes();
    if (sizes.isEmpty()) {
        return {16, 16};
    }
    return *std::min_element(sizes.begin(), sizes.end(), [](const QSize& left, const QSize& right) {
        return left.width() * left.height() < right.width() * right.height();
    });
}

}  // namespace

// The base is a copy of the application's style: without one, a proxy style
// makes a copy of the desktop's.
TMenu_bar_style::TMenu_bar_style() : QProxyStyle(QApplication::style()->name()) {}

void TMenu_bar_style::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (element != CE_MenuBarItem || item == nullptr || item->icon.isNull()) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The highlight of the item, then the picture and the caption over it.
    QStyleOptionMenuItem background = *item;
    background.icon = QIcon();
    background.text.clear();
    QProxyStyle::drawControl(element, &background, painter, widget);

    const QSize picture = Picture_size(item->icon);
    const QRect area = item->rect.adjusted(Side_margin, 0, -Side_margin, 0);
    const QRect picture_rect(area.left(), area.top() + (area.height() - picture.height()) / 2, picture.width(),
                             picture.height());
    const bool enabled = (item->state & State_Enabled) != 0;
    // The picture at the device pixels of what is painted on.
    painter->drawPixmap(picture_rect, item->icon.pixmap(picture, painter->device()->devicePixelRatio(),
                                                        enabled ? QIcon::Normal : QIcon::Disabled));
    // A pressed item lies on the highlight.
    const bool pressed = (item->state & State_Selected) != 0 && (item->state & State_Sunken) != 0;
    const QRect text_rect = area.adjusted(picture.width() + Picture_gap, 0, 0, 0);
    drawItemText(painter, text_rect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                 item->palette, enabled, item->text,
                 pressed && enabled ? QPalette::HighlightedText : QPalette::ButtonText);
}

QSize TMenu_bar_style::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                        const QWidget* widget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
    if (type != CT_MenuBarItem || item == nullptr || item->icon.isNull()) {
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    const QSize picture = Picture_size(item->icon);
    const int text_width = item->fontMetrics.horizontalAdvance(item->text);
    const int height = std::max(picture.height(), item->fontMetrics.height()) + 6;
    return {Side_margin + picture.width() + Picture_gap + text_width + Side_margin, height};
}

}  // namespace ostrelta
