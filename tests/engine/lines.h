// SPDX-FileCopyrightText: 2026 Das Squamora-Team
// SPDX-License-Identifier: MIT

#pragma once
// A StringList's lines as a vector, so that tests compare whole lists at once.

#include "stringlist.h"

#include <string>
#include <vector>

namespace squamora {

using Lines = std::vector<std::string>;

inline Lines LinesOf(const StringList& list) {
    Lines lines;
    for (std::size_t i = 0; i < list.Count(); ++i)
        lines.push_back(list[i]);
    return lines;
}

}  // namespace squamora
