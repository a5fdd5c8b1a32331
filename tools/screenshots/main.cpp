// Writes pictures of the main window, the information windows and the
// calculation windows (as they open and after the worked example has been
// calculated, and the half-bridge window with its context menu open, with
// its ring button's menu open, and the catalogue's dialogs over it: the
// ferrites, the rings and the finder after the worked example) into the
// folder given as argument, named "<name>@2x.png" on a desktop scaled twice
// (QT_SCALE_FACTOR=2), and on a plain desktop the half-bridge example's
// report printed to "report.pdf" there (scripts/screenshots turns its first
// page into a picture); with --lang en before the folder, only the three
// calculation windows after the worked example and the build window, in
// English, named "en-<converter>-example.png" and "en-build-window.png"; or,
// with --show half-bridge|full-bridge|centre-tapped, opens one window to be
// looked at and used by hand; with --example after the name, the window
// calculates the worked example at once and closes each message box it
// opens, writing the message to standard error (for reading the window with
// assistive technology, as scripts/check-accessibility does).

#include "app/about_program.h"
#include "app/author_site.h"
#include "app/faq_window.h"
#include "app/license_window.h"
#include "app/support_window.h"
#include "app/variants_calculation.h"
#include "base/language.h"
#include "catalog/catalog.h"
#include "windows/build_window.h"
#include "windows/calculation_window.h"
#include "windows/calculation_windows.h"
#include "windows/catalog_chooser.h"
#include "windows/catalog_commands.h"
#include "windows/catalog_table_dialog.h"
#include "windows/classic_look.h"
#include "windows/design_output.h"
#include "windows/design_session.h"
#include "windows/explorer_dialog.h"
#include "windows/message_sink.h"
#include "windows/result_group.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QTextStream>
#include <QTimer>
#include <QToolButton>

#include <memory>
#include <optional>
#include <utility>

namespace {

// Messages are written to standard error instead of waiting in a box.
class TPrinted_messages final : public ostrelta::TMessage_sink {
public:
    void Show_message(QWidget*, const QString& text) override { QTextStream(stderr) << text << '\n'; }
};

// "name.png" on a plain desktop; "name@2x.png" on one scaled twice.
QString File_name(const QString& name)
{
    const qreal ratio = qApp->devicePixelRatio();
    if (ratio == 1.0) {
        return name;
    }
    QString scaled = name;
    return scaled.insert(scaled.lastIndexOf(QLatin1Char('.')), QStringLiteral("@%1x").arg(ratio));
}

bool Save(QWidget& window, const QDir& folder, const QString& name)
{
    window.show();
    QApplication::processEvents();
    const QString file = folder.filePath(File_name(name));
    const bool saved = window.grab().save(file);
    if (!saved) {
        QTextStream(stderr) << "cannot write " << file << '\n';
    }
    return saved;
}

// The window after the worked example, under `name`.
template <class TWindow>
bool Picture_example(const QDir& folder, const QString& name)
{
    TPrinted_messages messages;
    TWindow window(messages);
    window.show();
    window.Fill_example();
    window.Calculate();
    return Save(window, folder, name);
}

template <class TWindow>
bool Picture_window(const QDir& folder, const QString& name)
{
    TPrinted_messages messages;
    TWindow window(messages);
    bool saved = Save(window, folder, name + QStringLiteral("-initial.png"));
    window.Fill_example();
    window.Calculate();
    saved = Save(window, folder, name + QStringLiteral("-example.png")) && saved;
    return saved;
}

// The build window beside the half-bridge window after the worked example,
// its ring and ferrite picked from the catalogue (T 40/24/16 is the
// catalogue's ring nearest the example's 40 × 25 × 11 mm; its dimensions are
// written into the fields as the ring's button does).
bool Picture_build_window(const QDir& folder, const QString& name)
{
    TPrinted_messages messages;
    ostrelta::TBridge_floor window(messages);
    window.show();
    window.Fill_example();
    const QString sizes[] = {QStringLiteral("40"), QStringLiteral("24"), QStringLiteral("16")};
    const int edits[] = {16, 17, 18};
    for (int i = 0; i < 3; ++i) {
        window.findChild<QLineEdit*>(QStringLiteral("Edit2_%1").arg(edits[i]))->setText(sizes[i]);
    }
    ostrelta::TDesign_session& session = window.Document();
    session.Note_picked(
        ostrelta::TDesign_session::TPart::Core, "T 40/24/16",
        {ostrelta::TInput_field::D_outer, ostrelta::TInput_field::d_inner, ostrelta::TInput_field::h_height});
    session.Note_picked(ostrelta::TDesign_session::TPart::Material, "N87",
                        {ostrelta::TInput_field::B_sat, ostrelta::TInput_field::mu_eff});
    ostrelta::TBuild_setup setup = session.Build_setup();
    setup.material = "N87";
    session.Set_build_setup(setup);
    window.Calculate();
    window.Open_build_window();
    ostrelta::TBuild_window& build = *window.Build_window();
    build.move(0, 0);
    return Save(build, folder, name);
}

// The half-bridge window after the worked example with its context menu
// open over the results; on a plain desktop, its report printed as a PDF file.
bool Picture_context_menu_and_report(const QDir& folder)
{
    TPrinted_messages messages;
    ostrelta::TBridge_floor window(messages);
    window.show();
    window.Fill_example();
    window.Calculate();
    QApplication::processEvents();
    QWidget* results = window.Results();
    const QPoint place(300, 60);
    QContextMenuEvent event(QContextMenuEvent::Mouse, place, results->mapToGlobal(place));
    QApplication::sendEvent(results, &event);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        QTextStream(stderr) << "the context menu did not open\n";
        return false;
    }
    menu->setActiveAction(menu->actions().at(2));
    QApplication::processEvents();
    QPixmap picture = window.grab();
    {
        QPainter painter(&picture);
        painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0)), menu->grab());
    }
    menu->close();
    const QString file = folder.filePath(File_name(QStringLiteral("context-menu.png")));
    bool saved = picture.save(file);
    if (!saved) {
        QTextStream(stderr) << "cannot write " << file << '\n';
    }
    if (qApp->devicePixelRatio() == 1.0) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(folder.filePath(QStringLiteral("report.pdf")));
        const ostrelta::TDesign design = window.Design();
        const ostrelta::TDesign_report report = ostrelta::Evaluate_design(design);
        ostrelta::Print_report(printer, design, report, ostrelta::Window_report_facts(report));
    }
    return saved;
}

