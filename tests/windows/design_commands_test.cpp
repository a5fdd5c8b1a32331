// The design commands of the calculation windows offscreen: opening and
// saving design files, copying the results, printing and saving the report,
// and how the commands are reached (context menus, shortcuts, drops).

#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/report_html.h"
#include "design/shown_rows.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"
#include "input/locale_separator.h"
#include "window_test_fixture.h"
#include "window_tests.h"
#include "windows/design_dialogs.h"
#include "windows/design_output.h"
#include "windows/design_session.h"
#include "windows/result_group.h"
#include "windows/window_texts.h"
#include "windows/window_variant.h"

#include <QAbstractTextDocumentLayout>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QTranslator>
#include <QUrl>

#include <optional>
#include <variant>

// Registering both enums as metatypes lets them serve as QTest data columns, since addColumn and
// QFETCH need a registered type for each column.
Q_DECLARE_METATYPE(ostrelta::TCore_entry_mode)
Q_DECLARE_METATYPE(ostrelta::TUnsaved_answer)

namespace ostrelta::testing {

namespace {

// Answers the window's questions for a file name with prepared names.
class TFake_files final : public TFile_chooser {
public:
    // Counts the call and returns whatever open_answer holds. init clears it, so unless a test
    // sets a path, every open looks to the window like a cancelled dialog.
    QString Open_path(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*filter*/) override
    {
        ++open_calls;
        return open_answer;
    }
    // Records each suggested name before answering, so a test can see which file the window
    // proposed. Saving_adds_the_suffix_and_tells_the_listener expects an empty suggestion first,
    // then the file last saved or opened.
    QString Save_path(QWidget* /*parent*/, const QString& /*caption*/, const QString& /*filter*/,
                      const QString& suggested) override
    {
        ++save_calls;
        suggestions << suggested;
        return save_answer;
    }

    QString open_answer;
    QString save_answer;
    // The call counts show whether a command reached its dialog at all, as the shortcut and
    // cancellation tests check. init sets both back to zero.
    int open_calls = 0;
    int save_calls = 0;
    QStringList suggestions;
};

// Answers the question about a changed design with a prepared answer.
class TFake_question final : public TSave_question {
public:
    // Records the file name it was asked about, then returns the prepared answer.
    // Changed_file_asks_before_it_is_replaced expects exactly one entry, holding the bare file
    // name without its folder.
    TUnsaved_answer Ask(QWidget* /*parent*/, const QString& file_name) override
    {
        asked << file_name;
        return answer;
    }

    // Going on, as the commands did before designs lived in files.
    TUnsaved_answer answer = TUnsaved_answer::Discard;
    // One entry per question asked, so an empty list proves that no question came.
    QStringList asked;
};

// Sends the print to a PDF file, or declines when it has no file name.
class TPdf_printer final : public TPrinter_chooser {
public:
    // Counts every call. With no pdf name it returns false, which the window treats as a declined
    // print; otherwise it writes the print to that file so the test can read it back.
    bool Choose(QWidget* /*parent*/, QPrinter& printer) override
    {
        ++calls;
        if (pdf.isEmpty()) {
            return false;
        }
        // PDF output is what pdftotext reads back in Printed_report_holds_every_shown_value.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    }

    QString pdf;
    int calls = 0;
};

// The three core parameters for the manual mode, written with a comma; Example_design swaps in the
// separator it is given.
const std::vector<std::string> Manual_core = {"4,909", "0,825", "10,21"};

// The separator that the windows do not use.
std::string Other_separator()
{
    // Gives "." when the locale uses "," and "," for any other separator. Files written with it
    // make the window convert every number on opening.
    return Locale_decimal_separator() == "," ? "." : ",";
}

// The worked example, its core described in either way, with `separator`.
TDesign Example_design(TConverter_topology topology, TCore_entry_mode mode, const std::string& separator)
{
    // Starts from the worked example's texts in this separator. In the toroidal mode the texts are
    // left as they are, and only the topology and mode differ.
    TDesign design{topology, separator, mode, Example_field_texts(separator)};
    // In the manual mode each of the three toroid fields becomes "0", and the matching core
    // parameter takes Manual_core[i]. With "." as the separator, the first one becomes "4.909".
    if (mode == TCore_entry_mode::Manual) {
        for (std::size_t i = 0; i < 3; ++i) {
            design.texts[Field_index(Toroid_fields[i])] = std::string(1, '0');
            QString text = QString::fromStdString(Manual_core[i]);
            design.texts[Field_index(Core_parameter_fields[i])] =
                text.replace(QLatin1Char(','), QString::fromStdString(separator)).toStdString();
        }
    }
    return design;
}

// Everything the result group shows: each label's text and whether it shows.
QStringList Shown_results(const TWindow_under_test& w)
{
    QStringList shown;
    // Each entry reads "name=text", with " (hidden)" appended where the label doesn't show.
    // Comparing two lists therefore checks both the values and which rows show.
    for (const QLabel* label : w.Window().Results()->findChildren<QLabel*>()) {
        // isVisibleTo the window asks whether the label would show along with the window, so the
        // answer holds whether or not the window is on screen.
        shown << label->objectName() + QLatin1Char('=') + label->text() +
                     (label->isVisibleTo(&w.Window()) ? QStringLiteral("") : QStringLiteral(" (hidden)"));
    }
    return shown;
}

// What a user sees of the inputs: the texts, which core set shows, the
// mode and the drop-down's caption.
QStringList Shown_inputs(const TWindow_under_test& w)
{
    // Begins with the texts of every edit box, as the fixture reports them.
    QStringList shown = w.Texts();
    // For boxes 16 to 21 it records whether each one shows, so a wrong core set differs even when
    // the texts match.
    for (int field = 16; field <= 21; ++field) {
        shown << QStringLiteral("%1:%2").arg(field).arg(w.Edit(field)->isVisibleTo(&w.Window()));
    }
    // The mode enters as its integer value.
    shown << QString::number(static_cast<int>(w.Window().Core_entry_mode()));
    // The menu bar's second item is taken as the drop-down, and its caption enters the list, so a
    // mode switch that misses the menu shows up here too.
    shown << w.Window().findChild<QMenuBar*>()->actions().at(1)->text();
    return shown;
}

// The captions and values of the rows a report shows, in order.
QStringList Row_texts(const TDesign_report& report)
{
    QStringList texts;
    // Each row contributes its caption, then its values in order, so two reports compare by what
    // they would show.
    for (const TShown_row& row : Shown_rows(report)) {
        texts << QString::fromStdString(row.caption);
        for (const std::string& value : row.values) {
            texts << QString::fromStdString(value);
        }
    }
    return texts;
}

void Write_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failing QVERIFY in this void helper only returns from the helper, and the calling test
    // goes on to its own checks.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList Action_names(const QList<QAction*>& actions)
{
    QStringList names;
    for (const QAction* action : actions) {
        // Separators have empty names and are skipped, so menus compare against the name lists
        // below.
        if (!action->isSeparator()) {
            names << action->objectName();
        }
    }
    return names;
}

// The five design commands in the order that Design_actions lists them.
const QStringList Design_action_names = {QStringLiteral("Open_design"), QStringLiteral("Save_design"),
                                         QStringLiteral("Copy_results"), QStringLiteral("Print_report"),
                                         QStringLiteral("Save_report")};
// The catalogue's commands, after a separator below the design commands.
const QStringList Catalog_action_names = {QStringLiteral("Pick_material"), QStringLiteral("Pick_core"),
                                          QStringLiteral("Find_core"), QStringLiteral("Explore")};
// The build window's command follows the catalogue's, after a separator.
const QStringList Window_menu_names =
    Design_action_names + Catalog_action_names + QStringList{QStringLiteral("Build_window")};

// The names of the entries of the popup menu that is open, which it closes;
// empty when none is open.
QStringList Close_popup_menu()
{
    // Events are processed first, so a menu opened by a sent context-menu event is the active
    // popup. After it closes they are processed again, so the next call can't find this menu.
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (menu == nullptr) {
        return {};
    }
    const QStringList names = Action_names(menu->actions());
    menu->close();
    QApplication::processEvents();
    return names;
}

std::unique_ptr<QMimeData> Urls(const QList<QUrl>& urls)
{
    // The tests own the mime data, while the drag and drop events only borrow the raw pointer. It
    // must therefore outlive both events, which the caller's unique_ptr ensures.
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
}

void Add_topologies_and_modes()
{
    // Each of the three topologies gets one row per core entry mode, six rows in all.
    QTest::addColumn<TConverter_topology>("topology");
    QTest::addColumn<TCore_entry_mode>("mode");
    for (const auto& [name, topology] : {std::pair{"half-bridge", TConverter_topology::Bridge_floor},
                                         std::pair{"full-bridge", TConverter_topology::Bridge},
                                         std::pair{"centre-tapped", TConverter_topology::With_average_conclusion}}) {
        QTest::addRow("%s, toroid", name) << topology << TCore_entry_mode::Toroidal;
        QTest::addRow("%s, core parameters", name) << topology << TCore_entry_mode::Manual;
    }
}

}  // namespace

// Tests the design commands through a window whose file, print and save questions all go to the
// fakes below. init and cleanup give each test function a fresh temporary folder and fakes with
// empty answers.
class TDesign_commands_test : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // The data functions feed rows to the test of the same name without _data, through QFETCH.
    void Saved_design_opens_as_it_was_data() { Add_topologies_and_modes(); }
    void Saved_design_opens_as_it_was();
    void Design_of_another_separator_gives_the_same_results_data() { Add_topologies_and_modes(); }
    void Design_of_another_separator_gives_the_same_results();
    void Bad_file_leaves_the_window_as_it_was_data();
    void Bad_file_leaves_the_window_as_it_was();
    void Failed_save_says_so_and_changes_nothing();
    void Cancelled_choices_do_nothing();
    void Saving_adds_the_suffix_and_tells_the_listener();
    void Design_of_another_converter_goes_to_the_opener();
    void Copy_puts_text_and_table_on_the_clipboard();
    void Copy_with_the_curtain_down_copies_nothing();
    void Context_menu_of_the_window();
    void Context_menu_of_an_edit_box_data();
    void Context_menu_of_an_edit_box();
    void Shortcuts_run_the_commands_data();
    void Shortcuts_run_the_commands();
    void Dropped_design_file_opens_data();
    void Dropped_design_file_opens();
    void Other_drops_are_refused();
    void Printed_report_holds_every_shown_value_data();
    void Printed_report_holds_every_shown_value();
    void Table_broken_across_pages_repeats_its_head_data();
    void Table_broken_across_pages_repeats_its_head();
    void Saved_report_is_the_html_report();
    void Document_keeps_the_report_while_its_design_stands();
    void Title_names_the_file_and_marks_a_change();
    void Changed_file_asks_before_it_is_replaced_data();
    void Changed_file_asks_before_it_is_replaced();
    void No_question_without_a_changed_file_data();
    void No_question_without_a_changed_file();
    void Question_box_offers_save_discard_and_cancel();
    void File_dialogs_show_whole_column_titles_data();
    void File_dialogs_show_whole_column_titles();

private:
    // A window of the converter with the fake dialogs, and a file in the temporary folder.
    std::unique_ptr<TWindow_under_test> Window(TConverter_topology topology);
    // Only names a path inside this test's temporary folder, without creating anything there.
    QString Path(const QString& name) const { return folder_->filePath(name); }
    void Show(TWindow_under_test& w, const TDesign& design);

