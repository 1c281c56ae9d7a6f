#include "composition/composition_scope.h"

#include <QDesktopServices>
#include <QUrl>

#include "platform/noop_append_only_log.h"

namespace veltrane {

SlotNotSupplied::SlotNotSupplied(const std::string& slotName)
    : std::logic_error(slotName +
                       " не подставлен. Подставьте этот сервис в корне композиции (main) до того, "
                       "как приложение его прочитает.") {}

namespace {

QCoro::Task<bool> passThroughAutostart(bool wanted) { co_return wanted; }
QCoro::Task<void> ignoreMinimizeToTray(bool) { co_return; }
QCoro::Task<void> openExternally(std::string url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
    co_return;
}

}  // namespace

CompositionScope::CompositionScope()
    : enforcementLog("enforcementLog", [] { return std::make_unique<NoopAppendOnlyLog>(); }),
      runtimeConfig("runtimeConfig", [] { return std::make_unique<const RuntimeConfig>(); }),
      autostartHook("autostartHook", passThroughAutostart),
      minimizeToTrayHook("minimizeToTrayHook", ignoreMinimizeToTray),
      urlOpener("urlOpener", openExternally) {}

}  // namespace veltrane
