// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What the window tests share: the windows opened the way the program opens them (a run of the
// program owning them, its keys and its sound), on a clock
// the tests move by hand and with the game window's pictures painted once per test process;
// controls found by name and clicked through the top-level window (so stacking and hit-testing
// are real); an ending run inside a real event loop; and the fixture of the tests that play in
// the game window.
#include "Escenas.h"

#include "guion/Interprete.h"
#include "guion/Inventario.h"
#include "programa/Programa.h"
#include "ventanas/arte/Cuadros.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/marco/Salida.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QtTest/QTest>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace prueba {

template <class T = QWidget> T* hijo(QWidget* ventana, const char* nombre) {
    T* w = ventana->findChild<T*>(QString::fromLatin1(nombre));
    if (!w)
        qWarning("no control %s in %s", nombre, qPrintable(ventana->objectName()));
    return w;
}

// A point of `w` (its centre unless given) in its top-level window's coordinates.
inline QPoint enVentana(QWidget* w, QPoint dentro = {-1, -1}) {
    if (dentro == QPoint(-1, -1))
        dentro = w->rect().center();
    return w->mapTo(w->window(), dentro);
}

// The control that Tab moves to from `w`.
inline QWidget* siguienteConTab(QWidget* w) {
    QWidget* n = w->nextInFocusChain();
    while (n != w && (!(n->focusPolicy() & Qt::TabFocus) || !n->isVisible()))
        n = n->nextInFocusChain();
    return n;
}

// The entries of a list, in order.
inline QStringList filas(QWidget* ventana, const char* nombre) {
    QStringList r;
    if (auto* l = hijo<QListWidget>(ventana, nombre))
        for (int i = 0; i < l->count(); ++i)
            r << l->item(i)->text();
    return r;
}

// The middle of a list entry, in its top-level window's coordinates.
inline QPoint entrada(QListWidget* lista, int fila) {
    return lista->viewport()->mapTo(lista->window(),
                                    lista->visualItemRect(lista->item(fila)).center());
}

// The windows as the tests make them: real time never reaches the game.
inline constexpr brunzo::Ajustes ajustes{false, true};

// The game window's pictures at 100 %, painted on first use and shared by every window the test
// process opens after. Asked for before any window is made, it also does what the process needs
// first, as each run of the program does.
inline brunzo::Encargo* pintados() {
    brunzo::Programa::instalar();
    static const std::unique_ptr<brunzo::Encargo> encargo = [] {
        QWidget w;
        return brunzo::Cuadros::encargar(w.devicePixelRatioF());
    }();
    return encargo.get();
}

// The program as it starts: a run of its own, its fresh title window on screen.
inline std::unique_ptr<brunzo::Programa> arrancar(brunzo::Ajustes a = ajustes,
                                                  brunzo::Encargo* dibujos = pintados()) {
    brunzo::salida::reiniciar();
    auto programa = std::make_unique<brunzo::Programa>(a, dibujos);
    if (!QTest::qWaitForWindowExposed(programa->arrancar()))
        qWarning("the title window never came on screen");
    return programa;
}

// A game's state in scene `n`, where arriving there puts the protagonist, carrying `objetos`.
inline brunzo::Estado enEscena(int n, const std::vector<std::string>& objetos = {"5 Centimos"}) {
    brunzo::Estado e = brunzo::Partida::inicial();
    for (const EscenaEsperada& s : escenasEsperadas)
        if (s.pantalla == n)
            brunzo::cambiarPantalla(e, static_cast<brunzo::Entero>(n), s.left, s.top,
                                    n == 6 ? brunzo::Dibujo::Prota3 : brunzo::Dibujo::Prota1);
    e.objetos = objetos;
    return e;
}

// A game window alone on screen, its game going on from `desde` (a new game when none), with
// the keyboard focus where the window puts it.
// Once the game window has the keys it tells where he is: waited for, so that a test's own
// notices come after it.
inline bool haLlegado(brunzo::Juego* juego) {
    return QTest::qWaitFor([juego] { return !juego->avisos()->dichos().isEmpty(); });
}

