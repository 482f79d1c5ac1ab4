// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A see-through layer over the game window, above the scene and every character: the keyboard
// cursor's frame, the names of all the things of the scene at their places while the player asks
// for them, and a ring round the control that has the keyboard focus (drawn in the gap around
// it, as buttons and lists lie above this layer). It never takes the mouse or the focus, so
// everything below works as before.
#include "ventanas/acceso/Cosas.h"

#include <QPointer>
#include <QWidget>

#include <vector>

namespace brunzo {

class Marcas : public QWidget {
    Q_OBJECT
  public:
    // `cosas` are the scene area's things, which it follows: they stand where the area stands.
    Marcas(QWidget* padre, const Cosas* cosas);

    void setFoco(bool foco);    // the scene has the keyboard focus: the cursor shows
    void setRevelar(bool revelar);
    bool revelando() const { return revelar_; }
    // The control with the focus, none for no ring (or the scene). The ring follows the control
    // wherever the zoom or full screen puts it.
    void setAnillo(QWidget* control);
    QRect anillo() const; // in this widget's pixels; empty when not drawn

    // The zoom changed: the tags' letters and margins with it.
    void cambiarEscala();

    // Where the cursor's frame and each name tag are drawn, in this widget's pixels; empty when
    // not drawn. For the tests, which check that tags stay inside and apart.
    QRect marco() const;
    std::vector<QRect> rotulos() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void setCosas(const std::vector<Cosa>& cosas);
    void setCursor(int cursor); // -1: no thing under the cursor
    QRect enPixeles(const QRect& twips) const;
    QRect areaEscena() const;
    int px(double pixeles) const; // a length of the layout at the zoom
    QRect rotuloDe(const Cosa& c, const std::vector<QRect>& puestos) const;

    QWidget* escena_;
    std::vector<Cosa> cosas_;
    int cursor_ = -1;
    bool foco_ = false;
    bool revelar_ = false;
    QPointer<QWidget> anillo_;
};

} // namespace brunzo
