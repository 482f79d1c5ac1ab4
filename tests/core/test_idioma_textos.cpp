// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The English catalogue against the game's texts: every text of the rules' tables has its
// English, and every entry of the catalogue is still a text of the game.
#include "guion/Ayuda.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Nombres.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "idioma/Catalogo.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

#ifndef BRUNZO_FUENTES
#error "BRUNZO_FUENTES, the folder of the sources, is set by the build"
#endif

namespace {

using brunzo::idioma::Idioma;

// Every text of the rules that a player reads: names, lines, items and the words around them,
// and the command line's.
std::set<std::string> textosDeLasReglas() {
    std::set<std::string> r;
    auto poner = [&r](std::string_view s) {
        if (!s.empty())
            r.emplace(s);
    };
    namespace t = brunzo::textos;
    for (const auto* lista : {&t::prefijos, &t::botonesDeVerbo, &t::verbosAccesibles})
        for (std::string_view v : *lista)
            poner(v);
    poner(t::con); // what the use verb puts between its two things
    for (const brunzo::Escena& e : brunzo::escenas()) {
        poner(e.lugar);
        for (const brunzo::Zona& z : e.zonas)
            poner(z.nombre);
    }
    // The windows' words.
    for (std::string_view s : {t::tituloPrimero, t::rotuloPrimero,
                               t::portada,       t::jugar,
                               t::historia,      t::salir,
                               t::textoHistoria, t::tituloJuego,
                               t::escena,        t::bajoElRaton,
                               t::frase,         t::creditos,
                               t::web,           t::rotuloJuego,
                               t::protagonista,  t::inventario,
                               t::respuestas,    t::limpiarBoton,
                               t::menu,          t::tecla,
                               t::teclasLimpiar, t::nuevoEnInventario,
                               t::tituloFin,     t::figuraFin,
                               t::enhorabuena,   t::rotuloFin,
                               t::fin,           t::finAccesible})
        poner(s);
    // What a screen reader is told beside the controls.
    for (std::string_view s : {t::sonidoApagado, t::sonidoEncendido, t::avisos})
        poner(s);
    for (const brunzo::FichaPersonaje& p : brunzo::personajes())
        poner(p.nombre);
    for (std::string_view s : brunzo::textos::negativas)
        poner(s);
    poner(brunzo::textos::primerObjeto);
    poner(brunzo::textos::yaLoTengo);
    poner(brunzo::textos::perroMeando);
    // The command line's.
    namespace a = brunzo::textos::ayuda;
    for (std::string_view s :
         {a::descripcion, a::uso, a::opciones, a::muestraAyuda, a::muestraVersion, a::escala,
          a::pantallaCompleta, a::idioma, a::teclas, a::licencia, a::prueba, a::noConozco,
          a::faltaValor, a::sinValor, a::sobra, a::noVale, a::noValeIdioma})
        poner(s);
    for (std::string_view s :
         {a::silencio, a::volumen, a::noValeVolumen, a::tituloTeclas, a::otrasOpciones,
          a::sinSonido, a::sinDispositivo, a::sinPlataforma, a::sinPantalla, a::sinDisplay})
        poner(s);
    auto tabla = [&](const brunzo::Tabla& t) {
        for (const brunzo::Entrada& e : t)
            for (const brunzo::Accion& a : e.acciones)
                poner(a.texto);
    };
    tabla(brunzo::guionTodas());
    for (int escena = 1; escena <= 8; ++escena)
        tabla(brunzo::guionEscena(escena));
    namespace n = brunzo::nombres;
    for (const std::string* s : {&n::banda, &n::producto, &n::aspiradoras, &n::calzoncillosFinos,
                                 &n::calzoncillosBastos, &n::calzoncillosPeluche, &n::videojuego})
        poner(*s);
    return r;
}

// The string literals of a C++ source, adjacent ones joined as the compiler joins them, with
// the usual escapes read. Comments, character literals and #include lines are skipped.
std::set<std::string> literales(const std::string& fuente) {
    std::set<std::string> r;
    std::optional<std::string> actual;
    auto cerrar = [&] {
        if (actual)
            r.insert(*actual);
        actual.reset();
    };
    std::size_t i = 0;
    const std::size_t n = fuente.size();
    while (i < n) {
        if (fuente.compare(i, 2, "//") == 0 || fuente.compare(i, 8, "#include") == 0) {
            i = fuente.find('\n', i);
            if (i == std::string::npos)
                break;
            continue;
        }
        if (fuente.compare(i, 2, "/*") == 0) {
            const std::size_t fin = fuente.find("*/", i + 2);
            i = fin == std::string::npos ? n : fin + 2;
            continue;
        }
        const char c = fuente[i];
        if (c == '\'') {
            cerrar();
            std::size_t j = i + 1;
            while (j < n && fuente[j] != '\'')
                j += fuente[j] == '\\' ? 2 : 1;
            i = j + 1;
            continue;
        }
        if (c == '"') {
            std::string s;
            std::size_t j = i + 1;
            while (j < n && fuente[j] != '"') {
                if (fuente[j] == '\\' && j + 1 < n) {
                    const char e = fuente[j + 1];
                    s += e == 'n' ? '\n' : e == 't' ? '\t' : e;
                    j += 2;
                } else {
                    s += fuente[j++];
                }
            }
            actual = actual.value_or(std::string()) + s;
            i = j + 1;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c)))
            cerrar();
        ++i;
    }
    cerrar();
    return r;
}

