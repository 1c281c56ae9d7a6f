// A document given to veltrane-replay, through the whole tool (reader, mappers, engine).
#include <sstream>

#include "replay.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    std::ostringstream out, err;
    (void)veltrane::replay::run(in, out, err);
    return 0;
}
