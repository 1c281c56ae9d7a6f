/*
 * A gtest fixture that starts a fake exchange, builds a BybitExchangeClient aimed at its REST and
 * WebSocket addresses, and records every connection state, position list and order list the client
 * emits, in emission order, for tests to inspect. The fake reads its time from the fixture's
 * VirtualClock in epoch milliseconds. run passes that clock to async_test's run, so pending timers
 * due within one second are fired at once. loadWithoutStream fills the client's state through
 * plain fetches and then empties the fake's request log, so a test's own requests are all that
 * remain to check.
 */
#pragma once

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "data/bybit/bybit_exchange_client.h"
#include "support/async_test.h"
#include "support/fake_bybit/fake_bybit.h"
#include "support/virtual_clock.h"

namespace veltrane::testing {

// A BybitExchangeClient pointed at a fake exchange on 127.0.0.1 that shares the client's
// virtual clock, with everything the client publishes recorded.
class ClientFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // If the fake cannot start, this fatal assertion ends SetUp and gtest skips the test body,
        // so client stays null.
        ASSERT_TRUE(fake.start());
        BybitSettings settings;
        settings.endpoints = BybitEndpoints::local(fake.restOrigin(), fake.wsUrl());
        settings.requestTimeout = std::chrono::milliseconds(250);
        client = std::make_unique<BybitExchangeClient>(clock, settings);
        // Connected before any test body runs, so each emission from a test's first call onward
        // lands in the vectors below.
        QObject::connect(client.get(), &ExchangeClient::connectionStateChanges,
                         [this](ConnectionState s) { states.push_back(s); });
        QObject::connect(client.get(), &ExchangeClient::positionUpdates,
                         [this](const std::vector<Position>& p) { positionLists.push_back(p); });
        QObject::connect(client.get(), &ExchangeClient::orderUpdates,
                         [this](const std::vector<OpenOrder>& o) { orderLists.push_back(o); });
    }

    // The key and secret are the fake's own pair, so signed requests pass its checks; demo is
    // passed through unchanged.
    ExchangeCredentials keys(bool demo = false) const { return {fake.apiKey, fake.apiSecret, demo}; }

    template <typename T>
    Outcome<T> run(QCoro::Task<T> task, Duration* waited = nullptr) {
        // Retry waits under one second of virtual time are skipped over; when waited is given, the
        // virtual time so skipped is added to it.
        return testing::run(std::move(task), &clock, std::chrono::seconds(1), waited);
    }

    // Keys set and maps filled from the fake, without opening the stream.
    void loadWithoutStream() {
        // Credentials go straight to the REST part, and only fetches follow, so no stream
        // connection is made here.
        client->rest().setCredentials(keys());
        // valueOf fails the test if either fetch throws or never finishes.
        valueOf(run(client->fetchPositions()));
        valueOf(run(client->fetchOpenOrders()));
        fake.clearRequests();
    }

    // One position row in the fake's JSON shape; mark fills both avgPrice and markPrice, and
    // leverage is fixed at "10".
    static FakeBybit::Json positionRow(const std::string& symbol, int idx, const std::string& side,
                                       const std::string& size, const std::string& mark = "30000") {
        return {{"symbol", symbol}, {"positionIdx", idx}, {"side", side}, {"size", size},
                {"avgPrice", mark}, {"markPrice", mark}, {"leverage", "10"},
                {"positionValue", ""}, {"unrealisedPnl", "0"}};
    }
    // One order row: always a Limit Buy with nothing executed yet and not reduce-only; id, symbol,
    // quantity, status and price vary.
    static FakeBybit::Json orderRow(const std::string& id, const std::string& symbol, const std::string& qty,
                                    const std::string& status = "New", const std::string& price = "30000") {
        return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", symbol}, {"side", "Buy"},
                {"orderType", "Limit"}, {"price", price}, {"qty", qty}, {"cumExecQty", "0"},
                {"orderStatus", status}, {"stopOrderType", ""}, {"triggerPrice", ""},
                {"reduceOnly", false}, {"positionIdx", 0}};
    }

    // Declared before fake and client, so it is built first and destroyed last.
    VirtualClock clock;
    FakeBybit fake{[this] { return epochMs(clock.now()); }};
    std::unique_ptr<BybitExchangeClient> client;
    std::vector<ConnectionState> states;
    std::vector<std::vector<Position>> positionLists;
    std::vector<std::vector<OpenOrder>> orderLists;
};

}  // namespace veltrane::testing
