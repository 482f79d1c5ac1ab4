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
    // A whole effect: stereo interleaved, 16 bits.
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
};

class Mezclador {
  public:
    static constexpr int maxOrdenes = 64;
    static constexpr int maxVoces = 12;

    explicit Mezclador(Fuentes& fuentes);

    // Kept until its frame (one already past takes effect at once); false when there is no room
    // left, and it is dropped.
    bool ordenar(const Orden& orden);
    // The next `frames` stereo frames, interleaved.
    void llenar(float* salida, int frames);
    // The frame llenar() writes next.
    std::int64_t frame() const { return frame_; }
    // Nothing sounds and nothing will without a new order: the device may close.
    bool callado() const;
    // Silent at once, to come in again from silence at the gain asked last.
    void callar() { ganancia_ = 0.0f; }

  private:
    static constexpr int trozo = 512;

    struct Musica {
        Tema tema = Tema::Ninguno;
        float ganancia = 0.0f;
        float paso = 0.0f; // per frame: positive fades in, negative fades out
        bool sonando() const { return tema != Tema::Ninguno; }
    };
    struct Voz {
        std::span<const std::int16_t> muestras;
        std::size_t pos = 0;
        bool agacha = false; // the music ducks a little under it
    };

    void aplicar(const Orden& o);
    void mezclar(float* salida, int frames);
    void parar(Musica& m);

    Fuentes& fuentes_;
    std::int64_t frame_ = 0;
    std::array<Orden, maxOrdenes> ordenes_{};
    int nOrdenes_ = 0;
    Musica actual_, saliente_;
    std::array<Voz, maxVoces> voces_{};
    int nVoces_ = 0;
    float ganancia_ = 0.0f, objetivo_ = 0.0f;
    float agachado_ = 1.0f;
    std::array<float, 2 * trozo> mezcla_{};
};

} // namespace brunzo::sonido
