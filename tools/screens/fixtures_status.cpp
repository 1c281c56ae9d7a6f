/*
 * Builds the screen-state fixtures for the status bar, the update notice, banner and dialog, the
 * save-failure notice and the settings screen. Each fixture carries a name, a description, its
 * accounts, a window size, a flag that is true only for the settings states, and an optional
 * arrange step run on the stage. setUpdate feeds a running version and update info to the app's
 * update model. The save-failure states pair a step that follows a failed SaveHealth with one that
 * follows nothing again. rowsWide resizes the window until a settings row has an exact width.
 */
#include <chrono>
#include <memory>
#include <utility>

#include <QQuickItem>
#include <QQuickWindow>

#include "domain/ports/save_health.h"
#include "domain/messages/message_catalogue.h"
#include "screen_fixtures.h"
#include "ui/app/veltrane_app.h"

namespace veltrane::screens {

namespace {

using namespace std::chrono_literals;

Decimal d(const char* text) { return Decimal::fromString(text); }

// A connected account with keys, limits of 10000 and 2500, and a last answer two seconds before
// now.
AccountView account(const char* id, const char* label, Timestamp now) {
    AccountView v;
    v.id = id;
    v.label = label;
    v.hasCredentials = true;
    v.isDemo = false;
    v.connection = ConnectionState::connected;
    v.limits.maxPositionValue = d("10000");
    v.limits.maxEntryValue = d("2500");
    v.equity = d("15234.56");
    v.lastSyncAt = now - 2s;
    return v;
}

// The notional is taken as given rather than computed: 0.1 × 60000 = 6000, yet "2400" and "900"
// are also passed.
Position position(const char* symbol, const char* notional) {
    Position p;
    p.symbol = symbol;
    p.size = d("0.1");
    p.markPrice = d("60000");
    p.entryPrice = d("60000");
    p.notional = d(notional);
    return p;
}

// Depth-first search by object name, root first.
QQuickItem* findItem(QQuickItem* root, const QString& name) {
    if (!root) return nullptr;
    if (root->objectName() == name) return root;
    for (QQuickItem* child : root->childItems()) {
        if (QQuickItem* found = findItem(child, name)) return found;
    }
    return nullptr;
}

// Both values go to the app's update model, the running version first.
void setUpdate(ScreenStage& stage, const char* running, AppUpdateInfo info) {
    stage.app.update()->setRunningVersion(QString::fromLatin1(running));
    stage.app.update()->setInfo(std::move(info));
}

// Sizes the window so that the settings rows are exactly `rowWidth` wide, whatever the sidebar
// and the margins around the settings screen take.
void rowsWide(ScreenStage& stage, int rowWidth) {
    // At most four rounds, each measuring the first row found, resizing and waiting 60 ms; a row
    // at 470 that should be 460 narrows the window by 10, and after the fourth round the row may
    // still be off.
    for (int attempt = 0; attempt < 4; ++attempt) {
        QQuickItem* row = findItem(stage.window.contentItem(), QStringLiteral("settingsRow"));
        if (!row) return;
        const int off = rowWidth - qRound(row->width());
        if (off == 0) return;
        stage.window.resize(stage.window.width() + off, stage.window.height());
        stage.settle(60);
    }
}

}  // namespace

// States of the status bar, update notice and settings screen.
std::vector<ScreenFixture> statusFixtures(Timestamp now) {
    std::vector<ScreenFixture> out;

    // No accounts and no arrange step: the bar as it stands with nothing configured.
    out.push_back({"status-no-accounts", "status bar without accounts", {}, {1200, 800}, false, {}});

    {
        AccountView working = account("p1", "Bybit main", now);
        AccountView failing = account("p2", "Bybit scalp", now);
        failing.connection = ConnectionState::error;
        // The failure wraps an exchange error, with its code and text, and the endpoint path it
        // came from.
        setLastError(failing, Message(std::string(msg::connectFailed))
                                  .withMessage("failure", exchangeFailure(Message(std::string(msg::exchangeSecretMismatch))
                                                                              .withInteger("retCode", 10004)
                                                                              .withText("text", "error sign!"),
                                                                          "/v5/account/wallet-balance")));
        AccountView idle = account("p3", "Bybit swing", now);
        idle.connection = ConnectionState::disconnected;
        out.push_back({"status-partial", "protection partial: 1 of 3, one in error", {working, failing, idle},
                       {1200, 800}, false, {}});
    }
    {
        // A new account has never been answered: no equity, no time of a last answer; the other
        // is a demo one still connecting, not yet answered either.
        AccountView noKeys = account("k1", "New account", now);
        noKeys.hasCredentials = false;
        noKeys.connection = ConnectionState::disconnected;
        noKeys.isDemo = true;
        noKeys.equity.reset();
        noKeys.lastSyncAt.reset();
        AccountView connecting = account("k2", "Bybit demo", now);
        connecting.connection = ConnectionState::connecting;
        connecting.isDemo = true;
        connecting.equity.reset();
        connecting.lastSyncAt.reset();
        out.push_back({"status-no-keys", "nobody protecting, the first account without keys", {noKeys, connecting},
                       {1200, 800}, false, {}});
    }
    // Shared by most of the states that follow, some of which copy it and add positions.
    const std::vector<AccountView> twoProtecting = {account("a1", "Bybit main", now), account("a2", "Bybit hedge", now)};
    out.push_back({"status-protecting", "protection on, two accounts", twoProtecting, {1200, 800}, false, {}});
    out.push_back({"status-update-available", "update 1.10.0 available for 1.9.3", twoProtecting, {1200, 800}, false,
                   [](ScreenStage& s) { setUpdate(s, "1.9.3", {"1.10.0", "https://example.org/download", "", {}}); }});
    out.push_back({"status-update-narrow", "update entry and summary in a narrow window", twoProtecting, {720, 600},
                   false,
                   [](ScreenStage& s) { setUpdate(s, "1.9.3", {"1.10.0", "https://example.org/download", "", {}}); }});
    {
        // The notice follows a health of the rig's own: the rig's settings store keeps nothing
        // on disk and so never fails.
        const auto saveFailing = [](SaveFailure failure) {
            // The show step captures the shared pointer, so the SaveHealth lives as long as that
            // step; the second step follows nullptr so the notice lets go of it.
            auto health = std::make_shared<SaveHealth>();
            health->failed(failure, "rig");
            return std::pair{[health](ScreenStage& s) { s.app.saveNotice()->follow(health.get()); },
                             [](ScreenStage& s) { s.app.saveNotice()->follow(nullptr); }};
        };
        const auto diskFull = saveFailing(SaveFailure::diskFull);
        out.push_back({"status-save-failed", "changes cannot be saved: the disk is full", twoProtecting, {1200, 800},
                       false, diskFull.first, diskFull.second});
        const auto unreadable = saveFailing(SaveFailure::unreadableAtStart);
        out.push_back({"status-save-failed-narrow",
                       "the save notice (settings file unread at start) beside an update, at the smallest window size",
                       twoProtecting, {900, 700}, false,
                       [show = unreadable.first](ScreenStage& s) {
                           show(s);
                           setUpdate(s, "1.9.3", {"1.10.0", "https://example.org/download", "", {}});
                       },
                       unreadable.second});
    }
    out.push_back({"update-banner", "running 1.3.0 below the minimum 1.4: banner, no entry", twoProtecting,
                   {1200, 800}, false,
                   [](ScreenStage& s) { setUpdate(s, "1.3.0", {"1.6.2", "https://example.org/download", "1.4", {}}); }});
    out.push_back({"update-banner-narrow", "the banner in a narrow window", twoProtecting, {640, 700}, false,
                   [](ScreenStage& s) { setUpdate(s, "1.3.0", {"1.6.2", "https://example.org/download", "1.4", {}}); }});
    {
        std::vector<AccountView> withPositions = twoProtecting;
        // Three positions over the two accounts, to match the dialog's count in the description.
        withPositions[0].positions = {position("BTCUSDT", "6000"), position("ETHUSDT", "2400")};
        withPositions[1].positions = {position("SOLUSDT", "900")};
        out.push_back({"update-dialog", "update dialog with 3 open positions and notes", withPositions, {1200, 800},
                       false, [](ScreenStage& s) {
                           setUpdate(s, "1.9.3",
                                     {"1.10.0", "https://example.org/download", "",
                                      "Faster reconnects after sleep.\nThe journal keeps 500 events per account."});
                           // Called after setUpdate, with the info already in place.
                           s.app.update()->requestUpdate();
                       }});
        std::vector<AccountView> onePosition = twoProtecting;
        onePosition[1].positions = {position("SOLUSDT", "900")};
        out.push_back({"update-dialog-one", "update dialog with one open position, no notes", onePosition, {1200, 800},
                       false, [](ScreenStage& s) {
                           setUpdate(s, "1.9.3", {"1.10.0", "https://example.org/download", "", {}});
                           s.app.update()->requestUpdate();
                       }});
    }
    out.push_back({"update-dialog-plain", "update dialog without positions or notes", twoProtecting, {1200, 800}, false,
                   [](ScreenStage& s) {
                       // Notes given as an empty string here, where the other states pass {}.
                       setUpdate(s, "1.9.3", {"1.10.0", "https://example.org/download", "", ""});
                       s.app.update()->requestUpdate();
                   }});

    out.push_back({"settings", "settings screen", twoProtecting, {1200, 800}, true, {}});
    // 460 and 459 sit on either side of the layout switch in the settings rows.
    out.push_back({"settings-row-460", "settings rows exactly 460 wide: side by side", twoProtecting, {700, 800}, true,
                   [](ScreenStage& s) { rowsWide(s, 460); }});
    out.push_back({"settings-row-459", "settings rows 459 wide: controls below their titles", twoProtecting, {700, 800},
                   true, [](ScreenStage& s) { rowsWide(s, 459); }});
    out.push_back({"settings-autostart-unavailable", "launch at login not available on this system", twoProtecting,
                   {1200, 800}, true, [](ScreenStage& s) { s.setAutostartAvailable(false); }});
    const auto openLanguageList = [](ScreenStage& s) {
        if (QQuickItem* picker = findItem(s.window.contentItem(), QStringLiteral("languagePicker"))) {
            // Makes the picker's popup visible by setting its property; the popup is used without
            // a null check.
            picker->property("popup").value<QObject*>()->setProperty("visible", true);
        }
    };
    out.push_back({"settings-language-list", "the language list open", twoProtecting, {1200, 900}, true,
                   openLanguageList});
    out.push_back({"settings-language-list-800", "the language list open in a window 800 high", twoProtecting,
                   {1200, 800}, true, openLanguageList});
    return out;
}

}  // namespace veltrane::screens