std::set<std::string> literalesDeLasFuentes() {
    std::set<std::string> r;
    for (const auto& f : std::filesystem::recursive_directory_iterator(BRUNZO_FUENTES)) {
        const std::string ext = f.path().extension().string();
        if (!f.is_regular_file() || (ext != ".cpp" && ext != ".h"))
            continue;
        std::ifstream in(f.path(), std::ios::binary);
        std::stringstream contenido;
        contenido << in.rdbuf();
        r.merge(literales(contenido.str()));
    }
    return r;
}

std::string lista(const std::vector<std::string>& textos) {
    std::string r;
    for (const std::string& t : textos)
        r += "\n  \"" + t + "\"";
    return r;
}

TEST(CatalogoIngles, CadaTextoDeLasReglasTieneSuIngles) {
    const brunzo::idioma::Catalogo& ingles = brunzo::idioma::catalogo(Idioma::Ingles);
    std::vector<std::string> sinIngles;
    for (const std::string& t : textosDeLasReglas())
        if (!ingles.tiene(t) || ingles.traducir(t).empty())
            sinIngles.push_back(t);
    EXPECT_TRUE(sinIngles.empty()) << "Texts with no English in po/en.po:" << lista(sinIngles);
}

// An entry is used when it is a text of the rules, a literal of the sources, or the speaker
// prefix that begins lines of the script ("PORTERO: ").
TEST(CatalogoIngles, CadaEntradaEsUnTextoDelJuego) {
    const std::set<std::string> reglas = textosDeLasReglas();
    const std::set<std::string> fuentes = literalesDeLasFuentes();
    ASSERT_TRUE(fuentes.contains("Limpiar")) << "the sources were not read from " BRUNZO_FUENTES;
    auto abreLineas = [&](std::string_view prefijo) {
        if (!prefijo.ends_with(": "))
            return false;
        for (const std::string& t : reglas)
            if (t.starts_with(prefijo))
                return true;
        return false;
    };
    std::vector<std::string> sobran;
    for (std::string_view original : brunzo::idioma::catalogo(Idioma::Ingles).originales()) {
        const std::string o(original);
        if (!reglas.contains(o) && !fuentes.contains(o) && !abreLineas(o))
            sobran.push_back(o);
    }
    EXPECT_TRUE(sobran.empty()) << "Entries of po/en.po the game no longer has:" << lista(sobran);
}

// Whether `texto` writes an amount in euros the Spanish way, the sign after the number ("30 €",
// with or without a blank, a non-breaking one included); English puts it first ("€30").
bool euroDetrasDelNumero(std::string_view texto) {
    constexpr std::string_view euro = "\u20AC";
    constexpr std::string_view blancos[] = {" ", "\u00A0", "\u202F"};
    for (std::size_t en = texto.find(euro); en != std::string_view::npos;
         en = texto.find(euro, en + 1)) {
        std::string_view antes = texto.substr(0, en);
        for (bool quitado = true; quitado;) {
            quitado = false;
            for (std::string_view b : blancos)
                if (antes.ends_with(b)) {
                    antes.remove_suffix(b.size());
                    quitado = true;
                }
        }
        if (!antes.empty() && std::isdigit(static_cast<unsigned char>(antes.back())))
            return true;
    }
    return false;
}

TEST(CatalogoIngles, ElEuroVaDelanteDelNumero) {
    struct Caso {
        std::string_view texto;
        bool alEspanol;
    };
    const Caso casos[] = {
        {"for just 10 \u20AC.", true},
        {"It's 30\u20AC!", true},
        {"30\u00A0\u20AC", true},
        {"\u20AC30 for underpants", false},
        {"the \u20AC10, then 20 \u20AC", true},
        {"20 euros", false},
        {"a \u20AC sign", false},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(euroDetrasDelNumero(c.texto), c.alEspanol) << c.texto;

    const brunzo::idioma::Catalogo& ingles = brunzo::idioma::catalogo(Idioma::Ingles);
    std::vector<std::string> alEspanol;
    for (std::string_view original : ingles.originales())
        if (const std::string_view t = ingles.traducir(original); euroDetrasDelNumero(t))
            alEspanol.emplace_back(t);
    EXPECT_TRUE(alEspanol.empty())
        << "English lines with the euro sign after the number:" << lista(alEspanol);
}

} // namespace
