#pragma once

// What every front end shows for the worked example (310 V with a 20 % rise,
// 0.38 T, permeability 2000, 50 kHz, five outputs, a 40 x 25 x 11 mm toroid)
// in each converter: the warning about the triangular current, the inductance
// in millihenries, and the texts of every result row below.

#include "calc/converter_topology.h"
#include "calc/result_rows.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta::testing {

struct TExample_texts {
    const char* name;
    TConverter_topology topology;
    // By result row, written with a comma: the value, or the five outputs' values.
    std::array<std::vector<std::string>, Result_row_count> rows;

    const std::vector<std::string>& Row(TResult_row row) const { return rows[static_cast<std::size_t>(row)]; }
};

// clang-format off
inline const std::array<TExample_texts, 3> Worked_example{{
    {"HalfBridge", TConverter_topology::Bridge_floor,
     {{{"200,0"}, {"203,8"}, {"387"}, {"98,1"}, {"184,4"}, {"1,32"}, {"1,11"}, {"0,21"}, {"47"}, {"4,497"}, {"0,69"},
       {"13", "6", "3", "2", "10"}, {"1,04", "0,60", "0,60", "0,42", "0,33"}, {"4,909"}, {"0,825"}, {"10,210"}}}},
    {"FullBridge", TConverter_topology::Bridge,
     {{{"200,0"}, {"203,8"}, {"387"}, {"98,1"}, {"370,4"}, {"0,65"}, {"0,55"}, {"0,10"}, {"95"}, {"18,143"}, {"0,48"},
       {"13", "6", "3", "2", "10"}, {"1,04", "0,60", "0,60", "0,42", "0,33"}, {"4,909"}, {"0,825"}, {"10,210"}}}},
    {"CentreTapped", TConverter_topology::With_average_conclusion,
     {{{"200,0"}, {"203,8"}, {"387"}, {"98,1"}, {"743,2"}, {"0,65"}, {"0,55"}, {"0,10"}, {"190"}, {"73,043"}, {"0,48"},
       {"13", "6", "3", "2", "10"}, {"1,04", "0,60", "0,60", "0,42", "0,33"}, {"4,909"}, {"0,825"}, {"10,210"}}}},
}};
// clang-format on

inline const TExample_texts& Worked_example_of(TConverter_topology topology)
{
    for (const TExample_texts& example : Worked_example) {
        if (example.topology == topology) {
            return example;
        }
    }
    return Worked_example[0];
}

// A text of the table with another decimal separator in place of the comma.
inline std::string With_separator(std::string_view text, std::string_view separator)
{
    std::string result;
    for (char c : text) {
        if (c == ',') {
            result += separator;
        } else {
            result += c;
        }
    }
    return result;
}

}  // namespace ostrelta::testing
