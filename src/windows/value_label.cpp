#include "windows/value_label.h"

#include <QAccessibleWidget>
#include <QEvent>
#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace ostrelta {

namespace {

// The light 3D colour of the classic desktop palette.
const QColor Light_3d(227, 227, 227);

// The name is the hint; the value, the description and the static text are
// the readable value, so that every platform bridge carries it: the Linux one
// reads the description and the text but no value of static text. The text
// has neither cursor nor selection.
class TValue_label_accessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TValue_label_accessible(TValue_label* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        switch (kind) {
        case QAccessible::Name: return Label()->statusTip();
        case QAccessible::Description:
        case QAccessible::Value: return Label()->Readable_value();
        default: return QAccessibleWidget::text(kind);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (Label()->Covered()) {
            state.invisible = true;
        }
        return state;
    }

    QString text(int startOffset, int endOffset) const override
    {
        const QString value = Label()->Readable_value();
        const auto start = std::clamp<qsizetype>(startOffset, 0, value.size());
        const auto end = std::clamp<qsizetype>(endOffset, start, value.size());
        return value.mid(start, end - start);
    }

    int characterCount() const override { return static_cast<int>(Label()->Readable_value().size()); }

    // In screen coordinates: the text starts at the left of the contents and
    // is centred in their height.
    QRect characterRect(int offset) const override
    {
        const QString value = Label()->Readable_value();
        if (offset < 0 || offset >= value.size()) {
            return {};
        }
        const QFontMetrics metrics(Label()->font());
        const QRect contents = Label()->contentsRect();
        const QRect local(contents.left() + metrics.horizontalAdvance(value.left(offset)),
                          contents.top() + (contents.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(value.at(offset)), metrics.height());
        return {Label()->mapToGlobal(local.topLeft()), local.size()};
    }

    int offsetAtPoint(const QPoint& point) const override
    {
        for (int offset = 0; offset < characterCount(); ++offset) {
            if (characterRect(offset).contains(point)) {
                return offset;
            }
        }
        return -1;
    }

    // One run of default attributes over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    void scrollToSubstring(int, int) override {}

private:
    const TValue_label* Label() const { return static_cast<const TValue_label*>(widget()); }
};

QAccessibleInterface* Value_label_interface(const QString&, QObject* object)
{
    if (auto* label = qobject_cast<TValue_label*>(object)) {
        return new TValue_label_accessible(label);
    }
    return nullptr;
}

}  // namespace

TValue_label::TValue_label(QWidget* curtain, QWidget* parent) : QLabel(parent), curtain_(curtain)
{
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Light_3d);
    setPalette(colours);
    // The curtain uncovers or covers the value as it hides or shows.
    curtain->installEventFilter(this);
}

void TValue_label::Set_value(const QString& text)
{
    setText(text);
    resize(sizeHint().width(), height());
    Announce_value();
}

bool TValue_label::Covered() const
{
    return curtain_->isVisible() || !isVisible();
}

QString TValue_label::Readable_value() const
{
    return Covered() ? QString() : text();
}

bool TValue_label::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == curtain_ && (event->type() == QEvent::Show || event->type() == QEvent::Hide)) {
        Announce_value();
    }
    return QLabel::eventFilter(watched, event);
}

void TValue_label::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    Announce_value();
}

void TValue_label::hideEvent(QHideEvent* event)
{
    QLabel::hideEvent(event);
    Announce_value();
}

// The description and the text change together. Like the events of QLabel
// itself, these go to the platform bridge whether or not a client listens.
void TValue_label::Announce_value()
{
    QString value = Readable_value();
    if (value == announced_) {
        return;
    }
    const QString old_value = std::exchange(announced_, std::move(value));
    QAccessibleEvent description_change(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description_change);
    QAccessibleTextUpdateEvent text_change(this, 0, old_value, announced_);
    QAccessible::updateAccessibility(&text_change);
}

void Install_value_label_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(&Value_label_interface);
        return true;
    }();
    (void)installed;
}

}  // namespace ostrelta
