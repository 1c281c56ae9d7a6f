// One person's way through the program, in order, on the real window: each step is checked on
// the screen and saved as a numbered screenshot (the folder is named in the output). The exchange
// is the fake of tests/support on 127.0.0.1, reached over real sockets through the "Other address"
// site the person types in; the keys go to the session's real Secret Service. Time is real.
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "journey/journey_harness.h"
#include "journey/x_windows.h"
#include "support/fake_bybit/fake_bybit.h"

namespace veltrane {
namespace {

using Json = nlohmann::json;
using testing::FakeBybit;
using testing::Journey;
using namespace std::chrono_literals;

nlohmann::json readJson(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return nlohmann::json::parse(f.readAll().toStdString(), nullptr, false);
}

// The journal's messages, oldest first, as the program wrote them to disk.
QStringList journalMessages(const QString& appDir) {
    QFile f(appDir + QStringLiteral("/events.jsonl"));
    QStringList out;
    if (!f.open(QIODevice::ReadOnly)) return out;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const auto j = nlohmann::json::parse(line.toStdString(), nullptr, false);
        if (j.is_object() && j.contains("message")) out << QString::fromStdString(j.value("message", ""));
    }
    return out;
}

// The event lines "What protection did" shows, top first: the text read in the interface
// language, or (`stored`) the journal's own sentence each row keeps for its tooltip.
QStringList shownEvents(Journey& j, bool stored = false) {
    std::vector<QQuickItem*> rows;
    for (QObject* o : j.all(QStringLiteral("eventText"))) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (item && item->isVisible()) rows.push_back(item);
    }
    std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->mapToScene(QPointF(0, 0)).y() < b->mapToScene(QPointF(0, 0)).y();
    });
    QStringList texts;
    for (QQuickItem* row : rows) texts << (stored ? row->property("storedText").toString() : Journey::text(row));
    return texts;
}

// The symbols of the position tiles the card shows.
QStringList shownPositions(Journey& j) {
    QStringList symbols;
    for (QObject* o : j.all(QStringLiteral("positionRow"))) {
        auto* item = qobject_cast<QQuickItem*>(o);
        if (item && item->isVisible()) symbols << item->property("symbol").toString();
    }
    return symbols;
}

Json positionRow(const std::string& size, const std::string& value) {
    return {{"symbol", "BTCUSDT"}, {"positionIdx", 0}, {"side", "Buy"}, {"size", size},
            {"avgPrice", "30000"}, {"markPrice", "30000"}, {"leverage", "10"},
            {"positionValue", value}, {"unrealisedPnl", "12.5"}};
}

Json ethOrder(const std::string& id, const std::string& qty) {
    return {{"orderId", id}, {"orderLinkId", ""}, {"symbol", "ETHUSDT"}, {"side", "Buy"},
            {"orderType", "Limit"}, {"price", "2000"}, {"qty", qty}, {"cumExecQty", "0"},
            {"orderStatus", "New"}, {"stopOrderType", ""}, {"triggerPrice", ""},
            {"reduceOnly", false}, {"positionIdx", 0}};
}

void listInstrument(FakeBybit& fake, const std::string& symbol, const std::string& tick) {
    fake.putInstrument({{"symbol", symbol},
                        {"status", "Trading"},
                        {"priceFilter", {{"tickSize", tick}}},
                        {"lotSizeFilter", {{"qtyStep", "0.001"}, {"minOrderQty", "0.001"}}}});
}

std::string randomHex(int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i) {
        char b[3];
        std::snprintf(b, sizeof b, "%02x", QRandomGenerator::global()->bounded(256));
        out += b;
    }
    return out;
}

// Files under `folder` (recursively) that contain `needle`.
QStringList filesContaining(const QString& folder, const QByteArray& needle) {
    QStringList hits;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (f.open(QIODevice::ReadOnly) && f.readAll().contains(needle)) hits << path;
    }
    return hits;
}

