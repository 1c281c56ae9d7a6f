#include "composition/engine_adapter.h"

#include <unordered_set>

#include <QLoggingCategory>

namespace veltrane {

Q_LOGGING_CATEGORY(lcEngineAdapter, "veltrane.engine")

QCoro::Task<std::vector<EnforcementAction>> LimitEngineAdapter::evaluate(runtime::AccountSnapshot snapshot) {
    // Distinct symbols, positions first, in order of first appearance.
    std::vector<std::string> symbols;
    std::unordered_set<std::string> seen;
    for (const auto& p : snapshot.positions) {
        if (seen.insert(p.symbol).second) symbols.push_back(p.symbol);
    }
    for (const auto& o : snapshot.openOrders) {
        if (seen.insert(o.symbol).second) symbols.push_back(o.symbol);
    }

    EngineSnapshot es;
    // One lookup after the other: they share the client's instrument cache and its rate limits.
    for (const auto& symbol : symbols) {
        if (!snapshot.instrumentLookup) break;
        try {
            std::optional<Instrument> instrument = co_await snapshot.instrumentLookup(symbol);
            if (instrument) es.instruments.emplace(symbol, std::move(*instrument));
        } catch (const std::exception& e) {
            // Without rules the engine leaves that symbol alone; the others go on.
            qCDebug(lcEngineAdapter) << "instrument lookup failed for" << symbol.c_str() << e.what();
        } catch (...) {
            qCDebug(lcEngineAdapter) << "instrument lookup failed for" << symbol.c_str();
        }
    }
    es.increases.insert(snapshot.increases.begin(), snapshot.increases.end());
    es.limits = std::move(snapshot.limits);
    es.positions = std::move(snapshot.positions);
    es.openOrders = std::move(snapshot.openOrders);
    co_return _engine->evaluate(es);
}

}  // namespace veltrane
