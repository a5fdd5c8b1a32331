/*
 * Draws the explorer's two charts and computes a candidate's frequency sweep. TLoss_volume_plot
 * keeps one scatter series per ferrite, made by Set_materials before any points come. Show fills
 * those series from a list of candidate positions and records, for each series, which candidate
 * each point stands for. Hover, click, Select and Points all map points back to candidates through
 * that record. Frequency_sweep runs the explorer again on one ring and one ferrite over
 * frequencies around the candidate's, and TSweep_plot::Show draws the result as curves broken
 * wherever a frequency has no figures.
 */
#include "windows/explorer_plots.h"

#include "explore/explore_ranking.h"
#include "windows/window_texts.h"

#include <QChart>
#include <QCursor>
#include <QGraphicsLayout>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLogValueAxis>
#include <QScatterSeries>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace ostrelta {

namespace {

// Ferrites' colours far apart on the hue circle (the golden angle), dark
// enough to read on white.
QColor Material_colour(std::uint32_t material)
{
    // Steps of 137.508 degrees: ferrite 1 gets hue 137, ferrite 2 gets 275, ferrite 3 gets 52
    // (412.5 less 360). The value cycles through 170, 200 and 230, so ferrites with near hues
    // still differ in brightness.
    const int hue = static_cast<int>(std::fmod(material * 137.508, 360.0));
    return QColor::fromHsv(hue, 200, 170 + static_cast<int>(material % 3) * 30);
}

void Name_axis(QValueAxis* axis, TWindow_text title)
{
    axis->setTitleText(Window_text(title));
    axis->setLabelFormat(QStringLiteral("%g"));
}

// The text of the field F for a frequency in kHz, with the design's separator.
std::string Frequency_text(double f_kHz, const std::string& separator)
{
    std::array<char, 32> buffer{};
    const auto [end, error] =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), f_kHz, std::chars_format::fixed, 3);
    // Three fixed decimals: 25 kHz becomes "25.000", or "25,000" with a comma separator. When
    // to_chars fails, the text is empty.
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    if (const auto point = text.find('.'); point != std::string::npos) {
        text.replace(point, 1, separator);
    }
    return text;
}

}  // namespace

TLoss_volume_plot::TLoss_volume_plot(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Explorer_plot"));
    setRenderHint(QPainter::Antialiasing);
    // A run over every ferrite has twenty or more in the legend: more than
    // the chart's own legend can show, so the legend is a list beside it.
    chart()->legend()->hide();
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    Create_axes();
}

void TLoss_volume_plot::Create_axes()
{
    // Volume on a scale of octaves: the candidates crowd at the small cores
    // and a few large ones lie far out.
    x_ = new QLogValueAxis(this);
    // Base 2 puts a major tick at each power of two, matching Fit_axes, which widens the range to
    // whole octaves.
    x_->setBase(2);
    x_->setMinorTickCount(-1);
    x_->setTitleText(Window_text(TWindow_text::Explorer_volume_axis));
    x_->setLabelFormat(QStringLiteral("%g"));
    y_ = new QValueAxis(this);
    Name_axis(y_, TWindow_text::Explorer_total_loss_axis);
    chart()->addAxis(x_, Qt::AlignBottom);
    chart()->addAxis(y_, Qt::AlignLeft);
    front_ = new QLineSeries(this);
    front_->setName(Window_text(TWindow_text::Explorer_front_series));
    front_->setPen(QPen(Qt::black, 2));
    chart()->addSeries(front_);
    front_->attachAxis(x_);
    front_->attachAxis(y_);
    selected_ = new QScatterSeries(this);
    // Twice the ferrites' marker size, with a transparent fill, so the selection shows as a red
    // ring around the chosen point.
    selected_->setMarkerSize(16);
    selected_->setColor(Qt::transparent);
    selected_->setBorderColor(Qt::red);
    selected_->setPen(QPen(Qt::red, 2));
    chart()->addSeries(selected_);
    selected_->attachAxis(x_);
    selected_->attachAxis(y_);
    // No points exist yet, so the axes take the default empty range.
    Fit_axes();
}