    // Made in init and dropped in cleanup. The two tests that open a real dialog drop it early, as
    // their own comments say.
    std::unique_ptr<TModal_guard> guard_;
    // Dropped in cleanup, which removes every file that the test wrote.
    std::unique_ptr<QTemporaryDir> folder_;
    // The fakes are members that outlive every window a test makes. init resets their answers and
    // counts, because the same objects serve every test.
    TFake_files files_;
    TPdf_printer printer_;
    TFake_question question_;
};

void TDesign_commands_test::init()
{
    // The guard exists before any window is made.
    guard_ = std::make_unique<TModal_guard>();
    folder_ = std::make_unique<QTemporaryDir>();
    // Without a valid folder, every path below would point nowhere, so the test stops here.
    QVERIFY(folder_->isValid());
    files_.open_answer.clear();
    files_.save_answer.clear();
    files_.open_calls = 0;
    files_.save_calls = 0;
    files_.suggestions.clear();
    printer_.pdf.clear();
    printer_.calls = 0;
    // Discard is the default, so a question the test didn't plan for lets the command go on.
    question_.answer = TUnsaved_answer::Discard;
    question_.asked.clear();
}

void TDesign_commands_test::cleanup()
{
    folder_.reset();
    guard_.reset();
}

std::unique_ptr<TWindow_under_test> TDesign_commands_test::Window(TConverter_topology topology)
{
    // Every window made through here sends its choices of files, printer and save answer to this
    // test's fakes.
    auto w = std::make_unique<TWindow_under_test>(topology);
    w->Window().Set_file_chooser(files_);
    w->Window().Set_printer_chooser(printer_);
    w->Window().Set_save_question(question_);
    return w;
}

// Types a design into the window as a user would, with the menu's commands.
void TDesign_commands_test::Show(TWindow_under_test& w, const TDesign& design)
{
    // The mode is set first with the menu's commands, as a user would set it, and only then are
    // the texts typed.
    if (design.core_entry_mode == TCore_entry_mode::Manual) {
        w.Window().Enter_core_parameters();
    } else {
        w.Window().Cancel_core_parameters();
    }
    // Edit boxes are numbered from 1 and the design's texts from 0, so text i goes to Edit(i + 1).
    for (int index = 0; index < Field_count; ++index) {
        w.Edit(index + 1)->setText(QString::fromStdString(design.texts[static_cast<std::size_t>(index)]));
    }
}

void TDesign_commands_test::Saved_design_opens_as_it_was()
{
    QFETCH(TConverter_topology, topology);
    QFETCH(TCore_entry_mode, mode);
    const auto w = Window(topology);
    Show(*w, Example_design(topology, mode, Locale_decimal_separator()));
    // The inputs and results are recorded after a calculation, and saving must leave both as they
    // are, with the curtain still up.
    w->Window().Calculate();
    QVERIFY(!w->Curtain_down());
    const QStringList inputs = Shown_inputs(*w);
    const QStringList results = Shown_results(*w);

    files_.save_answer = Path(QStringLiteral("design.ostrelta"));
    w->Item("Save_design")->trigger();
    QVERIFY(!w->Curtain_down());
    QCOMPARE(Shown_inputs(*w), inputs);

    // Away from the design: cleared, in the other mode.
    if (mode == TCore_entry_mode::Manual) {
        // Switching mode and clearing mean that opening must restore both the mode and every text,
        // since nothing is left over from before.
        w->Window().Cancel_core_parameters();
    } else {
        w->Window().Enter_core_parameters();
    }
    w->Window().Clear_data();
    // Messages from the earlier steps are forgotten, so the check after opening sees only what the
    // open produced.
    w->Forget_messages();

    files_.open_answer = files_.save_answer;
    w->Item("Open_design")->trigger();
    QCOMPARE(Shown_inputs(*w), inputs);
    QCOMPARE(w->Window().Core_entry_mode(), mode);
    // An opened design shows its inputs with the curtain down and no message. Calculate must then
    // give the very results recorded before saving.
    QVERIFY(w->Curtain_down());
    QVERIFY(w->Messages().empty());
    w->Window().Calculate();
    QVERIFY(!w->Curtain_down());
    QCOMPARE(Shown_results(*w), results);
}

void TDesign_commands_test::Design_of_another_separator_gives_the_same_results()
{
    QFETCH(TConverter_topology, topology);
    QFETCH(TCore_entry_mode, mode);
    // The window under comparison is typed in the locale's own separator.
    const std::string own = Locale_decimal_separator();
    const auto typed = Window(topology);
    Show(*typed, Example_design(topology, mode, own));
    typed->Window().Calculate();

    const QString path = Path(QStringLiteral("elsewhere.ostrelta"));
    // The file is written with the other separator. A result that tests false means the write
    // succeeded.
    QVERIFY(!Write_design_file(path.toStdString(), Example_design(topology, mode, Other_separator())));
    const auto opened = Window(topology);
    opened->Window().Open_design_file(path);
    QCOMPARE(Shown_inputs(*opened), Shown_inputs(*typed));
    // The opened window holds its own separator, so the texts were converted on opening and now
    // read like the typed ones.
    QVERIFY(opened->Window().Design().separator == own);
    opened->Window().Calculate();
    QCOMPARE(Shown_results(*opened), Shown_results(*typed));
}

void TDesign_commands_test::Bad_file_leaves_the_window_as_it_was_data()
{
    QTest::addColumn<QString>("name");
    // A single "/" makes a folder with the file's name rather than writing the bytes.
    QTest::addColumn<QByteArray>("content");  // none: nothing at that name; "/": a folder
    const QByteArray good =
        QByteArray::fromStdString("{\"format\": \"ostrelta-design\", \"version\": 1, \"topology\": \"half-bridge\", "
                                  "\"core_entry_mode\": \"toroidal\", \"separator\": \".\", \"fields\": {}}");
    // An empty array means no file is written at all. That is why the empty-file row holds a
    // single newline instead.
    QTest::newRow("missing file") << "missing.ostrelta" << QByteArray();
    QTest::newRow("folder") << "folder.ostrelta" << QByteArray("/");
    QTest::newRow("empty") << "empty.ostrelta" << QByteArray("\n");
    QTest::newRow("not JSON") << "text.ostrelta" << QByteArray("U_supply = 310\n");
    // Keeps only the first 40 bytes, so the JSON ends partway through.
    QTest::newRow("cut short") << "short.ostrelta" << good.left(40);
    QTest::newRow("another format") << "other.ostrelta"
                                    << QByteArray(good).replace("ostrelta-design", "ostrelta-report");
    // "1," occurs only after "version", so this row changes the version number alone, to 2.
    QTest::newRow("newer version") << "newer.ostrelta" << QByteArray(good).replace("1,", "2,");
    // The good text has an empty fields object, which this row expects to be refused.
    QTest::newRow("fields missing") << "fields.ostrelta" << good;
    QTest::newRow("unknown converter") << "converter.ostrelta" << QByteArray(good).replace("half-bridge", "flyback");
    // A lone 0xE9 byte is not valid UTF-8, so the file can't be decoded as text.
    QTest::newRow("not UTF-8") << "latin1.ostrelta" << QByteArray("{\"format\": \"\xe9\"}");
}

void TDesign_commands_test::Bad_file_leaves_the_window_as_it_was()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    const QString path = Path(name);
    if (content == "/") {
        QVERIFY(QDir(folder_->path()).mkdir(name));
    } else if (!content.isEmpty()) {
        Write_bytes(path, content);
    }
    // Reading the file directly gives the error that the window must report word for word.
    const auto expected = Read_design_file(path.toStdString());
    QVERIFY(std::holds_alternative<TFile_error>(expected));

