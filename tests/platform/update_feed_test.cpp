// The update feed against a plain-HTTP server on 127.0.0.1 (allowed for tests only), its time
// limit and schedule on the virtual clock.
#include "platform/update_feed.h"

#include <map>

#include <QSignalSpy>
#include <QTest>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

#include "support/await_task.h"
#include "support/virtual_clock.h"

using namespace veltrane;
using namespace std::chrono_literals;
using veltrane::testing::spinUntil;
using veltrane::testing::VirtualClock;

namespace {

// Answers each request by its path with a canned raw HTTP answer; an empty answer means the
// request is read and never answered.
class DocumentServer : public QObject {
public:
    DocumentServer() {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        EXPECT_TRUE(_server.listen(QHostAddress::LocalHost));
    }

    QUrl url(const QString& path) const {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(_server.serverPort()).arg(path));
    }

    void json(const QByteArray& path, const QByteArray& body, int status = 200) {
        _answers[path] = "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n"
                         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }
    void raw(const QByteArray& path, const QByteArray& answer) { _answers[path] = answer; }

    int requests = 0;

private:
    void _serve(QTcpSocket* socket) {
        QByteArray& buffer = _buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        ++requests;
        const QByteArray path = buffer.split(' ').value(1);
        buffer.clear();
        const QByteArray answer = _answers.value(path);
        if (answer.isEmpty()) return;  // hang
        socket->write(answer);
        socket->disconnectFromHost();
    }

    QTcpServer _server;
    QMap<QByteArray, QByteArray> _answers;
    std::map<QTcpSocket*, QByteArray> _buffers;
};

const QByteArray kGood =
    R"({"latestVersion":"1.4.0","downloadUrl":"https://example.org/download","minSupportedVersion":"1.2","notes":"Faster"})";

UpdateFeed::Options optionsFor(const QUrl& url) {
    UpdateFeed::Options o;
    o.address = url;
    o.allowPlainLoopbackForTests = true;
    return o;
}

UpdateFeed::Outcome fetchOnce(UpdateFeed& feed) {
    QSignalSpy spy(&feed, &UpdateFeed::fetched);
    feed.fetchNow();
    EXPECT_TRUE(spinUntil([&] { return spy.count() > 0; }, 10s)) << "the fetch never ended";
    return spy.isEmpty() ? UpdateFeed::Outcome::network : spy.first().first().value<UpdateFeed::Outcome>();
}

}  // namespace

TEST(UpdateFeed, FailuresOfEveryKindKeepTheLastGoodInformation) {
    DocumentServer server;
    VirtualClock clock;
    server.json("/doc", kGood);
    UpdateFeed feed(clock, optionsFor(server.url("/doc")));
    ASSERT_TRUE(feed.enabled());
    QSignalSpy changed(&feed, &UpdateFeed::infoChanged);

    ASSERT_EQ(fetchOnce(feed), UpdateFeed::Outcome::updated);
    const AppUpdateInfo good{"1.4.0", "https://example.org/download", "1.2", "Faster"};
    ASSERT_EQ(feed.info(), good);
    EXPECT_EQ(changed.count(), 1);

    QByteArray oneMegabyte(1024 * 1024, ' ');
    oneMegabyte.replace(0, kGood.size(), kGood);
    struct Case {
        const char* name;
        std::function<void()> serve;
        UpdateFeed::Outcome expected;
    };
    const std::vector<Case> cases = {
        {"no download address", [&] { server.json("/doc", R"({"latestVersion":"9.0"})"); }, UpdateFeed::Outcome::unreadable},
        {"not JSON", [&] { server.json("/doc", "<html>maintenance</html>"); }, UpdateFeed::Outcome::unreadable},
        {"status 500", [&] { server.json("/doc", kGood, 500); }, UpdateFeed::Outcome::httpStatus},
        {"1 MB with its length", [&] { server.json("/doc", oneMegabyte); }, UpdateFeed::Outcome::tooLarge},
        {"1 MB without a length",
         [&] {
             server.raw("/doc", "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nConnection: close\r\n\r\n" +
                                    oneMegabyte);
         },
         UpdateFeed::Outcome::tooLarge},
        {"one byte over the cap", [&] { server.json("/doc", QByteArray(64 * 1024 + 1, ' ')); }, UpdateFeed::Outcome::tooLarge},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve();
        EXPECT_EQ(fetchOnce(feed), c.expected);
        EXPECT_EQ(feed.info(), good);
    }

    // A server that never answers: the fetch ends after 10 s on the clock, not before.
    server.raw("/doc", {});
    QSignalSpy fetched(&feed, &UpdateFeed::fetched);
    const int before = server.requests;
    feed.fetchNow();
    ASSERT_TRUE(spinUntil([&] { return server.requests > before; }, 10s));
    clock.advance(9900ms);
    QCoreApplication::processEvents();
    EXPECT_TRUE(fetched.isEmpty()) << "still waiting before the limit";
    EXPECT_TRUE(feed.fetching());
    clock.advance(100ms);
    ASSERT_TRUE(spinUntil([&] { return !fetched.isEmpty(); }, 10s));
    EXPECT_EQ(fetched.first().first().value<UpdateFeed::Outcome>(), UpdateFeed::Outcome::timeLimit);
    EXPECT_EQ(feed.info(), good);
    EXPECT_EQ(changed.count(), 1) << "no failure announced a change";

    // A document exactly at the cap is read, and a newer document replaces the old one.
    QByteArray atCap = R"({"latestVersion":"1.5.0","downloadUrl":"https://example.org/d2","notes":")";
    atCap += QByteArray(64 * 1024 - atCap.size() - 2, 'n') + "\"}";
    ASSERT_EQ(atCap.size(), 64 * 1024);
    server.json("/doc", atCap);
    ASSERT_EQ(fetchOnce(feed), UpdateFeed::Outcome::updated);
    ASSERT_TRUE(feed.info());
    EXPECT_EQ(feed.info()->latestVersion, "1.5.0");
    EXPECT_EQ(feed.info()->minSupportedVersion, std::nullopt);
    EXPECT_EQ(changed.count(), 2);
}

