/*
 * Stands in for a CommandRunner: runner() hands out a callable that appends each executable and
 * argument list to calls() and returns whatever the scripted Answer gives, or nullopt when none is
 * set.
 */
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QCoro/QCoroTask>
#include <QStringList>

#include "platform/command_runner.h"

namespace veltrane::testing {

// Records every command and answers from a script instead of running anything.
class FakeCommandRunner {
public:
    struct Call {
        QString executable;
        QStringList arguments;
        QStringList all() const { return QStringList{executable} + arguments; }
    };
    using Answer = std::function<std::optional<QString>(const Call&)>;

    void answer(Answer a) { _answer = std::move(a); }
    // Every command answers this output (none: every command fails).
    void answerAll(std::optional<QString> output) {
        _answer = [output](const Call&) { return output; };
    }

    CommandRunner runner() {
        // The callable keeps this, so the fake must outlive every runner it hands out.
        return [this](QString executable, QStringList arguments) { return _run(this, executable, arguments); };
    }

    const std::vector<Call>& calls() const { return _calls; }

private:
    static QCoro::Task<std::optional<QString>> _run(FakeCommandRunner* self, QString executable, QStringList arguments) {
        self->_calls.push_back({executable, arguments});
        // The answer sees the call just recorded, so it can branch on executable or arguments.
        co_return self->_answer ? self->_answer(self->_calls.back()) : std::nullopt;
    }

    Answer _answer;
    std::vector<Call> _calls;
};

}  // namespace veltrane::testing
