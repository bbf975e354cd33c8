#pragma once
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "tests/ProgramRun.h"

// An X server of its own on a virtual screen, for as long as this lives. The server picks
// a free display number itself and says which (-displayfd), so runs side by side never
// take the same one, as several xvfb-run -a started at once can.
class VirtualDisplay {
public:
    static constexpr int kStartMs = 30000;

    static bool Installed() { return std::system("command -v Xvfb >/dev/null 2>&1") == 0; }

    explicit VirtualDisplay(const std::string& screen) {
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = ProgramRun::Spawn("Xvfb -displayfd " + std::to_string(fds[1]) + " -screen 0 " + screen +
                                     "x24 -nolisten tcp >/dev/null 2>&1",
                                 -1);
        close(fds[1]);
        if (pid_ > 0) name_ = ReadNumber(fds[0]);
        close(fds[0]);
    }
    ~VirtualDisplay() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // ":N" once the server takes connections; empty when it did not start.
    const std::string& Name() const { return name_; }

private:
    // The server writes its number and a newline when it is ready.
    static std::string ReadNumber(int fd) {
        std::string number;
        pollfd p{fd, POLLIN, 0};
        char c;
        while (poll(&p, 1, kStartMs) == 1 && read(fd, &c, 1) == 1) {
            if (c == '\n') return ":" + number;
            number += c;
        }
        return "";
    }

    pid_t pid_ = -1;
    std::string name_;
};
