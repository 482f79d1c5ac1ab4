// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// What a player who cannot see the screen is told without moving the focus: played from the
// keys, step by step, each step with exactly the notices it gives and no other.
#include "Ventanas.h"

#include "idioma/Catalogo.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/acceso/Cosas.h"
#include "ventanas/Juego.h"

#include <QListWidget>
#include <QTest>

using namespace brunzo;
using namespace prueba;

namespace {

// A step: the keys pressed, then the notices told, in order. "<respuestas>" stands for the reply
// list's lines as they are after the keys.
struct Paso {
    const char* que;
    std::vector<std::pair<int, int>> teclas; // key, modifiers
    QStringList avisos;
};

constexpr int Nada = Qt::NoModifier;

} // namespace

class TestOido : public EnElJuego {
    Q_OBJECT

    QStringList oidos; // the notices told since the last step

    void escuchar() {
        oidos.clear();
        connect(juego->avisos(), &Avisos::dicho, this, [this](const QString& t) { oidos << t; });
    }
    void jugarPasos(const std::vector<Paso>& pasos) {
        for (const Paso& p : pasos) {
            oidos.clear();
            for (const auto& [tecla, mods] : p.teclas)
                QTest::keyClick(juego->windowHandle(), Qt::Key(tecla), Qt::KeyboardModifiers(mods));
            // A walk that a key started ends before the next key, as the player would wait.
            esperarPaseo();
            QStringList esperados;
            for (const QString& a : p.avisos)
                esperados << (a == QLatin1String("<respuestas>") ? filas(juego, "resultado")
                                                                 : QStringList{a});
            QVERIFY2(oidos == esperados, qPrintable(QStringLiteral("%1: heard %2").arg(
                                             QLatin1String(p.que), oidos.join(QStringLiteral(" | ")))));
        }
    }

  private slots:
    void init() { empezar(); }
    void cleanup() {
        idioma::usarIdioma(idioma::Idioma::Castellano);
        terminar();
    }

    // The game window opens saying where he is; then from the keys alone, every step is heard,
    // and nothing else.
    void deTeclaEnTecla() {
        QCOMPARE(juego->avisos()->dichos(),
                 QStringList{"La calle de la farola: Farola; salida Callejón"});
        escuchar();
        jugarPasos({
            {"D", {{Qt::Key_D, Nada}},
             {"La calle de la farola: Farola; salida Callejón", "Lleva: 5 Céntimos", "Sin frase"}},
            {"R before any reply", {{Qt::Key_R, Nada}}, {"Todavía no ha dicho nada"}},
            {"into the scene, on its last thing", {{Qt::Key_Backtab, Qt::ShiftModifier}}, {}},
            {"past the right end", {{Qt::Key_Right, Nada}}, {"No hay nada más a la derecha"}},
            {"Home", {{Qt::Key_Home, Nada}}, {}},
            {"past the left end", {{Qt::Key_Left, Nada}}, {"No hay nada más a la izquierda"}},
            {"Enter with no verb", {{Qt::Key_Return, Nada}}, {"El Tío Brunzo va hacia Farola"}},
            {"a sentence", {{Qt::Key_M, Nada}, {Qt::Key_Return, Nada}},
             {"Mirar", "Mirar Farola", "<respuestas>"}},
            {"R", {{Qt::Key_R, Nada}}, {"<respuestas>"}},
            {"D with a sentence",
             {{Qt::Key_D, Nada}},
             {"La calle de la farola: Farola; salida Callejón", "Lleva: 5 Céntimos",
              "Frase: Mirar Farola"}},
            {"Limpiar", {{Qt::Key_Backspace, Nada}}, {"Frase borrada"}},
            {"Limpiar with nothing to clear", {{Qt::Key_Delete, Nada}}, {"Frase borrada"}},
            {"somewhere else",
             {{Qt::Key_I, Nada}, {Qt::Key_End, Nada}, {Qt::Key_Return, Nada}},
             {"Ir a", "Ir a Callejón",
              "El callejón del chucho: salida Ciudad; Contenedor; personaje Chucho Asqueroso; "
              "salida Edificios"}},
            {"an item in", {{Qt::Key_M, Nada}, {Qt::Key_Right, Nada}, {Qt::Key_Return, Nada}},
             {"Mirar", "Mirar Contenedor", "<respuestas>", "Nuevo en el inventario: Destornillador"}},
        });
    }

