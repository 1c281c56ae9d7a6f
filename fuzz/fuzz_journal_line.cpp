// One line of "events.jsonl" through the journal's reader, and back through its writer.
#include "runtime/event_journal.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), size);
    if (const auto event = veltrane::decodeEvent(line)) {
        const std::string again = veltrane::encodeEvent(*event);
        (void)veltrane::decodeEvent(again);
    }
    return 0;
}
