// The build window: opened by its button, the context menu and Ctrl+B; it
// follows every calculation, shows only "Рассчитайте трансформатор" while
// the curtain is down, checks the design anew when its setup changes (which
// a design file then holds as changed), and names the parts picked.

#include "design/design_file.h"
#include "design/design_texts.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/build_window.h"
#include "windows/design_output.h"
#include "windows/design_session.h"
#include "windows/result_group.h"
#include "windows/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QUrl>

#include <cmath>
#include <memory>

namespace ostrelta::testing {

namespace {

bool Build_window_shown(const TWindow_under_test& w)
{
    return w.Window().Build_window() != nullptr && w.Window().Build_window()->isVisible();
}

void Calculate_example(TWindow_under_test& w)
{
    w.Window().Fill_example();
    w.Window().Calculate();
}

}  // namespace

class TBuild_window_test : public QObject {
    Q_OBJECT

private slots:
    void init() { guard_ = std::make_unique<TModal_guard>(); }
    void cleanup() { guard_.reset(); }

    void Opens_each_way_data();
    void Opens_each_way();
    void Button_lies_in_empty_space_data() { Add_topologies(); }
    void Button_lies_in_empty_space();
    void Follows_every_calculation();
    void Placeholder_while_the_curtain_is_down();
    void Setup_change_checks_anew_and_marks_the_file();
    void Names_the_parts_picked();
    void Design_file_keeps_setup_and_names();
    void Printed_report_draws_the_ring();

private:
    std::unique_ptr<TModal_guard> guard_;
};

void TBuild_window_test::Opens_each_way_data()
{
    QTest::addColumn<QString>("way");
    QTest::newRow("button") << QStringLiteral("button");
    QTest::newRow("context menu") << QStringLiteral("menu");
    QTest::newRow("Ctrl+B") << QStringLiteral("shortcut");
}

void TBuild_window_test::Opens_each_way()
{
    QFETCH(QString, way);
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.Window()));
    QVERIFY(!Build_window_shown(w));
    if (way == QLatin1String("button")) {
        QTest::mouseClick(w.Window().Build_button(), Qt::LeftButton);
    } else if (way == QLatin1String("menu")) {
        QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                                w.Window().Results()->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(w.Window().Results(), &click);
        QApplication::processEvents();
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu != nullptr);
        QAction* entry = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->objectName() == QLatin1String("Build_window")) {
                entry = action;
            }
        }
        QVERIFY(entry != nullptr);
        QCOMPARE(entry->text(), QString::fromStdString(std::string(Design_text(TDesign_text::Build_heading))));
        menu->close();
        entry->trigger();
    } else {
        w.Window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.Window()));
        QTest::keySequence(&w.Window(), QKeySequence(Qt::CTRL | Qt::Key_B));
    }
    QVERIFY(Build_window_shown(w));
    // Beside the calculation window where the screen has room, not modal,
    // and a second opening brings the same window.
    TBuild_window* opened = w.Window().Build_window();
    QVERIFY(!opened->isModal());
    const QRect room = w.Window().screen()->availableGeometry();
    if (room.width() >= w.Window().frameGeometry().right() + 8 + opened->frameGeometry().width()) {
        QVERIFY(!opened->frameGeometry().intersects(w.Window().frameGeometry()));
    }
    w.Window().Open_build_window();
    QCOMPARE(w.Window().Build_window(), opened);
}

