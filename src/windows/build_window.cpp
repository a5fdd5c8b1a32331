#include "windows/build_window.h"

#include "build/build_check.h"
#include "design/build_sheet.h"
#include "design/design_texts.h"
#include "windows/classic_window.h"
#include "windows/design_session.h"
#include "windows/result_group.h"
#include "windows/window_texts.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStatusBar>
#include <QSvgRenderer>
#include <QSvgWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace ostrelta {

namespace {

QString Qt_design_text(TDesign_text id)
{
    return QString::fromStdString(std::string(Design_text(id)));
}

QDoubleSpinBox* Number_box(QWidget* parent, const char* name, double lowest, double highest, int decimals, double step)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(lowest, highest);
    box->setDecimals(decimals);
    box->setSingleStep(step);
    box->setKeyboardTracking(false);
    return box;
}

QLabel* Wrapped_label(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

// A group of the results: captions on the left, their values wrapped on the right.
QGroupBox* Sheet_group(const TSheet_group& lines, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromStdString(lines.heading), parent);
    auto* grid = new QGridLayout(group);
    grid->setColumnStretch(1, 1);
    int row = 0;
    for (const TReport_line& line : lines.lines) {
        auto* caption = new QLabel(QString::fromStdString(line.caption), group);
        caption->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        grid->addWidget(caption, row, 0);
        grid->addWidget(Wrapped_label(QString::fromStdString(line.value.value_or(std::string())), group), row, 1);
        ++row;
    }
    return group;
}

QGroupBox* Warnings_group(const TBuild_sheet& sheet, QWidget* parent)
{
    auto* group = new QGroupBox(QString::fromStdString(sheet.warnings_heading), parent);
    group->setObjectName(QStringLiteral("Build_warnings"));
    auto* list = new QGridLayout(group);
    list->setColumnStretch(0, 1);
    int row = 0;
    for (const std::string& warning : sheet.warnings) {
        list->addWidget(Wrapped_label(QString::fromStdString(warning), group), row++, 0);
    }
    return group;
}

}  // namespace

TBuild_window::TBuild_window(TDesign_session& session, const TResult_group& results,
                             std::function<const TCatalog&()> catalog, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session), results_(results), catalog_(std::move(catalog))
{
    setObjectName(QStringLiteral("Build_window"));
    setWindowTitle(Qt_design_text(TDesign_text::Build_heading));
    setFont(Classic_font());

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 6, 6, 0);
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    columns->addLayout(left, 0);
    Create_setup(left);
    Create_drawing(left);
    left->addStretch(1);
    stack_ = new QStackedWidget(this);
    columns->addWidget(stack_, 1);
    Create_results(stack_);

    auto* status_bar = new QStatusBar(this);
    status_bar->setSizeGripEnabled(false);
    parts_ = new QLabel(status_bar);
    parts_->setObjectName(QStringLiteral("Parts_hint"));
    status_bar->addWidget(parts_, 1);
    outer->addWidget(status_bar);

    Fill_materials();
    Show_setup();
    Show_parts();
    connect(&session_, &TDesign_session::Report_changed, this, &TBuild_window::Refresh);
    connect(&session_, &TDesign_session::Build_setup_changed, this, [this] {
        Show_setup();
        Refresh();
    });
    connect(&session_, &TDesign_session::Parts_changed, this, &TBuild_window::Show_parts);
    // The curtain shows or hides with the values it covers.
    if (QWidget* curtain = results_.Curtain()) {
        curtain->installEventFilter(this);
    }
    Refresh();
    resize(sizeHint().expandedTo(QSize(1280, 760)));
}

