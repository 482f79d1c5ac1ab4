// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "programa/Opciones.h"

#include "guion/Ayuda.h"
#include "guion/Teclas.h"
#include "idioma/Catalogo.h"
#include "ventanas/marco/Controles.h"

#include "ventanas/marco/Escala.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QRegularExpression>

#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Both come from CMake (paquete/CMakeLists.txt), so the version lives only in project().
#if !defined(BRUNZO_VERSION) || !defined(BRUNZO_ID)
#error "BRUNZO_VERSION and BRUNZO_ID are set by the build"
#endif

namespace brunzo {

using controles::texto;
namespace ayuda = textos::ayuda;

namespace {

// The catalogue's word for a text, in the language in use.
std::string_view traducir(std::string_view s) { return idioma::traducir(s); }

// One option of the game: how it is written, and what it does to Opciones. `aplicar` gets the
// option's value (empty for a switch) and its name as it is written ("--escala"), and answers
// what is wrong with the value, or an empty text.
struct Opcion {
    QCommandLineOption linea;
    std::function<QString(const QString& valor, const QString& nombre, Opciones& opciones)> aplicar;
};

// For a switch: sets `campo` to `valor`.
template <typename T> auto poner(T Opciones::*campo, T valor) {
    return [campo, valor](const QString&, const QString&, Opciones& o) {
        o.*campo = valor;
        return QString();
    };
}

// For the size: a number from 1 to 4, with a point or a comma ("1.5", "1,5"), read the same in
// every locale.
auto tamano(std::optional<double> Opciones::*campo) {
    return [campo](const QString& valor, const QString& nombre, Opciones& o) {
        const std::optional<double> f = escala::leer(valor);
        if (!f)
            return texto(ayuda::noVale).arg(valor, nombre);
        o.*campo = *f;
        return QString();
    };
}

// For the volume: a whole number from 0 to 100.
auto volumen(std::optional<int> Opciones::*campo) {
    return [campo](const QString& valor, const QString& nombre, Opciones& o) {
        bool bien = false;
        const int v = valor.toInt(&bien);
        if (!bien || v < 0 || v > 100)
            return texto(ayuda::noValeVolumen).arg(valor, nombre);
        o.*campo = v;
        return QString();
    };
}

// For the language: "es" or "en".
QString elIdioma(const QString& valor, const QString& nombre, Opciones& o) {
    const QByteArray v = valor.toUtf8();
    const auto i = idioma::leerIdioma(std::string_view(v.constData(), std::size_t(v.size())));
    if (!i)
        return texto(ayuda::noValeIdioma).arg(valor, nombre);
    o.idioma = *i;
    return {};
}

const QString nombreIdioma = QStringLiteral("idioma");

// The game's options, one entry each, beside the field each sets in Opciones; their help in the
// language in use when the table is made.
std::vector<Opcion> opcionesDelJuego() {
    return {
        {{QStringLiteral("escala"), texto(ayuda::escala), QStringLiteral("N")},
         tamano(&Opciones::escala)},
        {{QStringLiteral("pantalla-completa"), texto(ayuda::pantallaCompleta)},
         poner(&Opciones::pantallaCompleta, true)},
        {{QStringLiteral("silencio"), texto(ayuda::silencio)}, poner(&Opciones::silencio, true)},
        {{QStringLiteral("volumen"), texto(ayuda::volumen), QStringLiteral("N")},
         volumen(&Opciones::volumen)},
        {{nombreIdioma, texto(ayuda::idioma), QStringLiteral("es|en")}, elIdioma},
    };
}

// A reader of the command line, its help in the language in use.
struct Lector {
    QCommandLineParser parser;
    QCommandLineOption pideAyuda{{QStringLiteral("h"), QStringLiteral("help")},
                                 texto(ayuda::muestraAyuda)};
    QCommandLineOption version{{QStringLiteral("v"), QStringLiteral("version")},
                               texto(ayuda::muestraVersion)};
    std::vector<Opcion> opciones = opcionesDelJuego();
    bool leida = false;

    explicit Lector(const QStringList& argumentos) {
        // "-xy" is the option «-xy», as Qt's own options are words after one dash.
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.setApplicationDescription(texto(ayuda::descripcion));
        parser.addOption(pideAyuda);
        parser.addOption(version);
        for (const Opcion& o : opciones)
            parser.addOption(o.linea);
        leida = parser.parse(argumentos);
    }
};

// Qt's own options, which QApplication takes out of the command line; they are left for it
// before the game reads the rest. Qt takes them with one dash or two.
struct OpcionDeQt {
    std::string_view nombre;
    bool conValor;
};
// clang-format off
constexpr OpcionDeQt opcionesDeQt[] = {
    {"platform", true},      {"platformpluginpath", true}, {"platformtheme", true},
    {"plugin", true},        {"qwindowgeometry", true},    {"geometry", true},
    {"qwindowtitle", true},  {"title", true},              {"qwindowicon", true},
    {"icon", true},          {"session", true},            {"display", true},
    {"name", true},          {"style", true},              {"stylesheet", true},
    {"qmljsdebugger", true}, {"reverse", false},           {"widgetcount", false},
    {"testability", false},  {"nograb", false},            {"dograb", false},
    {"sync", false},
};
// clang-format on

// QCommandLineParser words its errors in its own English, and names an unknown option without its
// dashes; with no application object there is no translator to ask, so the game's own words
// (in the language in use) say it.
QString conNuestrasPalabras(const QCommandLineParser& parser, const QStringList& argumentos) {
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString nombre = parser.unknownOptionNames().constFirst();
        QString escrita = nombre;
        for (const QString& a : argumentos) {
            const QString opcion = a.section(QLatin1Char('='), 0, 0);
            if (opcion.startsWith(QLatin1Char('-')) &&
                QStringView(opcion).mid(opcion.startsWith(QLatin1String("--")) ? 2 : 1) == nombre) {
                escrita = opcion;
                break;
            }
        }
        return texto(ayuda::noConozco).arg(escrita);
    }
    static const QRegularExpression valor(
        QStringLiteral("^(Missing|Unexpected) value after '(.*)'\\.$"));
    if (const auto m = valor.match(parser.errorText()); m.hasMatch())
        return (m.captured(1) == QLatin1String("Missing") ? texto(ayuda::faltaValor)
                                                          : texto(ayuda::sinValor))
            .arg(m.captured(2));
    return parser.errorText();
}

} // namespace

