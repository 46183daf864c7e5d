// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT
#pragma once
// When a catch of an imported file is one the log holds already.

#include "catch.h"

#include <vector>

namespace squamora {

// For each catch of the file, in order: whether it counts as already in
// the log. Catches match when date, species, water, note and Anzahl are equal and
// length and weight have equal general number forms (FloatToStr), so a
// value survives the round trip through an exported table. A catch of the
// file counts as there while the log holds more matching catches than
// the file had before it: two equal perch of one day in the file are two
// catches, and importing the same file again adds nothing.
std::vector<bool> AlreadyInLog(const std::vector<Catch>& fileCatches, const std::vector<Catch>& logCatches);

}  // namespace squamora
