// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A virtual clock with the game window's four timers. Tests advance it by exact amounts; the
// window drives it from real time.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace brunzo {

enum class Temporizador : std::uint8_t { Timer1, TimerAndando, AndandoAtras, TimerPerro };

// The walk asks for 1 ms, which no desktop delivers; 16 ms matches one frame of a 60 Hz screen,
// so each frame moves the sprite the same 2 pixels (125 pixels a second).
inline constexpr int PeriodoAndar = 16;

class Reloj {
  public:
    // Enabling an enabled timer leaves its countdown running; only a disabled one starts afresh.
    void activar(Temporizador t);
    void desactivar(Temporizador t);
    bool activo(Temporizador t) const { return timers_[indice(t)].activo; }
    int intervalo(Temporizador t) const { return timers_[indice(t)].intervalo; }
    // When the timer fires next, in clock time; only meaningful while it is enabled.
    std::int64_t vence(Temporizador t) const { return timers_[indice(t)].vence; }

    std::int64_t ahora() const { return ahora_; }
    // Clock time of the next tick of any enabled timer, if one is enabled.
    std::optional<std::int64_t> proximo() const;
    bool algunoActivo() const { return proximo().has_value(); }

    // Moves the clock on by ms, firing every tick that falls due on the way in time order
    // (equal times in the order Timer1, TimerAndando, AndandoAtras, TimerPerro). A tick may
    // enable or disable timers; the change counts from the tick's own time.
    void avanzar(std::int64_t ms, const std::function<void(Temporizador)>& alVencer);

  private:
    struct Estado {
        int intervalo;
        bool activo = false;
        std::int64_t vence = 0;
    };
    static constexpr std::size_t indice(Temporizador t) { return static_cast<std::size_t>(t); }

    std::int64_t ahora_ = 0;
    std::array<Estado, 4> timers_{{{PeriodoAndar}, {100}, {100}, {5000}}};
};

} // namespace brunzo
