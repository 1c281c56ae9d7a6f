/*
 * Each FakeSecretStorage operation first awaits a zero-length sleep so it resumes on a later
 * event-loop turn, then records the call and throws if its configuration's slot has a failAll
 * text, and only then applies the scripted switches and the map. Because recording comes before
 * any failure, count() tallies failed attempts too.
 */
#include "fake_secret_storage.h"

#include <chrono>
#include <stdexcept>

#include <QCoro/QCoroTimer>

namespace veltrane::testing {

namespace {
QCoro::Task<> laterTurn() { co_await QCoro::sleepFor(std::chrono::milliseconds(0)); }
}  // namespace

std::map<std::string, std::string>& FakeSecretStorage::entries(Config config) { return _maps[slot(config)]; }

// Without a config, calls on both configurations are counted.
int FakeSecretStorage::count(const std::string& op, std::optional<Config> config) const {
    int n = 0;
    for (const auto& c : _calls) {
        if (c.op == op && (!config || c.config == *config)) ++n;
    }
    return n;
}

void FakeSecretStorage::_enter(const std::string& op, Config config, const std::string& key) {
    _calls.push_back({op, config, key});
    // With a shared fallback both configurations use slot 0, so failing either fails both.
    if (const auto& failure = _failAll[slot(config)]) throw std::runtime_error(*failure);
}

QCoro::Task<std::optional<std::string>> FakeSecretStorage::read(Config config, std::string entryKey) {
    co_await laterTurn();
    _enter("read", config, entryKey);
    // Copies: QCoro 0.8 moves from an lvalue given to co_return.
    if (_readOverride) co_return std::optional<std::string>(*_readOverride);
    auto& map = entries(config);
    const auto it = map.find(entryKey);
    if (it == map.end()) co_return std::nullopt;
    co_return std::optional<std::string>(it->second);
}

QCoro::Task<void> FakeSecretStorage::write(Config config, std::string entryKey, std::string text) {
    co_await laterTurn();
    _enter("write", config, entryKey);
    // After count failed writes the counter is back at zero and writes reach the map again.
    if (_failNextWrites > 0) {
        --_failNextWrites;
        throw std::runtime_error(_writeFailure);
    }
    entries(config)[entryKey] = text;
}

QCoro::Task<void> FakeSecretStorage::remove(Config config, std::string entryKey) {
    co_await laterTurn();
    _enter("remove", config, entryKey);
    entries(config).erase(entryKey);
}

QCoro::Task<PlatformSecretStorage::Entries> FakeSecretStorage::readAll(Config config) {
    co_await laterTurn();
    _enter("readAll", config, "");
    if (_listingFailure) throw std::runtime_error(*_listingFailure);
    Entries all;
    for (const auto& [k, v] : entries(config)) all.emplace_back(k, v);
    co_return all;
}

}  // namespace veltrane::testing
