// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The sound's level shown for a moment over a window, as the revealed names are, after S, '+'
// or '-': "Volumen: 70", "Sonido apagado". Screen readers are told the same through the window's
// notices. It never takes the mouse or the focus.
#include <QLabel>
#include <QTimer>

namespace brunzo {

class Nivel : public QLabel {
    Q_OBJECT
  public:
    // How long the level stays on screen.
    static constexpr int Ms = 1500;

    // Shows `texto` over `ventana` and tells it; the same label again while one shows.
    static void mostrar(QWidget* ventana, const QString& texto);

  private:
    explicit Nivel(QWidget* ventana);
    void colocar();

    QTimer ocultar_;
};

} // namespace brunzo
