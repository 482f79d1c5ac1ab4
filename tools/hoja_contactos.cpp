// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Contact sheet of the game's pictures, to check the art by eye.
//
//   hoja_contactos [salida.png] [--escenas | --dos | --vacio] [--escena N] [--fuentes CARPETA]
//
// Without a mode: every picture at 1x and 2x, then every scene as the game shows it (605 x 277)
// with its hotspots, the characters at their places and the protagonist wherever a scene change
// puts him. --escenas: only the scenes part. --dos: each scene as the player sees it, with its
// characters and the protagonist, at 1x beside 2x, to judge light and depth. --escena N: only
// scene N. --fuentes: read the SVG sources from a folder laid out as assets/, so an edited
// picture shows without a rebuild. --vacio: prints, per scene as the game shows it, the share of
// 8 x 8 blocks that hold nothing but a smooth fill (bare wall or floor), instead of a sheet.
#include "estado/Dibujo.h"
#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "partida/Partida.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/arte/Fuentes.h"
#include "ventanas/arte/Luces.h"
#include "ventanas/marco/Disposicion.h"

#include <QApplication>
#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace brunzo;

namespace {

constexpr int margen = 16;
constexpr int rotulo = 22; // height of a caption line

// Where a character image stands in the window, in twips, and whether it covers the
// protagonist: the game window's layout table says both.
struct Sitio {
    Personaje personaje;
    int left, top;
    bool delante;
};
std::vector<Sitio> sitios() {
    std::vector<Sitio> r;
    bool trasElProta = false;
    for (const disposicion::Sitio& s : disposicion::controlesJuego) {
        if (s.nombre == "Image3")
            trasElProta = true;
        for (int i = 0; i < NumeroDePersonajes; ++i)
            if (disposicion::imagenesDePersonajes[i] == s.nombre)
                r.push_back({static_cast<Personaje>(i), s.left, s.top, trasElProta});
    }
    return r;
}

// Where the protagonist stands when the game starts and wherever the script's scene changes
// put him, each place once.
struct Llegada {
    int pantalla;
    float left, top;
    Dibujo frame;
    bool operator==(const Llegada&) const = default;
};
std::vector<Llegada> llegadas() {
    const Estado p = Partida::inicial();
    std::vector<Llegada> r{{p.pantalla, p.prota.left, p.prota.top, p.prota.dibujo}};
    for (int escena = 0; escena <= 8; ++escena)
        for (const Entrada& e : escena == 0 ? guionTodas() : guionEscena(escena))
            for (const Accion& a : e.acciones)
                if (a.tipo == Accion::Tipo::Cambiar) {
                    const Llegada l{a.cambio.escena, a.cambio.left, a.cambio.top, a.cambio.marco};
                    if (std::find(r.begin(), r.end(), l) == r.end())
                        r.push_back(l);
                }
    return r;
}

// The scene area's top-left corner in the window, in twips.
const disposicion::Sitio& area = disposicion::sitio(disposicion::controlesJuego, "Image1");

QPointF enArea(float left, float top) {
    return {(left - area.left) / double(TwipsPorPixel), (top - area.top) / double(TwipsPorPixel)};
}

QString nombreDe(Dibujo d) {
    const std::string_view n = fichaDibujo(d).nombre;
    return QString::fromLatin1(n.data(), static_cast<qsizetype>(n.size()));
}

void texto(QPainter& g, QPointF donde, const QString& t, QColor color = QColor(235, 230, 220)) {
    g.setPen(color);
    g.drawText(donde, t);
}

// A chequered ground shows where a sprite is transparent.
void cuadros(QPainter& g, const QRect& r) {
    g.save();
    g.setClipRect(r);
    for (int y = r.top(); y < r.bottom(); y += 8)
        for (int x = r.left(); x < r.right(); x += 8)
            g.fillRect(x, y, 8, 8,
                       ((x - r.left()) / 8 + (y - r.top()) / 8) % 2 ? QColor(90, 90, 98)
                                                                    : QColor(120, 120, 128));
    g.restore();
}

struct Muestra {
    QString titulo;
    QImage imagen; // device pixels, shown one to one
};

// Every picture at 1x and 2x, each shown pixel for pixel so the 2x detail can be judged; the
// cloth by a corner only.
std::vector<Muestra> muestras() {
    std::vector<Muestra> lista;
    for (int i = 1; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        for (qreal dpr : {1.0, 2.0}) {
            QImage im = hacerDibujo(d, dpr).toImage();
            im.setDevicePixelRatio(1);
            if (d == Dibujo::Tela)
                im = im.copy(QRect(QPoint(0, 0), QSize(200, 120) * dpr));
            lista.push_back({QStringLiteral("%1 @%2x").arg(nombreDe(d)).arg(dpr), std::move(im)});
        }
    }
    return lista;
}

// Lays the pictures out in rows no wider than `ancho` device pixels; returns the height used.
int dibujos(QPainter* g, const std::vector<Muestra>& lista, int ancho) {
    constexpr int titulo = 2 * rotulo;
    int x = 2 * margen, y = 2 * margen, altoFila = 0;
    for (const Muestra& m : lista) {
        const int w = std::max(m.imagen.width(), 180);
        if (x > 2 * margen && x + w > ancho) {
            x = 2 * margen;
            y += altoFila + 2 * margen;
            altoFila = 0;
        }
        if (g) {
            const QRect destino(QPoint(x, y + titulo), m.imagen.size());
            cuadros(*g, destino);
            g->drawImage(destino.topLeft(), m.imagen);
            texto(*g, QPointF(x, y + titulo - 12), m.titulo);
        }
        x += w + 2 * margen;
        altoFila = std::max(altoFila, titulo + m.imagen.height());
    }
    return y + altoFila + 2 * margen;
}

// One scene as the scene area shows it, with everything that stands on it; with the hotspots,
// the characters' frames and every arrival place of the protagonist when `conZonas`.
void unaEscena(QPainter& g, int pantalla, QPoint en, qreal dpr, bool conZonas = true) {
    const QSize area(605, 277);
    // Name tags stay inside the scene and never cover one another: a tag that would is moved
    // down below the tags already placed.
    std::vector<QRectF> puestas;
    auto etiqueta = [&](QPointF donde, const QString& nombre, QColor color) {
        QRectF caja(donde, QSizeF(g.fontMetrics().horizontalAdvance(nombre) + 6, 16));
        caja.moveLeft(std::clamp(caja.left(), 0.0, area.width() - caja.width()));
        caja.moveTop(std::clamp(caja.top(), 0.0, area.height() - caja.height()));
        for (bool choca = true; choca;) {
            choca = false;
            for (const QRectF& otra : puestas) {
                if (caja.intersects(otra)) {
                    caja.moveTop(otra.bottom() + 1);
                    choca = true;
                }
            }
        }
        puestas.push_back(caja);
        g.fillRect(caja, QColor(0, 0, 0, 170));
        texto(g, caja.topLeft() + QPointF(3, 12), nombre, color);
    };
    texto(g, QPointF(en.x(), en.y() + 15),
          QStringLiteral("Escena %1 (%2) como se ve, 605 x 277")
              .arg(pantalla)
              .arg(nombreDe(fondoDeEscena(pantalla))));
    g.save();
    g.translate(en.x(), en.y() + rotulo);
    g.setClipRect(QRect(QPoint(0, 0), area));
    g.drawPixmap(QPoint(0, 0), hacerDibujo(fondoDeEscena(pantalla), dpr, area));

    auto personaje = [&](const Sitio& s) {
        const FichaPersonaje& f = fichaPersonaje(s.personaje);
        if (!escena(pantalla)->muestra(f.personaje))
            return;
        const QPixmap p = hacerDibujo(f.dibujo, dpr);
        const QPointF en = enArea(s.left, s.top);
        g.drawPixmap(en, p);
        if (!conZonas)
            return;
        g.setPen(QPen(QColor(80, 220, 255), 0, Qt::DashLine));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(en, p.deviceIndependentSize()));
        const QString nombre =
            QString::fromLatin1(f.nombre.data(), static_cast<qsizetype>(f.nombre.size()));
        etiqueta(en + QPointF(0, p.deviceIndependentSize().height() + 1), nombre,
                 QColor(80, 220, 255));
    };
    const std::vector<Sitio> personajes = sitios();
    for (const Sitio& s : personajes)
        if (!s.delante)
            personaje(s);
    bool primera = true;
    for (const Llegada& l : llegadas()) {
        if (l.pantalla != pantalla || (!conZonas && !primera))
            continue;
        primera = false;
        const QPointF en = enArea(l.left, l.top);
        g.drawPixmap(en, conLuz(hacerDibujo(l.frame, dpr), pantalla, en)); // as the game lights him
        if (!conZonas)
            continue;
        g.setPen(QPen(QColor(255, 230, 80), 0));
        g.setBrush(Qt::NoBrush);
        g.drawRect(QRectF(en, QSizeF(60, 130)));
        // where his feet are: the sprite's bottom edge
        g.drawLine(en + QPointF(-6, 130), en + QPointF(66, 130));
    }
    for (const Sitio& s : personajes)
        if (s.delante)
            personaje(s);

