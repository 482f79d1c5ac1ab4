// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Tells assistive tools what the game window shows, from the record of what each call of the
// rules changed: labels say what they show, the scene panel is named after the place, new replies
// and new items are told.
class QWidget;

namespace brunzo {

struct Cambios;
class Partida;

class Narrador {
  public:
    Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, QWidget* objetos,
             QWidget* resultado);

    // Everything as it is now, as a window that has just opened.
    void contarTodo(const Partida& p);
    void contar(const Partida& p, const Cambios& c);

  private:
    QWidget* escena_;
    QWidget* acciones_;
    QWidget* muestra_;
    QWidget* objetos_;
    QWidget* resultado_;
};

} // namespace brunzo
