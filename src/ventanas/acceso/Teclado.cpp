// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Teclado.h"

#include "guion/Textos.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/marco/Controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace brunzo {

Teclado::Teclado(QWidget* ventana, Cosas* cosas, Marcas* marcas)
    : QObject(ventana), ventana_(ventana), escena_(static_cast<QWidget*>(cosas->parent())),
      cosas_(cosas), marcas_(marcas) {
    setObjectName(QStringLiteral("teclado"));
    // The focus of every control, now or later, to ring it: only the program sees them all.
    qApp->installEventFilter(this);
}

Teclado* Teclado::de(const QWidget* ventana) {
    return ventana ? ventana->findChild<Teclado*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

void Teclado::asignar(Atajos::Hacer h, std::function<void()> accion, int dato) {
    acciones_[{h, dato}] = std::move(accion);
}

void Teclado::asignar(Atajos::Hacer h, QAbstractButton* boton, int dato) {
    asignar(
        h,
        [boton] {
            if (boton->isEnabled())
                boton->click();
        },
        dato);
}

bool Teclado::escenaEnfocada() const { return escena_->hasFocus(); }

void Teclado::revelar(bool si) { marcas_->setRevelar(si); }

bool Teclado::hacer(const Atajos::Atajo& atajo, const QKeyEvent& k) {
    using Hacer = Atajos::Hacer;
    if (atajo.hacer == Hacer::Revelar) {
        if (!k.isAutoRepeat())
            revelar(k.type() == QEvent::KeyPress);
        return true;
    }
    if (atajo.hacer == Hacer::Cursor)
        return atajo.repite || !k.isAutoRepeat() ? cursor(k) : true;
    // A key held down repeats; a command runs once per press.
    if (k.isAutoRepeat())
        return true;
    if (const auto a = acciones_.find({atajo.hacer, atajo.dato}); a != acciones_.end())
        a->second();
    return true;
}

bool Teclado::eventFilter(QObject* objeto, QEvent* e) {
    if (!objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() != ventana_)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        // Buttons and lists get a ring the style would draw too faintly, if at all.
        if (objeto != escena_ && objeto != ventana_)
            marcas_->setAnillo(static_cast<QWidget*>(objeto));
        if (objeto == escena_) {
            marcas_->setFoco(true);
            cosas_->entrar(static_cast<QFocusEvent*>(e)->reason());
        }
        return false;
    case QEvent::FocusOut:
        if (objeto == escena_)
            marcas_->setFoco(false);
        else
            marcas_->setAnillo(nullptr);
        return false;
    case QEvent::WindowDeactivate:
    case QEvent::Hide:
        // A key let go while another window had the focus never tells us: hide the names.
        if (objeto == ventana_)
            revelar(false);
        return false;
    default: return false;
    }
}

bool Teclado::cursor(const QKeyEvent& k) {
    const int ultimo = static_cast<int>(cosas_->cosas().size()) - 1;
    const int actual = cosas_->cursor();
    // A step past either end stays where it is, and says so: silence would sound like a hang.
    const auto apuntar = [this, ultimo](int i) {
        if (i < 0 || i > ultimo || i == cosas_->cursor())
            Avisos::de(ventana_)->decir(controles::texto(
                i <= 0 ? textos::nadaMasIzquierda : textos::nadaMasDerecha));
        else
            cosas_->apuntar(i);
    };
    switch (k.key()) {
    case Qt::Key_Tab:
        // Tab walks the things and leaves the scene after the last one.
        if (actual >= ultimo)
            return false;
        apuntar(actual + 1);
        return true;
    case Qt::Key_Backtab:
        if (actual <= 0)
            return false;
        apuntar(actual - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down: apuntar(actual + 1); return true;
    case Qt::Key_Left:
    case Qt::Key_Up: apuntar(actual - 1); return true;
    case Qt::Key_Home: apuntar(0); return true;
    case Qt::Key_End: apuntar(ultimo); return true;
    default: cosas_->pulsar(actual); return true; // Enter, Space
    }
}

} // namespace brunzo
