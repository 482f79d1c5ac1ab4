// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Sonido.h"

#include "guion/Ayuda.h"
#include "idioma/Catalogo.h"

#include <QByteArray>
#include <QResource>

#include <SDL.h>
#include <dlfcn.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <type_traits>
#include <vector>

namespace brunzo {

Sonido::Sonido(std::unique_ptr<Reproductor> reproductor) : reproductor_(std::move(reproductor)) {
    aplicarGanancia();
}

void Sonido::empezar() {
    if (empezado_)
        return;
    empezado_ = true;
    reproductor_->empezar();
}

void Sonido::tema(Tema tema) {
    if (tema == tema_)
        return;
    tema_ = tema;
    reproductor_->tema(tema, fundidoMs);
}

void Sonido::efecto(Efecto efecto) {
    if (silenciado_ || volumen_ == 0)
        return;
    reproductor_->efecto(efecto);
}

void Sonido::silenciar(bool silencio) {
    if (silencio == silenciado_)
        return;
    silenciado_ = silencio;
    aplicarGanancia();
}

void Sonido::volumen(int volumen) {
    volumen = std::clamp(volumen, 0, 100);
    if (volumen == volumen_)
        return;
    volumen_ = volumen;
    aplicarGanancia();
}

void Sonido::aplicarGanancia() {
    // Squared, so that each step sounds about as big as the last one.
    const float v = silenciado_ ? 0.0f : volumen_ / 100.0f;
    reproductor_->ganancia(v * v);
}

namespace {

constexpr int frecuencia = 48000;
// About 43 ms: the latency of an effect, and room for a busy machine (1024 frames dropped out
// now and then under load through PulseAudio).
constexpr int bloque = 2048;

// An Ogg file inside the program's resources, read in place.
struct Archivo {
    const unsigned char* datos = nullptr;
    size_t largo = 0;
    QByteArray copia; // only for a resource that rcc chose to compress
};

Archivo archivo(const char* ruta) {
    Archivo a;
    QResource r(QString::fromLatin1(ruta));
    if (!r.isValid())
        return a;
    if (r.compressionAlgorithm() == QResource::NoCompression) {
        a.datos = r.data();
        a.largo = static_cast<size_t>(r.size());
    } else {
        a.copia = r.uncompressedData();
        a.datos = reinterpret_cast<const unsigned char*>(a.copia.constData());
        a.largo = static_cast<size_t>(a.copia.size());
    }
    return a;
}

const char* rutaTema(Tema t) {
    switch (t) {
    case Tema::Titulo: return ":/assets/sonido/musica/titulo.ogg";
    case Tema::Calles: return ":/assets/sonido/musica/calles.ogg";
    case Tema::Bar: return ":/assets/sonido/musica/bar.ogg";
    case Tema::Trastienda: return ":/assets/sonido/musica/trastienda.ogg";
    case Tema::Tienda: return ":/assets/sonido/musica/tienda.ogg";
    case Tema::Soleada: return ":/assets/sonido/musica/soleada.ogg";
    case Tema::Final: return ":/assets/sonido/musica/final.ogg";
    case Tema::Ninguno: break;
    }
    return nullptr;
}

constexpr std::array<const char*, 7> rutasEfectos{
    ":/assets/sonido/efectos/paso1.ogg",   ":/assets/sonido/efectos/paso2.ogg",
    ":/assets/sonido/efectos/pis.ogg",     ":/assets/sonido/efectos/puerta.ogg",
    ":/assets/sonido/efectos/cosa.ogg",    ":/assets/sonido/efectos/caja.ogg",
    ":/assets/sonido/efectos/victoria.ogg"};

// libvorbisfile reading from memory.
struct Lector {
    const Archivo* archivo;
    size_t pos = 0;
};

size_t leer(void* destino, size_t tam, size_t n, void* fuente) {
    auto* l = static_cast<Lector*>(fuente);
    const size_t quedan = l->archivo->largo - l->pos;
    const size_t bytes = std::min(tam * n, quedan);
    std::memcpy(destino, l->archivo->datos + l->pos, bytes);
    l->pos += bytes;
    return tam ? bytes / tam : 0;
}

int buscar(void* fuente, ogg_int64_t desplazamiento, int desde) {
    auto* l = static_cast<Lector*>(fuente);
    const auto largo = static_cast<ogg_int64_t>(l->archivo->largo);
    ogg_int64_t base = desde == SEEK_SET ? 0 : desde == SEEK_CUR ? ogg_int64_t(l->pos) : largo;
    const ogg_int64_t nueva = base + desplazamiento;
    if (nueva < 0 || nueva > largo)
        return -1;
    l->pos = static_cast<size_t>(nueva);
    return 0;
}

long donde(void* fuente) { return static_cast<long>(static_cast<Lector*>(fuente)->pos); }

const ov_callbacks enMemoria{leer, buscar, nullptr, donde};

// A Vorbis stream decoded as it plays: a theme never lies decoded in memory.
class Flujo {
  public:
    explicit Flujo(const Archivo* a) : lector_{a} {
        abierto_ = a->datos && ov_open_callbacks(&lector_, &vf_, nullptr, 0, enMemoria) == 0;
        if (abierto_)
            canales_ = ov_info(&vf_, -1)->channels;
    }
    ~Flujo() {
        if (abierto_)
            ov_clear(&vf_);
    }
    Flujo(const Flujo&) = delete;
    Flujo& operator=(const Flujo&) = delete;