    // In English the same lines, made of English words; the accents are Spanish speech's alone.
    void enIngles() {
        idioma::usarIdioma(idioma::Idioma::Ingles);
        irAEscena(3);
        QCOMPARE(juego->avisos()->dichos().last(),
                 QStringLiteral("Outside the bar: Alley (exit); Poster; Bar (exit); "
                                "Bouncer (character); Back of the Bar (exit)"));
        escuchar();
        jugarPasos({
            {"D", {{Qt::Key_D, Nada}},
             {juego->avisos()->dichos().last(), "Carrying: 5 Cents", "No sentence"}},
            {"R", {{Qt::Key_R, Nada}}, {"He hasn't said a thing yet"}},
        });
    }

    // An item given away is told, and the lines that lead to a new place come before it.
    void loQueLlevaAOtroSitio() {
        irAEscena(4, {"5 Centimos", "Tornillo"});
        escuchar();
        jugarPasos({
            {"Usar", {{Qt::Key_U, Nada}}, {"Usar"}},
            {"the screw, from the inventory", {{Qt::Key_End, Nada}, {Qt::Key_Return, Nada}},
             {"Usar Tornillo con"}},
            {"into the scene, on the window",
             {{Qt::Key_Backtab, Qt::ShiftModifier}, {Qt::Key_Home, Nada}, {Qt::Key_Right, Nada}},
             {}},
            {"the window mended",
             {{Qt::Key_Return, Nada}},
             {"Usar Tornillo con Ventana", "<respuestas>", "Ya no lo tienes: Tornillo",
              "El cuarto de atrás del bar: Escrito; Puerta; Ropa; Pantalones; salida Ventana"}},
        });
        QCOMPARE(partida().estado().pantalla, Entero(6));
    }

    // The dog starting or stopping to pee is told while the keyboard cursor rests on it (a
    // reader says no change of the focused thing's description), and only then.
    void elPerroBajoElCursor() {
        irAEscena(2);
        escuchar();
        const auto& cosas = juego->cosas()->cosas();
        const auto indice = [&](const char* nombre) {
            for (std::size_t i = 0; i < cosas.size(); ++i)
                if (cosas[i].nombre == QLatin1String(nombre))
                    return static_cast<int>(i);
            return -1;
        };
        juego->cosas()->enfocar(indice("Chucho Asqueroso"));
        QVERIFY(juego->cosas()->enfocada());
        oidos.clear();
        juego->avanzarReloj(10000);
        QCOMPARE(partida().estado().perro, Dibujo::Chucho2);
        QCOMPARE(oidos, QStringList{"Chucho Asqueroso, está meando"});
        oidos.clear();
        juego->avanzarReloj(5000);
        QCOMPARE(oidos, QStringList{"Chucho Asqueroso, ya no mea"});
        juego->cosas()->enfocar(indice("Contenedor"));
        oidos.clear();
        for (int t = 0; t < 20000 && partida().estado().perro != Dibujo::Chucho2; t += 100)
            juego->avanzarReloj(100);
        QCOMPARE(partida().estado().perro, Dibujo::Chucho2);
        QCOMPARE(oidos, QStringList());
    }

    // Tab into the inventory highlights an item, so a reader names it; the arrows only move the
    // highlight.
    void tabAlInventario() {
        irAEscena(1, {"5 Centimos", "Vaso"});
        QListWidget* objetos = lista("objetos");
        hijo(juego, "Command2")->setFocus(); // "Salir": the scene, then the inventory follow
        QTest::keyClick(juego->windowHandle(), Qt::Key_Tab);
        QTest::keyClick(juego->windowHandle(), Qt::Key_Tab); // the scene's last thing
        QTest::keyClick(juego->windowHandle(), Qt::Key_Tab);
        QCOMPARE(juego->focusWidget(), objetos);
        QCOMPARE(objetos->currentRow(), 0);
        QCOMPARE(objetos->selectedItems().size(), 1);
        QTest::keyClick(juego->windowHandle(), Qt::Key_U);
        QTest::keyClick(juego->windowHandle(), Qt::Key_Down);
        QCOMPARE(objetos->currentRow(), 1);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar "));
        QTest::keyClick(juego->windowHandle(), Qt::Key_Space);
        QCOMPARE(texto("acciones"), QStringLiteral("Usar Vaso con "));
    }
};

QTEST_MAIN(TestOido)
#include "test_oido.moc"