void TBuild_window::Create_setup(QVBoxLayout* column)
{
    auto* group = new QGroupBox(Window_text(TWindow_text::Build_setup_group), this);
    group->setObjectName(QStringLiteral("Build_setup"));
    auto* grid = new QGridLayout(group);
    int row = 0;
    const auto add = [&](TWindow_text caption, QWidget* control) {
        auto* label = new QLabel(Window_text(caption), group);
        label->setBuddy(control);
        grid->addWidget(label, row, 0);
        grid->addWidget(control, row, 1, 1, 2);
        ++row;
    };
    material_ = new QComboBox(group);
    material_->setObjectName(QStringLiteral("Build_material"));
    material_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    material_->setMinimumContentsLength(24);
    add(TWindow_text::Build_material_label, material_);
    material_note_ = Wrapped_label(QString(), group);
    material_note_->hide();
    grid->addWidget(material_note_, row++, 0, 1, 3);
    ambient_ = Number_box(group, "Build_ambient", -60, 250, 1, 1);
    add(TWindow_text::Build_ambient_label, ambient_);
    grade_ = new QComboBox(group);
    grade_->setObjectName(QStringLiteral("Build_grade"));
    grade_->addItem(Window_text(TWindow_text::Build_grade_item).arg(1), 1);
    grade_->addItem(Window_text(TWindow_text::Build_grade_item).arg(2), 2);
    add(TWindow_text::Build_grade_label, grade_);
    limit_ = Number_box(group, "Build_limit", -60, 250, 0, 5);
    add(TWindow_text::Build_limit_label, limit_);
    surface_ = Number_box(group, "Build_surface", 0, 1e6, 1, 1);
    surface_->setSpecialValueText(Window_text(TWindow_text::Build_surface_unset));
    add(TWindow_text::Build_surface_label, surface_);

    grid->addWidget(new QLabel(Window_text(TWindow_text::Build_rectifier_label), group), row, 1);
    grid->addWidget(new QLabel(Window_text(TWindow_text::Build_drop_label), group), row, 2);
    ++row;
    for (int k = 0; k < Output_count; ++k) {
        auto* rectifier = new QComboBox(group);
        rectifier->setObjectName(QStringLiteral("Build_rectifier_%1").arg(k + 1));
        rectifier->addItem(Qt_design_text(TDesign_text::Build_rectifier_bridge));
        rectifier->addItem(Qt_design_text(TDesign_text::Build_rectifier_centre_tap));
        auto* drop = Number_box(group, "", 0, 10, 2, 0.05);
        drop->setObjectName(QStringLiteral("Build_drop_%1").arg(k + 1));
        auto* label = new QLabel(Window_text(TWindow_text::Build_output_label).arg(k + 1), group);
        label->setBuddy(rectifier);
        grid->addWidget(label, row, 0);
        grid->addWidget(rectifier, row, 1);
        grid->addWidget(drop, row, 2);
        rectifiers_[static_cast<std::size_t>(k)] = rectifier;
        drops_[static_cast<std::size_t>(k)] = drop;
        ++row;
        connect(rectifier, &QComboBox::currentIndexChanged, this, &TBuild_window::Take_setup);
        connect(drop, &QDoubleSpinBox::valueChanged, this, &TBuild_window::Take_setup);
    }
    grid->setColumnStretch(1, 1);
    column->addWidget(group);

    connect(material_, &QComboBox::currentIndexChanged, this, &TBuild_window::Take_setup);
    connect(grade_, &QComboBox::currentIndexChanged, this, &TBuild_window::Take_setup);
    for (QDoubleSpinBox* box : {ambient_, limit_, surface_}) {
        connect(box, &QDoubleSpinBox::valueChanged, this, &TBuild_window::Take_setup);
    }
}

void TBuild_window::Create_drawing(QVBoxLayout* column)
{
    drawing_group_ = new QGroupBox(Window_text(TWindow_text::Build_drawing_group), this);
    drawing_group_->setObjectName(QStringLiteral("Build_drawing_group"));
    auto* layout = new QVBoxLayout(drawing_group_);
    drawing_ = new QSvgWidget(drawing_group_);
    drawing_->setObjectName(QStringLiteral("Build_drawing"));
    drawing_->setToolTip(Qt_design_text(TDesign_text::Build_drawing_caption));
    layout->addWidget(drawing_, 0, Qt::AlignHCenter);
    column->addWidget(drawing_group_);
}

