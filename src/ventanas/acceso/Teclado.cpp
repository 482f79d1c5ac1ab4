// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Teclado.h"

#include "idioma/Catalogo.h"
#include "ventanas/acceso/Marcas.h"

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

Teclado::Teclado(QWidget* ventana, QWidget* escena, Marcas* marcas, Mandos mandos)
    : QObject(ventana), ventana_(ventana), escena_(escena), marcas_(marcas),
      mandos_(std::move(mandos)) {
    // Watching the whole program, so controls made later are covered too; only the window's
    // own are answered.
    qApp->installEventFilter(this);
}

std::array<int, 5> Teclado::letrasDeVerbos() {
    if (idioma::idiomaEnUso() == idioma::Idioma::Ingles) // Look at, Pick up, Use, Walk to, Talk to
        return {Qt::Key_L, Qt::Key_P, Qt::Key_U, Qt::Key_W, Qt::Key_T};
    return {Qt::Key_M, Qt::Key_C, Qt::Key_U, Qt::Key_I, Qt::Key_H};
}

void Teclado::asignar(int tecla, QAbstractButton* boton) { botones_[tecla] = boton; }

bool Teclado::revelando() const { return marcas_->revelando(); }

void Teclado::setCosas(std::vector<Cosa> cosas) {
    bool misma = cosas.size() == cosas_.size();
    for (std::size_t i = 0; misma && i < cosas.size(); ++i)
        misma = cosas[i].mismaQue(cosas_[i]);
    if (misma) {
        for (std::size_t i = 0; i < cosas.size(); ++i)
            if (cosas[i].descripcion != cosas_[i].descripcion) {
                cosas_[i].descripcion = cosas[i].descripcion;
                emit descripcionCambiada(static_cast<int>(i));
            }
        return;
    }
    // The cursor stays on its thing when that is still there; otherwise, with the focus in the
    // scene, it goes to the first thing of the new list.
    int nuevo = -1;
    if (cursor_ >= 0)
        for (std::size_t i = 0; i < cosas.size(); ++i)
            if (cosas[i].mismaQue(cosas_[static_cast<std::size_t>(cursor_)]))
                nuevo = static_cast<int>(i);
    const bool enfocada = escena_->hasFocus();
    if (nuevo < 0 && enfocada && !cosas.empty())
        nuevo = 0;
    emit cosasPorCambiar();
    cosas_ = std::move(cosas);
    ++version_;
    cursor_ = nuevo;
    marcas_->setCosas(cosas_);
    marcas_->setCursor(cursor_);
    emit cosasCambiadas();
    if (enfocada && cursor_ >= 0)
        emit cursorMovido(cursor_);
}

void Teclado::apuntar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    mover(i);
    mandos_.apuntar(cosas_[static_cast<std::size_t>(i)]);
}

void Teclado::pulsar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    // A copy: the press may change the scene, and with it the list.
    const Cosa cosa = cosas_[static_cast<std::size_t>(i)];
    const unsigned antes = version_;
    mandos_.pulsar(cosa);
    // In a new scene the cursor stands on its first thing: name it, as the pointer would.
    if (version_ != antes && cursor_ >= 0 && escena_->hasFocus())
        apuntar(cursor_);
}

void Teclado::enfocar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    cursor_ = i;
    if (!escena_->hasFocus())
        escena_->setFocus(Qt::OtherFocusReason);
    apuntar(i);
}

void Teclado::mover(int i) {
    if (cursor_ == i)
        return;
    cursor_ = i;
    marcas_->setCursor(i);
    if (escena_->hasFocus())
        emit cursorMovido(i);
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
            const auto razon = static_cast<QFocusEvent*>(e)->reason();
            const int ultimo = static_cast<int>(cosas_.size()) - 1;
            int i = cursor_ >= 0 ? cursor_ : 0;
            if (razon == Qt::TabFocusReason)
                i = 0;
            else if (razon == Qt::BacktabFocusReason)
                i = ultimo;
            marcas_->setFoco(true);
            if (i >= 0 && i <= ultimo) {
                cursor_ = -1; // so that the move is told even to the same thing
                mover(i);
                apuntar(i);
            }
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
    if (!e->isAutoRepeat() && boton->second->isEnabled())
        boton->second->click();
    return true;
}

bool Teclado::teclaEnEscena(QKeyEvent* e) {
    const int ultimo = static_cast<int>(cosas_.size()) - 1;
    const bool libre = e->modifiers() == Qt::NoModifier;
    switch (e->key()) {
    case Qt::Key_Tab:
        // Tab walks the things and leaves the scene after the last one.
        if (!libre || cursor_ >= ultimo)
            return false;
        apuntar(cursor_ + 1);
        return true;
    case Qt::Key_Backtab:
        if (cursor_ <= 0)
            return false;
        apuntar(cursor_ - 1);
        return true;
    case Qt::Key_Right:
    case Qt::Key_Down:
        if (libre && cursor_ < ultimo)
            apuntar(cursor_ + 1);
        return libre;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (libre && cursor_ > 0)
            apuntar(cursor_ - 1);
        return libre;
    case Qt::Key_Home:
        if (libre && ultimo >= 0)
            apuntar(0);
        return libre;
    case Qt::Key_End:
        if (libre && ultimo >= 0)
            apuntar(ultimo);
        return libre;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
        // Alt+Enter and the like belong to the window; the keypad's Enter is an Enter.
        if (e->modifiers() & ~Qt::KeypadModifier)
            return false;
        if (!e->isAutoRepeat())
            pulsar(cursor_);
        return true;
    }
    default: return false;
    }
}

} // namespace brunzo
