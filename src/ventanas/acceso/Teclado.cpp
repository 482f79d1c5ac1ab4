// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Teclado.h"

#include "guion/Textos.h"
#include "idioma/Catalogo.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/marco/Controles.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace brunzo {

namespace {

// Letters and the clearing keys take no Ctrl, Alt or Meta: those belong to other shortcuts.
bool sinModificadores(const QKeyEvent* e) {
    return !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

Teclado::Teclado(QWidget* ventana, Cosas* cosas, Marcas* marcas)
    : QObject(ventana), ventana_(ventana), escena_(static_cast<QWidget*>(cosas->parent())),
      cosas_(cosas), marcas_(marcas) {
    // Watching the whole program, so controls made later are covered too; only the window's
    // own are answered.
    qApp->installEventFilter(this);
}

std::array<int, 5> Teclado::letrasDeVerbos() {
    if (idioma::idiomaEnUso() == idioma::Idioma::Ingles) // Look at, Pick up, Use, Walk to, Talk to
        return {Qt::Key_L, Qt::Key_P, Qt::Key_U, Qt::Key_W, Qt::Key_T};
    return {Qt::Key_M, Qt::Key_C, Qt::Key_U, Qt::Key_I, Qt::Key_H};
}

void Teclado::asignar(int tecla, QAbstractButton* boton) {
    botones_[tecla] = [boton] {
        if (boton->isEnabled())
            boton->click();
    };
}

void Teclado::asignar(int tecla, std::function<void()> accion) {
    botones_[tecla] = std::move(accion);
}

void Teclado::revelar(bool si) { marcas_->setRevelar(si); }

bool Teclado::eventFilter(QObject* objeto, QEvent* e) {
    if (!objeto->isWidgetType() || static_cast<QWidget*>(objeto)->window() != ventana_)
        return false;
    switch (e->type()) {
    case QEvent::KeyPress: return teclaPulsada(static_cast<QKeyEvent*>(e));
    case QEvent::KeyRelease: {
        auto* k = static_cast<QKeyEvent*>(e);
        if (k->key() != TeclaRevelar || !sinModificadores(k))
            return false;
        if (!k->isAutoRepeat())
            revelar(false);
        return true;
    }
    case QEvent::FocusIn:
        // Buttons and lists get a ring the style would draw too faintly, if at all.
        if (objeto != escena_ && objeto != ventana_ && objeto->isWidgetType())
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

bool Teclado::teclaPulsada(QKeyEvent* e) {
    if (escena_->hasFocus() && teclaEnEscena(e))
        return true;
    if (!sinModificadores(e))
        return false;
    const int tecla = e->key();
    if (tecla == TeclaRevelar) {
        if (!e->isAutoRepeat())
            revelar(true);
        return true;
    }
    const auto boton = botones_.find(tecla);
    if (boton == botones_.end())
        return false;
    // A key held down repeats; a command runs once per press.
    if (!e->isAutoRepeat())
        boton->second();
    return true;
}

bool Teclado::teclaEnEscena(QKeyEvent* e) {
    const int ultimo = static_cast<int>(cosas_->cosas().size()) - 1;
    const int cursor = cosas_->cursor();
    // A step past either end stays where it is, and says so: silence would sound like a hang.
    const auto apuntar = [this, ultimo](int i) {
        if (i < 0 || i > ultimo || i == cosas_->cursor())
            Avisos::de(ventana_)->decir(controles::texto(
                i <= 0 ? textos::nadaMasIzquierda : textos::nadaMasDerecha));
        else
            cosas_->apuntar(i);
    };
    const bool libre = e->modifiers() == Qt::NoModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
        // Tab walks the things and leaves the scene after the last one.
        if (!libre || cursor >= ultimo)
            return false;
        apuntar(cursor + 1);
        return true;
    case Qt::Key_Backtab:
        if (cursor <= 0)
            return false;
        apuntar(cursor - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (libre)
            apuntar(cursor + 1);
        return libre;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (libre)
            apuntar(cursor - 1);
        return libre;
    case Qt::Key_Home:
        if (libre)
            apuntar(0);
        return libre;
    case Qt::Key_End:
        if (libre)
            apuntar(ultimo);
        return libre;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // Alt+Enter and the like belong to the window; the keypad's Enter is an Enter.
        if (e->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (!e->isAutoRepeat())
            cosas_->pulsar(cursor);
        return true;
    }
    default: return false;
    }
}

} // namespace brunzo
