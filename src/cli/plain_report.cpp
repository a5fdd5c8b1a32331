#include "cli/plain_report.h"

#include "design/shown_rows.h"

namespace ostrelta {

void Write_plain_report(std::ostream& out, const TDesign_report& report)
{
    if (report.status == TReport_status::Rejected) {
        out << report.rejection << '\n';
        return;
    }
    if (!report.outcome) {
        return;
    }
    for (TCalculation_message warning : report.outcome->warnings) {
        out << Message_text(warning) << '\n';
    }
    if (report.outcome->error) {
        out << Message_text(*report.outcome->error) << '\n';
        return;
    }
    for (const TShown_row& row : Shown_rows(report)) {
        out << row.caption;
        for (const std::string& value : row.values) {
            out << '\t' << value;
        }
        out << '\n';
    }
}

}  // namespace ostrelta