    if (!conZonas) {
        g.restore();
        return;
    }
    g.setBrush(Qt::NoBrush);
    for (const Zona& z : zonasEscena(pantalla)) {
        const double t = TwipsPorPixel;
        const QRectF r(QPointF(z.x1 / t, z.y1 / t), QPointF(z.x2 / t, z.y2 / t));
        g.setPen(QPen(QColor(255, 60, 60), 1.5));
        g.drawRect(r);
        const QString nombre =
            QString::fromLatin1(z.nombre.data(), static_cast<qsizetype>(z.nombre.size())) +
            (z.terminaFrase ? QStringLiteral(" *") : QString());
        etiqueta(r.topLeft() + QPointF(2, 2), nombre, QColor(255, 120, 120));
    }
    g.restore();
}

// The scenes two to a row; returns the height used.
int escenas(QPainter* g, int y0, qreal dpr, const std::vector<int>& cuales) {
    constexpr int columnas = 2;
    const int ancho = 605 + margen, alto = rotulo + 277 + margen;
    for (std::size_t i = 0; i < cuales.size(); ++i) {
        const QPoint en(margen + static_cast<int>(i % columnas) * ancho,
                        y0 + static_cast<int>(i / columnas) * alto);
        if (g)
            unaEscena(*g, cuales[i], en, dpr);
    }
    return static_cast<int>((cuales.size() + columnas - 1) / columnas) * alto;
}

