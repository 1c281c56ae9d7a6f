// GLib headers use `signals` as an identifier; include them before anything from Qt.
#include <libsecret/secret.h>

#include "platform/libsecret_secret_storage.h"

#include <coroutine>
#include <stdexcept>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QTimer>

#include "platform/system_clock.h"

namespace veltrane {

// Shared by the storage and every call in flight. schema.name points into `name`, so the schema is
// valid only while this Impl lives; the coroutines keep it alive through a shared_ptr.
struct LibsecretSecretStorage::Impl {
    std::string name;
    SecretSchema schema{};
    QTimer pump;
    // Counts PendingCalls that are alive. The pump runs only while this is above zero.
    int inFlight = 0;
    bool needsPump = false;

    explicit Impl(std::string schemaName) : name(std::move(schemaName)) {
        schema.name = name.c_str();
        schema.flags = SECRET_SCHEMA_NONE;
        schema.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
        // libsecret reads the attribute list up to the first entry whose name is null, so this
        // entry ends the list after "key".
        schema.attributes[1] = {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING};
        // Qt on Linux normally dispatches the GLib main context itself; only without it do the
        // results need a nudge.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        needsPump = dispatcher == nullptr || !dispatcher->inherits("QEventDispatcherGlib");
        // Every 5 ms the timer drains each GLib event that is ready. FALSE makes an iteration
        // non-blocking, so the Qt loop is never held up.
        pump.setInterval(5);
        QObject::connect(&pump, &QTimer::timeout, [] {
            while (g_main_context_iteration(nullptr, FALSE)) {
            }
        });
    }

    void begin() {
        // The first begin starts the pump and the last end stops it. Without a pump, both only
        // touch nothing.
        if (needsPump && inFlight++ == 0) pump.start();
    }
    void end() {
        if (needsPump && --inFlight == 0) pump.stop();
    }
};

namespace {

// One libsecret call in flight: hands the callback's result to the awaiting coroutine, and
// cancels the call when the service does not answer in time.
class PendingCall {
public:
    PendingCall(std::shared_ptr<LibsecretSecretStorage::Impl> impl, std::chrono::milliseconds timeout)
        : _impl(std::move(impl)), _cancellable(g_cancellable_new()), _timeout(timeout) {
        // begin comes before the timer is armed. When the timer fires it cancels the GCancellable,
        // libsecret then completes with a cancellation error, and check reports that error as a
        // timeout because _timedOut is set.
        _impl->begin();
        // On the clock's shared timer queue: at start-up every account reads its keys at once,
        // and thousands of timers of the event loop's own cost a walk of a sorted list each.
        _timer->setCallback([this] {
            _timedOut = true;
            g_cancellable_cancel(_cancellable);
        });
        _timer->start(timeout);
    }
    PendingCall(const PendingCall&) = delete;
    PendingCall& operator=(const PendingCall&) = delete;
    // Drops the reference taken in onReady and the cancellable, then gives back this call's share
    // of the pump.
    ~PendingCall() {
        if (_result) g_object_unref(_result);
        g_object_unref(_cancellable);
        _impl->end();
    }

    GCancellable* cancellable() const { return _cancellable; }
    // Stops the timer so a late timeout cannot mark a finished call. It takes its own reference on
    // the result because the one passed in belongs to GLib. If the coroutine has not suspended
    // yet, there is no waiter, and await_ready later finds the result and skips suspending.
    static void onReady(GObject*, GAsyncResult* result, gpointer self) {
        auto* call = static_cast<PendingCall*>(self);
        call->_timer->stop();
        call->_result = G_ASYNC_RESULT(g_object_ref(result));
        if (auto waiter = std::exchange(call->_waiter, {})) waiter.resume();
    }

    // `co_await call.result()` suspends until the callback has delivered the result.
    struct ResultAwaiter {
        PendingCall& call;
        bool await_ready() const noexcept { return call._result != nullptr; }
        void await_suspend(std::coroutine_handle<> waiter) { call._waiter = waiter; }
        GAsyncResult* await_resume() const noexcept { return call._result; }
    };
    ResultAwaiter result() { return ResultAwaiter{*this}; }

