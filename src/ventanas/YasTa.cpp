#include "ventanas/YasTa.h"

#include "guion/Nombres.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Estilo.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Imagen.h"
#include "ventanas/Salida.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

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
    resize(433, 139);
    if (const QScreen* pantalla = screen())
        move(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                 pantalla->availableGeometry())
                 .topLeft());

    auto etiqueta = [this](const char* nombre, const QString& texto, QRect r) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(QString::fromLatin1(nombre));
        l->setGeometry(r);
        l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        l->setAutoFillBackground(true);
        return l;
    };

    // From the bottom of the stack up.
    auto* figura = new Imagen(this);
    figura->setObjectName(QStringLiteral("Image1"));
    figura->setGeometry(enPixeles(240, 240, 720, 1560));
    figura->setDibujo(hacerDibujo(Dibujo::Despedida, devicePixelRatioF()));

    QLabel* enhorabuena =
        etiqueta("Label1", QStringLiteral("¡Enhorabuena!. Te has pasado el juego"),
                 enPixeles(1320, 120, 4815, 375));
    QFont subrayada = fuentes::negrita16();
    subrayada.setUnderline(true);
    enhorabuena->setFont(subrayada);

    QLabel* texto = etiqueta("Label2", textoFinal(), enPixeles(1200, 600, 4935, 855));
    texto->setWordWrap(true);
    texto->setFont(fuentes::dialogo());

    QLabel* fin = etiqueta("Label3", QStringLiteral("FIN"), enPixeles(1200, 1680, 975, 255));
    fin->setFont(fuentes::negrita16());

    auto* boton = new QPushButton(QStringLiteral("Fin"), this);
    boton->setObjectName(QStringLiteral("Command1"));
    boton->setGeometry(enPixeles(5160, 1560, 1095, 375));
    boton->setAccessibleName(QStringLiteral("Fin del juego"));
    boton->setDefault(true);
    connect(boton, &QPushButton::clicked, this, [] { salida::terminar(); });
    boton->setFocus();
}

void YasTa::reject() { salida::terminar(); }

void YasTa::closeEvent(QCloseEvent* e) {
    e->accept();
    salida::terminar();
}

} // namespace brunzo