// The window comes with a run of its own, which goes with it.
inline brunzo::Juego* abrirJuego(const std::optional<brunzo::Estado>& desde = std::nullopt,
                                 brunzo::Ajustes a = ajustes) {
    brunzo::salida::reiniciar();
    auto* juego = new brunzo::Juego(nullptr, pintados(), a, desde);
    (new brunzo::Programa(a))->setParent(juego);
    juego->show();
    if (!QTest::qWaitForWindowActive(juego) || !haLlegado(juego))
        qWarning("the game window never came on screen");
    return juego;
}

inline void clic(QWidget* ventana, QPoint punto, Qt::MouseButton boton = Qt::LeftButton) {
    QTest::mouseClick(ventana->windowHandle(), boton, {}, punto);
}

inline void clic(QWidget* control) { clic(control->window(), enVentana(control)); }

// "Jugar" on the run's title window; the game window it opens, once it is on screen.
inline brunzo::Juego* jugar(brunzo::Programa& programa) {
    clic(hijo(programa.primero(), "Command1"));
    brunzo::Juego* juego = programa.juego();
    return juego && QTest::qWaitForWindowExposed(juego) && haLlegado(juego) ? juego : nullptr;
}

inline void mover(QWidget* ventana, QPoint punto) {
    QTest::mouseMove(ventana->windowHandle(), punto);
}

// Runs the application's event loop with `accion` as its first event, as the program would,
// and returns the loop's exit code once something ends it. A watchdog ends a loop that nothing
// ends, with code 99, so a broken ending fails instead of hanging.
inline int enBucle(const std::function<void()>& accion) {
    QTimer guardia;
    guardia.setSingleShot(true);
    QObject::connect(&guardia, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    guardia.start(5000);
    QTimer::singleShot(0, accion);
    return QCoreApplication::exec();
}

// The fixture of the tests that play in the game window. Before each test the program starts
// and "Jugar" opens the game; a test may instead go on in a game window of its own, from any
// state. Qt Test runs only the test class's own slots: its init() calls empezar() and its
// cleanup() terminar().
class EnElJuego : public QObject {
  protected:
    std::unique_ptr<brunzo::Programa> programa;
    brunzo::Primero* primero = nullptr;
    brunzo::Juego* juego = nullptr; // the run's, or the test's own

    void empezar() {
        programa = arrancar();
        primero = programa->primero();
        juego = jugar(*programa);
        QVERIFY(juego);
    }
    void terminar() {
        propio_.reset();
        programa.reset();
        primero = nullptr;
        juego = nullptr;
    }

    // A game window of its own, going on from `desde`, in place of the program's windows.
    void abrir(const brunzo::Estado& desde) {
        programa.reset();
        primero = nullptr;
        propio_.reset(juego = abrirJuego(desde));
    }
    // The game going on in scene `n`, carrying `objetos`.
    void irAEscena(int n, const std::vector<std::string>& objetos = {"5 Centimos"}) {
        abrir(enEscena(n, objetos));
    }

    const brunzo::Partida& partida() { return juego->partida(); }
    QString texto(const char* etiqueta) { return hijo<QLabel>(juego, etiqueta)->text(); }
    QListWidget* lista(const char* nombre) { return hijo<QListWidget>(juego, nombre); }
    // Lets a walk run to its end on the game's clock.
    void esperarPaseo() {
        for (int i = 0; i < 2000 && partida().estado().reloj.activo(brunzo::Temporizador::Timer1);
             ++i)
            juego->avanzarReloj(brunzo::PeriodoAndar);
    }

  private:
    std::unique_ptr<brunzo::Juego> propio_;
};

// Counts close events that reach a window: ending the program must not close windows again.
class ContadorCierres : public QObject {
  public:
    int cierres = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Close)
            ++cierres;
        return false;
    }
};

} // namespace prueba
