#pragma once

#include <cmath>
#include <iostream>
#include <nlohmann/json.hpp>

namespace shop::playtest {

using Json = nlohmann::ordered_json;

inline void PrintLine(const Json& line) {
    std::cout << line.dump(-1, ' ', false, Json::error_handler_t::replace) << '\n' << std::flush;
}

/// To three decimals, which is all that a reader wants.
inline double Rounded(double value) {
    return std::round(value * 1000) / 1000;
}

}  // namespace shop::playtest
