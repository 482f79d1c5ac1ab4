// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Completa.h"

#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Salida.h"

#include <QScreen>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace brunzo {

Completa::Completa(QWidget* ventana, std::function<void()> disponer)
    : QObject(ventana), ventana_(ventana), disponer_(std::move(disponer)) {}

void Completa::poner(bool completa) {
    if (salida::terminado() || completa == ventana_->isFullScreen())
        return;
    if (completa)
        ventana_->showFullScreen();
    else
        ventana_->showNormal();
}

void Completa::calcularOrigen() {
    const QSize juego = escala::enPixeles(disposicion::juego).size();
    origen_ = escala::enPantallaCompleta() ? QPoint((ventana_->width() - juego.width()) / 2,
                                                    (ventana_->height() - juego.height()) / 2)
                                           : QPoint();
}

void Completa::ajustar() {
    // The window as the system made it: normally the whole screen.
    escala::ponerPantallaCompleta(escala::ajuste(ventana_->size()));
    disponer_(); // the layout's corner follows the window's size, whether the factor changed
}

void Completa::redimensionada() {
    // Only full screen follows the window's size; a window resized by hand keeps its layout.
    if (ventana_->isFullScreen())
        ajustar();
}

void Completa::estadoCambiado(QEvent* e) {
    if (e->type() != QEvent::WindowStateChange)
        return;
    const bool antes = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowFullScreen;
    const bool ahora = ventana_->isFullScreen();
    if (antes == ahora)
        return;
    if (ahora) {
        normal_ = ventana_->normalGeometry();
        // The system resizes the window after this; only a window that already fills the screen
        // gets no resize to follow.
        if (ventana_->screen() && ventana_->size() == ventana_->screen()->geometry().size())
            ajustar();
        return;
    }
    // Back to the chosen size, in the place the window had before.
    escala::quitarPantallaCompleta();
    QRect r(QPoint(), escala::enPixeles(disposicion::juego).size());
    r.moveCenter(normal_.center());
    ventana_->setGeometry(r);
    disponer_();
}

} // namespace brunzo
