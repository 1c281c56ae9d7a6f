#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <QObject>

#include "app_state/account_view.h"
#include "domain/models/json_depth.h"
#include "domain/ports/append_only_log.h"
#include "domain/ports/clock.h"
#include "domain/ports/exchange_client.h"
#include "domain/ports/secure_store.h"
#include "domain/ports/settings_store.h"
#include "runtime/account_commands.h"
#include "runtime/account_runtime.h"
#include "runtime/event_journal.h"
#include "runtime/limit_engine_port.h"
#include "runtime/runtime_config.h"
#include "runtime/streak_tracker.h"

namespace veltrane {

using AccountViews = std::shared_ptr<const std::vector<AccountView>>;

// The accounts registry: one runtime per account, the accounts' order, the stored account list,
// the restored journal history, and the published list of views that the interface reads.
class AccountsNotifier : public QObject, public AccountCommands {
    Q_OBJECT
public:
    struct Services {
        SettingsStore* settings = nullptr;
        SecureStore* secure = nullptr;
        ExchangeClientFactory clientFactory;
        LimitEnginePort* engine = nullptr;
        const RuntimeConfig* config = nullptr;
        AppendOnlyLog* log = nullptr;
        Clock* clock = nullptr;
    };

    // Builds the registry: loads the stored accounts, starts restoring their history and starts
    // every runtime.
    explicit AccountsNotifier(Services services, QObject* parent = nullptr);
    // Teardown: every runtime is disposed without waiting.
    ~AccountsNotifier() override;

    // The current list, in registry order; replaced whole on every change. While the accounts
    // loaded at construction are starting, changes are signalled together (see _startBatch) but
    // read here as they are.
    AccountViews accounts() const;
    const AccountView* find(const std::string& id) const;

    // How long a change may wait for its signal while the loaded accounts are starting.
    static constexpr std::chrono::milliseconds kBatchPublishInterval{100};

    QCoro::Task<std::string> addAccount(std::string exchange, std::string label) override;
    QCoro::Task<void> removeAccount(std::string id) override;
    QCoro::Task<void> renameAccount(std::string id, std::string label) override;
    QCoro::Task<void> reorderAccounts(std::vector<std::string> ids) override;
    QCoro::Task<void> saveCredentials(std::string id, std::string apiKey, std::string apiSecret, bool isDemo) override;
    QCoro::Task<void> clearCredentials(std::string id) override;
    QCoro::Task<void> reconnect(std::string id) override;
    QCoro::Task<void> updateLimits(std::string id, RiskLimits limits) override;
    QCoro::Task<LimitsPreview> previewLimits(std::string id, RiskLimits limits) override;
    QCoro::Task<void> changeSite(std::string id, ExchangeSite site) override;
    // While the account is restricted, removeAccount and clearCredentials leave it as it is, and
    // updateLimits holds a loosening back as pending (see AccountRuntime::applyLimits).

    // Stored with the account.
    QCoro::Task<void> takeBreak(std::string id, day::BreakLength length) override;

    // Hands each account its recent journal history, once (the constructor starts it); later
    // calls complete at once. historyRestored() is emitted when it is done.
    QCoro::Task<void> restoreHistory();
    bool isHistoryRestored() const { return _historyRestored; }

    static constexpr const char* kAccountsKey = "accounts";

Q_SIGNALS:
    void accountsChanged(veltrane::AccountViews accounts);
    void historyRestored();

private:
    std::vector<AccountRecord> _loadRecords();
    AccountRuntime& _createRuntime(const AccountRecord& record);
    std::vector<AccountView> _views();
    void _publish();
    // Rebuilds the list from the runtimes when a change has not been taken into it yet.
    void _refresh();
    QCoro::Task<void> _startInBatch(std::string id);
    void _endBatchMember();
    void _flushBatch();
    QCoro::Task<void> _persist();
    void _onRuntimeChanged(const AccountView& view);
    QCoro::Task<void> _deleteSecrets(std::string id);
    std::string _newId();
    AccountRuntime* _runtime(const std::string& id);
    // The name of the card other than `id` that guards the exchange account `identity`.
    std::optional<std::string> _guardOf(const std::string& id, const std::string& identity) const;

    Services _s;
    std::unique_ptr<EventJournal> _journal;
    std::unique_ptr<StreakTracker> _streaks;
    std::map<std::string, std::unique_ptr<AccountRuntime>> _runtimes;
    std::vector<std::string> _order;
    std::map<std::string, std::optional<std::string>> _identities;
    // Which exchange account each card in the registry knows, as its runtime's view has it now
    // (every change reaches _onRuntimeChanged at once): the check each card makes as it connects
    // counts the other cards here instead of asking every runtime, which made starting N cards
    // quadratic in N.
    struct IdentityIndex {
        void set(const std::string& id, const std::optional<std::string>& identity);
        // How many cards other than `id` know `identity`.
        std::size_t others(const std::string& id, const std::string& identity) const;

    private:
        std::unordered_map<std::string, std::string> _of;
        std::unordered_map<std::string, std::size_t> _cards;
    };
    IdentityIndex _identityIndex;
    // Each account's day as last stored: a change (a restriction begun or ended) is written.
    std::map<std::string, day::DayState> _days;
    struct UnreadableLimits {
        Message message;
        nlohmann::ordered_json stored;
    };
    // Accounts whose stored limits could not be read, until the user applies limits again.
    std::map<std::string, UnreadableLimits> _unreadableLimits;
    std::uint64_t _idCounter = 0;
    bool _disposed = false;
    bool _building = false;
    bool _historyRestoreStarted = false;
    bool _historyRestored = false;
    // Some stored records could not be read: keep the stored text until the user changes the list.
    bool _keepStoredText = false;
    AccountViews _state = std::make_shared<const std::vector<AccountView>>();
    // The start-up batch: runtimes loaded at construction whose start has not ended. Each
    // republish copies every view, so one per change of each of N starting runtimes made start-up
    // quadratic in N; during the batch a change only marks the list stale and the signal goes out
    // at most every kBatchPublishInterval and once when the batch ends.
    std::size_t _batchPending = 0;
    bool _stale = false;   // a runtime changed after _state was built
    bool _owed = false;    // a change has not been signalled yet
    bool _persistOwed = false;  // an identity learned during the batch is not written yet
    std::unique_ptr<Timer> _batchTimer;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace veltrane

Q_DECLARE_METATYPE(veltrane::AccountViews)
