// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Juego.h"

#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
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
    return cuadros_.enEscena(d, partida_.estado());
}

void Juego::avanzarReloj(std::int64_t ms) {
    atender([this, ms] { return partida_.avanzar(ms); });
}

void Juego::mostrar(const Cambios& c) {
    const Estado& e = partida_.estado();
    if (c.escena || c.prota || c.perro) {
        image1_->setDibujo(pixmap(partida_.fondo()));
        image3_->setDibujo(pixmap(e.prota.dibujo));
        image3_->move(completa_->origen() + escala::enPixeles(QPointF(e.prota.left, e.prota.top)));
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
        cosas_->setCosas(cosasDeEscena(partida_));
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
    contarAlActivar_ = true;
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
    // The cloth lies under the layout, so its glow frames the scene where it stands also in full
    // screen, where the layout is centred. Left of it and above it the cloth goes on mirrored,
    // from beyond that glow, which would otherwise show again as a band at the layout's edge.
    // Its streaks are cells of one colour each: scaled pixel by pixel they stay sharp.
    constexpr qreal masAlla = 32; // past the scene's glow, in the cloth's pixels
    constexpr qreal lejos = 1e5;
    const QPoint origen = completa_ ? completa_->origen() : QPoint();
    p.translate(origen);
    p.scale(escala::factor(), escala::factor());
    const QPixmap& tela = cuadros_.tela();
    for (const int sx : {1, -1})
        for (const int sy : {1, -1}) {
            if ((sx < 0 && origen.x() <= 0) || (sy < 0 && origen.y() <= 0))
                continue;
            p.save();
            p.setClipRect(QRectF(sx > 0 ? 0 : -lejos, sy > 0 ? 0 : -lejos, lejos, lejos));
            p.scale(sx, sy);
            p.drawPixmap(QPointF(sx > 0 ? 0 : -masAlla, sy > 0 ? 0 : -masAlla), tela);
            p.restore();
        }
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
    if (e->type() == QEvent::ActivationChange && isActiveWindow() && contarAlActivar_) {
        contarAlActivar_ = false;
        QMetaObject::invokeMethod(
            this, [this] { narrador_->llegada(partida_); }, Qt::QueuedConnection);
    }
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
