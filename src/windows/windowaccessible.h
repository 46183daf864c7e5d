// SPDX-License-Identifier: MIT

#pragma once
// Screen readers announce a window by its frame role. Qt reports a window
// made from a plain QWidget, as the info, about and catch windows are, as a
// mere filler; this gives those the frame role with their title as name.

namespace squamora {

// Safe to call more than once.
void InstallWindowAccessibility();

}  // namespace squamora
