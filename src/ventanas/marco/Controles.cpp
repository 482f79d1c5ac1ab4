// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Controles.h"

#include "guion/Textos.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/marco/Imagen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace brunzo::controles {

// Builds the game's controls from named layout entries: colocar names a widget and sets its
// geometry from the table entry of that name, and boton, etiqueta and imagen create their widget
// on the window, then place it through colocar. Texts reach the screen translated and converted
// from UTF-8. Buttons also get a key filter so that Return and Enter click them.
QString frase(const Frase& f) {
    const std::string t = textos::textoFrase(f, &idioma::traducir);
    return QString::fromUtf8(t.data(), static_cast<qsizetype>(t.size()));
}

QString textoFinal() {
    // The translated name fills the placeholder in the final text.
    return texto(textos::finalDelJuego).arg(texto(nombres::calzoncillosPeluche));
}

QWidget* colocar(QWidget* control, Tabla tabla, std::string_view nombre) {
    control->setObjectName(
        QString::fromLatin1(nombre.data(), static_cast<qsizetype>(nombre.size())));
    control->setGeometry(estilo::enPixeles(tabla, nombre));
    return control;
}

namespace {

// Return and the keypad's Enter press the button that has the focus, as Space does, whatever
// the window's default button is.
class IntroPulsa : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool intro = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // Any modifier but the keypad flag, or a held key's repeats, leaves the key to the usual
        // handling.
        if (!intro || (k->modifiers() & ~Qt::KeypadModifier) || k->isAutoRepeat())
            return false;
        // The cast holds because boton installs this filter only on its own buttons.
        static_cast<QPushButton*>(objeto)->click();
        return true;
    }
};

} // namespace

QPushButton* boton(QWidget* ventana, Tabla tabla, std::string_view nombre, std::string_view t) {
    auto* b = new QPushButton(texto(t), ventana);
    colocar(b, tabla, nombre);
    b->setAccessibleName(texto(t));
    b->setAutoDefault(false);
    // The filter's parent is the button, so it is deleted with it.
    b->installEventFilter(new IntroPulsa(b));
    return b;
}

QLabel* etiqueta(QWidget* ventana, Tabla tabla, std::string_view nombre, std::string_view t) {
    auto* l = new QLabel(texto(t), ventana);
    colocar(l, tabla, nombre);
    return l;
}

Imagen* imagen(QWidget* ventana, Tabla tabla, std::string_view nombre, bool estirar) {
    auto* i = new Imagen(ventana);
    colocar(i, tabla, nombre);
    i->setEstirar(estirar);
    return i;
}

} // namespace brunzo::controles
