#pragma once

#include "explore/explorer.h"

#include <QString>

#include <cstddef>
#include <span>
#include <string>

class QWidget;

namespace ostrelta {

// The explorer's table as CSV for a spreadsheet or a script: a header of
// fixed keywords, then one line for each candidate given, in the order
// given. UTF-8, fields separated by commas, numbers with a decimal point
// whatever the language or the locale (std::to_chars, shortest text that
// reads back the same value), a text in quotes when it holds a comma, a
// quote or a line break.
std::string Explorer_csv(const TExplore_request& request, std::span<const TExplore_candidate> candidates,
                         std::span<const std::size_t> rows);

// A widget as a picture: PNG at the screen's pixel ratio, or SVG (vector)
// at its size in logical pixels. False when the file could not be written.
bool Save_png(QWidget& widget, const QString& path);
bool Save_svg(QWidget& widget, const QString& path, const QString& title);

}  // namespace ostrelta
