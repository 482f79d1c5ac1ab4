// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The whole game played by clicks, from the title window's "Jugar" to the end window's "Fin":
// verb buttons, inventory entries (and one arrow key), things of the scene and the characters,
// each click sent through the top-level window, with time driven by hand so the dog pees when
// we want. On the way, the refusals a player meets first.
#include "Ventanas.h"

#include "estado/Dibujo.h"
#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Nombres.h"
#include "guion/Personajes.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/YasTa.h"

#include <QLabel>
#include <QListWidget>

#include <cmath>
#include <optional>

using namespace brunzo;
using namespace prueba;

namespace {

QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

const char* nombreDeImagen(Personaje pj) {
    return disposicion::imagenesDePersonajes[static_cast<std::size_t>(pj)].data();
}

// The reply lines of a script entry (the `vez`-th entry with that key), to compare with the list.
QStringList delGuion(int pantalla, const std::string& clave, int vez = 0) {
    QStringList r;
    const Tabla& tabla = pantalla ? guionEscena(pantalla) : guionTodas();
    for (const Entrada& e : tabla)
        if (e.clave == clave && vez-- == 0)
            for (const Accion& a : e.acciones)
                if (a.tipo == Accion::Tipo::Linea)
                    r << QString::fromStdString(a.texto);
    return r;
}

} // namespace

class TestPartidaCompleta : public QObject {
    Q_OBJECT
    std::unique_ptr<Programa> programa;
    Primero* primero = nullptr;
    Juego* juego = nullptr;

    const Estado& e() { return juego->partida().estado(); }
    Imagen* imagen(const char* nombre) { return hijo<Imagen>(juego, nombre); }
    Imagen* imagen(Personaje pj) { return imagen(nombreDeImagen(pj)); }
    QString etiqueta(const char* nombre) { return hijo<QLabel>(juego, nombre)->text(); }
    QString acciones() { return etiqueta("acciones"); }
    QStringList lista(const char* nombre) { return filas(juego, nombre); }
    QStringList respuestas() { return lista("resultado"); }
    QStringList inventario() { return lista("objetos"); }
    bool ensena(Imagen* i, Dibujo d) {
        return i->dibujo().cacheKey() == juego->pixmap(d).cacheKey();
    }

    // --- clicks, all through the game window ---

    bool pulsarVerbo(const char* boton) {
        clic(hijo(juego, boton));
        return !acciones().isEmpty() && respuestas().isEmpty();
    }

    bool pulsarObjeto(const QString& nombre) {
        auto* objetos = hijo<QListWidget>(juego, "objetos");
        const auto hallados = objetos->findItems(nombre, Qt::MatchExactly);
        if (hallados.size() != 1) {
            qWarning("%s is not in the inventory", qPrintable(nombre));
            return false;
        }
        clic(juego, entrada(objetos, objetos->row(hallados.first())));
        return true;
    }

    // Lets the walk that a click started run to its end; the sprite then stands where the game
    // says, on a standing frame.
    bool esperarPaseo() {
        for (int i = 0; i < 2000 && e().reloj.activo(Temporizador::Timer1); ++i)
            juego->avanzarReloj(PeriodoAndar);
        Imagen* sprite = imagen("Image3");
        const QPoint donde(static_cast<int>(std::lround(e().prota.left / TwipsPorPixel)),
                           static_cast<int>(std::lround(e().prota.top / TwipsPorPixel)));
        const bool quieto = ensena(sprite, Dibujo::Prota1) || ensena(sprite, Dibujo::Prota3);
        if (e().reloj.activo(Temporizador::Timer1) || sprite->pos() != donde || !quieto) {
            qWarning("the walk did not end standing at the game's place");
            return false;
        }
        return true;
    }

