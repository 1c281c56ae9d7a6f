#pragma once

// What the two halves of BybitExchangeClient share (bybit_exchange_client.cpp and
// bybit_enforcement.cpp): the log category, the category of every request, and the small
// ordered maps the client keeps its copies in. Not for use outside the client.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QLoggingCategory>

namespace veltrane {

Q_DECLARE_LOGGING_CATEGORY(lcBybitClient)

namespace bybit_client {

inline void logLine(const std::string& line) { qCInfo(lcBybitClient).noquote() << QString::fromStdString(line); }

// USDT linear perpetuals: the only category the client asks for.
inline const std::string kLinear = "linear";

// Copies kept in arrival order under a key (position key, order id).
template <typename V>
using KeyedRows = std::vector<std::pair<std::string, V>>;

template <typename V>
V* findIn(KeyedRows<V>& map, const std::string& key) {
    for (auto& [k, v] : map) {
        if (k == key) return &v;
    }
    return nullptr;
}

template <typename V>
bool eraseFrom(KeyedRows<V>& map, const std::string& key) {
    auto it = std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == key; });
    if (it == map.end()) return false;
    map.erase(it);
    return true;
}

template <typename V>
void storeIn(KeyedRows<V>& map, const std::string& key, V value) {
    if (V* existing = findIn(map, key)) {
        *existing = std::move(value);
    } else {
        map.emplace_back(key, std::move(value));
    }
}

}  // namespace bybit_client
}  // namespace veltrane
