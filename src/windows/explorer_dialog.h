#pragma once

#include "catalog/catalog.h"
#include "evaluation/design.h"
#include "explore/explorer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFuture>

#include <atomic>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QStandardItemModel;
class QTabWidget;
class QTableView;
class QTimer;

namespace ostrelta {

class TLoss_volume_plot;
class TSweep_plot;

// The explorer: the design in the window over the rings of the catalogue in
// the ferrites with loss data, each pair calculated and checked as built, the
// candidates in a sortable table and on the plane of core volume and total
// loss with their Pareto front, and a chosen candidate's figures against
// frequency. The filters choose the ferrites, the rings by their outer
// diameter, the temperature limit and whether only the front is listed.
//
// A run goes on in the background (Qt Concurrent, the explorer's own threads
// inside it): its results come into the table and the plot a ring at a time
// as they are finished, with a progress bar, and "Прервать" stops it at
// once, keeping what it finished. Choosing a candidate gives its design:
// the ring's D, d and h, the ferrite's Bнас and µ, its frequency.
class TExplorer_dialog final : public QDialog {
    Q_OBJECT

public:
    // `setup` is the build setup each pair is checked with; the filter's
    // temperature limit starts at its limit.
    TExplorer_dialog(const TCatalog& catalog, const TDesign& design, const TBuild_setup& setup, QWidget* parent);
    ~TExplorer_dialog() override;
    TExplorer_dialog(const TExplorer_dialog&) = delete;
    TExplorer_dialog& operator=(const TExplorer_dialog&) = delete;

    // Starts a run with the filters as they stand, or with a request made
    // elsewhere; a run still going is stopped first.
    void Start();
    void Start(TExplore_request request);
    void Cancel();
    bool Running() const { return running_; }
    // The request of the last run, or none before the first.
    const TExplore_request* Request() const { return request_.get(); }
    // The request the filters make now, or why they make none.
    std::variant<TExplore_request, QString> Filtered_request() const;

    // The candidates come so far, in the order they came: the table's
    // source rows.
    const std::vector<TExplore_candidate>& Candidates() const { return candidates_; }
    const TExplore_tally& Tally() const { return tally_; }
    // Milliseconds from the start of the last run to its first candidate in
    // the table, or none while none came.
    std::optional<double> First_result_ms() const { return first_result_ms_; }
    // Milliseconds from the start of the last run to its end, or none while it goes on.
    std::optional<double> Run_ms() const { return run_ms_; }

    // The candidate of the current row, by its position in Candidates().
    std::optional<std::size_t> Chosen_candidate() const;
    void Choose_candidate(std::size_t position);
    // The design of the current row's candidate.
    std::optional<TDesign> Chosen_design() const;
    // The build setup of the current row's candidate: the run's, with the
    // candidate's ferrite.
    std::optional<TBuild_setup> Chosen_setup() const;
    // The candidates as the table lists them, sorted and filtered.
    std::vector<std::size_t> Listed_candidates() const;

    bool Save_table(const QString& path);
    bool Save_plot(const QString& path);

    QLineEdit* Materials() const { return materials_; }
    QDoubleSpinBox* D_from() const { return d_from_; }
    QDoubleSpinBox* D_to() const { return d_to_; }
    QDoubleSpinBox* Limit() const { return limit_; }
    QCheckBox* Pareto_only() const { return pareto_only_; }
    QPushButton* Start_button() const { return start_; }
    QPushButton* Cancel_button() const { return cancel_; }
    QPushButton* Choose_button() const { return choose_; }
    QProgressBar* Progress() const { return progress_; }
    QLabel* Status() const { return status_; }
    QTableView* Table() const { return view_; }
    QTabWidget* Plots() const { return tabs_; }
    TLoss_volume_plot* Plot() const { return plot_; }
    TSweep_plot* Sweep() const { return sweep_; }

signals:
    // From the run's threads: results wait in the mailbox; the run ended.
    void Results_waiting(unsigned run);
    void Run_ended(unsigned run);

private:
    void Create_filters();
    void Create_table();
    void Create_plots();
    void Create_buttons();
    void Lay_out();
    void Take(unsigned run);
    void Finish(unsigned run);
    void Append_rows(std::size_t from);
    void Mark_front();
    void Refresh_plot();
    void Update_legend();
    void Show_current();
    void Update_status();
    void Update_buttons();
    QString Point_hint(std::size_t position) const;
    void Ask_save_table();
    void Ask_save_plot();

    TDesign design_;
    TBuild_setup setup_;
    TCatalog catalog_;
    std::vector<QString> material_names_;  // of the last run's ferrites, by number

    std::shared_ptr<const TExplore_request> request_;
    // What the run's threads have handed over and the window has not yet
    // taken; `posted` while a call to take it is on its way.
    struct TMailbox {
        std::mutex mutex;
        std::vector<TExplore_candidate> candidates;
        std::size_t done = 0;
        std::size_t total = 0;
        bool posted = false;
        std::optional<TExplore_tally> tally;  // once the run ended
    };

    std::shared_ptr<std::atomic<bool>> cancel_flag_;
    std::shared_ptr<TMailbox> mailbox_;
    QFuture<void> future_;
    unsigned run_ = 0;
    bool running_ = false;
    QElapsedTimer clock_;
    std::optional<double> first_result_ms_;
    std::optional<double> run_ms_;
    std::vector<TExplore_candidate> candidates_;
    TExplore_tally tally_;

    QLineEdit* materials_ = nullptr;
    QDoubleSpinBox* d_from_ = nullptr;
    QDoubleSpinBox* d_to_ = nullptr;
    QDoubleSpinBox* limit_ = nullptr;
    QCheckBox* pareto_only_ = nullptr;
    QPushButton* start_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QLabel* status_ = nullptr;
    QStandardItemModel* model_ = nullptr;
    QSortFilterProxyModel* proxy_ = nullptr;
    QTableView* view_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    TLoss_volume_plot* plot_ = nullptr;
    QTimer* plot_timer_ = nullptr;
    bool plot_behind_ = false;  // candidates came that the plot does not show yet
    QListWidget* legend_ = nullptr;
    TSweep_plot* sweep_ = nullptr;
    QPushButton* save_table_ = nullptr;
    QPushButton* save_plot_ = nullptr;
    QPushButton* choose_ = nullptr;
    QPushButton* close_ = nullptr;
};

}  // namespace ostrelta