void TLoss_volume_plot::Set_materials(const std::vector<QString>& names)
{
    for (QScatterSeries* series : series_) {
        chart()->removeSeries(series);
        // The old series are deleted as well as removed, and the position records are cleared with
        // them, because those records are keyed by series.
        delete series;
    }
    series_.clear();
    positions_.clear();
    all_points_.clear();
    // A series for each ferrite made once, before the points come: making
    // one costs the chart far more than adding points to it. The front's
    // line and the selection's ring come after them, to be drawn over them.
    for (std::size_t material = 0; material < names.size(); ++material) {
        auto* series = new QScatterSeries(this);
        series->setName(names[material]);
        series->setMarkerSize(8);
        const QColor colour = Material_colour(static_cast<std::uint32_t>(material));
        series->setColor(colour);
        series->setBorderColor(colour.darker(140));
        chart()->addSeries(series);
        series->attachAxis(x_);
        series->attachAxis(y_);
        // The hint callback receives the candidate's position. Leaving a point, or having no hint
        // set, hides the tooltip.
        connect(series, &QScatterSeries::hovered, this, [this, series](const QPointF& point, bool state) {
            if (!state || !hint_) {
                QToolTip::hideText();
                return;
            }
            if (const auto position = Position_of(series, point)) {
                QToolTip::showText(QCursor::pos(), hint_(*position), this);
            }
        });
        connect(series, &QScatterSeries::clicked, this, [this, series](const QPointF& point) {
            if (const auto position = Position_of(series, point); position && on_click_) {
                on_click_(*position);
            }
        });
        series_.push_back(series);
    }
    // A chart draws its series in the order they were added. Removing and re-adding the front and
    // the selection puts them after the new ferrite series, so they are drawn on top.
    for (QXYSeries* over : {static_cast<QXYSeries*>(front_), static_cast<QXYSeries*>(selected_)}) {
        chart()->removeSeries(over);
        chart()->addSeries(over);
        over->attachAxis(x_);
        over->attachAxis(y_);
    }
    front_->clear();
    selected_->clear();
    Fit_axes();
}

std::optional<std::size_t> TLoss_volume_plot::Position_of(QScatterSeries* series, const QPointF& point) const
{
    // Finds the first equal point, so two candidates of one ferrite with the same volume and loss
    // both map to the first one. The position list of a series runs parallel to its points, as
    // Show builds them.
    const QList<QPointF> points = series->points();
    const auto at = std::find(points.begin(), points.end(), point);
    const auto found = positions_.find(series);
    if (at == points.end() || found == positions_.end()) {
        return std::nullopt;
    }
    return found->second.at(static_cast<std::size_t>(at - points.begin()));
}

void TLoss_volume_plot::Show(std::span<const TExplore_candidate> candidates, std::span<const std::size_t> positions)
{
    positions_.clear();
    all_points_.clear();
    // One list per ferrite. A candidate whose ferrite number has no series makes at() throw, so
    // Set_materials must first be given the run's ferrites.
    std::vector<QList<QPointF>> points(series_.size());
    for (std::size_t position : positions) {
        const TExplore_candidate& c = candidates[position];
        const QPointF point(c.volume_cm3, c.total_loss_W);
        points.at(c.at.material).append(point);
        positions_[series_[c.at.material]].push_back(position);
        all_points_.push_back(point);
    }
    for (std::size_t material = 0; material < series_.size(); ++material) {
        // One replace per series rather than one append per point, which keeps the chart from
        // redrawing after every point.
        series_[material]->replace(points[material]);
    }
    // The selection ring is cleared here, so callers call Select again after each Show.
    selected_->clear();
    Show_front(candidates);
    Fit_axes();
}

void TLoss_volume_plot::Show_front(std::span<const TExplore_candidate> candidates)
{
    std::vector<QPointF> front;
    // Only the candidates shown, and only those flagged as Pareto, make up the front, so filtering
    // the list also shortens the line.
    for (const auto& [series, at] : positions_) {
        for (std::size_t position : at) {
            if (candidates[position].pareto) {
                front.emplace_back(candidates[position].volume_cm3, candidates[position].total_loss_W);
            }
        }
    }
    std::sort(front.begin(), front.end(),
              [](const QPointF& a, const QPointF& b) { return a.x() < b.x() || (a.x() == b.x() && a.y() > b.y()); });
    front_->replace(QList<QPointF>(front.begin(), front.end()));
}

void TLoss_volume_plot::Select(std::optional<std::size_t> position)
{
    selected_->clear();
    if (!position) {
        return;
    }
    for (const auto& [series, at] : positions_) {
        // The point is read from the series at the index the position has in that series' record.
        const auto found = std::find(at.begin(), at.end(), *position);
        if (found != at.end()) {
            selected_->append(series->at(static_cast<int>(found - at.begin())));
        }
    }
}

void TLoss_volume_plot::Fit_axes()
{
    if (all_points_.empty()) {
        x_->setRange(1, 16);
        y_->setRange(0, 1);
        return;
    }
    // Around the points, with a little room: candidates crowd at a few sizes.
    double left = all_points_.front().x();
    double right = left;
    double bottom = all_points_.front().y();
    double top = bottom;
    for (const QPointF& point : all_points_) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        bottom = std::min(bottom, point.y());
        top = std::max(top, point.y());
    }
    // The room is the larger of 5% of the span and 5% of the lowest loss, so a single point at 2 W
    // still gets room: 1.9 to 2.1 W.
    const double y_room = std::max((top - bottom) * 0.05, bottom * 0.05);
    // Whole octaves around the points, and the loss with a little room.
    x_->setRange(std::exp2(std::floor(std::log2(left))), std::exp2(std::ceil(std::log2(right * 1.0001))));
    y_->setRange(std::max(0.0, bottom - y_room), top + y_room);
    y_->applyNiceNumbers();
}

