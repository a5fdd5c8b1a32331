#pragma once

// What the look tests of the windows and of the application share: the
// contrast of a text as WCAG 2.1 defines it, measured in a picture of its
// window, and the palette a dark desktop theme gives.

#include <QColor>
#include <QHash>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QString>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <utility>

namespace ostrelta::testing {

// Relative luminance and contrast ratio as WCAG 2.1 defines them.
inline double Luminance(QColor colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

inline double Contrast(QColor first, QColor second)
{
    const double one = Luminance(first);
    const double other = Luminance(second);
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// What a dark desktop theme gives: light texts on dark faces, every role set.
inline QPalette Dark_desktop_palette()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, QColor(45, 45, 45)},      {QPalette::WindowText, QColor(230, 230, 230)},
        {QPalette::Base, QColor(30, 30, 30)},        {QPalette::AlternateBase, QColor(40, 40, 40)},
        {QPalette::Text, QColor(230, 230, 230)},     {QPalette::PlaceholderText, QColor(150, 150, 150)},
        {QPalette::Button, QColor(53, 53, 53)},      {QPalette::ButtonText, QColor(230, 230, 230)},
        {QPalette::BrightText, QColor(255, 80, 80)}, {QPalette::Light, QColor(80, 80, 80)},
        {QPalette::Midlight, QColor(65, 65, 65)},    {QPalette::Mid, QColor(40, 40, 40)},
        {QPalette::Dark, QColor(20, 20, 20)},        {QPalette::Shadow, QColor(0, 0, 0)},
        {QPalette::Highlight, QColor(42, 130, 218)}, {QPalette::HighlightedText, QColor(255, 255, 255)},
        {QPalette::Link, QColor(100, 160, 255)},     {QPalette::LinkVisited, QColor(190, 130, 255)},
        {QPalette::ToolTipBase, QColor(60, 60, 60)}, {QPalette::ToolTipText, QColor(230, 230, 230)},
    };
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    return palette;
}

// A text as the user sees it in a picture of its window: the colour that
// fills most of its area is the background, and the colour that stands out
// most from it is that of the letters' cores.
struct TSeen_text {
    QString name;
    QColor background;
    QColor text;
    double contrast = 1.0;
};

inline TSeen_text Seen(const QImage& picture, const QString& name, const QRect& area)
{
    const QRect pixels = QTransform::fromScale(picture.devicePixelRatio(), picture.devicePixelRatio())
                             .mapRect(area)
                             .intersected(picture.rect());
    QHash<QRgb, int> counts;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y) {
        for (int x = pixels.left(); x <= pixels.right(); ++x) {
            ++counts[picture.pixel(x, y)];
        }
    }
    TSeen_text seen{name, {}, {}, 1.0};
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            seen.background = QColor::fromRgb(count.key());
        }
    }
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        const double contrast = Contrast(QColor::fromRgb(count.key()), seen.background);
        if (contrast > seen.contrast) {
            seen.contrast = contrast;
            seen.text = QColor::fromRgb(count.key());
        }
    }
    return seen;
}

}  // namespace ostrelta::testing
