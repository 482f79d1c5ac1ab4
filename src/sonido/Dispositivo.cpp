// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The game's player: the mixer behind the audio library's device, opened and closed by a helper
// thread so that no window ever waits for a sound server.
#include "sonido/Archivos.h"
#include "sonido/Mezclador.h"
#include "sonido/Sdl.h"
#include "sonido/Sonido.h"
#include "sonido/Textos.h"
#include "sonido/Vorbis.h"

#include "idioma/Catalogo.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

namespace brunzo {

namespace {

using namespace sonido;

// About 43 ms: the latency of an effect, and room for a busy machine (1024 frames dropped out
// now and then under load through PulseAudio).
constexpr int bloque = 2048;

// The music decoded as it plays, in the audio callback itself.
class FuentesDirectas : public Fuentes {
  public:
    bool pedir(Tema tema, std::int64_t desde) override {
        auto& f = flujos_[static_cast<std::size_t>(tema)];
        f = std::make_unique<Flujo>(archivo(tema));
        return f->abierto() && (desde == 0 || f->ir(desde % std::max<std::int64_t>(1, f->largo())));
    }
    int leer(Tema tema, float* destino, int frames, bool& fin) override {
        auto& f = flujos_[static_cast<std::size_t>(tema)];
        const int n = f ? f->leer(destino, frames, tema != Tema::Final) : 0;
        fin = n < frames;
        return n;
    }
    void soltar(Tema tema) override { flujos_[static_cast<std::size_t>(tema)].reset(); }
    std::span<const std::int16_t> efecto(Efecto efecto) const override {
        return efectos_[static_cast<std::size_t>(efecto)];
    }

    void cargarEfectos() {
        for (std::size_t i = 0; i < efectos_.size(); ++i)
            efectos_[i] = decodificar(archivo(static_cast<Efecto>(i)));
    }

  private:
    std::array<std::unique_ptr<Flujo>, 8> flujos_;
    std::array<std::vector<std::int16_t>, 7> efectos_;
};

// Everything the helper thread, the audio callback and the window share.
struct Estado {
    std::mutex m;
    std::condition_variable cv;
    // Asked by the window.
    bool empezar = false;
    bool salir = false;
    float ganancia = 0.0f;
    std::vector<Orden> ordenes;
    // Kept by the helper thread.
    Sdl sdl;
    SDL_AudioDeviceID dispositivo = 0;
    bool iniciado = false;
    bool fallo = false;
    bool abriendo = false;
    // Kept by the audio callback (and by nobody while the device is closed).
    FuentesDirectas fuentes;
    Mezclador mezclador{fuentes};
};

void llenar(void* datos, Uint8* salida, int bytes) {
    auto& e = *static_cast<Estado*>(datos);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    std::array<Orden, 20> pedidas{};
    std::size_t cuantas = 0;
    {
        std::lock_guard l(e.m);
        for (const Orden& o : e.ordenes)
            if (cuantas < pedidas.size())
                pedidas[cuantas++] = o;
        e.ordenes.clear();
    }
    for (std::size_t i = 0; i < cuantas; ++i) {
        pedidas[i].frame = e.mezclador.frame();
        e.mezclador.ordenar(pedidas[i]);
    }
    e.mezclador.llenar(reinterpret_cast<float*>(salida), frames);
}

// Opens the device, off the window's thread: a sound server may take its time to answer. 0 when
// there is none.
SDL_AudioDeviceID abrir(Estado& e) {
    Sdl& sdl = e.sdl;
    if (!e.iniciado) {
        if (!sdl.cargar()) {
            avisar(idioma::traducir(textos::sonido::sinBiblioteca));
            return 0;
        }
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "El Tío Brunzo");
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME,
                    std::string(idioma::traducir(textos::sonido::nombreFlujo)).c_str());
        callarAlsa();
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            avisar(sdl.GetError());
            return 0;
        }
        e.iniciado = true;
        e.fuentes.cargarEfectos();
    }
    SDL_AudioSpec quiero{};
    quiero.freq = frecuencia;
    quiero.format = AUDIO_F32SYS;
    quiero.channels = 2;
    quiero.samples = bloque;
    quiero.callback = llenar;
    quiero.userdata = &e;
    SDL_AudioSpec tengo{};
    const SDL_AudioDeviceID d = sdl.OpenAudioDevice(nullptr, 0, &quiero, &tengo, 0);
    if (d == 0) {
        avisar(sdl.GetError());
        return 0;
    }
    sdl.PauseAudioDevice(d, 0);
    return d;
}

