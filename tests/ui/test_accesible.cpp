// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What assistive tools read and do in the game window: every control named in Spanish, labels
// and lists that say what they show, the scene as a panel named after the place with its things
// as children (name, place on screen, press), inventory entries chosen by a tool's toggle, and
// the end window's words. Read through Qt's accessibility interfaces, as the bridge to the
// desktop's tools reads them.
#include "Escenas.h"
#include "Ventanas.h"

#include "guion/Habla.h"
#include "guion/Interprete.h"
#include "guion/Inventario.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/Juego.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/Primero.h"
#include "ventanas/acceso/Teclado.h"
#include "ventanas/YasTa.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>

#include <memory>

using namespace brunzo;
using namespace prueba;

class TestAccesible : public EnElJuego {
    Q_OBJECT
    QAccessibleInterface* de(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
    QAccessibleInterface* escena() { return de(hijo(juego, "Image1")); }
    QAccessibleInterface* cosa(const QString& nombre) {
        QAccessibleInterface* e = escena();
        for (int i = 0; i < e->childCount(); ++i)
            if (e->child(i)->text(QAccessible::Name) == nombre)
                return e->child(i);
        return nullptr;
    }
    // The names as a screen reader is given them: with the accents some written names lack.
    static QStringList oidas(const QStringList& l) {
        QStringList r;
        for (const QString& s : l)
            r << QString::fromStdString(habla::paraOir(s.toStdString()));
        return r;
    }
    QStringList nombres(QAccessibleInterface* i) {
        QStringList r;
        for (int k = 0; k < i->childCount(); ++k)
            r << i->child(k)->text(QAccessible::Name);
        return r;
    }
    // A tool's action runs from the event loop, after the tool's call has returned.
    void hacer(QAccessibleInterface* i, const QString& accion) {
        QVERIFY(i && i->actionInterface());
        QVERIFY(i->actionInterface()->actionNames().contains(accion));
        i->actionInterface()->doAction(accion);
        QCoreApplication::processEvents();
    }

  private slots:
    void init() { empezar(); }
    void cleanup() { terminar(); }

    // The window is a window; each of its children has a Spanish name; the characters are not
    // among them (they are things of the scene), nor the layer that only draws.
    void ventana() {
        QAccessibleInterface* v = de(juego);
        QCOMPARE(v->role(), QAccessible::Window);
        QCOMPARE(v->text(QAccessible::Name), QStringLiteral("El tío Brunzo"));
        QStringList vistos;
        for (int i = 0; i < v->childCount(); ++i) {
            QAccessibleInterface* h = v->child(i);
            QCOMPARE(v->indexOfChild(h), i);
            QCOMPARE(h->parent(), v);
            QVERIFY2(!h->text(QAccessible::Name).isEmpty(), qPrintable(h->object()->objectName()));
            vistos << h->object()->objectName();
        }
        for (std::string_view p : disposicion::imagenesDePersonajes)
            QVERIFY(!vistos.contains(QLatin1String(p.data())));
        QVERIFY(!vistos.contains(QStringLiteral("Marcas")));
        QCOMPARE(vistos.size(), static_cast<qsizetype>(std::size(disposicion::controlesJuego)) -
                                    NumeroDePersonajes - 1);
        QCOMPARE(de(hijo(juego, "Avisos"))->role(), QAccessible::StatusBar);
        QCOMPARE(de(hijo(juego, "Image3"))->role(), QAccessible::Graphic);
        QCOMPARE(de(hijo(juego, "Mirar"))->text(QAccessible::Description),
                 QStringLiteral("Tecla M"));
    }

    // Each scene: a panel named after the place, its things as children from left to right,
    // each a button with a press, at its place on screen.
    void panelDeEscena_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("lugar");
        QTest::addColumn<QStringList>("cosas");
        for (const EscenaEsperada& e : escenasEsperadas)
            QTest::newRow(e.lugar) << e.pantalla << QString::fromUtf8(e.lugar) << e.cosas;
    }
    void panelDeEscena() {
        QFETCH(int, pantalla);
        QFETCH(QString, lugar);
        QFETCH(QStringList, cosas);
        irAEscena(pantalla);
        QAccessibleInterface* e = escena();
        QCOMPARE(e->role(), QAccessible::Pane);
        QCOMPARE(e->text(QAccessible::Name), lugar);
        QVERIFY(e->state().focusable);
        QCOMPARE(nombres(e), oidas(cosas));
        const QRect area = e->rect();
        QCOMPARE(area, QRect(juego->mapToGlobal(hijo(juego, "Image1")->pos()),
                             hijo(juego, "Image1")->size()));
        for (int i = 0; i < e->childCount(); ++i) {
            QAccessibleInterface* h = e->child(i);
            QVERIFY(h->isValid());
            QCOMPARE(h->role(), QAccessible::Button);
            QCOMPARE(h->parent(), e);
            QCOMPARE(e->indexOfChild(h), i);
            QVERIFY(area.contains(h->rect()));
            QVERIFY(!h->rect().isEmpty());
            QCOMPARE(h->actionInterface()->actionNames(),
                     (QStringList{QAccessibleActionInterface::pressAction(),
                                  QAccessibleActionInterface::setFocusAction()}));
            const Cosa& c = juego->cosas()->cosas()[static_cast<std::size_t>(i)];
            if (c.personaje) {
                // A character is where its picture is, and a point of it names it.
                QWidget* imagen = hijo(
                    juego, disposicion::imagenesDePersonajes[static_cast<std::size_t>(*c.personaje)]
                               .data());
                QCOMPARE(h->rect(), QRect(juego->mapToGlobal(imagen->pos()), imagen->size()));
                QCOMPARE(e->childAt(h->rect().center().x(), h->rect().center().y()), h);
            } else {
                // A hotspot's press point lies in its rectangle.
                const QPoint punto =
                    juego->mapToGlobal(hijo(juego, "Image1")->pos() + c.punto / TwipsPorPixel);
                QVERIFY(h->rect().contains(punto));
            }
        }
    }

