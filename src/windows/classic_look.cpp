#include "windows/classic_look.h"

#include <QApplication>
#include <QEvent>
#include <QToolTip>

namespace ostrelta {

namespace {

const char* const Keeper_name = "ostrelta_classic_look_keeper";

struct TRole_colour {
    QPalette::ColorRole role;
    QRgb colour;
};

// The button face, also the face of windows and of disabled edit boxes.
constexpr QRgb Face = qRgb(240, 240, 240);
// A shade darker than the classic grey text (109), so that it reads at 4.5:1
// on the light 3D grey as well (4.62), let alone on the face and on white.
constexpr QRgb Grey_text = qRgb(100, 100, 100);

const TRole_colour Role_colours[] = {
    {QPalette::Window, Face},
    {QPalette::WindowText, qRgb(0, 0, 0)},
    {QPalette::Base, qRgb(255, 255, 255)},
    {QPalette::AlternateBase, qRgb(245, 245, 245)},
    {QPalette::Text, qRgb(0, 0, 0)},
    {QPalette::PlaceholderText, Grey_text},
    {QPalette::Button, Face},
    {QPalette::ButtonText, qRgb(0, 0, 0)},
    {QPalette::BrightText, qRgb(255, 255, 255)},
    {QPalette::Light, qRgb(255, 255, 255)},
    {QPalette::Midlight, qRgb(227, 227, 227)},
    {QPalette::Mid, qRgb(160, 160, 160)},
    {QPalette::Dark, qRgb(160, 160, 160)},
    {QPalette::Shadow, qRgb(105, 105, 105)},
    {QPalette::Highlight, qRgb(49, 106, 197)},
    {QPalette::HighlightedText, qRgb(255, 255, 255)},
    {QPalette::Link, qRgb(0, 0, 255)},
    {QPalette::LinkVisited, qRgb(128, 0, 128)},
    {QPalette::ToolTipBase, qRgb(255, 255, 225)},
    {QPalette::ToolTipText, qRgb(0, 0, 0)},
};

// A disabled control shows grey text, and a disabled edit box the face.
const TRole_colour Disabled_colours[] = {
    {QPalette::WindowText, Grey_text},      {QPalette::Text, Grey_text}, {QPalette::ButtonText, Grey_text},
    {QPalette::PlaceholderText, Grey_text}, {QPalette::Base, Face},
};

void Set_classic_palette()
{
    const QPalette classic = Classic_palette();
    // Qt ignores a palette equal to the one it has: set again from within the
    // keeper below, it announces no further change.
    QApplication::setPalette(classic);
    if (QToolTip::palette() != classic) {
        QToolTip::setPalette(classic);
    }
}

// Watches the application for a palette that replaces the classic one and
// sets the classic one back before any window is drawn with the other.
class TClassic_look_keeper final : public QObject {
public:
    explicit TClassic_look_keeper(QApplication& application) : QObject(&application)
    {
        setObjectName(QLatin1String(Keeper_name));
        application.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ApplicationPaletteChange && watched == parent() &&
            QApplication::palette() != Classic_palette()) {
            Set_classic_palette();
        }
        return false;
    }
};

}  // namespace

QPalette Classic_palette()
{
    QPalette palette;
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (const TRole_colour& entry : Role_colours) {
            palette.setColor(group, entry.role, QColor(entry.colour));
        }
    }
    for (const TRole_colour& entry : Disabled_colours) {
        palette.setColor(QPalette::Disabled, entry.role, QColor(entry.colour));
    }
    return palette;
}

void Apply_classic_look(QApplication& application)
{
    // The style first: a new style brings back the desktop's palettes of some
    // classes of controls, which the application palette then replaces.
    QApplication::setStyle(QStringLiteral("Fusion"));
    Set_classic_palette();
    if (application.findChild<QObject*>(QLatin1String(Keeper_name), Qt::FindDirectChildrenOnly) == nullptr) {
        new TClassic_look_keeper(application);
    }
}

}  // namespace ostrelta
