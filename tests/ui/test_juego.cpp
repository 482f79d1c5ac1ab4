// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The game window: layout, stacking, background, the buttons, the mouse on the scene, the sprite
// and the characters, the inventory click, the pump, the hints and the pointer.
#include "Ventanas.h"
#include "guion/Consejos.h"
#include "guion/Escenas.h"

#include "ventanas/marco/Estilo.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <memory>

using namespace brunzo;
using namespace prueba;

using estilo::enPixeles;

// Exercises the game window through QtTest, where each private slot is one test function and init
// and cleanup bracket every one of them with empezar and terminar. The helpers escena and zona
// turn scene coordinates in twips, or a hotspot named for the scene now in the state, into window
// pixels that the fixture's mouse helpers can press or hover. Each test acts on widgets found by
// object name and then checks two things: what the player sees (texts, list rows, geometry,
// pixmaps, cursors) and what the core holds through partida().estado(). Most tests drive the
// fixture's window juego and move its clock by hand with avanzarReloj. bomba instead builds a
// real-time Juego and points juego at it only while it runs.
class TestJuego : public EnElJuego {
    Q_OBJECT
    // A point of the scene area, given in the scene's own twips, in window pixels.
    QPoint escena(int x, int y) {
        // Integer division truncates, so a twip position that is not a whole pixel lands on the
        // pixel to its left or above; the result is then offset by Image1's place in the window.
        return enVentana(hijo(juego, "Image1"), {x / TwipsPorPixel, y / TwipsPorPixel});
    }
    // Where a press names hotspot `nombre` of the scene shown, in window pixels.
    QPoint zona(const char* nombre) {
        // The hotspot list depends on the scene number in the state, so a name is only found once
        // the test has opened the scene that has it.
        const auto zonas = zonasEscena(partida().estado().pantalla);
        for (std::size_t i = 0; i < zonas.size(); ++i)
            if (zonas[i].nombre == nombre) {
                // The press point comes from the same list and index as the match, so it belongs
                // to the named hotspot and not to whatever hotspot comes first.
                const auto p = puntoDePulsar(zonas, i);
                return escena(p->x, p->y);
            }
        // When no hotspot has the name, the result is (0, 0), the window's top-left corner. That
        // is outside Image1, which starts at (8, 8), so any press made there misses the scene.
        qWarning("no hotspot %s", nombre);
        return {};
    }

  private slots:
    // QtTest calls init before and cleanup after every test function, so no test sees another's
    // clicks or state.
    void init() { empezar(); }
    void cleanup() { terminar(); }

    void ventana() {
        QCOMPARE(juego->objectName(), QStringLiteral("Juego"));
        QCOMPARE(juego->windowTitle(), QStringLiteral("El tío Brunzo"));
        QCOMPARE(juego->size(), QSize(767, 509));
        // The literal size and the layout's pixel size are both checked, so a change to either the
        // layout table or its conversion shows up.
        QCOMPARE(juego->size(), enPixeles(disposicion::juego).size());
        // Differing minimum and maximum sizes mean the window can be resized, which fondo relies
        // on.
        QVERIFY(juego->minimumSize() != juego->maximumSize());
        QVERIFY(!juego->windowIcon().isNull());
        QCOMPARE(juego->focusWidget(), hijo(juego, "objetos"));
        // The chain starts and ends at objetos, so the check also proves that Tab wraps from
        // Image1 back to the start. Twelve names give eleven pair checks.
        const char* orden[] = {"objetos",   "Mirar",    "coger",    "usar",
                               "abrir",     "hablar",   "Command1", "Command6",
                               "resultado", "Command2", "Image1",   "objetos"};
        for (std::size_t i = 0; i + 1 < std::size(orden); ++i)
            QCOMPARE(siguienteConTab(hijo(juego, orden[i])), hijo(juego, orden[i + 1]));
    }

