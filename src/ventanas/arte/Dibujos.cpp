// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Dibujos.h"

#include "ventanas/marco/Escala.h"
#include "ventanas/arte/Tarea.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <sys/resource.h>
#include <unistd.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <thread>
#include <vector>

namespace brunzo {

namespace {

// Empty: the sources embedded in the program. A folder: the same tree read from disk, so the
// art tools show an edited picture without a rebuild.
QString carpetaFuentes;

std::uint32_t mezclar(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Painted grain: every cell of dpr x dpr device pixels (times the zoom) gets one small shift of
// lightness, so the grain is the same at every pixel ratio and size. Ink and transparent pixels
// keep their colour.
void granear(QImage& im, int celda) {
    constexpr std::uint32_t semilla = 0x4272756eU;
    const int w = im.width();
    const int h = im.height();
    // One shift per cell of a row of cells, worked out once for all its pixels.
    std::vector<int> desvios(static_cast<std::size_t>((w + celda - 1) / celda));
    for (int y = 0; y < h; ++y) {
        auto* fila = reinterpret_cast<QRgb*>(im.scanLine(y));
        if (y % celda == 0) {
            const auto cy = static_cast<std::uint32_t>(y / celda);
            for (std::size_t cx = 0; cx < desvios.size(); ++cx) {
                const std::uint32_t n = mezclar(static_cast<std::uint32_t>(cx) * 0x9E3779B1U ^
                                                (cy + semilla) * 0x85EBCA77U);
                // -9..+9, with most cells close to zero
                desvios[cx] = static_cast<int>(n % 7U) + static_cast<int>((n >> 8) % 7U) +
                              static_cast<int>((n >> 16) % 7U) - 9;
            }
        }
        for (int x = 0; x < w; ++x) {
            const QRgb c = fila[x];
            const int a = qAlpha(c);
            if (a < 255)
                continue;
            const int r = qRed(c), g = qGreen(c), b = qBlue(c);
            if (r + g + b < 120) // ink stays ink
                continue;
            const int d = desvios[static_cast<std::size_t>(x / celda)];
            fila[x] = qRgb(std::clamp(r + d, 0, 255), std::clamp(g + d, 0, 255),
                           std::clamp(b + d, 0, 255));
        }
    }
}

// Dark brushed cloth: short horizontal streaks of near-black greys, lighter to the bottom right.
QImage pintarTela(qreal dpr) {
    constexpr int lado = 1000;
    const int celda = std::max(1, static_cast<int>(std::lround(dpr)));
    QImage im = reservarImagen(QSize(lado, lado) * celda, QImage::Format_RGB32);
    if (im.isNull())
        return {};
    constexpr std::uint32_t semilla = 0x54656c61U;
    // Woven into the cloth, barely lighter than it, a row of the game's night town every `banda`
    // rows: roofs of seeded widths and heights, some gabled, and a few dim lit windows. It only
    // shows around the controls, so it stays dark and quiet.
    constexpr int banda = 250;
    constexpr int bandas = lado / banda;
    std::vector<int> alto(static_cast<std::size_t>(bandas * lado));
    std::vector<int> casaDe(static_cast<std::size_t>(bandas * lado));
    std::vector<int> paredDe(static_cast<std::size_t>(bandas * lado)); // x of the house's left wall
    std::vector<int> anchoDe(static_cast<std::size_t>(bandas * lado));
    for (int b = 0, casa = 0; b < bandas; ++b) {
        for (int x = 0; x < lado; ++casa) {
            const std::uint32_t n =
                mezclar(static_cast<std::uint32_t>(casa) * 0x68e31da5U ^ semilla);
            const int ancho = 22 + static_cast<int>(n % 38U);
            const int h = 26 + static_cast<int>((n >> 8) % 64U);
            const bool tejado = (n >> 16) % 3U == 0;
            for (int i = 0; i < ancho && x < lado; ++i, ++x) {
                const auto k = static_cast<std::size_t>(b * lado + x);
                alto[k] = h + (tejado ? std::min(i, ancho - 1 - i) / 2 : 0);
                casaDe[k] = casa;
                paredDe[k] = x - i;
                anchoDe[k] = ancho;
            }
        }
    }
    std::vector<QRgb> fila(lado);
    for (int y = 0; y < lado; ++y) {
        const int b = y / banda;
        const int pie = b * banda + banda - 30; // the foot of this band's row of houses
        int x = 0;
        std::uint32_t tramo = 0;
        while (x < lado) {
            const std::uint32_t n = mezclar(static_cast<std::uint32_t>(y) * 0x9E3779B1U ^
                                            (tramo++ + semilla) * 0x85EBCA77U);
            const int largo = 4 + static_cast<int>(n % 23U);
            const int tono = static_cast<int>((n >> 8) % 13U) - 6;
            for (int i = 0; i < largo && x < lado; ++i, ++x) {
                const std::uint32_t m = mezclar(static_cast<std::uint32_t>(x) * 0x27d4eb2dU ^
                                                static_cast<std::uint32_t>(y) * 0x165667b1U);
                const int brillo =
                    14 + (x + y) * 12 / (2 * lado) + tono + static_cast<int>(m % 3U) - 1;
                int r = brillo, g = brillo, az = brillo + 2;
                const auto k = static_cast<std::size_t>(b * lado + x);
                const int dy = pie - y;
                if (dy >= 0 && dy < alto[k]) {
                    // a house: a little lighter and bluer; windows in a grid from its left wall
                    const int luz = dy + 2 >= alto[k] ? 12 : 7; // the roof's edge catches the moon
                    r += luz;
                    g += luz;
                    az += luz + 6;
                    const int dx = x - paredDe[k];
                    const bool dentro = dx >= 4 && dx + 4 < anchoDe[k];
                    if (dentro && dx % 9 < 4 && dy % 14 >= 6 && dy % 14 < 11 && dy + 8 < alto[k]) {
                        const std::uint32_t v =
                            mezclar(static_cast<std::uint32_t>(casaDe[k]) * 0x2545F491U ^
                                    static_cast<std::uint32_t>(dx / 9) * 0x9E3779B1U ^
                                    static_cast<std::uint32_t>(dy / 14));
                        if (v % 5U == 0) { // lit, dimly and warm
                            r += 22;
                            g += 14;
                            az -= 8;
                        } else {
                            r -= 5;
                            g -= 5;
                            az -= 6;
                        }
                    }
                }
                fila[static_cast<std::size_t>(x)] =
                    qRgb(std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(az, 0, 255));
            }
        }
        for (int dy = 0; dy < celda; ++dy) {
            auto* destino = reinterpret_cast<QRgb*>(im.scanLine(y * celda + dy));
            for (int i = 0; i < lado; ++i)
                for (int dx = 0; dx < celda; ++dx)
                    destino[i * celda + dx] = fila[static_cast<std::size_t>(i)];
        }
    }
    im.setDevicePixelRatio(celda);
    return im;
}

QImage transparente(QSize logico, qreal dpr) {
    QImage im = reservarImagen(logico * dpr, QImage::Format_ARGB32_Premultiplied);
    if (im.isNull())
        return {};
    im.setDevicePixelRatio(dpr);
    im.fill(Qt::transparent);
    return im;
}

// One picture at one pixel ratio; a null image when its memory cannot be had.
QImage pintarA(Dibujo d, qreal dpr, QSize logico, qreal zoom) {
    if (d == Dibujo::Tela)
        return pintarTela(dpr);
    const FichaDibujo& f = fichaDibujo(d);
    // A lost or broken source leaves a hole of the right size rather than stopping the game.
    if (f.fuente.empty())
        return transparente(logico, dpr);
    const QString ruta = (carpetaFuentes.isEmpty() ? QStringLiteral(":/assets") : carpetaFuentes) +
                         QLatin1Char('/') +
                         QLatin1String(f.fuente.data(), static_cast<qsizetype>(f.fuente.size()));
    if (!QFile::exists(ruta))
        return transparente(logico, dpr);
    QSvgRenderer svg(ruta);
    if (!svg.isValid())
        return transparente(logico, dpr);

    const QSize fisico = logico * dpr;
    QImage im = reservarImagen(fisico, QImage::Format_ARGB32_Premultiplied);
    if (im.isNull())
        return {};
    im.fill(Qt::transparent);
    {
        QPainter g(&im);
        g.setRenderHint(QPainter::Antialiasing);
        g.setRenderHint(QPainter::SmoothPixmapTransform);
        svg.render(&g, QRectF(QPointF(0, 0), QSizeF(fisico)));
    }
    if (f.espejo)
        im = std::move(im).mirrored(true, false); // in place: no second picture's memory
    if (f.grano) // touches opaque pixels only, where premultiplied and plain agree
        granear(im, std::max(1, static_cast<int>(std::lround(dpr * zoom))));
    im.setDevicePixelRatio(dpr);
    return im;
}

// The next pixel ratio to try when a picture does not fit in memory, down to 1.
qreal menor(qreal dpr) { return std::max<qreal>(1, std::floor(dpr / 2)); }

std::atomic<Memoria> memoria{nullptr};

// What the process may still take of its address space, from its limit and what it holds now;
// without a limit, as good as all.
std::int64_t queQuedaDelSistema() {
    std::int64_t limite = std::numeric_limits<std::int64_t>::max();
    for (const int recurso : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit r{};
        if (getrlimit(recurso, &r) == 0 && r.rlim_cur != RLIM_INFINITY)
            limite = std::min(limite, static_cast<std::int64_t>(r.rlim_cur));
    }
    if (limite == std::numeric_limits<std::int64_t>::max())
        return limite;
    // statm's first number is the whole mapped size, in pages; read without allocating.
    long paginas = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld", &paginas) != 1)
            paginas = 0;
        std::fclose(statm);
    }
    return limite - static_cast<std::int64_t>(paginas) * sysconf(_SC_PAGESIZE);
}

std::atomic<Queda> queda{nullptr};

// What painting a picture of `fisico` device pixels asks of memory besides the picture itself:
// the renderer's buffers and the pixmap made from it, and some room for everything else.
std::int64_t necesita(QSize fisico) {
    const std::int64_t bytes = std::int64_t(fisico.width()) * fisico.height() * 4;
    return 3 * bytes + (std::int64_t(48) << 20);
}

// Says a picture is left plain, without asking anything of a memory that may have run out.
void avisarSinMemoria(Dibujo d) {
    std::fprintf(stderr, "brunzo: the picture %d does not fit in memory; its place is left plain\n",
                 static_cast<int>(d));
}

// Whether a frame of `fisico` device pixels, and an eighth more for whatever else is drawn on the
// way, could still be had. Nothing is kept.
bool cabe(QSize fisico) {
    if (fisico.isEmpty())
        return true;
    const QSize conMargen(fisico.width(), fisico.height() + fisico.height() / 8);
    return !reservarImagen(conMargen, QImage::Format_ARGB32_Premultiplied).isNull();
}

} // namespace

QImage reservarImagen(QSize fisico, QImage::Format formato) {
    if (const Memoria m = memoria.load())
        return m(fisico, formato);
    return QImage(fisico, formato);
}

void usarMemoria(Memoria m) { memoria = m; }

std::int64_t memoriaQueQueda() {
    if (const Queda q = queda.load())
        return q();
    return queQuedaDelSistema();
}

void usarQueda(Queda q) { queda = q; }

void leerFuentesDe(const QString& carpeta) { carpetaFuentes = carpeta; }

QSize tamanoNatural(Dibujo d) {
    const FichaDibujo& f = fichaDibujo(d);
    return {f.ancho, f.alto};
}

QImage pintarDibujo(Dibujo d, qreal dpr, QSize tamano, qreal zoom, QSize holgura) {
    if (dpr <= 0)
        dpr = 1;
    if (zoom <= 0)
        zoom = 1;
    const QSize logico = d == Dibujo::Tela
                             ? tamanoNatural(d)
                             : escala::aPixeles(tamano.isEmpty() ? tamanoNatural(d) : tamano, zoom);
    if (logico.isEmpty())
        return {};
    // Too big for the memory left at this pixel ratio: a blurred picture beats a missing one.
    for (qreal p = dpr;; p = menor(p)) {
        // Qt cannot be asked for what the process may not take: it does not recover from it.
        if (memoriaQueQueda() < necesita(logico * p)) {
            if (p <= 1)
                break;
            continue;
        }
        try {
            QImage im = pintarA(d, p, logico, zoom);
            // Above 1x a picture must also leave room for its window to be drawn: a blurred
            // picture in a window beats a sharp one in none.
            if (!im.isNull() && (p <= 1 || cabe(holgura)))
                return im;
        } catch (const std::bad_alloc&) {
        }
        if (p <= 1)
            break;
    }
    // Qt's own message costs memory; with next to none left, a plain line instead.
    if (memoriaQueQueda() < (std::int64_t(8) << 20)) {
        avisarSinMemoria(d);
        return {};
    }
    try {
        qWarning("Picture %d (%dx%d) does not fit in memory; its place is left plain",
                 static_cast<int>(d), logico.width(), logico.height());
    } catch (...) {
        avisarSinMemoria(d);
    }
    return {};
}

QPixmap hacerDibujo(Dibujo d, qreal dpr, QSize tamano, qreal zoom) {
    return QPixmap::fromImage(pintarDibujo(d, dpr, tamano, zoom));
}

// The requests are shared out through one counter: whoever is free takes the next.
struct Encargo::Taller {
    std::vector<PedidoDibujo> pedidos;
    qreal dpr;
    qreal zoom;
    QSize holgura;
    std::vector<QImage> imagenes;
    std::atomic<std::size_t> siguiente{0};
    std::optional<std::vector<QPixmap>> hechos; // once taken

