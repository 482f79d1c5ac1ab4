// The verbs, the sentence line and the completion of a sentence by clicks.
#include "game/Partida.h"
#include "input/Texto.h"
#include "input/Zonas.h"

#include <cmath>
#include <limits>

namespace brunzo {

namespace {

// What a verb button puts on the sentence line, and how many objects the sentence waits for before
// it runs.
struct FichaVerbo {
    const char* prefijo;
    Entero objetos;
};

// Indexed by the value of Verbo, so the entries must stay in the enum's order.
constexpr FichaVerbo verbos[] = {
    {"Mirar ", 1}, {"Coger ", 1}, {"Usar ", 2}, {"Ir a ", 1}, {"Hablar con ", 1},
};

// Halves go to the even neighbour; a value outside 16 bits is an error, as any overflow.
Entero aEntero(float x) {
    const double r = std::nearbyint(static_cast<double>(x));
    // Written negated so that NaN, for which every comparison is false, also throws.
    if (!(r >= std::numeric_limits<Entero>::min() && r <= std::numeric_limits<Entero>::max()))
        throw std::overflow_error("Desbordamiento");
    return static_cast<Entero>(r);
}

} // namespace

void Partida::pulsarVerbo(Verbo v) {
    const FichaVerbo& f = verbos[static_cast<int>(v)];
    acciones = f.prefijo;
    verbo = f.objetos;
    resultado.clear();
}

void Partida::completarFrase(const std::function<std::string()>& nombre) {
    // A sentence that is complete, or was ended by terminarFrase, takes no more names.
    if (acciones.empty() || verbo <= 0)
        return;
    const std::string n = nombre();
    if (n.empty())
        return;
    // With a terminaFrase hotspot, terminarFrase has just set verbo to 0, so it drops to -1,
    // agregarCon adds no " con ", and the action runs at once, even after "Usar" with one object.
    verbo = sumar(verbo, -1);
    acciones += n;
    agregarCon();
    if (verbo < 1)
        ejecutarAccion();
}

void Partida::agregarCon() {
    // Compared in capitals so that "USAR" and " CON " match whatever the case of the names.
    const std::string frase = mayusculas(acciones);
    if (frase.compare(0, 4, "USAR") == 0 && permitirCon != 0 &&
        frase.find(" CON ") == std::string::npos)
        acciones += " con ";
    permitirCon = Verdadero;
}

void Partida::terminarFrase() {
    permitirCon = Falso;
    verbo = 0;
}

std::string Partida::buscarZona(float x, float y, bool alPulsar) {
    std::string_view nombre;
    // A later matching zone replaces the name, but every matching zone that ends the sentence
    // calls terminarFrase.
    for (const Zona& z : zonasEscena(pantalla)) {
        if (x >= z.x1 && x <= z.x2 && y >= z.y1 && y <= z.y2) {
            nombre = z.nombre;
            if (alPulsar && z.terminaFrase)
                terminarFrase();
        }
    }
    return std::string(nombre);
}

void Partida::iniciarPaseo(Entero destino) {
    // tickTimer1 turns on the animation for the direction it finds.
    reloj.desactivar(Temporizador::TimerAndando);
    reloj.desactivar(Temporizador::AndandoAtras);
    reloj.activar(Temporizador::Timer1);
    destinoX = destino;
}

void Partida::moverSobreEscena(float x, float y) { muestra = buscarZona(x, y, false); }

void Partida::pulsarEscena(float x, float y) {
    // A press outside 16 bits throws before the sentence is completed.
    iniciarPaseo(aEntero(x));
    completarFrase([&] { return buscarZona(x, y, true); });
}

void Partida::moverSobrePersonaje(Personaje p) {
    // Over a hidden image, muestra keeps its last text.
    if (esVisible(p))
        muestra = fichaPersonaje(p).nombre;
}

void Partida::pulsarPersonaje(Personaje p) {
    if (!esVisible(p))
        return;
    const FichaPersonaje& f = fichaPersonaje(p);
    iniciarPaseo(f.destino);
    completarFrase([&] { return std::string(f.nombre); });
}

void Partida::pulsarObjeto(int indice) {
    // An index outside the list is ignored.
    if (indice < 0 || indice >= static_cast<int>(objetos.size()))
        return;
    completarFrase([&] { return objetos[static_cast<std::size_t>(indice)]; });
}

} // namespace brunzo
