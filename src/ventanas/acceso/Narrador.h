// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Tells assistive tools what the game window shows, from the record of what each call of the
// rules changed: labels say what they show, the scene panel is named after the place, and what a
// player must hear at once, wherever the focus is, goes out as notices: the sentence as it is
// built, every new reply line, every item that enters or leaves the inventory, and then the new
// place with its things, in that order, each once. Asked, it says again the last reply, or where
// he is, what is there, what he carries and the sentence pending.
class QString;
class QWidget;

namespace brunzo {

class Avisos;
class Cosas;
struct Cambios;
class Partida;

class Narrador {
  public:
    Narrador(QWidget* escena, QWidget* acciones, QWidget* muestra, Avisos* avisos, Cosas* cosas);

    void contar(const Partida& p, const Cambios& c);

    // The place and its things, as on arrival.
    void llegada(const Partida& p);
    // The last reply again, every line of it.
    void repetir(const Partida& p);
    // The place and its things, what he carries, the sentence.
    void situacion(const Partida& p);

  private:
    QString lugarYCosas(const Partida& p) const;

    QWidget* escena_;
    QWidget* acciones_;
    QWidget* muestra_;
    Avisos* avisos_;
    Cosas* cosas_;
};

} // namespace brunzo
