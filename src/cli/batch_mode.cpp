#include "cli/batch_mode.h"

#include "cli/cli_texts.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "design/design_object_reader.h"
#include "design/design_texts.h"
#include "design/topology_names.h"

#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace ostrelta {

namespace {

TInvalid_line Invalid(TCli_text text, std::string_view detail = {})
{
    std::string message(Cli_text(text));
    if (!detail.empty()) {
        message += ": ";
        message += detail;
    }
    return {std::move(message)};
}

// The design a line starts from before its own fields are set, for the
// separator the line asks for: made once for a run of lines with the same
// separator rather than for every line.
class TRequest_starts {
public:
    explicit TRequest_starts(const TDesign_defaults& defaults) : defaults_(defaults) {}

    const TDesign& For(std::string_view separator)
    {
        if (!made_ || separator_ != separator) {
            made_ = defaults_.Request(separator);
            separator_ = separator;
        }
        return *made_;
    }

private:
    const TDesign_defaults& defaults_;
    std::string separator_;
    std::optional<TDesign> made_;
};

// The answer to a line that does not state a design.
TInvalid_line Invalid(const TDesign_object& found)
{
    switch (found.problem) {
    case TDesign_object_problem::Nul: return Invalid(TCli_text::Batch_line_nul);
    case TDesign_object_problem::Not_object: return Invalid(TCli_text::Line_not_object);
    case TDesign_object_problem::Duplicate_key: return {Design_text_with(TDesign_text::Duplicate_key, found.detail)};
    case TDesign_object_problem::Other_key: return Invalid(TCli_text::Unknown_line_key, found.detail);
    case TDesign_object_problem::Topology_not_text: return Invalid(TCli_text::Topology_not_text);
    case TDesign_object_problem::Separator_not_text: return Invalid(TCli_text::Separator_not_text);
    case TDesign_object_problem::Fields_not_object: return Invalid(TCli_text::Fields_not_object);
    case TDesign_object_problem::Unknown_field: return Invalid(TCli_text::Unknown_field, found.detail);
    case TDesign_object_problem::Field_not_text: return Invalid(TCli_text::Field_text_not_text, found.detail);
    case TDesign_object_problem::Not_json:
    case TDesign_object_problem::None: break;
    }
    return Invalid(TCli_text::Line_not_json);
}

std::variant<TDesign, TInvalid_line> Parse_line(std::string_view line, const TDesign_defaults& defaults,
                                                TRequest_starts& starts)
{
    TDesign_object found = Read_design_object(line, TObject_reading::Stop_at_first_problem);
    if (found.problem != TDesign_object_problem::None) {
        return Invalid(found);
    }
    TConverter_topology topology = defaults.topology;
    if (found.topology.kind == TDesign_object::TKind::Text) {
        const auto named = Topology_from_name(found.topology.text);
        if (!named) {
            return Invalid(TCli_text::Unknown_topology, found.topology.text);
        }
        topology = *named;
    }
    const bool own_separator = found.separator.kind == TDesign_object::TKind::Text;
    if (own_separator && !Is_suitable_separator(found.separator.text)) {
        return Invalid(TCli_text::Unsuitable_separator, found.separator.text);
    }
    TDesign request = starts.For(own_separator ? std::string_view(found.separator.text) : defaults.separator);
    request.topology = topology;
    for (std::size_t i = 0; i < found.field_values.size(); ++i) {
        if (found.field_values[i].kind == TDesign_object::TKind::Text) {
            request.texts[i] = std::move(found.field_values[i].text);
        }
    }
    return request;
}

}  // namespace

std::variant<TDesign, TInvalid_line> Parse_batch_line(std::string_view line, const TDesign_defaults& defaults)
{
    TRequest_starts starts(defaults);
    return Parse_line(line, defaults, starts);
}

int Run_batch(std::istream& in, std::ostream& out, const TDesign_defaults& defaults)
{
    constexpr std::size_t Pending_limit = 1 << 16;
    std::string pending;
    // A line is read into a buffer of the longest line taken and one byte
    // more; a longer line is answered as too long and the rest of it passed
    // over without being kept, so memory stays flat whatever comes in.
    std::vector<char> buffer(Batch_line_limit + 2);
    TRequest_starts starts(defaults);
    for (;;) {
        in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        // Stopped at the buffer's end, the line going on: the rest of it is
        // passed over.
        const bool cut = in.fail() && !in.eof() && !in.bad();
        if (cut) {
            in.clear();
            in.ignore(std::numeric_limits<std::streamsize>::max(), '\n');
        } else if ((got == 0 && in.eof()) || in.bad()) {
            break;
        }
        // What getline kept: the characters before the line break, which it
        // counts as well unless the input ended first.
        const std::string_view line(buffer.data(), cut || in.eof() ? got : got - 1);
        const bool too_long = cut || line.size() > Batch_line_limit;
        std::variant<TDesign, TInvalid_line> request = TInvalid_line{};
        if (too_long) {
            request = Invalid(TCli_text::Batch_line_too_long);
        } else {
            request = Parse_line(line, defaults, starts);
        }
        if (const auto* invalid = std::get_if<TInvalid_line>(&request)) {
            Write_json_invalid(pending, invalid->message);
        } else {
            Write_json_report(pending, Evaluate_design(std::get<TDesign>(request)));
        }
        pending += '\n';
        // Every answer goes out before the next line is waited for; while
        // further lines are already at hand, answers share one write.
        if (in.rdbuf()->in_avail() <= 0 || pending.size() >= Pending_limit) {
            out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
            out.flush();
            pending.clear();
            if (!out) {
                return Io_exit_status;
            }
        }
    }
    if (!pending.empty()) {
        out.write(pending.data(), static_cast<std::streamsize>(pending.size()));
    }
    out.flush();
    return in.bad() || !out ? Io_exit_status : 0;
}

}  // namespace ostrelta
