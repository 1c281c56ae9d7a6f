#pragma once

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "data/bybit/bybit_json.h"

namespace veltrane::testing {

// A fixture of tests/fixtures/bybit by file name, as text and decoded.
inline std::string fixtureText(const std::string& name) {
    std::ifstream in(std::string(VELTRANE_BYBIT_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) throw std::runtime_error("fixture missing: " + name);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline Json fixture(const std::string& name) { return Json::parse(fixtureText(name)); }

}  // namespace veltrane::testing
