// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
//
// Copies a TrueType or OpenType font under a family name of the game's own. The game asks for
// its fonts by family; under the original name the system's copy of the same family, of
// whatever version is installed, could be picked instead of the embedded one. Only the names
// change: every other table is copied byte for byte. The licence of the fonts (SIL OFL 1.1)
// allows this, as long as the new name is not one of their reserved names.
//   renombrar_fuente <in> <out> <family>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t leer(const Bytes& b, std::size_t en, int n) {
    if (en + n > b.size())
        throw std::string("the file ends inside a table");
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i)
        v = (v << 8) | b[en + i];
    return v;
}

void escribir(Bytes& b, std::size_t en, std::uint32_t v, int n) {
    for (int i = n - 1; i >= 0; --i, v >>= 8)
        b[en + i] = static_cast<std::uint8_t>(v & 0xff);
}

void anadir(Bytes& b, std::uint32_t v, int n) {
    b.resize(b.size() + n);
    escribir(b, b.size() - n, v, n);
}

std::uint32_t sumaDeControl(const Bytes& b, std::size_t desde, std::size_t largo) {
    std::uint32_t suma = 0;
    for (std::size_t i = 0; i < largo; i += 4) {
        std::uint32_t palabra = 0;
        for (std::size_t j = 0; j < 4; ++j)
            palabra = (palabra << 8) | (i + j < largo ? b[desde + i + j] : 0);
        suma += palabra;
    }
    return suma;
}

struct Registro {
    std::uint16_t plataforma, codificacion, idioma, nombre;
    Bytes texto;
};

// The names that say which family a face belongs to; all of them give way to the new ones.
const std::set<std::uint16_t> deFamilia{1, 3, 4, 6, 16, 17, 18, 21, 22};

Bytes nuevaTablaDeNombres(const Bytes& f, std::size_t en, std::size_t largo,
                          const std::string& familia) {
    const std::size_t cuantos = leer(f, en + 2, 2);
    const std::size_t textos = en + leer(f, en + 4, 2);
    std::vector<Registro> registros;
    std::string estilo = "Regular";
    for (std::size_t i = 0; i < cuantos; ++i) {
        const std::size_t r = en + 6 + i * 12;
        Registro reg{static_cast<std::uint16_t>(leer(f, r, 2)),
                     static_cast<std::uint16_t>(leer(f, r + 2, 2)),
                     static_cast<std::uint16_t>(leer(f, r + 4, 2)),
                     static_cast<std::uint16_t>(leer(f, r + 6, 2)),
                     {}};
        const std::size_t n = leer(f, r + 8, 2), desde = textos + leer(f, r + 10, 2);
        if (desde + n > en + largo)
            throw std::string("a name lies outside the name table");
        reg.texto.assign(f.begin() + desde, f.begin() + desde + n);
        // The style in English ("Bold", "Italic"), for the full and PostScript names: ASCII in
        // the Mac record, UTF-16 in the Windows one.
        if (reg.nombre == 2 && reg.plataforma == 1 && reg.codificacion == 0 && reg.idioma == 0)
            estilo.assign(reg.texto.begin(), reg.texto.end());
        if (reg.nombre == 2 && reg.plataforma == 3 && reg.idioma == 0x409) {
            estilo.clear();
            for (std::size_t c = 1; c < reg.texto.size(); c += 2)
                estilo.push_back(static_cast<char>(reg.texto[c]));
        }
        if (!deFamilia.count(reg.nombre))
            registros.push_back(std::move(reg));
    }
    std::string postscript = familia + "-" + estilo;
    postscript.erase(std::remove(postscript.begin(), postscript.end(), ' '), postscript.end());
    const std::pair<std::uint16_t, std::string> nuevos[] = {
        {1, familia}, {3, postscript}, {4, familia + " " + estilo}, {6, postscript}};
    for (const auto& [id, texto] : nuevos) {
        // Mac Roman, English: the names are ASCII, one byte each.
        registros.push_back({1, 0, 0, id, Bytes(texto.begin(), texto.end())});
        // Windows, Unicode BMP, US English: UTF-16 big-endian.
        Bytes ancho;
        for (const char c : texto) {
            ancho.push_back(0);
            ancho.push_back(static_cast<std::uint8_t>(c));
        }
        registros.push_back({3, 1, 0x409, id, ancho});
    }
    std::sort(registros.begin(), registros.end(), [](const Registro& a, const Registro& b) {
        return std::tie(a.plataforma, a.codificacion, a.idioma, a.nombre) <
               std::tie(b.plataforma, b.codificacion, b.idioma, b.nombre);
    });

    Bytes t;
    anadir(t, 0, 2);
    anadir(t, static_cast<std::uint32_t>(registros.size()), 2);
    anadir(t, static_cast<std::uint32_t>(6 + registros.size() * 12), 2);
    Bytes almacen;
    for (const Registro& reg : registros) {
        for (const std::uint16_t v : {reg.plataforma, reg.codificacion, reg.idioma, reg.nombre})
            anadir(t, v, 2);
        anadir(t, static_cast<std::uint32_t>(reg.texto.size()), 2);
        anadir(t, static_cast<std::uint32_t>(almacen.size()), 2);
        almacen.insert(almacen.end(), reg.texto.begin(), reg.texto.end());
    }
    if (almacen.size() > 0xffff)
        throw std::string("the new names do not fit a name table");
    t.insert(t.end(), almacen.begin(), almacen.end());
    return t;
}

