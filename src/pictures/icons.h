// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// Icons compiled into the program, each drawn for the sizes 16, 24, 32 and 48.

#include <QIcon>
#include <QStringView>

namespace squamora {

// The icon ":/pictures/<name>-<size>.png" in all its sizes.
QIcon PictureIcon(QStringView name);

}  // namespace squamora
