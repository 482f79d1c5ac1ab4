// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The things of the scene shown that a player can name: its hotspots and its visible characters,
// from left to right, and the keyboard cursor over them. The keys move the cursor and press
// things through this one model; the marks and the assistive tools watch it. A press on a thing
// is the mouse press at its press point.
#include "partida/Partida.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace brunzo {

struct Cosa {
    QString nombre;                     // as shown under the pointer and added to the sentence
    QRect twips;                        // where it is, in window twips
    QPoint punto;                       // a hotspot's press point, in twips of the scene area
    std::optional<Personaje> personaje; // a character instead of a hotspot
    QString descripcion;                // what it is doing, when that matters to the story
    bool salida = false;                // a hotspot that leads to another scene
    QPoint rotulo{};                    // where a hotspot's name tag stands, as `punto`

    // The same thing at the same place (what it is doing aside).
    bool mismaQue(const Cosa& o) const {
        return nombre == o.nombre && twips == o.twips && punto == o.punto && rotulo == o.rotulo &&
               personaje == o.personaje;
    }
};

// The scene area's top-left corner, in window twips: a hotspot's point plus this is where it
// lies in the window.
QPoint origenDeEscena();

// Where a place in window twips (a thing's `twips`) lies in the window now, in pixels: at the
// current zoom, from the corner of the layout, which full screen moves away from the window's.
// The scene area `escena` stands where the layout put it, so its place tells that corner.
QRect enVentana(const QRect& twips, const QWidget* escena);

// Sorted by the left edge, then the top edge; a thing left of another comes first.
std::vector<Cosa> cosasDeEscena(const Partida& p);

// A thing and what it is doing, as one phrase: "Chucho Asqueroso, está meando".
QString haciendo(const QString& quien, QString que);

// The things as a screen reader says them on arrival: "Farola; salida Callejón", people and
// exits marked as such, and what a thing is doing.
QString contarCosas(const std::vector<Cosa>& cosas);

// The list the game window shows now and the cursor over it. It belongs to the scene area (its
// child), so whatever is handed the scene area finds its things.
class Cosas : public QObject {
    Q_OBJECT
  public:
    // What pointing at and pressing a thing do: the window's calls into the rules, the same as
    // the mouse's.
    struct Mandos {
        std::function<void(const Cosa&)> apuntar; // the pointer moves over it
        std::function<void(const Cosa&)> pulsar;  // a mouse press at its point
    };

    Cosas(QWidget* escena, Mandos mandos);
    // The things of the scene area `escena`; none for another widget.
    static Cosas* de(const QWidget* escena);

    // The things as the window shows them now; called after every change shown.
    void setCosas(std::vector<Cosa> cosas);
    const std::vector<Cosa>& cosas() const { return cosas_; }
    // Grows whenever the list of things changes (not when only what they do changes).
    unsigned version() const { return version_; }

    int cursor() const { return cursor_; }
    bool enfocada() const; // the scene area has the keyboard focus

    // Point at thing `i` (the cursor goes there), press it, or give it the focus.
    void apuntar(int i);
    void pulsar(int i);
    void enfocar(int i);
    // The scene area took the focus for `razon`: the cursor to the first thing for Tab, the last
    // for Shift+Tab, where it was otherwise, and told even if it stays.
    void entrar(Qt::FocusReason razon);

  signals:
    void porCambiar();               // the list is about to be replaced
    void cambiadas();                // a new list: another scene, a character shown or hidden
    void descripcionCambiada(int i); // thing `i` does something else now
    void cursorMovido(int i);        // -1: on nothing

  private:
    void mover(int i);

    QWidget* escena_;
    Mandos mandos_;
    std::vector<Cosa> cosas_;
    unsigned version_ = 0;
    int cursor_ = -1;
};

} // namespace brunzo
