#pragma once

#include <functional>
#include <vector>

#include <QSize>
#include <QString>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"

class QQuickWindow;

namespace veltrane::ui {
class VeltraneApp;
}

namespace veltrane::screens {

// What a fixture may touch to bring the screen into its state after the accounts are applied and
// the window is sized: open a dialog or a menu, focus a field, type into it.
struct ScreenStage {
    QQuickWindow& window;
    ui::VeltraneApp& app;
    // Runs the event loop for `ms` (lets a resize or an opened popup settle).
    std::function<void(int ms)> settle;
    // Makes launching at login work or fail on the rig's pretend system (reset for each state).
    std::function<void(bool available)> setAutostartAvailable;
};

// One screen state the rig renders: the accounts the registry would publish, the window size and
// the workspace section shown.
struct ScreenFixture {
    QString name;
    QString description;
    std::vector<AccountView> accounts;
    QSize size{1200, 800};
    bool settingsSection = false;
    // Runs after the accounts are applied and the window is sized; empty for a plain state.
    std::function<void(ScreenStage&)> arrange;
    // Runs after the screen is grabbed, to take away what arrange added; empty when nothing.
    std::function<void(ScreenStage&)> teardown;
};

// Sets the account's last error as the runtime does: the message as data and its stored Russian
// sentence beside it.
void setLastError(AccountView& view, Message message);
// An adapter failure as the runtime receives it: the exchange's answer inside, the request path
// beside.
Message exchangeFailure(Message error, const char* path);

// Every screen state, its times relative to `now` (so "stale" stays stale).
std::vector<ScreenFixture> screenFixtures(Timestamp now);

// The states of each area of the interface, each in its own file; screenFixtures joins them.
std::vector<ScreenFixture> workspaceFixtures(Timestamp now);
std::vector<ScreenFixture> protectionFixtures(Timestamp now);
std::vector<ScreenFixture> statusFixtures(Timestamp now);

}  // namespace veltrane::screens
