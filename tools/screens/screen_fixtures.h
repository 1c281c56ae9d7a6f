#pragma once

#include <vector>

#include <QSize>
#include <QString>

#include "app_state/account_view.h"
#include "domain/models/timestamp.h"

namespace veltrane::screens {

// One screen state the rig renders: the accounts the registry would publish, the window size and
// the workspace section shown.
struct ScreenFixture {
    QString name;
    QString description;
    std::vector<AccountView> accounts;
    QSize size{1200, 800};
    bool settingsSection = false;
};

// Every screen state, its times relative to `now` (so "stale" stays stale).
std::vector<ScreenFixture> screenFixtures(Timestamp now);

}  // namespace veltrane::screens
