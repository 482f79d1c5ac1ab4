// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game window played from the keyboard, beside the mouse: what its own keys do there (the
// table of keys and the one filter that reads them are the program's, in Atajos). The verbs'
// letters and the clearing keys press their buttons; while the scene area has the focus the keys
// move the cursor of its things from left to right, and Enter or Space presses the thing under
// it; holding the reveal key draws every name over the scene. It also rings the control that has
// the focus. Nothing here touches the game itself: the scene's things point and press by the same
// calls as the mouse.
#include "ventanas/acceso/Atajos.h"
#include "ventanas/acceso/Cosas.h"

#include <QObject>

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
    // The keys of `ventana`, whose scene area's things are `cosas`.
    Teclado(QWidget* ventana, Cosas* cosas, Marcas* marcas);

    // The keyboard of a game window; none for another window.
    static Teclado* de(const QWidget* ventana);

    // What a key of the game window does here: a command (`dato` tells the verb), or a button
    // clicked when it is enabled.
    void asignar(Atajos::Hacer h, std::function<void()> accion, int dato = 0);
    void asignar(Atajos::Hacer h, QAbstractButton* boton, int dato = 0);

    bool escenaEnfocada() const;
    // Does what row `atajo` says for the key `k`, pressed or let go; false when the key is not
    // taken here after all (Tab past the last thing leaves the scene).
    bool hacer(const Atajos::Atajo& atajo, const QKeyEvent& k);

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    bool cursor(const QKeyEvent& k);
    void revelar(bool si);

    QWidget* ventana_;
    QWidget* escena_;
    Cosas* cosas_;
    Marcas* marcas_;
    std::map<std::pair<Atajos::Hacer, int>, std::function<void()>> acciones_;
};

} // namespace brunzo