    // A tool's press is the keyboard's press: the name under the pointer, the walk, the
    // sentence; "Ir a" takes the scene's name and its children along.
    void pulsarPorHerramienta() {
        clic(hijo(juego, "Mirar"));
        hacer(cosa(QStringLiteral("Farola")), QAccessibleActionInterface::pressAction());
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar Farola"));
        QCOMPARE(texto("muestra"), QStringLiteral("Farola"));
        QVERIFY(partida().estado().reloj.activo(Temporizador::Timer1));
        QCOMPARE(filas(juego, "resultado").size(), 1);
        clic(hijo(juego, "abrir"));
        hacer(cosa(QStringLiteral("Callejón")), QAccessibleActionInterface::pressAction());
        QCOMPARE(partida().estado().pantalla, Entero(2));
        QCOMPARE(escena()->text(QAccessible::Name), QStringLiteral("El callejón del chucho"));
        QCOMPARE(nombres(escena()), oidas(escenasEsperadas[1].cosas));
        // Giving a thing the focus puts the keyboard cursor on it.
        QAccessibleInterface* contenedor = cosa(QStringLiteral("Contenedor"));
        hacer(contenedor, QAccessibleActionInterface::setFocusAction());
        QVERIFY(hijo(juego, "Image1")->hasFocus());
        QCOMPARE(texto("muestra"), QStringLiteral("Contenedor"));
        QCOMPARE(escena()->focusChild(), contenedor);
        QVERIFY(contenedor->state().focused);
        QVERIFY(!cosa(QStringLiteral("Ciudad"))->state().focused);
    }

    // A tool cannot do what the mouse could not: nothing while the window is hidden.
    void nadaConLaVentanaOculta() {
        QAccessibleInterface* farola = cosa(QStringLiteral("Farola"));
        clic(hijo(juego, "Mirar"));
        clic(hijo(juego, "Command6"));
        QVERIFY(!juego->isVisible());
        farola->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
    }