    // Where to click in the window to name `nombre` in the current scene: the rules' press point
    // of its hotspot or, when the protagonist or a character stands over it, the nearest pixel of
    // the hotspot that still names it and that nothing covers.
    std::optional<QPoint> puntoDeZona(const QString& nombre) {
        const auto zonas = zonasEscena(e().pantalla);
        std::size_t i = zonas.size();
        for (std::size_t k = 0; k < zonas.size(); ++k)
            if (texto(zonas[k].nombre) == nombre)
                i = k;
        if (i == zonas.size())
            return std::nullopt;
        const std::optional<Punto> pulsar = puntoDePulsar(zonas, i);
        if (!pulsar)
            return std::nullopt;
        Imagen* escena = imagen("Image1");
        const QPoint centro(pulsar->x / TwipsPorPixel, pulsar->y / TwipsPorPixel);
        if (juego->childAt(escena->mapTo(juego, centro)) == escena)
            return escena->mapTo(juego, centro);
        const Zona& z = zonas[i];
        std::optional<QPoint> mejor;
        for (int x = static_cast<int>(std::ceil(z.x1 / TwipsPorPixel)); x * TwipsPorPixel <= z.x2;
             ++x)
            for (int y = static_cast<int>(std::ceil(z.y1 / TwipsPorPixel));
                 y * TwipsPorPixel <= z.y2; ++y) {
                const QPoint q(x, y);
                if (zonaEn(zonas, static_cast<float>(x * TwipsPorPixel),
                           static_cast<float>(y * TwipsPorPixel)) != &z ||
                    juego->childAt(escena->mapTo(juego, q)) != escena)
                    continue;
                if (!mejor || (q - centro).manhattanLength() < (*mejor - centro).manhattanLength())
                    mejor = q;
            }
        if (!mejor)
            return std::nullopt;
        return escena->mapTo(juego, *mejor);
    }

    // Points at the hotspot (the name shows under the pointer), presses it, lets him walk there.
    // Without pointing first, the press alone names it.
    bool pulsarZona(const QString& nombre, bool apuntar = true) {
        const auto punto = puntoDeZona(nombre);
        if (!punto) {
            qWarning("no free point of %s in scene %d", qPrintable(nombre), int(e().pantalla));
            return false;
        }
        if (apuntar) {
            mover(juego, *punto);
            if (etiqueta("muestra") != nombre) {
                qWarning("muestra shows '%s', not %s", qPrintable(etiqueta("muestra")),
                         qPrintable(nombre));
                return false;
            }
        }
        clic(juego, *punto);
        return esperarPaseo();
    }

    // A press on the scene where no hotspot is: with no sentence open, he only walks there.
    bool andarA(int x, int y) {
        if (zonaEn(zonasEscena(e().pantalla), static_cast<float>(x), static_cast<float>(y))) {
            qWarning("%d,%d names a hotspot", x, y);
            return false;
        }
        Imagen* escena = imagen("Image1");
        const QPoint punto = escena->mapTo(juego, QPoint(x / TwipsPorPixel, y / TwipsPorPixel));
        if (juego->childAt(punto) != escena) {
            qWarning("%d,%d is covered", x, y);
            return false;
        }
        const QString antes = acciones();
        clic(juego, punto);
        return esperarPaseo() && acciones() == antes;
    }

    bool irA(const QString& zona) { return pulsarVerbo("abrir") && pulsarZona(zona); }

    // The middle of a character's image, or the point of it nearest the middle that nothing covers.
    bool pulsarPersonaje(Personaje pj) {
        Imagen* i = imagen(pj);
        if (!i->isVisible()) {
            qWarning("%s is not shown", nombreDeImagen(pj));
            return false;
        }
        std::optional<QPoint> mejor;
        const QPoint centro = i->rect().center();
        for (int x = 0; x < i->width(); ++x)
            for (int y = 0; y < i->height(); ++y)
                if (juego->childAt(i->mapTo(juego, QPoint(x, y))) == i &&
                    (!mejor || (QPoint(x, y) - centro).manhattanLength() <
                                   (*mejor - centro).manhattanLength()))
                    mejor = QPoint(x, y);
        if (!mejor) {
            const QWidget* encima = juego->childAt(i->mapTo(juego, centro));
            qWarning("%s at %d,%d is covered by %s", nombreDeImagen(pj), i->x(), i->y(),
                     encima ? qPrintable(encima->objectName()) : "nothing");
            return false;
        }
        const QPoint punto = i->mapTo(juego, *mejor);
        mover(juego, punto);
        if (etiqueta("muestra") != texto(fichaPersonaje(pj).nombre)) {
            qWarning("muestra shows '%s' over %s", qPrintable(etiqueta("muestra")),
                     nombreDeImagen(pj));
            return false;
        }
        clic(juego, punto);
        return esperarPaseo();
    }

