#pragma once

#include <functional>
#include <memory>
#include <string>

#include <QCoro/QCoroTask>
#include <QPointer>

#include "async/async_util.h"

class QWebSocket;

namespace veltrane {

// One connection to the private stream, as the stream client needs it. The stream client never
// sees the WebSocket library, so tests can hand it any socket.
class BybitSocket {
public:
    struct Listener {
        std::function<void(const std::string&)> onMessage;  // text frames only
        std::function<void(const std::string&)> onError;    // with the error's text
        std::function<void()> onDone;                       // the connection ended
    };

    virtual ~BybitSocket() = default;
    // Completes when the connection is open; throws std::runtime_error with the reason when it
    // cannot be opened.
    virtual QCoro::Task<void> ready() = 0;
    virtual void listen(Listener listener) = 0;
    // Stops delivering to the listener; nothing reaches it afterwards.
    virtual void cancelListener() = 0;
    // Throws std::runtime_error when the frame cannot be sent.
    virtual void send(const std::string& text) = 0;
    // Closes with status 1000; completes once closed.
    virtual QCoro::Task<void> close() = 0;
};

using BybitSocketFactory = std::function<std::unique_ptr<BybitSocket>(const std::string& url)>;

// BybitSocket over a QWebSocket. TLS peers are verified by Qt's defaults; nothing turns that off.
class WebSocketChannelSocket final : public BybitSocket {
public:
    // Largest incoming message (and frame) accepted; a larger one closes the connection.
    static constexpr quint64 maxMessageBytes = 8 * 1024 * 1024;

    explicit WebSocketChannelSocket(const std::string& url);
    ~WebSocketChannelSocket() override;

    QCoro::Task<void> ready() override;
    void listen(Listener listener) override;
    void cancelListener() override;
    void send(const std::string& text) override;
    QCoro::Task<void> close() override;

private:
    QWebSocket* _socket;
    std::shared_ptr<async::Deferred<bool>> _opened = std::make_shared<async::Deferred<bool>>();
    std::shared_ptr<async::Event> _closed = std::make_shared<async::Event>();
    std::shared_ptr<Listener> _listener;
};

std::unique_ptr<BybitSocket> defaultBybitSocketFactory(const std::string& url);

}  // namespace veltrane
