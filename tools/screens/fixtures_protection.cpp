#include "screen_fixtures.h"

namespace veltrane::screens {

// States of the protection and API-keys sections.
std::vector<ScreenFixture> protectionFixtures(Timestamp) {
    return {};
}

}  // namespace veltrane::screens
