// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Names that several lines of the story share. Each lives here once, so every line that says
// it says it the same way.
#include <string>

namespace brunzo::nombres {

inline const std::string banda = "Los Mojones Atómicos";    // the band on the poster
inline const std::string producto = "Chupamax 3000";        // the vendor's miracle product
inline const std::string aspiradoras = "Succionator";       // the vacuum-cleaner brand
inline const std::string calzoncillosFinos = "Calvin Clon"; // the designer parody
inline const std::string calzoncillosBastos = "Cagarrín";   // the crude make
inline const std::string calzoncillosPeluche = "Peluchín";  // the plush, cheapest make
inline const std::string videojuego = "Strit Fáiter";       // the cheap fighting game

} // namespace brunzo::nombres
