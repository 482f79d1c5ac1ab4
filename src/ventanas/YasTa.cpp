// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/YasTa.h"

#include "guion/Textos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/marco/Pantalla.h"
#include "ventanas/marco/Salida.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace brunzo {

using estilo::enPixeles;

QString YasTa::textoFinal() { return controles::textoFinal(); }

YasTa::YasTa(QWidget* padre) : QDialog(padre) {
    setObjectName(QStringLiteral("YasTa"));
    setWindowTitle(controles::texto(textos::tituloFin));
    setWindowIcon(iconoDelJuego());
    // These flags replace the dialog's defaults: title bar, system menu, close button and
    // minimise/maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    // Application-modal, so the other windows of the game take no input while this one is open.
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::caraBoton);
    setPalette(p);
    setAutoFillBackground(true);
    // Sized from the layout at the current zoom, but with `resize` rather than the title window's
    // `setFixedSize`.
    resize(enPixeles(disposicion::yasta).size());
    centrarEnPantalla(this);

    constexpr std::span<const disposicion::Sitio> tabla = disposicion::controlesYasta;
    // Every label here is aligned top-left and fills its own background.
    auto etiqueta = [this, tabla](std::string_view nombre, std::string_view texto) {
        QLabel* l = controles::etiqueta(this, tabla, nombre, texto);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        return l;
    };

    // From the bottom of the stack up.
    Imagen* figura = controles::imagen(this, tabla, "Image1");
    // An empty size is passed, unlike the title picture, which is given its control's size.
    figura->setDibujo(hacerDibujo(Dibujo::Despedida, devicePixelRatioF(), {}, escala::factor()));
    figura->setAccessibleName(controles::texto(textos::figuraFin));

    etiqueta("Label1", textos::enhorabuena);
    // Created with no text, then filled from `textoFinal()` with word wrap.
    QLabel* cierre = etiqueta("Label2", {});
    cierre->setText(textoFinal());
    cierre->setWordWrap(true);
    etiqueta("Label3", textos::rotuloFin);
    // Fonts are set in one method, so `cambiarEscala` can apply the same ones again at a new zoom.
    ponerFuentes();

    QPushButton* boton = controles::boton(this, tabla, "Command1", textos::fin);
    boton->setAccessibleName(controles::texto(textos::finAccesible));
    // As the default button, Enter presses "Fin"; the event filter installed next screens the
    // modified Enters.
    boton->setDefault(true);
    boton->installEventFilter(this);
    connect(boton, &QPushButton::clicked, this, [] { salida::terminar(); });
    boton->setFocus();

    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &YasTa::cambiarEscala);
}

void YasTa::ponerFuentes() {
    QFont subrayada = fuentes::negrita16();
    subrayada.setUnderline(true);
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(subrayada);
    findChild<QLabel*>(QStringLiteral("Label2"))->setFont(fuentes::dialogo());
    findChild<QLabel*>(QStringLiteral("Label3"))->setFont(fuentes::negrita16());
}

void YasTa::cambiarEscala() {
    const QPixmap figura =
        hacerDibujo(Dibujo::Despedida, devicePixelRatioF(), {}, escala::factor());
    setUpdatesEnabled(false);
    escala::conservarCentro(this, enPixeles(disposicion::yasta).size());
    escala::colocar(this, disposicion::controlesYasta);
    ponerFuentes();
    findChild<Imagen*>(QStringLiteral("Image1"))->setDibujo(figura);
    setUpdatesEnabled(true);
}

// Escape (reject) ends the program instead of only closing the dialog.
void YasTa::reject() { salida::terminar(); }

bool YasTa::eventFilter(QObject* objeto, QEvent* e) {
    // Alt + Enter is the game window's full-screen key: here it does nothing, rather than
    // pressing "Fin" as a default button does with any modifier held.
    if (e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        const bool intro = k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter;
        // With Alt+Enter, AltModifier survives the mask and the key is swallowed. A bare keypad
        // Enter carries only KeypadModifier, which is masked out, so it still presses "Fin".
        if (intro && (k->modifiers() & ~Qt::KeypadModifier))
            return true;
    }
    // Every other event goes on to QDialog unchanged.
    return QDialog::eventFilter(objeto, e);
}

void YasTa::closeEvent(QCloseEvent* e) {
    // Closing through the frame also ends the program, the same as "Fin" and Escape.
    e->accept();
    salida::terminar();
}

} // namespace brunzo