    // The sentence line and the name label say what they show; the replies are read row by
    // row. What a screen reader must say at once, wherever the focus is, goes out as notices,
    // each a notification in the window's status bar that comes into view: the sentence as it
    // is built, the new place, each new reply line and each new item, in order, each once. The
    // lists' descriptions stay empty: a reader speaks the description of the focused control
    // when it changes, and would say it all twice.
    void dicenLoQueMuestran() {
        irAEscena(2);
        QStringList avisos;
        connect(juego->avisos(), &Avisos::dicho, this, [&](const QString& t) { avisos << t; });
        QListWidget* objetos = hijo<QListWidget>(juego, "objetos");
        objetos->setFocus();
        clic(hijo(juego, "hablar"));
        QCOMPARE(de(hijo(juego, "acciones"))->text(QAccessible::Description),
                 QStringLiteral("Hablar con "));
        hacer(cosa(QStringLiteral("Chucho Asqueroso")), QAccessibleActionInterface::pressAction());
        QAccessibleInterface* acciones = de(hijo(juego, "acciones"));
        QCOMPARE(acciones->text(QAccessible::Name), QStringLiteral("Frase"));
        QCOMPARE(acciones->text(QAccessible::Description),
                 QStringLiteral("Hablar con Chucho Asqueroso"));
        QCOMPARE(de(hijo(juego, "muestra"))->text(QAccessible::Description),
                 QStringLiteral("Chucho Asqueroso"));
        const QStringList lineas = filas(juego, "resultado");
        QCOMPARE(lineas.size(), 2);
        QAccessibleInterface* respuestas = de(hijo(juego, "resultado"));
        QCOMPARE(nombres(respuestas), lineas);
        QCOMPARE(avisos, QStringList({"Hablar con", "Hablar con Chucho Asqueroso"}) + lineas);

        avisos.clear();
        clic(hijo(juego, "Mirar"));
        hacer(cosa(QStringLiteral("Contenedor")), QAccessibleActionInterface::pressAction());
        esperarPaseo();
        QCOMPARE(filas(juego, "resultado").size(), 1);
        QCOMPARE(avisos, QStringList({"Mirar", "Mirar Contenedor", filas(juego, "resultado")[0],
                                      "Nuevo en el inventario: Destornillador"}));
        for (const char* lista : {"objetos", "resultado"})
            QCOMPARE(de(hijo(juego, lista))->text(QAccessible::Description), QString());

        // A new place; notices are objects of their own, in the status bar, and only the last
        // few are kept.
        avisos.clear();
        clic(hijo(juego, "abrir"));
        hacer(cosa(QStringLiteral("Edificios")), QAccessibleActionInterface::pressAction());
        esperarPaseo();
        // The lines that lead there first, then the place with its things, exits and people.
        QCOMPARE(avisos.mid(0, 2), QStringList({"Ir a", "Ir a Edificios"}));
        QCOMPARE(avisos.size(), 3 + filas(juego, "resultado").size());
        QCOMPARE(avisos.last(), QStringLiteral("La entrada del bar: salida Callejón; Letrero; "
                                               "salida Bar; personaje Portero; salida Atrás"));
        QAccessibleInterface* barra = de(hijo(juego, "Avisos"));
        const int n = barra->childCount();
        QVERIFY(n > 0 && n <= Avisos::Guardados);
        QCOMPARE(barra->child(n - 1)->role(), QAccessible::Notification);
        QCOMPARE(barra->child(n - 1)->text(QAccessible::Name), avisos.last());
        for (int i = 0; i < 20; ++i)
            clic(hijo(juego, i % 2 ? "Mirar" : "usar"));
        QCOMPARE(barra->childCount(), Avisos::Guardados);
        QCOMPARE(juego->avisos()->dichos().last(), QStringLiteral("Mirar"));

        // Hidden and shown again: no notice comes into view again, as a screen reader would say
        // it again; the next one does.
        const auto aLaVista = [this] {
            int n = 0;
            for (const QWidget* w : juego->avisos()->findChildren<QWidget*>(
                     QString(), Qt::FindDirectChildrenOnly))
                n += w->isVisible();
            return n;
        };
        QVERIFY(aLaVista() > 0);
        juego->hide(); // as "Menú" and "Jugar" do
        juego->show();
        QVERIFY(QTest::qWaitForWindowExposed(juego));
        QCOMPARE(aLaVista(), 0);
        QCOMPARE(juego->avisos()->dichos().size(), Avisos::Guardados);
        clic(hijo(juego, "usar"));
        QCOMPARE(juego->avisos()->dichos().last(), QStringLiteral("Usar"));
        QCOMPARE(aLaVista(), 1);
    }

