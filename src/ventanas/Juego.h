#pragma once
// The game window. It owns the game in progress (a Partida) and stays thin: each handler turns
// the event into one call of the core, then the controls are set from the core's state.
#include "partida/Partida.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;

namespace brunzo {

class Encargo;
class Imagen;
class Lista;
class YasTa;
struct PedidoDibujo;

class Juego : public QWidget {
    Q_OBJECT
  public:
    // Creating the window runs its load steps. Its pictures are taken from `dibujos` when they
    // were painted ahead for this window's pixel ratio, and made here otherwise; once either way.
    explicit Juego(QWidget* padre = nullptr, Encargo* dibujos = nullptr);
    ~Juego() override;

    Partida& partida() { return partida_; }
    const Partida& partida() const { return partida_; }
    YasTa* yasta() const { return yasta_; }
    // The one pixmap made at load for a picture; images show this very pixmap.
    const QPixmap& pixmap(Dibujo d) const { return dibujos_[static_cast<std::size_t>(d)]; }
    // The pictures the window shows, in the order they are painted.
    static std::vector<PedidoDibujo> dibujosQueUsa();
    // Starts painting them for a screen of pixel ratio `dpr`, on a helper thread if `ayudante`.
    static std::unique_ptr<Encargo> encargarDibujos(qreal dpr, bool ayudante = true);

    // Tests drive the clock by hand: with this set before a window is created, real time never
    // reaches the core and avanzarReloj() is the only way time passes.
    static void usarRelojDePrueba(bool manual);
    // Lets the game's clock run `ms` milliseconds at once, then shows the result, as a tick of
    // the pump would.
    void avanzarReloj(std::int64_t ms);
    // Whether the pump is armed (a core timer is enabled and real time drives the clock).
    bool bombaArmada() const { return bomba_.isActive(); }

  signals:
    void menu(); // "Menú": the title window shows itself again

  protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void construir();
    void cargarDibujos(Encargo* hechos);
    // Every way into the rules (input handlers, the pump's tick, the test clock): catch the clock
    // up with real time, run the core call, show the result and re-arm the pump. A 16-bit
    // overflow ends only that call. Nothing runs once the program is ending.
    template <class F> void atender(F&& llamada);
    void sincronizar();
    void rearmar();
    void latido();
    void mostrar();
    void mostrarFin();

    Partida partida_;
    std::array<QPixmap, NumeroDeDibujos> dibujos_;
    QPixmap tela_;

    QTimer bomba_;
    QElapsedTimer cronometro_;
    std::int64_t alimentado_ = 0; // real milliseconds already handed to the core
    bool manual_ = false;

    Imagen* image1_ = nullptr;
    Imagen* image3_ = nullptr;
    Imagen* image2_ = nullptr;
    std::array<Imagen*, NumeroDePersonajes> personajes_{};
    QLabel* acciones_ = nullptr;
    QLabel* muestra_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    Lista* objetos_ = nullptr;
    Lista* resultado_ = nullptr;
    std::vector<std::string> objetosMostrados_;
    std::vector<std::string> resultadoMostrado_;
    YasTa* yasta_ = nullptr;
};

} // namespace brunzo
