// The catalogue's buttons in the calculation windows: every control that was
// there before them stands where it stood, reads as it read and hints as it
// hinted; the new buttons lie in empty space.

#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/value_label.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>

#include <vector>

namespace ostrelta::testing {

namespace {

// The controls the catalogue and the build window added; everything else is
// the window as it was.
const QStringList Catalog_controls = {QStringLiteral("Material_button"), QStringLiteral("Core_button"),
                                      QStringLiteral("Build_button")};

bool Is_catalog_control(const QWidget* widget)
{
    return Catalog_controls.contains(widget->objectName());
}

// A widget's place in the window's tree: its name, or its class and its
// index among its siblings of that class, for it and each parent.
QString Path_of(const QWidget* widget, const QWidget* window)
{
    QStringList parts;
    for (const QWidget* w = widget; w != nullptr && w != window; w = w->parentWidget()) {
        if (!w->objectName().isEmpty()) {
            parts.prepend(w->objectName());
            continue;
        }
        int index = 0;
        for (const QObject* sibling : w->parentWidget()->children()) {
            if (sibling == w) {
                break;
            }
            index += sibling->metaObject() == w->metaObject() ? 1 : 0;
        }
        parts.prepend(QStringLiteral("%1#%2").arg(QLatin1String(w->metaObject()->className())).arg(index));
    }
    return parts.join(QLatin1Char('/'));
}

// A number written with a comma, whatever the locale's separator, so that
// the record holds under any locale.
QString With_comma(QString text)
{
    static const QRegularExpression number(QStringLiteral("^[0-9]+[.,][0-9]+$"));
    return number.match(text).hasMatch() ? text.replace(QLatin1Char('.'), QLatin1Char(',')) : text;
}

QString Text_of(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return With_comma(label->text());
    }
    if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        return With_comma(edit->text());
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    return {};
}

// One line for each control of the window other than the catalogue's (its
// place, class, geometry in the window, whether it shows, text, hint,
// tooltip and accessible name), and one for each item of the menu bar.
QStringList Layout_of(const QWidget& window)
{
    QStringList lines;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        if (Is_catalog_control(widget) || (widget->parentWidget() && Is_catalog_control(widget->parentWidget())) ||
            widget->isWindow()) {
            continue;
        }
        QRect place(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        if (dynamic_cast<const TValue_label*>(widget) != nullptr) {
            place.setWidth(0);  // a value is as wide as its text, which the separator changes
        }
        lines << QStringLiteral("%1 %2 %3,%4 %5x%6 %7 | %8 | %9 | %10 | %11")
                     .arg(Path_of(widget, &window), QLatin1String(widget->metaObject()->className()))
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(widget->isVisibleTo(&window) ? QStringLiteral("shown") : QStringLiteral("hidden"))
                     .arg(Text_of(widget), widget->statusTip(), widget->toolTip(), widget->accessibleName());
    }
    const auto* bar = window.findChild<QMenuBar*>();
    for (QAction* item : bar->actions()) {
        const QRect place = bar->actionGeometry(item);
        lines << QStringLiteral("item %1 %2,%3 %4x%5 | %6 | %7")
                     .arg(item->objectName())
                     .arg(place.x())
                     .arg(place.y())
                     .arg(place.width())
                     .arg(place.height())
                     .arg(item->text(), item->statusTip());
    }
    lines.sort();
    return lines;
}

QString Layout_file(const QString& window_name)
{
    return QDir(QStringLiteral(OSTRELTA_WINDOWS_TEST_DATA)).filePath(QStringLiteral("layouts/%1.txt").arg(window_name));
}

}  // namespace

class TCatalog_layout_test : public QObject {
    Q_OBJECT

private slots:
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    void Existing_controls_keep_their_places_data() { Add_topologies(); }
    void Existing_controls_keep_their_places();
    void Catalog_buttons_lie_in_empty_space_data() { Add_topologies(); }
    void Catalog_buttons_lie_in_empty_space();

private:
    std::unique_ptr<TModal_guard> guard_;
};

// The layouts recorded before the catalogue's buttons were added, at rest
// and after the worked example in either core entry mode.
void TCatalog_layout_test::Existing_controls_keep_their_places()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    QStringList layout = Layout_of(w.Window());
    w.Window().Fill_example();
    w.Window().Calculate();
    layout << QStringLiteral("-- after the example") << Layout_of(w.Window());
    w.Window().Enter_core_parameters();
    layout << QStringLiteral("-- core parameters") << Layout_of(w.Window());

    QFile file(Layout_file(w.Window().objectName()));
    if (!file.open(QIODevice::ReadOnly)) {
        QFile actual(QFileInfo(file).fileName() + QStringLiteral(".actual"));
        QVERIFY(actual.open(QIODevice::WriteOnly));
        actual.write(layout.join(QLatin1Char('\n')).toUtf8() + '\n');
        QFAIL(qPrintable(QStringLiteral("no recorded layout %1; this run's is in %2")
                             .arg(file.fileName(), QFileInfo(actual).absoluteFilePath())));
    }
    const QStringList recorded = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < std::max(recorded.size(), layout.size()); ++i) {
        QCOMPARE(layout.value(i), recorded.value(i));
    }
}

// Right of the fields they fill, inside the group of the inputs, and clear of
// every other control, shown or hidden, in either core entry mode.
void TCatalog_layout_test::Catalog_buttons_lie_in_empty_space()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const QWidget& window = w.Window();
    const auto place = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    const QWidget* group = w.Edit(1)->parentWidget();
    const struct {
        const char* name;
        std::vector<int> fields;
    } buttons[] = {{"Material_button", {3, 4}}, {"Core_button", {18, 21}}};
    for (const auto& button : buttons) {
        const auto* widget = window.findChild<QWidget*>(QLatin1String(button.name));
        QVERIFY2(widget != nullptr, button.name);
        QCOMPARE(widget->parentWidget(), group);
        QVERIFY(widget->isVisible());
        QVERIFY(group->contentsRect().contains(widget->geometry()));
        for (int field : button.fields) {
            const QRect edit = place(w.Edit(field));
            QVERIFY(place(widget).left() > edit.right());
            QVERIFY(place(widget).top() <= edit.bottom() && place(widget).bottom() >= edit.top());
        }
        for (bool manual : {false, true}) {
            if (manual) {
                w.Window().Enter_core_parameters();
            }
            for (const QWidget* other : window.findChildren<QWidget*>()) {
                if (other == widget || other->isWindow() || other->isAncestorOf(widget) ||
                    widget->isAncestorOf(other) || other->size().isEmpty()) {
                    continue;
                }
                QVERIFY2(
                    !place(other).intersects(place(widget)),
                    qPrintable(QStringLiteral("%1 and %2").arg(QLatin1String(button.name), Path_of(other, &window))));
            }
            w.Window().Cancel_core_parameters();
        }
    }
}

int Run_catalog_layout_test(int argc, char** argv)
{
    TCatalog_layout_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "catalog_layout_test.moc"
