// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Runs the application's event loop until it ends by itself, for tests that
// check that something ends the program. A watchdog stops a loop that does
// not end within five seconds, so such a test fails instead of hanging.

#include <QApplication>
#include <QTimer>

struct LoopEnd {
    bool hung = false;
    int exitCode = 0;
};

// Starts the loop with quit queued as its first event (in context).
template <typename Quit>
LoopEnd RunEventLoopUntilQuit(QObject* context, Quit quit) {
    LoopEnd end;
    QTimer::singleShot(0, context, quit);
    QTimer::singleShot(5000, qApp, [&end] {
        end.hung = true;
        QCoreApplication::exit(1);
    });
    end.exitCode = QApplication::exec();
    return end;
}
