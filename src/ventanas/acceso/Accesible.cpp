// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Accesible.h"

#include "guion/Textos.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/acceso/Marcas.h"
#include "ventanas/acceso/Cosas.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace brunzo::accesible {

namespace {

bool esPersonaje(const QWidget* w) {
    const QString nombre = w->objectName();
    return std::any_of(std::begin(disposicion::imagenesDePersonajes),
                       std::end(disposicion::imagenesDePersonajes), [&](std::string_view n) {
                           return nombre ==
                                  QLatin1String(n.data(), static_cast<qsizetype>(n.size()));
                       });
}

// The game window: a window, whose children are its controls but the character images (they
// are things of the scene) and the layer of marks (it only draws).
class VentanaAccesible : public QAccessibleWidget {
  public:
    explicit VentanaAccesible(QWidget* w) : QAccessibleWidget(w, QAccessible::Window) {}

    int childCount() const override { return static_cast<int>(hijos().size()); }
    QAccessibleInterface* child(int i) const override {
        const auto h = hijos();
        return i >= 0 && i < static_cast<int>(h.size())
                   ? QAccessible::queryAccessibleInterface(h[static_cast<std::size_t>(i)])
                   : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        if (!hijo)
            return -1;
        const auto h = hijos();
        const auto it = std::find(h.begin(), h.end(), hijo->object());
        return it == h.end() ? -1 : static_cast<int>(it - h.begin());
    }

  private:
    std::vector<QWidget*> hijos() const {
        std::vector<QWidget*> r;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !qobject_cast<Marcas*>(w) && !esPersonaje(w))
                r.push_back(w);
        }
        return r;
    }
};

class EscenaAccesible;

// One thing of the scene: it has no widget of its own, only a name, a place and a press.
class CosaAccesible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    CosaAccesible(EscenaAccesible* escena, int indice) : escena_(escena), indice_(indice) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType tipo) override {
        return tipo == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }
    void doAction(const QString& accion) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    int indice() const { return indice_; }

  private:
    const Cosa* cosa() const;

    EscenaAccesible* escena_;
    int indice_;
};

// The scene area: a panel named after the place, whose children are the things of the scene.
// The children are made when first asked for and dropped when the list of things changes.
class EscenaAccesible : public QAccessibleWidget {
  public:
    explicit EscenaAccesible(QWidget* w) : QAccessibleWidget(w, QAccessible::Pane) {}
    QWidget* area() const { return isValid() ? widget() : nullptr; }
    ~EscenaAccesible() override { soltar(false); }

    // The scene area's things; they are made just after the area itself.
    Cosas* cosas() const {
        if (!cosas_ && isValid())
            cosas_ = Cosas::de(widget());
        return cosas_;
    }

