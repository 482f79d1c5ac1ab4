// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The game by keyboard: the verb letters and the clearing keys wherever the focus is, the cursor
// over the scene's things, Enter and Space on the cursor and on the inventory, the reveal key,
// and keys that must do nothing. Every key goes through the real top-level window.
#include "Escenas.h"
#include "Ventanas.h"

#include "idioma/Catalogo.h"

#include "estado/Dibujo.h"
#include "guion/Escenas.h"
#include "guion/Interprete.h"
#include "guion/Inventario.h"
#include "guion/Textos.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/Primero.h"
#include "ventanas/acceso/Teclado.h"
#include "ventanas/YasTa.h"

#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSvgRenderer>

#include <memory>
#include <optional>

using namespace brunzo;
using namespace prueba;

namespace {

// What a command leaves behind that a player could tell apart.
struct Huella {
    QString acciones;
    QStringList resultado, objetos;
    int pantalla, destinoX, verbo;
    float left;
    bool operator==(const Huella&) const = default;
};

QString describir(const Huella& h) {
    return QStringLiteral("'%1' [%2] {%3} pantalla %4 destino %5 verbo %6 left %7")
        .arg(h.acciones, h.resultado.join(u'|'), h.objetos.join(u','))
        .arg(h.pantalla)
        .arg(h.destinoX)
        .arg(h.verbo)
        .arg(h.left);
}

} // namespace

class TestTeclado : public EnElJuego {
    Q_OBJECT
    Marcas* marcas() { return juego->findChild<Marcas*>(); }
    QWidget* escena() { return hijo(juego, "Image1"); }

    void tecla(int k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(juego->windowHandle(), static_cast<Qt::Key>(k), m);
    }
    // A key held down: the system sends more presses (and releases) marked as repeats.
    void repetida(QWindow* ventana, int k, QEvent::Type tipo = QEvent::KeyPress) {
        QKeyEvent e(tipo, k, Qt::NoModifier, QString(), true);
        QGuiApplication::sendEvent(ventana, &e);
    }
    void repetida(int k, QEvent::Type tipo = QEvent::KeyPress) {
        repetida(juego->windowHandle(), k, tipo);
    }

    // The game in scene `n`, carrying the coin and `lleva`.
    void irAEscena(int n, const QStringList& lleva = {}) {
        std::vector<std::string> objetos{"5 Centimos"};
        for (const QString& c : lleva)
            objetos.push_back(c.toStdString());
        EnElJuego::irAEscena(n, objetos);
    }
    // The scene takes the focus by Shift+Tab from the inventory: the cursor on its last thing.
    void enfocarEscena() {
        lista("objetos")->setFocus();
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
    }
    // Moves the cursor, by keys only, onto the thing named `nombre`.
    bool cursorA(const QString& nombre) {
        if (!escena()->hasFocus())
            enfocarEscena();
        tecla(Qt::Key_Home);
        for (int i = 0; i < 12 && texto("muestra") != nombre; ++i)
            tecla(Qt::Key_Right);
        return texto("muestra") == nombre && escena()->hasFocus();
    }
    // A refusal is drawn at random: any one of them is the same answer.
    Huella huella() {
        const Estado& p = partida().estado();
        QStringList resultado = filas(juego, "resultado");
        for (QString& l : resultado)
            for (std::string_view n : textos::negativas)
                if (l == QString::fromUtf8(n.data(), static_cast<qsizetype>(n.size())))
                    l = QStringLiteral("(una negativa)");
        return {texto("acciones"), resultado,   filas(juego, "objetos"), p.pantalla, p.destinoX,
                p.verbo,           p.prota.left};
    }

  private slots:
    void init() {
        empezar();
        QVERIFY(juego && QTest::qWaitForWindowActive(juego));
    }
    void cleanup() {
        idioma::usarIdioma(idioma::Idioma::Castellano);
        terminar();
    }