    const auto w = Window(TConverter_topology::Bridge_floor);
    Show(*w, Example_design(TConverter_topology::Bridge_floor, TCore_entry_mode::Manual, Locale_decimal_separator()));
    w->Window().Calculate();
    QVERIFY(!w->Curtain_down());
    const QStringList inputs = Shown_inputs(*w);
    const QStringList results = Shown_results(*w);
    // Forgetting the calculation's messages lets the check below count only the one from opening.
    w->Forget_messages();

    files_.open_answer = path;
    w->Item("Open_design")->trigger();
    // Exactly one message, given without lowering the curtain. The inputs, mode and results must
    // all stay as they were before the failed open.
    QCOMPARE(w->Messages().size(), std::size_t{1});
    const QString message = w->Messages().front().text;
    QCOMPARE(message, QString::fromStdString(std::get<TFile_error>(expected).message));
    QVERIFY2(message.contains(name), qPrintable(message));
    QVERIFY(!w->Messages().front().curtain_down);
    QCOMPARE(Shown_inputs(*w), inputs);
    QCOMPARE(w->Window().Core_entry_mode(), TCore_entry_mode::Manual);
    QVERIFY(!w->Curtain_down());
    QCOMPARE(Shown_results(*w), results);
}

void TDesign_commands_test::Failed_save_says_so_and_changes_nothing()
{
    const auto w = Window(TConverter_topology::Bridge);
    w->Window().Fill_example();
    w->Window().Calculate();
    w->Forget_messages();
    const QStringList inputs = Shown_inputs(*w);
    const QStringList results = Shown_results(*w);
    // The folder named here doesn't exist, so writing the file must fail.
    files_.save_answer = Path(QStringLiteral("no such folder/design.ostrelta"));
    w->Item("Save_design")->trigger();
    QCOMPARE(w->Messages().size(), std::size_t{1});
    QVERIFY2(w->Messages().front().text.contains(QStringLiteral("design.ostrelta")),
             qPrintable(w->Messages().front().text));
    QCOMPARE(Shown_inputs(*w), inputs);
    QVERIFY(!w->Curtain_down());
    QCOMPARE(Shown_results(*w), results);
    // A failed write leaves no file behind.
    QVERIFY(!QFile::exists(files_.save_answer));
}

