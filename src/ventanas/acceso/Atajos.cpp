// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Atajos.h"

#include "guion/Ayuda.h"
#include "guion/Teclas.h"
#include "guion/Textos.h"
#include "sonido/Sonido.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Nivel.h"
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

// Every key of the program that is not the game window's own; the first row that fits wins. '+'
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
};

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
    if (e->type() != QEvent::KeyPress)
        return false;
    const auto* k = static_cast<QKeyEvent*>(e);
    QWidget* ventana = static_cast<QWidget*>(objeto)->window();
    for (const Atajo& a : atajos) {
        if (!encaja(a, k) || !vale(a.donde, ventana) || (esDelSonido(a.hacer) && !sonido_))
            continue;
        if (a.repite || !k->isAutoRepeat())
            hacer(a.hacer, ventana);
        return true;
    }
    return false;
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
