#include "windows/catalog_commands.h"

#include "catalog/core_finder.h"
#include "evaluation/evaluate_design.h"
#include "input/field_reading.h"
#include "windows/catalog_chooser.h"
#include "windows/catalog_tables.h"
#include "windows/command_guard.h"
#include "windows/explorer_dialog.h"
#include "windows/message_sink.h"
#include "windows/window_texts.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include <utility>
#include <variant>

namespace ostrelta {

namespace {

// Right of the boxes of Bнас and µэфф, between their rows and clear of the
// spinner above; and right of the box of h in the row of the core
// dimensions, below the box of the fourth output's current.
const QRect Material_button_place(420, 52, 22, 18);
const QRect Core_button_place(540, 122, 22, 16);

QAction* Command(QObject* parent, const char* name, TWindow_text caption)
{
    auto* action = new QAction(Window_text(caption), parent);
    action->setObjectName(QLatin1String(name));
    action->setStatusTip(action->text());
    return action;
}

QToolButton* Small_button(QWidget* parent, const char* name, TWindow_text hint, const QRect& place)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(Window_text(TWindow_text::Catalog_button));
    button->setStatusTip(Window_text(hint));
    button->setToolTip(button->statusTip());
    button->setAccessibleName(button->statusTip());
    // Reached by Tab after the boxes it fills, not by a click: the focus stays in the box.
    button->setFocusPolicy(Qt::TabFocus);
    button->setGeometry(place);
    return button;
}

// The permeability in the field µэфф, typed or from a ferrite picked, when
// the field holds one the calculation would take; none otherwise.
std::optional<double> Permeability(const TDesign& design)
{
    const std::size_t field = static_cast<std::size_t>(Field_index(TInput_field::mu_eff));
    const TField_reading reading = Read_field(TInput_field::mu_eff, design.texts.at(field), design.separator);
    if (const float* mu = std::get_if<float>(&reading); mu != nullptr && *mu > 0) {
        return *mu;
    }
    return std::nullopt;
}

// The wait cursor while the rings are tried.
class TWait_cursor {
public:
    TWait_cursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWait_cursor() { QApplication::restoreOverrideCursor(); }
    TWait_cursor(const TWait_cursor&) = delete;
    TWait_cursor& operator=(const TWait_cursor&) = delete;
};

}  // namespace

TCatalog_commands::TCatalog_commands(QWidget* window, QWidget* inputs, TMessage_sink& messages,
                                     std::function<TDesign()> design, std::function<void(const TDesign&)> fill)
    : QObject(window), window_(window), messages_(messages), design_(std::move(design)), fill_(std::move(fill)),
      chooser_(&Standard_catalog_chooser()), loader_([] { return Load_catalog(); })
{
    Create_actions();
    Create_material_button(inputs);
    Create_core_button(inputs);
}

void TCatalog_commands::Create_actions()
{
    const struct {
        const char* name;
        TWindow_text caption;
        void (TCatalog_commands::*command)();
    } commands[] = {
        {"Pick_material", TWindow_text::Command_pick_material, &TCatalog_commands::Pick_material},
        {"Pick_core", TWindow_text::Command_pick_core, &TCatalog_commands::Pick_core},
        {"Find_core", TWindow_text::Command_find_core, &TCatalog_commands::Find_core},
        {"Explore", TWindow_text::Command_explore, &TCatalog_commands::Explore},
    };
    for (const auto& command : commands) {
        QAction* action = Command(this, command.name, command.caption);
        connect(action, &QAction::triggered, this, Guarded([this, run = command.command] { (this->*run)(); }));
        actions_.append(action);
    }
}

void TCatalog_commands::Create_material_button(QWidget* inputs)
{
    material_button_ =
        Small_button(inputs, "Material_button", TWindow_text::Material_button_hint, Material_button_place);
    connect(material_button_, &QToolButton::clicked, this, Guarded([this] { Pick_material(); }));
}

void TCatalog_commands::Create_core_button(QWidget* inputs)
{
    core_button_ = Small_button(inputs, "Core_button", TWindow_text::Core_button_hint, Core_button_place);
    core_menu_ = new QMenu(core_button_);
    core_menu_->setObjectName(QStringLiteral("Core_menu"));
    QAction* pick = Command(this, "Core_menu_pick", TWindow_text::Core_menu_pick);
    connect(pick, &QAction::triggered, this, Guarded([this] { Pick_core(); }));
    core_menu_->addAction(pick);
    core_menu_->addAction(actions_.at(2));
    core_menu_->addAction(actions_.at(3));
    connect(core_button_, &QToolButton::clicked, this,
            Guarded([this] { core_menu_->popup(core_button_->mapToGlobal(QPoint(0, core_button_->height()))); }));
}

