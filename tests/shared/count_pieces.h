#pragma once

#include <cstddef>
#include <string>

namespace ostrelta::testing {

// How often a piece stands in a text, counting from the end of each find.
inline std::size_t Count(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + piece.size())) {
        ++count;
    }
    return count;
}

}  // namespace ostrelta::testing
