// The look of the calculation windows on any desktop: the classic light
// palette even where the desktop is dark, with every text readable as it is
// drawn; and on a scaled desktop the layout of a plain one, in logical
// pixels, with sharp pictures.

#include "shared/seen_contrast.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/classic_look.h"
#include "windows/framed_group.h"
#include "windows/window_variant.h"

#include <QApplication>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace ostrelta::testing {

namespace {

// The least contrast for text of this size (WCAG 2.1, level AA).
constexpr double Least_contrast = 4.5;

QRect Area_in(const QWidget& window, const QWidget& widget, const QRect& area)
{
    return area.translated(widget.mapTo(&window, QPoint(0, 0)));
}

// Where the menu bar draws an item's caption: right of its picture.
QRect Caption_area(const QMenuBar& bar, QAction* item)
{
    const QList<QSize> sizes = item->icon().availableSizes();
    const int picture = sizes.isEmpty() ? 0 : std::min_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) {
                                                  return a.width() < b.width();
                                              })->width();
    return bar.actionGeometry(item).adjusted(5 + picture + 4, 0, -5, 0);
}

// Every text that shows in the window, as drawn: labels, edit boxes, group
// titles, menu bar items and the status bar.
std::vector<TSeen_text> Seen_texts(QWidget& window)
{
    const QImage picture = window.grab().toImage();
    std::vector<TSeen_text> texts;
    const auto see = [&](const QString& name, const QWidget& widget, const QRect& area) {
        texts.push_back(Seen(picture, name, Area_in(window, widget, area)));
    };
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            see(label->objectName(), *label, label->rect());
        }
    }
    // Inside the frame and the focus ring.
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) {
        if (edit->isVisible() && !edit->text().isEmpty()) {
            see(edit->objectName(), *edit, edit->rect().adjusted(3, 3, -3, -3));
        }
    }
    for (const QGroupBox* group : window.findChildren<QGroupBox*>()) {
        if (dynamic_cast<const TFramed_group*>(group) == nullptr) {
            continue;
        }
        const QFontMetrics metrics = group->fontMetrics();
        see(QStringLiteral("title of ") + group->objectName(), *group,
            QRect(8, 0, metrics.horizontalAdvance(group->title()) + 4, metrics.height()));
    }
    for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            see(QStringLiteral("menu item ") + item->objectName(), *bar, Caption_area(*bar, item));
        }
    }
    for (const QStatusBar* bar : window.findChildren<QStatusBar*>()) {
        if (bar->isVisible() && !bar->currentMessage().isEmpty()) {
            see(bar->objectName(), *bar, bar->rect());
        }
    }
    return texts;
}

QString Described(const TSeen_text& seen)
{
    return QStringLiteral("%1: %2 on %3, %4:1")
        .arg(seen.name, seen.text.name(), seen.background.name())
        .arg(seen.contrast, 0, 'f', 2);
}

// The texts that read at less than the least contrast, or that lie on
// anything but the classic look's backgrounds (the face, white edit boxes and
// the light 3D grey of the values), one a line.
QString Faults(const std::vector<TSeen_text>& texts)
{
    const QPalette classic = Classic_palette();
    const QColor backgrounds[] = {classic.color(QPalette::Window), classic.color(QPalette::Base),
                                  classic.color(QPalette::Midlight)};
    QStringList faults;
    for (const TSeen_text& seen : texts) {
        if (seen.contrast < Least_contrast ||
            std::find(std::begin(backgrounds), std::end(backgrounds), seen.background) == std::end(backgrounds)) {
            faults << Described(seen);
        }
    }
    return faults.join(QLatin1Char('\n'));
}

bool Saw(const std::vector<TSeen_text>& texts, const QString& name)
{
    return std::any_of(texts.begin(), texts.end(), [&](const TSeen_text& seen) { return seen.name == name; });
}

