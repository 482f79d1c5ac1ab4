// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/YasTa.h"

#include "guion/Nombres.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Estilo.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Imagen.h"
#include "ventanas/Pantalla.h"
#include "ventanas/Salida.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

namespace brunzo {

using estilo::enPixeles;

QString YasTa::textoFinal() {
    return QStringLiteral("Has reunido los 30 euros y te has comprado unos calzoncillos de "
                          "peluche marca %1. Ahora el Tío Brunzo puede tirarse pedos en paz sin "
                          "que su culo sufra con los viejos calzoncillos cagados (vaya "
                          "chorrada de final, ¿no?).")
        .arg(QString::fromStdString(nombres::calzoncillosPeluche));
}

YasTa::YasTa(QWidget* padre) : QDialog(padre) {
    fuentes::registrar();
    setObjectName(QStringLiteral("YasTa"));
    setWindowTitle(QStringLiteral("Fin del Juego"));
    setWindowIcon(iconoDelJuego());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
    setWindowModality(Qt::ApplicationModal);
    setSizeGripEnabled(false);
    QPalette p = palette();
    p.setColor(QPalette::Window, estilo::caraBoton);
    setPalette(p);
    setAutoFillBackground(true);
    resize(enPixeles(disposicion::yasta).size());
    centrarEnPantalla(this);

    auto etiqueta = [this](const char* nombre, const QString& texto) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(enPixeles(disposicion::controlesYasta, nombre));
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        return l;
    };

    // From the bottom of the stack up.
    auto* figura = new Imagen(this);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setGeometry(enPixeles(disposicion::controlesYasta, "Image1"));
    figura->setDibujo(hacerDibujo(Dibujo::Despedida, devicePixelRatioF(), {}, escala::factor()));
    figura->setAccessibleName(QStringLiteral("El Tío Brunzo"));

    etiqueta("Label1", QStringLiteral("¡Enhorabuena!. Te has pasado el juego"));
    etiqueta("Label2", textoFinal())->setWordWrap(true);
    etiqueta("Label3", QStringLiteral("FIN"));
    ponerFuentes();

    auto* boton = new QPushButton(QStringLiteral("Fin"), this);
    boton->setObjectName(QStringLiteral("Command1"));
    boton->setGeometry(enPixeles(disposicion::controlesYasta, "Command1"));
    boton->setAccessibleName(QStringLiteral("Fin del juego"));
    boton->setDefault(true);
    connect(boton, &QPushButton::clicked, this, [] { salida::terminar(); });
    boton->setFocus();

    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &YasTa::cambiarEscala);
    escala::teclas(this);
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

void YasTa::reject() { salida::terminar(); }

void YasTa::closeEvent(QCloseEvent* e) {
    e->accept();
    salida::terminar();
}

} // namespace brunzo
