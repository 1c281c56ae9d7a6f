#pragma once
// Small HTTP peers on 127.0.0.1 that misbehave on purpose: one that sends every request on to
// another address, one that only counts who reaches it, one whose answer never ends. Each is
// bounded: nothing here sends without end or to any address but the loopback.

#include <cstdint>

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QVariant>

namespace veltrane::testing {

// Accepts connections and counts them and the bytes they send; answers nothing.
class CountingListener : public QObject {
public:
    CountingListener() {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                ++connections;
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { received += socket->readAll(); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listening = _server.listen(QHostAddress::LocalHost);
    }
    quint16 port() const { return _server.serverPort(); }

    bool listening = false;
    int connections = 0;
    QByteArray received;

private:
    QTcpServer _server;
};

// Answers every request with `status` and a Location of `targetOrigin` + the same path (and
// query), as a server sending a client elsewhere would. Counts the requests it saw.
class RedirectingServer : public QObject {
public:
    RedirectingServer(QByteArray targetOrigin, int status = 302) : _target(std::move(targetOrigin)), _status(status) {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _serve(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listening = _server.listen(QHostAddress::LocalHost);
    }
    QByteArray origin(const char* scheme = "http") const {
        return QByteArray(scheme) + "://127.0.0.1:" + QByteArray::number(_server.serverPort());
    }

    bool listening = false;
    int requests = 0;

private:
    void _serve(QTcpSocket* socket) {
        const QByteArray buffer = socket->property("request").toByteArray() + socket->readAll();
        socket->setProperty("request", buffer);
        if (!buffer.contains("\r\n\r\n")) return;
        socket->setProperty("request", QByteArray());
        ++requests;
        const QByteArray target = buffer.split(' ').value(1);
        socket->write("HTTP/1.1 " + QByteArray::number(_status) + " Moved\r\nLocation: " + _target + target +
                      "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
        socket->disconnectFromHost();
    }

    QByteArray _target;
    int _status;
    QTcpServer _server;
};

// Answers every request with a chunked 200 whose body never ends: it writes whenever the
// peer has taken what was sent, until the peer goes or `maxBytes` were sent.
class EndlessAnswerServer : public QObject {
public:
    explicit EndlessAnswerServer(qint64 maxBytes = qint64(1) << 30) : _maxBytes(maxBytes) {
        connect(&_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = _server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { _start(socket); });
                connect(socket, &QTcpSocket::bytesWritten, socket, [this, socket] { _feed(socket); });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
        listening = _server.listen(QHostAddress::LocalHost);
    }
    QByteArray origin() const { return "http://127.0.0.1:" + QByteArray::number(_server.serverPort()); }

    bool listening = false;
    qint64 sent = 0;

private:
    void _start(QTcpSocket* socket) {
        socket->readAll();
        // Marked on the socket itself: a later socket may be given a freed one's address.
        if (socket->property("answering").toBool()) return;
        socket->setProperty("answering", true);
        socket->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nTransfer-Encoding: chunked\r\n\r\n");
        const QByteArray head = R"({"retCode":0,"result":{"list":[],"pad":")";
        socket->write(QByteArray::number(head.size(), 16) + "\r\n" + head + "\r\n");
        _feed(socket);
    }
    void _feed(QTcpSocket* socket) {
        if (!socket->property("answering").toBool() || socket->state() != QAbstractSocket::ConnectedState) return;
        static const QByteArray chunk = [] {
            const QByteArray data(64 * 1024, 'x');
            return QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n";
        }();
        // Only as much as the peer keeps taking: what the peer leaves unread stays with it.
        while (socket->bytesToWrite() < 256 * 1024 && sent < _maxBytes) {
            socket->write(chunk);
            sent += chunk.size();
        }
        if (sent >= _maxBytes) socket->disconnectFromHost();
    }

    qint64 _maxBytes;
    QTcpServer _server;
};

}  // namespace veltrane::testing
