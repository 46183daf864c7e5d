// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Runs part of a test in a child process, for what must not touch the test
// itself: limits on file size, lost privileges, several programs at once.
// The child tells its findings through a pipe.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>
#include <string>

namespace squamora::testing {

// Starts the work in a child; its answer is what it returns as text.
class ChildProcess {
public:
    explicit ChildProcess(const std::function<std::string()>& work) {
        int pipe[2];
        if (::pipe(pipe) != 0)
            return;
        FPid = ::fork();
        if (FPid == 0) {
            ::close(pipe[0]);
            try {
                WriteAll(pipe[1], work());
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        ::close(pipe[1]);
        FPipe = pipe[0];
    }
    ~ChildProcess() { Answer(); }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The child's answer once it has ended; nothing where it failed to.
    std::optional<std::string> Answer() {
        if (FPid <= 0)
            return std::nullopt;
        std::string answer;
        char buffer[4096];
        for (ssize_t got; (got = ::read(FPipe, buffer, sizeof buffer)) > 0;)
            answer.append(buffer, static_cast<std::size_t>(got));
        ::close(FPipe);
        int status = 0;
        const bool ended =
            ::waitpid(FPid, &status, 0) == FPid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        FPid = -1;
        if (!ended)
            return std::nullopt;
        return answer;
    }

private:
    static void WriteAll(int descriptor, std::string_view text) {
        while (!text.empty()) {
            const ssize_t written = ::write(descriptor, text.data(), text.size());
            if (written <= 0)
                return;
            text.remove_prefix(static_cast<std::size_t>(written));
        }
    }

    pid_t FPid = -1;
    int FPipe = -1;
};

}  // namespace squamora::testing
