// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Juego.h"

#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "ventanas/acceso/Accesible.h"
#include "ventanas/acceso/Atajos.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/marco/Completa.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/marco/Lista.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/marco/Pantalla.h"
#include "ventanas/marco/Salida.h"
#include "sonido/Sonido.h"
#include "ventanas/acceso/Teclado.h"
#include "ventanas/YasTa.h"

#include <QCloseEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

namespace brunzo {

using controles::texto;
using estilo::enPixeles;

namespace {

constexpr std::span<const disposicion::Sitio> tabla = disposicion::controlesJuego;

// Opening in full screen, the pictures are made once, at the screen's factor.
qreal antesDeDibujar(QWidget* w, bool completa) {
    if (completa && w->screen())
        escala::ponerPantallaCompleta(escala::ajuste(w->screen()->geometry().size()));
    return w->devicePixelRatioF();
}

std::vector<QString> aTextos(const std::vector<std::string>& v) {
    std::vector<QString> r;
    r.reserve(v.size());
    for (const std::string& s : v)
        r.push_back(texto(s));
    return r;
}

} // namespace

Juego::Juego(QWidget* padre, Encargo* dibujos, Ajustes ajustes, const std::optional<Estado>& desde)
    : QWidget(padre, Qt::Window), partida_(desde.value_or(Partida::inicial()), nullptr),
      cuadros_(antesDeDibujar(this, ajustes.pantallaCompleta), dibujos),
      bomba_(ajustes.relojManual), sonido_(ajustes.sonido) {
    fuentes::registrar();
    accesible::instalar();
    atajos::instalar();
    setObjectName(QStringLiteral("Juego"));
    setWindowTitle(texto(textos::tituloJuego));
    setWindowIcon(iconoDelJuego());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(enPixeles(disposicion::juego).size());
    centrarEnPantalla(this);
    completa_ = new Completa(this, [this] { disponer(); });
    construir();
    connect(&bomba_, &Bomba::latido, this,
            [this] { atender([this] { return partida_.avanzar(0); }); });
    mostrarTodo();
    bomba_.rearmar(partida_.estado().reloj);

    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &Juego::cambiarEscala);
    escala::teclas(this);
    if (ajustes.pantallaCompleta)
        setWindowState(windowState() | Qt::WindowFullScreen);
}

Juego::~Juego() {
    // The keyboard stops watching before any control goes: a control losing the focus as it is
    // destroyed must not reach a cursor layer already gone.
    delete teclado_;
    teclado_ = nullptr;
}