void TDesign_commands_test::Cancelled_choices_do_nothing()
{
    const auto w = Window(TConverter_topology::Bridge_floor);
    w->Window().Fill_example();
    w->Window().Calculate();
    w->Forget_messages();
    const QStringList inputs = Shown_inputs(*w);
    // With every answer empty, each chooser returns nothing or declines. Save_design and
    // Save_report both ask for a save path, so the save count is 2 while open and print are 1.
    for (const char* command : {"Open_design", "Save_design", "Save_report", "Print_report"}) {
        w->Item(command)->trigger();
    }
    QCOMPARE(files_.open_calls, 1);
    QCOMPARE(files_.save_calls, 2);
    QCOMPARE(printer_.calls, 1);
    QVERIFY(w->Messages().empty());
    QCOMPARE(Shown_inputs(*w), inputs);
    QVERIFY(!w->Curtain_down());
    // The folder stays empty, so no command wrote anything when its choice was cancelled.
    QVERIFY(QDir(folder_->path()).isEmpty());
}

void TDesign_commands_test::Saving_adds_the_suffix_and_tells_the_listener()
{
    const auto w = Window(TConverter_topology::With_average_conclusion);
    QStringList told;
    // The listener receives the path of each design file that the window saves or opens.
    w->Window().Set_design_file_listener([&](const QString& path) { told << path; });
    w->Window().Fill_example();
    // A name without a suffix is saved with ".ostrelta" added, and nothing is written under the
    // bare name.
    files_.save_answer = Path(QStringLiteral("named"));
    w->Item("Save_design")->trigger();
    const QString saved = Path(QStringLiteral("named.ostrelta"));
    QVERIFY(QFile::exists(saved));
    QVERIFY(!QFile::exists(files_.save_answer));
    files_.open_answer = saved;
    w->Item("Open_design")->trigger();
    // The listener is told twice, with the same path: once for the save and once for the open.
    QCOMPARE(told, QStringList({saved, saved}));

    // Saving again starts from the design file last opened or saved.
    files_.save_answer.clear();
    w->Item("Save_design")->trigger();
    QCOMPARE(files_.suggestions, QStringList({QString(), saved}));

    files_.save_answer = Path(QStringLiteral("report"));
    w->Item("Save_report")->trigger();
    QVERIFY(QFile::exists(Path(QStringLiteral("report.html"))));
    // Saving the report adds ".html" and doesn't tell the listener, which still holds its two
    // paths.
    QCOMPARE(told.size(), 2);
}

void TDesign_commands_test::Design_of_another_converter_goes_to_the_opener()
{
    const QString path = Path(QStringLiteral("full.ostrelta"));
    const TDesign design = Example_design(TConverter_topology::Bridge, TCore_entry_mode::Manual, Other_separator());
    // A Bridge design in the other separator is written, then opened in a Bridge_floor window.
    QVERIFY(!Write_design_file(path.toStdString(), design));

    const auto w = Window(TConverter_topology::Bridge_floor);
    const QStringList inputs = Shown_inputs(*w);
    std::vector<TDesign> handed;
    QStringList files;
    w->Window().Set_other_converter_opener([&](const TDesign& other, const QString& file) {
        handed.push_back(other);
        files << file;
    });
    w->Window().Open_design_file(path);
    // The opener receives the design and its path exactly once. The window keeps its caption and
    // inputs and shows no message.
    QCOMPARE(handed.size(), std::size_t{1});
    QCOMPARE(files, QStringList{path});
    QCOMPARE(w->Window().windowTitle(), Window_text(TWindow_text::Caption_Bridge_floor));
    QVERIFY(handed.front().topology == TConverter_topology::Bridge);
    QVERIFY(handed.front().core_entry_mode == TCore_entry_mode::Manual);
    // The handed design keeps the file's separator, unconverted. The texts change to the window's
    // own separator only when Show_design runs.
    QVERIFY(handed.front().separator == design.separator);
    QVERIFY(handed.front().texts == design.texts);
    QCOMPARE(Shown_inputs(*w), inputs);
    QVERIFY(w->Messages().empty());

    // The converter's own window shows it.
    const auto full = Window(TConverter_topology::Bridge);
    // Show_design sets the mode and converts the texts. Edit(19) must then read like the S_window
    // text of the example in the locale separator.
    full->Window().Show_design(handed.front());
    QCOMPARE(full->Window().Core_entry_mode(), TCore_entry_mode::Manual);
    QCOMPARE(full->Edit(19)->text(),
             QString::fromStdString(
                 Example_design(TConverter_topology::Bridge, TCore_entry_mode::Manual, Locale_decimal_separator())
                     .texts[Field_index(TInput_field::S_window)]));
}

void TDesign_commands_test::Copy_puts_text_and_table_on_the_clipboard()
{
    const auto w = Window(TConverter_topology::Bridge_floor);
    w->Window().Fill_example();
    w->Window().Calculate();
    // The clipboard is cleared first, so whatever is found on it must come from Copy.
    QApplication::clipboard()->clear();
    w->Item("Copy_results")->trigger();

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied != nullptr);
    QVERIFY(copied->hasText());
    QVERIFY(copied->hasHtml());
    // The rows are evaluated again from the window's design, independent of what the window shows.
    const std::vector<TShown_row> rows = Shown_rows(Evaluate_design(w->Window().Design()));
    // One line per row, holding the caption and then the values, separated by tabs. Empty lines
    // are skipped before counting.
    const QStringList lines = copied->text().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), static_cast<qsizetype>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        QStringList expected{QString::fromStdString(rows[i].caption)};
        for (const std::string& value : rows[i].values) {
            expected << QString::fromStdString(value);
        }
        QCOMPARE(lines[static_cast<qsizetype>(i)], expected.join(QLatin1Char('\t')));
    }
    // The same rows and values, as a table: the window's own labels.
    const QString html = copied->html();
    // The HTML form is a table with one <tr> per row, and each row's last value sits in its own
    // cell.
    QVERIFY(html.startsWith(QLatin1String("<table>")));
    QCOMPARE(html.count(QLatin1String("<tr>")), static_cast<qsizetype>(rows.size()));
    for (const TShown_row& row : rows) {
        QVERIFY(html.contains(QStringLiteral("<td>%1</td>").arg(QString::fromStdString(row.values.back()))));
    }
}

void TDesign_commands_test::Copy_with_the_curtain_down_copies_nothing()
{
    const auto w = Window(TConverter_topology::Bridge_floor);
    w->Window().Fill_example();
    w->Window().Calculate();
    // Typing lowers the curtain, and then Copy must leave the clipboard's "kept" text alone, add
    // no HTML and show no message.
    w->Edit(1)->setText(QStringLiteral("311"));
    QVERIFY(w->Curtain_down());
    w->Forget_messages();
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    w->Item("Copy_results")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("kept"));
    QVERIFY(!QApplication::clipboard()->mimeData()->hasHtml());
    QVERIFY(w->Messages().empty());
}

