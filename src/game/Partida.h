#pragma once
// The state of a game in progress and every rule that changes it. The game window Juego owns
// one Partida, turns each click into one call here, and then shows what it holds.
#include "game/Dibujo.h"
#include "game/Entero.h"
#include "game/Reloj.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace brunzo {

enum class Verbo : std::uint8_t { Mirar, Coger, Usar, IrA, Hablar };

// The six character images, in the order of the game window's image names.
enum class Personaje : std::uint8_t { Morgaz, Negro, OtroTio, Perro, Tendero, Vendedor };
inline constexpr int NumeroDePersonajes = 6;

// Where the refusals get their chance from. The game's own source reseeds from the time of day
// on every draw; tests hand in a fixed sequence.
class FuenteAzar {
  public:
    virtual ~FuenteAzar() = default;
    // A number from 0 (included) to 1 (excluded).
    virtual double sortear() = 0;
};

// Seeds a generator with the seconds since midnight (with their fraction) on every draw.
class AzarHoraDelDia : public FuenteAzar {
  public:
    double sortear() override;
};

// The protagonist sprite Image3: left and top edge in window twips, and the picture it shows.
struct Sprite {
    float left = 1200;
    float top = 2400;
    Dibujo dibujo = Dibujo::Ninguno;
};

class Partida {
  public:
    // Without a source the refusals are drawn from the time of day.
    explicit Partida(FuenteAzar* azar = nullptr);

    // --- state variables of the game window, in their declaration order ---
    Entero pantalla = 0;
    Entero ventas = 0;
    Entero muestraVendida = 0;
    Entero marcaLeida = 0;
    Entero vasoCogido = 0;
    Entero tornilloSacado = 0;
    Entero negroQuiereEntrada = 0;
    Entero porteroDejaPasar = 0;
    Entero posturaPerro = 0;
    Entero pasoAndando = 0;
    Entero pasoAtras = 0;
    Entero destinoX = 0;
    Entero verbo = 0;
    Entero permitirCon = 0;

    // --- what the controls show ---
    std::string acciones;               // the sentence line, the only store of the sentence
    std::string muestra;                // name of the thing under the pointer
    std::vector<std::string> objetos;   // the inventory list
    std::vector<std::string> resultado; // the reply list, one line per entry
    Dibujo escena = Dibujo::Ninguno;    // picture of the scene area Image1
    Sprite prota;                       // Image3
    Dibujo perro = Dibujo::Ninguno;     // picture of the dog image Perro
    std::array<bool, NumeroDePersonajes> visible{}; // character images shown
    Reloj reloj;

    // Shows the end window modally; set by the game window. Called as the last step of the
    // winning command.
    std::function<void()> alTerminar;

    bool esVisible(Personaje p) const { return visible[static_cast<std::size_t>(p)]; }

    // --- events ---
    void cargar();                           // the window's load steps
    void limpiar();                          // "Limpiar"
    void pulsarVerbo(Verbo v);               // a verb button
    void moverSobreEscena(float x, float y); // mouse move over Image1, twips of Image1
    void pulsarEscena(float x, float y);     // mouse down on Image1
    void moverSobrePersonaje(Personaje p);   // mouse move over a character image
    void pulsarPersonaje(Personaje p);       // mouse down on a character image
    void pulsarObjeto(int indice);           // click on inventory entry `indice`
    void avanzar(std::int64_t ms);           // lets the clock run, firing timer ticks

    // --- procedures ---
    // The completion step: `nombre` is asked for only while a sentence is open.
    void completarFrase(const std::function<std::string()>& nombre);
    void agregarCon();
    void terminarFrase();
    // The hotspot under (x, y) of the current scene; in a mouse down, a hotspot that ends the
    // sentence calls terminarFrase as it matches.
    std::string buscarZona(float x, float y, bool alPulsar);

    void ejecutarAccion();
    void negativaAlAzar();
    void cambiarPantalla(Entero destino, float left, float top, Dibujo marco);
    void terminarJuego();
    void agregarObjeto(std::string_view item);
    void quitarObjeto(std::string_view item);

    // --- timer ticks ---
    void tickTimer1();
    void tickAndando();
    void tickAtras();
    void tickPerro();

  private:
    void iniciarPaseo(Entero destino);
    std::unique_ptr<FuenteAzar> azarPropio_;
    FuenteAzar* azar_;
};

} // namespace brunzo
