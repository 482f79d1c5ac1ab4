// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Dibujos.h"

#include "guion/Textos.h"
#include "idioma/Catalogo.h"
#include "ventanas/arte/Luces.h"
#include "ventanas/arte/Tarea.h"
#include "ventanas/arte/Texturas.h"
#include "ventanas/marco/Escala.h"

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
    // A character stands in one scene and takes its light; the protagonist's frames are lit as
    // they are shown, scene by scene.
    if (const SitioDeFigura s = sitioDeFigura(d); s.pantalla)
        iluminar(im, *luzDeEscena(s.pantalla), QRectF(s.en, QSizeF(f.ancho, f.alto)));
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
// The catalogue's words are a view of the catalogue itself: nothing is made to say them.
void avisarSinMemoria(Dibujo d) {
    const std::string_view que = idioma::traducir(textos::dibujoSinMemoria);
    std::fprintf(stderr, "brunzo: %.*s (%d)\n", static_cast<int>(que.size()), que.data(),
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
        const std::string_view que = idioma::traducir(textos::dibujoSinMemoria);
        qWarning("brunzo: %.*s (%d, %dx%d)", static_cast<int>(que.size()), que.data(),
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
            lisos += mas - menos <= alcanceDelGrano;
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