void trabajar(std::shared_ptr<Estado> estado) {
    Estado& e = *estado;
    std::unique_lock l(e.m);
    while (!e.salir) {
        const bool quiere = e.empezar && e.ganancia > 0.0f && !e.fallo;
        if (quiere && !e.dispositivo) {
            e.abriendo = true;
            // The gain comes in from silence, no click.
            e.mezclador.callar();
            l.unlock();
            const SDL_AudioDeviceID d = abrir(e);
            l.lock();
            e.abriendo = false;
            e.dispositivo = d;
            e.fallo = d == 0;
        } else if (!quiere && e.dispositivo) {
            // Closed, not paused: a paused device still wakes up to play silence.
            const SDL_AudioDeviceID d = e.dispositivo;
            e.dispositivo = 0;
            std::erase_if(e.ordenes, [](const Orden& o) { return o.que == Orden::Que::Efecto; });
            l.unlock();
            e.sdl.CloseAudioDevice(d);
            l.lock();
        } else if (e.dispositivo) {
            // A device that goes away mid-game (unplugged, server gone) leaves the game silent.
            e.cv.wait_for(l, std::chrono::seconds(1));
            if (e.dispositivo && e.sdl.GetAudioDeviceStatus(e.dispositivo) == SDL_AUDIO_STOPPED) {
                avisar(idioma::traducir(textos::sonido::dispositivoIdo));
                e.fallo = true;
            }
        } else {
            e.cv.wait(l);
        }
    }
    const SDL_AudioDeviceID d = e.dispositivo;
    e.dispositivo = 0;
    l.unlock();
    if (d)
        e.sdl.CloseAudioDevice(d);
    // The game's only use of the library: all of it goes, its hints too, also after a failed
    // start.
    if (e.sdl.Quit)
        e.sdl.Quit();
}

class ReproductorSdl : public Reproductor {
  public:
    ~ReproductorSdl() override {
        if (!hilo_.joinable())
            return;
        bool esperar;
        {
            std::lock_guard l(estado_->m);
            estado_->salir = true;
            // Never wait for a server that does not answer: the thread ends on its own later.
            esperar = !estado_->abriendo;
        }
        estado_->cv.notify_all();
        if (esperar)
            hilo_.join();
        else
            hilo_.detach();
    }

    void empezar() override {
        {
            std::lock_guard l(estado_->m);
            estado_->empezar = true;
        }
        if (!hilo_.joinable()) {
            try {
                hilo_ = std::thread(trabajar, estado_);
            } catch (const std::system_error&) {
                avisar(idioma::traducir(textos::sonido::sinHilo));
            }
        }
        estado_->cv.notify_all();
    }

    void tema(Tema tema, int fundidoMs) override {
        std::lock_guard l(estado_->m);
        // Only the last theme asked counts while the device is closed.
        std::erase_if(estado_->ordenes, [](const Orden& o) { return o.que == Orden::Que::Tema; });
        estado_->ordenes.push_back({Orden::Que::Tema, 0, tema, Efecto::Paso1, 0.0f, fundidoMs});
    }

    void efecto(Efecto efecto) override {
        std::lock_guard l(estado_->m);
        // Only while a device plays them: effects asked of a closed device would pile up.
        if (estado_->dispositivo && estado_->ordenes.size() < 16)
            estado_->ordenes.push_back({Orden::Que::Efecto, 0, Tema::Ninguno, efecto, 0.0f, 0});
    }

    void ganancia(float ganancia) override {
        {
            std::lock_guard l(estado_->m);
            estado_->ganancia = std::clamp(ganancia, 0.0f, 1.0f);
            std::erase_if(estado_->ordenes,
                          [](const Orden& o) { return o.que == Orden::Que::Ganancia; });
            estado_->ordenes.push_back(
                {Orden::Que::Ganancia, 0, Tema::Ninguno, Efecto::Paso1, estado_->ganancia, 0});
        }
        estado_->cv.notify_all();
    }

  private:
    std::shared_ptr<Estado> estado_ = std::make_shared<Estado>();
    std::thread hilo_;
};

} // namespace

std::unique_ptr<Reproductor> reproductorDelSistema() { return std::make_unique<ReproductorSdl>(); }

} // namespace brunzo
