// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Cosas.h"

#include "guion/Escenas.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Escala.h"
#include "ventanas/marco/Estilo.h"

#include <QStringList>
#include <QWidget>

#include <algorithm>

namespace brunzo {

using controles::texto;

// The scene area's corner comes from the layout's "Image1" site in the game controls, read
// straight as window twips with no conversion.
QPoint origenDeEscena() {
    const disposicion::Sitio& escena = disposicion::sitio(disposicion::controlesJuego, "Image1");
    return {escena.left, escena.top};
}

// The layout's "Image1" corner at the current zoom, taken from where the scene widget really
// stands, gives how far the layout has moved; for example, a widget at (110, 70) with the layout
// corner at (10, 20) shifts every rectangle by (100, 50).
QRect enVentana(const QRect& twips, const QWidget* escena) {
    const QPoint esquina =
        escena->pos() - estilo::enPixeles(disposicion::controlesJuego, "Image1").topLeft();
    return estilo::enPixeles(twips.left(), twips.top(), twips.width(), twips.height())
        .translated(esquina);
}

std::vector<Cosa> cosasDeEscena(const Partida& p) {
    const Estado& e = p.estado();
    std::vector<Cosa> r;
    const std::span<const Zona> zonas = zonasEscena(e.pantalla);
    for (std::size_t i = 0; i < zonas.size(); ++i) {
        const Zona& z = zonas[i];
        // This is the point a press on the hotspot lands on; it stays in scene twips, while the
        // rectangle below is moved into window twips.
        const auto punto = puntoDePulsar(zonas, i);
        if (!punto)
            continue; // wholly covered by later hotspots: nothing can name it
        // Built from two corner points, the rectangle includes both x2 and y2.
        const QRect enEscena(QPoint(static_cast<int>(z.x1), static_cast<int>(z.y1)),
                             QPoint(static_cast<int>(z.x2), static_cast<int>(z.y2)));
        r.push_back({texto(z.nombre),
                     enEscena.translated(origenDeEscena()),
                     QPoint(punto->x, punto->y),
                     std::nullopt,
                     {},
                     esSalida(e.pantalla, z.nombre),
                     z.rotulo ? QPoint(z.rotulo->x, z.rotulo->y) : QPoint(punto->x, punto->y)});
    }
    for (const FichaPersonaje& f : personajes()) {
        if (!p.visible(f.personaje))
            continue;
        // The image name is indexed by the character's enum value, so that table must follow the
        // enum's order.
        const auto& nombre =
            disposicion::imagenesDePersonajes[static_cast<std::size_t>(f.personaje)];
        const disposicion::Sitio& s = disposicion::sitio(disposicion::controlesJuego, nombre);
        const bool perro = f.personaje == Personaje::Perro;
        // The dog's size follows the drawing the state currently shows, and falls back to its
        // record's drawing when the state has none.
        const Dibujo dibujo = perro && e.perro != Dibujo::Ninguno ? e.perro : f.dibujo;
        const QSize tamano = escala::enTwips(tamanoNatural(dibujo));
        Cosa c{texto(f.nombre), QRect(QPoint(s.left, s.top), tamano), {}, f.personaje, {}, false,
               {}};
        if (perro && e.perro == Dibujo::Chucho2)
            c.descripcion = texto(textos::perroMeando);
        r.push_back(std::move(c));
    }
    // The sort is stable, so things with the same left and top edges keep their gathering order:
    // hotspots in zone order, then characters.
    std::stable_sort(r.begin(), r.end(), [](const Cosa& a, const Cosa& b) {
        return a.twips.left() != b.twips.left() ? a.twips.left() < b.twips.left()
                                                : a.twips.top() < b.twips.top();
    });
    return r;
}

// `que` is taken by value so its first letter can be lowered; an empty text is passed on as it is.
QString haciendo(const QString& quien, QString que) {
    if (!que.isEmpty())
        que[0] = que[0].toLower(); // inside a sentence now
    return texto(textos::cosaHaciendo).arg(quien, que);
}

QString contarCosas(const std::vector<Cosa>& cosas) {
    QStringList partes;
    for (const Cosa& c : cosas) {
        // A character is marked as one even if it were an exit; only hotspots can be exits, so the
        // two labels never compete.
        const QString parte = c.personaje ? texto(textos::personajeLlamado).arg(c.nombre)
                        : c.salida  ? texto(textos::salidaA).arg(c.nombre)
                                    : c.nombre;
        partes << (c.descripcion.isEmpty() ? parte : haciendo(parte, c.descripcion));
    }
    return partes.join(QStringLiteral("; "));
}

Cosas::Cosas(QWidget* escena, Mandos mandos)
    : QObject(escena), escena_(escena), mandos_(std::move(mandos)) {
    setObjectName(QStringLiteral("cosas"));
}

Cosas* Cosas::de(const QWidget* escena) {
    return escena ? escena->findChild<Cosas*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

bool Cosas::enfocada() const { return escena_->hasFocus(); }

// A list equal thing by thing, in the same order, is not a new list: the version and the cursor
// stay, and only the changed descriptions are copied and signalled by index.
void Cosas::setCosas(std::vector<Cosa> cosas) {
    bool misma = cosas.size() == cosas_.size();
    for (std::size_t i = 0; misma && i < cosas.size(); ++i)
        misma = cosas[i].mismaQue(cosas_[i]);
    if (misma) {
        for (std::size_t i = 0; i < cosas.size(); ++i)
            if (cosas[i].descripcion != cosas_[i].descripcion) {
                cosas_[i].descripcion = cosas[i].descripcion;
                emit descripcionCambiada(static_cast<int>(i));
            }
        return;
    }
    // The cursor stays on its thing when that is still there; otherwise, with the focus in the
    // scene, it goes to the first thing of the new list.
    int nuevo = -1;
    // Without a break, the last matching thing wins when a thing appears twice.
    if (cursor_ >= 0)
        for (std::size_t i = 0; i < cosas.size(); ++i)
            if (cosas[i].mismaQue(cosas_[static_cast<std::size_t>(cursor_)]))
                nuevo = static_cast<int>(i);
    if (nuevo < 0 && enfocada() && !cosas.empty())
        nuevo = 0;
    // Listeners of porCambiar still read the old list and cursor through cosas() and cursor().
    emit porCambiar();
    cosas_ = std::move(cosas);
    // pulsar compares this counter to see whether a press replaced the list.
    ++version_;
    cursor_ = nuevo;
    emit cambiadas();
    // A cursor on nothing emits no cursorMovido here; listeners of cambiadas read cursor()
    // instead.
    if (cursor_ >= 0)
        emit cursorMovido(cursor_);
}

void Cosas::apuntar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    mover(i);
    mandos_.apuntar(cosas_[static_cast<std::size_t>(i)]);
}

// The copy is taken because pressing may call setCosas synchronously and replace cosas_ under the
// reference.
void Cosas::pulsar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    // A copy: the press may change the scene, and with it the list.
    const Cosa cosa = cosas_[static_cast<std::size_t>(i)];
    const unsigned antes = version_;
    mandos_.pulsar(cosa);
    // In a new scene the cursor stands on its first thing: name it, as the pointer would.
    if (version_ != antes && cursor_ >= 0 && enfocada())
        apuntar(cursor_);
}

void Cosas::enfocar(int i) {
    if (i < 0 || i >= static_cast<int>(cosas_.size()))
        return;
    // The cursor is set before the scene takes the focus, so anything that reads cursor() during
    // that change already sees `i`.
    cursor_ = i;
    if (!enfocada())
        escena_->setFocus(Qt::OtherFocusReason);
    apuntar(i);
}

// An empty list makes `ultimo` -1, so `i` is out of range and nothing happens. With three things
// and Shift+Tab, the cursor goes to 2.
void Cosas::entrar(Qt::FocusReason razon) {
    const int ultimo = static_cast<int>(cosas_.size()) - 1;
    int i = cursor_ >= 0 ? cursor_ : 0;
    if (razon == Qt::TabFocusReason)
        i = 0;
    else if (razon == Qt::BacktabFocusReason)
        i = ultimo;
    if (i < 0 || i > ultimo)
        return;
    cursor_ = -1; // so that the move is told even to the same thing
    apuntar(i);
}

// The signal goes out only on a real move; callers that must be heard anyway first set the cursor
// to -1.
void Cosas::mover(int i) {
    if (cursor_ == i)
        return;
    cursor_ = i;
    emit cursorMovido(i);
}

} // namespace brunzo
