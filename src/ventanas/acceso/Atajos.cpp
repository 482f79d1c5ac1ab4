// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Atajos.h"

#include "guion/Ayuda.h"
#include "guion/Teclas.h"
#include "guion/Textos.h"
#include "idioma/Catalogo.h"
#include "sonido/Sonido.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Nivel.h"
#include "ventanas/acceso/Teclado.h"
#include "ventanas/marco/Completa.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Salida.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace brunzo {

namespace {

QString listaDeTeclas() {
    using controles::texto;
    namespace t = textos::teclas;
    QString r = QStringLiteral("<p><b>%1</b></p><ol>").arg(texto(t::tituloRaton).toHtmlEscaped());
    for (std::string_view paso : t::pasosDelRaton)
        r += QStringLiteral("<li>%1</li>").arg(texto(paso).toHtmlEscaped());
    r += QStringLiteral("</ol><p><b>%1</b></p><table cellspacing=\"0\" cellpadding=\"2\">")
             .arg(texto(t::tituloTeclas).toHtmlEscaped());
    for (const t::Fila& f : t::filas)
        r += QStringLiteral("<tr><td><b>%1</b></td><td style=\"padding-left:12px\">%2</td></tr>")
                 .arg(texto(f.teclas).toHtmlEscaped(), texto(f.que).toHtmlEscaped());
    return r + QStringLiteral("</table>");
}

using Atajo = Atajos::Atajo;
using Donde = Atajos::Donde;
using Hacer = Atajos::Hacer;
using Lengua = Atajos::Lengua;

// Every key of the program; the first row that fits wins. '+'
// is Shift and '=' on many keyboards, so it is taken either way. A key held down is taken on
// every repeat, and works again only where the row says so. Alt and Meta are the desktop's, Ctrl
// with '+', '-' and '0' the zoom's.
constexpr Atajo atajos[] = {
    // key, modifiers, Shift too, where, repeats, what
    {Qt::Key_Q, Qt::ControlModifier, false, Donde::Todas, false, Hacer::Salir},
    {Qt::Key_F1, Qt::NoModifier, false, Donde::Todas, false, Hacer::Ayuda},
    {Qt::Key_S, Qt::NoModifier, true, Donde::Todas, false, Hacer::Silencio},
    {Qt::Key_Plus, Qt::NoModifier, true, Donde::Todas, true, Hacer::MasAlto},
    {Qt::Key_Equal, Qt::NoModifier, true, Donde::Todas, true, Hacer::MasAlto},
    {Qt::Key_Minus, Qt::NoModifier, true, Donde::Todas, true, Hacer::MasBajo},
    // The zoom waits while the game fills the screen: the keys are taken, nothing changes.
    {Qt::Key_Plus, Qt::ControlModifier, true, Donde::Ventanas, true, Hacer::Acercar},
    {Qt::Key_Equal, Qt::ControlModifier, true, Donde::Ventanas, true, Hacer::Acercar},
    {Qt::Key_Minus, Qt::ControlModifier, false, Donde::Ventanas, true, Hacer::Alejar},
    {Qt::Key_0, Qt::ControlModifier, false, Donde::Ventanas, true, Hacer::TamanoPropio},
    {Qt::Key_F11, Qt::NoModifier, false, Donde::ConCompleta, true, Hacer::Completa},
    {Qt::Key_Return, Qt::AltModifier, false, Donde::ConCompleta, true, Hacer::Completa},
    {Qt::Key_Enter, Qt::AltModifier, false, Donde::ConCompleta, true, Hacer::Completa},
    {Qt::Key_Escape, Qt::NoModifier, false, Donde::EnCompleta, true, Hacer::DejarCompleta},
    // The game window's, wherever its focus is: letters with or without Shift, never with Ctrl,
    // Alt or Meta. A held key runs its command once.
    {Qt::Key_M, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 0, Lengua::Castellano},
    {Qt::Key_C, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 1, Lengua::Castellano},
    {Qt::Key_U, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 2},
    {Qt::Key_I, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 3, Lengua::Castellano},
    {Qt::Key_H, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 4, Lengua::Castellano},
    {Qt::Key_L, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 0, Lengua::Ingles},
    {Qt::Key_P, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 1, Lengua::Ingles},
    {Qt::Key_W, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 3, Lengua::Ingles},
    {Qt::Key_T, Qt::NoModifier, true, Donde::Juego, false, Hacer::Verbo, 4, Lengua::Ingles},
    {Qt::Key_Backspace, Qt::NoModifier, true, Donde::Juego, false, Hacer::Limpiar},
    {Qt::Key_Delete, Qt::NoModifier, true, Donde::Juego, false, Hacer::Limpiar},
    {Qt::Key_F2, Qt::NoModifier, true, Donde::Juego, false, Hacer::Pista},
    {Qt::Key_R, Qt::NoModifier, true, Donde::Juego, false, Hacer::Repetir},
    {Qt::Key_D, Qt::NoModifier, true, Donde::Juego, false, Hacer::Situacion},
    // Down shows the names, up hides them again.
    {Qt::Key_N, Qt::NoModifier, true, Donde::Juego, false, Hacer::Revelar},
    // In the scene area: from thing to thing (Tab leaves after the last, Shift + Tab before the
    // first), and Enter or Space presses the thing under the cursor; with a modifier they are
    // the window's, as anywhere.
    {Qt::Key_Tab, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Backtab, Qt::NoModifier, true, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Right, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Down, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Left, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Up, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Home, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_End, Qt::NoModifier, false, Donde::Escena, true, Hacer::Cursor},
    {Qt::Key_Return, Qt::NoModifier, false, Donde::Escena, false, Hacer::Cursor},
    {Qt::Key_Enter, Qt::NoModifier, false, Donde::Escena, false, Hacer::Cursor},
    {Qt::Key_Space, Qt::NoModifier, false, Donde::Escena, false, Hacer::Cursor},
};

// The row is for the language in use.
bool enLengua(Atajos::Lengua l) {
    switch (l) {
    case Atajos::Lengua::Cualquiera: return true;
    case Atajos::Lengua::Castellano: return idioma::idiomaEnUso() != idioma::Idioma::Ingles;
    case Atajos::Lengua::Ingles: return idioma::idiomaEnUso() == idioma::Idioma::Ingles;
    }
    return false;
}

// A window that opens takes the keys; a box that closes gives them back to its window.
void tomarTeclas(QWidget* w, bool abre) {
    const Qt::WindowType tipo = w->windowType();
    if (!w->isWindow() || (tipo != Qt::Window && tipo != Qt::Dialog) || salida::terminado())
        return;
    if (abre) {
        w->activateWindow();
        return;
    }
    QWidget* debajo = w->parentWidget() ? w->parentWidget()->window() : nullptr;
    if (tipo == Qt::Dialog && debajo && debajo->isVisible())
        debajo->activateWindow();
}

Completa* completa(QWidget* ventana) {
    return ventana->findChild<Completa*>(QString(), Qt::FindDirectChildrenOnly);
}

bool vale(Atajos::Donde d, QWidget* ventana) {
    switch (d) {
    case Atajos::Donde::Todas: return true;
    case Atajos::Donde::Ventanas: return !qobject_cast<QMessageBox*>(ventana);
    case Atajos::Donde::ConCompleta: return completa(ventana) != nullptr;
    case Atajos::Donde::EnCompleta: return completa(ventana) && ventana->isFullScreen();
    case Atajos::Donde::Juego: return Teclado::de(ventana) != nullptr;
    case Atajos::Donde::Escena: {
        const Teclado* t = Teclado::de(ventana);
        return t && t->escenaEnfocada();
    }
    }
    return false;
}

// The keypad's keys carry a modifier of their own: its Enter is an Enter, its '+' a '+'.
bool encaja(const Atajos::Atajo& a, const QKeyEvent* k) {
    Qt::KeyboardModifiers mods = k->modifiers() & ~Qt::KeypadModifier;
    if (a.conMayusculas)
        mods &= ~Qt::ShiftModifier;
    return k->key() == a.tecla && mods == a.modificadores;
}

bool esDelSonido(Atajos::Hacer h) {
    using enum Atajos::Hacer;
    return h == Silencio || h == MasAlto || h == MasBajo;
}

} // namespace

