// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// What a screen reader must be told of a control: its role, its name, and
// some description.

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QString>
#include <QtTest>

struct AccessibleExpectation {
    QObject* object;
    QAccessible::Role role;
    QString name;
};

// Fails the running test at the first control that does not meet its
// expectation; the caller returns when QTest::currentTestFailed().
inline void CompareAccessible(const QList<AccessibleExpectation>& expectations) {
    for (const AccessibleExpectation& expected : expectations) {
        QVERIFY(expected.object);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(expected.object);
        QVERIFY2(accessible, qPrintable(expected.object->objectName()));
        QCOMPARE(accessible->role(), expected.role);
        QCOMPARE(accessible->text(QAccessible::Name), expected.name);
        QVERIFY2(!accessible->text(QAccessible::Description).isEmpty(), qPrintable(expected.name));
    }
}
