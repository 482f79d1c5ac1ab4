// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
//
// The program's start: what each kind of command line answers, on which stream, in Spanish,
// and whether the game starts after it; the language it is told in and the game is played in; Qt's
// own options left for Qt; the fonts the windows are drawn with, which are the embedded ones
// whatever the system has.
#include "programa/Opciones.h"
#include "programa/SinPantalla.h"
#include "ventanas/arte/Fuentes.h"

#include <QApplication>
#include <QDir>
#include <QFontInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include <map>

using namespace brunzo;

namespace {

// What chooses the platform and its display; each test of them starts with none of these set.
const char* const variablesDePantalla[] = {"QT_QPA_PLATFORM",
                                           "QT_QPA_PLATFORM_PLUGIN_PATH",
                                           "DISPLAY",
                                           "WAYLAND_DISPLAY",
                                           "WAYLAND_SOCKET",
                                           "XDG_SESSION_TYPE",
                                           "XDG_CURRENT_DESKTOP",
                                           "XDG_SESSION_DESKTOP"};

// A display number with no X server behind it.
QString pantallaVacia() {
    int n = 9000;
    while (QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        ++n;
    return QStringLiteral(":%1").arg(n);
}

// Sets these variables of the process for as long as it lives, the display ones unset first;
// then puts back what there was.
class Entorno {
  public:
    explicit Entorno(const QStringList& poner) {
        for (const char* v : variablesDePantalla)
            guardar(v), qunsetenv(v);
        for (const QString& p : poner) {
            const QByteArray v = p.section(QLatin1Char('='), 0, 0).toUtf8();
            guardar(v);
            qputenv(v.constData(), p.section(QLatin1Char('='), 1).toUtf8());
        }
    }
    ~Entorno() {
        for (const auto& [v, valor] : antes)
            valor ? qputenv(v.constData(), *valor) : qunsetenv(v.constData());
    }
    Entorno(const Entorno&) = delete;
    Entorno& operator=(const Entorno&) = delete;

  private:
    void guardar(const QByteArray& v) {
        if (!antes.contains(v))
            antes[v] = qEnvironmentVariableIsSet(v.constData())
                           ? std::optional(qgetenv(v.constData()))
                           : std::nullopt;
    }
    std::map<QByteArray, std::optional<QByteArray>> antes;
};

} // namespace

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

