// A tiny HTTP server on 127.0.0.1 for tests: a thread accepts connections, reads the request line
// and headers, and answers with whatever the handler returns (raw bytes), or holds the connection
// open without a word when the handler returns nothing.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace test {

// A socket bound to a free loopback port that never listens: connecting to it is refused.
class RefusingPort {
public:
    RefusingPort() {
        _fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_fd < 0 || bind(_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
            throw std::runtime_error("cannot bind a loopback port");
        socklen_t length = sizeof address;
        getsockname(_fd, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~RefusingPort() { close(_fd); }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    int port() const { return _port; }

private:
    int _fd = -1;
    int _port = 0;
};

class LoopbackServer {
public:
    // Gets the request path ("/big"); returns the raw response, or nothing to never answer.
    using Handler = std::function<std::optional<std::string>(const std::string& path)>;

    explicit LoopbackServer(Handler handler) : _handler(std::move(handler)) {
        _listen = socket(AF_INET, SOCK_STREAM, 0);
        int yes = 1;
        setsockopt(_listen, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (_listen < 0 || bind(_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            listen(_listen, 16) != 0)
            throw std::runtime_error("cannot listen on a loopback port");
        socklen_t length = sizeof address;
        getsockname(_listen, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this] { Run(); });
    }

    ~LoopbackServer() {
        _stop = true;
        _thread.join();
        for (int fd : _held) close(fd);
        close(_listen);
    }
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    std::string Url(std::string_view path) const { return "http://127.0.0.1:" + std::to_string(_port) + std::string(path); }

    // Paths asked for, in order.
    std::vector<std::string> requests() const {
        std::lock_guard lock(_mutex);
        return _requests;
    }
    // Connections held without an answer that the client has not closed yet.
    int heldConnections() const { return _heldCount; }
    // Held connections that the client closed.
    int droppedByClient() const { return _dropped; }

    // Waits (in real time, as the server runs on its own thread) for a condition; false on timeout.
    static bool WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    static std::string Response(int status, std::string_view reason, std::string_view body,
                                std::string_view extraHeaders = "") {
        return "HTTP/1.1 " + std::to_string(status) + " " + std::string(reason) +
               "\r\nContent-Length: " + std::to_string(body.size()) + "\r\nConnection: close\r\n" +
               std::string(extraHeaders) + "\r\n" + std::string(body);
    }
    // A body delimited by the end of the connection: the client cannot know its size in advance.
    static std::string UnsizedResponse(std::string_view body) {
        return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + std::string(body);
    }
    static std::string ChunkedResponse(std::string_view body, size_t chunk) {
        std::string out = "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\nConnection: close\r\n\r\n";
        char size[32];
        for (size_t at = 0; at < body.size(); at += chunk) {
            std::string_view piece = body.substr(at, chunk);
            std::snprintf(size, sizeof size, "%zx\r\n", piece.size());
            out += size;
            out += piece;
            out += "\r\n";
        }
        return out + "0\r\n\r\n";
    }

private:
    void Run() {
        while (!_stop) {
            std::vector<pollfd> fds{{_listen, POLLIN, 0}};
            for (int fd : _held) fds.push_back({fd, POLLIN, 0});
            if (poll(fds.data(), fds.size(), 10) <= 0) continue;
            for (size_t i = 1; i < fds.size(); ++i) {
                if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
                char scratch[256];
                if (recv(fds[i].fd, scratch, sizeof scratch, 0) > 0) continue;  // more bytes: ignore
                close(fds[i].fd);
                std::erase(_held, fds[i].fd);
                ++_dropped;
            }
            _heldCount = static_cast<int>(_held.size());
            if (fds[0].revents & POLLIN) {
                int client = accept(_listen, nullptr, nullptr);
                if (client >= 0) Serve(client);
            }
        }
    }

    void Serve(int client) {
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            pollfd p{client, POLLIN, 0};
            if (poll(&p, 1, 2000) <= 0) break;
            ssize_t n = recv(client, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<size_t>(n));
        }
        // "GET /path HTTP/1.1"
        const size_t start = request.find(' ') + 1;
        const std::string path = start == 0 ? "" : request.substr(start, request.find(' ', start) - start);
        {
            std::lock_guard lock(_mutex);
            _requests.push_back(path);
        }
        std::optional<std::string> answer = _handler(path);
        if (!answer) {
            _held.push_back(client);
            _heldCount = static_cast<int>(_held.size());
            return;
        }
        size_t sent = 0;
        while (sent < answer->size()) {
            ssize_t n = send(client, answer->data() + sent, answer->size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
        shutdown(client, SHUT_WR);
        // Let the client read everything before the socket goes (closing with unread input resets it).
        pollfd p{client, POLLIN, 0};
        while (poll(&p, 1, 1000) > 0 && recv(client, buffer, sizeof buffer, 0) > 0) {}
        close(client);
    }

    Handler _handler;
    int _listen = -1;
    int _port = 0;
    std::thread _thread;
    std::atomic<bool> _stop{false};
    std::vector<int> _held;  // server thread only
    std::atomic<int> _heldCount{0};
    std::atomic<int> _dropped{0};
    mutable std::mutex _mutex;
    std::vector<std::string> _requests;
};

}  // namespace test
