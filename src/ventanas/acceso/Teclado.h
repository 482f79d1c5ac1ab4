// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game played from the keyboard, beside the mouse. Letter keys press the verb buttons,
// Backspace or Delete presses "Limpiar"; while the scene area has the focus the keys move the
// cursor of its things from left to right (Tab, Shift+Tab, the arrows, Home, End), and Enter or
// Space presses the thing under it. Holding the reveal key draws every name over the scene.
// Nothing here touches the game itself: the scene's things point and press by the same calls as
// the mouse.
#include "ventanas/acceso/Cosas.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>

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

    // Watches the keys of `ventana` and of every control it holds, now or later; `cosas` are the
    // things of the scene area, which takes the focus by Tab.
    Teclado(QWidget* ventana, Cosas* cosas, Marcas* marcas);

    // A key that clicks a button, or does `accion`, wherever the focus is in the window.
    void asignar(int tecla, QAbstractButton* boton);
    void asignar(int tecla, std::function<void()> accion);


  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    bool teclaPulsada(QKeyEvent* e);
    bool teclaEnEscena(QKeyEvent* e);
    void revelar(bool si);

    QWidget* ventana_;
    QWidget* escena_;
    Cosas* cosas_;
    Marcas* marcas_;
    std::map<int, std::function<void()>> botones_;
};

} // namespace brunzo
