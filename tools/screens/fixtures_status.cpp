#include "screen_fixtures.h"

namespace veltrane::screens {

// States of the status bar, update notice and settings screen.
std::vector<ScreenFixture> statusFixtures(Timestamp) {
    return {};
}

}  // namespace veltrane::screens
