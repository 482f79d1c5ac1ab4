// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The mixer: orders in (a theme with its crossfade, an effect, the gain), each stamped with the
// frame it takes effect at, and samples out. No library, no clock, no thread of its own: the same
// orders over the same sources give the same samples, so it is tested sample by sample. Once
// made it never allocates, locks or waits, since it runs in the audio callback.
#include "estado/Pistas.h"

#include <array>
#include <cstdint>
#include <span>

namespace brunzo::sonido {

inline constexpr int frecuencia = 48000;

constexpr std::int64_t frames(int ms) { return std::int64_t(ms) * frecuencia / 1000; }

// Where the mixer's sound comes from: the music as it is decoded, the effects decoded whole.
// The game's decodes ahead on a worker; the tests' makes up samples they can recognise.
class Fuentes {
  public:
    virtual ~Fuentes() = default;
    // Ask for `tema` from frame `desde` (counted from its start, loops unrolled). False while
    // the theme's last ask is still being given back: try again later.
    virtual bool pedir(Tema tema, std::int64_t desde) = 0;
    // Up to `frames` stereo frames of what was asked, interleaved; fewer when no more is decoded
    // yet. `fin` once a theme that does not loop has given its last frame.
    virtual int leer(Tema tema, float* destino, int frames, bool& fin) = 0;
    // Done with what was asked.
    virtual void soltar(Tema tema) = 0;
    // A whole effect: stereo interleaved, 16 bits, ending in silence.
    virtual std::span<const std::int16_t> efecto(Efecto efecto) const = 0;
};

struct Orden {
    enum class Que : std::uint8_t { Tema, Efecto, Ganancia };
    Que que = Que::Tema;
    std::int64_t frame = 0; // when it takes effect
    Tema tema = Tema::Ninguno;
    Efecto efecto = Efecto::Paso1;
    float ganancia = 0.0f; // 0 to 1 over everything
    int ms = 0;            // the fade

    static Orden deTema(std::int64_t frame, Tema t, int ms) { return {Que::Tema, frame, t, {}, 0, ms}; }
    static Orden deEfecto(std::int64_t frame, Efecto e) { return {Que::Efecto, frame, {}, e, 0, 0}; }
    static Orden deGanancia(std::int64_t frame, float g, int ms) {
        return {Que::Ganancia, frame, {}, {}, g, ms};
    }
};

class Mezclador {
  public:
    static constexpr int maxOrdenes = 64;
    static constexpr int maxVoces = 12;
    // Under the win's sting the music goes in this long; the end's theme waits for it to end.
    static constexpr int msBajoLaFanfarria = 200;
    // A step closer than this to the last one is not heard: one a stride, not one a frame.
    static constexpr int msEntrePasos = 150;
    static constexpr float gananciaPasos = 0.35f; // some 9 dB under an effect at full
    static constexpr float agachada = 0.6f;      // the music under the other effects

    explicit Mezclador(Fuentes& fuentes);

    // Kept until its frame (one already past takes effect at once); false when there is no room
    // left, and it is dropped.
    bool ordenar(const Orden& orden);
    // The next `frames` stereo frames, interleaved. Every order takes effect at its own frame.
    void llenar(float* salida, int frames);
    // What is due by now takes effect, with no frame written: for a device that is closed.
    void alDia();
    // The frame llenar() writes next.
    std::int64_t frame() const { return frame_; }
    // Silent, and staying so until an order says otherwise: the device may close.
    bool callado() const { return objetivo_ == 0.0f && ganancia_ == 0.0f; }
    // The device went away: silent at once; when it is back, in again from silence.
    void callar();
    // Frames a theme wanted and its source did not have yet.
    std::int64_t faltas() const { return faltas_; }

  private:
    static constexpr int trozo = 256;

    struct Musica {
        enum class Estado : std::uint8_t { Callada, Esperando, Sonando };
        Estado estado = Estado::Callada;
        float fase = 0.0f; // 0 silent, 1 full; the gain is sin(fase * pi / 2)
        float paso = 0.0f; // per frame: positive fades in, negative fades out
        std::int64_t pos = 0; // frames played from its start, loops unrolled
        bool oida = false;    // its source has given something since it was asked
    };
    struct Voz {
        std::span<const std::int16_t> muestras;
        std::size_t pos = 0;
        float ganancia = 1.0f;
        bool agacha = false;
    };

    bool aplicar(Orden& o);
    void ponerTema(Tema tema, int ms);
    void empezarEfecto(Efecto efecto);
    void mezclar(float* salida, int frames);
    void mezclarMusica(Tema tema, Musica& m, float* salida, int frames);
    Musica& musica(Tema t) { return musica_[static_cast<std::size_t>(t)]; }

    Fuentes& fuentes_;
    std::int64_t frame_ = 0;
    std::array<Orden, maxOrdenes> ordenes_{};
    int nOrdenes_ = 0;
    Tema actual_ = Tema::Ninguno;
    std::array<Musica, 8> musica_{};
    std::array<Voz, maxVoces> voces_{};
    int nVoces_ = 0;
    std::int64_t ultimoPaso_ = -frames(10'000);
    bool otroPie_ = false;
    std::int64_t finFanfarria_ = 0; // until then a new theme waits
    float ganancia_ = 0.0f, objetivo_ = 0.0f, pasoGanancia_ = 0.0f;
    float agachado_ = 1.0f;
    std::int64_t faltas_ = 0;
    std::array<float, 2 * trozo> mezcla_{};
};

} // namespace brunzo::sonido
