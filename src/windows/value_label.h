#pragma once

#include <QLabel>

namespace ostrelta {

// A result value: its text on the light 3D colour, as wide as the text. A
// screen reader hears its hint as the name and its text as the value (also
// given as the description and as static text, which the Linux bridge
// carries), but only while the results curtain does not cover it; each change
// of what it can read is announced.
class TValue_label final : public QLabel {
    Q_OBJECT

public:
    TValue_label(QWidget* curtain, QWidget* parent);

    void Set_value(const QString& text);
    bool Covered() const;
    // The text while the label is uncovered, otherwise nothing.
    QString Readable_value() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void Announce_value();

    const QWidget* curtain_;
    // The value assistive technology was last told of.
    QString announced_;
};

// Lets assistive technology read value labels as described above; installed
// once per process by the first window.
void Install_value_label_accessibility();

}  // namespace ostrelta
