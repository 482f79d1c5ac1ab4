// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Random play through the real windows: clicks anywhere, verbs, inventory entries, sentences
// from the script, Limpiar, Menú and Jugar, keys and waits on the game's clock, drawn from fixed
// seeds. After every event, what must always hold; at the end, what each seed reached (games
// won, "Salir" pressed). A failure names the seed and the event.
#include "Ventanas.h"

#include "estado/Dibujo.h"
#include "frase/Texto.h"
#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Imagen.h"
#include "ventanas/YasTa.h"

#include <QLabel>
#include <QListWidget>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

using namespace brunzo;
using namespace prueba;

namespace {

constexpr int EventosPorSemilla = 1200;

QString texto(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Every line the game can answer with: the script's lines, the refusals, the item carried twice.
const std::set<std::string>& lineasPosibles() {
    static const std::set<std::string> lineas = [] {
        std::set<std::string> r;
        auto tabla = [&](const Tabla& t) {
            for (const Entrada& e : t)
                for (const Accion& a : e.acciones)
                    if (a.tipo == Accion::Tipo::Linea)
                        r.insert(a.texto);
        };
        tabla(guionTodas());
        for (int n = 1; n <= 8; ++n)
            tabla(guionEscena(n));
        for (std::string_view n : textos::negativas)
            r.emplace(n);
        r.emplace(textos::yaLoTengo);
        return r;
    }();
    return lineas;
}

// Where the protagonist can be put down: where the game starts and every scene change.
struct Llegada {
    int escena;
    float left, top;
};
const std::vector<Llegada>& llegadas() {
    static const std::vector<Llegada> r = [] {
        std::vector<Llegada> v{{1, 6080, 1820}};
        auto tabla = [&](const Tabla& t) {
            for (const Entrada& e : t)
                for (const Accion& a : e.acciones)
                    if (a.tipo == Accion::Tipo::Cambiar)
                        v.push_back({a.cambio.escena, a.cambio.left, a.cambio.top});
        };
        tabla(guionTodas());
        for (int n = 1; n <= 8; ++n)
            tabla(guionEscena(n));
        return v;
    }();
    return r;
}

// A small generator of our own, so a seed plays the same game with every standard library.
struct Dado {
    std::uint64_t s;
    std::uint32_t siguiente() {
        s = s * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<std::uint32_t>(s >> 33);
    }
    int hasta(int n) { return static_cast<int>(siguiente() % static_cast<std::uint32_t>(n)); }
    template <class T> const T& de(const std::vector<T>& v) {
        return v[static_cast<std::size_t>(hasta(static_cast<int>(v.size())))];
    }
};

const char* const botonesVerbo[] = {"Mirar", "coger", "usar", "abrir", "hablar"};

const Qt::Key teclas[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Home,   Qt::Key_End,
                          Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Tab,    Qt::Key_Backtab,
                          Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Escape, Qt::Key_Left,
                          Qt::Key_Right,  Qt::Key_V,        Qt::Key_D,      Qt::Key_5};

} // namespace

class TestJuegoAlAzar : public QObject {
    Q_OBJECT
    std::unique_ptr<Programa> programa;
    Primero* primero = nullptr;
    Juego* juego = nullptr;
    Dado dado{0};
    QString hecho; // the event under way, for the failure message

    const Partida& p() { return juego->partida(); }
    const Estado& e() { return p().estado(); }
    Imagen* imagen(const char* nombre) { return hijo<Imagen>(juego, nombre); }
    QListWidget* lista(const char* nombre) { return hijo<QListWidget>(juego, nombre); }

    void nuevaRonda() {
        programa.reset();
        programa = arrancar();
        primero = programa->primero();
        juego = jugar(*programa);
    }

    // A point of the game window that nothing but `w` takes, picked at random; none after a few
    // tries.
    std::optional<QPoint> puntoLibre(QWidget* w, const QRect& dentro) {
        for (int i = 0; i < 20; ++i) {
            const QPoint q(dentro.left() + dado.hasta(std::max(1, dentro.width())),
                           dentro.top() + dado.hasta(std::max(1, dentro.height())));
            const QPoint enJuego = w->mapTo(juego, q);
            if (juego->childAt(enJuego) == w)
                return enJuego;
        }
        return std::nullopt;
    }