QStringList sinOpcionesDeQt(const QStringList& argumentos) {
    QStringList quedan;
    for (qsizetype i = 0; i < argumentos.size(); ++i) {
        const QString& a = argumentos.at(i);
        if (i == 0 || !a.startsWith(QLatin1Char('-'))) {
            quedan.append(a);
            continue;
        }
        const QString sinGuiones = a.mid(a.startsWith(QLatin1String("--")) ? 2 : 1);
        const QString nombre = sinGuiones.section(QLatin1Char('='), 0, 0);
        bool deQt = false;
        for (const OpcionDeQt& o : opcionesDeQt) {
            if (nombre != QLatin1String(o.nombre.data(), qsizetype(o.nombre.size())))
                continue;
            deQt = true;
            // "-style fusion" takes the next argument; "-style=fusion" holds its value.
            if (o.conValor && nombre == sinGuiones)
                ++i;
        }
        if (!deQt)
            quedan.append(a);
    }
    return quedan;
}

void sinBusDeSesionPropio() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return;
    const QByteArray carpeta = qgetenv("XDG_RUNTIME_DIR");
    struct stat bus {};
    if (!carpeta.isEmpty() && ::stat((carpeta + "/bus").constData(), &bus) == 0 &&
        S_ISSOCK(bus.st_mode))
        return;
    // An address where no bus answers: the accessibility code finds none and goes without.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/dev/null");
}

void nombrarAplicacion() {
    QCoreApplication::setApplicationName(QStringLiteral("brunzo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRUNZO_VERSION));
    // The name of the menu entry, so the desktop matches the windows with it and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUNZO_ID));
    // No display name: on X11 and Wayland Qt adds it to every window title that does not end
    // with it ("Fin del Juego — El Tío Brunzo"), and the titles are part of the game.
}

Lectura leerOpciones(const QStringList& argumentos, Opciones& opciones,
                     const idioma::Entorno& entorno) {
    // The language first, as the help and the mistakes are told in it: the desktop's, unless
    // the line asks for one. A wrong --idioma is told in the desktop's.
    idioma::usarIdioma(idioma::elegirIdioma(std::nullopt, entorno));
    auto lector = std::make_unique<Lector>(argumentos);
    if (lector->parser.isSet(nombreIdioma)) {
        const QByteArray v = lector->parser.value(nombreIdioma).toUtf8();
        const auto pedido =
            idioma::leerIdioma(std::string_view(v.constData(), std::size_t(v.size())));
        if (pedido && *pedido != idioma::idiomaEnUso()) {
            idioma::usarIdioma(*pedido);
            lector = std::make_unique<Lector>(argumentos);
        }
    }
    QCommandLineParser& parser = lector->parser;

    const QString nombre = QCoreApplication::applicationName();
    const auto error = [&nombre](const QString& que) {
        return Lectura{2, {}, texto(ayuda::prueba).arg(nombre, que)};
    };
    if (!lector->leida)
        return error(conNuestrasPalabras(parser, argumentos));
    if (!parser.positionalArguments().isEmpty())
        return error(texto(ayuda::sobra).arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(lector->pideAyuda)) {
        // The first line names the program as it was started; it is the game either way. The
        // heading of the options is Qt's English one.
        QString usoYResto = parser.helpText();
        usoYResto = usoYResto.mid(usoYResto.indexOf(QLatin1Char('\n')) + 1)
                        .replace(QLatin1String("\nOptions:\n"), texto(ayuda::opciones));
        return {0,
                texto(ayuda::uso).arg(nombre) + usoYResto + QLatin1Char('\n') +
                    texto(textos::teclas::tituloTeclas) + QLatin1Char('\n') +
                    QString::fromStdString(textos::teclas::lineas(&traducir)) +
                    texto(ayuda::otrasOpciones),
                {}};
    }
    if (parser.isSet(lector->version))
        return {0,
                nombre + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                    texto(ayuda::licencia),
                {}};
    for (const Opcion& o : lector->opciones) {
        if (!parser.isSet(o.linea))
            continue;
        const QString valor = o.linea.valueName().isEmpty() ? QString() : parser.value(o.linea);
        const QString nombreOpcion = QLatin1String("--") + o.linea.names().constLast();
        if (const QString mal = o.aplicar(valor, nombreOpcion, opciones); !mal.isEmpty())
            return error(mal);
    }
    return {};
}

std::optional<int> leerLineaDeOrdenes(int argc, char* argv[], Opciones& opciones) {
    nombrarAplicacion();
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    const Lectura lectura =
        leerOpciones(sinOpcionesDeQt(argumentos), opciones, idioma::entornoDelProceso());
    std::fputs(lectura.salida.toLocal8Bit().constData(), stdout);
    std::fputs(lectura.errores.toLocal8Bit().constData(), stderr);
    return lectura.salir;
}

} // namespace brunzo
