// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Marcas.h"

#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/arte/Fuentes.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace brunzo {

namespace {

using estilo::bordeRotulo;
using estilo::fondoRotulo;
using estilo::letraRotulo;
const QColor marcoClaro(255, 214, 64);
const QColor marcoOscuro(0, 0, 0, 200);

// Lengths at 100 %, grown with the zoom like everything else.
constexpr int MarcoMinimo = 16; // a hotspot a few pixels wide still gets a frame one can see
constexpr int Holgura = 3;      // between a tag and its neighbours or the scene's edge

} // namespace

Marcas::Marcas(QWidget* padre, const Cosas* cosas)
    : QWidget(padre), escena_(static_cast<QWidget*>(cosas->parent())) {
    connect(cosas, &Cosas::cambiadas, this, [this, cosas] {
        setCosas(cosas->cosas());
        setCursor(cosas->cursor());
    });
    connect(cosas, &Cosas::cursorMovido, this, &Marcas::setCursor);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setFont(fuentes::negrita13());
}

void Marcas::setCosas(const std::vector<Cosa>& cosas) {
    cosas_ = cosas;
    if (cursor_ >= static_cast<int>(cosas_.size()))
        cursor_ = -1;
    update();
}

void Marcas::setCursor(int cursor) {
    if (cursor_ == cursor)
        return;
    cursor_ = cursor;
    update();
}

void Marcas::setFoco(bool foco) {
    if (foco_ == foco)
        return;
    foco_ = foco;
    update();
}

void Marcas::setRevelar(bool revelar) {
    if (revelar_ == revelar)
        return;
    revelar_ = revelar;
    update();
}

void Marcas::setAnillo(QWidget* control) {
    if (anillo_ == control)
        return;
    anillo_ = control;
    update();
}

QRect Marcas::anillo() const {
    if (!anillo_ || anillo_->geometry().isEmpty())
        return {};
    const int m = px(3);
    return anillo_->geometry().translated(-pos()).adjusted(-m, -m, m, m);
}

void Marcas::cambiarEscala() {
    setFont(fuentes::negrita13());
    update();
}

int Marcas::px(double pixeles) const { return std::max(1, escala::aPixeles(pixeles)); }

QRect Marcas::areaEscena() const { return escena_->geometry().translated(-pos()); }

QRect Marcas::enPixeles(const QRect& twips) const {
    return brunzo::enVentana(twips, escena_).translated(-pos());
}

QRect Marcas::marco() const {
    if (!foco_)
        return {};
    const QRect area = areaEscena();
    if (cursor_ < 0 || cursor_ >= static_cast<int>(cosas_.size()))
        return area.adjusted(1, 1, -2, -2); // focus on a scene with nothing to name
    QRect r = enPixeles(cosas_[static_cast<std::size_t>(cursor_)].twips) & area;
    const QPoint centro = r.center();
    r.setWidth(std::max(r.width(), px(MarcoMinimo)));
    r.setHeight(std::max(r.height(), px(MarcoMinimo)));
    r.moveCenter(centro);
    r = r.adjusted(-px(2), -px(2), px(2), px(2));
    r.moveLeft(
        std::clamp(r.left(), area.left() + 1, std::max(area.left() + 1, area.right() - r.width())));
    r.moveTop(
        std::clamp(r.top(), area.top() + 1, std::max(area.top() + 1, area.bottom() - r.height())));
    return r;
}

// A tag sits on the thing's place: centred on a hotspot's tag point (the painted thing), above a character's
// head (below it when there is no room). A tag that would cover one already placed moves down,
// or up when it reaches the bottom, until it stands free.
QRect Marcas::rotuloDe(const Cosa& c, const std::vector<QRect>& puestos) const {
    const QFontMetrics fm(font());
    const QSize tamano(fm.horizontalAdvance(c.nombre) + px(12), fm.height() + px(6));
    QRect caja(QPoint(0, 0), tamano);
    const QRect sitio = enPixeles(c.twips);
    const QRect area = areaEscena();
    const int holgura = px(Holgura);
    if (c.personaje) {
        caja.moveCenter(QPoint(sitio.center().x(), 0));
        caja.moveBottom(sitio.top() - holgura);
        if (caja.top() < area.top() + holgura)
            caja.moveTop(sitio.bottom() + holgura);
    } else {
        caja.moveCenter(enPixeles(QRect(c.rotulo + origenDeEscena(), QSize())).topLeft());
    }
    auto encajar = [&](QRect& r) {
        r.moveLeft(std::clamp(r.left(), area.left() + holgura,
                              std::max(area.left() + holgura, area.right() - r.width() - holgura)));
        r.moveTop(std::clamp(r.top(), area.top() + holgura,
                             std::max(area.top() + holgura, area.bottom() - r.height() - holgura)));
    };
    encajar(caja);
    auto choca = [&](const QRect& r) {
        return std::any_of(puestos.begin(), puestos.end(),
                           [&](const QRect& o) { return r.adjusted(-1, -1, 1, 1).intersects(o); });
    };
    const int paso = tamano.height() + px(2);
    for (int i = 1; choca(caja) && i < 40; ++i) {
        // down one step, up one step, down two, ...
        QRect otra = caja.translated(0, (i % 2 ? 1 : -1) * ((i + 1) / 2) * paso);
        if (otra.top() < area.top() + holgura || otra.bottom() > area.bottom() - holgura)
            continue;
        if (!choca(otra))
            caja = otra;
    }
    return caja;
}

std::vector<QRect> Marcas::rotulos() const {
    std::vector<QRect> r;
    if (!revelar_)
        return r;
    for (const Cosa& c : cosas_)
        r.push_back(rotuloDe(c, r));
    return r;
}

void Marcas::paintEvent(QPaintEvent*) {
    const QRect m = marco();
    const QRect a = anillo();
    const std::vector<QRect> cajas = rotulos();
    if (m.isEmpty() && a.isEmpty() && cajas.empty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A dark band under a bright one: the frame stands out on light and dark pictures.
    const qreal f = escala::factor();
    auto enmarcar = [&p, f](const QRect& r, qreal ancho) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(marcoOscuro, ancho * 2 * f));
        p.drawRoundedRect(QRectF(r), 4 * f, 4 * f);
        p.setPen(QPen(marcoClaro, ancho * f));
        p.drawRoundedRect(QRectF(r), 4 * f, 4 * f);
    };
    if (!m.isEmpty())
        enmarcar(m, 2.5);
    if (!a.isEmpty())
        enmarcar(a, 2);
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        const QRectF caja = QRectF(cajas[i]).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(bordeRotulo, f));
        p.setBrush(fondoRotulo);
        p.drawRoundedRect(caja, 5 * f, 5 * f);
        p.setPen(letraRotulo);
        p.drawText(caja, Qt::AlignCenter, cosas_[i].nombre);
    }
}

} // namespace brunzo
