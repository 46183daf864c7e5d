// SPDX-License-Identifier: MIT

#pragma once
// The built-in species table: 21 names (UTF-8) and their K-factors, in the
// order of the selector and of the species pictures.

#include <array>
#include <string_view>

namespace squamora {

inline constexpr int FishCount = 21;
extern const std::array<std::string_view, FishCount> FishNames;
extern const std::array<double, FishCount> FishKFactors;

}  // namespace squamora
