// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The story tables as data, then the entries whose answer depends on the state, run through
// the interpreter.
#include "Cambios.h"
#include "Mesa.h"
#include "frase/Texto.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Nombres.h"
#include "guion/Personajes.h"
#include "partida/Partida.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace brunzo;

namespace {

// Checks the story tables as data, then plays single sentences through the interpreter. The first
// group of tests walks the every-scene table (0) and the tables of scenes 1 to 8 through `tabla`,
// `entrada` and `lineas`. It checks key grammar, scene changes, the order of conditioned entries,
// clearing before speaking, item bookkeeping, line length, speakers, dialogue turns and the
// spelling of shared names. The second group builds one `Estado` per case, sets its scene, story
// flags, items and sentence, and runs `ejecutarAccion` with a fixed random value. It then compares
// replies, items, the seven story variables, the scene, the sentence, the ended flag and the walk
// timer against what the case lists.
const std::vector<std::string> objetosDelJuego = {
    "5 Centimos", "Destornillador", "Vaso",     "Vaso Meao", "Tornillo",
    "Entrada",    "Muestra",        "10 Euros", "20 Euros",
};

// Scene 0 stands for the entries valid in every scene.
const Tabla& tabla(int escena) { return escena == 0 ? guionTodas() : guionEscena(escena); }

// The `vez`-th entry of a scene with this key (entries with a condition come first).
const Entrada& entrada(int escena, const std::string& clave, int vez = 0) {
    // Post-decrement counts matches down, since each comparison tests the value before the
    // decrement. With vez 2, the first two entries with the key take vez to 1 and then 0, and the
    // third returns. Entries with other keys short-circuit the && and are not counted.
    for (const Entrada& e : tabla(escena))
        if (e.clave == clave && vez-- == 0)
            return e;
    // Reached when the table holds fewer than vez+1 entries with the key; the exception escapes
    // into the calling test, which gtest reports as a failure.
    throw std::out_of_range("no such entry: " + clave);
}

// Collects, in order, the text of the Linea actions only, so clears, item changes and scene
// changes in the same entry leave no trace; this is the list the reply window is compared with.
std::vector<std::string> lineas(const Entrada& e) {
    std::vector<std::string> r;
    for (const Accion& a : e.acciones)
        if (a.tipo == Accion::Tipo::Linea)
            r.push_back(a.texto);
    return r;
}

// Goes through entrada, so a missing key or a too high vez throws instead of giving an empty list.
std::vector<std::string> lineas(int escena, const std::string& clave, int vez = 0) {
    return lineas(entrada(escena, clave, vez));
}

// Characters, not bytes: the lines are UTF-8.
std::size_t largo(const std::string& s) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), which is one per
    // character. "¡Sí" is the five bytes C2 A1 53 C3 AD; only C2, 53 and C3 count, giving 3.
    return static_cast<std::size_t>(
        std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// The names a sentence can end with in a scene: its hotspots and its characters.
std::set<std::string> nombresDeEscena(int numero) {
    // Hotspot names are always included, but characters only when scene `numero` shows them; both
    // go through mayusculas so they compare with the name part of keys such as "HABLAR CON
    // PORTERO".
    std::set<std::string> r;
    for (const Zona& z : zonasEscena(numero))
        r.insert(mayusculas(z.nombre));
    for (const FichaPersonaje& f : personajes())
        if (escena(numero)->muestra(f.personaje))
            r.insert(mayusculas(f.nombre));
    return r;
}

// Items go through mayusculas, the same form the keys use, so the set compares directly with
// "MIRAR <item>" and "USAR <item> CON ..." keys.
std::set<std::string> nombresDeObjetos() {
    std::set<std::string> r;
    for (const std::string& o : objetosDelJuego)
        r.insert(mayusculas(o));
    return r;
}

// Maps the letters of a dialogue's `turnos` to the tag a line must start with. Each tag includes
// the colon and the space, so a match covers the whole tag and the speaker check can compare the
// text up to and including ": " with it.
const std::map<char, std::string> hablantes = {
    {'B', "TÍO BRUNZO: "}, {'P', "PORTERO: "}, {'M', "DON MORGAZ: "},
    {'N', "NEGRO: "},      {'T', "TENDERO: "}, {'V', "VENDEDOR: "},
};

// When s is shorter than the prefix, compare sets all of s against the prefix, which differs, so
// the answer is false.
bool empiezaPor(const std::string& s, const std::string& prefijo) {
    return s.compare(0, prefijo.size(), prefijo) == 0;
}

} // namespace

