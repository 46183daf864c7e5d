#pragma once
// Screen readers announce a window by its frame role. Qt reports a window
// made from a plain QWidget, as the info and about windows are, as a mere
// filler; this gives those two the frame role with their title as name.

namespace squamora {

// Safe to call more than once.
void InstallWindowAccessibility();

}  // namespace squamora