    // Whether a sentence can name it now.
    bool aMano(const std::string& nombre) {
        for (const std::string& o : e().objetos)
            if (mayusculas(o) == nombre)
                return true;
        for (const FichaPersonaje& f : personajes())
            if (mayusculas(f.nombre) == nombre && p().visible(f.personaje))
                return true;
        for (const Zona& z : zonasEscena(e().pantalla))
            if (mayusculas(z.nombre) == nombre)
                return true;
        return false;
    }

    // The names a sentence of the script is made of, after its verb.
    static std::vector<std::string> nombres(const std::string& resto) {
        const auto con = resto.find(" CON ");
        if (con == std::string::npos)
            return {resto};
        return {resto.substr(0, con), resto.substr(con + 5)};
    }

    // One thing named in a sentence: an item carried, a character shown or a hotspot.
    void nombrar(const std::string& nombre) {
        const auto& objetos = e().objetos;
        for (std::size_t i = 0; i < objetos.size(); ++i)
            if (mayusculas(objetos[i]) == nombre) {
                clic(juego, entrada(lista("objetos"), static_cast<int>(i)));
                return;
            }
        for (const FichaPersonaje& f : personajes())
            if (mayusculas(f.nombre) == nombre && p().visible(f.personaje)) {
                Imagen* i =
                    imagen(disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)]
                               .data());
                if (const auto q = puntoLibre(i, i->rect()))
                    clic(juego, *q);
                return;
            }
        for (const Zona& z : zonasEscena(e().pantalla))
            if (mayusculas(z.nombre) == nombre) {
                const QRect r(QPoint(static_cast<int>(std::ceil(z.x1 / TwipsPorPixel)),
                                     static_cast<int>(std::ceil(z.y1 / TwipsPorPixel))),
                              QPoint(static_cast<int>(z.x2 / TwipsPorPixel),
                                     static_cast<int>(z.y2 / TwipsPorPixel)));
                if (const auto q = puntoLibre(imagen("Image1"), r)) {
                    mover(juego, *q);
                    clic(juego, *q);
                }
                return;
            }
    }

    // A sentence the script knows in this scene, whose names are at hand, said by clicks: its
    // verb, then its names. This is what takes a random player through the story.
    void frase() {
        static const struct {
            const char* prefijo;
            const char* boton;
        } verbos[] = {{"MIRAR ", "Mirar"},
                      {"COGER ", "coger"},
                      {"USAR ", "usar"},
                      {"IR A ", "abrir"},
                      {"HABLAR CON ", "hablar"}};
        struct Dicha {
            const char* boton;
            std::vector<std::string> nombres;
            std::string clave;
        };
        std::vector<Dicha> posibles;
        auto tabla = [&](const Tabla& t) {
            for (const Entrada& e : t)
                for (const auto& v : verbos) {
                    const std::string prefijo = v.prefijo;
                    if (e.clave.rfind(prefijo, 0) != 0)
                        continue;
                    Dicha d{v.boton, nombres(e.clave.substr(prefijo.size())), e.clave};
                    if (std::all_of(d.nombres.begin(), d.nombres.end(),
                                    [&](const std::string& n) { return aMano(n); }))
                        posibles.push_back(std::move(d));
                    break;
                }
        };
        tabla(guionTodas());
        tabla(guionEscena(e().pantalla));
        if (posibles.empty())
            return;
        const Dicha& d = dado.de(posibles);
        hecho = QStringLiteral("sentence %1").arg(QString::fromStdString(d.clave));
        clic(hijo(juego, d.boton));
        for (const std::string& n : d.nombres)
            if (juego->isVisible() && !p().terminado())
                nombrar(n);
    }

    // One random thing a player might do.
    void evento() {
        const int tipo = dado.hasta(100);
        if (tipo < 20) {
            // A click anywhere but on "Salir", with either button.
            const QRect salir = hijo(juego, "Command2")->geometry();
            QPoint q;
            do
                q = QPoint(dado.hasta(juego->width()), dado.hasta(juego->height()));
            while (salir.contains(q));
            const bool derecho = dado.hasta(8) == 0;
            hecho = QStringLiteral("%1 click at %2,%3")
                        .arg(derecho ? "right" : "left")
                        .arg(q.x())
                        .arg(q.y());
            clic(juego, q, derecho ? Qt::RightButton : Qt::LeftButton);
        } else if (tipo < 28) {
            const QPoint q(dado.hasta(juego->width()), dado.hasta(juego->height()));
            hecho = QStringLiteral("move to %1,%2").arg(q.x()).arg(q.y());
            mover(juego, q);
        } else if (tipo < 38) {
            const char* b = botonesVerbo[dado.hasta(5)];
            hecho = QStringLiteral("verb %1").arg(b);
            clic(hijo(juego, b));
        } else if (tipo < 46) {
            QListWidget* objetos = lista("objetos");
            if (objetos->count() == 0)
                return;
            const int fila = dado.hasta(objetos->count());
            hecho = QStringLiteral("inventory entry %1").arg(fila);
            clic(juego, entrada(objetos, fila));
        } else if (tipo < 76) {
            frase();
        } else if (tipo < 79) {
            hecho = QStringLiteral("Limpiar");
            clic(hijo(juego, "Command1"));
        } else if (tipo < 82) {
            hecho = QStringLiteral("Menú");
            clic(hijo(juego, "Command6"));
        } else if (tipo < 90) {
            const Qt::Key k = teclas[dado.hasta(static_cast<int>(std::size(teclas)))];
            hecho = QStringLiteral("key %1").arg(static_cast<int>(k), 0, 16);
            QTest::keyClick(juego->windowHandle(), k);
        } else {
            const int esperas[] = {16, 100, 1000, 5000, 12000};
            const int ms = esperas[dado.hasta(5)];
            hecho = QStringLiteral("wait %1 ms").arg(ms);
            juego->avanzarReloj(ms);
        }
    }

    // What must hold after every event; empty when it all does.
    QString fallo() {
        const Estado& e = this->e();
        const int n = e.pantalla;
        const Escena* fila = escena(n);
        if (!fila)
            return QStringLiteral("scene %1").arg(n);
        if (imagen("Image1")->dibujo().cacheKey() != juego->pixmap(fila->fondo).cacheKey())
            return QStringLiteral("scene %1 shows another picture").arg(n);
        for (const FichaPersonaje& f : personajes()) {
            const char* nombre =
                disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)].data();
            if (imagen(nombre)->isVisible() != fila->muestra(f.personaje))
                return QStringLiteral("%1 shown wrongly in scene %2").arg(nombre).arg(n);
        }

        QStringList vistos;
        for (const std::string& o : e.objetos) {
            const QString m = texto(mayusculas(o));
            if (vistos.contains(m))
                return QStringLiteral("%1 carried twice").arg(texto(o));
            vistos << m;
        }
        QStringList objetos;
        for (const std::string& o : e.objetos)
            objetos << texto(o);
        if (filas(juego, "objetos") != objetos)
            return QStringLiteral("the inventory list shows %1, the game has %2")
                .arg(filas(juego, "objetos").join('|'), objetos.join('|'));

        QStringList respuestas;
        for (const std::string& r : e.resultado) {
            if (!lineasPosibles().count(r))
                return QStringLiteral("a reply from nowhere: %1").arg(texto(r));
            respuestas << texto(r);
        }
        if (filas(juego, "resultado") != respuestas)
            return QStringLiteral("the reply list differs from the game's replies");

        // The walk keeps him between the scene's limits, or between them and where the script
        // put him down; the walk never changes his height.
        float menor = 600, mayor = fila->limiteDerecho;
        bool altura = false;
        for (const Llegada& l : llegadas())
            if (l.escena == n) {
                menor = std::min(menor, l.left);
                mayor = std::max(mayor, l.left);
                altura = altura || l.top == e.prota.top;
            }
        if (e.prota.left < menor || e.prota.left > mayor || !altura)
            return QStringLiteral("the sprite at %1,%2 in scene %3")
                .arg(e.prota.left)
                .arg(e.prota.top)
                .arg(n);
        Imagen* sprite = imagen("Image3");
        const QPoint donde(static_cast<int>(std::lround(e.prota.left / TwipsPorPixel)),
                           static_cast<int>(std::lround(e.prota.top / TwipsPorPixel)));
        if (sprite->pos() != donde || e.prota.dibujo < Dibujo::Prota1 ||
            e.prota.dibujo > Dibujo::Prota4 ||
            sprite->dibujo().cacheKey() != juego->pixmap(e.prota.dibujo).cacheKey())
            return QStringLiteral("the sprite's image is not where or what the game says");
        return {};
    }

  private slots:
    void initTestCase() {
        lineasPosibles();
        llegadas();
    }
    void cleanup() {
        programa.reset();
        primero = nullptr;
    }

    void jugarAlAzar_data() {
        QTest::addColumn<quint64>("semilla");
        QTest::addColumn<bool>("gana"); // wins at least one game
        QTest::addColumn<bool>("sale"); // reaches "Salir" by the keyboard at least once
        const auto semilla = [](quint64 s, bool gana, bool sale) {
            QTest::addRow("seed %llu", static_cast<unsigned long long>(s)) << s << gana << sale;
        };
        // As the script stands, seed 4 wins a game and seed 15 reaches "Salir"; the others
        // neither, and only wander.
        semilla(1, false, false);
        semilla(4, true, false);
        semilla(14, false, false);
        semilla(15, false, true);
        semilla(18, false, false);
    }
    void jugarAlAzar() {
        QFETCH(quint64, semilla);
        QFETCH(bool, gana);
        QFETCH(bool, sale);
        dado = Dado{semilla};
        nuevaRonda();
        QVERIFY(juego);
        int ganadas = 0, salidas = 0;
        for (int i = 0; i < EventosPorSemilla; ++i) {
            const auto contexto = [&](const QString& que) {
                return QStringLiteral("seed %1, event %2 (%3): %4")
                    .arg(semilla)
                    .arg(i)
                    .arg(hecho, que)
                    .toUtf8();
            };
            evento();
            // Let pending paints and posted events run now and then, as a desktop would.
            if (i % 16 == 0)
                QCoreApplication::processEvents();

            if (salida::terminado()) { // "Salir" reached through the keyboard
                for (QWidget* w : QApplication::topLevelWidgets())
                    QVERIFY2(!w->isVisible(),
                             contexto(w->objectName() + " still shown").constData());
                ++salidas;
                nuevaRonda();
                QVERIFY2(juego, contexto("no game window in a new round").constData());
                continue;
            }
            YasTa* fin = juego->yasta();
            if (p().terminado()) {
                // Won: the end window is up over the game, modal, once the event is over.
                QVERIFY2(fin && fin->isVisible() && juego->isVisible() &&
                             QApplication::activeModalWidget() == fin,
                         contexto("won without the end window").constData());
                ++ganadas;
                nuevaRonda();
                QVERIFY2(juego, contexto("no game window in a new round").constData());
                continue;
            }
            QVERIFY2(!fin, contexto("the end window came up, the game is not won").constData());
            if (!juego->isVisible()) { // "Menú": back through "Jugar", to the same game
                QVERIFY2(primero->isVisible(), contexto("no window shown").constData());
                Juego* antes = juego;
                juego = jugar(*programa);
                QVERIFY2(juego == antes,
                         contexto("Jugar did not bring back the same game").constData());
            }
            const QString f = fallo();
            QVERIFY2(f.isEmpty(), contexto(f).constData());
        }
        qInfo("seed %llu: %d games won, %d ended by Salir",
              static_cast<unsigned long long>(semilla), ganadas, salidas);
        QCOMPARE(ganadas > 0, gana);
        QCOMPARE(salidas > 0, sale);
    }
};

QTEST_MAIN(TestJuegoAlAzar)
#include "test_juego_al_azar.moc"
