// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Icons compiled into the program, each drawn for the sizes 16, 24, 32 and 48,
// their pixels ready to show: making an icon decodes nothing. Needs the
// application object (an icon holds pixmaps).

#include <QIcon>
#include <QStringView>

namespace squamora {

// The icon drawn in assets/pictures/<name>-<size>.png, in all its
// sizes: the platform takes the one it asks for, or a larger one scaled down.
QIcon PictureIcon(QStringView name);

}  // namespace squamora