// The every-scene table must hold one "MIRAR <item>" per game item and nothing else. Keys of
// scenes 1 to 8 use only A–Z, digits and spaces. Each is either "USAR <item> CON <scene name>" or
// one of four verbs followed by a name of that scene.
TEST(Guion, KeysAreCapitalSentencesOfNamesThatExist) {
    const std::set<std::string> objetos = nombresDeObjetos();
    std::set<std::string> todas;
    for (const Entrada& e : guionTodas())
        todas.insert(e.clave);
    std::set<std::string> mirarCadaObjeto;
    for (const std::string& o : objetos)
        mirarCadaObjeto.insert("MIRAR " + o);
    EXPECT_EQ(todas, mirarCadaObjeto);
    // Equal sets alone would still pass with a repeated key; equal sizes make each item appear
    // exactly once.
    EXPECT_EQ(guionTodas().size(), objetos.size());

    // Only scenes 1 to 8 have tables; 0 and 9 are checked at the end to come back empty from
    // guionEscena.
    for (int escena = 1; escena <= 8; ++escena) {
        const std::set<std::string> nombres = nombresDeEscena(escena);
        EXPECT_FALSE(tabla(escena).empty()) << escena;
        for (const Entrada& e : tabla(escena)) {
            SCOPED_TRACE(std::to_string(escena) + " " + e.clave);
            EXPECT_TRUE(std::all_of(e.clave.begin(), e.clave.end(), [](char c) {
                return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ';
            }));
            if (empiezaPor(e.clave, "USAR ")) {
                // Drops "USAR " and splits at the first " CON ". For "USAR TORNILLO CON VENTANA",
                // resto is "TORNILLO CON VENTANA" and con is 8. The item is "TORNILLO" and,
                // skipping five characters, the target is "VENTANA".
                const std::string resto = e.clave.substr(5);
                const auto con = resto.find(" CON ");
                // ASSERT ends the test here, so the split below never runs on npos.
                ASSERT_NE(con, std::string::npos);
                EXPECT_TRUE(objetos.count(resto.substr(0, con)));
                EXPECT_TRUE(nombres.count(resto.substr(con + 5)));
                // USAR keys skip the verb check, which has no USAR prefix and would mark them
                // unknown.
                continue;
            }
            bool conocido = false;
            // Each verb keeps its trailing space, so what remains after it is exactly the name,
            // which must be a hotspot or a character shown in this scene.
            for (const char* verbo : {"MIRAR ", "COGER ", "IR A ", "HABLAR CON "})
                if (empiezaPor(e.clave, verbo)) {
                    conocido = true;
                    EXPECT_TRUE(nombres.count(e.clave.substr(std::string(verbo).size())));
                }
            EXPECT_TRUE(conocido);
        }
    }
    // guionEscena is called directly, because tabla(0) would return the every-scene table instead.
    EXPECT_TRUE(guionEscena(0).empty());
    EXPECT_TRUE(guionEscena(9).empty());
}

// Collects every Cambiar action across tables 0 to 8 in table order. The list, order included,
// must equal cambiosDeEscena with its sentences upper-cased.
TEST(Guion, SceneChangesAreTheFourteenWaysBetweenScenes) {
    struct Cambio {
        int desde;
        std::string clave;
        Entero hasta;
        float left, top;
        Dibujo marco;
        // Defaulted equality lets EXPECT_EQ compare whole vectors field by field, the float
        // coordinates compared exactly.
        bool operator==(const Cambio&) const = default;
    };
    std::vector<Cambio> esperados;
    for (const CasoCambio& c : cambiosDeEscena)
        esperados.push_back({c.desde, mayusculas(c.frase), c.hacia, c.left, c.top, c.marco});
    std::vector<Cambio> hallados;
    for (int escena = 0; escena <= 8; ++escena)
        for (const Entrada& e : tabla(escena))
            for (const Accion& a : e.acciones)
                if (a.tipo == Accion::Tipo::Cambiar) {
                    const CambioEscena& c = a.cambio;
                    hallados.push_back({escena, e.clave, c.escena, c.left, c.top, c.marco});
                    // A change is the entry's last word: nothing may follow it.
                    EXPECT_EQ(&a, &e.acciones.back()) << e.clave;
                }
    // Any missing, extra or reordered change fails here, so a new way between scenes needs a
    // matching row in cambiosDeEscena at the same place in table order.
    EXPECT_EQ(hallados, esperados);
    // Only "IR A BAR" waits for the doorman.
    EXPECT_EQ(entrada(3, "IR A BAR").condicion.tipo, Condicion::Tipo::Bandera);
    EXPECT_EQ(entrada(3, "IR A BAR").condicion.a, Bandera::PorteroDejaPasar);
}

// Each table is walked in order, and once a key has an unconditioned (Siempre) entry, no later
// entry may share that key. So every conditioned entry comes before its unconditioned twin, and a
// key has at most one unconditioned entry.
TEST(Guion, AConditionedEntryNeverHidesBehindItsUnconditionedTwin) {
    for (int escena = 0; escena <= 8; ++escena) {
        std::set<std::string> sinCondicion;
        for (const Entrada& e : tabla(escena)) {
            // Checked before inserting, so the unconditioned entry itself is not flagged.
            EXPECT_FALSE(sinCondicion.count(e.clave)) << escena << " " << e.clave;
            if (e.condicion.tipo == Condicion::Tipo::Siempre)
                sinCondicion.insert(e.clave);
        }
    }
}