        const QStringList ayuda{"Uso: brunzo [OPCIÓN]...\n",
                                "Opciones:",
                                "-h, --help",
                                "-v, --version",
                                "\n  Ctrl + Q            sale del juego\n\nTambién valen",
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
        QTest::newRow("--help, the sound")
            << QStringList{"--help"} << 0
            << QStringList{"--silencio", "--volumen <N>", "  S                   apaga o enciende el sonido\n"}
            << QStringList{};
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
                                       << QStringList{"la opción «--escala» necesita un argumento"};
        // The size takes a point or a comma, in any locale; anything else is refused.
        QTest::newRow("size with a point")
            << QStringList{"--escala", "1.5"} << -1 << QStringList{} << QStringList{};
        QTest::newRow("size with a comma")
            << QStringList{"--escala=1,5"} << -1 << QStringList{} << QStringList{};
        QTest::newRow("size out of range")
            << QStringList{"--escala", "9"} << 2 << QStringList{} << QStringList{"--escala", "«9»"};
        QTest::newRow("size with both")
            << QStringList{"--escala", "1,5.0"} << 2 << QStringList{} << QStringList{"«1,5.0»"};
        QTest::newRow("volume out of range") << QStringList{"--volumen", "101"} << 2
                                             << QStringList{} << QStringList{"--volumen", "«101»"};
        QTest::newRow("volume not whole")
            << QStringList{"--volumen=5.5"} << 2 << QStringList{} << QStringList{"«5.5»"};
        QTest::newRow("volume missing")
            << QStringList{"--volumen"} << 2 << QStringList{}
            << QStringList{"la opción «--volumen» necesita un argumento"};
        QTest::newRow("value to a switch")
            << QStringList{"--version=2"} << 2 << QStringList{}
            << QStringList{"brunzo: la opción «--version» no admite ningún argumento. Prueba"};
        QTest::newRow("value to --help")
            << QStringList{"--help=x"} << 2 << QStringList{}
            << QStringList{"la opción «--help» no admite ningún argumento"};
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

    // The language: the desktop's (English for an English locale, Spanish for any other or none)
    // unless --idioma asks for one; the help, the mistakes and the game follow it. A wrong value
    // is one line, told in the desktop's language.
    void idioma_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<int>("salir"); // -1: the game starts
        QTest::addColumn<bool>("ingles");
        QTest::addColumn<QStringList>("enSalida");
        QTest::addColumn<QStringList>("enErrores");

        // The first line of each says what the manual page's NAME line says.
        const QStringList ayudaEs{"Uso: brunzo [OPCIÓN]...\n",
                                  "El Tío Brunzo, una aventura gráfica gamberra.\n",
                                  "\nOpciones:\n",
                                  "--idioma <es|en>",
                                  "(predeterminado: 80)",
                                  "\nTeclas:\n  M, C, H, U, I ",
                                  "eligen el verbo: Mirar, Coger, Hablar, Usar, Ir a\n",
                                  "  F2 "};
        const QStringList ayudaEn{"Usage: brunzo [OPTION]...\n",
                                  "El Tío Brunzo, a crude and comic point-and-click adventure.\n",
                                  "\nOptions:\n",
                                  "--idioma <es|en>",
                                  "play in Spanish or in English (default: the",
                                  "(default: 80)",
                                  "(1.5 or 1,5: 150%)",
                                  "\nKeys:\n  L, P, T, U, W ",
                                  "choose the verb: Look at, Pick up, Talk to, Use, Walk to\n",
                                  "  F2 ",
                                  "draw the game N times larger"};
        const QStringList nada;
        QTest::newRow("no locale") << "" << nada << -1 << false << nada << nada;
        QTest::newRow("C") << "C" << nada << -1 << false << nada << nada;
        QTest::newRow("Spanish locale") << "es_ES.UTF-8" << nada << -1 << false << nada << nada;
        QTest::newRow("English locale") << "en_US.UTF-8" << nada << -1 << true << nada << nada;
        QTest::newRow("another language") << "de_DE.UTF-8" << nada << -1 << false << nada << nada;
        QTest::newRow("asked: en")
            << "es_ES.UTF-8" << QStringList{"--idioma", "en"} << -1 << true << nada << nada;
        QTest::newRow("asked: es")
            << "en_GB.UTF-8" << QStringList{"--idioma=es"} << -1 << false << nada << nada;
        QTest::newRow("help, English locale")
            << "en_US.UTF-8" << QStringList{"--help"} << 0 << true << ayudaEn << nada;
        QTest::newRow("help, asked: en")
            << "" << QStringList{"--help", "--idioma", "en"} << 0 << true << ayudaEn << nada;
        QTest::newRow("help, asked: es") << "en_US.UTF-8" << QStringList{"--idioma", "es", "-h"}
                                         << 0 << false << ayudaEs << nada;
        QTest::newRow("version in English")
            << "" << QStringList{"--idioma=en", "-v"} << 0 << true
            << QStringList{"GPLv3+: GNU GPL version 3 or later", "NO WARRANTY"} << nada;
        QTest::newRow("wrong value")
            << "" << QStringList{"--idioma", "fr"} << 2 << false << nada
            << QStringList{"argumento «fr» no válido para «--idioma»: tiene que ser es o en.",
                           "brunzo --help"};
        QTest::newRow("wrong value, English locale")
            << "en_US.UTF-8" << QStringList{"--idioma", "EN"} << 2 << true << nada
            << QStringList{"brunzo: invalid argument 'EN' for '--idioma': it must be es or en. "
                           "Try 'brunzo --help' for more information.\n"};
        QTest::newRow("value missing") << "" << QStringList{"--idioma"} << 2 << false << nada
                                       << QStringList{"la opción «--idioma» necesita un argumento"};
        QTest::newRow("value missing, English")
            << "" << QStringList{"--idioma=en", "--volumen"} << 2 << true << nada
            << QStringList{"option '--volumen' requires an argument"};
        QTest::newRow("value to --help, English")
            << "en_GB.UTF-8" << QStringList{"--help=x"} << 2 << true << nada
            << QStringList{"option '--help' doesn't allow an argument"};
        QTest::newRow("stray argument, English")
            << "en_GB.UTF-8" << QStringList{"partida"} << 2 << true << nada
            << QStringList{"extra operand 'partida'"};
        QTest::newRow("a mistake in the language asked")
            << "" << QStringList{"--idioma", "en", "--nada"} << 2 << true << nada
            << QStringList{"unrecognised option '--nada'", "brunzo --help"};
    }

