// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The pump that drives the game's virtual clock from real time: one timer armed for the next due
// tick, so an idle game uses no CPU. It only signals; the window decides what a beat does.
#include "estado/Reloj.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <cstdint>

namespace brunzo {

class Bomba : public QObject {
    Q_OBJECT
  public:
    // With a manual clock real time never reaches the game: tests move it by hand.
    explicit Bomba(bool manual, QObject* padre = nullptr);

    bool manual() const { return manual_; }
    // Real milliseconds gone since they were last taken, to hand to the clock; 0 when manual.
    std::int64_t tomar();
    // Armed for the next tick of `reloj`, or stopped when no timer is enabled.
    void rearmar(const Reloj& reloj);
    void parar() { timer_.stop(); }
    bool armada() const { return timer_.isActive(); }

  signals:
    void latido();

  private:
    QTimer timer_;
    QElapsedTimer cronometro_;
    std::int64_t alimentado_ = 0; // real milliseconds already handed to the clock
    bool manual_;
};

} // namespace brunzo
