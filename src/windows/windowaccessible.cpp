// SPDX-License-Identifier: MIT

#include "windowaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace squamora {

namespace {

// Gives widgets of three named classes an accessible interface with the window role; for other
// objects the factory returns null, which leaves them to Qt's remaining factories.
QAccessibleInterface* SecondaryWindowAccessible(const QString& className, QObject* object) {
    const bool secondaryWindow =
        className == u"TForm2" || className == u"TForm3" || className == u"CatchWindow";
    if (!secondaryWindow || !object || !object->isWidgetType())
        return nullptr;
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
}

}  // namespace

void InstallWindowAccessibility() {
    // Removing first keeps a single registration however often this runs.
    QAccessible::removeFactory(SecondaryWindowAccessible);
    QAccessible::installFactory(SecondaryWindowAccessible);
}

}  // namespace squamora