    // --- what the player sees of a scene ---

    // The scene shown: its very picture in the scene area and only its own characters.
    bool muestraEscena(int n) {
        bool bien = e().pantalla == n && ensena(imagen("Image1"), fondoDeEscena(n));
        for (const FichaPersonaje& f : personajes())
            bien = bien && imagen(f.personaje)->isVisible() == escena(n)->muestra(f.personaje);
        if (!bien)
            qWarning("not showing scene %d (pantalla %d)", n, int(e().pantalla));
        return bien;
    }

    // Just arrived: the scene, where the sprite stands and how, and no walk going on.
    bool llegada(int n, int left, int top, Dibujo marco) {
        Imagen* sprite = imagen("Image3");
        return muestraEscena(n) &&
               sprite->pos() ==
                   QPoint(static_cast<int>(std::lround(left / double(TwipsPorPixel))),
                          static_cast<int>(std::lround(top / double(TwipsPorPixel)))) &&
               ensena(sprite, marco) && !e().reloj.activo(Temporizador::Timer1);
    }

  private slots:
    void init() {
        programa = arrancar();
        primero = programa->primero();
        QVERIFY(primero->isVisible());
        juego = jugar(*programa);
        QVERIFY(juego && juego->isVisible());
        QVERIFY(!primero->isVisible());
    }
    void cleanup() { programa.reset(); }

