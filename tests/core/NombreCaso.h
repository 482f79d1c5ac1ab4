// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Readable names for parameterized cases: letters and digits only, anything else an underscore,
// so that ctest lists a case as Zonas/Escena3_7000_1000_Bar.
#include <cctype>
#include <string>
#include <string_view>

inline std::string nombreCaso(std::string_view texto) {
    std::string r;
    for (char c : texto) {
        const auto u = static_cast<unsigned char>(c);
        r += std::isalnum(u) ? c : '_';
    }
    return r.empty() ? std::string("Vacio") : r;
}

inline std::string nombreCaso(float x) {
    std::string s = std::to_string(x);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.')
        s.pop_back();
    return nombreCaso(std::string_view(s));
}