const QPixmap& Juego::pixmap(Dibujo d) {
    cuadros_.esperar(d);
    return cuadros_.pixmap(d);
}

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
    marcas_ = new Marcas(this, image1_);
    controles::colocar(marcas_, tabla, "Marcas");

    connect(image1_, &Imagen::movido, this, [this](float x, float y) {
        atender([this, x, y] { return partida_.moverSobreEscena(x, y); });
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
    connect(limpiar, &QPushButton::clicked, this,
            [this] { atender([this] { return partida_.limpiar(); }); });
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
    narrador_ = std::make_unique<Narrador>(image1_, acciones_, muestra_, avisos_);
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
    connect(i, &Imagen::movido, this, [this, p](float, float) {
        atender([this, p] { return partida_.moverSobrePersonaje(p); });
    });
    connect(i, &Imagen::pulsado, this, [this, p](float, float) {
        atender([this, p] { return partida_.pulsarPersonaje(p); });
    });
    personajes_[static_cast<std::size_t>(p)] = i;
}

void Juego::teclas(const std::array<QPushButton*, 5>& verbos, QPushButton* limpiar) {
    Teclado::Mandos mandos;
    mandos.apuntar = [this](const Cosa& c) {
        atender([this, &c] {
            return c.personaje ? partida_.moverSobrePersonaje(*c.personaje)
                               : partida_.moverSobreEscena(static_cast<float>(c.punto.x()),
                                                           static_cast<float>(c.punto.y()));
        });
    };
    mandos.pulsar = [this](const Cosa& c) {
        atender([this, &c] {
            return c.personaje ? partida_.pulsarPersonaje(*c.personaje)
                               : partida_.pulsarEscena(static_cast<float>(c.punto.x()),
                                                       static_cast<float>(c.punto.y()));
        });
    };
    teclado_ = new Teclado(this, image1_, marcas_, std::move(mandos));
    // The verbs by their first letters; the captions stay as they are.
    const std::array<int, 5> letras = Teclado::letrasDeVerbos();
    for (std::size_t i = 0; i < verbos.size(); ++i) {
        teclado_->asignar(letras[i], verbos[i]);
        verbos[i]->setAccessibleDescription(
            texto(textos::tecla).arg(QKeySequence(letras[i]).toString()));
    }
    teclado_->asignar(Qt::Key_Backspace, limpiar);
    teclado_->asignar(Qt::Key_Delete, limpiar);
    limpiar->setAccessibleDescription(texto(textos::teclasLimpiar));
    connect(teclado_, &Teclado::cosasPorCambiar, this,
            [this] { accesible::cosasPorCambiar(image1_); });
    connect(teclado_, &Teclado::cosasCambiadas, this,
            [this] { accesible::cosasCambiadas(image1_); });
    // Told from the event loop: coming in by Tab, Qt tells the scene's own focus after the
    // cursor has moved, and a reader would stay on the scene instead of the thing.
    connect(
        teclado_, &Teclado::cursorMovido, this,
        [this] {
            if (teclado_)
                accesible::cursorMovido(image1_, teclado_->cursor());
        },
        Qt::QueuedConnection);
    connect(teclado_, &Teclado::descripcionCambiada, this,
            [this](int i) { accesible::descripcionCambiada(image1_, i); });
}

template <class F> void Juego::atender(F&& llamada) {
    if (salida::terminado() || partida_.terminado())
        return;
    // Real time first, so the call finds the game where the player sees it.
    if (const std::int64_t real = bomba_.tomar(); real > 0)
        mostrar(partida_.avanzar(real));
    mostrar(llamada());
    if (salida::terminado())
        return;
    if (partida_.terminado()) {
        mostrarFin();
        return;
    }
    bomba_.rearmar(partida_.estado().reloj);
}

void Juego::avanzarReloj(std::int64_t ms) {
    atender([this, ms] { return partida_.avanzar(ms); });
}

void Juego::mostrar(const Cambios& c) {
    const Estado& e = partida_.estado();
    if (c.escena || c.prota || c.perro) {
        image1_->setDibujo(pixmap(partida_.fondo()));
        image3_->setDibujo(pixmap(e.prota.dibujo));
        image3_->move(completa_->origen() + QPoint(escala::aPixeles(e.prota.left / TwipsPorPixel),
                                                   escala::aPixeles(e.prota.top / TwipsPorPixel)));
        personajes_[static_cast<std::size_t>(Personaje::Perro)]->setDibujo(pixmap(e.perro));
    }
    if (c.escena)
        for (std::size_t i = 0; i < personajes_.size(); ++i)
            personajes_[i]->setVisible(partida_.visible(static_cast<Personaje>(i)));
    if (c.frase)
        acciones_->setText(controles::frase(e.frase));
    if (c.muestra)
        muestra_->setText(texto(e.muestra));
    if (c.objetos)
        objetos_->setFilas(aTextos(e.objetos));
    if (c.respuestas)
        resultado_->setFilas(aTextos(e.resultado));
    // The things change only with the scene or the dog's pose: not on every step of a walk.
    if (c.escena || c.perro)
        teclado_->setCosas(cosasDeEscena(partida_));
    narrador_->contar(partida_, c);
    if (sonido_) {
        for (sonido::Efecto ef : c.efectos)
            sonido_->efecto(ef);
        if (c.escena)
            ponerTema();
    }
}

void Juego::ponerTema() {
    const Escena* s = partida_.escena();
    // A game won has the end's music, whatever shows.
    if (sonido_ && s && isVisible() && !partida_.terminado())
        sonido_->tema(s->tema);
}

void Juego::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ponerTema();
}

