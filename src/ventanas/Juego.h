// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game window. It owns the game in progress (a Partida) and only shows it: its controls come
// from its layout table, every input goes to the rules through one guard, and what each call
// changed is shown and told. The clock pump, the pictures, the keyboard and the narrator for
// assistive tools are units of their own.
#include "partida/Partida.h"
#include "ventanas/Ajustes.h"
#include "ventanas/Bomba.h"
#include "ventanas/marco/Salida.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/arte/Cuadros.h"
#include "ventanas/acceso/Narrador.h"

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QLabel;
class QPushButton;

namespace brunzo {

class Avisos;
class Completa;
class Encargo;
class Imagen;
class Lista;
class Marcas;
class Sonido;
class Teclado;
class YasTa;

class Juego : public QWidget {
    Q_OBJECT
  public:
    // Its pictures are taken from `dibujos` when they were painted ahead for this window's pixel
    // ratio and zoom, and made here otherwise. `desde` starts the game mid-story (tests, tools).
    explicit Juego(QWidget* padre = nullptr, Encargo* dibujos = nullptr, Ajustes ajustes = {},
                   const std::optional<Estado>& desde = std::nullopt);
    ~Juego() override;

    const Partida& partida() const { return partida_; }
    YasTa* yasta() const { return yasta_; }
    Teclado* teclado() const { return teclado_; }
    // The things of the scene and the keyboard cursor over them.
    Cosas* cosas() const { return cosas_; }
    // What assistive tools have been told at once, wherever the focus was.
    Avisos* avisos() const { return avisos_; }
    // The pixmap shown for a picture now (the protagonist's frames lit by his scene); a scene still
    // being painted is waited for.
    const QPixmap& pixmap(Dibujo d);

    // Lets the game's clock run `ms` milliseconds at once, as a beat of the pump would.
    void avanzarReloj(std::int64_t ms);
    bool bombaArmada() const { return bomba_.armada(); }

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
    void showEvent(QShowEvent* e) override;

  private:
    void construir();
    void personaje(Personaje p);
    Cosas::Mandos mandos();
    void teclas(const std::array<QPushButton*, 5>& verbos, QPushButton* limpiar);
    // Every way into the rules (input handlers, the pump's beat, the test clock): catch the clock
    // up with real time, run the call, show what changed and re-arm the pump. Nothing runs once
    // the program is ending or the game is won.
    template <class F> void atender(F&& llamada);
    void mostrar(const Cambios& c);
    void mostrarTodo();
    void mostrarFin();
    // The scene's music, while the window shows.
    void ponerTema();
    // A new zoom: the pictures made afresh, then every control placed again in one go.
    void cambiarEscala();
    void disponer();

    // First: the window's events may come while the members below are still being made (opening
    // in full screen changes the fonts), and they ask for it.
    Completa* completa_ = nullptr;
    Partida partida_;
    Cuadros cuadros_;
    Bomba bomba_;
    Sonido* sonido_;

    Imagen* image1_ = nullptr;
    Imagen* image2_ = nullptr;
    Imagen* image3_ = nullptr;
    std::array<Imagen*, NumeroDePersonajes> personajes_{};
    QLabel* acciones_ = nullptr;
    QLabel* muestra_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    Lista* objetos_ = nullptr;
    Lista* resultado_ = nullptr;
    Marcas* marcas_ = nullptr;
    Avisos* avisos_ = nullptr;
    Cosas* cosas_ = nullptr;
    Teclado* teclado_ = nullptr;
    std::unique_ptr<Narrador> narrador_;
    YasTa* yasta_ = nullptr;
    // Shown, the place is told once the window has the keys: a reader says the window and its
    // focus first, and would cut off anything told before.
    bool contarAlActivar_ = false;
};

template <class F> inline void Juego::atender(F&& llamada) {
    if (salida::terminado() || partida_.terminado())
        return;
    // Real time first, so the call finds the game where the player sees it.
    if (const std::int64_t real = bomba_.tomar(); real > 0)
        mostrar(partida_.avanzar(real));
    mostrar(llamada());
    if (salida::terminado())
        return;
    if (partida_.terminado()) {
        mostrarFin();
        return;
    }
    bomba_.rearmar(partida_.estado().reloj);
}

} // namespace brunzo
