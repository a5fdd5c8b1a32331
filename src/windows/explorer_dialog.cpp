#include "windows/explorer_dialog.h"

#include "explore/explore_ranking.h"
#include "windows/catalog_table_dialog.h"
#include "windows/explorer_export.h"
#include "windows/explorer_plots.h"
#include "windows/window_texts.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollBar>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <mutex>
#include <utility>

namespace ostrelta {

namespace {

// The value a column sorts by, and whether a row is on the front ("1").
constexpr int Sort_role = Qt::UserRole;
constexpr int Front_role = Qt::UserRole + 1;

enum TColumn {
    Ring_column,
    Material_column,
    F_column,
    Volume_column,
    Margin_column,
    W1_column,
    Core_loss_column,
    Copper_loss_column,
    Total_loss_column,
    Temperature_column,
    Efficiency_column,
    Pareto_column,
    Column_count,
};

constexpr TWindow_text Column_titles[Column_count] = {
    TWindow_text::Explorer_column_ring,       TWindow_text::Explorer_column_material,
    TWindow_text::Explorer_column_f,          TWindow_text::Explorer_column_volume,
    TWindow_text::Explorer_column_margin,     TWindow_text::Explorer_column_w1,
    TWindow_text::Explorer_column_core_loss,  TWindow_text::Explorer_column_copper_loss,
    TWindow_text::Explorer_column_total_loss, TWindow_text::Explorer_column_temperature,
    TWindow_text::Explorer_column_efficiency, TWindow_text::Explorer_column_pareto,
};

QStandardItem* Text_item(const QString& text)
{
    auto* item = new QStandardItem(text);
    item->setData(text, Sort_role);
    return item;
}

QStandardItem* Number_item(double value, int decimals, const std::string& separator)
{
    auto* item = new QStandardItem(
        QString::number(value, 'f', decimals).replace(QLatin1Char('.'), QString::fromStdString(separator)));
    item->setData(value, Sort_role);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QDoubleSpinBox* Diameter_box(QWidget* parent, const char* name, double value)
{
    auto* box = new QDoubleSpinBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setRange(0, 1000);
    box->setDecimals(1);
    box->setValue(value);
    return box;
}

}  // namespace

TExplorer_dialog::TExplorer_dialog(const TCatalog& catalog, const TDesign& design, const TBuild_setup& setup,
                                   QWidget* parent)
    : QDialog(parent), design_(design), setup_(setup), catalog_(catalog)
{
    setObjectName(QStringLiteral("Explorer_dialog"));
    setWindowTitle(Window_text(TWindow_text::Explorer_title));
    Create_filters();
    Create_table();
    Create_plots();
    Create_buttons();
    Lay_out();
    // The run's threads signal; the dialog takes the results in its own.
    connect(this, &TExplorer_dialog::Results_waiting, this, &TExplorer_dialog::Take, Qt::QueuedConnection);
    connect(this, &TExplorer_dialog::Run_ended, this, &TExplorer_dialog::Finish, Qt::QueuedConnection);
    Update_buttons();
    start_->setFocus();  // the filters keep their hints in view
}

TExplorer_dialog::~TExplorer_dialog()
{
    // The run's threads hand their results to this dialog: they end first.
    if (cancel_flag_) {
        cancel_flag_->store(true);
    }
    future_.waitForFinished();
}

void TExplorer_dialog::Create_filters()
{
    materials_ = new QLineEdit(this);
    materials_->setObjectName(QStringLiteral("Explorer_materials"));
    materials_->setPlaceholderText(Window_text(TWindow_text::Explorer_materials_hint));
    materials_->setToolTip(Window_text(TWindow_text::Explorer_materials_hint));
    materials_->setAccessibleName(Window_text(TWindow_text::Explorer_materials));
    materials_->setClearButtonEnabled(true);
    float d_min = 0;
    float d_max = 0;
    for (const TCore_ring& ring : catalog_.cores) {
        d_min = d_min == 0 ? ring.D_outer : std::min(d_min, ring.D_outer);
        d_max = std::max(d_max, ring.D_outer);
    }
    d_from_ = Diameter_box(this, "Explorer_D_from", std::floor(d_min));
    d_to_ = Diameter_box(this, "Explorer_D_to", std::ceil(d_max));
    limit_ = new QDoubleSpinBox(this);
    limit_->setObjectName(QStringLiteral("Explorer_limit"));
    limit_->setRange(20, 300);
    limit_->setDecimals(0);
    limit_->setValue(setup_.temperature_limit_C);
    pareto_only_ = new QCheckBox(Window_text(TWindow_text::Explorer_pareto_only), this);
    pareto_only_->setObjectName(QStringLiteral("Explorer_pareto_only"));
    connect(pareto_only_, &QCheckBox::toggled, this, [this](bool only) {
        proxy_->setFilterFixedString(only ? QStringLiteral("1") : QString());
        Refresh_plot();
    });
    start_ = new QPushButton(Window_text(TWindow_text::Explorer_start), this);
    start_->setObjectName(QStringLiteral("Explorer_start"));
    connect(start_, &QPushButton::clicked, this, [this] { Start(); });
    cancel_ = new QPushButton(Window_text(TWindow_text::Explorer_cancel), this);
    cancel_->setObjectName(QStringLiteral("Explorer_cancel"));
    connect(cancel_, &QPushButton::clicked, this, [this] { Cancel(); });
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("Explorer_progress"));
    progress_->setRange(0, 1);
    progress_->setValue(0);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("Explorer_status"));
    status_->setWordWrap(true);
}

