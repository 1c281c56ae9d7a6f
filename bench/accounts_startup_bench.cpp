// Start-up with many stored accounts, headless: from loading N stored accounts (keys in the
// keyring) to the published list in which every runtime has started and connected.
//   bench_accounts_startup [accounts] [keyring|instant] [deadline seconds]
// "keyring" (the default) answers each key read on a later turn of the event loop, as the
// system's keyring does; "instant" answers at once. The exchange is an in-memory fake, so what
// is measured is the registry, the runtimes and their publishing, not a network.
#include <chrono>
#include <coroutine>
#include <cstdio>
#include <map>
#include <memory>
#include <cstdlib>
#include <string>

#include <QCoreApplication>
#include <QCoro/QCoroTask>
#include <QElapsedTimer>

#include "platform/system_clock.h"
#include "runtime/accounts_notifier.h"
#include "support/fake_exchange_client.h"
#include "support/fake_stores.h"

using namespace veltrane;

namespace {

class NoActionsEngine final : public LimitEnginePort {
public:
    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot) override {
        co_return std::vector<EnforcementAction>{};
    }
};

// Resumes the awaiting coroutine on a later turn of the event loop, as a reply read from a socket
// would: a posted call, not a timer, so the bench adds no timers of its own to the loop's.
struct LaterTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) const {
        QMetaObject::invokeMethod(QCoreApplication::instance(), [h] { h.resume(); }, Qt::QueuedConnection);
    }
    void await_resume() const noexcept {}
};

// Reads answer on a later turn of the event loop, like the keyring's replies over D-Bus.
class LaterSecureStore final : public SecureStore {
public:
    testing::MemorySecureStore inner;
    bool later = true;

    QCoro::Task<std::optional<std::string>> read(std::string key) override {
        if (later) co_await LaterTurn{};
        auto value = co_await inner.read(std::move(key));
        co_return value;
    }
    QCoro::Task<void> write(std::string key, std::string value) override {
        return inner.write(std::move(key), std::move(value));
    }
    QCoro::Task<void> remove(std::string key) override { return inner.remove(std::move(key)); }
};

bool allConnected(const AccountViews& views, std::size_t n) {
    if (!views || views->size() != n) return false;
    for (const AccountView& v : *views) {
        if (v.connection != ConnectionState::connected) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    const bool keyring = !(argc > 2 && std::string(argv[2]) == "instant");
    const qint64 deadlineMs = argc > 3 ? std::atoll(argv[3]) * 1000 : 600'000;

    RuntimeConfig config;
    testing::MemorySettingsStore settings;
    LaterSecureStore secure;
    secure.later = keyring;
    testing::MemoryAppendOnlyLog log;
    NoActionsEngine engine;
    SystemClock& clock = SystemClock::instance();

    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int i = 0; i < n; ++i) {
        const std::string id = "acc_" + std::to_string(i);
        list.push_back({{"id", id}, {"label", "Account " + std::to_string(i)}, {"hasCredentials", true}});
        secure.inner.values["account." + id + ".apiKey"] = "key-" + id;
        secure.inner.values["account." + id + ".apiSecret"] = "secret-" + id;
    }
    settings.values["accounts"] = list.dump();

    AccountsNotifier::Services s;
    s.settings = &settings;
    s.secure = &secure;
    // Each client is an exchange account of its own: cards that share one are refused.
    // (The count is shared: the factory is copied into every account.)
    auto made = std::make_shared<int>(0);
    s.clientFactory = [made](const std::string&, const ExchangeSite&) -> std::unique_ptr<ExchangeClient> {
        auto client = std::make_unique<testing::FakeExchangeClient>();
        client->identity = "uid-" + std::to_string(++*made);
        return client;
    };
    s.engine = &engine;
    s.config = &config;
    s.log = &log;
    s.clock = &clock;

    QElapsedTimer timer;
    timer.start();
    int publishes = 0;
    bool done = false;
    auto registry = std::make_unique<AccountsNotifier>(s);
    QObject::connect(registry.get(), &AccountsNotifier::accountsChanged, [&](const AccountViews& views) {
        ++publishes;
        if (allConnected(views, static_cast<std::size_t>(n))) done = true;
    });
    // Everything may have happened inside the constructor already.
    if (allConnected(registry->accounts(), static_cast<std::size_t>(n))) done = true;
    while (!done && timer.elapsed() < deadlineMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    }
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (!done) {
        std::map<int, int> byState;
        if (const AccountViews views = registry->accounts()) {
            for (const AccountView& v : *views) ++byState[static_cast<int>(v.connection)];
        }
        for (const auto& [state, count] : byState) std::fprintf(stderr, "connection state %d: %d accounts\n", state, count);
    }
    std::printf("accounts_startup_%d_%s: %.1f ms to the published list with every account connected, %d publishes%s\n",
                n, keyring ? "keyring" : "instant", ms, publishes, done ? "" : " (NOT all connected)");
    registry.reset();
    return done ? 0 : 1;
}