Atajos::Atajos(Sonido* sonido) : sonido_(sonido) { qApp->installEventFilter(this); }

Atajos::~Atajos() {
    if (QCoreApplication* app = QCoreApplication::instance())
        app->removeEventFilter(this);
}

bool Atajos::eventFilter(QObject* objeto, QEvent* e) {
    if (!objeto->isWidgetType())
        return false;
    if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && !e->spontaneous()) {
        tomarTeclas(static_cast<QWidget*>(objeto), e->type() == QEvent::Show);
        return false;
    }
    const bool suelta = e->type() == QEvent::KeyRelease;
    if (e->type() != QEvent::KeyPress && !suelta)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    QWidget* ventana = static_cast<QWidget*>(objeto)->window();
    for (const Atajo& a : atajos) {
        if (!encaja(a, k) || !enLengua(a.lengua) || !vale(a.donde, ventana) ||
            (esDelSonido(a.hacer) && !sonido_))
            continue;
        // Only the names' key has anything to do when let go; the others' release is theirs.
        if (suelta && a.hacer != Hacer::Revelar)
            return false;
        if (a.hacer >= Hacer::Verbo)
            return Teclado::de(ventana)->hacer(a, *k);
        if (a.repite || !k->isAutoRepeat())
            hacer(a.hacer, ventana);
        return true;
    }
    return false;
}

