/*
 * Builds the screen-state fixtures for the protection and API-keys sections of an account card.
 * Each arrange step made by hosted compiles a small QML host around a card model of its own for
 * "acc-main". It lays the host over the window's content, lets it settle and then optionally types
 * into fields, presses controls or swaps in command stubs. removeHost, given to every fixture
 * beside its arrange step, detaches the card and deletes the host. NeverEnding keeps operations
 * busy, while EnginePreview answers previews with the real LimitEngine. The account builders
 * derive each state's AccountView from the moment `now`.
 */
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include "async/deferred.h"
#include "domain/engine/limit_engine.h"
#include "domain/messages/key_messages.h"
#include "runtime/account_commands.h"
#include "domain/messages/message_catalogue.h"
#include "screen_fixtures.h"
#include "ui/app/veltrane_app.h"
#include "ui/models/account_list_model.h"
#include "ui/screens/card/account_card_model.h"

namespace veltrane::screens {

namespace {

// Object name given to the host item; host, item and removeHost find it through this name under
// the window's content item.
constexpr const char* kHostName = "protectionScreenHost";

// The card's two sections on the window, over whatever the workspace shows, as the card will
// place them: a column of the given width.
constexpr const char* kHostQml = R"(
import QtQuick
import QtQuick.Controls.Basic
import Veltrane.Ui
Rectangle {
    id: host
    required property AccountCardModel card
    property bool showProtection: true
    property bool showKeys: false
    property int sectionWidth: 560
    color: Theme.background
    Flickable {
        id: scroll
        anchors.fill: parent
        contentHeight: column.height + 48
        Column {
            id: column
            x: 24
            y: 24
            width: host.sectionWidth
            spacing: 16
            ProtectionSection {
                visible: host.showProtection
                width: column.width
                editor: host.card.protection
            }
            ApiKeysSection {
                visible: host.showKeys
                width: column.width
                editor: host.card.keys
                scrollArea: scroll
            }
        }
    }
}
)";

// Depth-first search that tests the root before its children, in childItems order; a null root
// yields null.
QQuickItem* find(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = find(child, name)) return found;
    }
    return nullptr;
}

// item searches only inside the host, so same-named items in the workspace beneath never match;
// with no host it yields null, which its callers check.
QQuickItem* host(ScreenStage& stage) { return find(stage.window.contentItem(), QString::fromLatin1(kHostName)); }
QQuickItem* item(ScreenStage& stage, const char* name) { return find(host(stage), QString::fromLatin1(name)); }

