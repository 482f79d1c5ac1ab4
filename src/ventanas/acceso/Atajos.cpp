// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Atajos.h"

#include "guion/Ayuda.h"
#include "guion/Teclas.h"
#include "guion/Textos.h"
#include "sonido/Sonido.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Nivel.h"
#include "ventanas/marco/Controles.h"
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
    const auto mods = k->modifiers() & ~Qt::KeypadModifier;
    if (k->key() == Qt::Key_Q && mods == Qt::ControlModifier) {
        if (!k->isAutoRepeat())
            salida::terminar();
        return true;
    }
    if (k->key() == Qt::Key_F1 && mods == Qt::NoModifier) {
        if (!k->isAutoRepeat())
            mostrar(static_cast<QWidget*>(objeto)->window());
        return true;
    }
    return sonar(k, static_cast<QWidget*>(objeto)->window());
}

// Shift makes the '+' on many keyboards, and the keypad's keys carry a modifier of their
// own; Ctrl is the zoom's, Alt and Meta the desktop's.
bool Atajos::sonar(const QKeyEvent* k, QWidget* ventana) {
    if (!sonido_ || (k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    switch (k->key()) {
    case Qt::Key_S:
        if (!k->isAutoRepeat()) {
            sonido_->silenciar(!sonido_->silenciado());
            Nivel::mostrar(ventana,
                           controles::texto(sonido_->silenciado() ? textos::sonidoApagado
                                                                  : textos::sonidoEncendido));
        }
        return true;
    // '+' is Shift and '=' on many keyboards: the key says '=' to the zoom's Ctrl too.
    case Qt::Key_Plus:
    case Qt::Key_Equal:
    case Qt::Key_Minus:
        if (k->key() == Qt::Key_Minus)
            sonido_->masBajo();
        else
            sonido_->masAlto();
        Nivel::mostrar(ventana, controles::texto(textos::volumen).arg(sonido_->volumen()));
        return true;
    default: return false;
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