// Right of the first rows of results, where the rows hold one value: clear
// of every control, shown or hidden, in either core entry mode and after a
// calculation, and never under the curtain.
void TBuild_window_test::Button_lies_in_empty_space()
{
    QFETCH(TConverter_topology, topology);
    TWindow_under_test w(topology);
    const QWidget& window = w.Window();
    const QToolButton* button = w.Window().Build_button();
    const auto place = [&](const QWidget* widget) {
        return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
    };
    // Inside the frame the group draws, clear of its title.
    const QWidget* results = w.Window().Results();
    const QRect frame = results->rect().adjusted(2, results->fontMetrics().height() / 2 + 2, -4, -4);
    QVERIFY(frame.contains(button->geometry()));
    QVERIFY(button->geometry().left() >
            results->fontMetrics().horizontalAdvance(static_cast<const QGroupBox*>(results)->title()) + 12);
    for (int step = 0; step < 3; ++step) {
        if (step == 1) {
            Calculate_example(w);
        } else if (step == 2) {
            w.Window().Enter_core_parameters();
        }
        QVERIFY(button->isVisibleTo(&window));
        for (const QWidget* other : window.findChildren<QWidget*>()) {
            if (other == button || other->isWindow() || other->isAncestorOf(button) || other == w.Curtain() ||
                other->size().isEmpty()) {
                continue;
            }
            // A value is as wide as its text.
            QRect other_place = place(other);
            if (auto* label = qobject_cast<const QLabel*>(other)) {
                other_place.setWidth(std::max(other_place.width(), label->sizeHint().width()));
            }
            QVERIFY2(!other_place.intersects(place(button)), qPrintable(other->objectName()));
        }
        // Above the curtain, where it covers the values.
        QVERIFY(w.Window().Results()->children().indexOf(const_cast<QToolButton*>(button)) >
                w.Window().Results()->children().indexOf(w.Curtain()));
    }
}

void TBuild_window_test::Follows_every_calculation()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().Open_build_window();
    TBuild_window* build = w.Window().Build_window();
    QVERIFY(build->Shows_placeholder());
    Calculate_example(w);
    QVERIFY(!build->Shows_placeholder());
    QVERIFY(build->Report().has_value());
    QVERIFY(build->Report()->checked);
    QVERIFY(build->Report()->fits);
    QVERIFY(build->Shown_lines().contains(
        QString::fromStdString(std::string(Design_text(TDesign_text::Build_group_ring)))));
    const double copper_50kHz = build->Report()->copper_loss_W.value_or(0);

    // The same ring at 100 kHz: fewer turns, less copper, but the check is the new design's.
    w.Edit(5)->setText(QStringLiteral("100"));
    w.Window().Calculate();
    QVERIFY(!build->Shows_placeholder());
    QVERIFY(build->Report()->copper_loss_W.value_or(0) != copper_50kHz);
    // The primary's turns are those the results show.
    QCOMPARE(build->Report()->windings.front().turns,
             static_cast<int>(std::lround(w.Window().Document().Report()->outcome->results.w1)));
}

void TBuild_window_test::Placeholder_while_the_curtain_is_down()
{
    TWindow_under_test w(TConverter_topology::Bridge);
    Calculate_example(w);
    w.Window().Open_build_window();
    TBuild_window* build = w.Window().Build_window();
    QVERIFY(!build->Shows_placeholder());
    // A text typed over brings the curtain down.
    w.Edit(1)->setText(QStringLiteral("300"));
    QVERIFY(w.Curtain_down());
    QVERIFY(build->Shows_placeholder());
    QCOMPARE(build->Shown_lines(), QStringList{Window_text(TWindow_text::Build_placeholder)});
    QVERIFY(!build->Report().has_value());
    w.Window().Calculate();
    QVERIFY(!build->Shows_placeholder());
    // So does clearing the data.
    w.Window().Clear_data();
    QVERIFY(build->Shows_placeholder());
}

void TBuild_window_test::Setup_change_checks_anew_and_marks_the_file()
{
    const QTemporaryDir folder;
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    Calculate_example(w);
    QVERIFY(!w.Window().Document().Save_to(folder.filePath(QStringLiteral("t2.ostrelta"))));
    QVERIFY(!w.Window().Document().Modified());
    w.Window().Open_build_window();
    TBuild_window* build = w.Window().Build_window();
    const int n87 = build->Material_box()->findData(QStringLiteral("N87"));
    QVERIFY(n87 > 0);
    build->Material_box()->setCurrentIndex(n87);
    QVERIFY(w.Window().Document().Modified());
    QCOMPARE(w.Window().Document().Build_setup().material, std::optional<std::string>("N87"));
    QVERIFY(build->Report()->core_loss_W.has_value());
    const double hot = *build->Report()->temperature_C;
    build->Ambient_box()->setValue(20);
    QCOMPARE(w.Window().Document().Build_setup().ambient_C, 20.0);
    QVERIFY(*build->Report()->temperature_C < hot - 10);
    // The calculation's own results stay as they were.
    QVERIFY(!w.Curtain_down());
}

