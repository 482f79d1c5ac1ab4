// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Imagen.h"

#include "ventanas/marco/Escala.h"

#include <QMouseEvent>
#include <QPainter>

namespace brunzo {

Imagen::Imagen(QWidget* padre) : QWidget(padre) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
}

void Imagen::setDibujo(const QPixmap& dibujo) {
    // The same pixmap again (same cache key), or null over null, changes nothing: no resize and no
    // repaint.
    if (dibujo_.cacheKey() == dibujo.cacheKey() || (dibujo_.isNull() && dibujo.isNull()))
        return;
    dibujo_ = dibujo;
    // Only here does stretch off resize the control, so setEstirar() must come before setDibujo()
    // to take effect. The logical size is used, so a pixmap drawn for a larger zoom keeps its
    // place.
    if (!estirar_ && !dibujo_.isNull())
        resize(dibujo_.deviceIndependentSize().toSize());
    update();
}

void Imagen::paintEvent(QPaintEvent*) {
    if (dibujo_.isNull())
        return;
    QPainter p(this);
    if (estirar_)
        p.drawPixmap(rect(), dibujo_);
    else
        p.drawPixmap(0, 0, dibujo_);
}

void Imagen::mouseMoveEvent(QMouseEvent* e) {
    e->accept();
    const QPointF q = e->position();
    // aTwips divides by the current zoom, so the same spot gives the same twips at every size.
    emit movido(escala::aTwips(q.x()), escala::aTwips(q.y()));
}

void Imagen::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const QPointF q = e->position();
    emit pulsado(escala::aTwips(q.x()), escala::aTwips(q.y()));
}

// Accepted so the release does not reach the parent either.
void Imagen::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }

// The second press of a double click is a press like any other.
void Imagen::mouseDoubleClickEvent(QMouseEvent* e) { mousePressEvent(e); }

} // namespace brunzo