QMenuBar* Menu_bar(const TWindow_under_test& w)
{
    return w.Window().findChild<QMenuBar*>();
}

}  // namespace

class TClassic_look_test : public QObject {
    Q_OBJECT

private slots:
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    // Whatever a test did to the look, the next one starts with the program's.
    void cleanup()
    {
        guard_.reset();
        Apply_classic_look(*qApp);
    }

    void Classic_palette_texts_read_well_data();
    void Classic_palette_texts_read_well();
    void Dark_desktop_gives_way_to_the_classic_look_data() { Add_topologies(); }
    void Dark_desktop_gives_way_to_the_classic_look();
    void Pressed_menu_item_reads_on_the_highlight_data() { Add_topologies(); }
    void Pressed_menu_item_reads_on_the_highlight();
    void Menu_bar_draws_on_the_application_style();
    void Scaled_desktop_keeps_the_plain_layout_data() { Add_topologies(); }
    void Scaled_desktop_keeps_the_plain_layout();
    void Menu_pictures_are_sharp_at_their_logical_size_data() { Add_topologies(); }
    void Menu_pictures_are_sharp_at_their_logical_size();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TClassic_look_test::Classic_palette_texts_read_well_data()
{
    QTest::addColumn<QPalette::ColorRole>("text");
    QTest::addColumn<QPalette::ColorRole>("background");
    QTest::newRow("window text") << QPalette::WindowText << QPalette::Window;
    QTest::newRow("value on the light 3D grey") << QPalette::WindowText << QPalette::Midlight;
    QTest::newRow("edit box text") << QPalette::Text << QPalette::Base;
    QTest::newRow("placeholder") << QPalette::PlaceholderText << QPalette::Base;
    QTest::newRow("button text") << QPalette::ButtonText << QPalette::Button;
    QTest::newRow("selection") << QPalette::HighlightedText << QPalette::Highlight;
    QTest::newRow("link") << QPalette::Link << QPalette::Window;
    QTest::newRow("hint") << QPalette::ToolTipText << QPalette::ToolTipBase;
}

void TClassic_look_test::Classic_palette_texts_read_well()
{
    QFETCH(QPalette::ColorRole, text);
    QFETCH(QPalette::ColorRole, background);
    const QPalette palette = Classic_palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const double contrast = Contrast(palette.color(group, text), palette.color(group, background));
        QVERIFY2(contrast >= Least_contrast, qPrintable(QStringLiteral("group %1: %2:1").arg(group).arg(contrast)));
    }
    // The application and its hints use it.
    QVERIFY(QApplication::palette() == palette);
    QVERIFY(QToolTip::palette() == palette);
    QCOMPARE(QApplication::style()->name().toLower(), QStringLiteral("fusion"));
}

void TClassic_look_test::Dark_desktop_gives_way_to_the_classic_look()
{
    QFETCH(TConverter_topology, topology);
    // The desktop is dark when the program starts.
    QApplication::setPalette(Dark_desktop_palette());
    Apply_classic_look(*qApp);
    TWindow_under_test w(topology);
    w.Window().Fill_example();
    w.Window().Calculate();
    w.Window().Status_bar()->showMessage(w.Window().windowTitle());
    QVERIFY(!w.Curtain_down());

    std::vector<TSeen_text> texts = Seen_texts(w.Window());
    QVERIFY2(Faults(texts).isEmpty(), qPrintable(Faults(texts)));
    // The walk saw every kind of text: a result value, an input, both group
    // titles, every menu bar item and the status bar.
    QVERIFY(Saw(texts, w.Label(22)->objectName()));
    QVERIFY(Saw(texts, w.Edit(1)->objectName()));
    QCOMPARE(std::count_if(texts.begin(), texts.end(),
                           [](const TSeen_text& seen) { return seen.name.startsWith(QLatin1String("title of ")); }),
             2);
    QCOMPARE(std::count_if(texts.begin(), texts.end(),
                           [](const TSeen_text& seen) { return seen.name.startsWith(QLatin1String("menu item ")); }),
             5);
    QVERIFY(Saw(texts, w.Window().Status_bar()->objectName()));

    // The desktop switches to a dark theme while the window is open.
    QApplication::setPalette(Dark_desktop_palette());
    QApplication::processEvents();
    QVERIFY(QApplication::palette() == Classic_palette());
    texts = Seen_texts(w.Window());
    QVERIFY2(Faults(texts).isEmpty(), qPrintable(Faults(texts)));
}

