/*
 * Gives windows a common font, centres them on the primary screen's free area, and adds two event
 * filters. One centres a window at its first Show only; the other swallows the Cancel key of a
 * dialog. Each filter is a child of its window, so it is destroyed with it.
 */
#include "windows/classic_window.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QWidget>

namespace ostrelta {

QFont Classic_font()
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    return font;
}

void Centre_on_desktop(QWidget& window)
{
    // With no primary screen the window stays where it is; the frame geometry counts the title
    // bar, so the whole frame is centred.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect frame = window.frameGeometry();
        frame.moveCenter(screen->availableGeometry().center());
        window.move(frame.topLeft());
    }
}

namespace {

class TFirst_show_centring final : public QObject {
public:
    explicit TFirst_show_centring(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window_ && event->type() == QEvent::Show) {
            // Removed before centring, so that no later Show moves the window; deleteLater defers
            // the deletion until this handler has returned.
            window_.removeEventFilter(this);
            Centre_on_desktop(window_);
            deleteLater();
        }
        // Returning false lets the window still receive its Show event.
        return false;
    }

private:
    QWidget& window_;
};

class TEscape_passer final : public QObject {
public:
    explicit TEscape_passer(QDialog& window) : QObject(&window) {}

    // The key reaches the dialog when no control in it took it; taken here,
    // QDialog never sees it and does not reject.
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Accepted and consumed here, the key never reaches QDialog's own handling.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            event->accept();
            return true;
        }
        return false;
    }
};

}  // namespace

void Centre_when_first_shown(QWidget& window)
{
    window.installEventFilter(new TFirst_show_centring(window));
}

void Keep_open_on_escape(QDialog& window)
{
    window.installEventFilter(new TEscape_passer(window));
}

QString Qt_text(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace ostrelta
