#include "design/build_members.h"

#include "base/utf8_text.h"
#include "design/design_texts.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace ostrelta {

namespace {

constexpr std::size_t Detail_length = 40;

// The rectifiers by the names the file gives them.
constexpr std::array<std::pair<TRectifier, std::string_view>, 2> Rectifier_names{{
    {TRectifier::Bridge, "bridge"},
    {TRectifier::Centre_tap, "centre-tap"},
}};

std::string_view Rectifier_name(TRectifier rectifier)
{
    for (const auto& [value, name] : Rectifier_names) {
        if (value == rectifier) {
            return name;
        }
    }
    return Rectifier_names.front().second;
}

}  // namespace

void Add_build_members(nlohmann::ordered_json& document, const TBuild_setup& setup, const TPart_names& parts)
{
    if (parts.core) {
        document["core_name"] = *parts.core;
    }
    if (parts.material) {
        document["material_name"] = *parts.material;
    }
    nlohmann::ordered_json build = nlohmann::ordered_json::object();
    build["material"] = setup.material ? nlohmann::ordered_json(*setup.material) : nlohmann::ordered_json();
    build["ambient_C"] = setup.ambient_C;
    build["enamel_grade"] = static_cast<int>(setup.grade);
    build["temperature_limit_C"] = setup.temperature_limit_C;
    build["surface_cm2"] = setup.surface_cm2 ? nlohmann::ordered_json(*setup.surface_cm2) : nlohmann::ordered_json();
    nlohmann::ordered_json outputs = nlohmann::ordered_json::array();
    for (const TOutput_setup& output : setup.outputs) {
        nlohmann::ordered_json entry = nlohmann::ordered_json::object();
        entry["rectifier"] = Rectifier_name(output.rectifier);
        entry["diode_drop_V"] = output.diode_drop_V;
        outputs.push_back(std::move(entry));
    }
    build["outputs"] = std::move(outputs);
    document["build"] = std::move(build);
}

namespace {

// A value of the members read, with where it ends in the text.
struct TNode {
    enum class TKind { Null, Boolean, Number, String, Array, Object };
    TKind kind = TKind::Null;
    double number = 0;
    std::string text;
    std::size_t at = 0;  // bytes read when the value was met
    // An object's members: keys[i] names values[i].
    std::vector<std::string> keys;
    std::vector<TNode> values;
    std::vector<TNode> items;  // an array's

    const TNode* Member(std::string_view key) const
    {
        for (std::size_t i = 0; i < keys.size(); ++i) {
            if (keys[i] == key) {
                return &values[i];
            }
        }
        return nullptr;
    }
};

using TKind = TNode::TKind;

// Reads the text a byte at a time for the parser and counts the bytes read,
// so that each value met can be placed on its line.
class TCounting_iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    TCounting_iterator(const char* begin, const char* at, std::size_t* read) : begin_(begin), at_(at), read_(read) {}

    reference operator*() const { return *at_; }
    TCounting_iterator& operator++()
    {
        ++at_;
        *read_ = static_cast<std::size_t>(at_ - begin_);
        return *this;
    }
    TCounting_iterator operator++(int)
    {
        TCounting_iterator before = *this;
        ++*this;
        return before;
    }
    bool operator==(const TCounting_iterator& other) const { return at_ == other.at_; }

private:
    const char* begin_;
    const char* at_;
    std::size_t* read_;
};

