/*
 * Adapts a QWebSocket to the BybitSocket interface. The constructor wires the socket's signals to
 * two shared waiters and to whatever listener is set, then starts opening at once. ready waits on
 * the open waiter and close on the closed one. The destructor settles both, so a coroutine still
 * waiting on either is released when the object goes. Each delivery copies the listener's shared
 * pointer first, so a listener that is replaced or cancelled during its own call stays alive until
 * that call returns.
 */
#include "data/bybit/bybit_socket.h"

#include <stdexcept>

#include <QUrl>
#include <QWebSocket>

namespace veltrane {

WebSocketChannelSocket::WebSocketChannelSocket(const std::string& url) : _socket(new QWebSocket()) {
    // The lambdas capture copies of the shared waiters, so they reach them without going through
    // this.
    auto opened = _opened;
    auto closed = _closed;
    QObject::connect(_socket, &QWebSocket::connected, _socket, [opened] { opened->resolve(true); });
    QObject::connect(_socket, &QWebSocket::disconnected, _socket, [this, opened, closed] {
        // A socket that closes before it ever connected fails ready with the socket's error text,
        // or with a fixed closed-connection text when that is empty.
        opened->reject(std::make_exception_ptr(std::runtime_error(
            _socket->errorString().isEmpty() ? std::string("соединение закрыто")
                                             : _socket->errorString().toStdString())));
        closed->resolve(async::Done{});
        if (auto l = _listener) {
            if (l->onDone) l->onDone();
        }
    });
    QObject::connect(_socket, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), _socket,
                     [this, opened](QAbstractSocket::SocketError) {
                         const std::string text = _socket->errorString().toStdString();
                         // An error also fails a pending ready, and the listener hears the same
                         // text.
                         opened->reject(std::make_exception_ptr(std::runtime_error(text)));
                         if (auto l = _listener) {
                             if (l->onError) l->onError(text);
                         }
                     });
    QObject::connect(_socket, &QWebSocket::textMessageReceived, _socket, [this](const QString& text) {
        if (auto l = _listener) {
            if (l->onMessage) l->onMessage(text.toStdString());
        }
    });
    // Qt's default allows messages of about 2 GiB; stream messages are a few kilobytes.
    _socket->setMaxAllowedIncomingMessageSize(maxMessageBytes);
    // Single frames are capped as well as whole messages.
    _socket->setMaxAllowedIncomingFrameSize(maxMessageBytes);
    _socket->open(QUrl(QString::fromStdString(url)));
}

WebSocketChannelSocket::~WebSocketChannelSocket() {
    _listener.reset();
    // Signals are cut before the abort, so the abort cannot reach the lambdas that capture this.
    QObject::disconnect(_socket, nullptr, nullptr, nullptr);
    _socket->abort();
    // The QWebSocket is freed later by its event loop, not here.
    _socket->deleteLater();
    // Whoever still waits learns that this socket is gone.
    _opened->reject(std::make_exception_ptr(std::runtime_error("соединение закрыто")));
    _closed->resolve(async::Done{});
}

QCoro::Task<void> WebSocketChannelSocket::ready() {
    auto opened = _opened;
    auto waiting = opened->wait();
    co_await std::move(waiting);
}

void WebSocketChannelSocket::listen(Listener listener) {
    _listener = std::make_shared<Listener>(std::move(listener));
}

void WebSocketChannelSocket::cancelListener() { _listener.reset(); }

void WebSocketChannelSocket::send(const std::string& text) {
    // Sending on a socket that is not connected throws rather than queueing.
    if (_socket->state() != QAbstractSocket::ConnectedState) {
        throw std::runtime_error("сокет не открыт");
    }
    const qint64 sent = _socket->sendTextMessage(QString::fromStdString(text));
    if (sent < 0) throw std::runtime_error(_socket->errorString().toStdString());
}

QCoro::Task<void> WebSocketChannelSocket::close() {
    auto closed = _closed;
    // An unconnected socket completes at once, because no disconnected signal will come to resolve
    // the waiter.
    if (_socket->state() == QAbstractSocket::UnconnectedState) co_return;
    _socket->close(QWebSocketProtocol::CloseCodeNormal);
    auto waiting = closed->wait();
    co_await std::move(waiting);
}

std::unique_ptr<BybitSocket> defaultBybitSocketFactory(const std::string& url) {
    return std::make_unique<WebSocketChannelSocket>(url);
}

}  // namespace veltrane
