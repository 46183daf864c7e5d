// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The log when the program is killed while it saves: a child process saves
// catches one by one and in whole imports, telling each finished save
// through a pipe, and is killed with SIGKILL at a random moment, round
// after round on the same log. Afterwards the log is sound, every save
// that was reported is there, and an import is there whole or not at all.

#include "logbook.h"

#include "../engine/temp_folder.h"
#include "logbook_fixture.h"
#include "raw_database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

namespace squamora {
namespace {

using namespace testing;

constexpr int kRounds = 12;
constexpr int kImportSize = 25;

std::string SingleNote(int round, int i) {
    return "Runde " + std::to_string(round) + ", Fang " + std::to_string(i);
}

std::string ImportNote(int round, int batch, int k) {
    return "Runde " + std::to_string(round) + ", Stapel " + std::to_string(batch) + ", Fang " +
           std::to_string(k);
}

void Tell(int pipe, const std::string& line) {
    const std::string text = line + "\n";
    if (::write(pipe, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ::_exit(3);
}

// Saves until killed; every fifth save is an import of kImportSize catches.
[[noreturn]] void SaveForever(const std::string& logFile, int round, int pipe) {
    Logbook log(logFile);
    for (int i = 0;; ++i) {
        if (i % 5 == 4) {
            ImportPreview batch;
            for (int k = 0; k < kImportSize; ++k)
                batch.fileCatches.push_back(
                    CheckEntry(Entry(2026y / 4 / 1, "Brasse", "40", "900", "Kanal", ImportNote(round, i, k)))
                        .Value());
            if (!log.Import(batch))
                ::_exit(2);
            Tell(pipe, "import " + std::to_string(i));
        } else {
            if (!log.Add(Entry(2026y / 4 / 1, "Rotauge", "20", "120", "Kanal", SingleNote(round, i))))
                ::_exit(2);
            Tell(pipe, "add " + std::to_string(i));
        }
    }
}

// What the child reported before it was killed, one line per save.
std::string RunAndKill(const std::string& logFile, int round, std::chrono::milliseconds lifetime) {
    int pipe[2];
    if (::pipe(pipe) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        SaveForever(logFile, round, pipe[1]);
    }
    ::close(pipe[1]);
    std::this_thread::sleep_for(lifetime);
    ::kill(child, SIGKILL);
    std::string reported;
    char buffer[4096];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;)
        reported.append(buffer, static_cast<std::size_t>(got));
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "round " << round << " ended by itself";
    return reported;
}

TEST(CrashSafety, KilledWhileSavingLosesNothingThatWasReported) {
    const TempFolder folder;
    const std::string logFile = folder.PathOf("squamora/fangbuch.sqlite");
    std::mt19937 random(std::random_device{}());
    std::uniform_int_distribution<int> lifetime(20, 600);
    std::map<std::string, int> expected;  // note → how often it must be there (at least)
    int reportedSaves = 0;
    for (int round = 0; round < kRounds; ++round) {
        const int milliseconds = lifetime(random);
        std::istringstream reported(RunAndKill(logFile, round, std::chrono::milliseconds(milliseconds)));
        std::string kind;
        int i = 0;
        while (reported >> kind >> i) {
            ++reportedSaves;
            if (kind == "add")
                expected[SingleNote(round, i)] = 1;
            else
                for (int k = 0; k < kImportSize; ++k)
                    expected[ImportNote(round, i, k)] = 1;
        }
        ASSERT_EQ(RawSql(logFile, "PRAGMA integrity_check"), "ok")
            << "after round " << round << ", killed after " << milliseconds << " ms";
    }
    ASSERT_GT(reportedSaves, kRounds) << "the child saved hardly anything before it was killed";
    std::cout << reportedSaves << " saves reported in " << kRounds << " rounds\n";

    Logbook log(logFile);
    const Outcome<std::vector<Catch>> listed = log.List();
    ASSERT_TRUE(listed) << listed.Problem().message;
    std::map<std::string, int> present;
    for (const Catch& logged : listed.Value())
        ++present[logged.note];
    for (const auto& [note, count] : expected)
        EXPECT_EQ(present[note], count) << note;
    // An import that was not reported is there whole or not at all.
    std::map<std::string, int> importSizes;
    for (const auto& [note, count] : present) {
        EXPECT_EQ(count, 1) << note;
        const std::size_t batchEnd = note.find(", Fang ");
        if (note.find("Stapel") != std::string::npos)
            ++importSizes[note.substr(0, batchEnd)];
    }
    for (const auto& [batch, size] : importSizes)
        EXPECT_EQ(size, kImportSize) << batch;
}

}  // namespace
}  // namespace squamora
