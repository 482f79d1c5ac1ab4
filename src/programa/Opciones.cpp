// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "programa/Opciones.h"

#include "ventanas/Escala.h"

#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QTranslator>

#include <cstdio>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

// Both come from CMake (paquete/CMakeLists.txt), so the version lives only in project().
#if !defined(BRUNZO_VERSION) || !defined(BRUNZO_ID)
#error "BRUNZO_VERSION and BRUNZO_ID are set by the build"
#endif

namespace brunzo {

namespace {

// One option of the game: how it is written, and what it does to Opciones. `aplicar` gets the
// option's value (empty for a switch) and answers what is wrong with it, or an empty text.
struct Opcion {
    QCommandLineOption linea;
    std::function<QString(const QString& valor, Opciones& opciones)> aplicar;
};

// For a switch: sets `campo` to `valor`.
template <typename T> auto poner(T Opciones::*campo, T valor) {
    return [campo, valor](const QString&, Opciones& o) {
        o.*campo = valor;
        return QString();
    };
}

// For the size: a number from 1 to 4, with a point or a comma ("1.5", "1,5").
auto tamano(std::optional<double> Opciones::*campo) {
    return [campo](const QString& valor, Opciones& o) {
        const std::optional<double> f = escala::leer(valor);
        if (!f)
            return QStringLiteral("«%1» no vale, tiene que ser un número del 1 al 4.").arg(valor);
        o.*campo = *f;
        return QString();
    };
}

// The game's options, one entry each, beside the field each sets in Opciones.
const std::vector<Opcion>& opcionesDelJuego() {
    static const std::vector<Opcion> tabla{
        {{QStringLiteral("escala"),
          QStringLiteral("Dibuja el juego N veces más grande, de 1 a 4 (1.5: al 150 %)."),
          QStringLiteral("N")},
         tamano(&Opciones::escala)},
        {{QStringLiteral("pantalla-completa"), QStringLiteral("Juega a pantalla completa.")},
         poner(&Opciones::pantallaCompleta, true)},
    };
    return tabla;
}

// QCommandLineParser writes its headings and errors in English, through Qt's translation.
class EnCastellano : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override {
        static const std::pair<const char*, const char*> textos[] = {
            {"Options:", "Opciones:"},
            {"Unknown option '%1'.", "no conozco la opción «%1»."},
            {"Unknown options: %1.", "no conozco las opciones %1."},
            {"Missing value after '%1'.", "falta el valor de «%1»."},
            {"Unexpected value after '%1'.", "la opción «%1» no lleva valor."},
        };
        if (qstrcmp(contexto, "QCommandLineParser") != 0)
            return {};
        for (const auto& [ingles, castellano] : textos)
            if (qstrcmp(texto, ingles) == 0)
                return QString::fromUtf8(castellano);
        return {};
    }
};

} // namespace

void ayudaSinPantalla(int argc, char* argv[]) {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    bool soloTexto = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-platform" || a == "--platform")
            return;
        soloTexto = soloTexto || a == "-h" || a == "--help" || a == "-v" || a == "--version";
    }
    if (soloTexto)
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void nombrarAplicacion() {
    QCoreApplication::setApplicationName(QStringLiteral("brunzo"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BRUNZO_VERSION));
    // The name of the menu entry, so the desktop matches the windows with it and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(BRUNZO_ID));
    // No display name: on X11 and Wayland Qt adds it to every window title that does not end
    // with it ("Fin del Juego — El Tío Brunzo"), and the titles are part of the game.
}

Lectura leerOpciones(const QStringList& argumentos, Opciones& opciones) {
    EnCastellano castellano;
    QCoreApplication::installTranslator(&castellano); // taken out again when it goes

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("El Tío Brunzo, una aventura gráfica gamberra en castellano.\n"
                       "Sin opciones, empieza el juego."));
    const QCommandLineOption ayuda({QStringLiteral("h"), QStringLiteral("help")},
                                   QStringLiteral("Muestra esta ayuda y sale."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Muestra la versión y sale."));
    parser.addOption(ayuda);
    parser.addOption(version);
    for (const Opcion& o : opcionesDelJuego())
        parser.addOption(o.linea);

    const QString nombre = QCoreApplication::applicationName();
    const auto error = [&nombre](const QString& que) {
        return Lectura{2, {}, QStringLiteral("%1: %2 Prueba «%1 --help».\n").arg(nombre, que)};
    };
    if (!parser.parse(argumentos))
        return error(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return error(QStringLiteral("sobra «%1».").arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(ayuda)) {
        // The first line names the program as it was started; it is the game either way.
        const QString usoYResto = parser.helpText();
        return {
            0,
            QStringLiteral("Uso: %1 [opciones]\n").arg(nombre) +
                usoYResto.mid(usoYResto.indexOf(QLatin1Char('\n')) + 1) +
                QStringLiteral(
                    "\nTeclas: M, C, U, I, H eligen el verbo; Retroceso o Supr limpian;\n"
                    "Tab y las flechas van de cosa en cosa por la escena, Intro o Espacio\n"
                    "la usan; con la N pulsada se ven los nombres de todo lo de la escena.\n"
                    "Ctrl + '+', Ctrl + '-' y Ctrl + '0' cambian el tamaño; F11 o Alt + Intro,\n"
                    "pantalla completa.\n"
                    "\nTambién valen las opciones de Qt, como -platform o -style;\n"
                    "las explica la página de manual brunzo(6).\n"),
            {}};
    }
    if (parser.isSet(version))
        return {0,
                nombre + QLatin1Char(' ') + QCoreApplication::applicationVersion() +
                    QLatin1Char('\n'),
                {}};
    for (const Opcion& o : opcionesDelJuego()) {
        if (!parser.isSet(o.linea))
            continue;
        const QString valor = o.linea.valueName().isEmpty() ? QString() : parser.value(o.linea);
        if (const QString mal = o.aplicar(valor, opciones); !mal.isEmpty())
            return error(QStringLiteral("--%1: %2").arg(o.linea.names().constLast(), mal));
    }
    return {};
}

std::optional<int> leerLineaDeOrdenes(const QApplication& app, Opciones& opciones) {
    nombrarAplicacion();
    const Lectura lectura = leerOpciones(app.arguments(), opciones);
    std::fputs(lectura.salida.toLocal8Bit().constData(), stdout);
    std::fputs(lectura.errores.toLocal8Bit().constData(), stderr);
    return lectura.salir;
}

} // namespace brunzo