void TDesign_commands_test::Context_menu_of_the_window()
{
    const auto w = Window(TConverter_topology::Bridge);
    // The design commands must be exactly these five, in this order.
    QCOMPARE(Action_names(w->Window().Design_actions()), Design_action_names);
    // A right click on the results, and the Menu key where no edit box has the focus.
    QContextMenuEvent right_click(QContextMenuEvent::Mouse, QPoint(3, 3), w->Label(1)->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(w->Label(1), &right_click);
    QCOMPARE(Close_popup_menu(), Window_menu_names);
    QContextMenuEvent on_results(QContextMenuEvent::Mouse, QPoint(20, 20),
                                 w->Window().Results()->mapToGlobal(QPoint(20, 20)));
    QApplication::sendEvent(w->Window().Results(), &on_results);
    QCOMPARE(Close_popup_menu(), Window_menu_names);
    QContextMenuEvent menu_key(QContextMenuEvent::Keyboard, QPoint(5, 5), w->Window().mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(w->Window().Status_bar(), &menu_key);
    QCOMPARE(Close_popup_menu(), Window_menu_names);
    // Over a catalogue button as well.
    QWidget* button = w->Window().findChild<QWidget*>(QStringLiteral("Core_button"));
    QContextMenuEvent on_button(QContextMenuEvent::Mouse, QPoint(3, 3), button->mapToGlobal(QPoint(3, 3)));
    QApplication::sendEvent(button, &on_button);
    QCOMPARE(Close_popup_menu(), Window_menu_names);
    // The entries show their shortcuts.
    QCOMPARE(w->Item("Open_design")->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(w->Item("Save_design")->text(), Window_text(TWindow_text::Command_save_design));
}

void TDesign_commands_test::Context_menu_of_an_edit_box_data()
{
    QTest::addColumn<bool>("menu_key");
    QTest::newRow("right click") << false;
    QTest::newRow("Menu key") << true;
}

void TDesign_commands_test::Context_menu_of_an_edit_box()
{
    QFETCH(bool, menu_key);
    const auto w = Window(TConverter_topology::Bridge_floor);
    QLineEdit* edit = w->Edit(5);
    // The focused edit box receives the event, whether it comes from a right click or from the
    // Menu key.
    edit->setFocus();
    QContextMenuEvent event(menu_key ? QContextMenuEvent::Keyboard : QContextMenuEvent::Mouse, QPoint(4, 4),
                            edit->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(edit, &event);
    QApplication::processEvents();
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    const QList<QAction*> actions = menu->actions();
    // The box's own commands first (undo, cut, copy, paste, select all), then
    // a separator and the window's, and a separator between the design
    // commands and the catalogue's and before the build window's.
    const qsizetype window_entries = Window_menu_names.size() + 2;
    QVERIFY(actions.size() > window_entries + 1);
    const qsizetype own = actions.size() - window_entries - 1;
    QVERIFY(actions[own]->isSeparator());
    QVERIFY(actions[own + 1 + Design_action_names.size()]->isSeparator());
    // At least five entries of the box's own come first, and the menu doesn't start with a
    // separator.
    QVERIFY(own >= 5);
    // Action_names drops the inner separators, so everything after the first separator compares to
    // the ten names.
    QCOMPARE(Action_names(actions.mid(own + 1)), Window_menu_names);
    QVERIFY(!actions.front()->isSeparator());
    menu->close();
}

void TDesign_commands_test::Shortcuts_run_the_commands_data()
{
    // Each row gives the expected number of opens, saves and prints, and whether HTML reached the
    // clipboard.
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<int>("opens");
    QTest::addColumn<int>("saves");
    QTest::addColumn<int>("prints");
    QTest::addColumn<bool>("copies");
    QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << 1 << 0 << 0 << false;
    QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << 0 << 1 << 0 << false;
    QTest::newRow("Ctrl+P") << QKeySequence(Qt::CTRL | Qt::Key_P) << 0 << 0 << 1 << false;
    QTest::newRow("Ctrl+Shift+C") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C) << 0 << 0 << 0 << true;
}

void TDesign_commands_test::Shortcuts_run_the_commands()
{
    QFETCH(QKeySequence, keys);
    QFETCH(int, opens);
    QFETCH(int, saves);
    QFETCH(int, prints);
    QFETCH(bool, copies);
    const auto w = Window(TConverter_topology::With_average_conclusion);
    w->Window().Fill_example();
    w->Window().Calculate();
    // The window is active and edit box 3 has the focus, so the keys go to the box first and must
    // still reach the commands.
    w->Window().activateWindow();
    w->Edit(3)->setFocus();
    // The "kept" text carries no HTML, so HTML on the clipboard afterwards shows that Copy ran.
    QApplication::clipboard()->setText(QStringLiteral("kept"));
    QTest::keySequence(&w->Window(), keys);
    QApplication::processEvents();
    QCOMPARE(files_.open_calls, opens);
    QCOMPARE(files_.save_calls, saves);
    QCOMPARE(printer_.calls, prints);
    QCOMPARE(QApplication::clipboard()->mimeData()->hasHtml(), copies);
    // The box keeps its text: the keys went to the command.
    QCOMPARE(w->Edit(3)->text(), QString::fromStdString(Example_field_texts(Locale_decimal_separator())[2]));
}

void TDesign_commands_test::Dropped_design_file_opens_data()
{
    QTest::addColumn<bool>("on_edit_box");
    QTest::newRow("on the window") << false;
    QTest::newRow("on an edit box") << true;
}

void TDesign_commands_test::Dropped_design_file_opens()
{
    QFETCH(bool, on_edit_box);
    const TDesign design =
        Example_design(TConverter_topology::Bridge_floor, TCore_entry_mode::Manual, Locale_decimal_separator());
    // The suffix is in capitals, so the drop has to accept the design suffix in any case.
    const QString path = Path(QStringLiteral("dropped.OSTRELTA"));
    QVERIFY(!Write_design_file(path.toStdString(), design));

    const auto w = Window(TConverter_topology::Bridge_floor);
    QWidget* target = on_edit_box ? static_cast<QWidget*>(w->Edit(1)) : w->Window().Results();
    const auto data = Urls({QUrl::fromLocalFile(path)});
    // The drag enter must be accepted before the drop. Both events go straight to the target,
    // either the result group or edit box 1.
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction | Qt::LinkAction, data.get(), Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(w->Window().Core_entry_mode(), TCore_entry_mode::Manual);
    QVERIFY(w->Window().Design().texts == design.texts);
    // A dropped design opens like one chosen in the dialog: its mode and texts show, with the
    // curtain down until Calculate.
    QVERIFY(w->Curtain_down());
}

void TDesign_commands_test::Other_drops_are_refused()
{
    const QString text_file = Path(QStringLiteral("notes.txt"));
    Write_bytes(text_file, "310\n");
    const auto w = Window(TConverter_topology::Bridge_floor);
    const QStringList inputs = Shown_inputs(*w);
    // Three drops are refused: a file that isn't a design, a remote URL, and two design files at
    // once. The last is refused even though the check names no existing file.
    for (const QList<QUrl>& urls : {QList<QUrl>{QUrl::fromLocalFile(text_file)},
                                    QList<QUrl>{QUrl(QStringLiteral("https://example.org/a.ostrelta"))},
                                    QList<QUrl>{QUrl::fromLocalFile(Path(QStringLiteral("a.ostrelta"))),
                                                QUrl::fromLocalFile(Path(QStringLiteral("b.ostrelta")))}}) {
        const auto data = Urls(urls);
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data.get(), Qt::LeftButton, {});
        QApplication::sendEvent(w->Window().Results(), &enter);
        QVERIFY(!enter.isAccepted());
    }
    QCOMPARE(Shown_inputs(*w), inputs);
    QVERIFY(w->Messages().empty());
}

void TDesign_commands_test::Printed_report_holds_every_shown_value_data()
{
    Add_topologies_and_modes();
}

void TDesign_commands_test::Printed_report_holds_every_shown_value()
{
    QFETCH(TConverter_topology, topology);
    QFETCH(TCore_entry_mode, mode);
    // pdftotext must be on the PATH. Without it the test fails here with a message, rather than
    // passing unchecked.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    QVERIFY2(!pdftotext.isEmpty(), "pdftotext (poppler-utils, scripts/install-packages) is needed");
    const auto w = Window(topology);
    Show(*w, Example_design(topology, mode, Locale_decimal_separator()));
    w->Window().Calculate();
    printer_.pdf = Path(QStringLiteral("report.pdf"));
    w->Item("Print_report")->trigger();
    QVERIFY(QFile::exists(printer_.pdf));

    QProcess reader;
    // "-layout" keeps the page layout, and "-" sends the text to standard output. The test waits
    // up to 30 seconds.
    reader.start(pdftotext, {QStringLiteral("-layout"), printer_.pdf, QStringLiteral("-")});
    QVERIFY(reader.waitForFinished(30000));
    QCOMPARE(reader.exitCode(), 0);
    const QString text = QString::fromUtf8(reader.readAllStandardOutput());
    const std::vector<TShown_row> rows = Shown_rows(Evaluate_design(w->Window().Design()));
    QVERIFY(!rows.empty());
    for (const TShown_row& row : rows) {
        for (const std::string& value : row.values) {
            // Every value of every shown row must appear somewhere in the PDF's text.
            QVERIFY2(text.contains(QString::fromStdString(value)), value.c_str());
        }
    }
}

void TDesign_commands_test::Table_broken_across_pages_repeats_its_head_data()
{
    // Page heights are in the document's own units. The width is fixed at 500 below.
    QTest::addColumn<int>("page_height");
    // Pages so short that the tables break, in different rows.
    QTest::newRow("short pages") << 300;
    QTest::newRow("shorter pages") << 220;
    QTest::newRow("taller pages") << 420;
}

// No rows of a table stand alone on a page: each page a table goes on to
// starts with the table's head again, above its rows.
void TDesign_commands_test::Table_broken_across_pages_repeats_its_head()
{
    QFETCH(int, page_height);
    // A fixed "." separator keeps the document the same on every locale.
    const TDesign design = Example_design(TConverter_topology::Bridge, TCore_entry_mode::Toroidal, ".");
    const TDesign_report report = Evaluate_design(design);
    const std::unique_ptr<QTextDocument> document = Report_document(design, report, Window_report_facts(report));
    // Once a page size is set, the layout places blocks across pages. A block's top divided by the
    // page height then gives its page, counted from 0.
    document->setPageSize(QSizeF(500, page_height));
    QAbstractTextDocumentLayout* layout = document->documentLayout();
    const auto top_of = [&](QTextTable* table, int row) {
        // A row's top is the top of the first block in its first cell.
        return layout->blockBoundingRect(table->cellAt(row, 0).firstCursorPosition().block()).top();
    };
    int tables = 0;
    int broken = 0;
    for (QTextFrame* frame : document->rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) {
            continue;
        }
        ++tables;
        // Each table declares one header row, the head that the layout repeats on every page the
        // table goes on to.
        QCOMPARE(table->format().headerRowCount(), 1);
        // The head's height is the distance from the top of row 0 to the top of row 1, measured on
        // the table's first page.
        const double head_height = top_of(table, 1) - top_of(table, 0);
        const int first_page = static_cast<int>(top_of(table, 0) / page_height);
        for (int row = 1; row < table->rows(); ++row) {
            const double top = top_of(table, row);
            const int page = static_cast<int>(top / page_height);
            if (page == first_page) {
                continue;
            }
            ++broken;
            // Below the head drawn again at the top of its page.
            QVERIFY2(top - page * page_height >= head_height - 1,
                     qPrintable(QStringLiteral("row %1 at %2 on page %3").arg(row).arg(top).arg(page)));
        }
    }
    QVERIFY(tables >= 3);  // the fields, the results and the standard wires
    // At least one row must land on a later page, or the check above would have proved nothing.
    QVERIFY(broken > 0);
}

void TDesign_commands_test::Saved_report_is_the_html_report()
{
    const auto w = Window(TConverter_topology::Bridge);
    w->Window().Fill_example();
    // A name ending in ".htm" is kept as given, since the file is read back from that exact path.
    files_.save_answer = Path(QStringLiteral("report.htm"));
    w->Item("Save_report")->trigger();
    QFile file(files_.save_answer);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const TDesign design = w->Window().Design();
    const TDesign_report report = Evaluate_design(design);
    const std::string html = file.readAll().toStdString();
    // The file must equal the HTML report byte for byte, built from the window's design and its
    // Report_facts.
    QVERIFY(html == Report_html(design, report, w->Window().Report_facts(report)));
    // The worked example's results name the standard wires, and the report
    // ends with the build check.
    QVERIFY(html.find(Design_text(TDesign_text::Standard_wires_heading)) != std::string::npos);
    QVERIFY(html.find(Design_text(TDesign_text::Build_heading)) != std::string::npos);
    // Saving the report runs no calculation in the window, so the curtain stays down after
    // Fill_example.
    QVERIFY(w->Curtain_down());
}

// The window's document keeps the report of the calculation shown, which
// Copy, Print and Save use, until the design changes, and tells observers each
// time a report is made or dropped.
void TDesign_commands_test::Document_keeps_the_report_while_its_design_stands()
{
    const auto w = Window(TConverter_topology::Bridge_floor);
    TDesign_session& document = w->Window().Document();
    // The spy counts each Report_changed signal from the window's document.
    QSignalSpy reports(&document, &TDesign_session::Report_changed);
    w->Window().Fill_example();
    // Filling in the example makes no report and sends no signal.
    QVERIFY(document.Report() == nullptr);
    QCOMPARE(reports.count(), 0);

    w->Window().Calculate();
    QCOMPARE(reports.count(), 1);
    QVERIFY(document.Report() != nullptr);
    QVERIFY(document.Report()->status == TReport_status::Ok);
    QVERIFY(document.Design().texts == w->Window().Design().texts);
    QCOMPARE(Row_texts(*document.Report()), Row_texts(Evaluate_design(w->Window().Design())));
    // Label 22 shows the first text of the report's first row.
    QCOMPARE(w->Label(22)->text(), QString::fromStdString(document.Report()->texts->rows[0][0]));

    // Typing drops it, once; so does a switch of the core entry mode.
    w->Edit(1)->setText(QStringLiteral("311"));
    QVERIFY(document.Report() == nullptr);
    QCOMPARE(document.Design().texts[0], std::string("311"));
    w->Edit(1)->setText(QStringLiteral("312"));
    QCOMPARE(reports.count(), 2);
    w->Window().Calculate();
    QCOMPARE(reports.count(), 3);
    // Switching the core entry mode also drops the report, as the fourth signal, and the document
    // follows the mode.
    w->Window().Enter_core_parameters();
    QVERIFY(document.Report() == nullptr);
    QCOMPARE(reports.count(), 4);
    QCOMPARE(document.Core_entry_mode(), TCore_entry_mode::Manual);

    // A rejected design has its report too: the one the message came from.
    w->Forget_messages();
    // Calculating in the manual mode here gives a Rejected report. The window's last message is
    // that report's rejection text.
    w->Window().Calculate();
    QCOMPARE(reports.count(), 5);
    QVERIFY(document.Report() != nullptr);
    QVERIFY(document.Report()->status == TReport_status::Rejected);
    QCOMPARE(w->Messages().back().text, QString::fromStdString(document.Report()->rejection));
}

void TDesign_commands_test::Title_names_the_file_and_marks_a_change()
{
    const auto w = Window(TConverter_topology::Bridge);
    TCalculation_window& window = w->Window();
    const QString caption = Window_text(TWindow_text::Caption_Bridge);
    // The spy counts File_state_changed from the window's document.
    QSignalSpy states(&window.Document(), &TDesign_session::File_state_changed);
    window.Fill_example();
    QCOMPARE(window.windowTitle(), caption);
    QVERIFY(!window.isWindowModified());

    // "[*]" is the placeholder for the modified mark in a Qt window title, so a "[*]" in the file
    // name has to appear doubled as "[*][*]". The title's own mark follows the name.
    files_.save_answer = Path(QStringLiteral("first [*] design"));
    w->Item("Save_design")->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("first [*][*] design.ostrelta[*] \u2014 ") + caption);
    QVERIFY(!window.isWindowModified());
    // The document's file has the suffix added.
    QCOMPARE(window.Document().File(), Path(QStringLiteral("first [*] design.ostrelta")));

    // Calculating changes nothing; typing does, once.
    window.Calculate();
    QVERIFY(!window.isWindowModified());
    // The first edit marks the window as modified. The count of 2 is checked after both edits, so
    // the second edit adds no further signal.
    w->Edit(5)->setText(QStringLiteral("60"));
    QVERIFY(window.isWindowModified());
    QVERIFY(window.Document().Modified());
    w->Edit(5)->setText(QStringLiteral("70"));
    QCOMPARE(states.count(), 2);
    // A mode switch counts as a change as well.
    window.Enter_core_parameters();
    QVERIFY(window.isWindowModified());

    files_.save_answer = Path(QStringLiteral("second.ostrelta"));
    w->Item("Save_design")->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("second.ostrelta[*] \u2014 ") + caption);
    QVERIFY(!window.isWindowModified());

    // A design opened lives in its file as well.
    files_.open_answer = Path(QStringLiteral("first [*] design.ostrelta"));
    w->Item("Open_design")->trigger();
    QCOMPARE(window.windowTitle(), QStringLiteral("first [*][*] design.ostrelta[*] \u2014 ") + caption);
    QVERIFY(!window.isWindowModified());
    QCOMPARE(window.Core_entry_mode(), TCore_entry_mode::Toroidal);
    QVERIFY(question_.asked.isEmpty());
}