    void idioma() {
        QFETCH(QString, lang);
        QFETCH(QStringList, argumentos);
        QFETCH(int, salir);
        QFETCH(bool, ingles);
        QFETCH(QStringList, enSalida);
        QFETCH(QStringList, enErrores);

        const QByteArray l = lang.toUtf8();
        Opciones opciones;
        const Lectura lectura =
            leerOpciones(QStringList{QStringLiteral("brunzo")} + argumentos, opciones,
                         {{}, {}, {}, std::string_view(l.constData(), std::size_t(l.size()))});
        const bool enIngles = idioma::idiomaEnUso() == idioma::Idioma::Ingles;
        idioma::usarIdioma(idioma::Idioma::Castellano);

        QCOMPARE(lectura.salir.value_or(-1), salir);
        QCOMPARE(enIngles, ingles);
        for (const QString& t : enSalida)
            QVERIFY2(lectura.salida.contains(t), qPrintable(lectura.salida));
        for (const QString& t : enErrores)
            QVERIFY2(lectura.errores.contains(t), qPrintable(lectura.errores));
        QCOMPARE(lectura.salida.isEmpty(), enSalida.isEmpty());
        QCOMPARE(lectura.errores.isEmpty(), enErrores.isEmpty());
        if (!enErrores.isEmpty())
            QCOMPARE(lectura.errores.count(QLatin1Char('\n')), 1);
        // Nothing of the other language creeps in.
        const QString todo = lectura.salida + lectura.errores;
        const QStringList castellano{"Uso", "Opciones", "Teclas", "muestra", "no válido", "Prueba"};
        const QStringList inglesas{"Usage", "Options", "Keys", "display", "invalid", "Try"};
        for (const QString& otro : ingles ? castellano : inglesas)
            QVERIFY2(!todo.contains(otro), qPrintable(todo));
        // Each option's line as GNU programs write it: lower case, no full stop, and in English
        // no blank before a per cent sign.
        static const QRegularExpression linea(QStringLiteral("^  -.*?\\s{2,}(\\S.*)$"),
                                              QRegularExpression::MultilineOption);
        for (auto m = linea.globalMatch(lectura.salida); m.hasNext();) {
            const QString descripcion = m.next().captured(1);
            QVERIFY2(descripcion.front().isLower(), qPrintable(descripcion));
            QVERIFY2(!descripcion.endsWith(QLatin1Char('.')), qPrintable(descripcion));
        }
        if (ingles)
            QVERIFY2(!todo.contains(QStringLiteral(" %")), qPrintable(todo));
    }

    // The sound's options: silent, and the volume from 0 to 100; neither given, neither set.
    void sonido_data() {
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<bool>("silencio");
        QTest::addColumn<int>("volumen"); // -1: not given
        QTest::newRow("neither") << QStringList{} << false << -1;
        QTest::newRow("silent") << QStringList{"--silencio"} << true << -1;
        QTest::newRow("volume 0") << QStringList{"--volumen", "0"} << false << 0;
        QTest::newRow("both") << QStringList{"--volumen=100", "--silencio"} << true << 100;
    }
    void sonido() {
        QFETCH(QStringList, argumentos);
        QFETCH(bool, silencio);
        QFETCH(int, volumen);
        Opciones opciones;
        const Lectura l =
            leerOpciones(QStringList{QStringLiteral("brunzo")} + argumentos, opciones);
        QVERIFY2(!l.salir, qPrintable(l.errores));
        QCOMPARE(opciones.silencio, silencio);
        QCOMPARE(opciones.volumen.value_or(-1), volumen);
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

    // Whether a window can be opened, asked as Qt will ask: the platform the line, the variables
    // or the session choose, its plugin installed, its display answering. `dice` is what the
    // answer says (in Spanish, the language in use); empty: a window can be opened.
    void pantalla_data() {
        QTest::addColumn<QStringList>("entorno");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("dice");
        const QString vacia = pantallaVacia();
        const QString ninguna = QStringLiteral("QT_QPA_PLATFORM=ningunaparte");
        QTest::newRow("offscreen")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << "";
        QTest::newRow("offscreen, with its options")
            << QStringList{"QT_QPA_PLATFORM=offscreen:configfile=/nada.json"} << QStringList{}
            << "";
        QTest::newRow("not installed")
            << QStringList{ninguna} << QStringList{} << "falta la plataforma «ningunaparte» de Qt";
        QTest::newRow("not installed, the next one is")
            << QStringList{"QT_QPA_PLATFORM=ningunaparte;offscreen"} << QStringList{} << "";
        QTest::newRow("-platform before the variable")
            << QStringList{ninguna} << QStringList{"-platform", "offscreen"} << "";
        QTest::newRow("--platform too")
            << QStringList{ninguna} << QStringList{"--platform", "offscreen"} << "";
        QTest::newRow("-platform not installed")
            << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{"-platform", "ningunaparte"}
            << "«ningunaparte»";
        QTest::newRow("no display") << QStringList{} << QStringList{}
                                    << "no se puede abrir ninguna ventana: DISPLAY no tiene valor";
        QTest::newRow("a display where nothing answers")
            << QStringList{"DISPLAY=" + vacia} << QStringList{}
            << "no se puede abrir la pantalla «" + vacia + "»";
        QTest::newRow("-display before the variable")
            << QStringList{"DISPLAY=:0"} << QStringList{"-display", vacia} << "«" + vacia + "»";
        // On GNOME, Qt 6.4 stays on X11 even in a Wayland session.
        QTest::newRow("GNOME's Wayland")
            << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_CURRENT_DESKTOP=ubuntu:GNOME",
                           "WAYLAND_DISPLAY=wayland-0"}
            << QStringList{} << "DISPLAY no tiene valor";
    }

