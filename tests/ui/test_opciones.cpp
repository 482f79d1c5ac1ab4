// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
//
// The program's start: what each kind of command line answers, on which stream, in Spanish,
// and whether the game starts after it; Qt's own options left for Qt; the fonts the windows are
// drawn with, which are the embedded ones whatever the system has.
#include "programa/Opciones.h"
#include "ventanas/Fuentes.h"

#include <QApplication>
#include <QFontInfo>
#include <QRegularExpression>
#include <QtTest/QTest>

using namespace brunzo;

class TestOpciones : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { nombrarAplicacion(); }

    void nombres() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("brunzo"));
        QVERIFY(QRegularExpression(QStringLiteral("^\\d+\\.\\d+(\\.\\d+)?$"))
                    .match(QCoreApplication::applicationVersion())
                    .hasMatch());
        // A reverse-DNS id, the name of the installed menu entry without ".desktop".
        QVERIFY(QRegularExpression(QStringLiteral("^[a-z]+(\\.[a-z0-9]+){2,}$"))
                    .match(QGuiApplication::desktopFileName())
                    .hasMatch());
    }

    void lineas_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("salir"); // -1: the game starts
        QTest::addColumn<QStringList>("enSalida");
        QTest::addColumn<QStringList>("enErrores");

        const QStringList ayuda{"Uso: brunzo [opciones]\n",
                                "Opciones:",
                                "-h, --help",
                                "-v, --version",
                                "pantalla completa.\nCtrl + Q sale del juego; F1 muestra estas "
                                "teclas.\n\nTambién valen",
                                "-platform"};
        // The GNU form: name and version, then copyright, licence and warranty lines.
        const QStringList version{
            QStringLiteral("brunzo %1\nCopyright (C) 2026 Brunzo Producciones\n")
                .arg(QCoreApplication::applicationVersion()),
            "\nLicencia GPLv3+: GNU GPL versión 3 o posterior "
            "<https://gnu.org/licenses/gpl.html>.\n",
            "\nNo hay NINGUNA GARANTÍA"};
        QTest::newRow("nothing") << QStringList{} << -1 << QStringList{} << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << ayuda << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << ayuda << QStringList{};
        QTest::newRow("--version") << QStringList{"--version"} << 0 << version << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << version << QStringList{};
        // An unknown option is quoted as it was typed, dashes and all.
        QTest::newRow("unknown long") << QStringList{"--nada"} << 2 << QStringList{}
                                      << QStringList{"«--nada»", "brunzo --help"};
        QTest::newRow("unknown short")
            << QStringList{"-x"} << 2 << QStringList{} << QStringList{"«-x»", "brunzo --help"};
        QTest::newRow("unknown word after one dash")
            << QStringList{"-xy"} << 2 << QStringList{} << QStringList{"«-xy»"};
        QTest::newRow("unknown with a value")
            << QStringList{"--nada=3"} << 2 << QStringList{} << QStringList{"«--nada»"};
        QTest::newRow("unknown after help")
            << QStringList{"--help", "--nada"} << 2 << QStringList{} << QStringList{"«--nada»"};
        QTest::newRow("value missing") << QStringList{"--escala"} << 2 << QStringList{}
                                       << QStringList{"falta el valor de «--escala»"};
        // The size takes a point or a comma, in any locale; anything else is refused.
        QTest::newRow("size with a point")
            << QStringList{"--escala", "1.5"} << -1 << QStringList{} << QStringList{};
        QTest::newRow("size with a comma")
            << QStringList{"--escala=1,5"} << -1 << QStringList{} << QStringList{};
        QTest::newRow("size out of range")
            << QStringList{"--escala", "9"} << 2 << QStringList{} << QStringList{"--escala", "«9»"};
        QTest::newRow("size with both")
            << QStringList{"--escala", "1,5.0"} << 2 << QStringList{} << QStringList{"«1,5.0»"};
        QTest::newRow("value to a switch") << QStringList{"--version=2"} << 2 << QStringList{}
                                           << QStringList{"«--version»", "no lleva valor"};
        QTest::newRow("options after --")
            << QStringList{"--", "--help"} << 2 << QStringList{} << QStringList{"«--help»"};
        QTest::newRow("stray argument") << QStringList{"partida"} << 2 << QStringList{}
                                        << QStringList{"«partida»", "brunzo --help"};
    }

    void lineas() {
        QFETCH(QStringList, argumentos);
        QFETCH(int, salir);
        QFETCH(QStringList, enSalida);
        QFETCH(QStringList, enErrores);

        Opciones opciones;
        const Lectura l =
            leerOpciones(QStringList{QStringLiteral("/usr/games/brunzo")} + argumentos, opciones);

        QCOMPARE(l.salir.value_or(-1), salir);
        for (const QString& texto : enSalida)
            QVERIFY2(l.salida.contains(texto), qPrintable(l.salida));
        for (const QString& texto : enErrores)
            QVERIFY2(l.errores.contains(texto), qPrintable(l.errores));
        QCOMPARE(l.salida.isEmpty(), enSalida.isEmpty());
        if (enErrores.isEmpty()) {
            QVERIFY2(l.errores.isEmpty(), qPrintable(l.errores));
        } else {
            // One line, naming the program, pointing to the help.
            QVERIFY(l.errores.startsWith(QStringLiteral("brunzo: ")));
            QCOMPARE(l.errores.count(QLatin1Char('\n')), 1);
            QVERIFY(l.errores.endsWith(QLatin1Char('\n')));
        }
        // Qt's English texts would show that its wording moved away from the translation.
        for (const char* ingles : {"Usage", "Options:", "Unknown", "Missing", "Unexpected"}) {
            QVERIFY2(!l.salida.contains(QLatin1String(ingles)), qPrintable(l.salida));
            QVERIFY2(!l.errores.contains(QLatin1String(ingles)), qPrintable(l.errores));
        }
        // The lines that start the game with options are the two ways of writing 150 %.
        if (salir == -1 && !argumentos.isEmpty())
            QCOMPARE(opciones.escala.value_or(0), 1.5);
    }

    // Qt's own options, with one dash or two, their values after them or after "=", are left
    // for QApplication; everything else reaches the game's reading, in order.
    void opcionesDeQt_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QStringList>("quedan");
        QTest::newRow("none") << QStringList{"--version"} << QStringList{"--version"};
        QTest::newRow("platform and style")
            << QStringList{"-platform", "offscreen", "-style", "fusion", "--version"}
            << QStringList{"--version"};
        QTest::newRow("two dashes and =")
            << QStringList{"--platform", "xcb", "-style=fusion", "--escala", "2"}
            << QStringList{"--escala", "2"};
        QTest::newRow("switches") << QStringList{"-reverse", "--nada", "-widgetcount"}
                                  << QStringList{"--nada"};
        QTest::newRow("a value that looks like an option")
            << QStringList{"-display", "--help", "-x"} << QStringList{"-x"};
        QTest::newRow("a name of Qt's as a value of the game's")
            << QStringList{"--escala", "platform"} << QStringList{"--escala", "platform"};
        QTest::newRow("last without its value")
            << QStringList{"--help", "-platform"} << QStringList{"--help"};
    }

    void opcionesDeQt() {
        QFETCH(QStringList, argumentos);
        QFETCH(QStringList, quedan);
        const QString programa = QStringLiteral("brunzo");
        QCOMPARE(sinOpcionesDeQt(QStringList{programa} + argumentos),
                 QStringList{programa} + quedan);
    }

    // The windows' fonts are the embedded faces, under families no system has; their weights
    // and slant are the faces', not made up by the font engine.
    void fuentesPropias() {
        fuentes::registrar();
        struct Caso {
            QFont letra;
            const char* familia;
            int peso;
            bool cursiva;
        };
        const Caso casos[] = {
            {fuentes::dialogo(), "Brunzo Sans", QFont::Normal, false},
            {fuentes::negrita13(), "Brunzo Sans", QFont::Bold, false},
            {fuentes::negrita16(), "Brunzo Sans", QFont::Bold, false},
            {fuentes::titulo(), "Brunzo Titulo", QFont::Black, true},
        };
        for (const Caso& c : casos) {
            const QFontInfo info(c.letra);
            QCOMPARE(info.family(), QString::fromLatin1(c.familia));
            QVERIFY(info.exactMatch());
            QCOMPARE(info.weight(), c.peso);
            QCOMPARE(info.italic(), c.cursiva);
        }
        QCOMPARE(QApplication::font().family(), QStringLiteral("Brunzo Sans"));
    }
};

QTEST_MAIN(TestOpciones)
#include "test_opciones.moc"
