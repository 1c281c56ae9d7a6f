// An answer of the exchange (REST or stream) through the JSON readers and the mappers.
#include "data/bybit/bybit_json.h"
#include "data/bybit/bybit_mappers.h"
#include "fuzz_target.h"

using namespace veltrane;

namespace {

// Runs every typed reader on every key of an object, so each reader meets every JSON type under a
// key it did not expect. Anything other than an object is skipped, since the readers look values
// up by key.
void readEverything(const Json& row) {
    if (!row.is_object()) return;
    for (const auto& [key, value] : row.items()) {
        (void)BybitJson::str(row, key);
        (void)BybitJson::integer(row, key, -1);
        (void)BybitJson::decOrNull(row, key);
        (void)BybitJson::boolean(row, key, true);
        (void)BybitJson::textOf(value);
    }
}

void mapRows(const Json& rows) {
    (void)BybitMappers::positions(rows);
    (void)BybitMappers::activeOrders(rows);
    (void)BybitMappers::equityUsdt(rows);
    // Each element that asList yields also goes through the single-row mappers and the key
    // readers, after the whole value has been through the list mappers.
    for (const Json* row : BybitJson::asList(rows)) {
        (void)BybitMappers::instrument(*row);
        (void)BybitMappers::position(*row);
        (void)BybitMappers::order(*row);
        readEverything(*row);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::textOf(data, size);
    // The same gate as the REST client and the stream client.
    if (jsonNestsDeeperThan(text)) return 0;
    // With no callback and exceptions turned off, invalid JSON gives a discarded value instead of
    // throwing, and that value ends the run.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) return 0;
    readEverything(doc);
    (void)BybitJson::integer(doc, "retCode", -1);
    (void)BybitJson::str(doc, "retMsg", "Bybit error");
    (void)BybitJson::str(doc, "op");
    (void)BybitJson::boolean(doc, "success", false);
    // Both answer shapes are reached: the REST answer's result.list here, and the stream's data
    // below.
    if (const Json* result = BybitJson::member(doc, "result")) {
        readEverything(*result);
        if (const Json* list = BybitJson::member(*result, "list")) mapRows(*list);
    }
    if (const Json* rows = BybitJson::member(doc, "data")) mapRows(*rows);
    // The whole document goes through the mappers too, so a top-level array, or an object where a
    // list was expected, also reaches them.
    mapRows(doc);
    return 0;
}
