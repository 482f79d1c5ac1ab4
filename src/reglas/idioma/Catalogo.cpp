// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "idioma/Catalogo.h"

#include <atomic>
#include <cstdlib>

namespace brunzo::idioma {

namespace {

// The first word of the file must equal this in one of the two byte orders; that is how leer
// learns which order to read the rest in.
constexpr std::uint32_t Magico = 0x950412de;
// Joins a context to its source string in one key, the form in which the .mo file stores entries
// that have a msgctxt.
constexpr char SeparadorDeContexto = '\x04';

// The .mo file, read as 32-bit words in the byte order its magic number tells.
class Lector {
  public:
    // Only views the bytes, so they must outlive the reader.
    Lector(std::span<const unsigned char> b, bool alReves) : b_(b), alReves_(alReves) {}

    std::optional<std::uint32_t> palabra(std::size_t donde) const {
        // The check is written as a subtraction so donde + 4 cannot wrap: with 10 bytes and donde
        // 7, only 3 remain and the read is refused.
        if (donde > b_.size() || b_.size() - donde < 4)
            return std::nullopt;
        const unsigned char* p = b_.data() + donde;
        const std::uint32_t le = std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8 |
                                 std::uint32_t{p[2]} << 16 | std::uint32_t{p[3]} << 24;
        const std::uint32_t be = std::uint32_t{p[3]} | std::uint32_t{p[2]} << 8 |
                                 std::uint32_t{p[1]} << 16 | std::uint32_t{p[0]} << 24;
        return alReves_ ? be : le;
    }

    // String number i of the table at `tabla`: its length and offset, and the bytes in bounds
    // with their terminating NUL.
    std::optional<std::string_view> cadena(std::uint32_t tabla, std::uint32_t i) const {
        // Each table entry is 8 bytes, a length then an offset; computing in size_t keeps tabla +
        // i * 8 from wrapping at 32 bits.
        const std::size_t entrada = std::size_t{tabla} + std::size_t{i} * 8;
        const auto largo = palabra(entrada);
        const auto desde = palabra(entrada + 4);
        if (!largo || !desde)
            return std::nullopt;
        // The string and a NUL after it must both lie inside the buffer: with 20 bytes, desde 15
        // and largo 5, no byte is left for the NUL and the entry is rejected.
        if (*desde > b_.size() || b_.size() - *desde <= *largo || b_[*desde + *largo] != 0)
            return std::nullopt;
        return std::string_view(reinterpret_cast<const char*>(b_.data()) + *desde, *largo);
    }

