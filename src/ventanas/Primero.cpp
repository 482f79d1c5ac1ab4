// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Primero.h"

#include "guion/Textos.h"
#include "sonido/Sonido.h"
#include "ventanas/arte/Cuadros.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/marco/Pantalla.h"
#include "ventanas/marco/Salida.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QShowEvent>

namespace brunzo {

using estilo::enPixeles;

namespace {

// The title picture, stretched to its control at the current zoom.
QPixmap dibujoPortada(qreal dpr) {
    // The size passed is the "Image1" control's rectangle from the layout at factor 1, not at the
    // current zoom; the zoom factor and the device pixel ratio go in as separate arguments.
    return hacerDibujo(
        Dibujo::Portada, dpr,
        escala::enPixeles(disposicion::sitio(disposicion::controlesPrimero, "Image1"), 1).size(),
        escala::factor());
}
} // namespace

QString Primero::textoHistoria() { return controles::texto(textos::textoHistoria); }

// `pintados` is stored as given and never deleted here; only pictures painted by this window
// itself are owned, in `dibujosDelJuego_`.
Primero::Primero(Ajustes ajustes, Encargo* pintados, QWidget* padre)
    : QWidget(padre, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), ajustes_(ajustes),
      pintados_(pintados) {
    setObjectName(QStringLiteral("Primero"));
    setWindowTitle(controles::texto(textos::tituloPrimero));
    setWindowIcon(iconoDelJuego());
    // The size comes from the layout at the current zoom; `cambiarEscala` applies it again
    // whenever the zoom changes.
    setFixedSize(enPixeles(disposicion::primero).size());
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::caraBoton);
    setPalette(p);
    setAutoFillBackground(true);
    // Centred only after the size is fixed, so the final size is what gets centred.
    centrarEnPantalla(this);

    constexpr std::span<const disposicion::Sitio> tabla = disposicion::controlesPrimero;
    Imagen* portada = controles::imagen(this, tabla, "Image1", true);
    portada->setDibujo(dibujoPortada(devicePixelRatioF()));
    portada->setAccessibleName(controles::texto(textos::portada));

    QLabel* titulo = controles::etiqueta(this, tabla, "Label1", textos::rotuloPrimero);
    titulo->setFont(fuentes::titulo());
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pt = titulo->palette();
    pt.setColor(QPalette::Window, estilo::caraBoton);
    pt.setColor(QPalette::WindowText, estilo::textoAyuda);
    titulo->setPalette(pt);
    // Without auto-fill the label would not paint the Window colour set in its palette just above.
    titulo->setAutoFillBackground(true);

    QPushButton* jugarBoton = controles::boton(this, tabla, "Command1", textos::jugar);
    QPushButton* historiaBoton = controles::boton(this, tabla, "Command2", textos::historia);
    QPushButton* salirBoton = controles::boton(this, tabla, "Command3", textos::salir);
    connect(jugarBoton, &QPushButton::clicked, this, &Primero::pulsarJugar);
    connect(historiaBoton, &QPushButton::clicked, this, &Primero::historia);
    // "Salir" ends the program directly instead of closing this window; `closeEvent` does the same
    // for the frame's close button.
    connect(salirBoton, &QPushButton::clicked, this, [] { salida::terminar(); });
    // Tab runs Jugar, Historia, Salir, and Jugar starts with the focus.
    setTabOrder(jugarBoton, historiaBoton);
    setTabOrder(historiaBoton, salirBoton);
    jugarBoton->setFocus();

    // The connection lives as long as this window, since `this` is the context object.
    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &Primero::cambiarEscala);
}

void Primero::cambiarEscala() {
    // The picture is painted before updates are turned off. Between the two `setUpdatesEnabled`
    // calls the window is resized around its centre, its controls are moved, and the title font
    // and picture are replaced, so it repaints once with all of it.
    const QPixmap dibujo = dibujoPortada(devicePixelRatioF());
    setUpdatesEnabled(false);
    escala::conservarCentro(this, enPixeles(disposicion::primero).size());
    escala::colocar(this, disposicion::controlesPrimero);
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(fuentes::titulo());
    findChild<Imagen*>(QStringLiteral("Image1"))->setDibujo(dibujo);
    setUpdatesEnabled(true);
}

Primero::~Primero() = default;

void Primero::pulsarJugar() {
    // Once the program has begun to end, a late click neither hides the window nor asks for the
    // game.
    if (salida::terminado())
        return;
    // Hidden before the signal, so whoever receives `jugar` already finds this window off screen.
    hide();
    emit jugar();
}

// Pictures given by the caller take precedence. Otherwise the ones painted here are returned,
// which are null before `showEvent` orders them and after `dibujosEntregados`.
Encargo* Primero::dibujosDelJuego() const { return pintados_ ? pintados_ : dibujosDelJuego_.get(); }

void Primero::dibujosEntregados() {
    // Destroys any pictures painted here. The flag keeps a later show from ordering them again.
    dibujosDelJuego_.reset();
    entregados_ = true;
}

void Primero::historia() {
    if (salida::terminado())
        return;
    // Opened, not exec(): the click returns at once and the box closes itself when answered.
    auto* caja = new QMessageBox(QMessageBox::Warning, controles::texto(textos::historia),
                                 textoHistoria(), QMessageBox::Ok, this);
    caja->setObjectName(QStringLiteral("Historia"));
    // Each box deletes itself when closed, so repeated clicks do not pile up hidden boxes.
    caja->setAttribute(Qt::WA_DeleteOnClose);
    caja->open();
}

void Primero::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // Only when the settings carry a sound. Every show asks for the title theme and arms the start
    // for the next frame.
    if (Sonido* s = ajustes_.sonido) {
        s->tema(sonido::Tema::Titulo);
        sonidoPorEmpezar_ = true;
    }
    // The game window's pictures, painted in the background while the player reads the title,
    // so "Jugar" finds them ready.
    if (!entregados_ && !pintados_ && !dibujosDelJuego_ && !e->spontaneous())
        dibujosDelJuego_ = Cuadros::encargar(devicePixelRatioF());
}

bool Primero::event(QEvent* e) {
    // The base class handles the event first, so an UpdateRequest has been painted before the
    // sound is started.
    const bool r = QWidget::event(e);
    // Never before the window is on screen: the device is opened on a helper thread that loads
    // the audio library, and the loader is shared with the window's own first paint.
    if (e->type() == QEvent::UpdateRequest && sonidoPorEmpezar_) {
        // Cleared at once, so the start is queued only once per show.
        sonidoPorEmpezar_ = false;
        Sonido* s = ajustes_.sonido;
        // Queued, so `empezar` runs after this event has returned, later in the event loop.
        QMetaObject::invokeMethod(
            this, [s] { s->empezar(); }, Qt::QueuedConnection);
    }
    return r;
}

void Primero::closeEvent(QCloseEvent* e) {
    // Closing the title window through its frame ends the whole program, just as "Salir" does.
    e->accept();
    salida::terminar();
}

} // namespace brunzo