    // Every control at load where the layout puts it, in one pass; the images without stretch
    // take their picture's size, and the sprite stands where the game starts.
    void controles() {
        // A null texto skips the text check. An empty texto requires the text to be empty at load.
        const struct {
            const char* nombre;
            const char* clase;
            const char* texto;
            bool visible;
        } filas[] = {
            {"Command2", "QPushButton", "Salir", true},
            {"resultado", "QListWidget", nullptr, true},
            {"Command6", "QPushButton", "Menú", true},
            {"Command1", "QPushButton", "Limpiar", true},
            {"hablar", "QPushButton", "Hablar", true},
            {"abrir", "QPushButton", "Ir a", true},
            {"usar", "QPushButton", "Usar", true},
            {"coger", "QPushButton", "Coger", true},
            {"Mirar", "QPushButton", "Mirar", true},
            {"objetos", "QListWidget", nullptr, true},
            {"Marcas", "brunzo::Marcas", nullptr, true},
            {"Vendedor", "brunzo::Imagen", nullptr, false},
            {"Tendero", "brunzo::Imagen", nullptr, false},
            {"Negro", "brunzo::Imagen", nullptr, false},
            {"Morgaz", "brunzo::Imagen", nullptr, false},
            {"Image3", "brunzo::Imagen", nullptr, true},
            {"OtroTio", "brunzo::Imagen", nullptr, false},
            {"Label3", "QLabel", nullptr, true},
            {"Perro", "brunzo::Imagen", nullptr, false},
            {"Image2", "brunzo::Imagen", nullptr, true},
            {"Label2", "QLabel", nullptr, true},
            {"acciones", "QLabel", "", true},
            {"muestra", "QLabel", "", true},
            {"Image1", "brunzo::Imagen", nullptr, true},
            {"Avisos", "brunzo::Avisos", nullptr, true},
        };
        // Together with the lookup by name below, the equal counts mean every entry in the layout
        // gets checked, provided its names are unique.
        QCOMPARE(std::size(filas), std::size(disposicion::controlesJuego));
        for (const auto& f : filas) {
            const disposicion::Sitio& s = disposicion::sitio(disposicion::controlesJuego, f.nombre);
            QRect twips(s.left, s.top, s.width, s.height);
            // The sprite's place comes from where the game starts, not from the layout. Both 6075
            // and 6080 divide by 15 to pixel 405, and 1815 and 1820 both divide to 121, so the
            // pixel geometry matches the start position of Prota1.
            if (s.nombre == "Image3")
                twips = {6075, 1815, 900, 1950}; // Prota1 at 6080, 1820
            QWidget* w = hijo(juego, f.nombre);
            QVERIFY2(w, f.nombre);
            QVERIFY2(w->inherits(f.clase), f.nombre);
            QCOMPARE(w->parentWidget(), juego);
            // Each twip value is truncated to whole pixels. For example, a width of 900 twips
            // becomes 60 pixels.
            QCOMPARE(w->geometry(), QRect(twips.x() / 15, twips.y() / 15, twips.width() / 15,
                                          twips.height() / 15));
            // isVisible is true only for controls shown on the visible window, so the characters
            // not in scene 1 are expected hidden at load.
            QCOMPARE(w->isVisible(), f.visible);
            if (f.texto)
                QCOMPARE(w->property("text").toString(), QString::fromUtf8(f.texto));
            // Labels, the marks and the two images that only show a picture need no accessible
            // name. Every other control must have one.
            const bool interactivo = !w->inherits("QLabel") && !w->inherits("brunzo::Marcas") &&
                                     w->objectName() != QLatin1String("Image2") &&
                                     w->objectName() != QLatin1String("Image3");
            if (interactivo)
                QVERIFY2(!w->accessibleName().isEmpty(), f.nombre);
        }
        // Two places by their pixels, as the player sees them.
        QCOMPARE(hijo(juego, "Image1")->geometry(), QRect(8, 8, 605, 277));
        QCOMPARE(hijo(juego, "Command2")->geometry(), QRect(664, 296, 33, 57));
    }

    // Bottom to top; buttons and lists above every label and image.
    void apilado() {
        QStringList orden;
        // For widgets, the order of children() is their stacking order with the bottom first, so
        // raising a control moves it to the end of this list. Children that are not widgets are
        // skipped.
        for (QObject* o : juego->children())
            if (o->isWidgetType())
                orden << o->objectName();
        QStringList esperado;
        for (const disposicion::Sitio& s : disposicion::controlesJuego)
            esperado << QString::fromLatin1(s.nombre.data(),
                                            static_cast<qsizetype>(s.nombre.size()));
        QCOMPARE(orden, esperado);
    }