std::span<const Atajos::Atajo> Atajos::tabla() { return atajos; }

std::size_t Atajos::filaDeLaLista(const Atajo& a) {
    // In the order of the list in guion/Teclas.h.
    switch (a.hacer) {
    case Hacer::Verbo: return 0;
    case Hacer::Limpiar: return 1;
    case Hacer::Cursor:
        return a.tecla == Qt::Key_Return || a.tecla == Qt::Key_Enter || a.tecla == Qt::Key_Space
                   ? 3
                   : 2;
    case Hacer::Revelar: return 4;
    case Hacer::Pista: return 5;
    case Hacer::Repetir: return 6;
    case Hacer::Situacion: return 7;
    case Hacer::Silencio: return 8;
    case Hacer::MasAlto:
    case Hacer::MasBajo: return 9;
    case Hacer::Acercar:
    case Hacer::Alejar:
    case Hacer::TamanoPropio: return 10;
    case Hacer::Completa: return 11;
    case Hacer::DejarCompleta: return 12;
    case Hacer::Ayuda: return 13;
    case Hacer::Salir: return 14;
    }
    return textos::teclas::filas.size();
}

std::array<int, 5> Atajos::letrasDeVerbos() {
    std::array<int, 5> r{};
    for (const Atajo& a : atajos)
        if (a.hacer == Hacer::Verbo && enLengua(a.lengua))
            r[static_cast<std::size_t>(a.dato)] = a.tecla;
    return r;
}

void Atajos::hacer(Hacer h, QWidget* ventana) {
    switch (h) {
    case Hacer::Salir: salida::terminar(); return;
    case Hacer::Ayuda: mostrar(ventana); return;
    case Hacer::Silencio:
        sonido_->silenciar(!sonido_->silenciado());
        Nivel::mostrar(ventana, controles::texto(sonido_->silenciado() ? textos::sonidoApagado
                                                                       : textos::sonidoEncendido));
        return;
    case Hacer::MasAlto:
    case Hacer::MasBajo:
        if (h == Hacer::MasBajo)
            sonido_->masBajo();
        else
            sonido_->masAlto();
        Nivel::mostrar(ventana, controles::texto(textos::volumen).arg(sonido_->volumen()));
        return;
    case Hacer::Acercar: escala::darPaso(ventana, 1); return;
    case Hacer::Alejar: escala::darPaso(ventana, -1); return;
    case Hacer::TamanoPropio: escala::darPaso(ventana, 0); return;
    case Hacer::Completa: completa(ventana)->poner(!ventana->isFullScreen()); return;
    case Hacer::DejarCompleta: completa(ventana)->poner(false); return;
    default: return; // the game window's, which its keyboard does
    }
}

// One box at a time, over the window that had the keys, closed by its own button or Esc.
void Atajos::mostrar(QWidget* ventana) {
    if (salida::terminado())
        return;
    if (caja_) {
        caja_->raise();
        caja_->activateWindow();
        return;
    }
    // The mouse's steps and the keys, as --help lists them, laid out for a window.
    caja_ = new QMessageBox(QMessageBox::Information, controles::texto(textos::ayuda::tituloTeclas),
                            listaDeTeclas(), QMessageBox::Ok, ventana);
    caja_->setTextFormat(Qt::RichText);
    caja_->setObjectName(QStringLiteral("Teclas"));
    caja_->setAttribute(Qt::WA_DeleteOnClose);
    caja_->open();
}

} // namespace brunzo
