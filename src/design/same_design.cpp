#include "design/same_design.h"

namespace ostrelta {

bool Is_same_design(const TDesign& a, const TDesign& b)
{
    return a.topology == b.topology && a.separator == b.separator && a.core_entry_mode == b.core_entry_mode &&
           a.texts == b.texts;
}

}  // namespace ostrelta
