// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/TeclasSonido.h"

#include "guion/Textos.h"
#include "ventanas/Accesible.h"
#include "ventanas/Controles.h"
#include "ventanas/Sonido.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace brunzo {

TeclasSonido::TeclasSonido(Sonido& sonido, QObject* padre) : QObject(padre), sonido_(sonido) {
    qApp->installEventFilter(this);
}

bool TeclasSonido::eventFilter(QObject* objeto, QEvent* e) {
    // A key reaches the window first and then its focused control: taken at the first of them,
    // it is heard once.
    if (e->type() != QEvent::KeyPress || !(objeto->isWidgetType() || objeto->isWindowType()))
        return false;
    return tecla(static_cast<QKeyEvent*>(e));
}

bool TeclasSonido::tecla(const QKeyEvent* k) {
    // Ctrl with '+' and '-' zooms; Alt and Meta belong to the desktop. Shift makes the '+' on
    // many keyboards, and the keypad's keys carry a modifier of their own.
    if (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (k->key()) {
    case Qt::Key_S: {
        if (k->isAutoRepeat())
            return true;
        sonido_.silenciar(!sonido_.silenciado());
        if (QWidget* ventana = QApplication::activeWindow())
            accesible::decir(ventana,
                             controles::texto(sonido_.silenciado() ? textos::sonidoApagado
                                                                   : textos::sonidoEncendido));
        return true;
    }
    // '+' is Shift and '=' on many keyboards: the key says '=' to the zoom's Ctrl too.
    case Qt::Key_Plus:
    case Qt::Key_Equal: sonido_.masAlto(); return true;
    case Qt::Key_Minus: sonido_.masBajo(); return true;
    default: return false;
    }
}

} // namespace brunzo