void TDesign_commands_test::Changed_file_asks_before_it_is_replaced_data()
{
    QTest::addColumn<QString>("command");  // close, open, open other converter, clear
    QTest::addColumn<TUnsaved_answer>("answer");
    QTest::addColumn<bool>("save_fails");
    // Four commands each get Save, Discard and Cancel, and two rows add a failing save: 14 rows in
    // all.
    for (const char* command : {"close", "open", "open other converter", "clear"}) {
        QTest::addRow("%s, save", command) << command << TUnsaved_answer::Save << false;
        QTest::addRow("%s, discard", command) << command << TUnsaved_answer::Discard << false;
        QTest::addRow("%s, cancel", command) << command << TUnsaved_answer::Cancel << false;
    }
    QTest::newRow("close, save fails") << "close" << TUnsaved_answer::Save << true;
    QTest::newRow("clear, save fails") << "clear" << TUnsaved_answer::Save << true;
}

// A design that lives in a file and changed: the question comes once, before
// anything else; Save writes the file first, Discard goes on without it, and
// Cancel (or a save that fails) leaves the window and the file as they were.
void TDesign_commands_test::Changed_file_asks_before_it_is_replaced()
{
    QFETCH(QString, command);
    QFETCH(TUnsaved_answer, answer);
    QFETCH(bool, save_fails);
    const std::string own = Locale_decimal_separator();
    // The design's file lies in a subfolder, so removing that folder later makes Save fail.
    QVERIFY(QDir(folder_->path()).mkdir(QStringLiteral("kept")));
    const QString file = Path(QStringLiteral("kept/design.ostrelta"));
    // For "open other converter" the file belongs to Bridge and goes to the opener. For the other
    // commands it is a Bridge_floor file that this window opens.
    const TConverter_topology other_topology = command == QLatin1String("open other converter")
                                                   ? TConverter_topology::Bridge
                                                   : TConverter_topology::Bridge_floor;
    TDesign other = Example_design(other_topology, TCore_entry_mode::Toroidal, own);
    // "305" in the first field marks the other design, so the test can see where it ended up.
    other.texts[0] = "305";
    const QString other_file = Path(QStringLiteral("other.ostrelta"));
    QVERIFY(!Write_design_file(other_file.toStdString(), other));

    const auto w = Window(TConverter_topology::Bridge_floor);
    TCalculation_window& window = w->Window();
    std::vector<TDesign> handed;
    // The opener closes the window itself. Since only one question is expected, the window must
    // not ask again on that close.
    window.Set_other_converter_opener([&](const TDesign& design, const QString& /*file*/) {
        handed.push_back(design);
        window.close();
    });
    window.Fill_example();
    // The example is saved, then edited to 311, so the file holds 310 while the window holds a
    // change.
    files_.save_answer = file;
    w->Item("Save_design")->trigger();
    w->Edit(1)->setText(QStringLiteral("311"));
    QVERIFY(window.isWindowModified());
    const QStringList typed = w->Texts();
    const QString title = window.windowTitle();
    // Removing the folder after the save makes a Save answer fail when it writes.
    if (save_fails) {
        QVERIFY(QDir(Path(QStringLiteral("kept"))).removeRecursively());
    }
    question_.answer = answer;
    files_.open_answer = other_file;

    if (command == QLatin1String("close")) {
        window.close();
    } else if (command == QLatin1String("clear")) {
        w->Item(Window_variant(TConverter_topology::Bridge_floor).clear_item)->trigger();
    } else {
        w->Item("Open_design")->trigger();
    }

    // Exactly one question, naming the file without its folder, whatever the command and answer.
    QCOMPARE(question_.asked, QStringList{QStringLiteral("design.ostrelta")});
    const auto saved = Read_design_file(file.toStdString());
    if (save_fails) {
        QVERIFY(std::holds_alternative<TFile_error>(saved));
        QCOMPARE(w->Messages().size(), std::size_t{1});
    } else {
        QVERIFY(w->Messages().empty());
        // Only Save writes 311. Discard and Cancel leave the file's 310 as it was.
        QCOMPARE(std::get<TDesign>(saved).texts[0], answer == TUnsaved_answer::Save ? "311" : "310");
    }
    // After Cancel or a failed save, the window keeps its texts, title and change mark. The open
    // dialog was never shown, so the question comes before it.
    if (answer == TUnsaved_answer::Cancel || save_fails) {
        QVERIFY(window.isVisible());
        QCOMPARE(w->Texts(), typed);
        QCOMPARE(window.windowTitle(), title);
        QVERIFY(window.isWindowModified());
        QCOMPARE(files_.open_calls, 0);
        QVERIFY(handed.empty());
        return;
    }
    if (command == QLatin1String("close")) {
        QVERIFY(!window.isVisible());
    } else if (command == QLatin1String("clear")) {
        QVERIFY(window.isVisible());
        // Clearing returns to the initial texts and the plain caption, and no file remains
        // attached.
        QCOMPARE(w->Edit(1)->text(), QString::fromStdString(Initial_field_texts()[0]));
        QCOMPARE(window.windowTitle(), Window_text(TWindow_text::Caption_Bridge_floor));
        QVERIFY(!window.isWindowModified());
    } else if (command == QLatin1String("open")) {
        QVERIFY(window.isVisible());
        QCOMPARE(w->Edit(1)->text(), QStringLiteral("305"));
        QVERIFY(window.windowTitle().startsWith(QLatin1String("other.ostrelta[*]")));
        QVERIFY(!window.isWindowModified());
    } else {
        // Handed on, and the window closed without asking again.
        QCOMPARE(handed.size(), std::size_t{1});
        QCOMPARE(handed.front().texts[0], std::string("305"));
        QVERIFY(!window.isVisible());
    }
}

