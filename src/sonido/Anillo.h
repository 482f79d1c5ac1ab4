// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A ring with one writer and one reader on two threads, no lock: what the audio callback reads
// without ever waiting. Its room is fixed when it is made.
#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace brunzo::sonido {

template <typename T> class Anillo {
  public:
    explicit Anillo(std::size_t capacidad)
        : datos_(std::make_unique_for_overwrite<T[]>(capacidad)), capacidad_(capacidad) {}

    std::size_t capacidad() const { return capacidad_; }
    // The writer's view: room left. The reader's: what there is to read.
    std::size_t libres() const {
        return capacidad_ - (escrito_.load(std::memory_order_relaxed) -
                             leido_.load(std::memory_order_acquire));
    }
    std::size_t disponibles() const {
        return escrito_.load(std::memory_order_acquire) - leido_.load(std::memory_order_relaxed);
    }

    // The writer's; as many as fit, and says how many.
    std::size_t escribir(const T* desde, std::size_t n) {
        const std::uint64_t e = escrito_.load(std::memory_order_relaxed);
        n = std::min(n, libres());
        for (std::size_t i = 0; i < n; ++i)
            datos_[(e + i) % capacidad_] = desde[i];
        escrito_.store(e + n, std::memory_order_release);
        return n;
    }
    // The reader's; as many as there are, and says how many.
    std::size_t leer(T* hacia, std::size_t n) {
        const std::uint64_t l = leido_.load(std::memory_order_relaxed);
        n = std::min(n, disponibles());
        for (std::size_t i = 0; i < n; ++i)
            hacia[i] = datos_[(l + i) % capacidad_];
        leido_.store(l + n, std::memory_order_release);
        return n;
    }
    // Only while neither side uses it.
    void vaciar() {
        escrito_.store(0, std::memory_order_relaxed);
        leido_.store(0, std::memory_order_relaxed);
    }

  private:
    std::unique_ptr<T[]> datos_;
    std::size_t capacidad_;
    alignas(64) std::atomic<std::uint64_t> escrito_{0};
    alignas(64) std::atomic<std::uint64_t> leido_{0};
};

} // namespace brunzo::sonido
