/*
 * Registers the embedded resource bundle with Qt once, however often ensureLoaded is called.
 */
#include "asset_paths.h"

#include <QtGlobal>

static void initVeltraneAssets() { Q_INIT_RESOURCE(veltrane_assets); }

namespace veltrane::assets {

void ensureLoaded() {
    static const bool done = [] {
        initVeltraneAssets();
        return true;
    }();
    (void)done;
}

}  // namespace veltrane::assets