    // Fills `frames` stereo frames; false once a stream that does not loop has ended.
    bool leer(float* destino, int frames, bool bucle) {
        int hechos = 0;
        bool vuelto = false;
        while (abierto_ && hechos < frames) {
            float** pcm = nullptr;
            int seccion = 0;
            const long n = ov_read_float(&vf_, &pcm, frames - hechos, &seccion);
            if (n > 0) {
                for (long i = 0; i < n; ++i) {
                    destino[2 * (hechos + i)] = pcm[0][i];
                    destino[2 * (hechos + i) + 1] = pcm[canales_ > 1 ? 1 : 0][i];
                }
                hechos += static_cast<int>(n);
                vuelto = false;
            } else if (n == OV_HOLE) {
                continue;
            } else if (bucle && !vuelto && ov_pcm_seek(&vf_, 0) == 0) {
                vuelto = true; // the loop point: sample-exact, the file is cut to join
            } else {
                break;
            }
        }
        std::fill(destino + 2 * hechos, destino + 2 * frames, 0.0f);
        return hechos == frames;
    }

    // The whole file, for an effect: short, played often, decoded once, in 16 bits (half the
    // memory of floats, and all the file holds).
    std::vector<int16_t> todo() {
        std::vector<int16_t> s;
        std::array<float, 2 * 1024> trozo{};
        while (true) {
            const bool sigue = leer(trozo.data(), 1024, false);
            for (float x : trozo)
                s.push_back(static_cast<int16_t>(std::lround(std::clamp(x, -1.0f, 1.0f) * 32767)));
            if (!sigue)
                break;
        }
        while (!s.empty() && s.back() == 0)
            s.pop_back();
        if (s.size() % 2)
            s.push_back(0);
        s.shrink_to_fit();
        return s;
    }

  private:
    Lector lector_;
    OggVorbis_File vf_{};
    bool abierto_ = false;
    int canales_ = 2;
};

struct Musica {
    std::unique_ptr<Flujo> flujo;
    bool bucle = true;
    float ganancia = 0.0f;
    float paso = 0.0f; // per frame: positive fades in, negative fades out
};

// An effect playing: the footsteps, short and many, from memory; the others streamed, as the
// music is, to keep the memory small.
struct Voz {
    const std::vector<int16_t>* muestras = nullptr;
    size_t pos = 0;
    std::unique_ptr<Flujo> flujo;
    bool acabada = false;
    bool agacha = false; // the music ducks a little under it
};

// SDL is loaded when the sound starts, on the helper thread. Linked in, it would bring its two
// dozen libraries (X11, Wayland, PulseAudio, ALSA...) into every start of the game, before the
// title window; and a machine without it simply plays in silence.
struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;

