#pragma once

#include <string>
#include <string_view>

namespace ostrelta {

// The bytes in Base64 (RFC 4648, with padding, no line breaks), as a data
// address needs them.
std::string Base64(std::string_view bytes);

}  // namespace ostrelta
