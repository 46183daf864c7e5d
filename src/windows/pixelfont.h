// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// The small windows were laid out for fonts of a fixed height in pixels, in
// Arial or a face of the same widths. Liberation Sans has Arial's widths and
// stands in where Arial is not installed; without either, the desktop's
// sans-serif face is taken.

#include <QFont>

namespace squamora {

// font, with its weight and style kept, in that face at the given height.
QFont ArialLikeFont(QFont font, int pixels);

}  // namespace squamora