// Every entry must have actions, and its first Limpiar must come before its first Linea. Only the
// window entry may start with some other action.
TEST(Guion, EveryEntryClearsTheRepliesBeforeItsFirstLine) {
    std::vector<std::string> sinLimpiarPrimero;
    for (int escena = 0; escena <= 8; ++escena)
        for (const Entrada& e : tabla(escena)) {
            // ASSERT stops the test before front() is called on an empty list.
            ASSERT_FALSE(e.acciones.empty()) << e.clave;
            if (e.acciones.front().tipo != Accion::Tipo::Limpiar)
                sinLimpiarPrimero.push_back(e.clave);
            const auto linea =
                std::find_if(e.acciones.begin(), e.acciones.end(),
                             [](const Accion& a) { return a.tipo == Accion::Tipo::Linea; });
            const auto limpia =
                std::find_if(e.acciones.begin(), e.acciones.end(),
                             [](const Accion& a) { return a.tipo == Accion::Tipo::Limpiar; });
            // find_if gives end() when nothing matches. An entry with no Limpiar always fails,
            // since end() is not less than anything. An entry with a Limpiar but no Linea passes.
            EXPECT_LT(limpia, linea) << e.clave;
        }
    // The window entry spends the screw first, then clears.
    EXPECT_EQ(sinLimpiarPrimero, std::vector<std::string>{"USAR TORNILLO CON VENTANA"});
    // The window entry's first two actions are checked directly: Quitar "Tornillo", then Limpiar.
    const Entrada& ventana = entrada(4, "USAR TORNILLO CON VENTANA");
    EXPECT_EQ(ventana.acciones[0].tipo, Accion::Tipo::Quitar);
    EXPECT_EQ(ventana.acciones[0].texto, "Tornillo");
    EXPECT_EQ(ventana.acciones[1].tipo, Accion::Tipo::Limpiar);
}

// Every Agregar and Quitar across all tables names a game item. The given set must equal
// objetosDelJuego exactly, each removed item must be given somewhere, and exactly five items are
// ever taken back.
TEST(Guion, ItemsHandedOutAndTakenBackAreTheGamesOwn) {
    std::set<std::string> agregados{"5 Centimos"}; // given by the load steps
    std::set<std::string> quitados;
    for (int escena = 0; escena <= 8; ++escena)
        for (const Entrada& e : tabla(escena))
            for (const Accion& a : e.acciones) {
                if (a.tipo == Accion::Tipo::Agregar)
                    agregados.insert(a.texto);
                if (a.tipo == Accion::Tipo::Quitar)
                    quitados.insert(a.texto);
            }
    // Also follows from the two equalities below, but names the offending item on failure.
    for (const std::string& q : quitados)
        EXPECT_TRUE(agregados.count(q)) << q;
    EXPECT_EQ(agregados, std::set<std::string>(objetosDelJuego.begin(), objetosDelJuego.end()));
    EXPECT_EQ(quitados,
              (std::set<std::string>{"Vaso", "Vaso Meao", "Tornillo", "Entrada", "Muestra"}));
}

// Every line must be non-empty and under 110 characters as counted by largo. Any text up to ": "
// with no ASCII lower-case letter is taken for a speaker tag and must be one of the six in
// hablantes.
TEST(Guion, LinesAreShortAndSpeakersAreTheSix) {
    for (int escena = 0; escena <= 8; ++escena)
        for (const Entrada& e : tabla(escena))
            for (const std::string& l : lineas(e)) {
                EXPECT_FALSE(l.empty()) << e.clave;
                EXPECT_LT(largo(l), 110u) << l;
                // Text before ": " without a lower-case letter can only be a speaker.
                const auto dosPuntos = l.find(": ");
                if (dosPuntos == std::string::npos)
                    continue;
                const std::string antes = l.substr(0, dosPuntos + 2);
                // The bytes of "Í" are not a–z, so "TÍO BRUNZO: " passes this filter, while
                // ordinary prose before a colon contains lower-case letters and is skipped.
                if (std::none_of(antes.begin(), antes.end(),
                                 [](char c) { return c >= 'a' && c <= 'z'; })) {
                    bool conocido = false;
                    for (const auto& [letra, prefijo] : hablantes)
                        conocido = conocido || antes == prefijo;
                    EXPECT_TRUE(conocido) << l;
                }
            }
}