// The window with a popup menu of it drawn over it where it opened, on a
// picture wide enough for both.
QPixmap With_menu(QWidget& window, QMenu& menu)
{
    const QPoint menu_place = menu.mapToGlobal(QPoint(0, 0)) - window.mapToGlobal(QPoint(0, 0));
    const QRect area = window.rect().united(QRect(menu_place, menu.size()));
    const qreal ratio = qApp->devicePixelRatio();
    QPixmap picture(area.size() * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(-area.topLeft(), window.grab());
    painter.drawPixmap(menu_place - area.topLeft(), menu.grab());
    return picture;
}

bool Save_picture(const QPixmap& picture, const QDir& folder, const QString& name)
{
    const QString file = folder.filePath(File_name(name));
    const bool saved = picture.save(file);
    if (!saved) {
        QTextStream(stderr) << "cannot write " << file << '\n';
    }
    return saved;
}

// Instead of waiting for a choice, draws each catalogue dialog with its
// first row chosen, under the names given in turn, and cancels it.
class TPictured_chooser final : public ostrelta::TCatalog_chooser {
public:
    TPictured_chooser(const QDir& folder, QStringList names) : folder_(folder), names_(std::move(names)) {}

    std::optional<int> Choose(QWidget* parent, const ostrelta::TCatalog_listing& table) override
    {
        ostrelta::TCatalog_table_dialog dialog(table, parent);
        dialog.show();
        dialog.Table()->selectRow(0);
        QApplication::processEvents();
        saved_ = !names_.isEmpty() && Save_picture(dialog.grab(), folder_, names_.takeFirst()) && saved_;
        return std::nullopt;
    }
    bool Saved() const { return saved_ && names_.isEmpty(); }

private:
    QDir folder_;
    QStringList names_;
    bool saved_ = true;
};

// The half-bridge window with the worked example and its ring button's
// menu open, then the catalogue's dialogs: the shipped catalogue alone, so
// that the pictures do not show the files of whoever takes them.
bool Picture_catalog(const QDir& folder)
{
    TPrinted_messages messages;
    ostrelta::TBridge_floor window(messages);
    TPictured_chooser chooser(folder, {QStringLiteral("material-picker.png"), QStringLiteral("ring-picker.png"),
                                       QStringLiteral("core-finder.png")});
    ostrelta::TCatalog_commands& catalog = *window.Catalog_commands();
    catalog.Set_chooser(chooser);
    catalog.Set_loader([] { return ostrelta::Load_catalog(std::nullopt); });
    window.show();
    window.Fill_example();
    window.Calculate();
    QApplication::processEvents();
    catalog.Core_button()->click();
    QApplication::processEvents();
    bool saved = Save_picture(With_menu(window, *catalog.Core_menu()), folder, QStringLiteral("ring-menu.png"));
    catalog.Core_menu()->close();
    catalog.Pick_material();
    catalog.Pick_core();
    catalog.Find_core();
    return chooser.Saved() && saved;
}

// The explorer over the shipped catalogue for the worked example, its run
// finished and the smallest candidate on the Pareto front chosen: once with
// the plot of loss against volume, once with that candidate's frequency sweep.
bool Picture_explorer(const QDir& folder, const QString& prefix)
{
    TPrinted_messages messages;
    ostrelta::TBridge_floor window(messages);
    window.Fill_example();
    ostrelta::TExplorer_dialog dialog(ostrelta::Load_catalog(std::nullopt), window.Design(), ostrelta::TBuild_setup{},
                                      nullptr);
    dialog.show();
    dialog.Start();
    QElapsedTimer clock;
    clock.start();
    while (dialog.Running() && clock.elapsed() < 30000) {
        QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    const std::vector<ostrelta::TExplore_candidate>& candidates = dialog.Candidates();
    std::optional<std::size_t> smallest;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        if (candidates[i].pareto && (!smallest || candidates[i].volume_cm3 < candidates[*smallest].volume_cm3)) {
            smallest = i;
        }
    }
    if (smallest) {
        dialog.Choose_candidate(*smallest);
    }
    QApplication::processEvents();
    bool saved = Save_picture(dialog.grab(), folder, prefix + QStringLiteral("explorer.png"));
    dialog.Plots()->setCurrentIndex(1);
    QApplication::processEvents();
    saved = Save_picture(dialog.grab(), folder, prefix + QStringLiteral("explorer-sweep.png")) && saved;
    return saved && smallest.has_value();
}

// Calculates the worked example in the window as soon as it is open, and
// closes each message box soon after it opens, writing its text to standard
// error.
class TExample_run final : public QObject {
public:
    explicit TExample_run(ostrelta::TCalculation_window& window)
    {
        start_.setSingleShot(true);
        connect(&start_, &QTimer::timeout, this, [&window] {
            window.Fill_example();
            window.Calculate();
        });
        start_.start(0);
        boxes_.setInterval(100);
        connect(&boxes_, &QTimer::timeout, this, [] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                QTextStream(stderr) << box->text() << '\n';
                box->accept();
            }
        });
        boxes_.start();
    }