Bytes renombrar(const Bytes& f, const std::string& familia) {
    const std::uint32_t version = leer(f, 0, 4);
    if (version != 0x00010000 && version != 0x4F54544F) // TrueType, or 'OTTO' for CFF outlines
        throw std::string("not a TrueType or OpenType font");
    const std::size_t cuantas = leer(f, 4, 2);
    struct Tabla {
        std::uint32_t etiqueta;
        Bytes datos;
    };
    std::vector<Tabla> tablas;
    bool conNombres = false;
    for (std::size_t i = 0; i < cuantas; ++i) {
        const std::size_t r = 12 + i * 16;
        const std::uint32_t etiqueta = leer(f, r, 4), en = leer(f, r + 8, 4),
                            largo = leer(f, r + 12, 4);
        if (std::size_t(en) + largo > f.size())
            throw std::string("a table lies outside the file");
        if (etiqueta == 0x6E616D65) { // 'name'
            tablas.push_back({etiqueta, nuevaTablaDeNombres(f, en, largo, familia)});
            conNombres = true;
        } else if (etiqueta != 0x44534947) { // 'DSIG' would sign the old names: left out
            tablas.push_back({etiqueta, Bytes(f.begin() + en, f.begin() + en + largo)});
        }
    }
    if (!conNombres)
        throw std::string("the font has no name table");

    // The table directory as the format wants it: sorted by tag, with its search fields.
    std::sort(tablas.begin(), tablas.end(),
              [](const Tabla& a, const Tabla& b) { return a.etiqueta < b.etiqueta; });
    const std::uint32_t n = static_cast<std::uint32_t>(tablas.size());
    std::uint32_t potencia = 1, exponente = 0;
    while (potencia * 2 <= n) {
        potencia *= 2;
        ++exponente;
    }
    Bytes s;
    anadir(s, version, 4);
    anadir(s, n, 2);
    anadir(s, potencia * 16, 2);
    anadir(s, exponente, 2);
    anadir(s, n * 16 - potencia * 16, 2);
    s.resize(12 + n * 16);
    std::size_t cabecera = 0;
    for (std::size_t i = 0; i < tablas.size(); ++i) {
        Bytes& d = tablas[i].datos;
        if (tablas[i].etiqueta == 0x68656164) { // 'head': its file checksum is worked out last
            if (d.size() < 12)
                throw std::string("the head table is too short");
            escribir(d, 8, 0, 4);
            cabecera = s.size();
        }
        const std::size_t r = 12 + i * 16;
        escribir(s, r, tablas[i].etiqueta, 4);
        escribir(s, r + 4, sumaDeControl(d, 0, d.size()), 4);
        escribir(s, r + 8, static_cast<std::uint32_t>(s.size()), 4);
        escribir(s, r + 12, static_cast<std::uint32_t>(d.size()), 4);
        s.insert(s.end(), d.begin(), d.end());
        s.resize((s.size() + 3) / 4 * 4, 0);
    }
    if (cabecera)
        escribir(s, cabecera + 8, 0xB1B0AFBAu - sumaDeControl(s, 0, s.size()), 4);
    return s;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: renombrar_fuente <in> <out> <family>\n");
        return 2;
    }
    try {
        std::ifstream entrada(argv[1], std::ios::binary);
        if (!entrada)
            throw std::string("cannot read it");
        const Bytes f{std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>()};
        const Bytes s = renombrar(f, argv[3]);
        std::ofstream salida(argv[2], std::ios::binary | std::ios::trunc);
        salida.write(reinterpret_cast<const char*>(s.data()),
                     static_cast<std::streamsize>(s.size()));
        if (!salida.flush())
            throw std::string("cannot write ") + argv[2];
    } catch (const std::string& que) {
        std::fprintf(stderr, "renombrar_fuente: %s: %s\n", argv[1], que.c_str());
        return 1;
    }
    return 0;
}
