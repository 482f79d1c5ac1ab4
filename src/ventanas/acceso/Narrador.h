// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Tells assistive tools what the game window shows, from the record of what each call of the
// rules changed: labels say what they show, the scene panel is named after the place, and what a
// player must hear at once, wherever the focus is, goes out as notices: the sentence as it is
// built, the new place, every new reply line and every item that enters the inventory, in that
// order, each once.
class QWidget;

namespace brunzo {

class Avisos;
struct Cambios;
class Partida;

class Narrador {
  public:
    Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, Avisos* avisos);

    void contar(const Partida& p, const Cambios& c);

  private:
    QWidget* escena_;
    QWidget* acciones_;
    QWidget* muestra_;
    Avisos* avisos_;
};

} // namespace brunzo