    void pintar() {
        for (std::size_t i; (i = siguiente++) < pedidos.size();)
            imagenes[i] = pintarDibujo(pedidos[i].dibujo, dpr, pedidos[i].tamano, zoom, holgura);
    }
};

Encargo::Encargo(std::vector<PedidoDibujo> pedidos, qreal dpr, bool ayudante, QSize holgura,
                 qreal zoom)
    : taller_(std::make_unique<Taller>()) {
    taller_->imagenes.resize(pedidos.size());
    taller_->pedidos = std::move(pedidos);
    taller_->dpr = dpr;
    taller_->zoom = zoom;
    taller_->holgura = holgura;
    // A helper thread costs its stack and the painting's own threads more: with memory short the
    // pictures are painted here, one at a time.
    if (ayudante && memoriaQueQueda() > (std::int64_t(256) << 20))
        tarea_ = std::make_unique<Tarea>([t = taller_.get()] { t->pintar(); });
}

Encargo::~Encargo() {
    // What nobody has begun is dropped; the picture in hand is finished, then the helper ends.
    taller_->siguiente = taller_->pedidos.size();
    tarea_.reset();
}

qreal Encargo::dpr() const { return taller_->dpr; }

qreal Encargo::zoom() const { return taller_->zoom; }

const std::vector<PedidoDibujo>& Encargo::pedidos() const { return taller_->pedidos; }

std::vector<QPixmap> Encargo::tomar() {
    if (taller_->hechos)
        return *taller_->hechos; // pixmaps share their pixels: handing them out again is free
    taller_->pintar(); // whatever nobody has begun yet, painted here rather than waited for
    if (tarea_) {
        // A picture the helper could not finish stays plain; nothing is thrown at the window.
        try {
            tarea_->esperar();
        } catch (...) {
        }
    }
    std::vector<QPixmap> r;
    r.reserve(taller_->imagenes.size());
    for (QImage& im : taller_->imagenes) {
        const bool habia = !im.isNull();
        r.push_back(QPixmap::fromImage(std::move(im)));
        if (habia && r.back().isNull())
            std::fputs("brunzo: a picture could not be turned into a pixmap; its place is left "
                       "plain\n",
                       stderr);
    }
    taller_->imagenes.clear();
    taller_->hechos = r;
    return r;
}

std::vector<QPixmap> hacerDibujos(const std::vector<PedidoDibujo>& pedidos, qreal dpr, qreal zoom) {
#ifdef __GLIBC__
    // Every zoom frees the pictures and makes larger or smaller ones. Left to itself, glibc
    // raises its mmap threshold past a freed picture's size, and the next ones land in the heap,
    // where the holes they leave stay resident; with the threshold fixed at its usual value each
    // picture keeps a mapping of its own, given back whole when it is freed.
    static const bool umbralFijo = mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1;
    (void)umbralFijo;
#endif
    Encargo encargo(pedidos, dpr, std::thread::hardware_concurrency() > 1 && pedidos.size() > 1, {},
                    zoom);
    return encargo.tomar();
}

double parteLisa(const QImage& im) {
    int lisos = 0, bloques = 0;
    for (int by = 0; by + 8 <= im.height(); by += 8)
        for (int bx = 0; bx + 8 <= im.width(); bx += 8) {
            int menos = 255, mas = 0;
            for (int y = by; y < by + 8; ++y)
                for (int x = bx; x < bx + 8; ++x) {
                    const int v = qGray(im.pixel(x, y));
                    menos = std::min(menos, v);
                    mas = std::max(mas, v);
                }
            ++bloques;
            lisos += mas - menos < 16;
        }
    return bloques ? 100.0 * lisos / bloques : 0.0;
}

QIcon iconoDelJuego() {
    // The drawn 32 x 32, and the same drawing at the sizes task bars and switchers ask for (the
    // larger ones come from the installed icon theme; on X11 they would outgrow one request).
    QIcon icono;
    for (const int lado : {32, 16, 48, 64})
        icono.addPixmap(hacerDibujo(Dibujo::Icono, 1, {}, lado / 32.0));
    return icono;
}

} // namespace brunzo