    // What the dog is doing, for those who cannot see it peeing.
    void elPerroMea() {
        irAEscena(2);
        QAccessibleInterface* perro = cosa(QStringLiteral("Chucho Asqueroso"));
        // Where it stands among the things comes after what it is doing.
        QCOMPARE(perro->text(QAccessible::Description), QStringLiteral("3 de 4"));
        juego->avanzarReloj(10000);
        QCOMPARE(partida().estado().perro, Dibujo::Chucho2);
        QCOMPARE(perro->text(QAccessible::Description), QStringLiteral("Está meando, 3 de 4"));
        juego->avanzarReloj(5000);
        QCOMPARE(perro->text(QAccessible::Description), QStringLiteral("3 de 4"));
    }

    // A tool's toggle on an entry is a click on it: once per toggle, also on the same entry
    // twice, and nothing without a sentence open. The mouse still counts once.
    void inventarioPorHerramienta() {
        irAEscena(1, {"5 Centimos", "Vaso", "Destornillador"});
        QListWidget* objetos = hijo<QListWidget>(juego, "objetos");
        QAccessibleInterface* lista = de(objetos);
        auto entrada = [&](const QString& nombre) -> QAccessibleInterface* {
            for (int i = 0; i < lista->childCount(); ++i)
                if (lista->child(i)->text(QAccessible::Name) == nombre)
                    return lista->child(i);
            return nullptr;
        };
        QCOMPARE(nombres(lista), (QStringList{"5 Céntimos", "Vaso", "Destornillador"}));
        hacer(entrada(QStringLiteral("Vaso")), QAccessibleActionInterface::toggleAction());
        QCOMPARE(texto("acciones"), QString());
        clic(hijo(juego, "usar"));
        hacer(entrada(QStringLiteral("Vaso")), QAccessibleActionInterface::toggleAction());
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
        QCOMPARE(objetos->currentItem()->text(), QStringLiteral("Vaso"));
        hacer(entrada(QStringLiteral("Vaso")), QAccessibleActionInterface::toggleAction());
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con Vaso"));
        QCOMPARE(filas(juego, "resultado").size(), 1);
        // The inventory changes under a chosen entry; a tool's next choice is that entry alone.
        clic(hijo(juego, "usar"));
        clic(juego, prueba::entrada(objetos, 2));
        hacer(cosa(QStringLiteral("Farola")), QAccessibleActionInterface::pressAction());
        QCOMPARE(filas(juego, "objetos"),
                 (QStringList{"5 Centimos", "Vaso", "Destornillador", "Tornillo"}));
        clic(hijo(juego, "usar"));
        hacer(entrada(QStringLiteral("Tornillo")), QAccessibleActionInterface::toggleAction());
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Tornillo con "));
        clic(hijo(juego, "usar"));
        clic(juego, prueba::entrada(objetos, 1));
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
        clic(juego, prueba::entrada(objetos, 0));
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con 5 Centimos"));
    }

    // The end window's words and button, as a tool reads them.
    void ventanaDelFin() {
        YasTa fin;
        QAccessibleInterface* v = de(&fin);
        QCOMPARE(v->text(QAccessible::Name), QStringLiteral("Fin del Juego"));
        QStringList leidos;
        for (int i = 0; i < v->childCount(); ++i)
            leidos << v->child(i)->text(QAccessible::Name);
        QVERIFY(leidos.contains(YasTa::textoFinal()));
        QVERIFY(leidos.contains(QStringLiteral("¡Enhorabuena!. Te has pasado el juego")));
        QVERIFY(leidos.contains(QStringLiteral("FIN")));
        QVERIFY(leidos.contains(QStringLiteral("Fin del juego")));
        QVERIFY(leidos.contains(QStringLiteral("El Tío Brunzo")));
        QAccessibleInterface* boton = de(hijo(&fin, "Command1"));
        QCOMPARE(boton->role(), QAccessible::Button);
        QVERIFY(boton->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
};

QTEST_MAIN(TestAccesible)
#include "test_accesible.moc"
