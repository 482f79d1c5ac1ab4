// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A list box that tells elegida() once per mouse click on an entry (also on the entry already
// chosen), once per Space or Enter on the highlighted entry, and once per toggle of an entry by
// an assistive tool (or a move of the current entry by the program's own code). The keys that
// move the highlight only move it; filling the list tells nothing. Typing letters does not jump
// to an entry.
//
// It is told only after Qt's own handling of the event is over, so a handler of elegida() may
// refill the list.
#include <QListWidget>

#include <vector>

namespace brunzo {

class Lista : public QListWidget {
    Q_OBJECT
  public:
    explicit Lista(QWidget* padre = nullptr);

    // The program's own filling: the highlight stays on its entry's text while it is there.
    void setFilas(const std::vector<QString>& filas);

    void keyboardSearch(const QString&) override {}

  signals:
    void elegida(int fila);

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    void pulsar(QMouseEvent* e, bool doble);
    void alSeleccionar(const QItemSelection& elegidas);
    bool moverConTecla(QKeyEvent* e);
    int mostrada() const; // the entry shown as chosen; -1 for none

    bool propia_ = false; // inside the program's or the list's own change
    int pulsada_ = -1;    // the entry under a press not yet told, until its release
    unsigned pulsaciones_ = 0;
};

} // namespace brunzo