void TDesign_commands_test::No_question_without_a_changed_file_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("saved");  // saved and unchanged since; or never in a file, and typed in
    for (const char* command : {"close", "open", "clear"}) {
        QTest::addRow("%s, never saved", command) << command << false;
        QTest::addRow("%s, saved and unchanged", command) << command << true;
    }
}

void TDesign_commands_test::No_question_without_a_changed_file()
{
    QFETCH(QString, command);
    QFETCH(bool, saved);
    const auto w = Window(TConverter_topology::With_average_conclusion);
    TCalculation_window& window = w->Window();
    window.Fill_example();
    // Either the design was saved and then only calculated, which is no change, or it was typed in
    // but never had a file. Neither case may ask.
    if (saved) {
        files_.save_answer = Path(QStringLiteral("design.ostrelta"));
        w->Item("Save_design")->trigger();
        window.Calculate();
    } else {
        w->Edit(1)->setText(QStringLiteral("311"));
    }
    // The missing file only lets the open command reach its chooser, which is counted below.
    files_.open_answer = Path(QStringLiteral("missing.ostrelta"));
    if (command == QLatin1String("close")) {
        window.close();
        QVERIFY(!window.isVisible());
    } else if (command == QLatin1String("clear")) {
        window.Clear_data();
        QCOMPARE(w->Edit(1)->text(), QString::fromStdString(Initial_field_texts()[0]));
    } else {
        w->Item("Open_design")->trigger();
        QCOMPARE(files_.open_calls, 1);
    }
    QVERIFY(question_.asked.isEmpty());
}

