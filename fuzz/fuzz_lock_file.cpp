// The text of "instance.lock" through the single-instance guard's reader.
#include "platform/single_instance.h"
#include "fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray text(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A lock that parses is encoded again from its pid and exe (empty when absent), so the writer
    // meets every value the reader accepts.
    if (const auto holder = veltrane::SingleInstanceGuard::parseLock(text)) {
        (void)veltrane::SingleInstanceGuard::encodeLock(holder->pid, holder->exe.value_or(QString()), QString());
    }
    return 0;
}