    bool cargar() {
        // Never closed: its threads and handlers live as long as the process.
        void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (!h)
            return false;
        auto f = [h](auto& funcion, const char* nombre) {
            funcion =
                reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(dlsym(h, nombre));
            return funcion != nullptr;
        };
        return f(SetHint, "SDL_SetHint") && f(InitSubSystem, "SDL_InitSubSystem") &&
               f(Quit, "SDL_Quit") && f(GetError, "SDL_GetError") &&
               f(OpenAudioDevice, "SDL_OpenAudioDevice") &&
               f(PauseAudioDevice, "SDL_PauseAudioDevice") &&
               f(CloseAudioDevice, "SDL_CloseAudioDevice") &&
               f(GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
    }
};

// Everything the helper thread, the audio callback and the window share.
struct Estado {
    std::mutex m;
    std::condition_variable cv;
    // Asked by the window.
    bool empezar = false;
    bool salir = false;
    float ganancia = 0.0f;
    Tema tema = Tema::Ninguno;
    int fundidoMs = 0;
    unsigned version = 0;
    std::vector<Efecto> efectos;
    // Kept by the helper thread.
    Sdl sdl;
    SDL_AudioDeviceID dispositivo = 0;
    bool iniciado = false;
    bool fallo = false;
    bool abriendo = false;
    std::array<Archivo, 8> temas;
    std::array<Archivo, rutasEfectos.size()> archivosEfectos;
    std::array<std::vector<int16_t>, rutasEfectos.size()> efectosDecodificados;
    // Kept by the audio callback (and by nobody while the device is closed).
    unsigned versionOida = 0;
    Tema temaOido = Tema::Ninguno;
    Musica actual, saliente;
    std::vector<Voz> voces;
    float gananciaOida = 0.0f;
    float agachado = 1.0f;
    std::vector<float> mezcla;
};

void avisar(const char* que) {
    static std::atomic<bool> dicho{false};
    if (!dicho.exchange(true))
        std::fprintf(stderr, "brunzo: %s (%s)\n",
                     std::string(idioma::traducir(textos::ayuda::sinSonido)).c_str(),
                     que && *que
                         ? que
                         : std::string(idioma::traducir(textos::ayuda::sinDispositivo)).c_str());
}

void mezclar(void* datos, Uint8* salida, int bytes) {
    auto& e = *static_cast<Estado*>(datos);
    auto* out = reinterpret_cast<float*>(salida);
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    float objetivo;
    bool cambia = false;
    Tema nuevo = Tema::Ninguno;
    int fundidoMs = 0;
    std::array<Efecto, 16> pedidos{};
    size_t cuantos = 0;
    {
        std::lock_guard l(e.m);
        objetivo = e.ganancia;
        if (e.version != e.versionOida && e.tema != e.temaOido) {
            cambia = true;
            nuevo = e.tema;
            fundidoMs = e.fundidoMs;
        }
        e.versionOida = e.version;
        e.temaOido = e.tema;
        for (Efecto ef : e.efectos)
            if (cuantos < pedidos.size())
                pedidos[cuantos++] = ef;
        e.efectos.clear();
    }
    for (size_t i = 0; i < cuantos && e.voces.size() < 12; ++i) {
        const auto n = static_cast<size_t>(pedidos[i]);
        Voz v;
        v.agacha = pedidos[i] != Efecto::Paso1 && pedidos[i] != Efecto::Paso2;
        if (!e.efectosDecodificados[n].empty())
            v.muestras = &e.efectosDecodificados[n];
        else
            v.flujo = std::make_unique<Flujo>(&e.archivosEfectos[n]);
        e.voces.push_back(std::move(v));
    }
    if (cambia) {
        // Opened here, outside the lock: the window never waits for a Vorbis header.
        const float paso = 1.0f / std::max(1.0f, fundidoMs * frecuencia / 1000.0f);
        // What was fading out already goes at once; what played fades out from where it is.
        e.saliente = std::move(e.actual);
        e.saliente.paso = -paso;
        e.actual = Musica{};
        if (nuevo != Tema::Ninguno) {
            e.actual.flujo = std::make_unique<Flujo>(&e.temas[static_cast<size_t>(nuevo)]);
            e.actual.bucle = nuevo != Tema::Final;
            e.actual.paso = paso;
        }
    }

    e.mezcla.resize(static_cast<size_t>(2 * frames));
    std::fill(out, out + 2 * frames, 0.0f);
    for (Musica* m : {&e.saliente, &e.actual}) {
        if (!m->flujo)
            continue;
        const bool sigue = m->flujo->leer(e.mezcla.data(), frames, m->bucle);
        for (int i = 0; i < frames; ++i) {
            m->ganancia = std::clamp(m->ganancia + m->paso, 0.0f, 1.0f);
            out[2 * i] += e.mezcla[2 * i] * m->ganancia;
            out[2 * i + 1] += e.mezcla[2 * i + 1] * m->ganancia;
        }
        if (!sigue || (m->paso < 0 && m->ganancia <= 0.0f))
            m->flujo.reset();
    }

    bool agacha = false;
    for (auto& v : e.voces)
        agacha = agacha || v.agacha;
    const float agachaObjetivo = agacha ? 0.6f : 1.0f;
    const float suave = 1.0f / (0.05f * frecuencia);
    const float rampa = 1.0f / (0.02f * frecuencia);
    for (int i = 0; i < frames; ++i) {
        e.agachado += (agachaObjetivo - e.agachado) * suave;
        out[2 * i] *= e.agachado;
        out[2 * i + 1] *= e.agachado;
    }
    for (auto& v : e.voces) {
        if (v.muestras) {
            const auto& s = *v.muestras;
            const size_t n = std::min(static_cast<size_t>(2 * frames), s.size() - v.pos);
            for (size_t i = 0; i < n; ++i)
                out[i] += s[v.pos + i] * (1.0f / 32767);
            v.pos += n;
            v.acabada = v.pos >= s.size();
        } else {
            v.acabada = !v.flujo->leer(e.mezcla.data(), frames, false);
            for (int i = 0; i < 2 * frames; ++i)
                out[i] += e.mezcla[static_cast<size_t>(i)];
        }
    }
    std::erase_if(e.voces, [](const Voz& v) { return v.acabada; });

    for (int i = 0; i < frames; ++i) {
        e.gananciaOida += std::clamp(objetivo - e.gananciaOida, -rampa, rampa);
        out[2 * i] = std::clamp(out[2 * i] * e.gananciaOida, -1.0f, 1.0f);
        out[2 * i + 1] = std::clamp(out[2 * i + 1] * e.gananciaOida, -1.0f, 1.0f);
    }
}

void nadaQueDecir(const char*, int, const char*, int, const char*, ...) {}

// ALSA's library writes its own lines to stderr when it finds no card; the one line of avisar()
// says it all. SDL loads that library itself, so it is reached the same way.
void callarAlsa() {
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_NOLOAD);
    if (!alsa)
        alsa = dlopen("libasound.so.2", RTLD_NOW);
    if (!alsa)
        return;
    using Manejador = void (*)(const char*, int, const char*, int, const char*, ...);
    using Poner = int (*)(Manejador);
    if (auto poner = reinterpret_cast<Poner>(dlsym(alsa, "snd_lib_error_set_handler")))
        poner(nadaQueDecir);
    // Kept loaded: the handler must outlive every use of the library.
}

// Opens the device, off the window's thread: a sound server may take its time to answer. 0 when
// there is none.
SDL_AudioDeviceID abrir(Estado& e) {
    Sdl& sdl = e.sdl;
    if (!e.iniciado) {
        if (!sdl.cargar()) {
            avisar(N_("no está libSDL2-2.0.so.0"));
            return 0;
        }
        sdl.SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, N_("El Tío Brunzo"));
        sdl.SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, N_("Música y efectos"));
        callarAlsa();
        if (sdl.InitSubSystem(SDL_INIT_AUDIO) != 0) {
            avisar(sdl.GetError());
            return 0;
        }
        e.iniciado = true;
        for (size_t t = 1; t < e.temas.size(); ++t)
            e.temas[t] = archivo(rutaTema(static_cast<Tema>(t)));
        for (size_t i = 0; i < rutasEfectos.size(); ++i) {
            e.archivosEfectos[i] = archivo(rutasEfectos[i]);
            if (i == size_t(Efecto::Paso1) || i == size_t(Efecto::Paso2))
                e.efectosDecodificados[i] = Flujo(&e.archivosEfectos[i]).todo();
        }
    }
    SDL_AudioSpec quiero{};
    quiero.freq = frecuencia;
    quiero.format = AUDIO_F32SYS;
    quiero.channels = 2;
    quiero.samples = bloque;
    quiero.callback = mezclar;
    quiero.userdata = &e;
    SDL_AudioSpec tengo{};
    e.gananciaOida = 0.0f; // comes in from silence, no click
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
            e.efectos.clear();
            l.unlock();
            e.sdl.CloseAudioDevice(d);
            l.lock();
            e.voces.clear();
        } else if (e.dispositivo) {
            // A device that goes away mid-game (unplugged, server gone) leaves the game silent.
            e.cv.wait_for(l, std::chrono::seconds(1));
            if (e.dispositivo && e.sdl.GetAudioDeviceStatus(e.dispositivo) == SDL_AUDIO_STOPPED) {
                avisar(N_("el dispositivo se ha ido"));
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
    // The game's only use of SDL: all of it goes, its hints too, also after a failed start.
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
                avisar(N_("no hay hilo para el sonido"));
            }
        }
        estado_->cv.notify_all();
    }

    void tema(Tema tema, int fundidoMs) override {
        std::lock_guard l(estado_->m);
        estado_->tema = tema;
        estado_->fundidoMs = fundidoMs;
        ++estado_->version;
    }

    void efecto(Efecto efecto) override {
        std::lock_guard l(estado_->m);
        // Only while a device plays them: effects asked of a closed device would pile up.
        if (estado_->dispositivo && estado_->efectos.size() < 16)
            estado_->efectos.push_back(efecto);
    }

    void ganancia(float ganancia) override {
        {
            std::lock_guard l(estado_->m);
            estado_->ganancia = std::clamp(ganancia, 0.0f, 1.0f);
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
