// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
// The shared log announces each change of fishing days and of the angler's
// details that the log took, and nothing where it took none.

#include "sharedlogbook.h"

#include <QTemporaryDir>
#include <QTest>

using squamora::AnglerDetails;
using squamora::FishingDay;
using squamora::LogChange;
using namespace std::chrono_literals;

// Both tests open a log on a file in a temporary folder of their own, collect what Changed brings
// and compare it with what the calls returned. They run no event loop and wait for nothing, so an
// announcement has to arrive before the call that caused it returns.
class SharedLogbookTest : public QObject {
    Q_OBJECT
private slots:
    void fishingDaysAreAnnounced();
    void theAnglerIsAnnouncedWhereHisDetailsChanged();
};

void SharedLogbookTest::fishingDaysAreAnnounced() {
    QTemporaryDir folder;
    squamora::SharedLogbook log(folder.filePath(QStringLiteral("fangbuch.sqlite")).toStdString());
    std::vector<LogChange> changes;
    connect(&log, &squamora::SharedLogbook::Changed, this,
            [&](const LogChange& change) { changes.push_back(change); });

    const FishingDay day{2026y / 5 / 1, "Rhein"};
    // Entered with blanks around the water; the announcement and the removal below both use the
    // trimmed "Rhein".
    QVERIFY(log.AddFishingDay({2026y / 5 / 1, " Rhein "}));
    // A day without a water is refused. The two changes counted below are the adding and the
    // removal, so the refusal announced nothing.
    QVERIFY(!log.AddFishingDay({2026y / 5 / 1, ""}));
    QVERIFY(log.RemoveFishingDay(day));
    QCOMPARE(changes.size(), std::size_t(2));
    QCOMPARE(changes[0].fishingDays.size(), std::size_t(1));
    QVERIFY(!changes[0].fishingDays[0].before);
    QVERIFY(changes[0].fishingDays[0].after == day);
    QVERIFY(changes[1].fishingDays[0].before == day);
    QVERIFY(!changes[1].fishingDays[0].after);
    for (const LogChange& change : changes) {
        QVERIFY(change.catches.empty());
        QVERIFY(!change.everything);
        QVERIFY(!change.angler);
    }
}

void SharedLogbookTest::theAnglerIsAnnouncedWhereHisDetailsChanged() {
    QTemporaryDir folder;
    squamora::SharedLogbook log(folder.filePath(QStringLiteral("fangbuch.sqlite")).toStdString());
    int announced = 0;
    connect(&log, &squamora::SharedLogbook::Changed, this, [&](const LogChange& change) {
        // A failed check leaves only this lambda, before the count goes up, so the comparison of
        // announced fails as well.
        QVERIFY(change.angler);
        QVERIFY(change.fishingDays.empty() && change.catches.empty());
        ++announced;
    });
    const AnglerDetails details{"Erika Mustermann", "ASV Lech", "0815"};
    // Empty details are accepted but change nothing in a new log, so the count stays 0.
    QVERIFY(log.SetAngler({}));
    QCOMPARE(announced, 0);
    QVERIFY(log.SetAngler(details));
    QCOMPARE(announced, 1);
    // The same details again also succeed without a second announcement.
    QVERIFY(log.SetAngler(details));
    QCOMPARE(announced, 1);
    QVERIFY(log.Angler().Value() == details);
}

QTEST_GUILESS_MAIN(SharedLogbookTest)
#include "sharedlogbook_test.moc"
