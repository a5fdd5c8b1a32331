/*
 * Turns the explorer's candidates into CSV text and saves a widget as a PNG or SVG picture.
 * Explorer_csv builds each line with the helpers below: numbers go through std::to_chars and texts
 * through CSV quoting. Both savers write through QSaveFile, so the file at the path is replaced
 * only when commit() succeeds.
 */
#include "windows/explorer_export.h"

#include <QBuffer>
#include <QPainter>
#include <QPixmap>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QWidget>

#include <array>
#include <charconv>

namespace ostrelta {

namespace {

void Append_number(std::string& line, double value)
{
    // Thirty-two characters hold the shortest text of any double. Should to_chars still fail, the
    // field is left empty rather than holding part of a number.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line.append(buffer.data(), error == std::errc() ? end : buffer.data());
}

void Append_number(std::string& line, float value)
{
    // The float overload gives the shortest text of the float itself, not the longer digits of the
    // float widened to a double.
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    line.append(buffer.data(), error == std::errc() ? end : buffer.data());
}

void Append_text(std::string& line, const std::string& text)
{
    // Quotes only when needed, doubling each quote inside: a"b,c is written as "a""b,c".
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        line += text;
        return;
    }
    line += '"';
    for (char c : text) {
        if (c == '"') {
            line += '"';
        }
        line += c;
    }
    line += '"';
}

}  // namespace

std::string Explorer_csv(const TExplore_request& request, std::span<const TExplore_candidate> candidates,
                         std::span<const std::size_t> rows)
{
    std::string csv = "ring,material,f_kHz,volume_cm3,power_margin_pct,w1,core_loss_W,copper_loss_W,total_loss_W,"
                      "temperature_C,efficiency_pct,pareto\n";
    for (std::size_t row : rows) {
        // Each row is a position in candidates, and its ring and material numbers index the
        // request's lists, so the candidates must come from this request's run.
        const TExplore_candidate& c = candidates[row];
        Append_text(csv, request.rings[c.at.ring].name);
        csv += ',';
        Append_text(csv, request.materials[c.at.material].name);
        // The frequency is kept in hertz and written in kHz: 250000 is written as 250.
        for (double value : {static_cast<double>(c.f_Hz) / 1000.0, c.volume_cm3, c.power_margin_pct}) {
            csv += ',';
            Append_number(csv, value);
        }
        csv += ',';
        // w1 is appended apart from the doubles so that it takes the overload of its own type.
        Append_number(csv, c.w1);
        for (double value : {c.core_loss_W, c.copper_loss_W, c.total_loss_W, c.temperature_C, c.efficiency_pct}) {
            csv += ',';
            Append_number(csv, value);
        }
        csv += c.pareto ? ",1\n" : ",0\n";
    }
    return csv;
}

bool Save_png(QWidget& widget, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // If grab() or save() fails, commit() is never reached and QSaveFile discards its temporary
    // file, leaving any existing file at the path as it was.
    return widget.grab().save(&file, "PNG") && file.commit();
}

bool Save_svg(QWidget& widget, const QString& path, const QString& title)
{
    QBuffer buffer;
    {
        QSvgGenerator generator;
        generator.setOutputDevice(&buffer);
        generator.setSize(widget.size());
        generator.setViewBox(QRect(QPoint(0, 0), widget.size()));
        generator.setTitle(title);
        QPainter painter(&generator);
        widget.render(&painter);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    // A short write counts as failure, so a partial SVG never replaces the file.
    return file.write(buffer.data()) == buffer.data().size() && file.commit();
}

}  // namespace ostrelta