    int childCount() const override {
        alDia();
        return static_cast<int>(hijos_.size());
    }
    QAccessibleInterface* child(int i) const override {
        alDia();
        if (i < 0 || i >= static_cast<int>(hijos_.size()))
            return nullptr;
        QAccessible::Id& id = hijos_[static_cast<std::size_t>(i)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(
                new CosaAccesible(const_cast<EscenaAccesible*>(this), i));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* hijo) const override {
        alDia();
        for (std::size_t i = 0; i < hijos_.size(); ++i)
            if (hijos_[i] && QAccessible::accessibleInterface(hijos_[i]) == hijo)
                return static_cast<int>(i);
        return -1;
    }
    // A character before the scene behind it; of two hotspots, the smaller (the one inside).
    QAccessibleInterface* childAt(int x, int y) const override {
        if (!cosas())
            return nullptr;
        const auto& lista = cosas()->cosas();
        int mejor = -1;
        auto area = [](const QRect& r) { return qint64(r.width()) * r.height(); };
        for (int i = 0; i < static_cast<int>(lista.size()); ++i) {
            if (!rectDe(i).contains(x, y))
                continue;
            const Cosa& c = lista[static_cast<std::size_t>(i)];
            if (mejor < 0)
                mejor = i;
            else {
                const Cosa& m = lista[static_cast<std::size_t>(mejor)];
                if ((c.personaje && !m.personaje) ||
                    (!c.personaje == !m.personaje && area(c.twips) < area(m.twips)))
                    mejor = i;
            }
        }
        return mejor < 0 ? nullptr : child(mejor);
    }
    QAccessibleInterface* focusChild() const override {
        if (!cosas() || !widget()->hasFocus() || cosas()->cursor() < 0)
            return nullptr;
        return child(cosas()->cursor());
    }

    // Where thing `i` is on screen.
    QRect rectDe(int i) const {
        if (!cosas() || i < 0 || i >= static_cast<int>(cosas()->cosas().size()))
            return {};
        const QWidget* ventana = widget()->window();
        const QRect twips = cosas()->cosas()[static_cast<std::size_t>(i)].twips;
        const QRect sitio = enVentana(twips, widget()) & widget()->geometry();
        return QRect(ventana->mapToGlobal(sitio.topLeft()), sitio.size());
    }

    // A new list of things: the old children go, telling the tools when `avisar`.
    void soltar(bool avisar) const {
        for (QAccessible::Id id : hijos_) {
            if (!id)
                continue;
            if (avisar) {
                QAccessibleEvent e(QAccessible::accessibleInterface(id),
                                   QAccessible::ObjectDestroyed);
                QAccessible::updateAccessibility(&e);
            }
            QAccessible::deleteAccessibleInterface(id);
        }
        hijos_.clear();
        version_ = ~0u;
    }

    void alDia() const {
        Cosas* t = cosas();
        if (!t) {
            soltar(false);
            return;
        }
        if (version_ == t->version())
            return;
        soltar(false);
        hijos_.assign(t->cosas().size(), 0);
        version_ = t->version();
    }

  private:
    mutable QPointer<Cosas> cosas_;
    mutable std::vector<QAccessible::Id> hijos_;
    mutable unsigned version_ = ~0u;
};

bool CosaAccesible::isValid() const { return cosa() != nullptr; }

const Cosa* CosaAccesible::cosa() const {
    Cosas* t = escena_->cosas();
    if (!escena_->isValid() || !t || indice_ >= static_cast<int>(t->cosas().size()))
        return nullptr;
    return &t->cosas()[static_cast<std::size_t>(indice_)];
}

QWindow* CosaAccesible::window() const { return escena_->window(); }

QAccessibleInterface* CosaAccesible::parent() const { return escena_; }

QString CosaAccesible::text(QAccessible::Text t) const {
    const Cosa* c = cosa();
    if (!c)
        return {};
    switch (t) {
    case QAccessible::Name: return controles::oir(c->nombre);
    case QAccessible::Description: {
        // What it is doing, then where it stands among the things: "Está meando, 3 de 3".
        const auto total = escena_->cosas()->cosas().size();
        const QString donde =
            controles::texto(textos::posicion).arg(indice_ + 1).arg(static_cast<qsizetype>(total));
        return c->descripcion.isEmpty() ? donde : c->descripcion + QStringLiteral(", ") + donde;
    }
    default: return {};
    }
}

QRect CosaAccesible::rect() const { return escena_->rectDe(indice_); }

QAccessible::State CosaAccesible::state() const {
    QAccessible::State s;
    const Cosas* t = escena_->cosas();
    const QWidget* w = escena_->area();
    s.focusable = true;
    s.invisible = !w || !w->isVisible();
    s.focused = w && t && w->hasFocus() && t->cursor() == indice_;
    return s;
}

void CosaAccesible::doAction(const QString& accion) {
    const Cosa* c = cosa();
    QWidget* escena = escena_->area();
    if (!c || !escena)
        return;
    // Only what a mouse could do: not behind a modal window, not while the window is hidden.
    const QWidget* modal = QApplication::activeModalWidget();
    if (!escena->isVisible() || (modal && modal != escena->window()))
        return;
    // Later, from the event loop: a press may change the scene, and this very interface goes
    // with the old list of things.
    QPointer<Cosas> lista = escena_->cosas();
    if (!lista)
        return;
    const unsigned version = lista->version();
    const int i = indice_;
    const bool pulsar = accion == pressAction();
    if (!pulsar && accion != setFocusAction())
        return;
    QMetaObject::invokeMethod(
        lista,
        [lista, version, i, pulsar] {
            if (!lista || lista->version() != version)
                return;
            if (pulsar) {
                lista->apuntar(i);
                lista->pulsar(i);
            } else {
                lista->enfocar(i);
            }
        },
        Qt::QueuedConnection);
}

EscenaAccesible* escenaDe(QWidget* escena) {
    if (!escena || !QAccessible::isActive())
        return nullptr;
    return dynamic_cast<EscenaAccesible*>(QAccessible::queryAccessibleInterface(escena));
}

QAccessibleInterface* fabrica(const QString& clase, QObject* objeto) {
    auto* w = qobject_cast<QWidget*>(objeto);
    if (!w)
        return nullptr;
    if (clase == QLatin1String("brunzo::Juego"))
        return new VentanaAccesible(w);
    // A plain widget would be a "filler", which screen readers announce with no role at all.
    if (clase == QLatin1String("brunzo::Primero"))
        return new QAccessibleWidget(w, QAccessible::Window);
    // The notices: a status bar, so that screen readers say each one without its kind.
    if (clase == QLatin1String("brunzo::Avisos"))
        return new QAccessibleWidget(w, QAccessible::StatusBar);
    if (clase == QLatin1String("QWidget") && qobject_cast<Avisos*>(w->parentWidget()))
        return new QAccessibleWidget(w, QAccessible::Notification);
    if (clase == QLatin1String("brunzo::Imagen")) {
        if (w->objectName() == QLatin1String("Image1") && w->parentWidget() &&
            w->parentWidget()->inherits("brunzo::Juego"))
            return new EscenaAccesible(w);
        return new QAccessibleWidget(w, QAccessible::Graphic);
    }
    return nullptr;
}

void cosasPorCambiar(QWidget* escena) {
    if (EscenaAccesible* e = escenaDe(escena))
        e->soltar(true);
}

void cosasCambiadas(QWidget* escena) {
    EscenaAccesible* e = escenaDe(escena);
    if (!e)
        return;
    // One creation per new child: the bridge's reorder notice carries a malformed path.
    for (int i = 0; i < e->childCount(); ++i) {
        QAccessibleEvent ev(e->child(i), QAccessible::ObjectCreated);
        QAccessible::updateAccessibility(&ev);
    }
}

void cursorMovido(QWidget* escena, int i) {
    EscenaAccesible* e = escenaDe(escena);
    if (!e || !escena->hasFocus())
        return;
    if (QAccessibleInterface* hijo = e->child(i)) {
        QAccessibleEvent ev(hijo, QAccessible::Focus);
        QAccessible::updateAccessibility(&ev);
    }
}

void descripcionCambiada(QWidget* escena, int i) {
    EscenaAccesible* e = escenaDe(escena);
    if (!e)
        return;
    if (QAccessibleInterface* hijo = e->child(i)) {
        QAccessibleEvent ev(hijo, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&ev);
    }
}

} // namespace

