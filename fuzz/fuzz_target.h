#pragma once

// Every fuzz target defines the libFuzzer entry point. Built with clang's libFuzzer
// (-fsanitize=fuzzer) it is driven by coverage; built with any other compiler it is linked with
// mutation_driver.cpp, a plain random-mutation loop over the seed corpus.
#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace veltrane::fuzz {

inline std::string_view textOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace veltrane::fuzz
