// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The game window's pictures: one pixmap per picture, made once for the window's pixel ratio and
// zoom (taken from what was painted ahead when it fits) and made afresh when the zoom changes.
// After a change of zoom the scenes not on show are painted on in the background; a scene is
// waited for only when it is asked for with esperar().
#include "estado/Dibujo.h"
#include "estado/Estado.h"
#include "ventanas/arte/Dibujos.h"

#include <QPixmap>

#include <array>
#include <memory>
#include <vector>

namespace brunzo {

class Cuadros {
  public:
    // `hechos`, painted ahead, is used when it was painted for `dpr` and the current zoom.
    Cuadros(qreal dpr, Encargo* hechos);
    ~Cuadros();

    // The pictures the game window shows, in the order they are painted: the cloth and the
    // scenes first, the slowest, which share out best that way.
    static std::vector<PedidoDibujo> pedidos(bool conTela = true);
    // Starts painting them for a screen of pixel ratio `dpr`, on a helper thread if `ayudante`.
    static std::unique_ptr<Encargo> encargar(qreal dpr, bool ayudante = true);

    // The one pixmap made for a picture; null while a scene is still being painted.
    const QPixmap& pixmap(Dibujo d) const { return dibujos_[static_cast<std::size_t>(d)]; }
    // Waits for picture `d` if it is still being painted in the background.
    void esperar(Dibujo d);
    const QPixmap& tela() const { return tela_; }
    // Picture `d` as the game in state `e` shows it: the protagonist's frames lit by his scene,
    // from the side of its light he stands on (the four are lit afresh when the scene or that
    // side changes, not as he walks); any other picture as it was painted.
    const QPixmap& enEscena(Dibujo d, const Estado& e);

    // A new zoom: every picture but the cloth made afresh; `enVista` at once, the other scenes in
    // the background.
    void cambiarEscala(qreal dpr, Dibujo enVista);

  private:
    void guardar(Encargo& hechos);

    std::array<QPixmap, NumeroDeDibujos> dibujos_;
    std::unique_ptr<Encargo> pendientes_;
    std::array<QPixmap, 4> protaConLuz_; // Prota1 to Prota4
    int pantallaDeLuz_ = 0;              // the scene they are lit for; 0: none yet
    bool luzALaIzquierda_ = false;
    QPixmap tela_;
};

} // namespace brunzo
