// The stored account list (records with their limits) and a stored streak state, read as the
// accounts registry and the streak tracker read them.
#include "app_state/account_view.h"
#include "domain/models/stored_json.h"
#include "domain/streak/streak_engine.h"
#include "fuzz_target.h"

using namespace veltrane;
using json = nlohmann::ordered_json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    const json doc = parseStoredJson(text);
    if (doc.is_discarded()) return 0;
    if (doc.is_array()) {
        for (const auto& element : doc) {
            if (!element.is_object()) continue;
            try {
                const AccountRecord record = AccountRecord::fromJson(element);
                // Written back as the registry writes its list.
                (void)dumpStoredJson(record.toJson());
                (void)record.limits.isConfigured();
            } catch (const FormatError&) {
            }
        }
    }
    if (doc.is_object()) {
        std::vector<UnreadableLimit> unreadable;
        try {
            (void)RiskLimits::fromJson(doc, &unreadable).toJson().dump();
        } catch (const FormatError&) {
        }
        (void)StreakState::fromJson(doc).toJson().dump();
    }
    (void)dumpStoredJson(doc);
    return 0;
}
