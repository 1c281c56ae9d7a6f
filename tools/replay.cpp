/*
 * Reads one JSON document from a stream, turns it into an engine snapshot and prints the actions
 * the limit engine decides, one compact JSON object per line. run checks the text's nesting depth
 * and syntax first, then hands the parsed document to snapshotOf. snapshotOf refuses malformed
 * parts by throwing InputError, which run reports on the error stream with exit code 2. rowsOf and
 * requiredDecimal check array shapes and numbers so that each refusal they raise names the field
 * and index at fault. toJson renders each decided action.
 */
#include "replay.h"

#include <iostream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/bybit/bybit_json.h"
#include "data/bybit/bybit_mappers.h"
#include "domain/engine/limit_engine.h"
#include "domain/models/engine_snapshot.h"
#include "domain/models/risk_limits.h"

namespace veltrane::replay {

namespace {

using OrderedJson = nlohmann::ordered_json;

// The only exception type run catches; FormatError from the limits reader is rethrown as one of
// these so that it reaches the same exit path.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The member `key` as an array of objects; missing or null is an empty array.
const Json& rowsOf(const Json& doc, const char* key, bool required) {
    // Static so the returned reference stays valid after the call; a local empty array would
    // dangle.
    static const Json kEmpty = Json::array();
    auto it = doc.find(key);
    if (it == doc.end() || it->is_null()) {
        // Absence is an error only for required keys; an optional missing key, such as
        // "instruments", yields the empty array and its loop runs zero times.
        if (required) throw InputError(std::string("нет поля \"") + key + "\"");
        return kEmpty;
    }
    if (!it->is_array()) throw InputError(std::string("поле \"") + key + "\" должно быть массивом");
    // Every element is checked before any is mapped, so mappers never see a non-object;
    // "orders":[{},5] is refused as "orders"[1].
    for (std::size_t i = 0; i < it->size(); ++i) {
        if (!(*it)[i].is_object()) {
            throw InputError(std::string("\"") + key + "\"[" + std::to_string(i) + "] не объект");
        }
    }
    return *it;
}

// `where` prefixes the message, for example "increases"[2], so a missing qty points at its row.
Decimal requiredDecimal(const Json& row, const char* key, const std::string& where) {
    auto d = BybitJson::decOrNull(row, key);
    if (!d) throw InputError(where + ": нет числа в \"" + key + "\"");
    return *d;
}

// Requires an object with a "limits" object and the arrays "positions" and "orders"; "instruments"
// and "increases" may be absent or null.
EngineSnapshot snapshotOf(const Json& doc) {
    if (!doc.is_object()) throw InputError("ожидался JSON-объект");
    auto limitsIt = doc.find("limits");
    if (limitsIt == doc.end() || !limitsIt->is_object()) throw InputError("нет объекта \"limits\"");

    EngineSnapshot s;
    std::vector<UnreadableLimit> unreadable;
    try {
        // The limits are converted to the ordered form that fromJson is given; entries it cannot
        // read are collected in `unreadable` instead of being thrown.
        s.limits = RiskLimits::fromJson(OrderedJson::parse(limitsIt->dump()), &unreadable);
    } catch (const FormatError& e) {
        throw InputError(std::string("\"limits\": ") + e.what());
    }
    // What the program would not read as a limit is refused here rather than replayed as "no
    // limit"; a ceiling below zero is refused too, as a typing slip (null means no limit).
    if (!unreadable.empty()) {
        // Only the first unreadable key is reported, even when several are collected.
        const UnreadableLimit& u = unreadable.front();
        throw InputError("\"limits\".\"" + u.key + "\" не число: " + u.value + " (без лимита — null)");
    }
    // Zero passes; only a strictly negative ceiling is refused, and an unset one is skipped by the
    // `value &&` test.
    for (const auto& [key, value] : {std::pair{"maxPositionValue", s.limits.maxPositionValue},
                                     std::pair{"maxEntryValue", s.limits.maxEntryValue}}) {
        if (value && value->isNegative()) {
            throw InputError(std::string("\"limits\".\"") + key + "\" ниже нуля: " + value->toString() +
                             " (без лимита — null)");
        }
    }
    s.positions = BybitMappers::positions(rowsOf(doc, "positions", true));
    s.openOrders = BybitMappers::activeOrders(rowsOf(doc, "orders", true));
    for (const auto& row : rowsOf(doc, "instruments", false)) {
        // Rows the mapper cannot read are skipped without an error; a later row with the same
        // symbol overwrites an earlier one.
        if (auto i = BybitMappers::instrument(row)) s.instruments[i->symbol] = *i;
    }
    const Json& increases = rowsOf(doc, "increases", false);
    for (std::size_t n = 0; n < increases.size(); ++n) {
        const Json& row = increases[n];
        const std::string where = "\"increases\"[" + std::to_string(n) + "]";
        LegIncrease inc;
        inc.symbol = BybitJson::str(row, "symbol");
        if (inc.symbol.empty()) throw InputError(where + ": нет \"symbol\"");
        // Unlike qty and price, positionIdx is not checked for presence here.
        inc.positionIdx = static_cast<int>(BybitJson::integer(row, "positionIdx"));
        inc.qty = requiredDecimal(row, "qty", where);
        inc.price = requiredDecimal(row, "price", where);
        const std::string since = BybitJson::str(row, "since");
        // An absent or empty "since" leaves inc.since at its default; only a present, unparsable
        // value is refused.
        if (!since.empty() && !parseIso8601(since, inc.since)) {
            throw InputError(where + ": \"since\" не время ISO-8601");
        }
        // Keyed by inc.key(), so a duplicate key keeps the later row.
        s.increases[inc.key()] = inc;
    }
    return s;
}

// Quantities are written with toString, so their decimal digits go out as strings rather than JSON
// numbers.
OrderedJson toJson(const EnforcementAction& action) {
    OrderedJson out;
    if (const auto* c = std::get_if<CancelOrderAction>(&action)) {
        out["type"] = "cancel";
        out["symbol"] = c->symbol;
        out["orderId"] = c->orderId;
        out["message"] = actionMessage(action);
    } else if (const auto* a = std::get_if<AmendOrderAction>(&action)) {
        out["type"] = "amend";
        out["symbol"] = a->symbol;
        out["orderId"] = a->orderId;
        out["newQty"] = a->newQty.toString();
        out["message"] = actionMessage(action);
    } else if (const auto* r = std::get_if<ReducePositionAction>(&action)) {
        out["type"] = "reduce";
        out["symbol"] = r->symbol;
        out["qty"] = r->qty.toString();
        out["positionSide"] = r->positionSide;
        out["positionIdx"] = r->positionIdx;
        out["message"] = actionMessage(action);
    }
    return out;
}

}  // namespace

int run(std::istream& in, std::ostream& out, std::ostream& err) {
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The depth check runs on the raw text before parsing, so an over-deep document never reaches
    // the parser.
    if (jsonNestsDeeperThan(text)) {
        err << "veltrane-replay: вложенность JSON глубже " << kMaxJsonDepth << " уровней\n";
        return 2;
    }
    // Parsing without exceptions: bad syntax yields a discarded value, tested next, instead of
    // throwing.
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded()) {
        err << "veltrane-replay: вход не является JSON\n";
        return 2;
    }
    EngineSnapshot snapshot;
    try {
        snapshot = snapshotOf(doc);
    } catch (const InputError& e) {
        err << "veltrane-replay: " << e.what() << "\n";
        return 2;
    }
    // The same constant is used by the engine preview in the protection screen fixtures.
    const LimitEngine engine(Decimal::fromString("0.005"));
    // Actions are printed in the order decide returns them, and nothing at all is printed when it
    // returns none.
    for (const auto& action : engine.decide(snapshot).actions) out << toJson(action).dump() << "\n";
    out.flush();
    return 0;
}

}  // namespace veltrane::replay
