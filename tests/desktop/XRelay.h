#pragma once
// A relay between the program and the private X server, on a display number of its own: it
// passes the X protocol both ways, except that a test can hold back the events the server sends
// to the program (its input among them) until it releases them. Replies and errors pass at once,
// so the program's round trips to the server go on as ever; held events then come after them,
// their sequence numbers moved up to the last one passed, as the protocol wants them rising.
// That is a loaded machine's program whose reader of the connection has not yet taken the
// events in, made exact: input the server took in a window's last instant reaches the program
// after the window has begun to close.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace zebrovanta::testing {

class XRelay {
public:
    // Relays the first program that connects to display `relayed` (":n"), a local server.
    explicit XRelay(const std::string& relayed) {
        if (relayed.size() < 2) return;
        server_ = "/tmp/.X11-unix/X" + relayed.substr(1);
        // A display number of its own: its lock file, as X servers take them, then its socket,
        // in the abstract namespace where libxcb looks first.
        for (int number = 300; number < 400 && listener_ < 0; ++number) {
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            const int fd = open(lock.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0444);
            if (fd < 0) continue;
            const std::string pid = std::to_string(getpid()) + "\n";
            if (write(fd, pid.data(), pid.size()) < 0) {
                // The lock is taken by its existence; its content is for people.
            }
            close(fd);
            const int listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
            std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1, "%s", path.c_str());
            const auto length =
                static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
            if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                listen(listener, 1) == 0) {
                listener_ = listener;
                lock_ = lock;
                display_ = ":" + std::to_string(number);
            } else {
                close(listener);
                unlink(lock.c_str());
            }
        }
        if (listener_ >= 0) thread_ = std::thread([this] { Run(); });
    }
    ~XRelay() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (listener_ >= 0) close(listener_);
        if (!lock_.empty()) unlink(lock_.c_str());
    }
    XRelay(const XRelay&) = delete;
    XRelay& operator=(const XRelay&) = delete;

    bool Running() const { return !display_.empty(); }
    // The relay's display, for the program's DISPLAY.
    const std::string& Display() const { return display_; }

    // From now until the release, the events the server sends wait in the relay; then they are
    // passed on, in order. The relay releases them by itself, the time given after
    // ReleaseAfter, whatever the program's thread is doing.
    void HoldWhatTheServerSends() {
        releaseAt_ = std::numeric_limits<long long>::max();
        held_ = true;
    }
    void ReleaseAfter(int milliseconds) { releaseAt_ = Now() + milliseconds; }
    bool Holding() const { return held_; }

