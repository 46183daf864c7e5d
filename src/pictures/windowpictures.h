// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The pictures of the windows (the main window's small fish, the K-factor
// chart, the author's portrait), compiled into the program as ready pixels,
// decoded by the build from assets/pictures/<name>.jpg: showing one decodes
// nothing, and the program needs no JPEG decoder.

#include <QImage>
#include <QStringView>

namespace squamora {

// The picture drawn in assets/pictures/<name>.jpg; a null QImage for a name
// that has none. Its pixels lie in the program and are not copied.
QImage WindowPicture(QStringView name);

}  // namespace squamora