// Keeps the values of the top object's members "build", "core_name" and
// "material_name", four levels deep (the outputs' settings); a container
// deeper than that is noted by its kind and passed over with a counter.
class TMembers_reader final : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit TMembers_reader(const std::size_t& read) : read_(read) {}

    std::vector<std::pair<std::string, TNode>> kept;
    std::optional<std::pair<std::string, std::size_t>> duplicate;  // a key met twice, and where

    bool null() override
    {
        Value(TKind::Null);
        return true;
    }
    bool boolean(bool) override
    {
        Value(TKind::Boolean);
        return true;
    }
    bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
    bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
    bool number_float(number_float_t value, const string_t&) override { return Number(value); }
    bool string(string_t& value) override
    {
        if (TNode* node = Value(TKind::String)) {
            node->text = std::move(value);
        }
        return true;
    }
    bool binary(binary_t&) override { return false; }
    bool start_object(std::size_t) override { return Open(TKind::Object); }
    bool start_array(std::size_t) override { return Open(TKind::Array); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(string_t& value) override
    {
        if (skipped_ == 0 && !open_.empty() && open_.back()->kind == TKind::Object) {
            if (open_.back()->Member(value) != nullptr && !duplicate) {
                duplicate.emplace(value, read_);
            }
        }
        key_ = std::move(value);
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

private:
    static constexpr std::size_t Deepest = 3;  // build → outputs → an output's object

    // The node a value met now is kept in, if it is kept.
    TNode* Value(TKind kind)
    {
        if (skipped_ > 0) {
            return nullptr;
        }
        TNode* node = nullptr;
        if (open_.empty()) {
            if (!top_open_ ||
                std::find(Build_member_keys.begin(), Build_member_keys.end(), key_) == Build_member_keys.end()) {
                return nullptr;
            }
            node = &kept.emplace_back(key_, TNode{}).second;
        } else if (open_.back()->kind == TKind::Object) {
            open_.back()->keys.push_back(key_);
            node = &open_.back()->values.emplace_back();
        } else {
            node = &open_.back()->items.emplace_back();
        }
        node->kind = kind;
        node->at = read_;
        return node;
    }

    bool Number(double value)
    {
        if (TNode* node = Value(TKind::Number)) {
            node->number = value;
        }
        return true;
    }

    bool Open(TKind kind)
    {
        if (skipped_ > 0) {
            ++skipped_;
            return true;
        }
        if (!top_open_) {
            top_open_ = true;
            return true;
        }
        TNode* node = Value(kind);
        if (node == nullptr || open_.size() == Deepest) {
            ++skipped_;
            return true;
        }
        open_.push_back(node);
        return true;
    }

    bool Close()
    {
        if (skipped_ > 0) {
            --skipped_;
        } else if (!open_.empty()) {
            open_.pop_back();
        } else {
            top_open_ = false;
        }
        return true;
    }

    const std::size_t& read_;
    bool top_open_ = false;
    long skipped_ = 0;
    std::vector<TNode*> open_;
    std::string key_;
};

// Why a member's value is refused: the text of `id` for the member's name
// and the line it stands on.
class TRefusal {
public:
    explicit TRefusal(std::string_view text) : text_(text) {}

    std::string operator()(TDesign_text id, std::string_view name, std::size_t at) const
    {
        // The last byte read belongs to the value, or follows it at once.
        const TText_place place = Place_of(text_, at > 0 ? at - 1 : 0);
        return Design_text_with(id, Shortened(name, Detail_length), std::to_string(place.line));
    }

private:
    std::string_view text_;
};

std::optional<std::string> Read_name(const TNode& node, std::string_view key, const TRefusal& refuse,
                                     std::optional<std::string>& name)
{
    if (node.kind != TKind::String || node.text.empty()) {
        return refuse(TDesign_text::Part_name_bad, key, node.at);
    }
    name = node.text;
    return std::nullopt;
}

// A number between the bounds given, or why not.
std::optional<std::string> Read_number(const TNode& node, const std::string& name, double lowest, double highest,
                                       TDesign_text refusal, const TRefusal& refuse, double& value)
{
    if (node.kind != TKind::Number || !(node.number >= lowest && node.number <= highest)) {
        return refuse(refusal, name, node.at);
    }
    value = node.number;
    return std::nullopt;
}

std::optional<std::string> Unknown_keys(const TNode& node, std::string_view prefix,
                                        std::initializer_list<std::string_view> known, const TRefusal& refuse)
{
    for (std::size_t i = 0; i < node.keys.size(); ++i) {
        if (std::find(known.begin(), known.end(), node.keys[i]) == known.end()) {
            return refuse(TDesign_text::Build_unknown_key, std::string(prefix) + node.keys[i], node.values[i].at);
        }
    }
    return std::nullopt;
}

std::optional<std::string> Read_output(const TNode& node, const std::string& name, const TRefusal& refuse,
                                       TOutput_setup& output)
{
    if (node.kind != TKind::Object) {
        return refuse(TDesign_text::Build_not_object, name, node.at);
    }
    if (auto problem = Unknown_keys(node, name + ".", {"rectifier", "diode_drop_V"}, refuse)) {
        return problem;
    }
    if (const TNode* rectifier = node.Member("rectifier")) {
        const auto known = std::find_if(Rectifier_names.begin(), Rectifier_names.end(),
                                        [&](const auto& entry) { return entry.second == rectifier->text; });
        if (rectifier->kind != TKind::String || known == Rectifier_names.end()) {
            return refuse(TDesign_text::Build_rectifier_bad, name + ".rectifier", rectifier->at);
        }
        output.rectifier = known->first;
    }
    if (const TNode* drop = node.Member("diode_drop_V")) {
        return Read_number(*drop, name + ".diode_drop_V", 0, Highest_diode_drop_V, TDesign_text::Build_drop_bad, refuse,
                           output.diode_drop_V);
    }
    return std::nullopt;
}

std::optional<std::string> Read_setup(const TNode& build, const TRefusal& refuse, TBuild_setup& setup)
{
    if (build.kind != TKind::Object) {
        return refuse(TDesign_text::Build_not_object, "build", build.at);
    }
    if (auto problem = Unknown_keys(
            build, "build.", {"material", "ambient_C", "enamel_grade", "temperature_limit_C", "surface_cm2", "outputs"},
            refuse)) {
        return problem;
    }
    if (const TNode* material = build.Member("material")) {
        if (material->kind == TKind::Null) {
            setup.material.reset();
        } else if (material->kind == TKind::String && !material->text.empty()) {
            setup.material = material->text;
        } else {
            return refuse(TDesign_text::Build_material_bad, "build.material", material->at);
        }
    }
    const std::pair<const char*, double*> temperatures[] = {{"ambient_C", &setup.ambient_C},
                                                            {"temperature_limit_C", &setup.temperature_limit_C}};
    for (const auto& [key, value] : temperatures) {
        if (const TNode* node = build.Member(key)) {
            if (auto problem =
                    Read_number(*node, std::string("build.") + key, Lowest_setup_temperature_C,
                                Highest_setup_temperature_C, TDesign_text::Build_temperature_bad, refuse, *value)) {
                return problem;
            }
        }
    }
    if (const TNode* grade = build.Member("enamel_grade")) {
        if (grade->kind != TKind::Number || (grade->number != 1 && grade->number != 2)) {
            return refuse(TDesign_text::Build_grade_bad, "build.enamel_grade", grade->at);
        }
        setup.grade = grade->number == 1 ? TEnamel_grade::Grade_1 : TEnamel_grade::Grade_2;
    }
    if (const TNode* surface = build.Member("surface_cm2")) {
        if (surface->kind == TKind::Null) {
            setup.surface_cm2.reset();
        } else if (surface->kind == TKind::Number && surface->number > 0 && surface->number <= Largest_surface_cm2) {
            setup.surface_cm2 = surface->number;
        } else {
            return refuse(TDesign_text::Build_surface_bad, "build.surface_cm2", surface->at);
        }
    }
    if (const TNode* outputs = build.Member("outputs")) {
        if (outputs->kind != TKind::Array || outputs->items.size() != setup.outputs.size()) {
            return refuse(TDesign_text::Build_outputs_bad, "build.outputs", outputs->at);
        }
        for (std::size_t k = 0; k < setup.outputs.size(); ++k) {
            const std::string name = "build.outputs[" + std::to_string(k) + "]";
            if (auto problem = Read_output(outputs->items[k], name, refuse, setup.outputs[k])) {
                return problem;
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Read_build_members(std::string_view text, TBuild_setup& setup, TPart_names& parts)
{
    std::size_t read = 0;
    TMembers_reader reader(read);
    const TCounting_iterator begin(text.data(), text.data(), &read);
    const TCounting_iterator end(text.data(), text.data() + text.size(), &read);
    nlohmann::json::sax_parse(begin, end, &reader);
    const TRefusal refuse(text);
    if (reader.duplicate) {
        return refuse(TDesign_text::Build_duplicate_key, reader.duplicate->first, reader.duplicate->second);
    }
    TBuild_setup read_setup;
    TPart_names read_parts;
    for (const auto& [key, node] : reader.kept) {
        std::optional<std::string> problem;
        if (key == "build") {
            problem = Read_setup(node, refuse, read_setup);
        } else if (key == "core_name") {
            problem = Read_name(node, key, refuse, read_parts.core);
        } else {
            problem = Read_name(node, key, refuse, read_parts.material);
        }
        if (problem) {
            return problem;
        }
    }
    setup = std::move(read_setup);
    parts = std::move(read_parts);
    return std::nullopt;
}

}  // namespace ostrelta
