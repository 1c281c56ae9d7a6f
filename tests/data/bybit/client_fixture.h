#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <source_location>
#include <vector>

#include <gtest/gtest.h>

#include "data/bybit/bybit_exchange_client.h"
#include "support/await_task.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/virtual_clock.h"

namespace veltrane::testing {

// While a test waits on a client talking to the fake exchange, moves the virtual clock the way
// real time would: a short wait (a retry pause) passes at once; a request the fake holds
// unanswered times out once every request the client still has in flight is such a held one
// (so no answer that is on its way can be timed out by a jump of the clock).
class ExchangeTime {
public:
    ExchangeTime(VirtualClock& clock, FakeBybit& fake, std::function<const BybitRestClient*()> rest,
                 Duration requestTimeout)
        : _clock(clock),
          _fake(fake),
          _rest(std::move(rest)),
          _requestTimeout(requestTimeout),
          _timedOut(fake.requestsHeld()) {}

    std::function<void()> driver(Duration* advanced = nullptr) {
        return [this, advanced] { _turn(advanced); };
    }

private:
    void _turn(Duration* advanced) {
        const BybitRestClient* rest = _rest();
        const int held = _fake.requestsHeld() - _timedOut;
        if (rest && held > 0 && rest->requestsInFlight() == static_cast<std::size_t>(held)) {
            _timedOut += held;
            if (advanced) *advanced += _requestTimeout;
            _clock.advance(_requestTimeout);
            return;
        }
        _clock.advanceToNextDueWithin(std::chrono::seconds(1), advanced);
    }

    VirtualClock& _clock;
    FakeBybit& _fake;
    std::function<const BybitRestClient*()> _rest;
    Duration _requestTimeout;
    int _timedOut;  // held requests already timed out (or held before this driver began)
};

// A BybitExchangeClient pointed at a fake exchange on 127.0.0.1 that shares the client's
// virtual clock, with everything the client publishes recorded.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(fake.start());
        BybitSettings settings;
        settings.endpoints = BybitEndpoints::local(fake.restOrigin(), fake.wsUrl());
        client = std::make_unique<BybitExchangeClient>(clock, settings);
        QObject::connect(client.get(), &ExchangeClient::connectionStateChanges,
                         [this](ConnectionState s) { states.push_back(s); });
        QObject::connect(client.get(), &ExchangeClient::positionUpdates,
                         [this](const std::vector<Position>& p) { positionLists.push_back(p); });
        QObject::connect(client.get(), &ExchangeClient::orderUpdates,
                         [this](const std::vector<OpenOrder>& o) { orderLists.push_back(o); });
    }

    ExchangeCredentials keys(bool demo = false) const { return {fake.apiKey, fake.apiSecret, demo}; }

    // The task's result (or what it threw), with the clock moved as ExchangeTime does; the
    // virtual time that passed is added to `*waited`.
    template <typename T>
    T run(QCoro::Task<T> task, Duration* waited = nullptr,
          std::source_location where = std::source_location::current()) {
        WaitOptions options;
        options.deadline = std::chrono::seconds(15);
        options.eachTurn = time.driver(waited);
        return awaitTask(std::move(task), options, where);
    }

    // Keys set and maps filled from the fake, without opening the stream.
    void loadWithoutStream() {
        client->rest().setCredentials(keys());
        run(client->fetchPositions());
        run(client->fetchOpenOrders());
        fake.clearRequests();
    }

    static FakeBybit::Json positionRow(const std::string& symbol, int idx, const std::string& side,
                                       const std::string& size, const std::string& mark = "30000") {
        return {{"symbol", symbol}, {"positionIdx", idx}, {"side", side}, {"size", size},
                {"avgPrice", mark}, {"markPrice", mark}, {"leverage", "10"},
                {"positionValue", ""}, {"unrealisedPnl", "0"}};
    }
    static FakeBybit::Json orderRow(const std::string& id, const std::string& symbol, const std::string& qty,
                                    const std::string& status = "New", const std::string& price = "30000") {
        return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", symbol}, {"side", "Buy"},
                {"orderType", "Limit"}, {"price", price}, {"qty", qty}, {"cumExecQty", "0"},
                {"orderStatus", status}, {"stopOrderType", ""}, {"triggerPrice", ""},
                {"reduceOnly", false}, {"positionIdx", 0}};
    }

    VirtualClock clock;
    FakeBybit fake{[this] { return epochMs(clock.now()); }};
    std::unique_ptr<BybitExchangeClient> client;
    ExchangeTime time{clock, fake, [this]() -> const BybitRestClient* { return client ? &client->rest() : nullptr; },
                      BybitSettings{}.requestTimeout};
    std::vector<ConnectionState> states;
    std::vector<std::vector<Position>> positionLists;
    std::vector<std::vector<OpenOrder>> orderLists;
};

}  // namespace veltrane::testing
