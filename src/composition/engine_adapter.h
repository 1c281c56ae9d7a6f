#pragma once

#include <memory>

#include "domain/engine/limit_engine.h"
#include "runtime/limit_engine_port.h"

namespace veltrane {

// Bridges the runtime and the pure engine: gathers the trading rules of every symbol in play,
// converts the runtime's records and returns the engine's actions. Stateless; one instance
// serves every account.
class LimitEngineAdapter final : public LimitEnginePort {
public:
    explicit LimitEngineAdapter(std::shared_ptr<const LimitEngine> engine) : _engine(std::move(engine)) {}

    QCoro::Task<std::vector<EnforcementAction>> evaluate(runtime::AccountSnapshot snapshot) override;

    const LimitEngine& engine() const { return *_engine; }

private:
    std::shared_ptr<const LimitEngine> _engine;
};

}  // namespace veltrane