void TClassic_look_test::Pressed_menu_item_reads_on_the_highlight()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    QMenuBar* bar = Menu_bar(w);
    QAction* calculate = w.Item(Window_variant(topology).calculate_item);
    QTest::mousePress(bar, Qt::LeftButton, {}, bar->actionGeometry(calculate).center());
    const QImage picture = w.Window().grab().toImage();
    // Let go off every item: nothing runs.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 2, bar->height() / 2));
    QVERIFY(w.Messages().empty());

    const TSeen_text seen =
        Seen(picture, QStringLiteral("pressed"), Area_in(w.Window(), *bar, Caption_area(*bar, calculate)));
    QCOMPARE(seen.background, Classic_palette().color(QPalette::Highlight));
    QVERIFY2(seen.contrast >= Least_contrast, qPrintable(Described(seen)));
}

void TClassic_look_test::Menu_bar_draws_on_the_application_style()
{
    // Were the application's style other than the desktop's, the menu bar
    // would still be drawn by the application's.
    QApplication::setStyle(QStringLiteral("Windows"));
    TWindow_under_test w(TConverter_topology::Bridge);
    const auto* style = qobject_cast<const QProxyStyle*>(Menu_bar(w)->style());
    QVERIFY(style != nullptr);
    QCOMPARE(style->baseStyle()->name().toLower(), QStringLiteral("windows"));
}

void TClassic_look_test::Scaled_desktop_keeps_the_plain_layout()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    // As on a plain desktop: the close picture (19 pixels) and 6 pixels of
    // margin make the menu bar 25 high, and the client area starts under it.
    QMenuBar* bar = Menu_bar(w);
    QCOMPARE(bar->geometry(), QRect(0, 0, 676, 25));
    QCOMPARE(w.Window().Status_bar()->parentWidget()->pos(), QPoint(0, 25));
    QCOMPARE(w.Window().height(), 25 + w.Window().Status_bar()->parentWidget()->height());
    // Every item on the bar itself, none in the overflow menu.
    for (QAction* item : bar->actions()) {
        QVERIFY2(bar->rect().contains(bar->actionGeometry(item)), qPrintable(item->objectName()));
    }
    if (const auto* overflow = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"))) {
        QVERIFY(!overflow->isVisible());
    }
}

void TClassic_look_test::Menu_pictures_are_sharp_at_their_logical_size()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const qreal ratio = qApp->devicePixelRatio();
    int pictures = 0;
    for (const QAction* item : w.Window().findChildren<QAction*>()) {
        if (item->icon().isNull()) {
            continue;
        }
        ++pictures;
        const int side = item->objectName() == QLatin1String(Window_variant(topology).close_item) ? 19 : 16;
        const QList<QSize> sizes = item->icon().availableSizes();
        QCOMPARE(*std::min_element(sizes.begin(), sizes.end(), [](QSize a, QSize b) { return a.width() < b.width(); }),
                 QSize(side, side));
        // Drawn for the device pixels, not stretched to them.
        const QPixmap pixmap = item->icon().pixmap(QSize(side, side), ratio);
        QCOMPARE(pixmap.deviceIndependentSize(), QSizeF(side, side));
        QCOMPARE(pixmap.size(), QSize(side, side) * ratio);
    }
    QCOMPARE(pictures, 7);
}

int Run_classic_look_test(int argc, char** argv)
{
    TClassic_look_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "classic_look_test.moc"