    // Each verb's letter presses its button wherever the focus is, and leaves the focus there.
    void verbos_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::addColumn<QString>("foco");
        QTest::addColumn<QString>("prefijo");
        QTest::addColumn<int>("objetos");
        QTest::newRow("M en el inventario") << int(Qt::Key_M) << 0 << "objetos"
                                            << "Mirar " << 1;
        QTest::newRow("C en las respuestas") << int(Qt::Key_C) << 0 << "resultado"
                                             << "Coger " << 1;
        QTest::newRow("U en un botón") << int(Qt::Key_U) << 0 << "hablar"
                                       << "Usar " << 2;
        QTest::newRow("I en la escena") << int(Qt::Key_I) << 0 << "Image1"
                                        << "Ir a " << 1;
        QTest::newRow("H en Salir") << int(Qt::Key_H) << 0 << "Command2"
                                    << "Hablar con " << 1;
        QTest::newRow("mayúscula") << int(Qt::Key_M) << int(Qt::ShiftModifier) << "objetos"
                                   << "Mirar " << 1;
        QTest::newRow("Ctrl no es un verbo")
            << int(Qt::Key_M) << int(Qt::ControlModifier) << "objetos"
            << "" << 0;
        QTest::newRow("Alt no es un verbo") << int(Qt::Key_U) << int(Qt::AltModifier) << "Image1"
                                            << "" << 0;
        QTest::newRow("otra letra no es nada") << int(Qt::Key_X) << 0 << "Image1"
                                               << "" << 0;
    }
    void verbos() {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        QFETCH(QString, foco);
        QFETCH(QString, prefijo);
        QFETCH(int, objetos);
        QWidget* enfocado = hijo(juego, qPrintable(foco));
        enfocado->setFocus();
        QCOMPARE(juego->focusWidget(), enfocado);
        this->tecla(tecla, Qt::KeyboardModifiers(modificador));
        QCOMPARE(texto("acciones"), prefijo);
        QCOMPARE(partida().estado().verbo, Entero(objetos));
        QCOMPARE(juego->focusWidget(), enfocado);
    }

    // The verbs' letters are their initials in the language the game is in; the other
    // language's letters do nothing. The buttons tell their key to assistive tools.
    void verbosEnCadaIdioma_data() {
        QTest::addColumn<int>("idioma");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("prefijo"); // empty: no verb
        QTest::addColumn<QString>("boton");   // the button it presses
        const int es = int(idioma::Idioma::Castellano), en = int(idioma::Idioma::Ingles);
        QTest::newRow("es M") << es << int(Qt::Key_M) << "Mirar "
                              << "Mirar";
        QTest::newRow("es C") << es << int(Qt::Key_C) << "Coger "
                              << "coger";
        QTest::newRow("es U") << es << int(Qt::Key_U) << "Usar "
                              << "usar";
        QTest::newRow("es I") << es << int(Qt::Key_I) << "Ir a "
                              << "abrir";
        QTest::newRow("es H") << es << int(Qt::Key_H) << "Hablar con "
                              << "hablar";
        for (int k : {Qt::Key_L, Qt::Key_P, Qt::Key_W, Qt::Key_T})
            QTest::addRow("es %c: nothing", k) << es << k << ""
                                               << "";
        QTest::newRow("en L") << en << int(Qt::Key_L) << "Look at "
                              << "Mirar";
        QTest::newRow("en P") << en << int(Qt::Key_P) << "Pick up "
                              << "coger";
        QTest::newRow("en U") << en << int(Qt::Key_U) << "Use "
                              << "usar";
        QTest::newRow("en W") << en << int(Qt::Key_W) << "Walk to "
                              << "abrir";
        QTest::newRow("en T") << en << int(Qt::Key_T) << "Talk to "
                              << "hablar";
        for (int k : {Qt::Key_M, Qt::Key_C, Qt::Key_I, Qt::Key_H})
            QTest::addRow("en %c: nothing", k) << en << k << ""
                                               << "";
    }
    void verbosEnCadaIdioma() {
        QFETCH(int, idioma);
        QFETCH(int, tecla);
        QFETCH(QString, prefijo);
        QFETCH(QString, boton);
        idioma::usarIdioma(static_cast<idioma::Idioma>(idioma));
        irAEscena(1);
        escena()->setFocus();
        this->tecla(tecla);
        QCOMPARE(texto("acciones"), prefijo);
        if (!boton.isEmpty())
            QCOMPARE(hijo(juego, qPrintable(boton))->accessibleDescription(),
                     (idioma == int(idioma::Idioma::Ingles) ? QStringLiteral("Key: %1")
                                                            : QStringLiteral("Tecla %1"))
                         .arg(QChar(tecla)));
    }

    // The answer of the last command goes with a new verb, as a click on the button does.
    void verboBorraLasRespuestas() {
        tecla(Qt::Key_M);
        tecla(Qt::Key_Down); // the inventory has the focus: "Mirar 5 Centimos"
        tecla(Qt::Key_Return);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar 5 Centimos"));
        QCOMPARE(lista("resultado")->count(), 1);
        tecla(Qt::Key_H);
        QCOMPARE(texto("acciones"), QStringLiteral("Hablar con "));
        QCOMPARE(lista("resultado")->count(), 0);
    }

    void limpiar_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("foco");
        QTest::newRow("Retroceso en el inventario") << int(Qt::Key_Backspace) << "objetos";
        QTest::newRow("Supr en la escena") << int(Qt::Key_Delete) << "Image1";
        QTest::newRow("Retroceso en un verbo") << int(Qt::Key_Backspace) << "Mirar";
    }
    void limpiar() {
        QFETCH(int, tecla);
        QFETCH(QString, foco);
        this->tecla(Qt::Key_U);
        lista("objetos")->setFocus();
        this->tecla(Qt::Key_Down);
        this->tecla(Qt::Key_Return);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar 5 Centimos con "));
        this->tecla(Qt::Key_M);
        this->tecla(Qt::Key_Space);
        QCOMPARE(lista("resultado")->count(), 1);
        hijo(juego, qPrintable(foco))->setFocus();
        this->tecla(tecla);
        QCOMPARE(texto("acciones"), QString());
        QCOMPARE(lista("resultado")->count(), 0);
    }

    // Letters never move the inventory's highlight: that would be a click.
    void letrasNoSaltanEnLaLista() {
        irAEscena(1, {"Destornillador", "Vaso"});
        QListWidget* objetos = lista("objetos");
        objetos->setFocus();
        tecla(Qt::Key_U);
        for (int k : {Qt::Key_D, Qt::Key_V, Qt::Key_5, Qt::Key_X, Qt::Key_Z})
            tecla(k);
        QCOMPARE(objetos->currentRow(), -1);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar "));
        tecla(Qt::Key_Down);
        tecla(Qt::Key_Return);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
    }

    // Right after an item comes into the inventory the list has no current entry: the first
    // key still goes where it says (End to the last, Home to the first, Down and Up from the
    // end, where the newest item is), and the arrows go on from the entry shown as chosen.
    void inventarioTrasAgregar_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<QString>("primera");
        QTest::addColumn<QString>("trasArriba");
        QTest::newRow("Fin") << int(Qt::Key_End) << "Destornillador"
                             << "5 Centimos";
        QTest::newRow("Inicio") << int(Qt::Key_Home) << "5 Centimos"
                                << "5 Centimos";
        QTest::newRow("abajo") << int(Qt::Key_Down) << "Destornillador"
                               << "5 Centimos";
        QTest::newRow("arriba") << int(Qt::Key_Up) << "Destornillador"
                                << "5 Centimos";
    }
    void inventarioTrasAgregar() {
        QFETCH(int, tecla);
        QFETCH(QString, primera);
        QFETCH(QString, trasArriba);
        irAEscena(2);
        QListWidget* objetos = lista("objetos");
        objetos->setFocus();
        this->tecla(Qt::Key_M);
        for (const Cosa& c : juego->cosas()->cosas())
            if (c.nombre == QLatin1String("Contenedor"))
                clic(juego, escena()->mapTo(juego, c.punto / TwipsPorPixel));
        esperarPaseo();
        QCOMPARE(filas(juego, "objetos"), (QStringList{"5 Centimos", "Destornillador"}));
        QCOMPARE(juego->focusWidget(), objetos);
        QCOMPARE(objetos->currentRow(), -1);
        this->tecla(tecla);
        QVERIFY(objetos->currentItem());
        QCOMPARE(objetos->currentItem()->text(), primera);
        QCOMPARE(objetos->selectedItems().size(), 1);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar Contenedor")); // no sentence is open
        this->tecla(Qt::Key_Up);
        QCOMPARE(objetos->currentItem()->text(), trasArriba);
        this->tecla(Qt::Key_End);
        QCOMPARE(objetos->currentItem()->text(), QStringLiteral("Destornillador"));
    }

    // The entry to use is highlighted first (with no sentence open that names nothing), then
    // Space or Enter chooses it, as often as wanted.
    void espacioEligeLaEntrada_data() {
        QTest::addColumn<int>("tecla");
        QTest::newRow("Espacio") << int(Qt::Key_Space);
        QTest::newRow("Intro") << int(Qt::Key_Return);
        QTest::newRow("Intro del teclado numérico") << int(Qt::Key_Enter);
    }
    void espacioEligeLaEntrada() {
        QFETCH(int, tecla);
        irAEscena(1, {"Destornillador", "Vaso"});
        QListWidget* objetos = lista("objetos");
        objetos->setFocus();
        for (int i = 0; i < 3; ++i)
            this->tecla(Qt::Key_Down);
        QCOMPARE(objetos->currentItem()->text(), QStringLiteral("Vaso"));
        QCOMPARE(texto("acciones"), QString());
        this->tecla(Qt::Key_U);
        this->tecla(tecla);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
        repetida(tecla); // held down: no second object
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
        this->tecla(tecla);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con Vaso"));
        QCOMPARE(lista("resultado")->count(), 1);
    }

    // Tab walks the things of each scene from left to right and then leaves it; Shift+Tab comes
    // back in at the last thing. The name label names the thing under the cursor, the cursor's
    // frame stands around it, and nothing else changes.
    void ordenDelCursor_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("cosas");
        for (const EscenaEsperada& e : escenasEsperadas)
            QTest::newRow(e.lugar) << e.pantalla << e.cosas;
    }
    void ordenDelCursor() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, cosas);
        irAEscena(pantalla);
        tecla(Qt::Key_M);
        const Huella antes = huella();
        hijo(juego, "Command2")->setFocus();
        QVERIFY(marcas()->marco().isEmpty());
        QStringList vistas;
        tecla(Qt::Key_Tab);
        while (escena()->hasFocus() && vistas.size() < 10) {
            vistas << texto("muestra");
            // The frame lies around the thing under the cursor.
            const Cosa& c =
                juego->cosas()->cosas()[static_cast<std::size_t>(juego->cosas()->cursor())];
            const QRect sitio =
                estilo::enPixeles(c.twips.left(), c.twips.top(), c.twips.width(), c.twips.height())
                    .translated(-marcas()->pos());
            QVERIFY(!marcas()->marco().isEmpty());
            QVERIFY(marcas()->marco().contains((sitio & marcas()->rect()).center()));
            tecla(Qt::Key_Tab);
        }
        QCOMPARE(vistas, cosas);
        QCOMPARE(juego->focusWidget(), hijo(juego, "objetos"));
        QVERIFY(marcas()->marco().isEmpty());
        tecla(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(juego->focusWidget(), escena());
        QCOMPARE(texto("muestra"), cosas.last());
        tecla(Qt::Key_Home);
        QCOMPARE(texto("muestra"), cosas.first());
        tecla(Qt::Key_Left); // no wrapping round
        QCOMPARE(texto("muestra"), cosas.first());
        tecla(Qt::Key_Down);
        QCOMPARE(texto("muestra"), cosas.at(1));
        tecla(Qt::Key_Up);
        QCOMPARE(texto("muestra"), cosas.first());
        tecla(Qt::Key_End);
        QCOMPARE(texto("muestra"), cosas.last());
        tecla(Qt::Key_Right);
        QCOMPARE(texto("muestra"), cosas.last());
        QCOMPARE(juego->focusWidget(), escena());
        Huella despues = huella();
        QCOMPARE(despues.acciones, antes.acciones);
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
        despues.acciones = antes.acciones;
        QCOMPARE(despues, antes);
    }

    // The same sentence, the same walk and the same answer whether the player clicks or types.
    void igualQueElRaton_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QStringList>("lleva");
        QTest::addColumn<QString>("verbo"); // the button's name; its letter for the keys
        QTest::addColumn<QString>("objeto");
        QTest::addColumn<QString>("cosa");
        QTest::newRow("mirar la farola") << 1 << QStringList{} << "Mirar"
                                         << ""
                                         << "Farola";
        QTest::newRow("usar el callejón: se acaba solo") << 1 << QStringList{} << "usar"
                                                         << ""
                                                         << "Callejon";
        QTest::newRow("ir al callejón: otra escena") << 1 << QStringList{} << "abrir"
                                                     << ""
                                                     << "Callejon";
        QTest::newRow("usar el destornillador con la farola")
            << 1 << QStringList{"Destornillador"} << "usar"
            << "Destornillador"
            << "Farola";
        QTest::newRow("el vaso bajo el chucho que mea") << 2 << QStringList{"Vaso"} << "usar"
                                                        << "Vaso"
                                                        << "Chucho Asqueroso";
        QTest::newRow("coger el contenedor") << 2 << QStringList{} << "coger"
                                             << ""
                                             << "Contenedor";
        QTest::newRow("mirar el letrero") << 3 << QStringList{} << "Mirar"
                                          << ""
                                          << "Letrero";
        QTest::newRow("hablar con el portero") << 3 << QStringList{} << "hablar"
                                               << ""
                                               << "Portero";
        QTest::newRow("mirar el escrito diminuto") << 6 << QStringList{} << "Mirar"
                                                   << ""
                                                   << "Escrito";
        QTest::newRow("la entrada para Negro") << 5 << QStringList{"Entrada"} << "usar"
                                               << "Entrada"
                                               << "Negro";
        QTest::newRow("sin verbo solo anda") << 4 << QStringList{} << ""
                                             << ""
                                             << "Tienda";
    }
    void igualQueElRaton() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, lleva);
        QFETCH(QString, verbo);
        QFETCH(QString, objeto);
        QFETCH(QString, cosa);
        auto preparar = [&] {
            irAEscena(pantalla, lleva);
            if (pantalla == 2)
                juego->avanzarReloj(10000); // the dog lifts its leg
        };

        // The mouse: the button, the entry, then a press at the thing's point.
        preparar();
        if (!verbo.isEmpty())
            clic(hijo(juego, qPrintable(verbo)));
        if (!objeto.isEmpty()) {
            QListWidget* objetos = lista("objetos");
            clic(juego,
                 entrada(objetos,
                         objetos->row(objetos->findItems(objeto, Qt::MatchExactly).first())));
        }
        std::optional<QPoint> donde;
        for (const Cosa& c : juego->cosas()->cosas()) {
            if (c.nombre != cosa)
                continue;
            if (c.personaje)
                donde =
                    hijo(juego,
                         disposicion::imagenesDePersonajes[static_cast<std::size_t>(*c.personaje)]
                             .data())
                        ->geometry()
                        .center();
            else
                donde = escena()->mapTo(juego, c.punto / TwipsPorPixel);
        }
        QVERIFY(donde);
        QVERIFY2(juego->childAt(*donde)->objectName() != QLatin1String("Image3"),
                 "the protagonist stands over the point");
        mover(juego, *donde);
        QCOMPARE(texto("muestra"), cosa);
        clic(juego, *donde);
        esperarPaseo();
        const Huella conRaton = huella();

        // The keys, in a new game: the entry highlighted while no sentence is open, the verb's
        // letter, Space on the entry, the cursor onto the thing, Enter.
        preparar();
        QListWidget* objetos = lista("objetos");
        objetos->setFocus();
        if (!objeto.isEmpty())
            for (int i = 0;
                 i < 8 && (!objetos->currentItem() || objetos->currentItem()->text() != objeto);
                 ++i)
                tecla(Qt::Key_Down);
        const QMap<QString, int> letras{{"Mirar", Qt::Key_M},
                                        {"coger", Qt::Key_C},
                                        {"usar", Qt::Key_U},
                                        {"abrir", Qt::Key_I},
                                        {"hablar", Qt::Key_H}};
        if (!verbo.isEmpty())
            tecla(letras.value(verbo));
        if (!objeto.isEmpty())
            tecla(Qt::Key_Space);
        QVERIFY(cursorA(cosa));
        tecla(Qt::Key_Return);
        esperarPaseo();
        const Huella conTeclas = huella();
        QVERIFY2(
            conTeclas == conRaton,
            qPrintable(describir(conTeclas) + QStringLiteral("\n  vs ") + describir(conRaton)));
    }

    // Wherever the focus goes by Tab, a ring round that control, or the cursor in the scene.
    void focoSiempreVisible() {
        QWidget* desde = juego->focusWidget();
        QCOMPARE(desde, hijo(juego, "objetos"));
        QStringList recorrido;
        for (int i = 0; i < 12; ++i) {
            QWidget* f = juego->focusWidget();
            recorrido << f->objectName();
            if (f == escena()) {
                QVERIFY(marcas()->anillo().isEmpty());
                QVERIFY(!marcas()->marco().isEmpty());
            } else {
                QVERIFY2(marcas()->anillo().contains(f->geometry().adjusted(-2, -2, 2, 2)),
                         qPrintable(f->objectName()));
                QVERIFY(marcas()->marco().isEmpty());
            }
            if (f == escena())
                tecla(Qt::Key_End); // the last thing: the next Tab leaves the scene
            tecla(Qt::Key_Tab);
        }
        QCOMPARE(recorrido.size(), 12);
        QVERIFY(recorrido.contains(QStringLiteral("Image1")));
        QVERIFY(recorrido.contains(QStringLiteral("resultado")));
    }

    // Held down, the reveal key shows every name; let go, none. Nothing of the game changes.
    void revelar() {
        irAEscena(3);
        tecla(Qt::Key_U);
        QWidget* enfocado = juego->focusWidget();
        const Huella antes = huella();
        const QImage sin = juego->grab().toImage();
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        QVERIFY(marcas()->revelando());
        QCOMPARE(marcas()->rotulos().size(), juego->cosas()->cosas().size());
        QVERIFY(juego->grab().toImage() != sin);
        // The system's repeats while it is held change nothing, also a repeated release.
        repetida(Qt::Key_N, QEvent::KeyRelease);
        repetida(Qt::Key_N);
        QVERIFY(marcas()->revelando());
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);
        QVERIFY(!marcas()->revelando());
        QCOMPARE(juego->grab().toImage(), sin);
        QCOMPARE(huella(), antes);
        QCOMPARE(juego->focusWidget(), enfocado);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar "));
        // The names go too when the window loses the keyboard while the key is down.
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        QVERIFY(marcas()->revelando());
        QWidget otra;
        otra.show();
        otra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&otra));
        QVERIFY(!marcas()->revelando());
    }

    // In every scene each name stands at its thing, inside the scene and clear of the others,
    // and above the characters.
    void nombresEnSuSitio_data() { ordenDelCursor_data(); }
    void nombresEnSuSitio() {
        QFETCH(int, pantalla);
        QFETCH(QStringList, cosas);
        irAEscena(pantalla);
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        const std::vector<QRect> rotulos = marcas()->rotulos();
        const auto& lista = juego->cosas()->cosas();
        QCOMPARE(rotulos.size(), static_cast<std::size_t>(cosas.size()));
        for (std::size_t i = 0; i < rotulos.size(); ++i) {
            const QRect& r = rotulos[i];
            QVERIFY2(escena()->geometry().contains(r), qPrintable(lista[i].nombre));
            for (std::size_t j = 0; j < i; ++j)
                QVERIFY2(!r.intersects(rotulos[j]),
                         qPrintable(lista[i].nombre + QStringLiteral(" / ") + lista[j].nombre));
            const QRect& t = lista[i].twips;
            const QRect sitio = estilo::enPixeles(t.left(), t.top(), t.width(), t.height())
                                    .translated(-marcas()->pos());
            // On the thing, or a tag's height or two away from it.
            QVERIFY2(
                sitio.adjusted(-2 * r.height(), -2 * r.height(), 2 * r.height(), 2 * r.height())
                    .intersects(r),
                qPrintable(lista[i].nombre));
        }
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);
    }

    // A hotspot's name stands on the thing painted for it (its element in the scene's picture,
    // found by the name's letters), not merely somewhere in the hotspot: a wide hotspot may hold
    // sky beside the thing it names.
    void nombreSobreLoPintado_data() { ordenDelCursor_data(); }
    void nombreSobreLoPintado() {
        QFETCH(int, pantalla);
        irAEscena(pantalla);
        const std::string_view fuente = fichaDibujo(fondoDeEscena(pantalla)).fuente;
        QSvgRenderer svg(QStringLiteral(":/assets/") +
                         QLatin1String(fuente.data(), static_cast<qsizetype>(fuente.size())));
        QVERIFY(svg.isValid());
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        const std::vector<QRect> rotulos = marcas()->rotulos();
        const auto& lista = juego->cosas()->cosas();
        QCOMPARE(rotulos.size(), lista.size());
        // Picture pixels (601 x 273) to the scene area's twips (605 x 277 pixels), then to
        // this layer's pixels.
        const QPoint origen = origenDeEscena();
        const auto enCapa = [&](const QRectF& r) {
            const qreal sx = 605.0 / 601.0 * TwipsPorPixel, sy = 277.0 / 273.0 * TwipsPorPixel;
            const QRect t = QRectF(r.left() * sx, r.top() * sy, r.width() * sx, r.height() * sy)
                                .toAlignedRect()
                                .translated(origen);
            return estilo::enPixeles(t.left(), t.top(), t.width(), t.height())
                .translated(-marcas()->pos());
        };
        int vistos = 0;
        for (std::size_t i = 0; i < lista.size(); ++i) {
            if (lista[i].personaje)
                continue;
            QString id = lista[i].nombre;
            id = id.remove(QLatin1Char(' ')).toLower();
            QVERIFY2(svg.elementExists(id), qPrintable(id));
            const QRect pintado =
                enCapa(svg.transformForElement(id).mapRect(svg.boundsOnElement(id)));
            QVERIFY2(rotulos[i].intersects(pintado),
                     qPrintable(QStringLiteral("%1: tag %2,%3 %4x%5, painted %6,%7 %8x%9")
                                    .arg(id)
                                    .arg(rotulos[i].x())
                                    .arg(rotulos[i].y())
                                    .arg(rotulos[i].width())
                                    .arg(rotulos[i].height())
                                    .arg(pintado.x())
                                    .arg(pintado.y())
                                    .arg(pintado.width())
                                    .arg(pintado.height())));
            ++vistos;
        }
        QVERIFY(vistos > 0);
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);
    }

    // The layer of marks is above every character, but takes neither the mouse nor the focus.
    void capaDeMarcas() {
        QWidget* capa = marcas();
        QCOMPARE(capa->focusPolicy(), Qt::NoFocus);
        QVERIFY(capa->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(capa->geometry(), juego->rect());
        const QObjectList hijos = juego->children();
        const auto indice = [&](const char* nombre) { return hijos.indexOf(hijo(juego, nombre)); };
        for (std::string_view p : disposicion::imagenesDePersonajes)
            QVERIFY(indice("Marcas") > indice(p.data()));
        QVERIFY(indice("Marcas") > indice("Image3"));
        irAEscena(2);
        QWidget* perro = hijo(juego, "Perro");
        QCOMPARE(juego->childAt(perro->geometry().center()), perro);
        tecla(Qt::Key_U);
        clic(juego, perro->geometry().center());
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Chucho Asqueroso con "));
    }

    // A press during a walk aims the walk anew, as a click would; a key held down presses once.
    void teclasQueNoHacenDano() {
        irAEscena(1);
        QVERIFY(cursorA(QStringLiteral("Farola")));
        tecla(Qt::Key_Return); // no verb: he walks
        QVERIFY(partida().estado().reloj.activo(Temporizador::Timer1));
        juego->avanzarReloj(200);
        const Entero hacia = partida().estado().destinoX;
        tecla(Qt::Key_M);
        tecla(Qt::Key_End);
        QCOMPARE(texto("muestra"), QStringLiteral("Callejon"));
        repetida(Qt::Key_Return);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
        QCOMPARE(partida().estado().destinoX, hacia);
        tecla(Qt::Key_Return);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar Callejon"));
        QVERIFY(partida().estado().destinoX != hacia);
        const QStringList respuesta = filas(juego, "resultado");
        QCOMPARE(respuesta.size(), 1);
        repetida(Qt::Key_M); // a verb key held on does not start the sentence again
        repetida(Qt::Key_Backspace);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar Callejon"));
        QCOMPARE(filas(juego, "resultado"), respuesta);
        tecla(Qt::Key_Space); // the sentence is done: only a walk
        QCOMPARE(filas(juego, "resultado"), respuesta);
        // Alt+Enter belongs to the window, not to the cursor.
        tecla(Qt::Key_M);
        tecla(Qt::Key_Return, Qt::AltModifier);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
    }

    // A scene number with no scene: the scene area takes the focus and shows it, and the keys
    // walk nothing and press nothing.
    void sinEscena() {
        Estado nada = Partida::inicial();
        cambiarPantalla(nada, 0, 1200, 2040, Dibujo::Prota1);
        abrir(nada);
        QVERIFY(juego->cosas()->cosas().empty());
        tecla(Qt::Key_M);
        hijo(juego, "Command2")->setFocus();
        tecla(Qt::Key_Tab);
        QCOMPARE(juego->focusWidget(), escena());
        QVERIFY(!marcas()->marco().isEmpty());
        for (int k : {Qt::Key_Right, Qt::Key_End, Qt::Key_Return, Qt::Key_Space})
            tecla(k);
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        QVERIFY(marcas()->rotulos().empty());
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
        tecla(Qt::Key_Tab);
        QCOMPARE(juego->focusWidget(), hijo(juego, "objetos"));
    }

    // Return and the keypad's Enter press the button that has the focus, in the title window
    // and in the game window, as Space does.
    void introPulsaElBoton_data() {
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("modificador");
        QTest::newRow("Intro") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("Intro del teclado numérico")
            << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
    }
    void introPulsaElBoton() {
        QFETCH(int, tecla);
        QFETCH(int, modificador);
        const auto mods = Qt::KeyboardModifiers(modificador);
        hijo(juego, "hablar")->setFocus();
        QTest::keyClick(juego->windowHandle(), Qt::Key(tecla), mods);
        QCOMPARE(texto("acciones"), QStringLiteral("Hablar con "));
        QCOMPARE(juego->focusWidget(), hijo(juego, "hablar"));
        // "Menú" by Enter back to the title window, and "Jugar" by Enter into the game again.
        hijo(juego, "Command6")->setFocus();
        QTest::keyClick(juego->windowHandle(), Qt::Key(tecla), mods);
        QVERIFY(primero->isVisible());
        QVERIFY(!juego->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(primero));
        hijo(primero, "Command1")->setFocus();
        QTest::keyClick(primero->windowHandle(), Qt::Key(tecla), mods);
        QVERIFY(juego->isVisible());
        QVERIFY(!primero->isVisible());
    }

    // The title window has no scene: the game's keys do nothing there.
    void enLaPortada() {
        clic(hijo(juego, "Command6"));
        QVERIFY(primero->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(primero));
        for (int k : {Qt::Key_M, Qt::Key_U, Qt::Key_N, Qt::Key_Backspace, Qt::Key_Tab})
            QTest::keyClick(primero->windowHandle(), static_cast<Qt::Key>(k));
        QVERIFY(primero->isVisible());
        QVERIFY(!juego->isVisible());
        QCOMPARE(texto("acciones"), QString());
        QVERIFY(!salida::terminado());
    }

    // With the end window up the game window takes no key at all.
    void conLaVentanaDelFin() {
        Estado e = enEscena(7, {"5 Centimos", "20 Euros", "10 Euros"});
        e.ventas = 2;
        abrir(e);
        tecla(Qt::Key_H);
        QVERIFY(cursorA(QStringLiteral("Tendero")));
        tecla(Qt::Key_Return);
        // The winning key has been handled: the end window is up, modal.
        YasTa* fin = juego->yasta();
        QVERIFY(fin && fin->isVisible() && fin->isModal());
        for (int k : {Qt::Key_M, Qt::Key_Backspace, Qt::Key_Tab, Qt::Key_Return, Qt::Key_Left})
            tecla(k);
        QTest::keyPress(juego->windowHandle(), Qt::Key_N);
        QVERIFY(!marcas()->revelando());
        QTest::keyRelease(juego->windowHandle(), Qt::Key_N);
        QCOMPARE(texto("acciones"), QStringLiteral("Hablar con Tendero"));
        QVERIFY(filas(juego, "resultado").isEmpty());
        // Letters in the end window do nothing; its button ends the program.
        QTest::keyClick(fin->windowHandle(), Qt::Key_M);
        QVERIFY(fin->isVisible());
        QVERIFY(!salida::terminado());
        QTest::keyClick(fin->windowHandle(), Qt::Key_Space);
        QVERIFY(salida::terminado());
        QVERIFY(!fin->isVisible());
    }
};

QTEST_MAIN(TestTeclado)
#include "test_teclado.moc"