    void fondo() {
        const QImage tela = juego->pixmap(Dibujo::Tela).toImage();
        QImage vista = juego->grab().toImage();
        // The background picture is drawn unscaled from the window's top-left corner. That is why
        // the same coordinates are compared in the grab and in the picture.
        QCOMPARE(vista.pixel(3, 3), tela.pixel(3, 3));
        QCOMPARE(vista.pixel(760, 300), tela.pixel(760, 300));
        QWidget* image1 = hijo(juego, "Image1");
        const QRect antes = image1->geometry();
        // After the window grows past the picture, points inside the picture still show it and the
        // points checked beyond it are black.
        juego->resize(1100, 1050);
        vista = juego->grab().toImage();
        QCOMPARE(vista.pixel(990, 990), tela.pixel(990, 990));
        QCOMPARE(QColor(vista.pixel(1050, 1020)), QColor(Qt::black));
        QCOMPARE(QColor(vista.pixel(20, 1040)), QColor(Qt::black));
        // Controls keep their layout geometry when the window is resized; nothing stretches.
        QCOMPARE(image1->geometry(), antes);
        QCOMPARE(hijo(juego, "Command2")->geometry(),
                 enPixeles(disposicion::sitio(disposicion::controlesJuego, "Command2")));
    }

    void cargaUnaVez() {
        const Estado& p = partida().estado();
        QCOMPARE(p.pantalla, Entero(1));
        QCOMPARE(p.verbo, Entero(0));
        QCOMPARE(p.permitirCon, Entero(-1));
        QCOMPARE(lista("objetos")->count(), 1);
        QCOMPARE(lista("objetos")->item(0)->text(), QStringLiteral("5 Centimos"));
        // A current row of -1 means no entry is highlighted at load.
        QCOMPARE(lista("objetos")->currentRow(), -1);
        QCOMPARE(lista("resultado")->count(), 0);
        auto* image1 = hijo<Imagen>(juego, "Image1");
        auto* image3 = hijo<Imagen>(juego, "Image3");
        // Equal cache keys mean the widget shows the same pixmap the window holds for that
        // drawing, not a separately loaded copy.
        QCOMPARE(image1->dibujo().cacheKey(), juego->pixmap(Dibujo::Uno).cacheKey());
        QCOMPARE(image3->dibujo().cacheKey(), juego->pixmap(Dibujo::Prota1).cacheKey());
        // The scene picture's size, independent of device pixel ratio, matches Image1's 605 by 277
        // pixels exactly.
        QCOMPARE(juego->pixmap(Dibujo::Uno).deviceIndependentSize(), QSizeF(605, 277));
        // This walks the Dibujo values from Uno to Tela as consecutive integers. Only the three
        // pictures used by other windows are expected to be null here.
        for (int d = static_cast<int>(Dibujo::Uno); d <= static_cast<int>(Dibujo::Tela); ++d) {
            const auto dibujo = static_cast<Dibujo>(d);
            const bool deOtraVentana =
                dibujo == Dibujo::Portada || dibujo == Dibujo::Despedida || dibujo == Dibujo::Icono;
            QCOMPARE(juego->pixmap(dibujo).isNull(), deOtraVentana);
        }
    }

    // Each row's tag is also the object name of its verb button, which verbos presses through
    // currentDataTag. The second column is the expected verbo value, which is 2 only for Usar
    // because its sentence takes a second object.
    void verbos_data() {
        QTest::addColumn<QString>("prefijo");
        QTest::addColumn<int>("objetos");
        QTest::newRow("Mirar") << "Mirar " << 1;
        QTest::newRow("coger") << "Coger " << 1;
        QTest::newRow("usar") << "Usar " << 2;
        QTest::newRow("abrir") << "Ir a " << 1;
        QTest::newRow("hablar") << "Hablar con " << 1;
    }
    void verbos() {
        QFETCH(QString, prefijo);
        QFETCH(int, objetos);
        // The results list is filled first, so the final count check proves that choosing a verb
        // clears the earlier answer.
        clic(hijo(juego, "Mirar"));
        clic(juego, entrada(lista("objetos"), 0)); // "MIRAR 5 CENTIMOS" answers
        QVERIFY(lista("resultado")->count() > 0);
        clic(hijo(juego, QTest::currentDataTag()));
        QCOMPARE(texto("acciones"), prefijo);
        QCOMPARE(partida().estado().verbo, Entero(objetos));
        QCOMPARE(lista("resultado")->count(), 0);
    }

