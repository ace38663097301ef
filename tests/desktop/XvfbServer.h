#pragma once
// A private X server for tests that need the real window system: Xvfb on a display of its own,
// started before the application and stopped after it. Where Xvfb is not installed the test
// says so and skips.

#include <QApplication>
#include <QTest>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "DesktopSession.h"

namespace zebrovanta::testing {

class XvfbServer {
public:
    // Starts Xvfb and, once it answers, points DISPLAY at it and Qt at its X11 platform.
    XvfbServer() {
        int ready[2];
        if (pipe(ready) != 0) {
            whyNot_ = "no pipe for Xvfb";
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            close(ready[0]);
            const std::string fd = std::to_string(ready[1]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(ready[1]);
        // Xvfb writes its display number once it accepts connections.
        std::string number;
        pollfd wait{ready[0], POLLIN, 0};
        char c = 0;
        while (poll(&wait, 1, 10000) > 0 && read(ready[0], &c, 1) == 1 && c != '\n') number += c;
        close(ready[0]);
        if (number.empty()) {
            whyNot_ =
                "Xvfb is not installed or did not start (install the xvfb package; "
                "tools/setup.sh does)";
            Stop();
            return;
        }
        display_ = ":" + number;
        setenv("DISPLAY", display_.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
    }
    ~XvfbServer() { Stop(); }

    bool Running() const { return !display_.empty(); }
    // The server's display (":n").
    const std::string& Display() const { return display_; }
    const char* WhyNot() const { return whyNot_.c_str(); }

private:
    void Stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }

    pid_t pid_ = -1;
    std::string display_;
    std::string whyNot_;
};

// The platform a desktop test's application runs on: the server's, or offscreen where no server
// started, so the test can say why it skips.
inline const char* PlatformOf(const XvfbServer& server) {
    return server.Running() ? "xcb" : "offscreen";
}

// A test's main: the server first, then the application, which connects to it and to no
// session bus of the machine's.
template <class Test>
int RunOnXvfb(int argc, char** argv) {
    XvfbServer server;
    KeepToOwnDesktop(PlatformOf(server));
    QApplication app(argc, argv);
    Test test(server);
    return QTest::qExec(&test, argc, argv);
}

}  // namespace zebrovanta::testing
