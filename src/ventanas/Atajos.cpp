// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Atajos.h"

#include "guion/Ayuda.h"
#include "ventanas/Controles.h"
#include "ventanas/Salida.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

namespace brunzo::atajos {

namespace {

// Watches the keys of the whole program: a shortcut of one window would not reach the others,
// nor a window behind a modal one.
class Atajos : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject* objeto, QEvent* e) override {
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
        return false;
    }

  private:
    // A window that opens takes the keys; a box that closes gives them back to its window.
    static void tomarTeclas(QWidget* w, bool abre) {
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

    // One box at a time, over the window that had the keys, closed by its own button or Esc.
    void mostrar(QWidget* ventana) {
        if (salida::terminado())
            return;
        if (caja_) {
            caja_->raise();
            caja_->activateWindow();
            return;
        }
        // The list as --help prints it, its lines made for a terminal joined again, so the box
        // wraps it at its own width.
        caja_ = new QMessageBox(
            QMessageBox::Information, controles::texto(textos::ayuda::tituloTeclas),
            controles::texto(textos::ayuda::teclas).simplified(), QMessageBox::Ok, ventana);
        caja_->setObjectName(QStringLiteral("Teclas"));
        caja_->setAttribute(Qt::WA_DeleteOnClose);
        caja_->open();
    }

    QPointer<QMessageBox> caja_;
};

} // namespace

void instalar() {
    static Atajos* atajos = nullptr;
    if (atajos)
        return;
    atajos = new Atajos(qApp);
    qApp->installEventFilter(atajos);
}

} // namespace brunzo::atajos
