#pragma once

#include <string>
#include <string_view>

namespace ostrelta {

// The date a report names, as YYYY-MM-DD: today's in local time, or, when
// `source_date_epoch` holds a count of seconds since 1970 (the variable
// SOURCE_DATE_EPOCH, for reports that must come out the same each time),
// that moment's date in UTC.
std::string Report_date(std::string_view source_date_epoch);

}  // namespace ostrelta