void Juego::mostrarTodo() {
    Cambios todo;
    todo.escena = todo.prota = todo.perro = todo.frase = todo.muestra = todo.objetos =
        todo.respuestas = true;
    todo.agregados = partida_.estado().objetos;
    mostrar(todo);
}

void Juego::mostrarFin() {
    bomba_.parar();
    if (sonido_)
        sonido_->tema(sonido::Tema::Final);
    if (!yasta_)
        yasta_ = new YasTa(this);
    // Modal, but not exec(): the handler that won the game returns first, and the end window's
    // own button ends the program from the main loop.
    yasta_->show();
}

void Juego::cambiarEscala() {
    if (salida::terminado())
        return;
    // The controls go on showing the old pictures until they are handed the new ones, and with
    // updates off nothing is drawn half way.
    cuadros_.cambiarEscala(devicePixelRatioF(), partida_.fondo());
    setUpdatesEnabled(false);
    if (!escala::enPantallaCompleta())
        escala::conservarCentro(this, enPixeles(disposicion::juego).size());
    disponer();
    setUpdatesEnabled(true);
}

void Juego::disponer() {
    completa_->calcularOrigen();
    const QPoint origen = completa_->origen();
    image2_->setDibujo(pixmap(Dibujo::Rotulo));
    for (const FichaPersonaje& f : personajes())
        if (f.personaje != Personaje::Perro)
            personajes_[static_cast<std::size_t>(f.personaje)]->setDibujo(pixmap(f.dibujo));
    for (const disposicion::Sitio& s : tabla) {
        auto* w = findChild<QWidget*>(
            QString::fromLatin1(s.nombre.data(), static_cast<qsizetype>(s.nombre.size())),
            Qt::FindDirectChildrenOnly);
        QRect r = enPixeles(s).translated(origen);
        // Images without stretch keep the size of their picture.
        if (auto* i = qobject_cast<Imagen*>(w); i && !i->estirar() && !i->dibujo().isNull())
            r.setSize(i->dibujo().deviceIndependentSize().toSize());
        w->setGeometry(r);
    }
    for (QLabel* l : {muestra_, acciones_, label2_, label3_})
        l->setFont(fuentes::negrita13());
    for (QLabel* l : {muestra_, acciones_}) {
        l->setLineWidth(std::max(1, escala::aPixeles(1)));
        l->setIndent(escala::aPixeles(2));
    }
    if (marcas_)
        marcas_->cambiarEscala();
    // The scene, the sprite and the dog on their new pictures; the sprite in its place.
    Cambios dibujos;
    dibujos.prota = true;
    mostrar(dibujos);
}

void Juego::setPantallaCompleta(bool completa) { completa_->poner(completa); }

void Juego::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), estilo::textoBoton);
    // The cloth's streaks are cells of one colour each: scaled pixel by pixel they stay sharp.
    p.scale(escala::factor(), escala::factor());
    p.drawPixmap(0, 0, cuadros_.tela());
}

void Juego::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (completa_)
        completa_->redimensionada();
}

void Juego::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (completa_)
        completa_->estadoCambiado(e);
}

void Juego::hideEvent(QHideEvent* e) {
    // Hidden by "Menú" the game goes on; hidden because the program ends, nothing ticks again.
    if (salida::terminado())
        bomba_.parar();
    QWidget::hideEvent(e);
}

void Juego::closeEvent(QCloseEvent* e) {
    e->accept();
    salida::terminar();
}

} // namespace brunzo