    void deLaCalleALosCalzoncillos() {
        QVERIFY(llegada(1, 6080, 1820, Dibujo::Prota1));
        QCOMPARE(inventario(), QStringList{"5 Centimos"});

        // The street: the coin and the lamp post looked at; the lamp post by a press alone.
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarObjeto("5 Centimos"));
        QCOMPARE(acciones(), QStringLiteral("Mirar 5 Centimos"));
        QCOMPARE(respuestas(), QStringList{"Es todo el dinero que tengo para pasar el mes..."});
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarZona("Farola", false));
        QCOMPARE(acciones(), QStringLiteral("Mirar Farola"));
        QCOMPARE(respuestas(), QStringList{"Esta farola está muy doblada..."});

        // Into the alley. The dog stands there.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Callejon"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Callejon"));
        QVERIFY(llegada(2, 840, 2020, Dibujo::Prota1));
        QVERIFY(ensena(imagen(Personaje::Perro), Dibujo::Chucho1));
        QVERIFY(respuestas().isEmpty());

        // The container: a screwdriver, then a plastic glass.
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarZona("Contenedor"));
        QCOMPARE(acciones(), QStringLiteral("Mirar Contenedor"));
        QCOMPARE(respuestas(), delGuion(2, "MIRAR CONTENEDOR"));
        QCOMPARE(respuestas().size(), 1);
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador"}));
        QVERIFY(pulsarVerbo("coger"));
        QVERIFY(pulsarZona("Contenedor"));
        QCOMPARE(acciones(), QStringLiteral("Coger Contenedor"));
        QCOMPARE(respuestas().size(), 2);
        QCOMPARE(respuestas().last(), QStringLiteral("Bien, más vale algo que nada."));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Vaso"}));

        // One arrow key in the inventory: from the entry chosen last, down to the next one, which
        // Enter then chooses.
        QVERIFY(pulsarVerbo("Mirar"));
        auto* objetos = hijo<QListWidget>(juego, "objetos");
        QCOMPARE(objetos->currentRow(), 0);
        objetos->setFocus();
        QTest::keyClick(juego->windowHandle(), Qt::Key_Down);
        QCOMPARE(acciones(), QStringLiteral("Mirar "));
        QTest::keyClick(juego->windowHandle(), Qt::Key_Return);
        QCOMPARE(acciones(), QStringLiteral("Mirar Destornillador"));
        QCOMPARE(respuestas().size(), 1);

        // The glass held under the dog while it only stands there: a refusal, and he walks to
        // the dog all the same.
        for (int t = 0; t < 12000 && !ensena(imagen(Personaje::Perro), Dibujo::Chucho1); t += 100)
            juego->avanzarReloj(100);
        QVERIFY(ensena(imagen(Personaje::Perro), Dibujo::Chucho1));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Vaso"));
        QVERIFY(pulsarPersonaje(Personaje::Perro));
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso con Chucho Asqueroso"));
        QCOMPARE(respuestas(), QStringList{"Ahora no está meando..."});
        QCOMPARE(e().destinoX, Entero(5400));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Vaso"}));

        // Out of the dog's way, wait for its second pose, then hold the glass under it.
        QVERIFY(andarA(4000, 3900));
        for (int t = 0; t < 12000 && !ensena(imagen(Personaje::Perro), Dibujo::Chucho2); t += 100)
            juego->avanzarReloj(100);
        QVERIFY(ensena(imagen(Personaje::Perro), Dibujo::Chucho2));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Vaso"));
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso con "));
        QVERIFY(pulsarPersonaje(Personaje::Perro));
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso con Chucho Asqueroso"));
        QCOMPARE(respuestas(), delGuion(2, "USAR VASO CON CHUCHO ASQUEROSO"));
        QCOMPARE(respuestas().size(), 1);
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Vaso Meao"}));

        // Back to the street for a screw from the lamp post, and into the alley again.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Ciudad"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Ciudad"));
        QVERIFY(llegada(1, 6080, 1820, Dibujo::Prota3));
        QVERIFY(respuestas().isEmpty());
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Destornillador"));
        QVERIFY(pulsarZona("Farola"));
        QCOMPARE(acciones(), QStringLiteral("Usar Destornillador con Farola"));
        QCOMPARE(respuestas(), delGuion(1, "USAR DESTORNILLADOR CON FAROLA", 1));
        QCOMPARE(respuestas().size(), 1);
        QCOMPARE(inventario(),
                 (QStringList{"5 Centimos", "Destornillador", "Vaso Meao", "Tornillo"}));
        // A second screw is refused; "Farola" after "Usar" ends the sentence by itself.
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Destornillador"));
        QVERIFY(pulsarZona("Farola"));
        QCOMPARE(respuestas(), QStringList{"Si saco otro tornillo, se cae la farola, ¡seguro!."});
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarZona("Farola"));
        QCOMPARE(acciones(), QStringLiteral("Usar Farola"));
        QCOMPARE(respuestas().size(), 1);
        QCOMPARE(inventario(),
                 (QStringList{"5 Centimos", "Destornillador", "Vaso Meao", "Tornillo"}));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Callejon"));
        QVERIFY(llegada(2, 840, 2020, Dibujo::Prota1));

        // In front of the bar: the doorman takes the glass.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Edificios"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Edificios"));
        QVERIFY(llegada(3, 120, 2040, Dibujo::Prota1));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Vaso Meao"));
        QVERIFY(pulsarPersonaje(Personaje::OtroTio));
        QCOMPARE(acciones(), QStringLiteral("Usar Vaso Meao con Portero"));
        QCOMPARE(respuestas(), delGuion(3, "USAR VASO MEAO CON PORTERO"));
        QCOMPARE(respuestas().size(), 6);
        QVERIFY(respuestas().first().startsWith(QStringLiteral("TÍO BRUNZO: ")));
        QVERIFY(respuestas().last().startsWith(QStringLiteral("PORTERO: ")));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Tornillo"}));

        // Behind the bar the screw mends the window and lets him into the back room.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Atras"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Atras"));
        QVERIFY(llegada(4, 120, 2040, Dibujo::Prota1));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Tornillo"));
        QVERIFY(pulsarZona("Ventana"));
        QCOMPARE(acciones(), QStringLiteral("Usar Tornillo con Ventana"));
        QVERIFY(llegada(6, 7560, 1840, Dibujo::Prota3));
        QCOMPARE(respuestas(), delGuion(4, "USAR TORNILLO CON VENTANA"));
        QCOMPARE(respuestas().size(), 2);
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador"}));

        // The back room: the ticket in the trousers, the brand in the corner, out the window.
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarZona("Pantalones"));
        QCOMPARE(acciones(), QStringLiteral("Mirar Pantalones"));
        QCOMPARE(respuestas(), delGuion(6, "MIRAR PANTALONES"));
        QVERIFY(respuestas().first().contains(texto(nombres::banda)));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Entrada"}));
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarZona("Escrito"));
        QCOMPARE(acciones(), QStringLiteral("Mirar Escrito"));
        QCOMPARE(respuestas().size(), 3);
        QCOMPARE(respuestas().first(), QStringLiteral("Aquí hay escrito algo:"));
        QVERIFY(respuestas().at(1).contains(texto(nombres::aspiradoras)));
        QCOMPARE(respuestas().last(),
                 QStringLiteral("Supongo que será una marca de aspiradoras, ¿no?."));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Ventana"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Ventana"));
        QVERIFY(llegada(4, 120, 2040, Dibujo::Prota1));
        QCOMPARE(respuestas(), delGuion(6, "IR A VENTANA"));

        // The vendor's question has an answer now: a sample.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Calle"));
        QVERIFY(llegada(8, 120, 1940, Dibujo::Prota1));
        QVERIFY(pulsarVerbo("hablar"));
        QCOMPARE(acciones(), QStringLiteral("Hablar con "));
        QVERIFY(pulsarPersonaje(Personaje::Vendedor));
        QCOMPARE(acciones(), QStringLiteral("Hablar con Vendedor"));
        QCOMPARE(respuestas(), delGuion(8, "HABLAR CON VENDEDOR", 1));
        QCOMPARE(respuestas().size(), 7);
        QCOMPARE(respuestas().first(), QStringLiteral("TÍO BRUNZO: ¿Me das una muestra?"));
        QVERIFY(respuestas().at(4).contains(texto(nombres::aspiradoras)));
        QVERIFY(respuestas().last().startsWith(QStringLiteral("TÍO BRUNZO: ")));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador", "Entrada", "Muestra"}));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Atras"));
        QVERIFY(llegada(4, 7560, 2040, Dibujo::Prota3));

        // Into the bar past the doorman; both sales.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Edificios"));
        QVERIFY(llegada(3, 7560, 2040, Dibujo::Prota3));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Bar"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Bar"));
        QVERIFY(llegada(5, 120, 2040, Dibujo::Prota1));
        QVERIFY(respuestas().isEmpty());
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Entrada"));
        QVERIFY(pulsarPersonaje(Personaje::Negro));
        QCOMPARE(acciones(), QStringLiteral("Usar Entrada con Negro"));
        QCOMPARE(respuestas(), delGuion(5, "USAR ENTRADA CON NEGRO"));
        QCOMPARE(respuestas().size(), 5);
        QVERIFY(respuestas().at(1).startsWith(QStringLiteral("NEGRO: ")));
        QCOMPARE(inventario(),
                 (QStringList{"5 Centimos", "Destornillador", "Muestra", "20 Euros"}));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Muestra"));
        QVERIFY(pulsarPersonaje(Personaje::Morgaz));
        QCOMPARE(acciones(), QStringLiteral("Usar Muestra con Don Morgaz"));
        QCOMPARE(respuestas(), delGuion(5, "USAR MUESTRA CON DON MORGAZ"));
        QCOMPARE(respuestas().size(), 5);
        QVERIFY(respuestas().at(1).startsWith(QStringLiteral("DON MORGAZ: ")));
        QVERIFY(respuestas().last().contains(QStringLiteral("10 €")));
        QCOMPARE(inventario(),
                 (QStringList{"5 Centimos", "Destornillador", "20 Euros", "10 Euros"}));

        // Out, round the back and into the shop.
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Puerta"));
        QVERIFY(llegada(3, 7560, 2040, Dibujo::Prota3));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Atras"));
        QVERIFY(llegada(4, 120, 2040, Dibujo::Prota1));
        QVERIFY(pulsarVerbo("abrir"));
        QVERIFY(pulsarZona("Tienda"));
        QCOMPARE(acciones(), QStringLiteral("Ir a Tienda"));
        QVERIFY(llegada(7, 120, 1340, Dibujo::Prota1));
        QVERIFY(pulsarVerbo("hablar"));

        // Talking to the shopkeeper wins: once the click's handler has returned the end window
        // is up, modal over the game, which stands still behind it as the command left it.
        QVERIFY(pulsarPersonaje(Personaje::Tendero));
        YasTa* fin = juego->yasta();
        QVERIFY(fin);
        QVERIFY(fin->isVisible());
        QCOMPARE(QApplication::activeModalWidget(), fin);
        QCOMPARE(fin->windowModality(), Qt::ApplicationModal);
        QCOMPARE(fin->parentWidget(), juego);
        QVERIFY(juego->isVisible());
        QVERIFY(respuestas().isEmpty());
        QVERIFY(!e().reloj.algunoActivo());
        QVERIFY(!juego->bombaArmada());
        QCOMPARE(acciones(), QStringLiteral("Hablar con Tendero"));
        QVERIFY(muestraEscena(7));
        QCOMPARE(inventario(),
                 (QStringList{"5 Centimos", "Destornillador", "20 Euros", "10 Euros"}));
        clic(hijo(juego, "Mirar")); // the game window takes no input any more
        QCOMPARE(acciones(), QStringLiteral("Hablar con Tendero"));

        // "Fin" ends the program: every window gone.
        const int rc = enBucle([&] { clic(hijo(fin, "Command1")); });
        QCOMPARE(rc, 0);
        QVERIFY(salida::terminado());
        QVERIFY(!fin->isVisible());
        QVERIFY(!juego->isVisible());
        QVERIFY(!primero->isVisible());
    }

    // Out of the back room without the ticket and without reading the brand: the window broke
    // behind him, the screw is spent, and the vendor keeps his sample. Nothing says so.
    void sinVueltaAlCuartoDeAtras() {
        QVERIFY(irA("Callejon"));
        QVERIFY(pulsarVerbo("Mirar"));
        QVERIFY(pulsarZona("Contenedor"));
        QVERIFY(irA("Ciudad"));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Destornillador"));
        QVERIFY(pulsarZona("Farola"));
        QVERIFY(irA("Callejon"));
        QVERIFY(irA("Edificios"));
        QVERIFY(irA("Atras"));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarObjeto("Tornillo"));
        QVERIFY(pulsarZona("Ventana"));
        QVERIFY(llegada(6, 7560, 1840, Dibujo::Prota3));
        QVERIFY(irA("Ventana"));
        QVERIFY(llegada(4, 120, 2040, Dibujo::Prota1));
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador"}));

        // The window stays shut, and without a screw the mending sentence cannot be built.
        QVERIFY(irA("Ventana"));
        QCOMPARE(respuestas(), delGuion(4, "IR A VENTANA"));
        QVERIFY(muestraEscena(4));
        QVERIFY(pulsarVerbo("usar"));
        QVERIFY(pulsarZona("Ventana")); // ends the sentence by itself: a refusal
        QCOMPARE(acciones(), QStringLiteral("Usar Ventana"));
        QCOMPARE(respuestas().size(), 1);
        QVERIFY(muestraEscena(4));

        // The vendor asks his question and the protagonist has no answer.
        QVERIFY(irA("Calle"));
        QVERIFY(pulsarVerbo("hablar"));
        QVERIFY(pulsarPersonaje(Personaje::Vendedor));
        QCOMPARE(respuestas(), delGuion(8, "HABLAR CON VENDEDOR", 2));
        QCOMPARE(respuestas().size(), 11);
        QCOMPARE(inventario(), (QStringList{"5 Centimos", "Destornillador"}));
    }
};

QTEST_MAIN(TestPartidaCompleta)
#include "test_partida_completa.moc"
