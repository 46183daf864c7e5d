// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Runs a check in a child process that has given up root: root reads every
// file whatever its permissions, so an unreadable file needs another user.

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <optional>

// The check's answer; none where the child could not give up root.
inline std::optional<bool> CheckAsNobody(const std::function<bool()>& check) {
    const pid_t child = ::fork();
    if (child == -1)
        return false;
    if (child == 0) {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0 && (::setgid(nobody) != 0 || ::setuid(nobody) != 0))
            ::_exit(2);
        ::_exit(check() ? 0 : 1);
    }
    int status = 0;
    if (::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return false;
    if (WEXITSTATUS(status) == 2)
        return std::nullopt;
    return WEXITSTATUS(status) == 0;
}
