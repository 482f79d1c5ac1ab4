// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The game's player: the mixer behind the audio library's device. A worker thread loads the
// library, opens and closes the device, decodes ahead and opens it again when the sound server
// comes back; the audio callback only reads what is ready; the windows only drop orders in a
// queue. Nobody waits for anybody.
#include "sonido/Adelanto.h"
#include "sonido/Anillo.h"
#include "sonido/Mezclador.h"
#include "sonido/Reloj.h"
#include "sonido/Sdl.h"
#include "sonido/Sonido.h"
#include "sonido/Textos.h"

#include "idioma/Catalogo.h"

#include <semaphore.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace brunzo {

namespace {

using namespace sonido;

// About 43 ms: the latency of an effect, and room for a busy machine.
constexpr int bloque = 2048;
// A device asked to play this far ahead of the wall clock never waits (ALSA's null device):
// the callback then waits for it, down to `adelantoBueno`, instead of spinning a core.
constexpr std::int64_t adelantoMaximo = 250'000'000, adelantoBueno = 150'000'000;
// How long a closing program waits for a sound server that does not answer.
constexpr auto esperaAlSalir = std::chrono::milliseconds(1500);
// Opening again after a failure, and again less often while it keeps failing.
constexpr std::int64_t reintentoPrimero = 2'000'000'000, reintentoUltimo = 16'000'000'000;

std::int64_t ahora() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// An order from the windows, with the moment it was given.
struct Pedido {
    Orden orden;
    std::int64_t ns = 0;
};

struct Estado {
    Estado() { sem_init(&despertador, 0, 0); }
    ~Estado() { sem_destroy(&despertador); }

    void despertar() { sem_post(&despertador); } // safe in the callback: no lock, no wait
    // The worker's sleep until something happens, or for `ns` (negative: for ever).
    void dormir(std::int64_t ns) {
        if (ns < 0) {
            while (sem_wait(&despertador) != 0 && errno == EINTR) {
            }
            return;
        }
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        const std::int64_t hasta = t.tv_sec * 1'000'000'000LL + t.tv_nsec + ns;
        t.tv_sec = hasta / 1'000'000'000;
        t.tv_nsec = hasta % 1'000'000'000;
        sem_clockwait(&despertador, CLOCK_MONOTONIC, &t);
    }

