// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Full screen for the game window (its keys: F11 and Alt + Enter switch, Esc leaves). In full
// screen the game is shown as large as the screen allows, centred on the cloth; back in its window,
// it has the size the zoom gives it, where it stood before.
#include <QObject>
#include <QPoint>
#include <QRect>

#include <functional>

class QEvent;
class QWidget;

namespace brunzo {

class Completa : public QObject {
    Q_OBJECT
  public:
    // `disponer` places every control again once the size or the corner has changed.
    Completa(QWidget* ventana, std::function<void()> disponer);

    void poner(bool completa);
    // The layout's top-left corner: away from the window's only in full screen.
    QPoint origen() const { return origen_; }
    void calcularOrigen();

    // The window's own events, handed on.
    void estadoCambiado(QEvent* e);
    void redimensionada();

  private:
    void ajustar();

    QWidget* ventana_;
    std::function<void()> disponer_;
    QPoint origen_;
    QRect normal_; // where the window stood before full screen
};

} // namespace brunzo
