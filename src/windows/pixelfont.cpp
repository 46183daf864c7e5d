// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#include "pixelfont.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace squamora {

QFont ArialLikeFont(QFont font, int pixels) {
    font.setFamilies({u"Arial"_s, u"Liberation Sans"_s, u"Sans Serif"_s});
    font.setPixelSize(pixels);
    return font;
}

}  // namespace squamora
