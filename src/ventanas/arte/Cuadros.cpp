// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Cuadros.h"

#include "ventanas/arte/Luces.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"

#include <thread>

namespace brunzo {

namespace {

// The scene area shows the 601 x 273 scenes stretched to its own pixels.
QSize tamanoEscena() {
    const disposicion::Sitio& s = disposicion::sitio(disposicion::controlesJuego, "Image1");
    return QSizeF(escala::delDiseno(s.width), escala::delDiseno(s.height)).toSize();
}

// Above 1x a picture must leave room for the window's own drawing surface, or there would be
// nothing to show it in.
QSize marcoEnMemoria(qreal dpr) { return estilo::enPixeles(disposicion::juego).size() * dpr; }

bool varios() { return std::thread::hardware_concurrency() > 1; }

} // namespace

std::vector<PedidoDibujo> Cuadros::pedidos(bool conTela) {
    std::vector<PedidoDibujo> r;
    if (conTela)
        r.push_back({Dibujo::Tela, {}});
    for (const FichaDibujo& f : fichasDeDibujos)
        if (esFondoDeEscena(f.dibujo))
            r.push_back({f.dibujo, tamanoEscena()});
    // The rest but the other windows' pictures.
    for (const FichaDibujo& f : fichasDeDibujos) {
        switch (f.dibujo) {
        case Dibujo::Ninguno:
        case Dibujo::Portada:
        case Dibujo::Despedida:
        case Dibujo::Icono:
        case Dibujo::Tela: continue;
        default:
            if (!esFondoDeEscena(f.dibujo))
                r.push_back({f.dibujo, {}});
        }
    }
    return r;
}

std::unique_ptr<Encargo> Cuadros::encargar(qreal dpr, bool ayudante) {
    return std::make_unique<Encargo>(pedidos(), dpr, ayudante, marcoEnMemoria(dpr),
                                     escala::factor());
}

Cuadros::Cuadros(qreal dpr, Encargo* hechos) {
    // Pictures painted for another pixel ratio or zoom would show blurred or oversized.
    std::unique_ptr<Encargo> propios;
    if (!hechos || hechos->dpr() != dpr || hechos->zoom() != escala::factor()) {
        propios = std::make_unique<Encargo>(pedidos(), dpr, varios(), marcoEnMemoria(dpr),
                                            escala::factor());
        hechos = propios.get();
    }
    guardar(*hechos);
    tela_ = pixmap(Dibujo::Tela);
}

Cuadros::~Cuadros() = default;

void Cuadros::esperar(Dibujo d) {
    if (pendientes_ && esFondoDeEscena(d) && pixmap(d).isNull()) {
        const std::unique_ptr<Encargo> encargo = std::move(pendientes_);
        guardar(*encargo);
    }
}

void Cuadros::guardar(Encargo& hechos) {
    std::vector<QPixmap> pixmaps = hechos.tomar();
    const std::vector<PedidoDibujo>& p = hechos.pedidos();
    for (std::size_t i = 0; i < p.size() && i < pixmaps.size(); ++i)
        dibujos_[static_cast<std::size_t>(p[i].dibujo)] = std::move(pixmaps[i]);
}

const QPixmap& Cuadros::enEscena(Dibujo d, const Estado& e) {
    if (d < Dibujo::Prota1 || d > Dibujo::Prota4 || !luzDeEscena(e.pantalla))
        return pixmap(d);
    const disposicion::Sitio& area = disposicion::sitio(disposicion::controlesJuego, "Image1");
    const QPointF en = escala::delDiseno(QPointF(e.prota.left - area.left, e.prota.top - area.top));
    const QSizeF tamano(tamanoNatural(d));
    const bool izquierda = luzDeEscena(e.pantalla)->fuente.x() < en.x() + tamano.width() / 2;
    // All four from the same place, so a step does not turn the light.
    if (e.pantalla != pantallaDeLuz_ || izquierda != luzALaIzquierda_) {
        pantallaDeLuz_ = e.pantalla;
        luzALaIzquierda_ = izquierda;
        for (std::size_t i = 0; i < protaConLuz_.size(); ++i)
            protaConLuz_[i] =
                conLuz(pixmap(static_cast<Dibujo>(static_cast<std::size_t>(Dibujo::Prota1) + i)),
                       e.pantalla, en);
    }
    return protaConLuz_[static_cast<std::size_t>(d) - static_cast<std::size_t>(Dibujo::Prota1)];
}

void Cuadros::cambiarEscala(qreal dpr, Dibujo enVista) {
    // The holders let their pictures go first, so only the ones on show are kept twice.
    pendientes_.reset(); // a new step before the last one's scenes were done
    protaConLuz_ = {};
    pantallaDeLuz_ = 0;
    for (QPixmap& d : dibujos_)
        if (d.cacheKey() != tela_.cacheKey())
            d = QPixmap();
    std::vector<PedidoDibujo> ahora, luego;
    for (const PedidoDibujo& p : pedidos(false))
        (esFondoDeEscena(p.dibujo) && p.dibujo != enVista ? luego : ahora).push_back(p);
    Encargo ya(std::move(ahora), dpr, varios(), marcoEnMemoria(dpr), escala::factor());
    guardar(ya);
    pendientes_ = std::make_unique<Encargo>(std::move(luego), dpr, true, marcoEnMemoria(dpr),
                                            escala::factor());
}

} // namespace brunzo