// Lets bindings, layouts and the short open/close animations finish.
void settle(int ms = 40) {
    // A nested event loop keeps timers, bindings and animations running for `ms`; a plain sleep
    // would block them.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Commands whose operations never finish: the keys section stays busy for its picture.
class NeverEnding final : public AccountCommands {
public:
    // addAccount completes at once with an empty string; every other operation waits on _wait and
    // never finishes.
    QCoro::Task<std::string> addAccount(std::string, std::string) override { co_return std::string(); }
    QCoro::Task<void> removeAccount(std::string) override { return _wait(); }
    QCoro::Task<void> renameAccount(std::string, std::string) override { return _wait(); }
    QCoro::Task<void> reorderAccounts(std::vector<std::string>) override { return _wait(); }
    QCoro::Task<void> saveCredentials(std::string, std::string, std::string, bool) override { return _wait(); }
    QCoro::Task<void> clearCredentials(std::string) override { return _wait(); }
    QCoro::Task<void> reconnect(std::string) override { return _wait(); }
    QCoro::Task<void> updateLimits(std::string, RiskLimits) override { return _wait(); }
    QCoro::Task<void> changeSite(std::string, ExchangeSite) override { return _wait(); }
    QCoro::Task<void> takeBreak(std::string, day::BreakLength) override { return _wait(); }
    // Never reaches co_return, because _wait never resumes.
    QCoro::Task<LimitsPreview> previewLimits(std::string, RiskLimits) override {
        co_await _wait();
        co_return LimitsPreview{};
    }

private:
    QCoro::Task<void> _wait() {
        // The coroutine holds its own copy of the shared pointer, so the Deferred outlives a
        // suspended wait; nothing here resolves it, so every wait stays suspended.
        auto never = _never;
        co_await never->wait();
    }
    std::shared_ptr<async::Deferred<bool>> _never = std::make_shared<async::Deferred<bool>>();
};

// Commands that answer previewLimits as the guard does, with the program's engine over the
// account's picture (every symbol traded in steps of 0.001), so the cut warning shows real lines.
class EnginePreview final : public AccountCommands {
public:
    // The view is copied once, so later changes to the account's view do not reach the preview.
    explicit EnginePreview(AccountView view) : _view(std::move(view)) {}
    QCoro::Task<std::string> addAccount(std::string, std::string) override { co_return std::string(); }
    QCoro::Task<void> removeAccount(std::string) override { co_return; }
    QCoro::Task<void> renameAccount(std::string, std::string) override { co_return; }
    QCoro::Task<void> reorderAccounts(std::vector<std::string>) override { co_return; }
    QCoro::Task<void> saveCredentials(std::string, std::string, std::string, bool) override { co_return; }
    QCoro::Task<void> clearCredentials(std::string) override { co_return; }
    QCoro::Task<void> reconnect(std::string) override { co_return; }
    QCoro::Task<void> updateLimits(std::string, RiskLimits) override { co_return; }
    QCoro::Task<void> changeSite(std::string, ExchangeSite) override { co_return; }
    QCoro::Task<void> takeBreak(std::string, day::BreakLength) override { co_return; }
    // The snapshot pairs the draft limits with the copied positions and orders.
    QCoro::Task<LimitsPreview> previewLimits(std::string, RiskLimits limits) override {
        EngineSnapshot snapshot;
        snapshot.limits = limits;
        snapshot.positions = _view.positions;
        snapshot.openOrders = _view.openOrders;
        // Registers an instrument for each traded symbol; a symbol seen twice is written again
        // with the same values.
        auto list = [&snapshot](const std::string& symbol) {
            snapshot.instruments[symbol] = Instrument{symbol, Decimal::fromString("0.001"),
                                                      Decimal::fromString("0.001"), Decimal::fromString("0.1")};
        };
        for (const Position& p : _view.positions) list(p.symbol);
        for (const OpenOrder& o : _view.openOrders) list(o.symbol);
        const LimitEngine engine(Decimal::fromString("0.005"));
        // The smallest order value starts unset and is filled only from positions below.
        LimitsPreview preview{engine.decide(snapshot).actions, std::nullopt};
        // Every symbol trades in steps of 0.001 at the price its leg or order shows.
        for (const Position& p : _view.positions) {
            // With mainAccount, BTCUSDT marked at 7000 gives 7 and ETHUSDT at 6500 gives 6.5, so
            // 6.5 is kept; orders do not count, and with no positions the value stays unset.
            const Decimal value = Decimal::fromString("0.001") * p.markPrice;
            if (value.isPositive() && (!preview.smallestOrderValue || value < *preview.smallestOrderValue)) {
                preview.smallestOrderValue = value;
            }
        }
        co_return preview;
    }

private:
    AccountView _view;
};

// Fed to the host's showProtection, showKeys and sectionWidth properties.
struct HostOptions {
    bool protection = true;
    bool keys = false;
    int width = 560;
};

// Options and `then` are captured by value; with no QML engine or no "acc-main" view the closure
// returns without a host and `then` is not run.
std::function<void(ScreenStage&)> hosted(HostOptions options, std::function<void(ScreenStage&)> then = {}) {
    return [options, then](ScreenStage& stage) {
        QQmlEngine* engine = qmlEngine(&stage.window);
        if (!engine) return;
        QQmlComponent component(engine);
        component.setData(kHostQml, QUrl(QStringLiteral("qrc:/screens/ProtectionHost.qml")));
        // A card of its own for the host, so that what a state does on it (a draft, a running
        // operation, the cut warning) stays off the workspace's card behind it and ends with it.
        const AccountView* view = stage.app.accounts()->viewOf(QStringLiteral("acc-main"));
        if (!view) return;
        // Allocated raw and marked as owned by C++ so QML's collector never deletes it; it is
        // freed either in the failure branch below or with its parent item.
        auto* card = new ui::AccountCardModel(QStringLiteral("acc-main"));
        QQmlEngine::setObjectOwnership(card, QQmlEngine::CppOwnership);
        card->setLanguage(stage.app.language());
        // The application's clock, which stands still at the run's moment: a state rendered late
        // in a long run must not turn stale on the computer's clock.
        ui::AccountListModel* list = stage.app.accounts();
        // The context is read through the list each time it is asked for, not copied now.
        card->setContext([list] { return list->protectionContext(); });
        card->takeView(view, nullptr);
        QVariantMap initial{{QStringLiteral("card"), QVariant::fromValue(static_cast<QObject*>(card))},
                            {QStringLiteral("showProtection"), options.protection},
                            {QStringLiteral("showKeys"), options.keys},
                            {QStringLiteral("sectionWidth"), options.width}};
        // Creating with initial properties sets the required `card` before the component
        // completes.
        QObject* made = component.createWithInitialProperties(initial);
        auto* item = qobject_cast<QQuickItem*>(made);
        // On failure the QML error is logged, and both the created object and the card are
        // deleted; the state then shows only the workspace.
        if (!item) {
            qWarning("protection screens: %s", qPrintable(component.errorString()));
            delete made;
            delete card;
            return;
        }
        // Parented to the host, so deleting the host also deletes the card, and removeHost finds
        // it as a direct child.
        card->setParent(item);
        item->setObjectName(QString::fromLatin1(kHostName));
        item->setParentItem(stage.window.contentItem());
        // The high z draws the host above the workspace items; its size is set once, so a later
        // window resize does not follow.
        item->setZ(1000);
        item->setSize(stage.window.contentItem()->size());
        // The wait comes before `then` so that the fields and bindings exist when they are typed
        // into.
        settle();
        if (then) then(stage);
    };
}

void removeHost(ScreenStage& stage) {
    if (QQuickItem* h = host(stage)) {
        // The host's card lets go of the account's view, which the next state replaces, and goes
        // with the host (an unapplied edit of one state must not show up in the next).
        if (auto* card = h->findChild<ui::AccountCardModel*>(QString(), Qt::FindDirectChildrenOnly)) {
            card->takeView(nullptr, nullptr);
        }
        // Hidden at once because deleteLater acts only when the event loop runs again.
        h->setVisible(false);
        h->deleteLater();
    }
}

// With size 1, the mark price and the notional are equal: "7000" gives both 7000.
Position position(const char* symbol, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.size = 1;
    p.markPrice = Decimal::fromString(notional);
    p.notional = Decimal::fromString(notional);
    p.leverage = 10;
    return p;
}

// Every order is a BTCUSDT limit buy; only id, qty and price vary.
OpenOrder order(const char* id, const char* qty, const char* price) {
    OpenOrder o;
    o.orderId = id;
    o.symbol = "BTCUSDT";
    o.side = OrderSide::buy;
    o.qty = Decimal::fromString(qty);
    o.price = Decimal::fromString(price);
    o.type = OrderType::limit;
    return o;
}

// An account the exchange answered two seconds before the state's moment: its limits are in force
// and the usage below them is read from live positions.
AccountView mainAccount(Timestamp now) {
    AccountView v;
    v.id = "acc-main";
    v.label = "Main";
    v.isDemo = false;
    v.hasCredentials = true;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = "10000"_d;
    v.limits.maxEntryValue = "2500"_d;
    v.equity = "15230.55"_d;
    v.positions = {position("BTCUSDT", "7000"), position("ETHUSDT", "6500")};
    v.lastSyncAt = now - std::chrono::seconds(2);
    return v;
}

// No keys, no positions and no last answer, paused for missing credentials.
AccountView withoutKeys(Timestamp now) {
    AccountView v = mainAccount(now);
    v.hasCredentials = false;
    v.connection = ConnectionState::disconnected;
    v.positions.clear();
    v.pausedBy = AccountPauseReason::noCredentials;
    v.lastSyncAt.reset();
    return v;
}

// Sets the text property directly; a missing field is ignored, but the wait still runs.
void setText(ScreenStage& stage, const char* field, const char* text) {
    if (QQuickItem* f = item(stage, field)) f->setProperty("text", QString::fromUtf8(text));
    settle();
}

// Apply as the user presses it, over a guard that answers what the draft would do.
void applyOverEngine(ScreenStage& stage) {
    QQuickItem* s = item(stage, "protectionSection");
    auto* editor = s ? qobject_cast<ui::ProtectionEditor*>(qvariant_cast<QObject*>(s->property("editor"))) : nullptr;
    const AccountView* view = stage.app.accounts()->viewOf(QStringLiteral("acc-main"));
    if (!editor || !view) return;
    // Static so that the commands outlive this call while the editor keeps a raw pointer to them;
    // each call replaces the previous instance.
    static std::unique_ptr<EnginePreview> preview;
    preview = std::make_unique<EnginePreview>(*view);
    editor->setCommands(preview.get());
    editor->apply();
    // The longer wait lets the preview coroutine finish and the warning appear.
    settle(200);
}

void openKeys(ScreenStage& stage) {
    if (QQuickItem* s = item(stage, "apiKeysSection")) s->setProperty("expanded", true);
    // The wait covers the section's expand animation.
    settle(300);
}

// A connected account with a daily loss limit of 500 USDT whose day stands at `today` (none:
// unknown for three minutes), measured a moment ago.
AccountView withDay(Timestamp now, std::optional<const char*> today) {
    AccountView v = mainAccount(now);
    v.limits.maxDailyLoss = "500"_d;
    if (today) {
        v.dayFigure = DayFigure{Decimal::fromString(*today), now - std::chrono::seconds(4), std::nullopt};
    } else {
        v.dayFigure = DayFigure{std::nullopt, now - std::chrono::minutes(9), now - std::chrono::minutes(3)};
    }
    return v;
}

// Held to exits since a while ago, until `end`.
AccountView restricted(Timestamp now, day::Reason reason, Timestamp end, const char* today) {
    // The restriction starts 47 minutes before now, with an empty map of leg sizes.
    AccountView v = withDay(now, today);
    day::Restriction r;
    r.reason = reason;
    r.start = now - std::chrono::minutes(47);
    r.end = end;
    r.legSizes = std::map<std::string, Decimal>{};
    v.day.restriction = r;
    return v;
}

void openBreakDialog(ScreenStage& stage) {
    // Emits the button's clicked signal through the meta-object, as a press would.
    if (QQuickItem* b = item(stage, "takeBreakButton")) QMetaObject::invokeMethod(b, "clicked");
    settle(300);
}

}  // namespace