private:
    static long long Now() {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    // What one side sent: its bytes and the file descriptors that came with them (the X
    // connection carries some, as shared memory for pictures). False once the side has gone.
    static bool Receive(int from, std::string& bytes, std::vector<int>& fds) {
        char buffer[65536];
        alignas(cmsghdr) char control[CMSG_SPACE(kMostFds * sizeof(int))];
        iovec data{buffer, sizeof buffer};
        msghdr message{};
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
        const ssize_t got = recvmsg(from, &message, MSG_CMSG_CLOEXEC);
        if (got <= 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
        for (cmsghdr* c = CMSG_FIRSTHDR(&message); c != nullptr; c = CMSG_NXTHDR(&message, c))
            if (c->cmsg_level == SOL_SOCKET && c->cmsg_type == SCM_RIGHTS) {
                const std::size_t count = (c->cmsg_len - CMSG_LEN(0)) / sizeof(int);
                const auto* received = reinterpret_cast<const int*>(CMSG_DATA(c));
                fds.insert(fds.end(), received, received + count);
            }
        return true;
    }

    // Writes all the bytes, the descriptors with the first of them; false once the side has gone.
    static bool Send(int to, const std::string& bytes, std::vector<int>& fds) {
        bool sent = true;
        for (std::size_t done = 0; done < bytes.size() && sent;) {
            iovec rest{const_cast<char*>(bytes.data()) + done, bytes.size() - done};
            msghdr out{};
            out.msg_iov = &rest;
            out.msg_iovlen = 1;
            alignas(cmsghdr) char control[CMSG_SPACE(kMostFds * sizeof(int))];
            if (!fds.empty()) {
                out.msg_control = control;
                out.msg_controllen = CMSG_SPACE(fds.size() * sizeof(int));
                cmsghdr* c = CMSG_FIRSTHDR(&out);
                c->cmsg_level = SOL_SOCKET;
                c->cmsg_type = SCM_RIGHTS;
                c->cmsg_len = CMSG_LEN(fds.size() * sizeof(int));
                std::memcpy(CMSG_DATA(c), fds.data(), fds.size() * sizeof(int));
            }
            const ssize_t n = sendmsg(to, &out, MSG_NOSIGNAL);
            if (n <= 0)
                sent = false;
            else
                done += static_cast<std::size_t>(n);
            for (int fd : fds) close(fd);  // the other side has its own copies now
            fds.clear();
        }
        return sent;
    }

    static std::uint32_t Read16(const std::string& bytes, std::size_t at) {
        const auto byte = [&](std::size_t i) { return std::uint32_t(std::uint8_t(bytes[i])); };
        return byte(at) | byte(at + 1) << 8;
    }
    static std::uint32_t Read32(const std::string& bytes, std::size_t at) {
        return Read16(bytes, at) | Read16(bytes, at + 2) << 16;
    }

    // Takes the whole messages off the front of what the server sent: the connection's setup
    // first, then errors and replies (which pass) and events (held while the hold lasts). The
    // client's byte order is little-endian, as the program's on this machine.
    void Sort(std::string& fromServer, std::string& passing) {
        for (;;) {
            if (!setUp_) {
                if (fromServer.size() < 8) return;
                const std::size_t size = 8 + 4 * std::size_t(Read16(fromServer, 6));
                if (fromServer.size() < size) return;
                passing += fromServer.substr(0, size);
                fromServer.erase(0, size);
                setUp_ = true;
                continue;
            }
            if (fromServer.size() < 32) return;
            const int type = std::uint8_t(fromServer[0]) & 0x7f;
            const bool longer = type == 1 || type == kGenericEvent;  // a reply, a generic event
            const std::size_t size = 32 + (longer ? 4 * std::size_t(Read32(fromServer, 4)) : 0);
            if (fromServer.size() < size) return;
            std::string message = fromServer.substr(0, size);
            fromServer.erase(0, size);
            const bool event = type >= 2;
            if (type != kKeymapNotify) lastSequence_ = Read16(message, 2);
            if (event && (held_ || !heldEvents_.empty()))  // events keep their order
                heldEvents_ += message;
            else
                passing += message;
        }
    }

    // The held events, each numbered as the last message passed, as if the server had sent
    // them just now.
    void PassHeld(std::string& passing) {
        for (std::size_t at = 0; at + 32 <= heldEvents_.size();) {
            const int type = std::uint8_t(heldEvents_[at]) & 0x7f;
            const std::size_t size =
                32 + (type == kGenericEvent ? 4 * std::size_t(Read32(heldEvents_, at + 4)) : 0);
            if (type != kKeymapNotify) {
                heldEvents_[at + 2] = char(lastSequence_ & 0xff);
                heldEvents_[at + 3] = char(lastSequence_ >> 8 & 0xff);
            }
            at += size;
        }
        passing += heldEvents_;
        heldEvents_.clear();
    }

    void Run() {
        int program = -1;
        while (!stop_ && program < 0) {
            pollfd waiting{listener_, POLLIN, 0};
            if (poll(&waiting, 1, 50) > 0)
                program = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        }
        if (program < 0) return;
        const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::snprintf(address.sun_path, sizeof address.sun_path, "%s", server_.c_str());
        if (connect(server, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
            close(server);
            close(program);
            return;
        }
        std::string fromServer;
        std::vector<int> programFds, serverFds;
        while (!stop_) {
            std::string passing;
            if (held_ && Now() >= releaseAt_) held_ = false;
            if (!held_ && !heldEvents_.empty()) PassHeld(passing);
            if (!passing.empty() && !Send(program, passing, serverFds)) break;
            pollfd sides[2] = {{program, POLLIN, 0}, {server, POLLIN, 0}};
            if (poll(sides, 2, held_ ? 5 : 50) < 0) break;  // while held, look at the hold soon
            if (sides[0].revents & (POLLIN | POLLHUP)) {
                std::string bytes;
                if (!Receive(program, bytes, programFds) || !Send(server, bytes, programFds)) break;
            }
            if (sides[1].revents & (POLLIN | POLLHUP)) {
                if (!Receive(server, fromServer, serverFds)) break;
                Sort(fromServer, passing);
                if (!held_ && !heldEvents_.empty()) PassHeld(passing);
                if (!passing.empty() && !Send(program, passing, serverFds)) break;
            }
        }
        close(server);
        close(program);
    }

    std::string server_;
    std::string display_;
    std::string lock_;
    int listener_ = -1;
    static constexpr std::size_t kMostFds = 16;
    static constexpr int kKeymapNotify = 11;  // the one event with no sequence number
    static constexpr int kGenericEvent = 35;  // an extension's event, of any length
    bool setUp_ = false;                      // the server's setup has passed
    std::uint32_t lastSequence_ = 0;          // of the last message the server sent
    std::string heldEvents_;
    std::atomic<bool> held_{false};
    std::atomic<long long> releaseAt_{0};
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

}  // namespace zebrovanta::testing
