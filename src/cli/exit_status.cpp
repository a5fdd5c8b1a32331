#include "cli/exit_status.h"

namespace ostrelta {

int Exit_status(const TDesign_report& report)
{
    switch (report.status) {
    case TReport_status::Ok: return 0;
    case TReport_status::Error: return 1;
    case TReport_status::Rejected:
    case TReport_status::Silent: return 2;
    }
    return 2;
}

}  // namespace ostrelta