    void limpiar() {
        clic(hijo(juego, "Mirar"));
        clic(juego, entrada(lista("objetos"), 0));
        clic(hijo(juego, "usar"));
        clic(juego, entrada(lista("objetos"), 0));
        QCOMPARE(texto("acciones"), QStringLiteral("Usar 5 Centimos con "));
        clic(hijo(juego, "Command1"));
        // Command1 empties both the sentence and the answers.
        QCOMPARE(texto("acciones"), QString());
        QCOMPARE(lista("resultado")->count(), 0);
        // With no verb chosen, a click on an inventory entry adds nothing to the sentence.
        clic(juego, entrada(lista("objetos"), 0));
        QCOMPARE(texto("acciones"), QString());
        clic(hijo(juego, "Command1")); // nothing to clear: nothing changes
        QCOMPARE(texto("acciones"), QString());
        QCOMPARE(lista("objetos")->count(), 1);
    }

    void ratonSobreEscena() {
        mover(juego, escena(1020, 525));
        QCOMPARE(texto("muestra"), QStringLiteral("Farola"));
        mover(juego, escena(4000, 600));
        QCOMPARE(texto("muestra"), QString());
        clic(hijo(juego, "Mirar"));
        // A press with Mirar both completes the sentence with the hotspot under it and sets the
        // walk target to the press's x in twips. Here 1500 twips is exactly 100 pixels, so
        // truncation loses nothing.
        clic(juego, escena(1500, 2000));
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar Farola"));
        QCOMPARE(partida().estado().destinoX, Entero(1500));
        QVERIFY(lista("resultado")->count() > 0);
    }

    // Where the sprite covers the scene area it takes the mouse and does nothing with it.
    void sprite() {
        QWidget* image3 = hijo(juego, "Image3");
        const QPoint sobre = enVentana(image3, {30, 20});
        // childAt returns the sprite, so at this point it lies over Image1 and receives the mouse
        // events.
        QCOMPARE(juego->childAt(sobre), image3);
        QVERIFY(hijo(juego, "Image1")->geometry().contains(sobre));
        mover(juego, escena(1500, 2000));
        QCOMPARE(texto("muestra"), QStringLiteral("Farola"));
        clic(hijo(juego, "Mirar"));
        mover(juego, sobre);
        // Hovering the sprite leaves the name from the last hotspot standing rather than clearing
        // it.
        QCOMPARE(texto("muestra"), QStringLiteral("Farola"));
        const Entero destino = partida().estado().destinoX;
        // A press on the sprite leaves the sentence at its verb, keeps the walk target and starts
        // no walk timer.
        clic(juego, sobre);
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
        QCOMPARE(partida().estado().verbo, Entero(1));
        QCOMPARE(partida().estado().destinoX, destino);
        QVERIFY(!partida().estado().reloj.activo(Temporizador::Timer1));
    }

    // A hidden character takes nothing: the press reaches the scene area below it.
    void personajeOculto() {
        QWidget* perro = hijo(juego, "Perro");
        QVERIFY(!perro->isVisible());
        const QPoint donde = perro->geometry().topLeft() + QPoint(10, 10);
        mover(juego, donde);
        QCOMPARE(texto("muestra"), QString());
        // The press reaches Image1 and starts a walk to the press's scene x. For example, window x
        // 108 gives (108 − 8) × 15 = 1500 twips, since Image1 starts at pixel 8.
        clic(juego, donde);
        QVERIFY(partida().estado().reloj.activo(Temporizador::Timer1));
        QCOMPARE(partida().estado().destinoX, Entero((donde.x() - 8) * 15));
    }