// Each listed entry must have as many lines as its turnos has letters, and line i must start with
// the tag for letter i. "BPBPBP" means six lines alternating TÍO BRUNZO and PORTERO, starting with
// him.
TEST(Guion, DialoguesHaveTheirSpeakersInOrder) {
    struct Dialogo {
        int escena;
        std::string clave;
        // Picks among entries sharing the key, as in entrada: 2 is the third.
        int vez;
        std::string turnos; // one letter per line, see `hablantes`
    };
    // The two vendor rows, with 7 and 11 lines, are also what the check after the loop relies on.
    const std::vector<Dialogo> dialogos = {
        {3, "USAR VASO MEAO CON PORTERO", 0, "BPBPBP"},
        {3, "HABLAR CON PORTERO", 0, "BPBPBPBPPB"},
        {3, "HABLAR CON PORTERO", 2, "BPBPBPB"},
        {5, "HABLAR CON DON MORGAZ", 0, "BMBMMMBMMMBMBBM"},
        {5, "USAR MUESTRA CON DON MORGAZ", 0, "BMBMB"},
        {5, "USAR ENTRADA CON NEGRO", 0, "BNBNB"},
        {5, "HABLAR CON NEGRO", 0, "BNBNBNBNBNBNB"},
        {7, "HABLAR CON TENDERO", 1, "BTBTBTBTBTB"},
        {8, "HABLAR CON VENDEDOR", 1, "BVBVBVB"},
        {8, "HABLAR CON VENDEDOR", 2, "BVBVBVBVBVB"},
    };
    for (const Dialogo& d : dialogos) {
        SCOPED_TRACE(d.clave + " #" + std::to_string(d.vez));
        const std::vector<std::string> ls = lineas(d.escena, d.clave, d.vez);
        // ASSERT returns from the whole test, so the index loop below never reads past ls and
        // later dialogues go unchecked after a length mismatch.
        ASSERT_EQ(ls.size(), d.turnos.size());
        for (std::size_t i = 0; i < ls.size(); ++i)
            EXPECT_TRUE(empiezaPor(ls[i], hablantes.at(d.turnos[i]))) << ls[i];
    }
    // The unanswered question asks it the same way: lines 5 to 8 are lines 1 to 4 of the other.
    const auto sabe = lineas(8, "HABLAR CON VENDEDOR", 1);
    const auto noSabe = lineas(8, "HABLAR CON VENDEDOR", 2);
    // Compares sabe[0..3] with noSabe[4..7]. The three-iterator std::equal reads four lines
    // starting at noSabe+4, which the 11 lines required above cover.
    EXPECT_TRUE(std::equal(sabe.begin(), sabe.begin() + 4, noSabe.begin() + 4));
}

// Each Pieza names a line by table, key, vez and index, plus the text it must hold, whole or as a
// part; scene 0 means the every-scene table.
TEST(Guion, SharedNamesFixedLinesAndMoneyAreWrittenTheSameEverywhere) {
    using nombres::aspiradoras, nombres::banda, nombres::producto, nombres::videojuego;
    // The single quote that wraps the product, game and underpants names in the lines.
    const std::string q = "'";
    struct Pieza {
        int escena;
        std::string clave;
        int vez;
        std::size_t linea;
        std::string texto;
        // Defaults to Contiene, so five-field rows check for a substring and only rows ending in
        // Entera compare the whole line.
        enum { Entera, Contiene } como = Contiene;
    };
    // Lets the table rows write Entera without the Pieza:: qualifier.
    constexpr auto Entera = Pieza::Entera;
    // clang-format off
    const std::vector<Pieza> piezas = {
        // the brand on the wall is the vendor's answer
        {6, "MIRAR ESCRITO", 0, 1, q + "Aspiradoras " + aspiradoras + "'.", Entera},
        {8, "HABLAR CON VENDEDOR", 1, 4, q + aspiradoras + q},
        // the product, always in single quotes
        {0, "MIRAR MUESTRA", 0, 0, q + producto + q},
        {5, "USAR MUESTRA CON DON MORGAZ", 0, 2, q + producto + q},
        {8, "MIRAR MUESTRAS", 0, 0, q + producto + q},
        {8, "HABLAR CON VENDEDOR", 1, 3, q + producto + q},
        {8, "HABLAR CON VENDEDOR", 1, 5, q + producto + q},
        {8, "HABLAR CON VENDEDOR", 2, 1, q + producto + q},
        {8, "HABLAR CON VENDEDOR", 2, 3, q + producto + q},
        {8, "HABLAR CON VENDEDOR", 2, 9, q + producto + q},
        // the band
        {0, "MIRAR ENTRADA", 0, 0, banda},
        {3, "MIRAR LETRERO", 0, 0, q + banda + "' in concert"},
        {3, "HABLAR CON PORTERO", 0, 0, banda},
        {5, "USAR ENTRADA CON NEGRO", 0, 0, banda},
        {5, "HABLAR CON NEGRO", 0, 7, banda},
        {6, "MIRAR PANTALONES", 0, 0, banda},
        // the fighting game, and its second part
        {7, "MIRAR TENDERO", 0, 0, q + videojuego + q},
        {8, "HABLAR CON VENDEDOR", 2, 2, q + videojuego + " 2'"},
        // the underpants
        {7, "HABLAR CON TENDERO", 1, 5, q + nombres::calzoncillosFinos + q},
        {7, "HABLAR CON TENDERO", 1, 5, q + nombres::calzoncillosBastos + q},
        {7, "HABLAR CON TENDERO", 1, 5, q + nombres::calzoncillosPeluche + q},
        {7, "HABLAR CON TENDERO", 1, 7, q + nombres::calzoncillosPeluche + q},
        // money, with the euro sign
        {5, "USAR MUESTRA CON DON MORGAZ", 0, 0, "10 €"},
        {5, "USAR MUESTRA CON DON MORGAZ", 0, 4, "10 €"},
        {5, "USAR ENTRADA CON NEGRO", 0, 2, "20 €"},
        {5, "USAR ENTRADA CON NEGRO", 0, 3, "20 €"},
        {7, "HABLAR CON TENDERO", 1, 7, "30 €"},
        {7, "HABLAR CON TENDERO", 1, 8, "30 €"},
    };
    // clang-format on
    for (const Pieza& p : piezas) {
        SCOPED_TRACE(p.clave + " #" + std::to_string(p.vez) + " line " + std::to_string(p.linea));
        const std::vector<std::string> ls = lineas(p.escena, p.clave, p.vez);
        // ASSERT ends the test before ls[p.linea] could index past the end.
        ASSERT_LT(p.linea, ls.size());
        const std::string& l = ls[p.linea];
        switch (p.como) {
        case Pieza::Entera: EXPECT_EQ(l, p.texto); break;
        case Pieza::Contiene: EXPECT_NE(l.find(p.texto), std::string::npos) << l; break;
        }
    }
}