void TExplorer_dialog::Create_table()
{
    model_ = new QStandardItemModel(0, Column_count, this);
    for (int column = 0; column < Column_count; ++column) {
        model_->setHorizontalHeaderItem(column, new QStandardItem(Window_text(Column_titles[column])));
    }
    proxy_ = new QSortFilterProxyModel(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(Sort_role);
    proxy_->setFilterKeyColumn(Pareto_column);
    proxy_->setFilterRole(Front_role);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("Explorer_table"));
    view_->setModel(proxy_);
    view_->setAccessibleName(windowTitle());
    Set_up_choice_table(view_);
    view_->resizeColumnsToContents();
    connect(view_, &QTableView::activated, this, [this] {
        if (Chosen_candidate()) {
            accept();
        }
    });
    connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this] {
        Show_current();
        Update_buttons();
    });
}

void TExplorer_dialog::Create_plots()
{
    plot_timer_ = new QTimer(this);
    plot_timer_->setSingleShot(true);
    plot_timer_->setInterval(100);
    connect(plot_timer_, &QTimer::timeout, this, [this] {
        if (plot_behind_) {
            Refresh_plot();
            plot_timer_->start();
        }
    });
    plot_ = new TLoss_volume_plot(this);
    plot_->Set_hint([this](std::size_t position) { return Point_hint(position); });
    plot_->Set_on_click([this](std::size_t position) { Choose_candidate(position); });
    sweep_ = new TSweep_plot(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("Explorer_plots"));
    legend_ = new QListWidget(this);
    legend_->setObjectName(QStringLiteral("Explorer_legend"));
    legend_->setFocusPolicy(Qt::NoFocus);
    legend_->setSelectionMode(QAbstractItemView::NoSelection);
    legend_->setFrameShape(QFrame::NoFrame);
    auto* plot_page = new QWidget(this);
    plot_page->setObjectName(QStringLiteral("Explorer_plot_page"));
    plot_page->setAutoFillBackground(true);
    plot_page->setBackgroundRole(QPalette::Base);
    auto* plot_row = new QHBoxLayout(plot_page);
    plot_row->setContentsMargins(0, 0, 0, 0);
    plot_row->addWidget(plot_, 1);
    plot_row->addWidget(legend_);
    tabs_->addTab(plot_page, Window_text(TWindow_text::Explorer_plot_tab));
    tabs_->addTab(sweep_, Window_text(TWindow_text::Explorer_sweep_tab));
}