    void personajeVisible() {
        // Opening scene 2 shows the dog and switches Image1 to the second scene's picture.
        abrir(enEscena(2));
        auto* perro = hijo<Imagen>(juego, "Perro");
        QVERIFY(perro->isVisible());
        QCOMPARE(perro->dibujo().cacheKey(), juego->pixmap(Dibujo::Chucho1).cacheKey());
        QCOMPARE(perro->size(), QSize(56, 56));
        QCOMPARE(hijo<Imagen>(juego, "Image1")->dibujo().cacheKey(),
                 juego->pixmap(Dibujo::Dos).cacheKey());
        const QPoint donde = enVentana(perro, {50, 50});
        mover(juego, donde);
        QCOMPARE(texto("muestra"), QStringLiteral("Chucho Asqueroso"));
        clic(hijo(juego, "usar"));
        clic(juego, donde);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Chucho Asqueroso con "));
        // The expected walk target for the dog is 5400 twips, and the walk timer is running.
        QCOMPARE(partida().estado().destinoX, Entero(5400));
        QVERIFY(partida().estado().reloj.activo(Temporizador::Timer1));
        // Moving on to a button leaves the name standing.
        mover(juego, enVentana(hijo(juego, "Mirar")));
        QCOMPARE(texto("muestra"), QStringLiteral("Chucho Asqueroso"));
        // The dog's pose follows the core's timer.
        juego->avanzarReloj(10000);
        QCOMPARE(perro->dibujo().cacheKey(), juego->pixmap(Dibujo::Chucho2).cacheKey());
    }

    // One completion per mouse click, also on the selected entry, and one per arrow key.
    void inventario_data() {
        QTest::addColumn<int>("caso");
        QTest::addColumn<QString>("frase");
        // caso selects the branch in inventario, not the row order, which is why case 6 is listed
        // after case 7.
        QTest::newRow("clic en otra entrada") << 0 << "Usar Vaso con ";
        QTest::newRow("clic en la entrada elegida") << 1 << "Usar 5 Centimos con ";
        QTest::newRow("dos clics, dos objetos") << 2 << "Usar Vaso con Vaso";
        QTest::newRow("el foco no pulsa") << 3 << "Usar ";
        // The arrows only highlight (with none, from the end, where the newest item is); Enter
        // or Space chooses.
        QTest::newRow("flecha abajo") << 4 << "Usar ";
        QTest::newRow("abajo e Intro") << 5 << "Usar Vaso con ";
        // Down highlights Vaso and Space chooses it; Up highlights 5 Centimos and Return chooses
        // that.
        QTest::newRow("abajo, Espacio, arriba, Intro") << 7 << "Usar Vaso con 5 Centimos";
        QTest::newRow("clic con el botón derecho") << 6 << "Usar Vaso con ";
    }
    void inventario() {
        QFETCH(int, caso);
        QFETCH(QString, frase);
        abrir(enEscena(1, {"5 Centimos", "Vaso"}));
        QListWidget* objetos = lista("objetos");
        // Selecting row 0 before any verb is chosen makes the later press land on the entry that
        // is already current. This shows that such a press still counts.
        if (caso == 1) {
            clic(juego, entrada(objetos, 0)); // selected with no sentence open: nothing
            QCOMPARE(objetos->currentRow(), 0);
            QCOMPARE(texto("acciones"), QString());
        }
        clic(hijo(juego, "usar"));
        switch (caso) {
        case 0: clic(juego, entrada(objetos, 1)); break;
        case 1: clic(juego, entrada(objetos, 0)); break;
        case 2:
            clic(juego, entrada(objetos, 1));
            // Each press counts, so two presses on the same entry fill both objects of Usar.
            clic(juego, entrada(objetos, 1));
            break;
        case 3: objetos->setFocus(); break;
        case 4:
            objetos->setFocus();
            // The key goes to the window handle and is delivered to the focused widget, the
            // inventory list.
            QTest::keyClick(juego->windowHandle(), Qt::Key_Down);
            break;
        case 5:
            objetos->setFocus();
            QTest::keyClick(juego->windowHandle(), Qt::Key_Down);
            QTest::keyClick(juego->windowHandle(), Qt::Key_Return);
            break;
        case 6: clic(juego, entrada(objetos, 1), Qt::RightButton); break;
        case 7:
            objetos->setFocus();
            for (Qt::Key k : {Qt::Key_Down, Qt::Key_Space, Qt::Key_Up, Qt::Key_Return})
                QTest::keyClick(juego->windowHandle(), k);
            break;
        }
        QCOMPARE(texto("acciones"), frase);
    }

