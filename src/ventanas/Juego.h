// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game window. It owns the game in progress (a Partida) and stays thin: each handler turns
// the event into one call of the core, then the controls are set from the core's state.
#include "partida/Partida.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <tuple>
#include <vector>

class QLabel;
class QListWidget;
class QPushButton;
class QShortcut;

namespace brunzo {

class Encargo;
class Imagen;
class Lista;
class Marcas;
class Teclado;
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
    // The keyboard's side of the window: the things of the scene and the cursor over them.
    Teclado* teclado() const { return teclado_; }
    // The one pixmap made at load for a picture; images show this very pixmap.
    // A scene still being painted after a change of zoom is waited for here.
    const QPixmap& pixmap(Dibujo d) const;
    // The pictures the window shows, in the order they are painted.
    static std::vector<PedidoDibujo> dibujosQueUsa(bool conTela = true);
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

    // With this set before the window is created, it opens in full screen.
    static void empezarEnPantallaCompleta(bool completa);
    // Full screen shows the game as large as the screen allows, centred on the cloth; F11 and
    // Alt + Enter switch, Esc leaves.
    void setPantallaCompleta(bool completa);

  signals:
    void menu(); // "Menú": the title window shows itself again

  protected:
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;
    void hideEvent(QHideEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    void construir();
    // The pictures, from what was painted ahead when it fits this screen and zoom, else afresh.
    void cargarDibujos(Encargo* hechos, bool conTela = true);
    // The room a picture must leave for the window's own drawing surface.
    static QSize marcoEnMemoria(qreal dpr);
    // A new zoom: the pictures made afresh, then every control placed again in one go.
    void cambiarEscala();
    void disponer();
    void ajustarPantallaCompleta();
    // Every way into the rules (input handlers, the pump's tick, the test clock): catch the clock
    // up with real time, run the core call, show the result and re-arm the pump. A 16-bit
    // overflow ends only that call. Nothing runs once the program is ending.
    template <class F> void atender(F&& llamada);
    void sincronizar();
    void rearmar();
    void latido();
    void mostrar();
    void mostrarFin();
    void teclas(const std::array<QPushButton*, 5>& verbos, QPushButton* limpiar);
    void contarALasHerramientas(const QStringList& nuevos, bool otraRespuesta);

    Partida partida_;
    // Takes the scenes painted in the background since the last change of zoom.
    void recogerPendientes() const;
    // Waits for what `hechos` paints and files each picture in its holder.
    void guardar(Encargo& hechos) const;

    mutable std::array<QPixmap, NumeroDeDibujos> dibujos_;
    // After a change of zoom, the scenes not on show are painted on in the background.
    mutable std::unique_ptr<Encargo> pendientes_;
    QPixmap tela_;
    QPoint origen_; // the layout's top-left corner: away from the window's only in full screen
    QRect normal_;  // where the window stood before full screen
    QShortcut* salirConEscape_ = nullptr;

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
    Marcas* marcas_ = nullptr;
    Teclado* teclado_ = nullptr;
    std::vector<std::string> objetosMostrados_;
    std::vector<std::string> resultadoMostrado_;
    int pantallaMostrada_ = -1;
    std::tuple<Entero, std::array<bool, NumeroDePersonajes>, Dibujo> cosasMostradas_{
        -1, {}, Dibujo::Ninguno};
    YasTa* yasta_ = nullptr;
};

} // namespace brunzo