void TExplorer_dialog::Create_buttons()
{
    save_table_ = new QPushButton(Window_text(TWindow_text::Explorer_save_table), this);
    save_table_->setObjectName(QStringLiteral("Explorer_save_table"));
    connect(save_table_, &QPushButton::clicked, this, [this] { Ask_save_table(); });
    save_plot_ = new QPushButton(Window_text(TWindow_text::Explorer_save_plot), this);
    save_plot_->setObjectName(QStringLiteral("Explorer_save_plot"));
    connect(save_plot_, &QPushButton::clicked, this, [this] { Ask_save_plot(); });
    choose_ = new QPushButton(Window_text(TWindow_text::Explorer_choose), this);
    choose_->setObjectName(QStringLiteral("Explorer_choose"));
    choose_->setDefault(true);
    connect(choose_, &QPushButton::clicked, this, [this] { accept(); });
    close_ = new QPushButton(Window_text(TWindow_text::Explorer_close), this);
    close_->setObjectName(QStringLiteral("Explorer_close"));
    connect(close_, &QPushButton::clicked, this, [this] { reject(); });
}

void TExplorer_dialog::Lay_out()
{
    auto* filters = new QHBoxLayout;
    auto* materials_caption = new QLabel(Window_text(TWindow_text::Explorer_materials), this);
    materials_caption->setBuddy(materials_);
    filters->addWidget(materials_caption);
    filters->addWidget(materials_, 1);
    auto* d_caption = new QLabel(Window_text(TWindow_text::Explorer_ring_range), this);
    d_caption->setBuddy(d_from_);
    filters->addWidget(d_caption);
    filters->addWidget(d_from_);
    filters->addWidget(new QLabel(Window_text(TWindow_text::Explorer_ring_to), this));
    filters->addWidget(d_to_);
    auto* limit_caption = new QLabel(Window_text(TWindow_text::Explorer_limit), this);
    limit_caption->setBuddy(limit_);
    filters->addWidget(limit_caption);
    filters->addWidget(limit_);
    filters->addWidget(pareto_only_);
    filters->addWidget(start_);
    filters->addWidget(cancel_);
    auto* progress_row = new QHBoxLayout;
    progress_row->addWidget(progress_, 1);
    progress_row->addWidget(status_, 2);
    auto* splitter = new QSplitter(Qt::Horizontal, this);
    splitter->addWidget(view_);
    splitter->addWidget(tabs_);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(save_table_);
    buttons->addWidget(save_plot_);
    buttons->addStretch(1);
    buttons->addWidget(choose_);
    buttons->addWidget(close_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filters);
    layout->addLayout(progress_row);
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(1200, 620);
    splitter->setSizes({660, 540});
}

std::variant<TExplore_request, QString> TExplorer_dialog::Filtered_request() const
{
    TExplore_request request;
    request.design = design_;
    request.setup = setup_;
    request.setup.temperature_limit_C = limit_->value();
    const double d_from = d_from_->value();
    const double d_to = d_to_->value();
    for (const TCore_ring& ring : catalog_.cores) {
        if (ring.D_outer >= d_from && ring.D_outer <= d_to) {
            request.rings.push_back(ring);
        }
    }
    if (request.rings.empty()) {
        return Window_text(TWindow_text::Explorer_no_rings);
    }
    const QStringList names = materials_->text().split(QLatin1Char(','), Qt::SkipEmptyParts);
    QStringList unknown;
    for (const QString& name : names) {
        if (name.trimmed().isEmpty()) {
            continue;
        }
        if (const TFerrite_material* material = catalog_.Material(name.trimmed().toStdString())) {
            request.materials.push_back(*material);
        } else {
            unknown << name.trimmed();
        }
    }
    if (!unknown.isEmpty()) {
        return Window_text(TWindow_text::Explorer_unknown_materials).arg(unknown.join(QStringLiteral(", ")));
    }
    if (request.materials.empty()) {
        request.materials = Materials_with_loss_data(catalog_);
    }
    return request;
}

void TExplorer_dialog::Start()
{
    auto request = Filtered_request();
    if (const auto* problem = std::get_if<QString>(&request)) {
        Cancel();
        status_->setText(*problem);
        return;
    }
    Start(std::get<TExplore_request>(std::move(request)));
}

