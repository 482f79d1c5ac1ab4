// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A see-through layer over the game window, above the scene and every character: the keyboard
// cursor's frame, the names of all the things of the scene at their places while the player asks
// for them, and a ring round the control that has the keyboard focus (drawn in the gap around
// it, as buttons and lists lie above this layer). It never takes the mouse or the focus, so
// everything below works as before.
#include "ventanas/Cosas.h"

#include <QWidget>

#include <vector>

namespace brunzo {

class Marcas : public QWidget {
    Q_OBJECT
  public:
    explicit Marcas(QWidget* padre = nullptr);

    void setCosas(const std::vector<Cosa>& cosas);
    void setCursor(int cursor); // -1: no thing under the cursor
    void setFoco(bool foco);    // the scene has the keyboard focus: the cursor shows
    void setRevelar(bool revelar);
    bool revelando() const { return revelar_; }
    // The control with the focus, in this widget's pixels; empty for none (or the scene).
    void setAnillo(const QRect& control);
    QRect anillo() const;

    // Where the cursor's frame and each name tag are drawn, in this widget's pixels; empty when
    // not drawn. For the tests, which check that tags stay inside and apart.
    QRect marco() const;
    std::vector<QRect> rotulos() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QRect enPixeles(const QRect& twips) const;
    QRect areaEscena() const;
    QRect rotuloDe(const Cosa& c, const std::vector<QRect>& puestos) const;

    std::vector<Cosa> cosas_;
    int cursor_ = -1;
    bool foco_ = false;
    bool revelar_ = false;
    QRect anillo_;
};

} // namespace brunzo
