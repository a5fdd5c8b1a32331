#include "cli/json_report.h"

#include "calc/result_rows.h"
#include "catalog/standard_wire.h"
#include "cli/build_output.h"
#include "cli/json_writer.h"
#include "design/core_entry_mode_names.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace ostrelta {

namespace {

using json = TReport_json;

std::string_view Status_name(TReport_status status)
{
    switch (status) {
    case TReport_status::Ok: return "ok";
    case TReport_status::Error: return "error";
    case TReport_status::Rejected: return "rejected";
    case TReport_status::Silent: return "silent";
    }
    return {};
}

// Builds a document from the same calls as TJson_writer takes, for the
// outputs that place a report inside a larger document.
class TJson_builder {
public:
    explicit TJson_builder(json& root) : root_(root) {}

    void Begin_object() { Open(json::object()); }
    void End_object() { open_.pop_back(); }
    void Begin_array() { Open(json::array()); }
    void End_array() { open_.pop_back(); }
    void Key(std::string_view name) { key_ = name; }
    void String(std::string_view text) { Put(json(text)); }
    void Number(float value) { Put(std::isfinite(value) ? json(value) : json(nullptr)); }
    void Integer(std::int64_t value) { Put(json(value)); }
    void Boolean(bool value) { Put(json(value)); }
    void Null() { Put(json(nullptr)); }

private:
    // Members are appended in the order written: each name is used once, so
    // no lookup is needed.
    json& Put(json value)
    {
        if (open_.empty()) {
            root_ = std::move(value);
            return root_;
        }
        json& parent = *open_.back();
        if (parent.is_object()) {
            auto& members = parent.get_ref<json::object_t&>();
            members.emplace_back(key_, std::move(value));
            return members.back().second;
        }
        auto& elements = parent.get_ref<json::array_t&>();
        elements.push_back(std::move(value));
        return elements.back();
    }

    void Open(json container) { open_.push_back(&Put(std::move(container))); }

    json& root_;
    std::vector<json*> open_;  // the innermost last; each stays in place while it is open
    std::string key_;
};

template <class TWriter>
void Write_message(TWriter& w, TCalculation_message message)
{
    w.Begin_object();
    w.Key("id");
    w.String(Message_identifier(message));
    w.Key("text");
    w.String(Message_text(message));
    w.End_object();
}

// A result the run did not reach is NaN and is left out; a row of five is
// left out when none of its values was reached.
template <class TWriter>
void Write_results(TWriter& w, const TDesign_results& r, const std::optional<std::array<bool, Output_count>>& active)
{
    w.Begin_object();
    for (const TStored_result& stored : Stored_results) {
        if (stored.value != nullptr) {
            const float value = r.*stored.value;
            if (!std::isnan(value)) {
                w.Key(stored.key);
                w.Number(value);
            }
        } else {
            const auto& values = r.*stored.values;
            if (!std::all_of(values.begin(), values.end(), [](float value) { return std::isnan(value); })) {
                w.Key(stored.key);
                w.Begin_array();
                for (float value : values) {
                    w.Number(value);
                }
                w.End_array();
            }
        }
        if (stored.value == &TDesign_results::P_load && active) {
            w.Key("output_active");
            w.Begin_array();
            for (bool output_active : *active) {
                w.Boolean(output_active);
            }
            w.End_array();
        }
    }
    w.End_object();
}

template <class TWriter>
void Write_texts(TWriter& w, const TResult_texts& t)
{
    w.Begin_object();
    for (const TResult_row_spec& row_spec : Result_rows) {
        w.Key(row_spec.key);
        if (row_spec.per_output) {
            w.Begin_array();
            for (const std::string& text : t.Outputs(row_spec.row)) {
                w.String(text);
            }
            w.End_array();
        } else {
            w.String(t.Text(row_spec.row));
        }
    }
    w.End_object();
}

template <class TWriter>
void Write_wire(TWriter& w, float diameter)
{
    const std::optional<TStandard_wire> wire = Standard_wire_for(diameter);
    if (!wire) {
        w.Null();
        return;
    }
    w.Begin_object();
    w.Key("iec_mm");
    w.Number(wire->iec_diameter);
    w.Key("awg");
    if (wire->awg) {
        w.Integer(*wire->awg);
    } else {
        w.Null();
    }
    w.Key("awg_mm");
    if (wire->awg_diameter) {
        w.Number(*wire->awg_diameter);
    } else {
        w.Null();
    }
    w.End_object();
}

// The standard wire of d1 and of the d2 of each output in use, keyed "d1"
// and "d2_1" to "d2_5" by output.
template <class TWriter>
void Write_standard_wires(TWriter& w, const TDesign_results& r, const std::array<bool, Output_count>& active)
{
    static constexpr std::array<std::string_view, Output_count> Keys{"d2_1", "d2_2", "d2_3", "d2_4", "d2_5"};
    w.Begin_object();
    w.Key("d1");
    Write_wire(w, r.d1);
    for (std::size_t k = 0; k < active.size(); ++k) {
        if (active[k]) {
            w.Key(Keys[k]);
            Write_wire(w, r.d2[k]);
        }
    }
    w.End_object();
}

template <class TWriter, class TMore>
void Write_report(TWriter& w, const TDesign_report& report, TMore&& more)
{
    w.Begin_object();
    w.Key("status");
    w.String(Status_name(report.status));
    w.Key("core_entry_mode");
    if (report.accepted) {
        w.String(Core_entry_mode_name(report.accepted->mode));
    } else {
        w.Null();
    }
    w.Key("rejection");
    if (report.status == TReport_status::Rejected) {
        w.String(report.rejection);
    } else {
        w.Null();
    }
    w.Key("warnings");
    w.Begin_array();
    if (report.outcome) {
        for (TCalculation_message warning : report.outcome->warnings) {
            Write_message(w, warning);
        }
    }
    w.End_array();
    w.Key("error");
    if (report.outcome && report.outcome->error) {
        Write_message(w, *report.outcome->error);
    } else {
        w.Null();
    }
    w.Key("results");
    const auto active = report.Active_outputs();
    if (report.outcome) {
        Write_results(w, report.outcome->results, active);
    } else {
        w.Null();
    }
    if (report.texts) {
        w.Key("texts");
        Write_texts(w, *report.texts);
        w.Key("L1_caption");
        w.String(report.texts->L1_caption);
    }
    if (report.status == TReport_status::Ok && active) {
        w.Key("standard_wire");
        Write_standard_wires(w, report.outcome->results, *active);
    }
    more(w);
    w.End_object();
}

template <class TWriter>
void Write_report(TWriter& w, const TDesign_report& report)
{
    Write_report(w, report, [](TWriter&) {});
}

template <class TWriter>
void Write_invalid(TWriter& w, std::string_view message)
{
    w.Begin_object();
    w.Key("status");
    w.String("invalid");
    w.Key("message");
    w.String(message);
    w.End_object();
}

}  // namespace