    // Throws the call's failure, if any, with the service's text.
    void check(GError* error) const {
        if (!error) return;
        // The seconds are integer-divided: 60000 ms gives "60 s", and 500 ms gives "0 s".
        std::string text = _timedOut ? "Secret Service did not answer within " + std::to_string(_timeout.count() / 1000) + " s"
                                     : std::string(error->message ? error->message : "unknown error");
        g_error_free(error);
        throw std::runtime_error(text);
    }

private:
    std::shared_ptr<LibsecretSecretStorage::Impl> _impl;
    GCancellable* _cancellable;
    std::chrono::milliseconds _timeout;
    // Comes from the clock's shared queue. It is initialised before the constructor body runs, so
    // the body can set its callback.
    std::unique_ptr<Timer> _timer = SystemClock::instance().createTimer();
    bool _timedOut = false;
    GAsyncResult* _result = nullptr;
    std::coroutine_handle<> _waiter;
};

}  // namespace

LibsecretSecretStorage::LibsecretSecretStorage(std::string schemaName, std::chrono::milliseconds callTimeout)
    : _schemaName(std::move(schemaName)), _callTimeout(callTimeout), _impl(std::make_shared<Impl>(_schemaName)) {}

LibsecretSecretStorage::~LibsecretSecretStorage() = default;

QCoro::Task<std::optional<std::string>> LibsecretSecretStorage::read(SecretStorageConfiguration, std::string entryKey) {
    auto impl = _impl;  // the call may outlive this object
    // `call` lives in the coroutine frame and its address is passed to libsecret as user data. The
    // frame stays where it is while suspended, so onReady can reach it.
    PendingCall call(impl, _callTimeout);
    secret_password_lookup(&impl->schema, call.cancellable(), &PendingCall::onReady, &call, "key", entryKey.c_str(),
                           nullptr);
    GAsyncResult* result = co_await call.result();
    GError* error = nullptr;
    gchar* text = secret_password_lookup_finish(result, &error);
    call.check(error);
    // A null result with no error means no entry has this key.
    if (!text) co_return std::nullopt;
    std::string value(text);
    secret_password_free(text);
    co_return value;
}

QCoro::Task<void> LibsecretSecretStorage::write(SecretStorageConfiguration, std::string entryKey, std::string text) {
    auto impl = _impl;
    PendingCall call(impl, _callTimeout);
    // The label is what keyring managers show for the item; the "key" attribute is what lookups
    // match on.
    const std::string label = "Veltrane (" + entryKey + ")";
    secret_password_store(&impl->schema, SECRET_COLLECTION_DEFAULT, label.c_str(), text.c_str(), call.cancellable(),
                          &PendingCall::onReady, &call, "key", entryKey.c_str(), nullptr);
    GAsyncResult* result = co_await call.result();
    GError* error = nullptr;
    const gboolean stored = secret_password_store_finish(result, &error);
    call.check(error);
    if (!stored) throw std::runtime_error("Secret Service did not store the entry");
}

QCoro::Task<void> LibsecretSecretStorage::remove(SecretStorageConfiguration, std::string entryKey) {
    auto impl = _impl;
    PendingCall call(impl, _callTimeout);
    secret_password_clear(&impl->schema, call.cancellable(), &PendingCall::onReady, &call, "key", entryKey.c_str(),
                          nullptr);
    GAsyncResult* result = co_await call.result();
    GError* error = nullptr;
    // FALSE without an error means there was nothing to remove.
    secret_password_clear_finish(result, &error);
    call.check(error);
}

QCoro::Task<PlatformSecretStorage::Entries> LibsecretSecretStorage::readAll(SecretStorageConfiguration) {
    auto impl = _impl;
    PendingCall call(impl, _callTimeout);
    // An empty attribute table places no condition on attributes, so the search returns every item
    // of this schema.
    GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
    secret_service_search(nullptr, &impl->schema, attributes,
                          static_cast<SecretSearchFlags>(SECRET_SEARCH_ALL | SECRET_SEARCH_UNLOCK | SECRET_SEARCH_LOAD_SECRETS),
                          call.cancellable(), &PendingCall::onReady, &call);
    g_hash_table_unref(attributes);
    GAsyncResult* result = co_await call.result();
    GError* error = nullptr;
    GList* items = secret_service_search_finish(nullptr, result, &error);
    call.check(error);

    Entries entries;
    for (GList* node = items; node != nullptr; node = node->next) {
        auto* item = SECRET_ITEM(node->data);
        GHashTable* itemAttributes = secret_item_get_attributes(item);
        const auto* key = static_cast<const gchar*>(g_hash_table_lookup(itemAttributes, "key"));
        SecretValue* value = secret_item_get_secret(item);
        const gchar* text = value ? secret_value_get_text(value) : nullptr;
        // Items that lack a "key" attribute or whose secret is not text are skipped.
        if (key && text) entries.emplace_back(key, text);
        if (value) secret_value_unref(value);
        g_hash_table_unref(itemAttributes);
    }
    // Frees the list and unrefs each item that the search returned.
    g_list_free_full(items, g_object_unref);
    co_return entries;
}

}  // namespace veltrane