std::vector<std::pair<std::size_t, QPointF>> TLoss_volume_plot::Points() const
{
    std::vector<std::pair<std::size_t, QPointF>> points;
    // Each candidate is paired with the point that stands for it, by the same index correspondence
    // that Position_of uses.
    for (const auto& [series, at] : positions_) {
        for (std::size_t i = 0; i < at.size(); ++i) {
            points.emplace_back(at[i], series->at(static_cast<int>(i)));
        }
    }
    return points;
}

std::vector<std::pair<QString, QColor>> TLoss_volume_plot::Legend() const
{
    // The front comes first, then only the ferrites that have points now, for the list shown
    // beside the chart.
    std::vector<std::pair<QString, QColor>> legend{{front_->name(), front_->pen().color()}};
    for (const QScatterSeries* series : series_) {
        if (series->count() > 0) {
            legend.emplace_back(series->name(), series->color());
        }
    }
    return legend;
}

std::vector<QPointF> TLoss_volume_plot::Front_points() const
{
    const QList<QPointF> points = front_->points();
    return {points.begin(), points.end()};
}

std::vector<TSweep_point> Frequency_sweep(const TExplore_request& request, const TExplore_candidate& candidate,
                                          int count)
{
    TExplore_request sweep;
    sweep.design = request.design;
    sweep.setup = request.setup;
    // A request of this candidate's ring and ferrite alone, so every trial differs only in
    // frequency.
    sweep.rings = {request.rings.at(candidate.at.ring)};
    sweep.materials = {request.materials.at(candidate.at.material)};
    const double f_kHz = candidate.f_Hz / 1000.0;
    std::vector<double> frequencies;
    for (int i = 0; i < count; ++i) {
        // A geometric series from a quarter to four times the candidate's frequency. With count 9
        // and 100 kHz: 25, 35.4, 50, 70.7, 100, … 400, with the candidate's own frequency in the
        // middle. Count must be at least two, or the exponent divides by zero.
        const double f = f_kHz / 4 * std::pow(16.0, static_cast<double>(i) / (count - 1));
        frequencies.push_back(f);
        // The request takes frequencies as text in the design's format, hence the separator.
        sweep.frequencies_kHz.push_back(Frequency_text(f, request.design.separator));
    }
    std::vector<TSweep_point> points(frequencies.size());
    TExplore_control control;
    control.threads = 1;
    control.sink = [&](std::span<const TExplore_trial> trials) {
        for (const TExplore_trial& trial : trials) {
            // Trials are placed by frequency index, since they may arrive in any order. A point
            // keeps figures only when its verdict has them, otherwise just the verdict.
            TSweep_point& point = points.at(trial.candidate.at.frequency);
            point.verdict = trial.verdict;
            if (Has_figures(trial.verdict)) {
                point.figures = trial.candidate;
            }
        }
    };
    Explore_each(sweep, control);
    for (std::size_t i = 0; i < points.size(); ++i) {
        // The exact doubles are set afterwards, not read back from the three-decimal text the
        // request used.
        points[i].f_kHz = frequencies[i];
    }
    return points;
}

TSweep_plot::TSweep_plot(QWidget* parent) : QChartView(parent)
{
    setObjectName(QStringLiteral("Explorer_sweep"));
    setRenderHint(QPainter::Antialiasing);
    chart()->legend()->setAlignment(Qt::AlignBottom);
    chart()->layout()->setContentsMargins(0, 0, 0, 0);
    chart()->setMargins(QMargins(4, 4, 4, 4));
    Clear();
}

void TSweep_plot::Clear()
{
    // The chart deletes the series it removes, but removed axes only leave the chart, so they are
    // deleted here.
    chart()->removeAllSeries();
    for (QAbstractAxis* axis : chart()->axes()) {
        chart()->removeAxis(axis);
        delete axis;
    }
    curves_.clear();
    chart()->setTitle(Window_text(TWindow_text::Explorer_sweep_empty));
}