void TBuild_window_test::Names_the_parts_picked()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    Calculate_example(w);
    w.Window().Open_build_window();
    TBuild_window* build = w.Window().Build_window();
    TDesign_session& session = w.Window().Document();
    session.Note_picked(TDesign_session::TPart::Core, "T 40/24/16",
                        {TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height});
    session.Note_picked(TDesign_session::TPart::Material, "N87", {TInput_field::B_sat, TInput_field::mu_eff});
    const QString both =
        QString::fromStdString(Design_text_with(TDesign_text::Parts_ring_and_ferrite, "T 40/24/16", "N87"));
    QCOMPARE(build->statusTip(), both);
    QVERIFY(w.Window().statusTip().endsWith(both));
    // Typing over a field a part filled drops its name, and only its.
    w.Edit(17)->setText(QStringLiteral("24"));
    QCOMPARE(session.Part_names().core, std::nullopt);
    QCOMPARE(build->statusTip(), QString::fromStdString(Design_text_with(TDesign_text::Parts_ferrite, "N87")));
    w.Edit(4)->setText(QStringLiteral("2000"));  // the same text: nothing changes
    QCOMPARE(session.Part_names().material, std::optional<std::string>("N87"));
    w.Edit(4)->setText(QStringLiteral("2200"));
    QCOMPARE(session.Part_names(), TPart_names{});
    QCOMPARE(build->statusTip(), QString());
}

void TBuild_window_test::Design_file_keeps_setup_and_names()
{
    const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("t2.ostrelta"));
    {
        TWindow_under_test w(TConverter_topology::Bridge_floor);
        w.Window().Fill_example();
        w.Window().Document().Note_picked(TDesign_session::TPart::Core, "К40×25×11",
                                          {TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height});
        TBuild_setup setup;
        setup.ambient_C = 55;
        setup.outputs[2].rectifier = TRectifier::Centre_tap;
        w.Window().Document().Set_build_setup(setup);
        QVERIFY(!w.Window().Document().Save_to(path));
    }
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    w.Window().Open_design_file(path);
    QVERIFY(w.Messages().empty());
    QCOMPARE(w.Window().Document().Build_setup().ambient_C, 55.0);
    QCOMPARE(w.Window().Document().Build_setup().outputs[2].rectifier, TRectifier::Centre_tap);
    QCOMPARE(w.Window().Document().Part_names().core, std::optional<std::string>("К40×25×11"));
    QVERIFY(!w.Window().Document().Modified());
    w.Window().Open_build_window();
    QCOMPARE(w.Window().Build_window()->Ambient_box()->value(), 55.0);
    // A design of another file without them leaves the defaults.
    const QString plain = folder.filePath(QStringLiteral("plain.ostrelta"));
    TDesign design = w.Window().Design();
    QVERIFY(!Write_design_file(QFile::encodeName(plain).toStdString(), design));
    w.Window().Open_design_file(plain);
    QCOMPARE(w.Window().Document().Build_setup(), TBuild_setup{});
    QCOMPARE(w.Window().Document().Part_names(), TPart_names{});
}

// The printed report ends with the build check, its drawings (the schematic
// and the wound ring) given to Qt's document as pictures.
void TBuild_window_test::Printed_report_draws_the_ring()
{
    TWindow_under_test w(TConverter_topology::Bridge_floor);
    Calculate_example(w);
    const TDesign_report report = w.Window().Document().Current_report();
    const std::unique_ptr<QTextDocument> document =
        Report_document(w.Window().Design(), report, w.Window().Report_facts(report));
    QVERIFY(!document->toHtml().contains(QLatin1String("<svg")));
    for (int picture = 1; picture <= 2; ++picture) {
        const QVariant image = document->resource(QTextDocument::ImageResource,
                                                  QUrl(QStringLiteral("ostrelta-report:picture-%1.png").arg(picture)));
        QVERIFY(image.canConvert<QImage>() && !image.value<QImage>().isNull());
    }
    QVERIFY(document->toPlainText().contains(
        QString::fromStdString(std::string(Design_text(TDesign_text::Build_heading)))));
}

int Run_build_window_test(int argc, char** argv)
{
    TBuild_window_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "build_window_test.moc"
