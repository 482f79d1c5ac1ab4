// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Archivos.h"

#include <array>
#include <cstddef>

#ifndef BRUNZO_SONIDO_DIR
#error "BRUNZO_SONIDO_DIR, the folder of the sound files, is set by the build"
#endif

// Each file goes into the read-only data whole, between two symbols of its own; the build names
// the files as this object's dependencies, so a file rendered again builds it again.
#define BRUNZO_OGG(nombre, ruta)                                                                   \
    asm(".pushsection .rodata\n"                                                                   \
        ".balign 16\n"                                                                             \
        ".global brunzo_ogg_" #nombre "\n"                                                         \
        ".hidden brunzo_ogg_" #nombre "\n"                                                         \
        "brunzo_ogg_" #nombre ":\n"                                                                \
        ".incbin \"" BRUNZO_SONIDO_DIR "/" ruta "\"\n"                                             \
        ".global brunzo_ogg_" #nombre "_fin\n"                                                     \
        ".hidden brunzo_ogg_" #nombre "_fin\n"                                                     \
        "brunzo_ogg_" #nombre "_fin:\n"                                                            \
        ".popsection\n");                                                                          \
    extern "C" const unsigned char brunzo_ogg_##nombre[];                                          \
    extern "C" const unsigned char brunzo_ogg_##nombre##_fin[];

// Each use embeds one file between a start symbol and an end symbol, so the file's size is the
// difference between their addresses. .hidden keeps both symbols out of the dynamic symbol table,
// and .balign 16 aligns each start.
BRUNZO_OGG(titulo, "musica/titulo.ogg")
BRUNZO_OGG(calles, "musica/calles.ogg")
BRUNZO_OGG(bar, "musica/bar.ogg")
BRUNZO_OGG(trastienda, "musica/trastienda.ogg")
BRUNZO_OGG(tienda, "musica/tienda.ogg")
BRUNZO_OGG(soleada, "musica/soleada.ogg")
BRUNZO_OGG(final, "musica/final.ogg")
BRUNZO_OGG(paso1, "efectos/paso1.ogg")
BRUNZO_OGG(paso2, "efectos/paso2.ogg")
BRUNZO_OGG(pis, "efectos/pis.ogg")
BRUNZO_OGG(puerta, "efectos/puerta.ogg")
BRUNZO_OGG(cosa, "efectos/cosa.ogg")
BRUNZO_OGG(caja, "efectos/caja.ogg")
BRUNZO_OGG(victoria, "efectos/victoria.ogg")

namespace brunzo::sonido {

namespace {

// Builds an Archivo whose span runs from the start symbol to the end one. The path is repeated
// from BRUNZO_OGG, so the two lists must be kept matching by hand.
#define BRUNZO_ARCHIVO(nombre, ruta)                                                               \
    Archivo {                                                                                      \
        ruta, std::span<const unsigned char>(                                                      \
                  brunzo_ogg_##nombre,                                                             \
                  static_cast<std::size_t>(brunzo_ogg_##nombre##_fin - brunzo_ogg_##nombre))       \
    }

// In the order of Tema (from Titulo) and then of Efecto.
const std::array<Archivo, 14> todos{
    BRUNZO_ARCHIVO(titulo, "musica/titulo.ogg"),
    BRUNZO_ARCHIVO(calles, "musica/calles.ogg"),
    BRUNZO_ARCHIVO(bar, "musica/bar.ogg"),
    BRUNZO_ARCHIVO(trastienda, "musica/trastienda.ogg"),
    BRUNZO_ARCHIVO(tienda, "musica/tienda.ogg"),
    BRUNZO_ARCHIVO(soleada, "musica/soleada.ogg"),
    BRUNZO_ARCHIVO(final, "musica/final.ogg"),
    BRUNZO_ARCHIVO(paso1, "efectos/paso1.ogg"),
    BRUNZO_ARCHIVO(paso2, "efectos/paso2.ogg"),
    BRUNZO_ARCHIVO(pis, "efectos/pis.ogg"),
    BRUNZO_ARCHIVO(puerta, "efectos/puerta.ogg"),
    BRUNZO_ARCHIVO(cosa, "efectos/cosa.ogg"),
    BRUNZO_ARCHIVO(caja, "efectos/caja.ogg"),
    BRUNZO_ARCHIVO(victoria, "efectos/victoria.ogg"),
};

constexpr std::size_t primerEfecto = 7;

} // namespace

// A view of a static array, valid for the whole program.
std::span<const Archivo> archivos() { return todos; }

std::span<const unsigned char> archivo(Tema tema) {
    if (tema == Tema::Ninguno)
        return {};
    return todos[static_cast<std::size_t>(tema) - 1].datos;
}

// Efecto values must be among the seven listed; nothing checks the index.
std::span<const unsigned char> archivo(Efecto efecto) {
    return todos[primerEfecto + static_cast<std::size_t>(efecto)].datos;
}

} // namespace brunzo::sonido
