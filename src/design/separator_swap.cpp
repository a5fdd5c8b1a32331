#include "design/separator_swap.h"

namespace ostrelta {

std::string Swap_separators(std::string_view text, std::string_view from, std::string_view to)
{
    if (from == to) {
        return std::string(text);
    }
    // The longer separator is tried first, so that one that begins with the
    // other is never taken for it.
    const bool from_first = from.size() >= to.size();
    const std::string_view first = from_first ? from : to;
    const std::string_view second = from_first ? to : from;
    const std::string_view first_becomes = from_first ? to : from;
    const std::string_view second_becomes = from_first ? from : to;

    std::string swapped;
    swapped.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        if (!first.empty() && rest.starts_with(first)) {
            swapped += first_becomes;
            at += first.size();
        } else if (!second.empty() && rest.starts_with(second)) {
            swapped += second_becomes;
            at += second.size();
        } else {
            swapped += text[at];
            ++at;
        }
    }
    return swapped;
}

TDesign With_separator(const TDesign& design, std::string_view separator)
{
    TDesign converted = design;
    converted.separator = separator;
    for (std::string& text : converted.texts) {
        text = Swap_separators(text, design.separator, separator);
    }
    return converted;
}

}  // namespace ostrelta