void TExplorer_dialog::Start(TExplore_request request)
{
    clock_.start();
    Cancel();
    future_.waitForFinished();
    ++run_;
    running_ = true;
    candidates_.clear();
    tally_ = {};
    tally_.combinations = request.Combination_count();
    first_result_ms_.reset();
    run_ms_.reset();
    model_->removeRows(0, model_->rowCount());
    material_names_.clear();
    for (const TFerrite_material& material : request.materials) {
        material_names_.push_back(QString::fromStdString(material.name));
    }
    request_ = std::make_shared<const TExplore_request>(std::move(request));
    plot_timer_->stop();
    plot_behind_ = false;
    plot_->Set_materials(material_names_);
    Update_legend();
    sweep_->Clear();
    progress_->setRange(0, static_cast<int>(std::min<std::size_t>(tally_.combinations, 1 << 30)));
    progress_->setValue(0);
    Update_status();
    Update_buttons();
    cancel_flag_ = std::make_shared<std::atomic<bool>>(false);
    mailbox_ = std::make_shared<TMailbox>();
    // The sink and the progress come from the explorer's threads, one call at
    // a time. They leave the candidates and the count in the mailbox and
    // wake this dialog in the window's thread only when it has taken what
    // was there before: however fast the rings come, the window takes them
    // in as few steps as it can keep up with, and a cancelled run has no
    // queue of old results to wait for.
    future_ = QtConcurrent::run([this, run = run_, request = request_, cancel = cancel_flag_, mailbox = mailbox_] {
        TExplore_control control;
        control.cancel = cancel.get();
        control.sink = [mailbox](std::span<const TExplore_trial> trials) {
            const std::lock_guard lock(mailbox->mutex);
            for (const TExplore_trial& trial : trials) {
                if (trial.verdict == TExplore_verdict::Candidate) {
                    mailbox->candidates.push_back(trial.candidate);
                }
            }
        };
        control.progress = [this, run, mailbox](std::size_t done, std::size_t total) {
            const std::lock_guard lock(mailbox->mutex);
            mailbox->done = done;
            mailbox->total = total;
            if (!mailbox->posted) {
                mailbox->posted = true;
                emit Results_waiting(run);
            }
        };
        const TExplore_tally tally = Explore_each(*request, control);
        {
            const std::lock_guard lock(mailbox->mutex);
            mailbox->tally = tally;
        }
        emit Run_ended(run);
    });
}

void TExplorer_dialog::Cancel()
{

    if (cancel_flag_) {
        cancel_flag_->store(true);
    }
}

void TExplorer_dialog::Take(unsigned run)
{
    if (run != run_) {
        return;  // a stopped run's last results
    }
    std::vector<TExplore_candidate> batch;
    {
        const std::lock_guard lock(mailbox_->mutex);
        batch.swap(mailbox_->candidates);
        tally_.done = mailbox_->done;
        tally_.combinations = mailbox_->total;
        mailbox_->posted = false;
    }
    progress_->setValue(static_cast<int>(std::min<std::size_t>(tally_.done, 1 << 30)));
    if (!batch.empty()) {
        const std::size_t from = candidates_.size();
        candidates_.insert(candidates_.end(), batch.begin(), batch.end());
        Mark_front();
        Append_rows(from);
        if (!first_result_ms_) {
            first_result_ms_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
        }
    }
    Update_status();
}

void TExplorer_dialog::Finish(unsigned run)
{
    if (run != run_) {
        return;
    }
    TExplore_tally tally;
    {
        const std::lock_guard lock(mailbox_->mutex);
        tally = mailbox_->tally.value_or(TExplore_tally{});
    }
    Take(run);  // what the mailbox still holds
    if (plot_behind_) {
        plot_timer_->stop();
        Refresh_plot();
    }
    run_ms_ = static_cast<double>(clock_.nsecsElapsed()) / 1e6;
    running_ = false;
    tally_ = tally;
    progress_->setValue(static_cast<int>(std::min<std::size_t>(tally.done, 1 << 30)));
    Update_status();
    Update_buttons();
}

