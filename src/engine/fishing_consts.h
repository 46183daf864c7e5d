// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// The built-in species table: kFishCount names (UTF-8) and their K-factors, in
// the order of the selector and of the species pictures. kFishCount is the
// one place that says how many species there are: the compiler holds both
// arrays to it, and the pictures' tests hold the paintings to it.

#include <array>
#include <string_view>

namespace squamora {

inline constexpr int kFishCount = 21;
extern const std::array<std::string_view, kFishCount> FishNames;
extern const std::array<double, kFishCount> FishKFactors;

}  // namespace squamora