// The first five bytes of each shared name act as its root. Any line containing the root must
// contain the whole name, and each name must appear in at least one line.
TEST(Guion, SharedNamesAreNeverHalfWritten) {
    // A line that starts a shared name writes the whole of it.
    for (const std::string& nombre :
         {nombres::banda, nombres::producto, nombres::aspiradoras, nombres::calzoncillosFinos,
          nombres::calzoncillosBastos, nombres::calzoncillosPeluche, nombres::videojuego}) {
        // substr returns the whole name when it is shorter than five.
        const std::string raiz = nombre.substr(0, 5);
        int usos = 0;
        for (int escena = 0; escena <= 8; ++escena)
            for (const Entrada& e : tabla(escena))
                for (const std::string& l : lineas(e))
                    if (l.find(raiz) != std::string::npos) {
                        ++usos;
                        EXPECT_NE(l.find(nombre), std::string::npos) << l;
                    }
        // Keeps the loop from passing with no line checked at all.
        EXPECT_GT(usos, 0) << nombre;
    }
}

// --- entries whose answer depends on the story state, run through the interpreter ---

namespace {

// The seven story variables, in the order of the game window.
struct Historia {
    // Defaulted equality and the PrintTo below let EXPECT_EQ compare and print the seven values in
    // one go.
    Entero ventas, muestraVendida, marcaLeida, vasoCogido, tornilloSacado, negroQuiereEntrada,
        porteroDejaPasar;
    bool operator==(const Historia&) const = default;
};

// Copies the seven story fields out of the game state, so comparisons ignore everything else in
// Estado.
Historia historia(const Estado& p) {
    return {p.ventas,         p.muestraVendida,     p.marcaLeida,      p.vasoCogido,
            p.tornilloSacado, p.negroQuiereEntrada, p.porteroDejaPasar};
}

// gtest finds this overload by argument-dependent lookup and uses it in failure messages instead
// of a byte dump.
void PrintTo(const Historia& h, std::ostream* os) {
    *os << "ventas " << h.ventas << ", muestraVendida " << h.muestraVendida << ", marcaLeida "
        << h.marcaLeida << ", vasoCogido " << h.vasoCogido << ", tornilloSacado "
        << h.tornilloSacado << ", negroQuiereEntrada " << h.negroQuiereEntrada
        << ", porteroDejaPasar " << h.porteroDejaPasar;
}

using Lineas = std::vector<std::string>;

// The lines of a script entry, by key and place among its twins; of the scene being played
// unless another table (0: every scene) is named.
struct DeLaTabla {
    // The key must match the table's form, e.g. "HABLAR CON PORTERO", not the sentence as typed.
    std::string clave;
    int vez = 0;
    // -1 means the scene the case starts in, 0 the every-scene table, any other number that
    // scene's table.
    int escena = -1;
};

// One run of ejecutarAccion: the starting scene, sentence, state and items, and everything
// expected afterwards.
struct Caso {
    const char* que;
    Entero pantalla;
    std::string frase; // as the sentence line holds it
    // Runs before the case's items are set, so any item it adds is overwritten by objetos.
    std::function<void(Estado&)> antes;
    Lineas objetos;
    // What the reply list must hold: exact lines, or those of a script entry.
    std::variant<Lineas, DeLaTabla> respuesta;
    Lineas objetosDespues;
    std::function<void(Historia&)> cambia; // the story variables that change, nothing else
    Entero pantallaDespues;
    // The single value given to the fixed random source. The cases that set it are sentences no
    // entry matches, each expecting a different fallback reply.
    double azar = 0.0;
    // 1 when the action must end the game; then no timer may remain active.
    int fines = 0;
};

// A generic lambda, so the same object converts to both std::function<void(Estado&)> and
// std::function<void(Historia&)>: no change before, no story change expected.
const auto nada = [](auto&) {};

} // namespace