void TCatalog_commands::Set_loader(std::function<TCatalog()> loader)
{
    loader_ = std::move(loader);
    catalog_.reset();
}

const TCatalog& TCatalog_commands::Catalog()
{
    if (!catalog_) {
        catalog_ = loader_();
        if (!catalog_->problems.empty()) {
            QString text = Window_text(TWindow_text::Catalog_problems);
            for (const TCatalog_problem& problem : catalog_->problems) {
                text += QLatin1Char('\n') + QString::fromStdString(problem.Message());
            }
            messages_.Show_message(window_, text);
        }
    }
    return *catalog_;
}

void TCatalog_commands::Note_core(const std::string& name)
{
    if (pick_listener_) {
        pick_listener_(true, name, {TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height});
    }
}

void TCatalog_commands::Pick_material()
{
    const TCatalog& catalog = Catalog();
    const TDesign design = design_();
    const TCatalog_listing table = Material_table(catalog.materials, design.separator);
    if (const auto row = chooser_->Choose(window_, table)) {
        const TFerrite_material& material = catalog.materials.at(table.Entry(*row));
        fill_(With_material(design, material));
        if (pick_listener_) {
            std::vector<TInput_field> filled;
            if (material.Has_B_sat()) {
                filled.push_back(TInput_field::B_sat);
            }
            if (material.Has_mu_initial()) {
                filled.push_back(TInput_field::mu_eff);
            }
            // A ferrite that filled no field is not what the fields hold.
            if (!filled.empty()) {
                pick_listener_(false, material.name, filled);
            }
        }
        // A value the source does not give leaves its field as it was; the status bar says so.
        auto* status_bar = window_->findChild<QStatusBar*>();
        if (status_bar != nullptr && !(material.Has_B_sat() && material.Has_mu_initial())) {
            const TWindow_text note =
                material.Has_B_sat() ? TWindow_text::Material_without_mu : TWindow_text::Material_without_B_sat;
            status_bar->showMessage(Window_text(note).arg(QString::fromStdString(material.name)));
        }
    }
}

void TCatalog_commands::Pick_core()
{
    const TCatalog& catalog = Catalog();
    const TDesign design = design_();
    const TCatalog_listing table = Core_table(catalog.cores, design.separator, Permeability(design));
    if (const auto row = chooser_->Choose(window_, table)) {
        const TCore_ring& core = catalog.cores.at(table.Entry(*row));
        fill_(With_core(design, core));
        Note_core(core.name);
    }
}

void TCatalog_commands::Find_core()
{
    const TCatalog& catalog = Catalog();
    const TDesign design = design_();
    TCore_search search;
    {
        const TWait_cursor wait;
        search = Find_cores(design, catalog.cores);
    }
    if (search.rejected_on_every_ring) {
        messages_.Show_message(window_, QString::fromStdString(search.rejected_on_every_ring->rejection));
        return;
    }
    const std::vector<TCore_candidate>& candidates = search.candidates;
    if (candidates.empty()) {
        messages_.Show_message(window_, Window_text(TWindow_text::Finder_found_nothing));
        return;
    }
    const TCatalog_listing table = Candidate_table(candidates, design.separator);
    if (const auto row = chooser_->Choose(window_, table)) {
        const TCore_ring& core = candidates.at(table.Entry(*row)).core;
        fill_(With_core(design, core));
        Note_core(core.name);
    }
}

// The dialog stays open beside the window while it works (window-modal);
// its choice comes back as the finder's does.
void TCatalog_commands::Explore()
{
    auto* dialog = new TExplorer_dialog(Catalog(), design_(), setup_ ? setup_() : TBuild_setup{}, window_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &QDialog::accepted, this, Guarded([this, dialog] {
                const auto position = dialog->Chosen_candidate();
                const auto design = dialog->Chosen_design();
                if (!position || !design) {
                    return;
                }
                fill_(*design);
                // Noted as a ring and a ferrite picked from the catalogue are.
                const TExplore_position at = dialog->Candidates().at(*position).at;
                Note_core(dialog->Request()->rings.at(at.ring).name);
                const TFerrite_material& material = dialog->Request()->materials.at(at.material);
                std::vector<TInput_field> filled;
                if (material.Has_B_sat()) {
                    filled.push_back(TInput_field::B_sat);
                }
                if (material.Has_mu_initial()) {
                    filled.push_back(TInput_field::mu_eff);
                }
                if (pick_listener_ && !filled.empty()) {
                    pick_listener_(false, material.name, filled);
                }
                // The build check goes on with the ferrite whose losses were explored.
                if (const auto setup = dialog->Chosen_setup(); setup && take_setup_) {
                    take_setup_(*setup);
                }
            }));
    dialog->open();
    dialog->Start();
}

}  // namespace ostrelta
