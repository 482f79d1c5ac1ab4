// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The game window's controls, made from its layout table, and the ways in from the mouse and
// the keys: each turns into one call of the rules through the window's guard.
#include "ventanas/Juego.h"

#include "frase/Frase.h"
#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "ventanas/acceso/Accesible.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/marco/Lista.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/marco/Salida.h"
#include "ventanas/acceso/Teclado.h"

#include <QKeySequence>
#include <QLabel>
#include <QPushButton>

namespace brunzo {

using controles::texto;

namespace {

constexpr std::span<const disposicion::Sitio> tabla = disposicion::controlesJuego;

} // namespace

void Juego::construir() {
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, estilo::textoBoton);
    setPalette(fondo);

    auto renglonInferior = [this](std::string_view nombre, std::string_view t) {
        QLabel* l = controles::etiqueta(this, tabla, nombre, t);
        l->setFont(fuentes::negrita13());
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, estilo::menu);
        l->setPalette(p);
        l->setAutoFillBackground(false);
        return l;
    };
    auto renglonFrase = [this](std::string_view nombre, std::string_view accesible) {
        QLabel* l = controles::etiqueta(this, tabla, nombre);
        l->setFont(fuentes::negrita13());
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setIndent(2);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, estilo::textoTituloInactivo);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setAccessibleName(texto(accesible));
        return l;
    };

    // Created from the bottom of the stack up, so each new control covers the earlier ones.
    avisos_ = new Avisos(this);
    controles::colocar(avisos_, tabla, "Avisos");
    avisos_->setAccessibleName(texto(textos::avisos));
    image1_ = controles::imagen(this, tabla, "Image1", true);
    image1_->setAccessibleName(texto(textos::escena));
    image1_->setFocusPolicy(Qt::TabFocus); // the keyboard's way in; a click leaves the focus be
    cosas_ = new Cosas(image1_, mandos());
    accesible::seguir(cosas_);
    muestra_ = renglonFrase("muestra", textos::bajoElRaton);
    acciones_ = renglonFrase("acciones", textos::frase);
    label2_ = renglonInferior("Label2", textos::creditos);
    image2_ = controles::imagen(this, tabla, "Image2");
    image2_->setDibujo(pixmap(Dibujo::Rotulo));
    image2_->setAccessibleName(texto(textos::rotuloJuego));
    personaje(Personaje::Perro);
    label3_ = renglonInferior("Label3", textos::web);
    personaje(Personaje::OtroTio);
    // The protagonist has no handlers, but takes the mouse so the scene below does not.
    image3_ = controles::imagen(this, tabla, "Image3");
    image3_->setAccessibleName(texto(textos::protagonista));
    for (Personaje p :
         {Personaje::Morgaz, Personaje::Negro, Personaje::Tendero, Personaje::Vendedor})
        personaje(p);
    // Above every character, so the cursor and the names are never hidden behind one; over the
    // whole window, so it can ring the control that has the focus.
    marcas_ = new Marcas(this, cosas_);
    controles::colocar(marcas_, tabla, "Marcas");

    connect(image1_, &Imagen::movido, this, [this](float x, float y) {
        atender([this, x, y] { return partida_.moverSobreEscena(x, y); });
        // The pointer says what can be named, as the name box below does.
        const bool algo = zonaEn(zonasEscena(partida_.estado().pantalla), x, y) != nullptr;
        image1_->setCursor(algo ? Qt::PointingHandCursor : Qt::ArrowCursor);
    });
    connect(image1_, &Imagen::pulsado, this, [this](float x, float y) {
        atender([this, x, y] { return partida_.pulsarEscena(x, y); });
    });

    // Buttons and lists lie above every label and image.
    objetos_ = new Lista(this);
    controles::colocar(objetos_, tabla, "objetos");
    objetos_->setAccessibleName(texto(textos::inventario));
    connect(objetos_, &Lista::elegida, this,
            [this](int fila) { atender([this, fila] { return partida_.pulsarObjeto(fila); }); });

    std::array<QPushButton*, 5> verbos{};
    constexpr std::array<std::string_view, 5> nombres{"Mirar", "coger", "usar", "abrir", "hablar"};
    for (std::size_t i = 0; i < verbos.size(); ++i) {
        const auto v = static_cast<Verbo>(i);
        verbos[i] = controles::boton(this, tabla, nombres[i], textos::botonesDeVerbo[i]);
        verbos[i]->setAccessibleName(texto(textos::verbosAccesibles[i]));
        connect(verbos[i], &QPushButton::clicked, this,
                [this, v] { atender([this, v] { return partida_.pulsarVerbo(v); }); });
    }
    QPushButton* limpiar = controles::boton(this, tabla, "Command1", textos::limpiarBoton);
    connect(limpiar, &QPushButton::clicked, this, [this] {
        atender([this] { return partida_.limpiar(); });
        avisos_->decir(texto(textos::fraseBorrada)); // even when there was nothing to clear
    });
    QPushButton* menuBoton = controles::boton(this, tabla, "Command6", textos::menu);
    connect(menuBoton, &QPushButton::clicked, this, [this] {
        atender([this] { return partida_.avanzar(0); });
        if (salida::terminado() || partida_.terminado())
            return;
        hide();
        emit menu();
    });
    resultado_ = new Lista(this);
    controles::colocar(resultado_, tabla, "resultado");
    resultado_->setAccessibleName(texto(textos::respuestas));
    QPushButton* salir = controles::boton(this, tabla, "Command2", textos::salir);
    connect(salir, &QPushButton::clicked, this, [] { salida::terminar(); });

    const std::array<QWidget*, 11> orden{objetos_,   verbos[0], verbos[1], verbos[2],
                                         verbos[3],  verbos[4], limpiar,   menuBoton,
                                         resultado_, salir,     image1_};
    for (std::size_t i = 0; i + 1 < orden.size(); ++i)
        setTabOrder(orden[i], orden[i + 1]);
    objetos_->setFocus();
    narrador_ = std::make_unique<Narrador>(image1_, acciones_, muestra_, avisos_, cosas_);
    teclas(verbos, limpiar);
}

