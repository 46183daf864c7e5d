// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// Rows of a fixed height in a selector's drop-down list, whatever height the
// style would give them; each row is still drawn the style's own way.

class QComboBox;

namespace squamora {

void SetItemHeight(QComboBox& selector, int pixels);

}  // namespace squamora