    // Items come and go without a click on the list, and the highlighted entry stays on its
    // item while it is there.
    void inventarioCambia() {
        abrir(enEscena(2, {"5 Centimos", "Vaso"}));
        QListWidget* objetos = lista("objetos");
        // With no verb chosen, the press only makes Vaso the current entry.
        clic(juego, entrada(objetos, 1));
        QCOMPARE(objetos->currentItem()->text(), QStringLiteral("Vaso"));
        clic(hijo(juego, "Mirar"));
        // New items are appended, and the highlight stays on Vaso rather than on its old row
        // number.
        clic(juego, zona("Contenedor")); // a screwdriver turns up
        QCOMPARE(filas(juego, "objetos"), (QStringList{"5 Centimos", "Vaso", "Destornillador"}));
        QCOMPARE(objetos->currentItem()->text(), QStringLiteral("Vaso"));
        // The clock is moved on before the dog is used.
        juego->avanzarReloj(10000); // the dog at work
        clic(hijo(juego, "usar"));
        clic(juego, entrada(objetos, 1));
        // This press goes straight to the dog widget, not through the scene. Vaso is removed and
        // Vaso Meao is appended, so no entry stays current.
        clic(hijo(juego, "Perro")); // the glass goes, a full one comes
        QCOMPARE(filas(juego, "objetos"),
                 (QStringList{"5 Centimos", "Destornillador", "Vaso Meao"}));
        QCOMPARE(objetos->currentRow(), -1);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con Chucho Asqueroso"));
    }

    void respuestasUnaPorLinea() {
        abrir(enEscena(6));
        clic(hijo(juego, "Mirar"));
        clic(juego, zona("Escrito"));
        QListWidget* resultado = lista("resultado");
        // Each line of the answer becomes its own list entry, in the order the state holds them.
        QCOMPARE(resultado->count(), 3);
        QCOMPARE(resultado->item(0)->text(), QStringLiteral("Aquí hay escrito algo:"));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(
                resultado->item(i)->text(),
                QString::fromStdString(partida().estado().resultado[static_cast<std::size_t>(i)]));
    }

    // A sale beyond 16 bits ends the click's handling as an error, not a wrap, and the game
    // window goes on.
    void desbordamiento() {
        Estado e = enEscena(5, {"Entrada"});
        // 32767 is the largest signed 16-bit value, so one more sale would overflow.
        e.ventas = 32767;
        abrir(e);
        clic(hijo(juego, "usar"));
        clic(juego, entrada(lista("objetos"), 0));
        clic(hijo(juego, "Negro"));
        QCOMPARE(partida().estado().ventas, Entero(32767));
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Entrada con Negro"));
        // The walk timer started by the press is still running even though the rest of the
        // handling stopped.
        QVERIFY(partida().estado().reloj.activo(
            Temporizador::Timer1)); // the walk was already on its way
        // A new verb still works after the error, so the window goes on responding.
        clic(hijo(juego, "Mirar"));
        QCOMPARE(texto("acciones"), QStringLiteral("Mirar "));
    }

