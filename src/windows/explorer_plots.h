#pragma once

#include "explore/explorer.h"

#include <QChartView>
#include <QColor>
#include <QPointF>
#include <QString>

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <vector>

class QLineSeries;
class QLogValueAxis;
class QScatterSeries;
class QValueAxis;

namespace ostrelta {

// The candidates on the plane of core volume and total loss: a point for
// each, coloured by its ferrite (a series for each ferrite, named in the
// legend), the Pareto front as a line through its points from the smallest
// core up. Hovering over a point names its ring and ferrite; a click on it
// is handed to `on_click` with the candidate's position.
class TLoss_volume_plot final : public QChartView {
public:
    TLoss_volume_plot(QWidget* parent);

    // `hint` gives the text shown over a candidate's point.
    void Set_hint(std::function<QString(std::size_t)> hint) { hint_ = std::move(hint); }
    void Set_on_click(std::function<void(std::size_t)> on_click) { on_click_ = std::move(on_click); }

    // Makes a series for each ferrite, named as given by its number, and
    // empties the plot.
    void Set_materials(const std::vector<QString>& names);
    // Shows the candidates at the positions given (of `candidates`), and the
    // front among them.
    void Show(std::span<const TExplore_candidate> candidates, std::span<const std::size_t> positions);
    // Marks the point of the candidate at that position, or none.
    void Select(std::optional<std::size_t> position);

    // Each point shown, with the candidate's position: what a test compares
    // with the table.
    std::vector<std::pair<std::size_t, QPointF>> Points() const;
    std::vector<QPointF> Front_points() const;
    // The legend: the front's line, then each ferrite that has points, in
    // the order of the request, each with its colour.
    std::vector<std::pair<QString, QColor>> Legend() const;

private:
    void Create_axes();
    std::optional<std::size_t> Position_of(QScatterSeries* series, const QPointF& point) const;
    void Show_front(std::span<const TExplore_candidate> candidates);
    void Fit_axes();

    std::function<QString(std::size_t)> hint_;
    std::function<void(std::size_t)> on_click_;
    QLogValueAxis* x_ = nullptr;
    QValueAxis* y_ = nullptr;
    QLineSeries* front_ = nullptr;
    QScatterSeries* selected_ = nullptr;
    std::vector<QScatterSeries*> series_;                            // by the ferrite's number
    std::map<QScatterSeries*, std::vector<std::size_t>> positions_;  // of each point of a series
    std::vector<QPointF> all_points_;
};

// One frequency of a sweep: the frequency, and the figures where the build
// check reached them (none for a rejected design or a runaway).
struct TSweep_point {
    double f_kHz = 0;
    TExplore_verdict verdict = TExplore_verdict::Rejected;
    std::optional<TExplore_candidate> figures;
};

// The design of a candidate recalculated and checked at `count` frequencies
// spaced evenly on a logarithmic scale from a quarter to four times its own.
std::vector<TSweep_point> Frequency_sweep(const TExplore_request& request, const TExplore_candidate& candidate,
                                          int count = 33);

// A candidate's core loss, copper loss (left axis, W) and temperature (right
// axis, °C) against frequency; the lines break where the check reached no
// temperature.
class TSweep_plot final : public QChartView {
public:
    TSweep_plot(QWidget* parent);

    // `title` names the candidate; below it each stretch of frequencies
    // without figures is named with its verdict, numbers with `separator`.
    void Show(const QString& title, const std::vector<TSweep_point>& sweep, const QString& separator);
    void Clear();

    // The points of the three curves, each curve's segments in turn: core
    // loss, copper loss, temperature.
    std::vector<std::vector<QPointF>> Curves() const;

private:
    std::vector<std::vector<QLineSeries*>> curves_;
};

}  // namespace ostrelta