    FuentesDelJuego fuentes;
    Mezclador mezclador{fuentes};
    Anillo<Pedido> cola{256}; // the windows' thread writes; the callback, or the worker while
                              // the device is closed, reads
    sem_t despertador{};
    std::atomic<bool> empezar{false}, salir{false}, abierto{false}, callado{true};
    std::atomic<float> objetivo{0.0f};
    // The callback's.
    Reloj reloj;
    // The worker's.
    Sdl sdl;
    SDL_AudioDeviceID dispositivo = 0;
    bool cargada = false, sinBiblioteca = false, iniciado = false;
    // The end of the worker, for the window's bounded wait.
    std::mutex mFin;
    std::condition_variable cvFin;
    bool terminado = false;
};

void llenar(void* datos, Uint8* salida, int bytes) {
    auto& e = *static_cast<Estado*>(datos);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    const std::int64_t frame = e.mezclador.frame();
    std::int64_t ns = ahora();
    if (const std::int64_t adelanto = e.reloj.adelanto(frame, ns); adelanto > adelantoMaximo) {
        const std::int64_t dormir = adelanto - adelantoBueno;
        const timespec t{static_cast<time_t>(dormir / 1'000'000'000),
                         static_cast<long>(dormir % 1'000'000'000)};
        nanosleep(&t, nullptr);
        ns = ahora();
    }
    e.reloj.marcar(frame, frames, ns);
    Pedido p;
    while (e.cola.leer(&p, 1) == 1) {
        p.orden.frame = e.reloj.frameDe(p.ns);
        e.mezclador.ordenar(p.orden);
    }
    e.mezclador.llenar(reinterpret_cast<float*>(salida), frames);
    e.callado.store(e.mezclador.callado(), std::memory_order_relaxed);
    e.despertar();
}

// While the device is closed the worker takes the orders: the last theme and gain count, the
// effects are gone with their moment.
void recoger(Estado& e) {
    Pedido p;
    while (e.cola.leer(&p, 1) == 1)
        if (p.orden.que != Orden::Que::Efecto) {
            p.orden.frame = e.mezclador.frame();
            e.mezclador.ordenar(p.orden);
        }
    e.mezclador.alDia();
}

void cerrar(Estado& e) {
    e.abierto.store(false);
    e.sdl.CloseAudioDevice(e.dispositivo);
    e.dispositivo = 0;
}

void olvidarSistema(Estado& e) {
    // Let go of the sound system between tries: its threads (ALSA's looks for new cards ten
    // times a second) would otherwise run on for nothing.
    if (e.iniciado)
        e.sdl.QuitSubSystem(SDL_INIT_AUDIO);
    e.iniciado = false;
}

// Opens the device, off the window's thread: a sound server may take its time to answer.
bool abrir(Estado& e) {
    Sdl& sdl = e.sdl;
    if (!e.cargada) {
        escribirConfiguracion();
        if (!sdl.cargar()) {
            avisar(idioma::traducir(textos::sonido::sinBiblioteca));
            e.sinBiblioteca = true;
            return false;
        }
        e.cargada = true;
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "El Tío Brunzo");
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME,
                    std::string(idioma::traducir(textos::sonido::nombreFlujo)).c_str());
        callarAlsa();
        e.fuentes.cargarEfectos();
    }
    if (!e.iniciado) {
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            avisar(sdl.GetError());
            return false;
        }
        e.iniciado = true;
    }
    SDL_AudioSpec quiero{};
    quiero.freq = frecuencia;
    quiero.format = AUDIO_F32SYS;
    quiero.channels = 2;
    quiero.samples = bloque;
    quiero.callback = llenar;
    quiero.userdata = &e;
    SDL_AudioSpec tengo{};
    e.reloj.empezar();
    e.dispositivo = sdl.OpenAudioDevice(nullptr, 0, &quiero, &tengo, 0);
    if (e.dispositivo == 0) {
        avisar(sdl.GetError());
        olvidarSistema(e);
        return false;
    }
    e.abierto.store(true);
    sdl.PauseAudioDevice(e.dispositivo, 0);
    return true;
}

void trabajar(std::shared_ptr<Estado> estado) {
    Estado& e = *estado;
    e.fuentes.preparar(); // off the window's thread
    std::int64_t reintento = 0, espera = reintentoPrimero;
    while (!e.salir.load()) {
        const bool quiere = e.empezar.load() && e.objetivo.load() > 0.0f && !e.sinBiblioteca;
        if (!e.dispositivo)
            recoger(e);
        if (quiere && !e.dispositivo && ahora() >= reintento) {
            if (abrir(e)) {
                espera = reintentoPrimero;
            } else {
                reintento = ahora() + espera;
                espera = std::min(2 * espera, reintentoUltimo);
            }
        } else if (!quiere && e.dispositivo && e.callado.load()) {
            // Closed once the fade is over, not paused: a paused device still wakes up to play
            // silence.
            cerrar(e);
        } else if (e.dispositivo &&
                   e.sdl.GetAudioDeviceStatus(e.dispositivo) == SDL_AUDIO_STOPPED) {
            // Unplugged, or the server went away: silent, and trying again soon.
            avisar(idioma::traducir(textos::sonido::dispositivoIdo));
            cerrar(e);
            olvidarSistema(e);
            e.mezclador.callar();
            reintento = ahora() + reintentoPrimero;
            espera = reintentoPrimero;
        }
        e.fuentes.rellenar();
        if (e.dispositivo)
            e.dormir(1'000'000'000);
        else if (quiere && !e.sinBiblioteca)
            e.dormir(std::max<std::int64_t>(0, reintento - ahora()));
        else
            e.dormir(-1);
    }
    if (e.dispositivo)
        cerrar(e);
    // The game's only use of the library: all of it goes, its hints too.
    if (e.cargada)
        e.sdl.Quit();
    std::lock_guard l(e.mFin);
    e.terminado = true;
    e.cvFin.notify_all();
}

class ReproductorSdl : public Reproductor {
  public:
    ~ReproductorSdl() override {
        if (!hilo_.joinable())
            return;
        estado_->salir.store(true);
        estado_->despertar();
        // A server that stops answering keeps the library's close waiting for ever: the program
        // ends anyway, and the worker with it.
        std::unique_lock l(estado_->mFin);
        if (estado_->cvFin.wait_for(l, esperaAlSalir, [this] { return estado_->terminado; })) {
            l.unlock();
            hilo_.join();
        } else {
            l.unlock();
            hilo_.detach();
        }
    }

    void empezar() override {
        estado_->empezar.store(true);
        if (!hilo_.joinable()) {
            try {
                hilo_ = std::thread(trabajar, estado_);
            } catch (const std::system_error&) {
                avisar(idioma::traducir(textos::sonido::sinHilo));
            }
        }
        estado_->despertar();
    }

    void tema(Tema tema, int fundidoMs) override {
        pedir(Orden::deTema(0, tema, fundidoMs));
    }

    void efecto(Efecto efecto) override {
        // Only while a device plays them: an effect is worth hearing when it happens.
        if (estado_->abierto.load())
            pedir(Orden::deEfecto(0, efecto));
    }

    void ganancia(float ganancia, int fundidoMs) override {
        ganancia = std::clamp(ganancia, 0.0f, 1.0f);
        estado_->objetivo.store(ganancia);
        pedir(Orden::deGanancia(0, ganancia, fundidoMs));
    }

  private:
    void pedir(const Orden& o) {
        const Pedido p{o, ahora()};
        estado_->cola.escribir(&p, 1);
        estado_->despertar();
    }

    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    std::thread hilo_;
};

} // namespace

std::unique_ptr<Reproductor> reproductorDelSistema() {
    prepararSistema();
    return std::make_unique<ReproductorSdl>();
}

} // namespace brunzo
