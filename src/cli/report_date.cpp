#include "cli/report_date.h"

#include <charconv>
#include <ctime>

namespace ostrelta {

std::string Report_date(std::string_view source_date_epoch)
{
    long long seconds = 0;
    const char* end = source_date_epoch.data() + source_date_epoch.size();
    const auto [stop, error] = std::from_chars(source_date_epoch.data(), end, seconds);
    const bool fixed = !source_date_epoch.empty() && error == std::errc() && stop == end && seconds >= 0;

    const std::time_t moment = fixed ? static_cast<std::time_t>(seconds) : std::time(nullptr);
    std::tm parts{};
    const bool known = fixed ? gmtime_r(&moment, &parts) != nullptr : localtime_r(&moment, &parts) != nullptr;
    char text[32];
    if (!known || std::strftime(text, sizeof text, "%Y-%m-%d", &parts) == 0) {
        return {};
    }
    return text;
}

}  // namespace ostrelta
