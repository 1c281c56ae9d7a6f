#include "platform/shell_tasks.h"

#include <exception>

namespace veltrane::shell {

namespace {

QCoro::Task<void> guarded(const QLoggingCategory& category, QCoro::Task<void> task, QString what) {
    try {
        co_await std::move(task);
    } catch (const std::exception& e) {
        qCWarning(category).noquote() << what + QString::fromUtf8(e.what());
    } catch (...) {
        qCWarning(category).noquote() << what + QStringLiteral("неизвестная ошибка");
    }
}

}  // namespace

void runDetached(const QLoggingCategory& category, QCoro::Task<void> task, QString what) {
    // Dropping the returned task leaves the coroutine running until it completes.
    (void)guarded(category, std::move(task), std::move(what));
}

}  // namespace veltrane::shell
