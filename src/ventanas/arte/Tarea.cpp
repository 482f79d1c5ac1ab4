// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Tarea.h"

#include <atomic>
#include <new>
#include <system_error>
#include <utility>

namespace brunzo {

namespace {

std::thread arranqueNormal(std::function<void()> trabajo) {
    return std::thread(std::move(trabajo));
}

std::atomic<Tarea::Arranque> arranque{arranqueNormal};

} // namespace

void Tarea::usarArranque(Arranque a) { arranque = a ? a : arranqueNormal; }

Tarea::Tarea(std::function<void()> trabajo) : trabajo_(std::move(trabajo)) {
    try {
        hilo_ = arranque.load()([this] {
            try {
                trabajo_();
            } catch (...) {
                error_ = std::current_exception();
            }
        });
        enOtroHilo_ = true;
    } catch (const std::system_error&) {
        // No thread to be had: esperar() does the work.
    } catch (const std::bad_alloc&) {
    }
}

Tarea::~Tarea() {
    try {
        esperar();
    } catch (...) {
        // Whoever wanted the result did not ask for it; a destructor throws nothing.
    }
}

void Tarea::esperar() {
    if (hecha_)
        return;
    hecha_ = true;
    if (hilo_.joinable())
        hilo_.join();
    else
        trabajo_();
    if (error_)
        std::rethrow_exception(std::exchange(error_, nullptr));
}

} // namespace brunzo