// States of the protection and API-keys sections.
std::vector<ScreenFixture> protectionFixtures(Timestamp now) {
    // Every state here uses the 620 by 900 window; the add helper pairs each arrange step with
    // removeHost.
    const QSize size{620, 900};
    const HostOptions protection{true, false, 560};
    const HostOptions keys{false, true, 560};
    std::vector<ScreenFixture> out;
    auto add = [&](const char* name, const char* description, std::vector<AccountView> accounts, QSize s,
                   std::function<void(ScreenStage&)> arrange) {
        out.push_back(ScreenFixture{QString::fromLatin1(name), QString::fromLatin1(description), std::move(accounts), s,
                                    false, std::move(arrange), removeHost});
    };

    add("protection-clean", "protection section, applied limits, worst usage", {mainAccount(now)}, size, hosted(protection));
    add("protection-dirty", "protection section with an unapplied position limit", {mainAccount(now)}, size,
        hosted(protection, [](ScreenStage& stage) { setText(stage, "positionLimitField", "12000"); }));
    add("protection-blocked", "protection section of an account without keys", {withoutKeys(now)}, size,
        hosted(protection));
    // The widths 519 and 520 sit on either side of the switch from stacked fields to side-by-side
    // fields.
    add("protection-519", "protection section 519 wide: fields stacked", {mainAccount(now)}, size,
        hosted(HostOptions{true, false, 519}));
    add("protection-520", "protection section 520 wide: fields side by side", {mainAccount(now)}, size,
        hosted(HostOptions{true, false, 520}));
    add("cut-warning", "cut warning: two positions, about 3 500.00 USDT", {mainAccount(now)}, size,
        hosted(protection, [](ScreenStage& stage) {
            // 5000 against the 13500 held in positions.
            setText(stage, "positionLimitField", "5000");
            applyOverEngine(stage);
        }));
    AccountView withOrders = mainAccount(now);
    // As qty × price, the orders come to 0.05 × 64000 = 3200 and 1 × 3100 = 3100, each above the
    // 2000 entry limit typed below.
    withOrders.openOrders = {order("o-1", "0.05", "64000"), order("o-2", "1", "3100")};
    add("cut-warning-orders", "cut warning with orders over the entry limit", {withOrders}, size,
        hosted(protection, [](ScreenStage& stage) {
            setText(stage, "positionLimitField", "5000");
            setText(stage, "entryLimitField", "2000");
            applyOverEngine(stage);
        }));

    add("limit-low", "a limit below any order: the field's warning and the second confirmation", {mainAccount(now)},
        size, hosted(protection, [](ScreenStage& stage) {
            setText(stage, "entryLimitField", "0.5");
            applyOverEngine(stage);
        }));
    // Only typed, never applied, so the refusal shows in the field alone.
    add("limit-below-smallest", "a limit below the smallest accepted: refused in the field", {mainAccount(now)}, size,
        hosted(protection, [](ScreenStage& stage) { setText(stage, "entryLimitField", "0.0000000000001"); }));
    // The day against its loss limit, and the account held to exits.
    add("day-gauge-0", "daily loss limit, the day in profit: gauge at 0 %", {withDay(now, "45.20")}, size,
        hosted(protection));
    // 312.40 / 500 = 62.48 %, shown as 62; the next state's 425 / 500 is exactly 85 %.
    add("day-gauge-62", "daily loss limit, the day at -312.40 of 500: gauge at 62 %", {withDay(now, "-312.40")}, size,
        hosted(protection));
    add("day-gauge-85", "daily loss limit, the day at -425.00 of 500: gauge at 85 %", {withDay(now, "-425")}, size,
        hosted(protection));
    add("day-gauge-unknown", "daily loss limit, the day's result unknown for three minutes", {withDay(now, std::nullopt)},
        size, hosted(protection));
    // The next reset both ends the loss restriction and holds back the pending limits in the
    // restricted-pending state.
    const Timestamp reset = day::nextReset(now);
    add("restricted-loss", "restricted by the daily loss limit until the reset", {restricted(now, day::Reason::dailyLoss, reset, "-512.30")},
        size, hosted(protection));
    add("restricted-break", "restricted by a break of 1 h", {restricted(now, day::Reason::takeBreak, now + std::chrono::minutes(53) + std::chrono::seconds(30), "-120")},
        size, hosted(protection));
    {
        AccountView v = restricted(now, day::Reason::dailyLoss, reset, "-512.30");
        RiskLimits wish = v.limits;
        // The wish loosens the position limit from 10000 to 20000 and the daily loss from 500 to
        // 800, not before the reset.
        wish.maxPositionValue = "20000"_d;
        wish.maxDailyLoss = "800"_d;
        v.day.pendingLimits = wish;
        v.day.pendingNotBefore = reset;
        add("restricted-pending", "restricted, a loosening waiting for the reset: fields show the wish and what acts",
            {v}, size, hosted(protection));
    }
    add("restricted-loosening-draft", "restricted, a looser position limit typed: Apply will queue it",
        {restricted(now, day::Reason::dailyLoss, reset, "-512.30")}, size,
        hosted(protection, [](ScreenStage& stage) { setText(stage, "positionLimitField", "15000"); }));
    add("break-dialog", "Take a break: the three lengths and the warning that it cannot be undone",
        {withDay(now, "-120")}, size, hosted(protection, openBreakDialog));
    add("keys-closed", "API keys, stored, closed", {mainAccount(now)}, size, hosted(keys));
    add("keys-open-empty", "API keys of a new account: open, not configured", {withoutKeys(now)}, size, hosted(keys));
    add("keys-open-stored", "API keys stored: open, hint bullets", {mainAccount(now)}, size, hosted(keys, openKeys));
    add("keys-busy", "API keys while a connection test runs", {mainAccount(now)}, size,
        hosted(keys, [](ScreenStage& stage) {
            openKeys(stage);
            // Static so that the editor's pointer stays valid after the lambda returns;
            // testConnection then stays busy, which is the state pictured.
            static NeverEnding never;
            if (QQuickItem* s = item(stage, "apiKeysSection")) {
                auto* editor = qobject_cast<ui::ApiKeysEditor*>(qvariant_cast<QObject*>(s->property("editor")));
                if (editor) {
                    editor->setCommands(&never);
                    editor->testConnection(QString(), QString(), false);
                }
            }
            settle();
        }));
    AccountView refused = mainAccount(now);
    refused.connection = ConnectionState::error;
    // The connect failure carries a nested failure message with an HTTP status and its text.
    setLastError(refused, Message(std::string(msg::connectFailed))
                              .withMessage("failure", Message(std::string(msg::exchangeSiteRefusesAddress))
                                                          .withInteger("httpStatus", 403)
                                                          .withText("text", "Forbidden")));
    add("keys-failed", "API keys failed: error note", {refused}, size, hosted(keys, openKeys));
    AccountView readOnly = mainAccount(now);
    readOnly.connection = ConnectionState::error;
    setLastError(readOnly, Message(std::string(msg::connectFailed))
                               .withMessage("failure", Message(std::string(msg::keysReadOnly))));
    add("keys-read-only", "API keys refused: a read-only key, with advice", {readOnly}, size, hosted(keys, openKeys));
    AccountView guarded = mainAccount(now);
    guarded.connection = ConnectionState::error;
    setLastError(guarded, Message(std::string(msg::connectFailed))
                              .withMessage("failure", Message(std::string(msg::keysAccountGuarded)).withText("label", "Main")));
    add("keys-account-guarded", "API keys refused: the exchange account has a card already", {guarded}, size,
        hosted(keys, openKeys));
    add("keys-site-open", "API keys with the site list open", {mainAccount(now)}, size,
        hosted(keys, [](ScreenStage& stage) {
            openKeys(stage);
            if (QQuickItem* combo = item(stage, "siteSelector")) {
                QObject* popup = qvariant_cast<QObject*>(combo->property("popup"));
                // The popup is opened through its open method rather than by a click.
                if (popup) QMetaObject::invokeMethod(popup, "open");
            }
            settle();
        }));
    AccountView other = mainAccount(now);
    add("keys-site-other", "API keys: an other address refused", {other}, size,
        hosted(keys, [](ScreenStage& stage) {
            openKeys(stage);
            if (QQuickItem* combo = item(stage, "siteSelector")) {
                // Picks the last entry of the site list, emitted as `activated` the way a user's
                // choice is.
                const int last = combo->property("count").toInt() - 1;
                QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, last));
            }
            settle();
            setText(stage, "otherRestField", "http://example.com");
            setText(stage, "otherStreamField", "ws://stream.example.com");
            if (QQuickItem* s = item(stage, "apiKeysSection")) {
                auto* editor = qobject_cast<ui::ApiKeysEditor*>(qvariant_cast<QObject*>(s->property("editor")));
                // Besides typing the addresses, the editor is also given them directly, so its
                // choice matches the fields.
                if (editor) editor->chooseOtherSite(QStringLiteral("http://example.com"), QStringLiteral("ws://stream.example.com"));
            }
            settle();
        }));
    return out;
}

}  // namespace veltrane::screens
