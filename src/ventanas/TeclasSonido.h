// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The sound's keys, the same in every window: S turns all sound off and on, '+' and '-' (without
// Ctrl, which zooms; on the main row or the keypad) make it louder and softer. A screen reader is
// told when the sound goes off or on.
#include <QObject>

class QKeyEvent;

namespace brunzo {

class Sonido;

class TeclasSonido : public QObject {
    Q_OBJECT
  public:
    // Watches the whole program from now on, windows made later too.
    explicit TeclasSonido(Sonido& sonido, QObject* padre = nullptr);

  protected:
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    bool tecla(const QKeyEvent* k);

    Sonido& sonido_;
};

} // namespace brunzo