void TBuild_window::Create_results(QWidget* area)
{
    placeholder_ = new QLabel(Window_text(TWindow_text::Build_placeholder), area);
    placeholder_->setObjectName(QStringLiteral("Build_placeholder"));
    placeholder_->setAlignment(Qt::AlignCenter);
    QFont large = placeholder_->font();
    large.setPointSizeF(large.pointSizeF() * 1.5);
    placeholder_->setFont(large);
    stack_->addWidget(placeholder_);
    scroll_ = new QScrollArea(area);
    scroll_->setObjectName(QStringLiteral("Build_results"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    stack_->addWidget(scroll_);
}

void TBuild_window::Fill_materials()
{
    const QSignalBlocker blocker(material_);
    material_->clear();
    material_->addItem(Qt_design_text(TDesign_text::Build_material_typed), QString());
    for (const TFerrite_material& material : catalog_().materials) {
        const QString name = QString::fromStdString(material.name);
        if (material_->findData(name) < 0) {
            material_->addItem(name, name);
        }
    }
}

void TBuild_window::Show_setup()
{
    const TBuild_setup& setup = session_.Build_setup();
    showing_setup_ = true;
    const QString material = setup.material ? QString::fromStdString(*setup.material) : QString();
    int index = material_->findData(material);
    if (index < 0) {
        // A ferrite the catalogue no longer has, named by a design file.
        const QSignalBlocker blocker(material_);
        material_->addItem(material, material);
        index = material_->count() - 1;
    }
    material_->setCurrentIndex(index);
    const bool known = !setup.material || catalog_().Material(*setup.material) != nullptr;
    material_note_->setText(known ? QString() : Window_text(TWindow_text::Build_unknown_material).arg(material));
    material_note_->setVisible(!known);
    ambient_->setValue(setup.ambient_C);
    grade_->setCurrentIndex(setup.grade == TEnamel_grade::Grade_1 ? 0 : 1);
    limit_->setValue(setup.temperature_limit_C);
    surface_->setValue(setup.surface_cm2.value_or(0));
    surface_->setEnabled(session_.Core_entry_mode() == TCore_entry_mode::Manual);
    for (std::size_t k = 0; k < setup.outputs.size(); ++k) {
        rectifiers_[k]->setCurrentIndex(setup.outputs[k].rectifier == TRectifier::Bridge ? 0 : 1);
        drops_[k]->setValue(setup.outputs[k].diode_drop_V);
    }
    showing_setup_ = false;
}

void TBuild_window::Take_setup()
{
    if (showing_setup_) {
        return;
    }
    TBuild_setup setup = session_.Build_setup();
    const QString material = material_->currentData().toString();
    if (material.isEmpty()) {
        setup.material.reset();
    } else {
        setup.material = material.toStdString();
    }
    setup.ambient_C = ambient_->value();
    setup.grade = grade_->currentIndex() == 0 ? TEnamel_grade::Grade_1 : TEnamel_grade::Grade_2;
    setup.temperature_limit_C = limit_->value();
    if (surface_->value() > 0) {
        setup.surface_cm2 = surface_->value();
    } else {
        setup.surface_cm2.reset();
    }
    for (std::size_t k = 0; k < setup.outputs.size(); ++k) {
        setup.outputs[k].rectifier = rectifiers_[k]->currentIndex() == 0 ? TRectifier::Bridge : TRectifier::Centre_tap;
        setup.outputs[k].diode_drop_V = drops_[k]->value();
    }
    session_.Set_build_setup(setup);
}

void TBuild_window::Show_parts()
{
    const QString parts = QString::fromStdString(Parts_line(session_.Part_names()));
    parts_->setText(parts);
    setStatusTip(parts);
}

bool TBuild_window::Shows_placeholder() const
{
    return stack_->currentWidget() == placeholder_;
}

void TBuild_window::Show_placeholder()
{
    report_.reset();
    stack_->setCurrentWidget(placeholder_);
    drawing_group_->hide();
}

// The check runs on the report the calculation window shows: none while its
// curtain is down, or the calculation ended without results.
void TBuild_window::Refresh()
{
    surface_->setEnabled(session_.Core_entry_mode() == TCore_entry_mode::Manual);
    const TDesign_report* report = session_.Report();
    if (report == nullptr || results_.Curtain_down() || report->status != TReport_status::Ok || !report->accepted) {
        Show_placeholder();
        return;
    }
    const std::optional<TBuild_design> design = Build_design_of(session_.Design(), *report);
    if (!design) {
        Show_placeholder();
        return;
    }
    const TBuild_setup& setup = session_.Build_setup();
    const TFerrite_material* material = setup.material ? catalog_().Material(*setup.material) : nullptr;
    report_ = Build_check(*design, setup, material);
    Show_sheet(Build_sheet(*report_, setup, report->accepted->input, session_.Design().separator));
}

void TBuild_window::Show_sheet(const TBuild_sheet& sheet)
{
    // Two columns: how it is wound and what the outputs give; what it loses
    // and how hot it runs, with the warnings and the note on the estimates.
    auto* content = new QWidget(scroll_);
    content->setObjectName(QStringLiteral("Build_sheet"));
    auto* columns = new QHBoxLayout(content);
    auto* first = new QVBoxLayout;
    auto* second = new QVBoxLayout;
    columns->addLayout(first, 1);
    columns->addLayout(second, 1);
    for (std::size_t g = 0; g < sheet.groups.size(); ++g) {
        (g < 2 ? first : second)->addWidget(Sheet_group(sheet.groups[g], content));
    }
    if (!sheet.warnings.empty()) {
        second->addWidget(Warnings_group(sheet, content));
    }
    auto* note = Wrapped_label(QString::fromStdString(sheet.estimate_note), content);
    note->setObjectName(QStringLiteral("Build_note"));
    second->addWidget(note);
    first->addStretch(1);
    second->addStretch(1);
    scroll_->setWidget(content);  // the earlier sheet is deleted
    sheet_ = content;
    stack_->setCurrentWidget(scroll_);

    if (sheet.drawing_svg.empty()) {
        drawing_group_->hide();
        return;
    }
    const QByteArray svg = QByteArray::fromStdString(sheet.drawing_svg);
    drawing_->load(svg);
    drawing_->setFixedSize(drawing_->renderer()->defaultSize());
    drawing_group_->show();
}

QStringList TBuild_window::Shown_lines() const
{
    QStringList lines;
    if (Shows_placeholder() || sheet_ == nullptr) {
        lines << placeholder_->text();
        return lines;
    }
    for (const QGroupBox* group : sheet_->findChildren<QGroupBox*>()) {
        lines << group->title();
        const auto labels = group->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            lines << label->text();
        }
    }
    return lines;
}

void TBuild_window::Present()
{
    if (!placed_ && parentWidget() != nullptr) {
        placed_ = true;
        // Beside the calculation window, on its right where the screen has room, else on its left.
        const QWidget* beside = parentWidget()->window();
        const QRect frame = beside->frameGeometry();
        const QScreen* screen = beside->screen();
        const QRect room = screen != nullptr ? screen->availableGeometry() : QRect();
        QPoint at(frame.right() + 8, frame.top());
        if (room.isValid() && at.x() + width() > room.right()) {
            at.setX(std::max(room.left(), frame.left() - width() - 8));
        }
        move(at);
    }
    show();
    raise();
    activateWindow();
}

bool TBuild_window::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
        Refresh();
    }
    return QWidget::eventFilter(watched, event);
}

void TBuild_window::showEvent(QShowEvent* event)
{
    Refresh();
    QWidget::showEvent(event);
}

}  // namespace ostrelta