// Each case starts from a fresh game in its own scene. Story flags are set with -1 throughout. An
// empty Lineas means the entry cleared the previous reply and said nothing, as when the bar lets
// him in and the scene becomes 5, or when the shopkeeper ends the game after both sales.
TEST(GuionEnJuego, StateDependentEntriesAnswerAsTheStoryStands) {
    // The inventory most cases start and end with.
    const Lineas moneda{"5 Centimos"};
    // The reply to a one-time entry tried again: the container looked into twice, the trousers
    // searched twice, or the vendor asked while the sample is held or already sold.
    const Lineas mejorNo{"Mejor no."};
    // clang-format off
    const std::vector<Caso> casos = {
        // scene 1: the screw, once
        {"first screw", 1, "Usar Destornillador con Farola", nada, {"5 Centimos", "Destornillador"},
         DeLaTabla{"USAR DESTORNILLADOR CON FAROLA", 1}, {"5 Centimos", "Destornillador", "Tornillo"},
         [](Historia& h) { h.tornilloSacado = -1; }, 1},
        {"second screw", 1, "Usar Destornillador con Farola",
         [](Estado& p) { p.tornilloSacado = -1; }, {"5 Centimos", "Destornillador"},
         Lineas{"Si saco otro tornillo, se cae la farola, ¡seguro!."}, {"5 Centimos", "Destornillador"},
         nada, 1},
        // scene 2: the container and the dog
        {"container looked into", 2, "Mirar Contenedor", nada, moneda,
         DeLaTabla{"MIRAR CONTENEDOR"}, {"5 Centimos", "Destornillador"}, nada, 2},
        {"container looked into again", 2, "Mirar Contenedor", nada, {"5 Centimos", "Destornillador"},
         mejorNo, {"5 Centimos", "Destornillador"}, nada, 2},
        {"glass taken", 2, "Coger Contenedor", nada, moneda, DeLaTabla{"COGER CONTENEDOR", 1},
         {"5 Centimos", "Vaso"}, [](Historia& h) { h.vasoCogido = -1; }, 2},
        {"no second glass, even after it was given away", 2, "Coger Contenedor",
         [](Estado& p) { p.vasoCogido = -1; }, moneda, Lineas{"No necesito más vasos."}, moneda,
         nada, 2},
        {"dog not peeing", 2, "Usar Vaso con Chucho Asqueroso",
         [](Estado& p) { p.perro = Dibujo::Chucho1; }, {"5 Centimos", "Destornillador", "Vaso"},
         Lineas{"Ahora no está meando..."}, {"5 Centimos", "Destornillador", "Vaso"}, nada, 2},
        {"dog peeing", 2, "Usar Vaso con Chucho Asqueroso",
         [](Estado& p) { p.perro = Dibujo::Chucho2; }, {"5 Centimos", "Vaso", "Destornillador"},
         DeLaTabla{"USAR VASO CON CHUCHO ASQUEROSO"}, {"5 Centimos", "Destornillador", "Vaso Meao"},
         nada, 2},
        {"the lamp post is not in the alley", 2, "Mirar Farola", nada, moneda,
         Lineas{"Esa clase de chorradas no sirven"}, moneda, nada, 2, 0.5},
        {"the container is not in the street", 1, "Mirar Contenedor", nada, moneda,
         Lineas{"Eso no vale."}, moneda, nada, 1, 0.0},
        {"a trailing blank is another sentence", 1, "Mirar Farola ", nada, moneda,
         Lineas{"Esas ideas no conducen a ningún sitio."}, moneda, nada, 1, 0.999},
        // scene 3: the doorman before and after the bribe
        {"bar before the bribe", 3, "Ir a Bar", nada, moneda,
         Lineas{"Entraría pero hay un portero ahí... Y me mira con mala cara."}, moneda, nada, 3},
        {"bar after the bribe", 3, "Ir a Bar", [](Estado& p) { p.porteroDejaPasar = -1; }, moneda,
         Lineas{}, moneda, nada, 5},
        {"doorman before the bribe", 3, "Hablar con Portero", nada, moneda,
         DeLaTabla{"HABLAR CON PORTERO", 2}, moneda, nada, 3},
        {"doorman before the bribe, Negro has asked", 3, "Hablar con Portero",
         [](Estado& p) { p.negroQuiereEntrada = -1; }, moneda, DeLaTabla{"HABLAR CON PORTERO", 2},
         moneda, nada, 3},
        {"the bribe", 3, "Usar Vaso Meao con Portero", nada, {"5 Centimos", "Vaso Meao", "Tornillo"},
         DeLaTabla{"USAR VASO MEAO CON PORTERO"}, {"5 Centimos", "Tornillo"},
         [](Historia& h) { h.porteroDejaPasar = -1; }, 3},
        {"doorman after the bribe", 3, "Hablar con Portero",
         [](Estado& p) { p.porteroDejaPasar = -1; }, moneda, Lineas{"Paso..."}, moneda, nada, 3},
        {"doorman after the bribe, Negro has asked", 3, "Hablar con Portero",
         [](Estado& p) { p.porteroDejaPasar = p.negroQuiereEntrada = -1; }, moneda,
         DeLaTabla{"HABLAR CON PORTERO", 0}, moneda, nada, 3},
        // scene 4: the window
        {"window without the screw", 4, "Ir a Ventana", nada, moneda, DeLaTabla{"IR A VENTANA"},
         moneda, nada, 4},
        {"window mended", 4, "Usar Tornillo con Ventana", nada, {"5 Centimos", "Tornillo", "Vaso"},
         DeLaTabla{"USAR TORNILLO CON VENTANA"}, {"5 Centimos", "Vaso"}, nada, 6},
        {"no street to look at behind the bar", 4, "Mirar Calle", nada, moneda,
         Lineas{"Vaya idea más tonta."}, moneda, nada, 4, 0.2},
        // scene 5: both sales, in either order, and Negro's wish
        {"ticket sold first", 5, "Usar Entrada con Negro", nada, {"5 Centimos", "Entrada", "Muestra"},
         DeLaTabla{"USAR ENTRADA CON NEGRO"}, {"5 Centimos", "Muestra", "20 Euros"},
         [](Historia& h) { h.ventas = 1; }, 5},
        {"sample sold second", 5, "Usar Muestra con Don Morgaz",
         [](Estado& p) { p.ventas = 1; p.marcaLeida = -1; }, {"5 Centimos", "Muestra", "20 Euros"},
         DeLaTabla{"USAR MUESTRA CON DON MORGAZ"}, {"5 Centimos", "20 Euros", "10 Euros"},
         [](Historia& h) { h.ventas = 2; h.muestraVendida = -1; }, 5},
        {"sample sold first", 5, "Usar Muestra con Don Morgaz", nada, {"5 Centimos", "Muestra"},
         DeLaTabla{"USAR MUESTRA CON DON MORGAZ"}, {"5 Centimos", "10 Euros"},
         [](Historia& h) { h.ventas = 1; h.muestraVendida = -1; }, 5},
        {"Negro asks for a ticket", 5, "Hablar con Negro", nada, moneda, DeLaTabla{"HABLAR CON NEGRO"},
         moneda, [](Historia& h) { h.negroQuiereEntrada = -1; }, 5},
        {"Don Morgaz changes nothing", 5, "Hablar con Don Morgaz",
         [](Estado& p) { p.ventas = 1; }, moneda, DeLaTabla{"HABLAR CON DON MORGAZ"}, moneda, nada, 5},
        // scene 6: the back room
        {"ticket found", 6, "Mirar Pantalones", nada, moneda, DeLaTabla{"MIRAR PANTALONES"},
         {"5 Centimos", "Entrada"}, nada, 6},
        {"ticket found again", 6, "Mirar Pantalones", nada, {"5 Centimos", "Entrada"}, mejorNo,
         {"5 Centimos", "Entrada"}, nada, 6},
        {"writing read", 6, "Mirar Escrito", nada, moneda, DeLaTabla{"MIRAR ESCRITO"}, moneda,
         [](Historia& h) { h.marcaLeida = -1; }, 6},
        {"writing read again", 6, "Mirar Escrito", [](Estado& p) { p.marcaLeida = -1; }, moneda,
         DeLaTabla{"MIRAR ESCRITO"}, moneda, nada, 6},
        {"no way out through the door", 6, "Ir a Puerta", nada, moneda, DeLaTabla{"IR A PUERTA"},
         moneda, nada, 6},
        {"out through the window", 6, "Ir a Ventana", nada, moneda, DeLaTabla{"IR A VENTANA"}, moneda,
         nada, 4},
        // scene 7: the shopkeeper before and after both sales
        {"shopkeeper, no sale", 7, "Hablar con Tendero", nada, moneda,
         DeLaTabla{"HABLAR CON TENDERO", 1}, moneda, nada, 7},
        {"shopkeeper, one sale", 7, "Hablar con Tendero", [](Estado& p) { p.ventas = 1; },
         {"5 Centimos", "20 Euros"}, DeLaTabla{"HABLAR CON TENDERO", 1}, {"5 Centimos", "20 Euros"},
         nada, 7},
        {"shopkeeper, both sales", 7, "Hablar con Tendero", [](Estado& p) { p.ventas = 2; },
         {"5 Centimos", "20 Euros", "10 Euros"}, Lineas{}, {"5 Centimos", "20 Euros", "10 Euros"},
         nada, 7, 0.0, 1},
        {"underwear not paid for", 7, "Coger Ropa Interior", nada, moneda,
         Lineas{"Tendría que pagarlo antes, ¿no crees?."}, moneda, nada, 7},
        {"items are looked at everywhere", 7, "Mirar Tornillo", nada, {"5 Centimos", "Tornillo"},
         DeLaTabla{"MIRAR TORNILLO", 0, 0}, {"5 Centimos", "Tornillo"}, nada, 7},
        // scene 8: the vendor's three answers
        {"vendor, answer unknown", 8, "Hablar con Vendedor", nada, moneda,
         DeLaTabla{"HABLAR CON VENDEDOR", 2}, moneda, nada, 8},
        {"vendor, answer known", 8, "Hablar con Vendedor", [](Estado& p) { p.marcaLeida = -1; },
         moneda, DeLaTabla{"HABLAR CON VENDEDOR", 1}, {"5 Centimos", "Muestra"}, nada, 8},
        {"vendor, answer known, sample held", 8, "Hablar con Vendedor",
         [](Estado& p) { p.marcaLeida = -1; }, {"5 Centimos", "Muestra"}, mejorNo,
         {"5 Centimos", "Muestra"}, nada, 8},
        {"vendor, sample sold", 8, "Hablar con Vendedor",
         [](Estado& p) { p.marcaLeida = p.muestraVendida = -1; p.ventas = 1; },
         {"5 Centimos", "10 Euros"}, mejorNo, {"5 Centimos", "10 Euros"}, nada, 8},
        {"samples are not for taking", 8, "Coger Muestras", nada, moneda,
         DeLaTabla{"COGER MUESTRAS"}, moneda, nada, 8},
    };
    // clang-format on

    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        // A fresh source per case, holding only this case's value.
        AzarFijo azar;
        azar.valores = {c.azar};
        Estado p = Partida::inicial();
        // Puts the fresh game into the case's scene at these coordinates with this hero picture.
        cambiarPantalla(p, c.pantalla, 1200, 2000, Dibujo::Prota1);
        p.reloj.activar(Temporizador::Timer1); // a walk under way
        // antes runs before objetos is assigned, so the case's item list always replaces whatever
        // the start or antes left.
        c.antes(p);
        p.objetos = c.objetos;
        // A line the action must remove. An entry that clears replies leaves no trace of it, which
        // tells an expected empty Lineas apart from an action that did nothing.
        p.resultado = {"respuesta anterior"};
        p.frase = fraseDe(c.frase);
        // Taken after antes, so cambia lists only what ejecutarAccion itself must change, and
        // every other story field must stay as it was.
        Historia esperada = historia(p);
        c.cambia(esperada);

        ejecutarAccion(p, azar);

        if (const auto* exactas = std::get_if<Lineas>(&c.respuesta)) {
            EXPECT_EQ(p.resultado, *exactas);
        } else {
            const DeLaTabla& d = std::get<DeLaTabla>(c.respuesta);
            // A DeLaTabla without a scene is looked up in the scene the case started in, even when
            // the action moves to another one.
            EXPECT_EQ(p.resultado, lineas(d.escena < 0 ? c.pantalla : d.escena, d.clave, d.vez));
        }
        EXPECT_EQ(p.objetos, c.objetosDespues);
        EXPECT_EQ(historia(p), esperada);
        EXPECT_EQ(p.pantalla, c.pantallaDespues);
        // The sentence line must be left as typed, a trailing blank included.
        EXPECT_EQ(textos::textoFrase(p.frase), c.frase);
        // Compared with fines == 1, so the default 0 requires the game to go on.
        EXPECT_EQ(p.terminado, c.fines == 1);
        if (c.fines) {
            EXPECT_FALSE(p.reloj.algunoActivo());
        }
        // A scene change stops the walk; staying lets it go on.
        EXPECT_EQ(p.reloj.activo(Temporizador::Timer1),
                  c.pantallaDespues == c.pantalla && !c.fines);
    }
}
