// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Work handed to a helper thread. A thread is something the system may refuse (a process limit,
// no memory for its stack); then the work is not lost: esperar() does it on the calling thread,
// and the game goes on, only later. Every piece of work the game does in the background starts
// here.
#include <exception>
#include <functional>
#include <thread>

namespace brunzo {

class Tarea {
  public:
    // Starts `trabajo` on a helper thread, if one can be had.
    explicit Tarea(std::function<void()> trabajo);
    // Waits for the work, as esperar() does, but lets nothing it threw escape.
    ~Tarea();
    Tarea(const Tarea&) = delete;
    Tarea& operator=(const Tarea&) = delete;

    // Whether a helper thread took the work.
    bool enOtroHilo() const { return enOtroHilo_; }

    // Returns once the work is done: waits for the helper, or does the work here when no helper
    // took it. What the work threw is thrown here. Later calls return at once.
    void esperar();

    // For tests: how a helper thread is started. One that throws std::system_error, as
    // std::thread does when the system refuses, plays a process out of threads. nullptr goes
    // back to std::thread.
    using Arranque = std::thread (*)(std::function<void()> trabajo);
    static void usarArranque(Arranque arranque);

  private:
    std::function<void()> trabajo_;
    std::thread hilo_;
    std::exception_ptr error_;
    bool enOtroHilo_ = false;
    bool hecha_ = false;
};

} // namespace brunzo