void TDesign_commands_test::Question_box_offers_save_discard_and_cancel()
{
    guard_.reset();  // this test opens the real box and closes it itself
    QString caption;
    QString text;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton preset = QMessageBox::NoButton;
    // A zero timer fires once the box's own event loop runs. A failing QVERIFY inside it only
    // leaves the lambda, and the checks after Ask catch the rest.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box != nullptr);
        caption = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        preset = box->standardButton(box->defaultButton());
        // Escape must give Cancel.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    TSave_question_box box;
    // The name is passed with markup and must appear in the question's text exactly as given.
    const TUnsaved_answer answer = box.Ask(nullptr, QStringLiteral("<b>design</b>.ostrelta"));
    QVERIFY(answer == TUnsaved_answer::Cancel);
    QCOMPARE(caption, QStringLiteral("Ostrelta"));
    QCOMPARE(text, Window_text(TWindow_text::Unsaved_changes_question).arg(QStringLiteral("<b>design</b>.ostrelta")));
    QVERIFY(text.contains(QLatin1String("<b>design</b>.ostrelta")));
    QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // Save is the default button.
    QCOMPARE(preset, QMessageBox::Save);
}

namespace {

// Qt's texts in a language whose column titles of the file dialog are far
// longer than the English ones its default widths are made for.
class TLong_titles final : public QTranslator {
public:
    // Reporting itself as not empty makes Qt consult this translator.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char* /*disambiguation*/, int /*n*/) const override
    {
        // Only the QFileSystemModel context gets a long title. Every other text gets a null
        // string, and Qt then keeps its source text.
        if (qstrcmp(context, "QFileSystemModel") != 0) {
            return {};
        }
        return QStringLiteral("Очень длинный заголовок столбца «%1»").arg(QLatin1String(source));
    }
};

}  // namespace

void TDesign_commands_test::File_dialogs_show_whole_column_titles_data()
{
    QTest::addColumn<bool>("save");
    QTest::newRow("open") << false;
    QTest::newRow("save") << true;
}

// Qt's own file dialog, in a language whose titles its default column
// widths cut short: every title shows whole.
void TDesign_commands_test::File_dialogs_show_whole_column_titles()
{
    QFETCH(bool, save);
    guard_.reset();  // this test opens the real dialog and closes it itself
    TLong_titles titles;
    QCoreApplication::installTranslator(&titles);
    QStringList cut_short;
    int columns = 0;
    bool saw_dialog = false;
    // The check runs 200 ms after the event loop starts, inside the dialog's modal loop.
    // saw_dialog shows afterwards that it ran at all.
    QTimer::singleShot(200, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog != nullptr);
        saw_dialog = true;
        for (const QHeaderView* header : dialog->findChildren<QHeaderView*>()) {
            if (header->orientation() != Qt::Horizontal || !header->isVisible()) {
                continue;
            }
            for (int section = 0; section < header->count(); ++section) {
                if (header->isSectionHidden(section)) {
                    continue;
                }
                ++columns;
                // A section narrower than its size hint cuts its title short.
                if (header->sectionSize(section) < header->sectionSizeHint(section)) {
                    cut_short << header->model()->headerData(section, Qt::Horizontal).toString();
                }
            }
        }
        // Rejecting closes the dialog, so the chooser returns an empty path.
        dialog->reject();
    });
    TFile_dialog_chooser chooser;
    const QString path = save ? chooser.Save_path(nullptr, QStringLiteral("Сохранить"), QStringLiteral("*.ostrelta"),
                                                  Path(QStringLiteral("design.ostrelta")))
                              : chooser.Open_path(nullptr, QStringLiteral("Открыть"), QStringLiteral("*.ostrelta"));
    // The translator is removed before any check, so a failing check can't leave it installed for
    // the tests that follow.
    QCoreApplication::removeTranslator(&titles);
    QVERIFY(saw_dialog);
    QVERIFY(path.isEmpty());
    // At least four visible columns must have been measured, so an empty walk can't pass.
    QVERIFY(columns >= 4);
    QVERIFY2(cut_short.isEmpty(), qPrintable(cut_short.join(QStringLiteral(", "))));
}

int Run_design_commands_test(int argc, char** argv)
{
    // Runs every test function of the class with the given command-line arguments, and returns
    // QTest's result.
    TDesign_commands_test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace ostrelta::testing

#include "design_commands_test.moc"
