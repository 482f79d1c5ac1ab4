// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
//
// The command line: what each kind of line answers, on which stream, in Spanish, and whether
// the game starts after it.
#include "programa/Opciones.h"

#include <QApplication>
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

        const QStringList ayuda{"Uso: brunzo [opciones]\n", "Opciones:", "-h, --help",
                                "-v, --version", "-platform"};
        const QString version =
            QStringLiteral("brunzo %1\n").arg(QCoreApplication::applicationVersion());
        QTest::newRow("nothing") << QStringList{} << -1 << QStringList{} << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << ayuda << QStringList{};
        QTest::newRow("-h") << QStringList{"-h"} << 0 << ayuda << QStringList{};
        QTest::newRow("--version")
            << QStringList{"--version"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("unknown long") << QStringList{"--nada"} << 2 << QStringList{}
                                      << QStringList{"«nada»", "brunzo --help"};
        QTest::newRow("unknown short")
            << QStringList{"-x"} << 2 << QStringList{} << QStringList{"«x»", "brunzo --help"};
        QTest::newRow("unknown after help")
            << QStringList{"--help", "--nada"} << 2 << QStringList{} << QStringList{"«nada»"};
        QTest::newRow("value to a switch") << QStringList{"--version=2"} << 2 << QStringList{}
                                           << QStringList{"«--version»", "no lleva valor"};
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
    }
};

QTEST_MAIN(TestOpciones)
#include "test_opciones.moc"