    void pantalla() {
        QFETCH(QStringList, entorno);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, dice);
        const Entorno e(entorno);
        const std::optional<QString> no = sinPantalla(QStringList{"brunzo"} + argumentos);
        if (dice.isEmpty())
            QVERIFY2(!no, qPrintable(no.value_or(QString())));
        else
            QVERIFY2(no && no->contains(dice),
                     qPrintable(no.value_or(QStringLiteral("(nothing)"))));
    }

    // A real X server answers: the window can be opened, through DISPLAY or -display.
    void pantallaDeX() {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            QSKIP("no Xvfb to try a real display with");
        QProcess servidor;
        // It writes its display number once it takes connections; without -noreset it would
        // start afresh when the first check lets go, and refuse the second one meanwhile.
        servidor.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                              QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                              QStringLiteral("-noreset")});
        QVERIFY(servidor.waitForStarted());
        QByteArray numero;
        while (!numero.endsWith('\n') && servidor.waitForReadyRead(60000))
            numero += servidor.readAllStandardOutput();
        QVERIFY2(numero.endsWith('\n'), servidor.readAllStandardError().constData());
        const QString pantalla = QLatin1Char(':') + QString::fromLatin1(numero.trimmed());
        {
            const Entorno e({"DISPLAY=" + pantalla});
            const std::optional<QString> no = sinPantalla({"brunzo"});
            QVERIFY2(!no, qPrintable(no.value_or(QString())));
        }
        {
            const Entorno e({"DISPLAY=" + pantallaVacia()});
            const std::optional<QString> no = sinPantalla({"brunzo", "-display", pantalla});
            QVERIFY2(!no, qPrintable(no.value_or(QString())));
        }
        servidor.terminate();
        QVERIFY(servidor.waitForFinished(60000));
    }

    // The program itself, with no window to open: one line on standard error in the player's
    // language, nothing on standard output, status 1 and no abort, Qt never asked.
    void programaSinPantalla_data() {
        QTest::addColumn<QStringList>("entorno");
        QTest::addColumn<QStringList>("argumentos");
        QTest::addColumn<QString>("linea");
        const QString vacia = pantallaVacia();
        QTest::newRow("no display")
            << QStringList{} << QStringList{}
            << "brunzo: no se puede abrir ninguna ventana: DISPLAY no tiene valor\n";
        QTest::newRow("no display, English")
            << QStringList{"LANG=en_GB.UTF-8"} << QStringList{}
            << "brunzo: cannot open a window: DISPLAY is not set\n";
        QTest::newRow("nothing answers, asked in English")
            << QStringList{"DISPLAY=" + vacia} << QStringList{"--idioma", "en"}
            << "brunzo: cannot open display '" + vacia + "'\n";
        QTest::newRow("not installed")
            << QStringList{"QT_QPA_PLATFORM=ningunaparte"} << QStringList{"--silencio"}
            << "brunzo: no se puede abrir ninguna ventana: falta la "
               "plataforma «ningunaparte» de Qt\n";
        QTest::newRow("not installed, English")
            << QStringList{"LANG=en_GB.UTF-8"} << QStringList{"-platform", "ningunaparte"}
            << "brunzo: cannot open a window: the Qt platform plugin 'ningunaparte' is not "
               "installed\n";
    }

    void programaSinPantalla() {
        QFETCH(QStringList, entorno);
        QFETCH(QStringList, argumentos);
        QFETCH(QString, linea);
        const QString programa = qEnvironmentVariable("BRUNZO_PROGRAMA");
        if (programa.isEmpty())
            QSKIP("BRUNZO_PROGRAMA does not name the program");
        QProcessEnvironment variables = QProcessEnvironment::systemEnvironment();
        for (const char* v : variablesDePantalla)
            variables.remove(QString::fromLatin1(v));
        for (const char* v : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            variables.remove(QString::fromLatin1(v));
        QTemporaryDir ejecucion;
        variables.insert(QStringLiteral("XDG_RUNTIME_DIR"), ejecucion.path());
        for (const QString& p : entorno)
            variables.insert(p.section(QLatin1Char('='), 0, 0), p.section(QLatin1Char('='), 1));
        QProcess p;
        p.setProcessEnvironment(variables);
        p.start(programa, argumentos);
        QVERIFY(p.waitForStarted());
        // A game that started after all would wait on its title window: the bound only stops a
        // failing test from hanging.
        QVERIFY2(p.waitForFinished(120000), "the program did not end");
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(QString::fromLocal8Bit(p.readAllStandardError()), linea);
        QCOMPARE(p.readAllStandardOutput(), QByteArray());
        QCOMPARE(p.exitCode(), 1);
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
