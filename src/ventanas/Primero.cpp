// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Primero.h"

#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Estilo.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Pantalla.h"
#include "ventanas/Salida.h"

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
    return hacerDibujo(
        Dibujo::Portada, dpr,
        escala::enPixeles(disposicion::sitio(disposicion::controlesPrimero, "Image1"), 1).size(),
        escala::factor());
}
} // namespace

QString Primero::textoHistoria() {
    return QStringLiteral(
        "Eres un vagabundo sin un céntimo en el bolsillo y te acabas de cagar encima. Ahora el "
        "culo te pica como si te hubieras sentado en un hormiguero. Para acabar con este "
        "sufrimiento tendrás que reunir, como sea, el dinero para unos calzoncillos nuevos. "
        "¿Estás preparado para la aventura?.");
}

Primero::Primero(QWidget* padre) : QWidget(padre, Qt::Window | Qt::MSWindowsFixedSizeDialogHint) {
    fuentes::registrar();
    setObjectName(QStringLiteral("Primero"));
    setWindowTitle(QStringLiteral("El Tío Brunzo"));
    setWindowIcon(iconoDelJuego());
    setFixedSize(enPixeles(disposicion::primero).size());
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::caraBoton);
    setPalette(p);
    setAutoFillBackground(true);
    centrarEnPantalla(this);

    auto* portada = new Imagen(this);
    portada->setObjectName(QStringLiteral("Image1"));
    portada->setEstirar(true);
    portada->setGeometry(enPixeles(disposicion::controlesPrimero, "Image1"));
    portada->setDibujo(dibujoPortada(devicePixelRatioF()));
    portada->setAccessibleName(QStringLiteral("Portada"));

    auto* titulo = new QLabel(QStringLiteral("\" EL TÍO BRUNZO \""), this);
    titulo->setObjectName(QStringLiteral("Label1"));
    titulo->setGeometry(enPixeles(disposicion::controlesPrimero, "Label1"));
    titulo->setFont(fuentes::titulo());
    titulo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPalette pt = titulo->palette();
    pt.setColor(QPalette::Window, estilo::caraBoton);
    pt.setColor(QPalette::WindowText, estilo::textoAyuda);
    titulo->setPalette(pt);
    titulo->setAutoFillBackground(true);

    auto boton = [this](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        b->setObjectName(QString::fromLatin1(nombre));
        b->setGeometry(enPixeles(disposicion::controlesPrimero, nombre));
        b->setAccessibleName(texto);
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* jugarBoton = boton("Command1", QStringLiteral("Jugar"));
    QPushButton* historiaBoton = boton("Command2", QStringLiteral("Historia"));
    QPushButton* salirBoton = boton("Command3", QStringLiteral("Salir"));
    connect(jugarBoton, &QPushButton::clicked, this, &Primero::jugar);
    connect(historiaBoton, &QPushButton::clicked, this, &Primero::historia);
    connect(salirBoton, &QPushButton::clicked, this, [] { salida::terminar(); });
    setTabOrder(jugarBoton, historiaBoton);
    setTabOrder(historiaBoton, salirBoton);
    jugarBoton->setFocus();

    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &Primero::cambiarEscala);
    escala::teclas(this);
}

void Primero::cambiarEscala() {
    const QPixmap dibujo = dibujoPortada(devicePixelRatioF());
    setUpdatesEnabled(false);
    escala::conservarCentro(this, enPixeles(disposicion::primero).size());
    escala::colocar(this, disposicion::controlesPrimero);
    findChild<QLabel*>(QStringLiteral("Label1"))->setFont(fuentes::titulo());
    findChild<Imagen*>(QStringLiteral("Image1"))->setDibujo(dibujo);
    setUpdatesEnabled(true);
}

Primero::~Primero() = default;

void Primero::jugar() {
    if (salida::terminado())
        return;
    hide();
    if (!juego_) {
        // Waits here for the pictures still being painted, if any.
        juego_ = std::make_unique<Juego>(nullptr, dibujosDelJuego_.get());
        dibujosDelJuego_.reset();
        connect(juego_.get(), &Juego::menu, this, [this] {
            if (salida::terminado())
                return;
            if (juego_->isFullScreen()) { // over the middle of the screen the game filled
                QRect r(QPoint(), frameGeometry().size());
                r.moveCenter(juego_->geometry().center());
                move(r.topLeft());
            }
            show();
        });
    }
    juego_->show();
}

void Primero::historia() {
    if (salida::terminado())
        return;
    QMessageBox caja(QMessageBox::Warning, QStringLiteral("Historia"), textoHistoria(),
                     QMessageBox::Ok, this);
    caja.setObjectName(QStringLiteral("Historia"));
    caja.exec();
}

void Primero::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    // The game window's pictures, painted in the background while the player reads the title,
    // so "Jugar" finds them ready.
    if (!juego_ && !dibujosDelJuego_ && !e->spontaneous())
        dibujosDelJuego_ = Juego::encargarDibujos(devicePixelRatioF());
}

void Primero::closeEvent(QCloseEvent* e) {
    e->accept();
    salida::terminar();
}

} // namespace brunzo