void TSweep_plot::Show(const QString& title, const std::vector<TSweep_point>& sweep, const QString& separator)
{
    Clear();
    // Each stretch without figures says why, by its first frequency's verdict.
    QString gaps;
    for (std::size_t i = 0; i < sweep.size(); ++i) {
        if (sweep[i].figures) {
            continue;
        }
        // Finds the end of the run of points without figures. With points 3 to 5 missing, one line
        // names f3 to f5 with point 3's verdict, and i jumps to 5.
        std::size_t last = i;
        while (last + 1 < sweep.size() && !sweep[last + 1].figures) {
            ++last;
        }
        gaps += QStringLiteral("<br>") +
                Window_text(TWindow_text::Explorer_sweep_gap)
                    .arg(QString::number(sweep[i].f_kHz, 'f', 1).replace(QLatin1Char('.'), separator),
                         QString::number(sweep[last].f_kHz, 'f', 1).replace(QLatin1Char('.'), separator),
                         QString::fromUtf8(Explore_verdict_text(sweep[i].verdict).data(),
                                           static_cast<qsizetype>(Explore_verdict_text(sweep[i].verdict).size()))
                             .toHtmlEscaped());
        i = last;
    }
    // The title is rich text, so the caller's title and the verdicts are HTML-escaped, and the
    // gaps go in small type under it.
    chart()->setTitle(title.toHtmlEscaped() + QStringLiteral("<small>") + gaps + QStringLiteral("</small>"));
    auto* x = new QValueAxis(this);
    auto* loss = new QValueAxis(this);
    auto* temperature = new QValueAxis(this);
    Name_axis(x, TWindow_text::Explorer_frequency_axis);
    Name_axis(loss, TWindow_text::Explorer_loss_axis);
    Name_axis(temperature, TWindow_text::Explorer_temperature_axis);
    chart()->addAxis(x, Qt::AlignBottom);
    chart()->addAxis(loss, Qt::AlignLeft);
    chart()->addAxis(temperature, Qt::AlignRight);
    const struct {
        TWindow_text name;
        QColor colour;
        QValueAxis* axis;
        double TExplore_candidate::*value;
    } curves[] = {
        {TWindow_text::Explorer_core_loss_series, QColor(0, 90, 200), loss, &TExplore_candidate::core_loss_W},
        {TWindow_text::Explorer_copper_loss_series, QColor(200, 110, 0), loss, &TExplore_candidate::copper_loss_W},
        {TWindow_text::Explorer_temperature_series, QColor(200, 0, 0), temperature, &TExplore_candidate::temperature_C},
    };
    double loss_max = 0;
    double t_min = std::numeric_limits<double>::max();
    double t_max = 0;
    for (const auto& curve : curves) {
        std::vector<QLineSeries*> segments;
        QLineSeries* segment = nullptr;
        for (const TSweep_point& point : sweep) {
            if (!point.figures) {
                // Starting a new series after each gap keeps the line from joining the points on
                // either side of it.
                segment = nullptr;  // a gap: the next point with figures starts a new segment
                continue;
            }
            if (segment == nullptr) {
                segment = new QLineSeries(this);
                segment->setName(Window_text(curve.name));
                segment->setPen(QPen(curve.colour, 2));
                segment->setPointsVisible(true);
                chart()->addSeries(segment);
                segment->attachAxis(x);
                segment->attachAxis(curve.axis);
                // One entry in the legend for the curve, however many segments.
                if (!segments.empty()) {
                    chart()->legend()->markers(segment).front()->setVisible(false);
                }
                segments.push_back(segment);
            }
            // The member pointer picks core loss, copper loss or temperature from the same figures
            // for each curve.
            const double value = (*point.figures).*curve.value;
            segment->append(point.f_kHz, value);
            if (curve.axis == loss) {
                loss_max = std::max(loss_max, value);
            } else {
                t_min = std::min(t_min, value);
                t_max = std::max(t_max, value);
            }
        }
        curves_.push_back(segments);
    }
    x->setRange(sweep.empty() ? 0 : sweep.front().f_kHz, sweep.empty() ? 1 : sweep.back().f_kHz);
    x->applyNiceNumbers();
    // When no point has figures, the loss axis falls back to 0 to 1 and the temperature axis to 0
    // to 1.
    loss->setRange(0, loss_max > 0 ? loss_max * 1.05 : 1);
    loss->applyNiceNumbers();
    // Temperatures from 43 to 87 °C give 40 to 92 before applyNiceNumbers.
    temperature->setRange(t_max > 0 ? std::floor(t_min / 10) * 10 : 0, t_max > 0 ? t_max + 5 : 1);
    temperature->applyNiceNumbers();
}

std::vector<std::vector<QPointF>> TSweep_plot::Curves() const
{
    std::vector<std::vector<QPointF>> curves;
    // In the order of the curves table (core loss, copper loss, temperature), with each curve's
    // segments joined, so the gaps do not appear in the result.
    for (const auto& segments : curves_) {
        std::vector<QPointF> points;
        for (const QLineSeries* segment : segments) {
            const QList<QPointF> part = segment->points();
            points.insert(points.end(), part.begin(), part.end());
        }
        curves.push_back(points);
    }
    return curves;
}

}  // namespace ostrelta
