// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game played from the keyboard, beside the mouse. Letter keys press the verb buttons,
// Backspace or Delete presses "Limpiar"; while the scene area has the focus a cursor walks its
// things from left to right (Tab, Shift+Tab, the arrows, Home, End), naming each one as the
// pointer would, and Enter or Space presses it as a mouse press at its point would. Holding the
// reveal key draws every name over the scene. Nothing here touches the game itself: pointing and
// pressing go through the window, by the same calls as the mouse.
#include "ventanas/acceso/Cosas.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>
#include <vector>

class QAbstractButton;
class QKeyEvent;
class QWidget;

namespace brunzo {

class Marcas;

class Teclado : public QObject {
    Q_OBJECT
  public:
    // Held down, it shows the names of everything in the scene.
    static constexpr int TeclaRevelar = Qt::Key_N;
    // The verbs' keys in the order of Verbo: their initials in the language in use ("I" for
    // "Ir a", "W" for "Walk to"), the Spanish ones otherwise.
    static std::array<int, 5> letrasDeVerbos();

    struct Mandos {
        std::function<void(const Cosa&)> apuntar; // the pointer moves over it
        std::function<void(const Cosa&)> pulsar;  // a mouse press at its point
    };

    // Watches the keys of `ventana` and of every control it holds, now or later; `escena` is the
    // scene area, which takes the focus by Tab.
    Teclado(QWidget* ventana, QWidget* escena, Marcas* marcas, Mandos mandos);

    // A key that clicks a button wherever the focus is in the window.
    void asignar(int tecla, QAbstractButton* boton);

    // The things of the scene as the window shows it now; called after every change shown.
    void setCosas(std::vector<Cosa> cosas);
    const std::vector<Cosa>& cosas() const { return cosas_; }
    // Grows whenever the list of things changes (not when only what they do changes).
    unsigned version() const { return version_; }

    int cursor() const { return cursor_; }
    bool revelando() const;

    // Also the assistive tools' way in: point at thing `i`, press it, or give it the focus.
    void apuntar(int i);
    void pulsar(int i);
    void enfocar(int i);

  signals:
    void cosasPorCambiar();          // the list is about to be replaced
    void cosasCambiadas();           // a new list: another scene, a character shown or hidden
    void descripcionCambiada(int i); // thing `i` does something else now
    void cursorMovido(int i);        // while the scene has the focus

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    bool teclaPulsada(QKeyEvent* e);
    bool teclaEnEscena(QKeyEvent* e);
    void mover(int i);
    void revelar(bool si);

    QWidget* ventana_;
    QWidget* escena_;
    Marcas* marcas_;
    Mandos mandos_;
    std::map<int, QAbstractButton*> botones_;
    std::vector<Cosa> cosas_;
    unsigned version_ = 0;
    int cursor_ = -1;
};

} // namespace brunzo
