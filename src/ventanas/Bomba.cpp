// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Bomba.h"

#include <algorithm>

namespace brunzo {

Bomba::Bomba(bool manual, QObject* padre) : QObject(padre), manual_(manual) {
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Bomba::latido);
    cronometro_.start();
}

// Never negative, and alimentado_ only grows: with 250 ms elapsed and 200 already handed over, it
// returns 50 and records 250.
std::int64_t Bomba::tomar() {
    if (manual_)
        return 0;
    const std::int64_t ahora = cronometro_.elapsed();
    const std::int64_t r = std::max<std::int64_t>(0, ahora - alimentado_);
    alimentado_ = std::max(alimentado_, ahora);
    return r;
}

void Bomba::rearmar(const Reloj& reloj) {
    const auto proximo = reloj.proximo();
    if (manual_ || !proximo) {
        timer_.stop();
        return;
    }
    // Time until the clock's next tick, less the real time not yet handed over: next tick 1000,
    // clock at 900, 30 ms untaken gives 70 ms.
    const std::int64_t espera = *proximo - reloj.ahora() - (cronometro_.elapsed() - alimentado_);
    // Clamped to fit an int; an overdue tick fires at once.
    timer_.start(static_cast<int>(std::clamp<std::int64_t>(espera, 0, 1 << 30)));
}

} // namespace brunzo