json Json_report(const TDesign_report& report)
{
    json document;
    TJson_builder builder(document);
    Write_report(builder, report);
    return document;
}

void Write_json_report(TJson_writer& writer, const TDesign_report& report)
{
    Write_report(writer, report);
}

void Write_json_value(TJson_writer& writer, const json& value)
{
    switch (value.type()) {
    case json::value_t::object:
        writer.Begin_object();
        for (const auto& [key, member] : value.items()) {
            writer.Key(key);
            Write_json_value(writer, member);
        }
        writer.End_object();
        return;
    case json::value_t::array:
        writer.Begin_array();
        for (const json& element : value) {
            Write_json_value(writer, element);
        }
        writer.End_array();
        return;
    case json::value_t::string: writer.String(value.get_ref<const std::string&>()); return;
    case json::value_t::boolean: writer.Boolean(value.get<bool>()); return;
    case json::value_t::number_integer: writer.Integer(value.get<std::int64_t>()); return;
    case json::value_t::number_unsigned: writer.Integer(static_cast<std::int64_t>(value.get<std::uint64_t>())); return;
    case json::value_t::number_float: writer.Number(value.get<float>()); return;
    case json::value_t::null:
    case json::value_t::binary:
    case json::value_t::discarded: writer.Null(); return;
    }
}

void Write_json_report(std::string& out, const TDesign_report& report, int indent)
{
    TJson_writer writer(out, indent);
    Write_report(writer, report);
}

void Write_json_report(std::string& out, const TDesign_report& report, int indent, const TBuild_report& build,
                       std::string_view separator)
{
    TJson_writer writer(out, indent);
    Write_report(writer, report, [&build, separator](TJson_writer& w) {
        w.Key("build");
        Write_json_build(w, build, separator);
    });
}

void Write_json_invalid(std::string& out, std::string_view message)
{
    TJson_writer writer(out);
    Write_invalid(writer, message);
}

std::string Json_text(const json& object, int indent)
{
    return object.dump(indent, ' ', false, json::error_handler_t::replace);
}

}  // namespace ostrelta
