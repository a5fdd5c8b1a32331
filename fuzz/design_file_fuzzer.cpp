// Reading a design file from its bytes. For any bytes at all:
//   - the reader either gives a design or refuses with one message, which
//     begins as every message about opening a design file does, names the
//     file, and is itself UTF-8 (the file's own names and values in it are
//     cut short);
//   - a design it gives can be written (no text that is not UTF-8, a
//     suitable separator, a known converter and core entry mode), and what
//     is written reads back to the same design, build setup and part names
//     and writes again to the same bytes;
//   - every field text of such a design reads, under a separator traded for
//     the point (when neither separator is part of the other), as the same
//     number or as no number at all.
//
// Input format: the bytes of the file, as they would be on disk.

#include "base/utf8_text.h"
#include "design/design_document.h"
#include "design/design_texts.h"
#include "design/same_design.h"
#include "design/separator_swap.h"
#include "fuzz_check.h"
#include "input/str_to_float.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ostrelta::fuzzing {
namespace {

constexpr std::string_view File_name = "fuzz.ostrelta";

void Check_refusal(const std::string& message)
{
    const std::string beginning =
        std::string(Design_text(TDesign_text::Open_failed)) + " «" + std::string(File_name) + "»: ";
    Require(message.starts_with(beginning), "a refusal names the file", message);
    Require(message.size() > beginning.size() + 1 && message.ends_with("."), "a refusal gives a reason", message);
    Require(!First_invalid_utf8(message), "a refusal is UTF-8", message);
}

bool Same_number(const std::optional<long double>& a, const std::optional<long double>& b)
{
    if (a.has_value() != b.has_value()) {
        return false;
    }
    // The 80-bit format's ten bytes; the rest of the object is padding.
    return !a || std::memcmp(&*a, &*b, 10) == 0;
}

void Check_design(const TSaved_design& saved)
{
    const TDesign& design = saved.design;
    const std::optional<std::string> problem = Design_document_problem(design);
    Require(!problem, "a design read can be written", problem.value_or(""));
    const std::string text = Design_document_text(saved);
    const auto again = Read_saved_design_document(text, File_name);
    if (const auto* error = std::get_if<TFile_error>(&again)) {
        Broken("what is written reads back", error->message);
    }
    const TSaved_design& read = std::get<TSaved_design>(again);
    Require(Is_same_design(read.design, design), "what is written reads back to the same design", text);
    Require(read.build == saved.build && read.parts == saved.parts,
            "what is written reads back to the same setup and names", text);
    Require(Design_document_text(read) == text, "writing again gives the same bytes", text);

    const std::string_view point = ".";
    if (design.separator.find(point) != std::string::npos) {
        return;
    }
    const TDesign swapped = With_separator(design, point);
    for (std::size_t i = 0; i < design.texts.size(); ++i) {
        Require(Same_number(StrToFloat(design.texts[i], design.separator), StrToFloat(swapped.texts[i], point)),
                "a text traded to the point reads as the same number or none", design.texts[i]);
    }
}

}  // namespace
}  // namespace ostrelta::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace ostrelta;
    using namespace ostrelta::fuzzing;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = Read_saved_design_document(bytes, File_name);
    if (const auto* error = std::get_if<TFile_error>(&read)) {
        Check_refusal(error->message);
    } else {
        Check_design(std::get<TSaved_design>(read));
    }
    return 0;
}
