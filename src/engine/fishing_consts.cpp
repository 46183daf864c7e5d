// SPDX-License-Identifier: MIT

#include "fishing_consts.h"

namespace squamora {

const std::array<std::string_view, FishCount> FishNames = {
    "Aal",    "Aland",   "Äsche",   "Barbe",    "Barsch",  "Brasse",  "Döbel",
    "Dorsch", "Forelle", "Giebel",  "Hecht",    "Huchen",  "Karpfen", "Lachs",
    "Quappe", "Rapfen",  "Rotauge", "Rotfeder", "Schleie", "Wels",    "Zander",
};

const std::array<double, FishCount> FishKFactors = {
    0.22, 1.6,  1.166, 1.48, 1.28, 1.13, 1.1,  1.1,  1.09,  1.926, 0.759,
    1.08, 2.22, 1.2,   0.8,  0.96, 1.19, 1.19, 1.69, 0.724, 0.96,
};

}  // namespace squamora
