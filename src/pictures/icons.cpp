// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#include "icons.h"

#include <QSize>
#include <QString>

using namespace Qt::StringLiterals;

namespace squamora {

QIcon PictureIcon(QStringView name) {
    QIcon icon;
    for (int size : {16, 24, 32, 48})
        icon.addFile(u":/pictures/%1-%2.png"_s.arg(name).arg(size), QSize(size, size));
    return icon;
}

}  // namespace squamora
