// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Every picture of the game, named by identity. "The dog shows Chucho2" is an equality of two
// values, so the story can ask which picture an image shows without looking at pixels.
#include <array>
#include <cstdint>
#include <string_view>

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

// Window positions are kept in twips; a logical pixel at zoom 1 is this many of them.
inline constexpr int TwipsPorPixel = 15;

// One row per picture: where it is drawn from and how large it is. A window, an art tool or a
// test that needs to know a picture reads it here.
struct FichaDibujo {
    Dibujo dibujo;
    std::string_view nombre; // for people: tools and messages
    std::string_view fuente; // SVG under assets/; empty for a picture made in code
    int ancho, alto;         // natural size in logical pixels
    bool espejo;             // the source drawn mirrored left to right
    bool grano;              // gets the painted speckle
    bool sprite;             // a figure drawn over a scene, with a transparent surround
};

// In the order of Dibujo.
inline constexpr std::array<FichaDibujo, NumeroDeDibujos> fichasDeDibujos{{
    {Dibujo::Ninguno, "Ninguno", {}, 0, 0, false, false, false},
    {Dibujo::Uno, "Uno", "escenas/uno.svg", 601, 273, false, true, false},
    {Dibujo::Dos, "Dos", "escenas/dos.svg", 601, 273, false, true, false},
    {Dibujo::Tres, "Tres", "escenas/tres.svg", 601, 273, false, true, false},
    {Dibujo::Cuatro, "Cuatro", "escenas/cuatro.svg", 601, 273, false, true, false},
    {Dibujo::Cinco, "Cinco", "escenas/cinco.svg", 601, 273, false, true, false},
    {Dibujo::Seis, "Seis", "escenas/seis.svg", 601, 273, false, true, false},
    {Dibujo::Siete, "Siete", "escenas/siete.svg", 601, 273, false, true, false},
    {Dibujo::Ocho, "Ocho", "escenas/ocho.svg", 601, 273, false, true, false},
    // Only the right-facing frames are drawn; the left-facing ones are their mirror images.
    {Dibujo::Prota1, "Prota1", "figuras/prota1.svg", 60, 130, false, false, true},
    {Dibujo::Prota2, "Prota2", "figuras/prota2.svg", 60, 130, false, false, true},
    {Dibujo::Prota3, "Prota3", "figuras/prota1.svg", 60, 130, true, false, true},
    {Dibujo::Prota4, "Prota4", "figuras/prota2.svg", 60, 130, true, false, true},
    {Dibujo::Chucho1, "Chucho1", "figuras/chucho1.svg", 56, 56, false, false, true},
    {Dibujo::Chucho2, "Chucho2", "figuras/chucho2.svg", 56, 56, false, false, true},
    {Dibujo::Morgaz, "Morgaz", "figuras/morgaz.svg", 48, 104, false, false, true},
    {Dibujo::Negro, "Negro", "figuras/negro.svg", 79, 118, false, false, true},
    {Dibujo::OtroTio, "OtroTio", "figuras/otrotio.svg", 48, 104, false, false, true},
    {Dibujo::Tendero, "Tendero", "figuras/tendero.svg", 100, 118, false, false, true},
    {Dibujo::Vendedor, "Vendedor", "figuras/vendedor.svg", 79, 118, false, false, true},
    {Dibujo::Rotulo, "Rotulo", "rotulo.svg", 170, 142, false, false, false},
    {Dibujo::Portada, "Portada", "portada.svg", 300, 224, false, true, false},
    {Dibujo::Despedida, "Despedida", "figuras/despedida.svg", 48, 104, false, false, true},
    {Dibujo::Icono, "Icono", "icono.svg", 32, 32, false, false, false},
    {Dibujo::Tela, "Tela", {}, 1000, 1000, false, false, false},
}};

constexpr const FichaDibujo& fichaDibujo(Dibujo d) {
    return fichasDeDibujos[static_cast<std::size_t>(d)];
}

constexpr bool esFondoDeEscena(Dibujo d) { return d >= Dibujo::Uno && d <= Dibujo::Ocho; }

} // namespace brunzo
