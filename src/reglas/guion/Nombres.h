// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Names that several lines of the story share, each on its own for the ending and the tests.
// The script's lines write them out whole, as a translator gets each line as one text; the
// script's tests check that every line writes them exactly as here.
#include "idioma/Marca.h"

#include <string>

namespace brunzo::nombres {

inline const std::string banda = N_("Los Mojones Atómicos");    // the band on the poster
inline const std::string producto = N_("Chupamax 3000");        // the vendor's miracle product
inline const std::string aspiradoras = N_("Succionator");       // the vacuum-cleaner brand
inline const std::string calzoncillosFinos = N_("Calvin Clon"); // the designer parody
inline const std::string calzoncillosBastos = N_("Cagarrín");   // the crude make
inline const std::string calzoncillosPeluche = N_("Peluchín");  // the plush, cheapest make
inline const std::string videojuego = N_("Strit Fáiter");       // the cheap fighting game

} // namespace brunzo::nombres
