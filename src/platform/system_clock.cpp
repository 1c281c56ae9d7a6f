#include "platform/system_clock.h"

#include <chrono>

#include <QTimer>

namespace veltrane {

namespace {

class QtTimer final : public Timer {
public:
    QtTimer() : _timer(new QTimer()) {
        _timer->setTimerType(Qt::PreciseTimer);
        QObject::connect(_timer, &QTimer::timeout, [this] { fire(); });
    }
    ~QtTimer() override {
        _timer->stop();
        // The owner may destroy us from inside our own timeout; let Qt finish delivering it.
        QObject::disconnect(_timer, nullptr, nullptr, nullptr);
        _timer->deleteLater();
    }
    void start(Duration delay) override {
        _timer->setSingleShot(true);
        _timer->start(toMs(delay));
    }
    void startPeriodic(Duration interval) override {
        _timer->setSingleShot(false);
        _timer->start(toMs(interval));
    }
    void stop() override { _timer->stop(); }
    bool isActive() const override { return _timer->isActive(); }

private:
    static std::chrono::milliseconds toMs(Duration d) {
        auto ms = std::chrono::ceil<std::chrono::milliseconds>(d);
        return ms.count() < 0 ? std::chrono::milliseconds(0) : ms;
    }
    QTimer* _timer;
};

}  // namespace

Timestamp SystemClock::now() const {
    return std::chrono::time_point_cast<std::chrono::microseconds>(std::chrono::system_clock::now());
}

std::unique_ptr<Timer> SystemClock::createTimer() { return std::make_unique<QtTimer>(); }

SystemClock& SystemClock::instance() {
    static SystemClock clock;
    return clock;
}

}  // namespace veltrane