void instalar() {
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    QAccessible::installFactory(fabrica);
}

void decir(QWidget* control, const QString& texto) {
    const QString dicho = controles::oir(texto);
    if (control->accessibleDescription() == dicho)
        return;
    control->setAccessibleDescription(dicho);
}

void seguir(Cosas* cosas) {
    auto* escena = static_cast<QWidget*>(cosas->parent());
    QObject::connect(cosas, &Cosas::porCambiar, escena, [escena] { cosasPorCambiar(escena); });
    QObject::connect(cosas, &Cosas::cambiadas, escena, [escena] { cosasCambiadas(escena); });
    // Told from the event loop: coming in by Tab, Qt tells the scene's own focus after the
    // cursor has moved, and a reader would stay on the scene instead of the thing.
    QObject::connect(cosas, &Cosas::cursorMovido, escena, [escena, cosas](int i) {
        if (i < 0 || !cosas->enfocada())
            return;
        QMetaObject::invokeMethod(
            escena, [escena, cosas] { cursorMovido(escena, cosas->cursor()); },
            Qt::QueuedConnection);
    });
    // Not for the thing under the cursor: the change is told to it as a notice, and Orca 43
    // fails on Qt's event for the focused object (a reader that did not would say it twice).
    QObject::connect(cosas, &Cosas::descripcionCambiada, escena, [escena, cosas](int i) {
        if (i != cosas->cursor() || !cosas->enfocada())
            descripcionCambiada(escena, i);
    });
}

} // namespace brunzo::accesible