void Juego::personaje(Personaje p) {
    Imagen* i = controles::imagen(this, tabla,
                                  disposicion::imagenesDePersonajes[static_cast<std::size_t>(p)]);
    const FichaPersonaje& ficha = fichaPersonaje(p);
    i->setAccessibleName(texto(ficha.nombre));
    if (p != Personaje::Perro)
        i->setDibujo(pixmap(ficha.dibujo));
    i->hide();
    i->setCursor(Qt::PointingHandCursor); // a character can always be named
    connect(i, &Imagen::movido, this, [this, p](float, float) {
        atender([this, p] { return partida_.moverSobrePersonaje(p); });
    });
    connect(i, &Imagen::pulsado, this, [this, p](float, float) {
        atender([this, p] { return partida_.pulsarPersonaje(p); });
    });
    personajes_[static_cast<std::size_t>(p)] = i;
}

Cosas::Mandos Juego::mandos() {
    Cosas::Mandos mandos;
    mandos.apuntar = [this](const Cosa& c) {
        atender([this, &c] {
            return c.personaje ? partida_.moverSobrePersonaje(*c.personaje)
                               : partida_.moverSobreEscena(static_cast<float>(c.punto.x()),
                                                           static_cast<float>(c.punto.y()));
        });
    };
    mandos.pulsar = [this](const Cosa& c) {
        // With no sentence open a press only walks him there: said, or nothing would be heard.
        if (!fraseAbierta(partida_.estado()))
            avisos_->decir(texto(textos::vaHacia).arg(c.nombre));
        atender([this, &c] {
            return c.personaje ? partida_.pulsarPersonaje(*c.personaje)
                               : partida_.pulsarEscena(static_cast<float>(c.punto.x()),
                                                       static_cast<float>(c.punto.y()));
        });
    };
    return mandos;
}

void Juego::teclas(const std::array<QPushButton*, 5>& verbos, QPushButton* limpiar) {
    using Hacer = Atajos::Hacer;
    teclado_ = new Teclado(this, cosas_, marcas_);
    // The verbs by their first letters; the captions stay as they are.
    const std::array<int, 5> letras = Atajos::letrasDeVerbos();
    for (std::size_t i = 0; i < verbos.size(); ++i) {
        teclado_->asignar(Hacer::Verbo, verbos[i], static_cast<int>(i));
        verbos[i]->setAccessibleDescription(
            texto(textos::tecla).arg(QKeySequence(letras[i]).toString()));
    }
    // A hint is a reply like any other; asked again at the same point, a plainer one.
    teclado_->asignar(Hacer::Pista, [this] { atender([this] { return partida_.pista(); }); });
    // Heard again from anywhere, the focus staying where it is. Told from the event loop, after
    // what the keys before them still have to tell (the cursor's move is told that way too).
    teclado_->asignar(Hacer::Repetir, [this] {
        QMetaObject::invokeMethod(
            this, [this] { narrador_->repetir(partida_); }, Qt::QueuedConnection);
    });
    teclado_->asignar(Hacer::Situacion, [this] {
        QMetaObject::invokeMethod(
            this, [this] { narrador_->situacion(partida_); }, Qt::QueuedConnection);
    });
    teclado_->asignar(Hacer::Limpiar, limpiar);
    limpiar->setAccessibleDescription(texto(textos::teclasLimpiar));
}

} // namespace brunzo
