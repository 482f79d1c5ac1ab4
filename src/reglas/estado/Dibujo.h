// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Every picture of the game, named by identity. "The dog shows Chucho2" is an equality of two
// values, so the story can ask which picture an image shows without looking at pixels.
#include <cstdint>

namespace brunzo {

enum class Dibujo : std::uint8_t {
    Ninguno,
    // scene backgrounds, 601 x 273
    Uno,
    Dos,
    Tres,
    Cuatro,
    Cinco,
    Seis,
    Siete,
    Ocho,
    // the protagonist, 60 x 130: standing right, stride right, standing left, stride left
    Prota1,
    Prota2,
    Prota3,
    Prota4,
    // the dog, 56 x 56: head low; peeing
    Chucho1,
    Chucho2,
    // the other characters
    Morgaz,   // 48 x 104
    Negro,    // 79 x 118
    OtroTio,  // 48 x 104
    Tendero,  // 100 x 118
    Vendedor, // 79 x 118
    // the rest
    Rotulo,    // title lettering beside the scene, 170 x 142
    Portada,   // title window picture, 300 x 224
    Despedida, // end window figure, 48 x 104
    Icono,     // program icon, 32 x 32
    Tela,      // game window background, 1000 x 1000
};

inline constexpr int NumeroDeDibujos = static_cast<int>(Dibujo::Tela) + 1;

// The holder of a scene's background; Ninguno for a scene that does not exist.
constexpr Dibujo fondoDeEscena(int pantalla) {
    if (pantalla < 1 || pantalla > 8)
        return Dibujo::Ninguno;
    return static_cast<Dibujo>(static_cast<int>(Dibujo::Uno) + pantalla - 1);
}

} // namespace brunzo