// Each scene as the player sees it at 1x, and beside it the same at 2x, both shown pixel for
// pixel on a sheet of 1x pixels.
QImage unoYDos(const std::vector<int>& cuales) {
    const int ancho = margen + 605 + margen + 2 * 605 + margen;
    // a 2x panel is its caption and the scene, both twice as tall
    const int alto = static_cast<int>(cuales.size()) * (2 * (rotulo + 277) + margen) + margen;
    QImage hoja(ancho, alto, QImage::Format_ARGB32_Premultiplied);
    hoja.fill(QColor(28, 26, 32));
    QPainter g(&hoja);
    g.setRenderHint(QPainter::Antialiasing);
    int y = margen;
    for (int pantalla : cuales) {
        for (const qreal dpr : {1.0, 2.0}) {
            QImage vista(QSize(605, 277 + rotulo) * dpr, QImage::Format_ARGB32_Premultiplied);
            vista.setDevicePixelRatio(dpr);
            vista.fill(QColor(28, 26, 32));
            QPainter v(&vista);
            v.setRenderHint(QPainter::Antialiasing);
            v.setFont(g.font());
            unaEscena(v, pantalla, QPoint(0, 0), dpr, false);
            v.end();
            vista.setDevicePixelRatio(1);
            g.drawImage(QPoint(dpr == 1 ? margen : 2 * margen + 605, y), vista);
        }
        y += 2 * (rotulo + 277) + margen;
    }
    return hoja;
}

