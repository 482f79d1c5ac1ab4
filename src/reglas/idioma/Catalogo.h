// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game in another language: a compiled gettext catalogue (.mo) whose source strings are the
// game's own Spanish texts. A text with no entry, and every text while the game is in Spanish,
// comes back exactly as it went in, so the Spanish game does not depend on the catalogue at all.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brunzo::idioma {

enum class Idioma : std::uint8_t { Castellano, Ingles };

class Catalogo {
  public:
    Catalogo() = default; // no entries: every text stays as it is

    // A compiled catalogue in GNU .mo format, in either byte order. Nothing if the bytes are not
    // one (wrong magic number, unknown revision, a table or a string out of bounds).
    static std::optional<Catalogo> leer(std::span<const unsigned char> mo);

    // The translation of `original`, or `original` itself when there is none. The answer lives
    // as long as the catalogue, or as `original` when that is what comes back.
    std::string_view traducir(std::string_view original) const;
    // The same for a text with a context (gettext's msgctxt), for one Spanish word that needs
    // two different ones in the other language.
    std::string_view traducir(std::string_view contexto, std::string_view original) const;

    bool tiene(std::string_view original) const;
    bool tiene(std::string_view contexto, std::string_view original) const;

    // Every source string, in byte order; one with a context is "contexto\x04original".
    std::vector<std::string_view> originales() const;
    std::size_t size() const { return textos_.size(); }

  private:
    std::map<std::string, std::string, std::less<>> textos_;
};

// The catalogue of each language, built into the program: empty for Spanish.
const Catalogo& catalogo(Idioma idioma);

// The bytes of the English catalogue, compiled from po/en.po by the build.
std::span<const unsigned char> moIngles();

// The locale variables that choose a desktop program's language; empty when unset.
struct Entorno {
    std::string_view language;   // LANGUAGE, a list such as "en_GB:en:es"
    std::string_view lcAll;      // LC_ALL
    std::string_view lcMessages; // LC_MESSAGES
    std::string_view lang;       // LANG
};

// This process's variables. The views point into the environment: read them before it changes.
Entorno entornoDelProceso();

// The language of the environment, as gettext chooses it: the locale is the first set of
// LC_ALL, LC_MESSAGES and LANG; under "C" or "POSIX" (or none) the program speaks its own
// Spanish and LANGUAGE is not looked at. Otherwise the first language of LANGUAGE's list that
// the game has decides, then the locale's own language. English for "en" ("en", "en_GB.UTF-8"),
// Spanish for "es" and for any language the game does not have.
Idioma idiomaDelEntorno(const Entorno& entorno);

// The value of an explicit choice ("es" or "en"); nothing for any other text.
std::optional<Idioma> leerIdioma(std::string_view valor);

// The language to play in: the explicit choice if there is one, else the environment's.
Idioma elegirIdioma(std::optional<Idioma> pedido, const Entorno& entorno);

// The language the texts are shown in, for the whole program: chosen once at start-up, Spanish
// until then.
void usarIdioma(Idioma idioma);
Idioma idiomaEnUso();

// A text in the language in use.
std::string_view traducir(std::string_view original);
std::string_view traducir(std::string_view contexto, std::string_view original);

} // namespace brunzo::idioma