    // F2 answers with a hint, plainer each time at the same point, and changes nothing else; once
    // the story moves on, the hints start again from a nudge about the next step.
    void pista() {
        abrir(enEscena(2));
        clic(hijo(juego, "Mirar"));
        const QString frase = texto("acciones");
        const QStringList objetos = filas(juego, "objetos");
        // The hint text is built from its data and size, so no terminating null is needed.
        const auto linea = [](Pendiente paso, int nivel) {
            return QString::fromUtf8(consejo(paso).niveles[static_cast<std::size_t>(nivel)].data(),
                                     static_cast<qsizetype>(
                                         consejo(paso).niveles[static_cast<std::size_t>(nivel)].size()));
        };
        // The fourth press repeats level 2, so the plainest hint stays once it has been reached.
        for (int nivel : {0, 1, 2, 2}) {
            QTest::keyClick(juego->windowHandle(), Qt::Key_F2);
            // Each press replaces the answers with a single hint line. The sentence, the inventory
            // and the scene stay as they were.
            QCOMPARE(filas(juego, "resultado"), QStringList{linea(Pendiente::Destornillador, nivel)});
            QCOMPARE(texto("acciones"), frase);
            QCOMPARE(filas(juego, "objetos"), objetos);
            QCOMPARE(partida().estado().pantalla, Entero(2));
        }
        // The sentence is still "Mirar " because F2 did not change it, so this press looks at the
        // container.
        clic(juego, zona("Contenedor")); // "Mirar Contenedor": the screwdriver
        QVERIFY(filas(juego, "objetos").size() > objetos.size());
        QTest::keyClick(juego->windowHandle(), Qt::Key_F2);
        // Finding the screwdriver moves the pending step on to Vaso and restarts the hint at level
        // 0.
        QCOMPARE(filas(juego, "resultado"), QStringList{linea(Pendiente::Vaso, 0)});
    }

    // Over what can be named the pointer points; over bare scene it is the arrow.
    void puntero() {
        const auto forma = [this](QPoint donde) {
            mover(juego, donde);
            // The cursor is read from whichever widget is on top at the point, so over the dog it
            // is the dog's cursor that counts.
            return juego->childAt(donde)->cursor().shape();
        };
        QCOMPARE(forma(escena(1020, 525)), Qt::PointingHandCursor); // the lamp post
        QCOMPARE(forma(escena(4000, 600)), Qt::ArrowCursor);
        // Going back to the lamp post shows that the shape changes in both directions.
        QCOMPARE(forma(escena(1020, 525)), Qt::PointingHandCursor);
        abrir(enEscena(2));
        QCOMPARE(forma(enVentana(hijo(juego, "Perro"), {50, 50})), Qt::PointingHandCursor);
    }

    // Driven by real time, the pump is armed only while a core timer runs.
    void bomba() {
        // This window runs on real time rather than the fixture's hand-moved clock.
        Juego real(nullptr, pintados(), Ajustes{});
        real.show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        // Pointing juego at this window makes the fixture helpers, such as zona, read this
        // window's state.
        juego = &real;
        QVERIFY(!real.partida().estado().reloj.algunoActivo());
        QVERIFY(!real.bombaArmada());
        // (300, 60) is inside Image1, which spans pixels 8 to 612 across and 8 to 284 down. A
        // press there on bare scene starts a walk.
        clic(&real, {300, 60});
        QVERIFY(real.partida().estado().reloj.activo(Temporizador::Timer1));
        QVERIFY(real.bombaArmada());
        clic(hijo(&real, "Command6"));
        QVERIFY(real.bombaArmada()); // hidden behind the title, the game goes on
        real.show();
        QVERIFY(QTest::qWaitForWindowExposed(&real));
        clic(hijo(&real, "abrir"));
        clic(&real, zona("Callejon")); // stops the walk, starts the dog
        QCOMPARE(real.partida().estado().pantalla, Entero(2));
        QVERIFY(!real.partida().estado().reloj.activo(Temporizador::Timer1));
        // The pump stays armed on the dog's timer alone once the walk has stopped.
        QVERIFY(real.bombaArmada());
        clic(hijo(&real, "abrir"));
        clic(&real, zona("Ciudad")); // back where nothing moves by itself
        QCOMPARE(real.partida().estado().pantalla, Entero(1));
        QVERIFY(!real.partida().estado().reloj.algunoActivo());
        QVERIFY(!real.bombaArmada());
        // The reset keeps juego from pointing at the local window after it is destroyed at the end
        // of the function.
        juego = nullptr;
    }
};

// QTEST_MAIN supplies main, which runs every private slot. The moc include is needed because a
// Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(TestJuego)
#include "test_juego.moc"
