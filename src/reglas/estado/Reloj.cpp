// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "estado/Reloj.h"

namespace brunzo {

void Reloj::activar(Temporizador t) {
    Estado& e = timers_[indice(t)];
    // An already active timer returns here, so its countdown keeps running.
    if (e.activo)
        return;
    e.activo = true;
    // The countdown starts from the current clock time: interval 100 at ahora_ 250 gives vence
    // 350.
    e.vence = ahora_ + e.intervalo;
}

void Reloj::desactivar(Temporizador t) { timers_[indice(t)].activo = false; }

std::optional<std::int64_t> Reloj::proximo() const {
    std::optional<std::int64_t> mejor;
    for (const Estado& e : timers_)
        if (e.activo && (!mejor || e.vence < *mejor))
            mejor = e.vence;
    return mejor;
}

void Reloj::avanzar(std::int64_t ms, const std::function<void(Temporizador)>& alVencer) {
    // A negative ms counts as 0, so the clock never goes back.
    const std::int64_t hasta = ahora_ + (ms > 0 ? ms : 0);
    for (;;) {
        std::size_t siguiente = timers_.size();
        for (std::size_t i = 0; i < timers_.size(); ++i) {
            const Estado& e = timers_[i];
            // The strict < keeps the lowest index on equal times, which gives the stated order.
            if (e.activo && e.vence <= hasta &&
                (siguiente == timers_.size() || e.vence < timers_[siguiente].vence))
                siguiente = i;
        }
        if (siguiente == timers_.size())
            break;
        Estado& e = timers_[siguiente];
        // ahora_ and vence move before the callback, so a timer the tick enables counts from this
        // time. Each pass rescans all timers. For example, Timer1 alone with avanzar(40) fires at
        // 16 and 32 and leaves vence 48.
        ahora_ = e.vence;
        e.vence += e.intervalo;
        alVencer(static_cast<Temporizador>(siguiente));
    }
    ahora_ = hasta;
}

} // namespace brunzo
