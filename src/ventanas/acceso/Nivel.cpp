// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Nivel.h"

#include "ventanas/acceso/Avisos.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"

namespace brunzo {

Nivel::Nivel(QWidget* ventana) : QLabel(ventana) {
    setObjectName(QStringLiteral("nivel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    // The look of the revealed names: light words on a dark box, readable on any scene.
    const auto rgba = [](const QColor& c) {
        return QStringLiteral("rgba(%1, %2, %3, %4)")
            .arg(c.red())
            .arg(c.green())
            .arg(c.blue())
            .arg(c.alpha());
    };
    setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border: 1px solid %3; }")
                      .arg(rgba(estilo::fondoRotulo), rgba(estilo::letraRotulo),
                           rgba(estilo::bordeRotulo)));
    ocultar_.setSingleShot(true);
    ocultar_.setInterval(Ms);
    connect(&ocultar_, &QTimer::timeout, this, &QWidget::hide);
}

void Nivel::mostrar(QWidget* ventana, const QString& texto) {
    auto* n = ventana->findChild<Nivel*>(QString(), Qt::FindDirectChildrenOnly);
    if (!n)
        n = new Nivel(ventana);
    n->setText(texto);
    n->colocar();
    n->raise();
    n->show();
    n->ocultar_.start();
    Avisos::de(ventana)->decir(texto);
}

void Nivel::colocar() {
    // Near the top, in the middle: over the scene in the game window, clear of every button.
    setFont(fuentes::negrita13());
    const int margen = escala::aPixeles(6);
    const QSize tamano = sizeHint() + QSize(2 * margen, margen);
    const QWidget* ventana = parentWidget();
    setGeometry((ventana->width() - tamano.width()) / 2, escala::aPixeles(24), tamano.width(),
                tamano.height());
}

} // namespace brunzo