void TExplorer_dialog::Append_rows(std::size_t from)
{
    const std::string& separator = design_.separator;
    for (std::size_t position = from; position < candidates_.size(); ++position) {
        const TExplore_candidate& c = candidates_[position];
        QList<QStandardItem*> row;
        row << Text_item(QString::fromStdString(request_->rings[c.at.ring].name))
            << Text_item(material_names_.at(c.at.material)) << Number_item(c.f_Hz / 1000.0, 1, separator)
            << Number_item(c.volume_cm3, 2, separator) << Number_item(c.power_margin_pct, 0, separator)
            << Number_item(c.w1, 1, separator) << Number_item(c.core_loss_W, 2, separator)
            << Number_item(c.copper_loss_W, 2, separator) << Number_item(c.total_loss_W, 2, separator)
            << Number_item(c.temperature_C, 0, separator) << Number_item(c.efficiency_pct, 1, separator)
            << Text_item(QString());
        row.front()->setData(static_cast<qulonglong>(position), Qt::UserRole + 2);
        model_->appendRow(row);
    }
    // The front of every candidate so far: points come off it as better ones come.
    for (int row = 0; row < model_->rowCount(); ++row) {
        QStandardItem* item = model_->item(row, Pareto_column);
        const bool on_front = candidates_[static_cast<std::size_t>(row)].pareto;
        const QString front = on_front ? QStringLiteral("1") : QStringLiteral("0");
        if (item->data(Front_role).toString() != front) {
            item->setText(on_front ? Window_text(TWindow_text::Explorer_on_front) : QString());
            item->setData(on_front ? 1 : 0, Sort_role);
            item->setData(front, Front_role);
        }
    }
    if (from == 0) {
        view_->resizeColumnsToContents();
    }
    // The plot costs the chart far more than the table: it is redrawn at
    // once, then at most every tenth of a second while the run goes on.
    if (plot_timer_->isActive()) {
        plot_behind_ = true;
    } else {
        Refresh_plot();
        plot_timer_->start();
    }
}

void TExplorer_dialog::Mark_front()
{
    Mark_pareto_front(candidates_);
}

void TExplorer_dialog::Update_legend()
{
    const auto legend = plot_->Legend();
    bool same = legend_->count() == static_cast<int>(legend.size());
    for (int i = 0; same && i < legend_->count(); ++i) {
        same = legend_->item(i)->text() == legend[static_cast<std::size_t>(i)].first;
    }
    if (same) {
        return;
    }
    legend_->clear();
    const int side = legend_->fontMetrics().height() * 2 / 3;
    int width = 0;
    for (const auto& [name, colour] : legend) {
        QPixmap mark(side, side);
        mark.fill(Qt::transparent);
        QPainter painter(&mark);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(colour.darker(140));
        painter.setBrush(colour);
        if (legend_->count() == 0) {
            painter.fillRect(QRect(0, side / 2 - 1, side, 2), colour);  // the front's line
        } else {
            painter.drawEllipse(QRectF(0.5, 0.5, side - 1, side - 1));
        }
        painter.end();
        legend_->addItem(new QListWidgetItem(QIcon(mark), name));
        width = std::max(width, legend_->fontMetrics().horizontalAdvance(name));
    }
    legend_->setFixedWidth(width + side + 24 + legend_->verticalScrollBar()->sizeHint().width());
}

void TExplorer_dialog::Refresh_plot()
{
    std::vector<std::size_t> shown;
    for (std::size_t position = 0; position < candidates_.size(); ++position) {
        if (!pareto_only_->isChecked() || candidates_[position].pareto) {
            shown.push_back(position);
        }
    }
    plot_behind_ = false;
    plot_->Show(candidates_, shown);
    plot_->Select(Chosen_candidate());
    Update_legend();
}

std::optional<std::size_t> TExplorer_dialog::Chosen_candidate() const
{
    const QModelIndex current = view_->currentIndex();
    if (!current.isValid()) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(proxy_->mapToSource(current).row());
}

void TExplorer_dialog::Choose_candidate(std::size_t position)
{
    const QModelIndex shown = proxy_->mapFromSource(model_->index(static_cast<int>(position), 0));
    if (shown.isValid()) {
        view_->setCurrentIndex(shown);
        view_->scrollTo(shown);
    }
}

std::optional<TDesign> TExplorer_dialog::Chosen_design() const
{
    const auto position = Chosen_candidate();
    if (!position || !request_) {
        return std::nullopt;
    }
    return Explore_design(*request_, candidates_.at(*position).at);
}