  private:
    std::span<const unsigned char> b_;
    bool alReves_;
};

// A plural entry holds "singular\0plural" and its forms one after the other: the game has
// no plurals, so the singular stands for the entry.
std::string_view primera(std::string_view s) { return s.substr(0, s.find('\0')); }

std::string clave(std::string_view contexto, std::string_view original) {
    std::string k;
    k.reserve(contexto.size() + 1 + original.size());
    k.append(contexto).push_back(SeparadorDeContexto);
    k.append(original);
    return k;
}

// "en_GB.UTF-8@euro" is English: the language is what comes before the territory, the
// encoding and the modifier.
std::optional<Idioma> idiomaDe(std::string_view locale) {
    // Without any of the three marks npos keeps the whole text, so "en" and "en_GB.UTF-8@euro"
    // both give "en", while "C" or an empty text give nothing.
    const std::string_view codigo = locale.substr(0, locale.find_first_of("_.@"));
    if (codigo == "en")
        return Idioma::Ingles;
    if (codigo == "es")
        return Idioma::Castellano;
    return std::nullopt;
}

// Atomic so that any thread reading the language sees a whole value; Spanish until usarIdioma is
// called.
std::atomic<Idioma> enUso{Idioma::Castellano};

// An unset variable gives an empty view, which idiomaDelEntorno treats as not set.
std::string_view variable(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? std::string_view(v) : std::string_view();
}

} // namespace

std::optional<Catalogo> Catalogo::leer(std::span<const unsigned char> mo) {
    // Tries little-endian first and falls back to big-endian only when that does not match.
    const auto magico = Lector(mo, false).palabra(0);
    if (!magico)
        return std::nullopt;
    bool alReves = false;
    if (*magico != Magico) {
        alReves = true;
        if (Lector(mo, true).palabra(0) != Magico)
            return std::nullopt;
    }
    const Lector lector(mo, alReves);
    const auto revision = lector.palabra(4);
    const auto cuantas = lector.palabra(8);
    const auto originales = lector.palabra(12);
    const auto traducciones = lector.palabra(16);
    // The major revision is the top 16 bits; only 0 and 1 are accepted.
    if (!revision || !cuantas || !originales || !traducciones || (*revision >> 16) > 1)
        return std::nullopt;
    Catalogo c;
    for (std::uint32_t i = 0; i < *cuantas; ++i) {
        const auto original = lector.cadena(*originales, i);
        const auto traduccion = lector.cadena(*traducciones, i);
        // A single unreadable entry rejects the whole catalogue rather than leaving it
        // half-filled.
        if (!original || !traduccion)
            return std::nullopt;
        // The header (empty source string) and untranslated entries are not texts.
        if (original->empty() || primera(*traduccion).empty())
            continue;
        // A repeated source string keeps its last translation; plural entries are keyed by their
        // singular alone.
        c.textos_.insert_or_assign(std::string(primera(*original)),
                                   std::string(primera(*traduccion)));
    }
    return c;
}

std::string_view Catalogo::traducir(std::string_view original) const {
    // The map's std::less<> comparator lets find take the string_view directly, without building a
    // std::string.
    const auto it = textos_.find(original);
    return it == textos_.end() ? original : std::string_view(it->second);
}

std::string_view Catalogo::traducir(std::string_view contexto, std::string_view original) const {
    // Builds a fresh key on every call, because contexts are stored joined to their source string.
    const auto it = textos_.find(clave(contexto, original));
    return it == textos_.end() ? original : std::string_view(it->second);
}

bool Catalogo::tiene(std::string_view original) const { return textos_.contains(original); }

bool Catalogo::tiene(std::string_view contexto, std::string_view original) const {
    return textos_.contains(clave(contexto, original));
}

// The map is ordered, so the source strings come out sorted by bytes.
std::vector<std::string_view> Catalogo::originales() const {
    std::vector<std::string_view> r;
    r.reserve(textos_.size());
    for (const auto& [original, traduccion] : textos_)
        r.emplace_back(original);
    return r;
}

const Catalogo& catalogo(Idioma idioma) {
    static const Catalogo castellano;
    // Built on first use; if the English bytes do not parse, English falls back to the empty
    // catalogue and the game shows its Spanish texts.
    static const Catalogo ingles = Catalogo::leer(moIngles()).value_or(Catalogo{});
    return idioma == Idioma::Ingles ? ingles : castellano;
}

Entorno entornoDelProceso() {
    return {variable("LANGUAGE"), variable("LC_ALL"), variable("LC_MESSAGES"), variable("LANG")};
}

Idioma idiomaDelEntorno(const Entorno& e) {
    std::string_view locale;
    // The first non-empty of LC_ALL, LC_MESSAGES and LANG is the locale. With LC_ALL unset and
    // LANG "C.UTF-8", Spanish comes back without LANGUAGE being read.
    for (std::string_view v : {e.lcAll, e.lcMessages, e.lang})
        if (!v.empty()) {
            locale = v;
            break;
        }
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C."))
        return Idioma::Castellano;
    std::string_view lista = e.language;
    // With LANGUAGE "fr::en", "fr" and the empty entry match nothing and "en" gives English; a
    // last entry with no colon ends the loop.
    while (!lista.empty()) {
        const std::size_t dos = lista.find(':');
        if (const auto i = idiomaDe(lista.substr(0, dos)))
            return *i;
        lista = dos == std::string_view::npos ? std::string_view() : lista.substr(dos + 1);
    }
    return idiomaDe(locale).value_or(Idioma::Castellano);
}

std::optional<Idioma> leerIdioma(std::string_view valor) {
    // Only an exact "es" or "en" matches; "en_GB" gives nothing.
    if (valor == "es")
        return Idioma::Castellano;
    if (valor == "en")
        return Idioma::Ingles;
    return std::nullopt;
}

Idioma elegirIdioma(std::optional<Idioma> pedido, const Entorno& entorno) {
    return pedido ? *pedido : idiomaDelEntorno(entorno);
}

void usarIdioma(Idioma idioma) { enUso.store(idioma); }

Idioma idiomaEnUso() { return enUso.load(); }

std::string_view traducir(std::string_view original) {
    // The catalogue is chosen again on every call, so a change made by usarIdioma applies to the
    // next text shown.
    return catalogo(idiomaEnUso()).traducir(original);
}

std::string_view traducir(std::string_view contexto, std::string_view original) {
    return catalogo(idiomaEnUso()).traducir(contexto, original);
}

} // namespace brunzo::idioma
