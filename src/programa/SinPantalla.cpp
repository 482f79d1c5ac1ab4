// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "programa/SinPantalla.h"

#include "guion/Ayuda.h"
#include "ventanas/marco/Controles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>

#include <dlfcn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace brunzo {

using controles::texto;
namespace ayuda = textos::ayuda;

namespace {

// The value after Qt's option `nombre` ("-platform xcb", with one dash or two); the last one
// counts, as in Qt.
QString valorDe(const QStringList& argumentos, QLatin1String nombre) {
    QString valor;
    for (qsizetype i = 1; i + 1 < argumentos.size(); ++i) {
        QStringView a = argumentos.at(i);
        if (a.startsWith(QLatin1String("--")))
            a = a.mid(1);
        if (a == nombre)
            valor = argumentos.at(++i);
    }
    return valor;
}

// The platforms Qt tries, in order, as Qt 6.4 chooses them: Debian builds it with xcb as its
// default; a Wayland session puts Wayland first (except on GNOME, where Qt stays on X11);
// QT_QPA_PLATFORM, then -platform, replace the list. Each may carry options after a colon.
QStringList plataformas(const QStringList& argumentos) {
    QString lista = QStringLiteral("xcb");
    if (qgetenv("XDG_SESSION_TYPE") == "wayland") {
        const QByteArray escritorio = qgetenv("XDG_CURRENT_DESKTOP").toLower() + ' ' +
                                      qgetenv("XDG_SESSION_DESKTOP").toLower();
        if (!escritorio.contains("gnome"))
            lista = QStringLiteral("wayland;xcb");
    }
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        lista = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (const QString pedida = valorDe(argumentos, QLatin1String("-platform")); !pedida.isEmpty())
        lista = pedida;
    QStringList r;
    for (const QString& p : lista.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        r.append(p.section(QLatin1Char(':'), 0, 0));
    return r;
}

// Where Qt looks for platform plugins: the folders given for them, then "platforms" under each
// plugin folder (QT_PLUGIN_PATH's, Qt's own, the program's).
QStringList carpetas(const QStringList& argumentos) {
    QStringList r;
    if (const QString c = valorDe(argumentos, QLatin1String("-platformpluginpath")); !c.isEmpty())
        r.append(c);
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM_PLUGIN_PATH"))
        r.append(qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH"));
    QStringList raices =
        qEnvironmentVariable("QT_PLUGIN_PATH").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    raices.append(QLibraryInfo::path(QLibraryInfo::PluginsPath));
    raices.append(QFileInfo(QStringLiteral("/proc/self/exe"))
                      .canonicalFilePath()
                      .section(QLatin1Char('/'), 0, -2));
    for (const QString& raiz : raices)
        r.append(raiz + QLatin1String("/platforms"));
    return r;
}

// The platforms whose plugins are installed there, as their metadata names them (read without
// loading them).
QStringList instaladas(const QStringList& donde) {
    QStringList r;
    for (const QString& carpeta : donde) {
        const QDir dir(carpeta);
        for (const QString& archivo : dir.entryList(QDir::Files)) {
            const QJsonArray claves = QPluginLoader(dir.filePath(archivo))
                                          .metaData()
                                          .value(QLatin1String("MetaData"))
                                          .toObject()
                                          .value(QLatin1String("Keys"))
                                          .toArray();
            for (const auto& clave : claves)
                r.append(clave.toString());
        }
    }
    return r;
}

// An X server answers at `pantalla` (empty: DISPLAY's), asked through libxcb as Qt's xcb plugin
// asks, authentication included. Without libxcb the plugin cannot load either; Qt will say so.
std::optional<bool> respondeX(const QByteArray& pantalla) {
    struct Conexion;
    void* xcb = ::dlopen("libxcb.so.1", RTLD_LAZY | RTLD_LOCAL);
    if (!xcb)
        return std::nullopt;
    using Conectar = Conexion* (*)(const char*, int*);
    using Error = int (*)(Conexion*);
    using Desconectar = void (*)(Conexion*);
    const auto conectar = reinterpret_cast<Conectar>(::dlsym(xcb, "xcb_connect"));
    const auto error = reinterpret_cast<Error>(::dlsym(xcb, "xcb_connection_has_error"));
    const auto desconectar = reinterpret_cast<Desconectar>(::dlsym(xcb, "xcb_disconnect"));
    std::optional<bool> r;
    if (conectar && error && desconectar) {
        Conexion* c = conectar(pantalla.isEmpty() ? nullptr : pantalla.constData(), nullptr);
        r = error(c) == 0;
        desconectar(c); // also for a connection in error, as libxcb asks
    }
    ::dlclose(xcb);
    return r;
}

// A Wayland compositor listens on `socket`, as libwayland-client finds it.
bool respondeWayland(const QByteArray& socket) {
    QByteArray ruta = socket;
    if (!ruta.startsWith('/')) {
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return false;
        ruta = qgetenv("XDG_RUNTIME_DIR") + '/' + ruta;
    }
    sockaddr_un dir{};
    dir.sun_family = AF_UNIX;
    if (std::size_t(ruta.size()) >= sizeof dir.sun_path)
        return false;
    std::memcpy(dir.sun_path, ruta.constData(), std::size_t(ruta.size()));
    const int s = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (s < 0)
        return false;
    const bool responde = ::connect(s, reinterpret_cast<const sockaddr*>(&dir), sizeof dir) == 0;
    ::close(s);
    return responde;
}

// Why `plataforma` cannot open a window; nothing when it can or when that cannot be told.
std::optional<QString> porQueNo(const QString& plataforma, const QStringList& argumentos,
                                const QStringList& hay) {
    // With none found at all (a Qt with its plugins built in), Qt is the one to tell.
    if (!hay.isEmpty() && !hay.contains(plataforma, Qt::CaseInsensitive))
        return texto(ayuda::sinPlataforma).arg(plataforma);
    if (plataforma == QLatin1String("xcb")) {
        QByteArray pantalla = valorDe(argumentos, QLatin1String("-display")).toLocal8Bit();
        if (respondeX(pantalla).value_or(true))
            return std::nullopt;
        if (pantalla.isEmpty())
            pantalla = qgetenv("DISPLAY");
        if (pantalla.isEmpty())
            return texto(ayuda::sinDisplay);
        return texto(ayuda::sinPantalla).arg(QString::fromLocal8Bit(pantalla));
    }
    if (plataforma.startsWith(QLatin1String("wayland")) &&
        qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        QByteArray socket = qgetenv("WAYLAND_DISPLAY");
        if (socket.isEmpty())
            socket = "wayland-0";
        if (!respondeWayland(socket))
            return texto(ayuda::sinPantalla).arg(QString::fromLocal8Bit(socket));
    }
    // The others (offscreen, vnc, eglfs...) need no display that could be asked for first.
    return std::nullopt;
}

} // namespace

std::optional<QString> sinPantalla(const QStringList& argumentos) {
    const QStringList hay = instaladas(carpetas(argumentos));
    std::optional<QString> primera;
    for (const QString& p : plataformas(argumentos)) {
        const std::optional<QString> no = porQueNo(p, argumentos, hay);
        if (!no)
            return std::nullopt;
        if (!primera)
            primera = no;
    }
    return primera;
}

bool hayPantalla(int argc, char* argv[]) {
    QStringList argumentos;
    for (int i = 0; i < argc; ++i)
        argumentos.append(QString::fromLocal8Bit(argv[i]));
    const std::optional<QString> no = sinPantalla(argumentos);
    if (!no)
        return true;
    std::fputs((QCoreApplication::applicationName() + QLatin1String(": ") + *no + QLatin1Char('\n'))
                   .toLocal8Bit()
                   .constData(),
               stderr);
    return false;
}

} // namespace brunzo