std::optional<TBuild_setup> TExplorer_dialog::Chosen_setup() const
{
    const auto position = Chosen_candidate();
    if (!position || !request_) {
        return std::nullopt;
    }
    return Explore_setup(*request_, candidates_.at(*position).at);
}

std::vector<std::size_t> TExplorer_dialog::Listed_candidates() const
{
    std::vector<std::size_t> listed;
    for (int row = 0; row < proxy_->rowCount(); ++row) {
        listed.push_back(static_cast<std::size_t>(proxy_->mapToSource(proxy_->index(row, 0)).row()));
    }
    return listed;
}

void TExplorer_dialog::Show_current()
{
    const auto position = Chosen_candidate();
    plot_->Select(position);
    if (!position) {
        sweep_->Clear();
        return;
    }
    const TExplore_candidate& c = candidates_.at(*position);
    sweep_->Show(Window_text(TWindow_text::Explorer_sweep_title)
                     .arg(QString::fromStdString(request_->rings[c.at.ring].name), material_names_.at(c.at.material)),
                 Frequency_sweep(*request_, c), QString::fromStdString(design_.separator));
}

QString TExplorer_dialog::Point_hint(std::size_t position) const
{
    const TExplore_candidate& c = candidates_.at(position);
    const QString separator = QString::fromStdString(design_.separator);
    return Window_text(TWindow_text::Explorer_point_hint)
        .arg(QString::fromStdString(request_->rings[c.at.ring].name), material_names_.at(c.at.material),
             QString::number(c.volume_cm3, 'f', 2).replace(QLatin1Char('.'), separator),
             QString::number(c.total_loss_W, 'f', 2).replace(QLatin1Char('.'), separator));
}

void TExplorer_dialog::Update_status()
{
    const TWindow_text format =
        !running_ && tally_.cancelled ? TWindow_text::Explorer_cancelled : TWindow_text::Explorer_running;
    QString text = Window_text(format).arg(tally_.done).arg(tally_.combinations).arg(candidates_.size());
    if (!running_ && tally_.rejection) {
        text = QString::fromStdString(*tally_.rejection);
    }
    status_->setText(text);
}

void TExplorer_dialog::Update_buttons()
{
    cancel_->setEnabled(running_);
    choose_->setEnabled(Chosen_candidate().has_value());
    save_table_->setEnabled(!candidates_.empty());
}

bool TExplorer_dialog::Save_table(const QString& path)
{
    if (!request_) {
        return false;
    }
    const std::string csv = Explorer_csv(*request_, candidates_, Listed_candidates());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(csv.data(), static_cast<qint64>(csv.size())) == static_cast<qint64>(csv.size()) && file.commit();
}

bool TExplorer_dialog::Save_plot(const QString& path)
{
    QWidget* plot = tabs_->currentWidget();
    if (QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0) {
        return Save_svg(*plot, path, tabs_->tabText(tabs_->currentIndex()));
    }
    return Save_png(*plot, path);
}

void TExplorer_dialog::Ask_save_table()
{
    const QString path = QFileDialog::getSaveFileName(this, Window_text(TWindow_text::Explorer_save_table), QString(),
                                                      Window_text(TWindow_text::Explorer_table_filter));
    if (!path.isEmpty() && !Save_table(path)) {
        QMessageBox::warning(this, windowTitle(), Window_text(TWindow_text::Explorer_write_failed).arg(path));
    }
}

void TExplorer_dialog::Ask_save_plot()
{
    QString filter;
    const QString path = QFileDialog::getSaveFileName(this, Window_text(TWindow_text::Explorer_save_plot), QString(),
                                                      Window_text(TWindow_text::Explorer_plot_filter), &filter);
    if (path.isEmpty()) {
        return;
    }
    QString chosen = path;
    if (QFileInfo(path).suffix().isEmpty()) {
        chosen += filter.contains(QLatin1String("svg")) ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    if (!Save_plot(chosen)) {
        QMessageBox::warning(this, windowTitle(), Window_text(TWindow_text::Explorer_write_failed).arg(chosen));
    }
}

}  // namespace ostrelta