// The share of 8 x 8 blocks of a scene as the game shows it (605 x 277 at 1x, grain and all)
// whose lightest and darkest pixel differ by less than the grain would: bare wall or floor,
// whatever the light on it. Dark paint takes no grain, so a murky corner counts as bare.
double vacio(int pantalla) {
    return parteLisa(hacerDibujo(fondoDeEscena(pantalla), 1, QSize(605, 277)).toImage());
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QString salida = QStringLiteral("contactos.png");
    bool soloEscenas = false, dos = false, huecos = false;
    std::vector<int> cuales{1, 2, 3, 4, 5, 6, 7, 8};
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        bool bien = true;
        if (a == QStringLiteral("--escenas"))
            soloEscenas = true;
        else if (a == QStringLiteral("--dos"))
            dos = true;
        else if (a == QStringLiteral("--vacio"))
            huecos = true;
        else if (a == QStringLiteral("--escena") && i + 1 < args.size()) {
            const int n = args[++i].toInt(&bien);
            bien = bien && n >= 1 && n <= 8;
            cuales = {n};
        } else if (a == QStringLiteral("--fuentes") && i + 1 < args.size()) {
            leerFuentesDe(args[++i]);
        } else if (a.startsWith(QLatin1Char('-')))
            bien = false;
        else
            salida = a;
        if (!bien) {
            std::fprintf(stderr, "uso: hoja_contactos [salida.png] [--escenas | --dos | --vacio] "
                                 "[--escena N] [--fuentes CARPETA]\n");
            return 2;
        }
    }
    fuentes::registrar();
    QFont letra = fuentes::negrita13();
    letra.setPixelSize(12);

    if (huecos) {
        for (int pantalla : cuales)
            std::printf("escena %d: %.1f %% de bloques vacios\n", pantalla, vacio(pantalla));
        return 0;
    }
    if (dos) {
        QApplication::setFont(letra);
        const QImage hoja = unoYDos(cuales);
        if (!hoja.save(salida)) {
            std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(salida));
            return 1;
        }
        std::printf("%s\n", qPrintable(salida));
        return 0;
    }

    // The scenes are drawn at 2x so the hotspot names stay readable.
    const qreal dpr = 2;
    const int ancho = 2 * margen + 2 * 605 + margen;
    const std::vector<Muestra> lista = soloEscenas ? std::vector<Muestra>{} : muestras();
    const int altoDibujos =
        soloEscenas ? 0 : (dibujos(nullptr, lista, static_cast<int>(ancho * dpr)) + 1) / 2;
    const int alto = margen + altoDibujos + escenas(nullptr, 0, dpr, cuales);

    QImage hoja(QSize(ancho, alto) * dpr, QImage::Format_ARGB32_Premultiplied);
    hoja.fill(QColor(28, 26, 32));
    QPainter g(&hoja);
    g.setRenderHint(QPainter::Antialiasing);
    if (!soloEscenas) {
        QFont grande = letra;
        grande.setPixelSize(24);
        g.setFont(grande);
        dibujos(&g, lista, static_cast<int>(ancho * dpr));
    }
    g.scale(dpr, dpr);
    g.setFont(letra);
    escenas(&g, margen + altoDibujos, dpr, cuales);
    g.end();
    if (!hoja.save(salida)) {
        std::fprintf(stderr, "no se pudo escribir %s\n", qPrintable(salida));
        return 1;
    }
    std::printf("%s\n", qPrintable(salida));
    return 0;
}
