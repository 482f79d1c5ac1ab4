// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
#include <string>
#include <string_view>

namespace brunzo {

// Capitals of plain ASCII letters; every verb prefix and object name of the game is ASCII.
inline std::string mayusculas(std::string_view s) {
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return r;
}

} // namespace brunzo
