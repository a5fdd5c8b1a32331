#pragma once

#include <string>

namespace ostrelta {

// What a report says that the design layer cannot know: when it was made
// and by which version of the program. Both are shown as given.
struct TReport_facts {
    std::string date;             // e.g. "2024-05-17"
    std::string program_version;  // e.g. "0.1.0"
};

}  // namespace ostrelta