// The average brightness (0..255) of what the window draws under an item.
double brightnessOf(Journey& j, const QString& objectName) {
    QQuickItem* item = j.item(objectName);
    const QImage image = j.window().grabWindow();
    const QRectF area = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    const qreal dpr = image.devicePixelRatio();
    const QRect px = QRect((area.topLeft() * dpr).toPoint(), (area.size() * dpr).toSize()).intersected(image.rect());
    double sum = 0;
    long count = 0;
    for (int y = px.top(); y <= px.bottom(); y += 2) {
        for (int x = px.left(); x <= px.right(); x += 2) {
            sum += qGray(image.pixel(x, y));
            ++count;
        }
    }
    return count ? sum / count : -1;
}

TEST(Journey, APersonProtectsAnAccountAndFindsItAgainAfterARestart) {
    // The exchange: one open BTCUSDT leg worth 3 000 USDT, and its own key pair that the person
    // types in (fresh each run, so that no earlier run's leftovers can pass the secret checks).
    FakeBybit fake;
    ASSERT_TRUE(fake.start());
    fake.apiKey = "JrnyKey" + randomHex(8);
    fake.apiSecret = "JrnySecret" + randomHex(16);
    fake.usdtEquity = "1439.61537267";
    listInstrument(fake, "BTCUSDT", "0.10");
    listInstrument(fake, "ETHUSDT", "0.01");
    fake.putPosition(positionRow("0.1", "3000"));

    Journey j;

    // 1. First start: the empty state. Add account: a "Bybit" account, selected, with its keys
    // section open ("Not configured") and its protection blocked until keys are there.
    j.start();
    EXPECT_TRUE(testing::isViewable(QStringLiteral("Veltrane")));
    j.item("emptyState");
    EXPECT_TRUE(j.showsText("emptyAddAccountButton", "Add account"));
    EXPECT_TRUE(j.showsText("statusSummary", "No accounts"));
    EXPECT_EQ(j.item("accountList")->property("count").toInt(), 0);
    j.shot("first-start");

    j.click("emptyAddAccountButton");
    EXPECT_TRUE(j.showsText("rowLabel", "Bybit"));
    EXPECT_TRUE(j.item("accountRow")->property("selected").toBool());
    EXPECT_FALSE(j.shows("emptyState"));
    j.item("accountCard");
    j.item("keysBody");
    EXPECT_TRUE(j.showsText("keysStatus", "Not configured"));
    j.item("blockedOverlay");
    EXPECT_FALSE(j.item("positionLimitField")->isEnabled()) << "the limits can be edited without keys";
    j.shot("account-added");
    // The blocked notice leads to the keys section, open for typing.
    j.click("enterKeysButton");
    j.item("keysBody");
    EXPECT_TRUE(j.showsText("keysStatus", "Not configured"));
    j.shot("keys-open");

    // 2. The fake exchange's addresses as "Other address", its key pair, Test connection.
    j.choose("siteSelector", "Other address");
    j.typeInto("otherRestField", QString::fromStdString(fake.restOrigin()));
    j.typeInto("otherStreamField", QString::fromStdString(fake.wsUrl()));
    j.click("siteApplyButton");
    EXPECT_FALSE(j.shows("siteError"));
    EXPECT_FALSE(j.shows("siteStreamError"));
    j.typeInto("apiKeyField", QString::fromStdString(fake.apiKey));
    j.typeInto("apiSecretField", QString::fromStdString(fake.apiSecret));
    // A new account starts as a demo one; this exchange is the real kind.
    if (j.item("demoCheck")->property("checked").toBool()) j.click("demoCheck");
    EXPECT_FALSE(j.item("demoCheck")->property("checked").toBool());
    j.shot("keys-typed");
    j.click("testConnectionButton");
    EXPECT_TRUE(j.showsText("keysStatus", "Configured ✓", 30s));
    EXPECT_TRUE(Journey::waitFor([&] { return !j.shows("keysBody"); })) << "the keys section stayed open";
    EXPECT_FALSE(j.shows("blockedOverlay"));
    EXPECT_TRUE(j.showsText("protectionStatus", "No limits set"));
    EXPECT_TRUE(j.showsText("equityValue", QStringLiteral("1\u202F439.62 USDT"), 30s));
    ASSERT_TRUE(Journey::waitFor([&] { return shownPositions(j).size() == 1; }, 30s)) << "no position shows";
    EXPECT_EQ(shownPositions(j).front(), "BTCUSDT");
    EXPECT_FALSE(fake.requestsTo("/v5/position/list").empty());
    EXPECT_GE(fake.wsAuthRequests(), 1);
    j.shot("connected");

    // 3. A position limit below the open leg, and an entry limit: the cut warning names the one
    // leg and what goes; confirmed, the exchange receives a reduce-only market order.
    fake.clearRequests();
    j.typeInto("positionLimitField", "2000");
    j.typeInto("entryLimitField", "500");
    j.click("applyButton");
    // The engine's own cut: 0.034 BTC (the excess rounded up to the lot step) at 30 000. The
    // warning opens once the guard has answered what the draft would do.
    EXPECT_TRUE(j.showsText("cutWarningBody", QStringLiteral("It will cut 1 position at market by about 1\u202F020.00 USDT.")));
    EXPECT_TRUE(j.showsText("cutWarningConfirm", QStringLiteral("Cut 1 position")));
    EXPECT_EQ(j.find("cutWarningDialog")->property("positions").toInt(), 1);
    j.shot("cut-warning");
    j.click("cutWarningConfirm");
    ASSERT_TRUE(Journey::waitFor([&] { return !fake.requestsTo("/v5/order/create").empty(); }, 30s))
        << "the exchange received no order";
    const Json cut = Json::parse(fake.requestsTo("/v5/order/create").front().body);
    EXPECT_EQ(cut.value("symbol", ""), "BTCUSDT");
    EXPECT_EQ(cut.value("side", ""), "Sell");
    EXPECT_EQ(cut.value("orderType", ""), "Market");
    EXPECT_EQ(cut.value("reduceOnly", false), true);
    EXPECT_EQ(cut.value("qty", ""), "0.034");
    EXPECT_TRUE(Journey::waitFor([&] { return !shownEvents(j).isEmpty(); })) << "no event shows";
    const QStringList journal = journalMessages(j.appDir());
    ASSERT_FALSE(journal.isEmpty()) << "nothing in the journal";
    EXPECT_EQ(shownEvents(j, true).value(0), journal.last());
    EXPECT_NE(shownEvents(j).value(0), journal.last()) << "the line is read in the interface language";
    EXPECT_TRUE(journal.last().contains(QStringLiteral("BTCUSDT"))) << journal.last().toStdString();
    EXPECT_TRUE(j.showsText("protectionStatus", "Protection is working"));
    EXPECT_TRUE(j.showsText("statusSummary", "Protection is on · 1 account"));
    EXPECT_TRUE(j.showsText("positionLimitField", "2000"));
    Journey::scrollIntoView(j.item("eventsSection"));
    j.shot("position-cut");

    // 4. An order over the entry limit, pushed by the exchange: amended there, and told.
    const int eventsBefore = static_cast<int>(shownEvents(j).size());
    fake.clearRequests();
    fake.putOrder(ethOrder("eth-1", "0.5"));
    QElapsedTimer sincePush;
    sincePush.start();
    fake.pushOrderRows(Json::array({ethOrder("eth-1", "0.5")}));
    ASSERT_TRUE(Journey::waitFor([&] { return !fake.requestsTo("/v5/order/amend").empty(); }, 10s))
        << "the order was not amended";
    const qint64 amendedAfter = sincePush.elapsed();
    std::printf("Journey: the pushed order was amended %lld ms after the push\n", static_cast<long long>(amendedAfter));
    const Json amend = Json::parse(fake.requestsTo("/v5/order/amend").front().body);
    EXPECT_EQ(amend.value("orderId", ""), "eth-1");
    EXPECT_EQ(fake.findOrder("eth-1")->value("qty", ""), "0.25");
    EXPECT_TRUE(Journey::waitFor([&] { return shownEvents(j).value(0).contains(QStringLiteral("ETHUSDT")); }))
        << "the amend is not told; shown: " << shownEvents(j).join(QStringLiteral(" | ")).toStdString()
        << "; journal: " << journalMessages(j.appDir()).join(QStringLiteral(" | ")).toStdString();
    EXPECT_GT(shownEvents(j).size(), eventsBefore);
    EXPECT_EQ(shownEvents(j, true).value(0), journalMessages(j.appDir()).last());
    Journey::scrollIntoView(j.item("eventsSection"));
    j.shot("order-amended");

    // 5. The exchange stops answering; after 15 s without an update the card says so.
    EXPECT_FALSE(j.shows("staleNotice"));
    QElapsedTimer sinceSilence;
    sinceSilence.start();
    fake.unresponsive = true;
    ASSERT_TRUE(Journey::waitFor([&] { return j.shows("staleNotice"); }, 60s)) << "no stale notice";
    EXPECT_GE(sinceSilence.elapsed(), 14000) << "stale before 15 s without data";
    EXPECT_TRUE(j.item("staleText")->property("text").toString().startsWith(QStringLiteral("Data is stale")));
    j.shot("stale");
    // Back again: the notice leaves once data comes.
    fake.unresponsive = false;
    EXPECT_TRUE(Journey::waitFor([&] { return !j.shows("staleNotice"); }, 60s)) << "the stale notice stayed";

    // 6. Settings: Deutsch and Light re-render the card and the status bar at once.
    j.click("settingsButton");
    j.item("settingsScreen");
    j.choose("languagePicker", "Deutsch");
    EXPECT_TRUE(j.showsText("settingsHeader", "Einstellungen"));
    EXPECT_TRUE(j.showsText("statusSummary", "Schutz ist an · 1 Konto"));
    j.click("themeDark");
    EXPECT_TRUE(Journey::waitFor([&] { return brightnessOf(j, "statusBar") < 100; })) << "Dark did not apply";
    j.shot("settings-deutsch-dark");
    j.click("themeLight");
    EXPECT_TRUE(Journey::waitFor([&] { return brightnessOf(j, "statusBar") > 180; })) << "Light did not apply";
    j.shot("settings-deutsch-light");
    j.click("closeSettingsButton");
    EXPECT_TRUE(j.showsText("protectionStatus", "Schutz arbeitet"));
    EXPECT_TRUE(Journey::waitFor([&] { return brightnessOf(j, "accountCard") > 180; })) << "the card is not light";
    j.shot("card-deutsch-light");
    const QStringList journalBefore = journalMessages(j.appDir());

    // 7. Out through the tray's exit, and in again over the same data home.
    j.quitThroughTray();
    EXPECT_FALSE(QFileInfo::exists(j.appDir() + "/instance.lock")) << "the lock was left behind";
    const auto file = readJson(j.appDir() + "/settings.json");
    ASSERT_TRUE(file.is_object() && file.contains("settings")) << file.dump();
    const auto settings = nlohmann::json::parse(file.value("settings", ""), nullptr, false);
    EXPECT_EQ(settings.value("locale", ""), "de") << file.dump();

    fake.clearRequests();
    j.start();
    EXPECT_TRUE(j.showsText("rowLabel", "Bybit"));
    EXPECT_TRUE(j.showsText("keysStatus", "Eingerichtet ✓", 30s));
    EXPECT_TRUE(j.showsText("positionLimitField", "2000"));
    EXPECT_TRUE(j.showsText("entryLimitField", "500"));
    EXPECT_TRUE(Journey::waitFor([&] { return shownEvents(j).size() >= 2; })) << "the journal did not come back";
    QStringList newestFirst = journalBefore;
    std::reverse(newestFirst.begin(), newestFirst.end());
    EXPECT_EQ(shownEvents(j, true).mid(0, 2), newestFirst.mid(0, 2));
    // The keys came from the keyring: the exchange saw this run's key again.
    EXPECT_TRUE(Journey::waitFor([&] {
        for (const auto& r : fake.requestsTo("/v5/position/list")) {
            auto it = r.headers.find("x-bapi-api-key");
            if (it != r.headers.end() && it->second == fake.apiKey && r.signatureChecked) return true;
        }
        return false;
    }, 30s)) << "no signed request with the stored key after the restart";
    // The card says "on" once the stream is up too (between the first answers and the stream's
    // login it reads "connecting" for a moment).
    EXPECT_TRUE(Journey::waitFor([&] { return fake.subscribedStreams() >= 1; }, 30s)) << "no stream after the restart";
    EXPECT_TRUE(j.showsText("statusSummary", "Schutz ist an · 1 Konto", 30s));
    EXPECT_TRUE(j.showsText("equityValue", QStringLiteral("1\u202F439.62 USDT"), 30s));
    EXPECT_GT(brightnessOf(j, "statusBar"), 180) << "the theme is not Light after the restart";
    Journey::scrollIntoView(j.item("eventsSection"));
    j.shot("restart");
    j.click("settingsButton");
    EXPECT_TRUE(j.showsText("languagePicker", "Deutsch"));
    EXPECT_TRUE(j.item("themeLight")->property("checked").toBool());
    j.shot("restart-settings");
    j.click("closeSettingsButton");

    // 8. A daily loss limit of 500: the gauge reads the day as the exchange tells it. Then a 1 h
    // break: the account is held to exits (the chip on the card, its row and the status bar) and
    // the resting entry order is cancelled at the exchange.
    ASSERT_TRUE(fake.findOrder("eth-1")) << "the entry order is no longer resting";
    j.typeInto("dailyLossLimitField", "500");
    j.click("applyButton");
    EXPECT_TRUE(Journey::waitFor([&] {
        const QString gauge = j.shows("dayGaugeText") ? Journey::text(j.item("dayGaugeText")) : QString();
        return gauge.startsWith(QStringLiteral("Heute ")) && gauge.contains(QString::fromUtf16(u"/ −500.00\u00A0USDT")) &&
               gauge.contains(QStringLiteral("Stand"));
    }, 30s)) << "no gauge: " << (j.shows("dayGaugeText") ? Journey::text(j.item("dayGaugeText")).toStdString() : "hidden");
    EXPECT_FALSE(fake.requestsTo("/v5/account/transaction-log").empty()) << "the day was not measured at the exchange";
    Journey::scrollIntoView(j.item("dayGauge"));
    j.shot("daily-loss-gauge");
    j.click("takeBreakButton");
    EXPECT_TRUE(j.showsText("breakCannotUndo", QStringLiteral("Das lässt sich nicht rückgängig machen: Die Pause läuft bis zu ihrem Ende.")));
    j.shot("break-dialog");
    j.click("breakConfirm");
    EXPECT_TRUE(Journey::waitFor([&] { return j.shows("cardRestrictedChip"); })) << "no chip on the card";
    EXPECT_TRUE(Journey::text(j.item("cardRestrictedChip")).startsWith(QStringLiteral("Gesperrt bis ")))
        << Journey::text(j.item("cardRestrictedChip")).toStdString();
    EXPECT_TRUE(j.shows("rowRestrictedChip"));
    EXPECT_TRUE(j.shows("statusRestrictedChip"));
    EXPECT_TRUE(Journey::waitFor([&] {
        for (const auto& r : fake.requestsTo("/v5/order/cancel")) {
            if (Json::parse(r.body, nullptr, false).value("orderId", "") == "eth-1") return true;
        }
        return false;
    }, 10s)) << "the entry order was not cancelled";
    j.shot("break-taken");

    j.quitThroughTray();

    // Nothing typed as a secret is in the data home, in the journal or in what the program said;
    // the key pair lives only in the Secret Service.
    for (const std::string& secret : {fake.apiKey, fake.apiSecret}) {
        const QByteArray needle = QByteArray::fromStdString(secret);
        EXPECT_EQ(filesContaining(j.dataRoot(), needle), QStringList()) << secret;
        for (const char* xdg : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME"}) {
            const QString folder = qEnvironmentVariable(xdg);
            if (!folder.isEmpty()) {
                EXPECT_EQ(filesContaining(folder, needle), QStringList()) << secret;
            }
        }
        EXPECT_FALSE(j.output().contains(QString::fromStdString(secret))) << "the program's output holds " << secret;
    }
}

}  // namespace
}  // namespace veltrane