TEST(UpdateFeed, ARedirectIsRefusedAndNothingReachesTheOtherAddress) {
    DocumentServer elsewhere;
    elsewhere.json("/doc", kGood);
    DocumentServer server;
    VirtualClock clock;
    UpdateFeed feed(clock, optionsFor(server.url("/doc")));
    for (const int status : {301, 302, 307, 308}) {
        SCOPED_TRACE(status);
        server.raw("/doc", "HTTP/1.1 " + QByteArray::number(status) + " Moved\r\nLocation: " +
                               elsewhere.url("/doc").toEncoded() + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        EXPECT_EQ(fetchOnce(feed), UpdateFeed::Outcome::httpStatus);
    }
    QCoreApplication::processEvents(QEventLoop::AllEvents, 200);
    EXPECT_EQ(elsewhere.requests, 0);
    EXPECT_FALSE(feed.info().has_value());
}

TEST(UpdateFeed, AsksShortlyAfterStartAndThenEverySixHours) {
    DocumentServer server;
    VirtualClock clock;
    server.json("/doc", kGood);
    UpdateFeed::Options options = optionsFor(server.url("/doc"));
    options.firstDelay = 20s;
    UpdateFeed feed(clock, options);
    QSignalSpy fetched(&feed, &UpdateFeed::fetched);
    feed.start();

    clock.advance(19s);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests, 0);
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return fetched.count() == 1; }, 10s));
    EXPECT_EQ(server.requests, 1);

    clock.advance(6h - 1s);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requests, 1);
    clock.advance(1s);
    ASSERT_TRUE(spinUntil([&] { return fetched.count() == 2; }, 10s));
    clock.advance(6h);
    ASSERT_TRUE(spinUntil([&] { return fetched.count() == 3; }, 10s));
    EXPECT_EQ(server.requests, 3);
}

TEST(UpdateFeed, AsksOnlyOverHttpsUnlessATestAllowsLoopback) {
    struct Case {
        const char* address;
        bool allowLoopback;
        bool accepted;
    };
    const Case cases[] = {
        {"https://updates.example.org/veltrane.json", false, true},
        {"HTTPS://updates.example.org/v.json", false, true},
        {"http://updates.example.org/v.json", false, false},
        {"http://updates.example.org/v.json", true, false},
        {"http://127.0.0.1:8080/v.json", false, false},
        {"http://127.0.0.1:8080/v.json", true, true},
        {"http://[::1]:8080/v.json", true, true},
        {"http://localhost/v.json", true, true},
        {"ftp://127.0.0.1/v.json", true, false},
        {"https:///nohost", false, false},
        {"https://user:pass@example.org/v.json", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(UpdateFeed::acceptableAddress(QUrl(QString::fromLatin1(c.address)), c.allowLoopback), c.accepted);
    }

    // A refused address is never asked, however long the program runs.
    DocumentServer server;
    server.json("/doc", kGood);
    VirtualClock clock;
    UpdateFeed::Options options = optionsFor(server.url("/doc"));
    options.allowPlainLoopbackForTests = false;
    UpdateFeed refused(clock, options);
    EXPECT_FALSE(refused.enabled());
    refused.start();
    refused.fetchNow();
    UpdateFeed unset(clock, UpdateFeed::Options{});
    EXPECT_FALSE(unset.enabled());
    unset.start();
    clock.advance(13h);
    QTest::qWait(100);
    EXPECT_EQ(server.requests, 0);
    EXPECT_EQ(refused.info(), std::nullopt);
    EXPECT_EQ(clock.activeTimers(), 0u);
}