private:
    QTimer start_;
    QTimer boxes_;
};

template <class TWindow>
int Show_window(bool example)
{
    ostrelta::TMessage_box_sink messages;
    TWindow window(messages);
    std::unique_ptr<TExample_run> run;
    if (example) {
        run = std::make_unique<TExample_run>(window);
    }
    window.exec();
    return 0;
}

int Show(const QString& name, bool example)
{
    if (name == QLatin1String("full-bridge")) {
        return Show_window<ostrelta::TBridge>(example);
    }
    if (name == QLatin1String("centre-tapped")) {
        return Show_window<ostrelta::TWith_average_conclusion>(example);
    }
    return Show_window<ostrelta::TBridge_floor>(example);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ostrelta::Apply_classic_look(application);
    if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--show")) {
        const bool example = argc > 3 && QLatin1String(argv[3]) == QLatin1String("--example");
        return Show(argc > 2 ? QString::fromLatin1(argv[2]) : QString(), example);
    }
    const bool english =
        argc > 2 && QLatin1String(argv[1]) == QLatin1String("--lang") && QLatin1String(argv[2]) == QLatin1String("en");
    const int folder_argument = english ? 3 : 1;
    const QDir folder(argc > folder_argument ? QString::fromLocal8Bit(argv[folder_argument])
                                             : QStringLiteral("docs/screenshots"));
    if (!QDir().mkpath(folder.path())) {
        return 1;
    }
    if (english) {
        ostrelta::Set_language(ostrelta::TLanguage::English);
        bool saved = Picture_example<ostrelta::TBridge_floor>(folder, QStringLiteral("en-half-bridge-example.png"));
        saved = Picture_example<ostrelta::TBridge>(folder, QStringLiteral("en-full-bridge-example.png")) && saved;
        saved = Picture_explorer(folder, QStringLiteral("en-")) && saved;
        saved = Picture_example<ostrelta::TWith_average_conclusion>(folder,
                                                                    QStringLiteral("en-centre-tapped-example.png")) &&
                saved;
        saved = Picture_build_window(folder, QStringLiteral("en-build-window.png")) && saved;
        return saved ? 0 : 1;
    }
    TPrinted_messages messages;
    ostrelta::TDesktop_url_opener browser;
    ostrelta::TVariants_calculation main_window(messages, browser);
    bool saved = Save(main_window, folder, QStringLiteral("main-window.png"));
    ostrelta::TAbout_program about(browser);
    about.Show_time();
    saved = Save(about, folder, QStringLiteral("about.png")) && saved;
    ostrelta::TLicense license;
    saved = Save(license, folder, QStringLiteral("license.png")) && saved;
    ostrelta::TSupport_materially support;
    saved = Save(support, folder, QStringLiteral("support.png")) && saved;
    ostrelta::TFAQ faq;
    saved = Save(faq, folder, QStringLiteral("faq.png")) && saved;
    saved = Picture_window<ostrelta::TBridge_floor>(folder, QStringLiteral("half-bridge")) && saved;
    saved = Picture_window<ostrelta::TBridge>(folder, QStringLiteral("full-bridge")) && saved;
    saved = Picture_window<ostrelta::TWith_average_conclusion>(folder, QStringLiteral("centre-tapped")) && saved;
    saved = Picture_context_menu_and_report(folder) && saved;
    saved = Picture_catalog(folder) && saved;
    saved = Picture_build_window(folder, QStringLiteral("build-window.png")) && saved;
    saved = Picture_explorer(folder, QString()) && saved;
    return saved ? 0 : 1;
}
