// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The music and the effects as the windows see them: they say which theme fits the scene and
// which effect just happened, and the player below makes the sound, or nothing at all when there
// is no device. Nothing here ever waits for the device, shows a box or throws.
#include "estado/Pistas.h"

#include <memory>

namespace brunzo {

using sonido::Efecto;
using sonido::Tema;

// What makes the sound. The game's player is reproductorDelSistema(); tests plug in one that
// records what it is asked.
class Reproductor {
  public:
    virtual ~Reproductor() = default;
    // The window is on screen: the device may be opened now, never before.
    virtual void empezar() = 0;
    // Crossfade from whatever plays to `tema` in `fundidoMs`; Ninguno fades out. Final plays
    // once, the other themes loop, and a theme comes back where it was left.
    virtual void tema(Tema tema, int fundidoMs) = 0;
    // Heard at the moment it is asked, whatever the device's block.
    virtual void efecto(Efecto efecto) = 0;
    // 0 to 1 over everything, reached in `fundidoMs`. At 0 the device closes once the fade is
    // over (no work at all while silent); the theme asked last goes on being remembered and
    // sounds again, where it was, when the gain comes back.
    virtual void ganancia(float ganancia, int fundidoMs) = 0;
};

// The player of the game: the audio device, the Ogg Vorbis files built into the program,
// decoded ahead on a worker thread, themes crossfading at equal power, the music ducking a little
// under the effects. After empezar() the worker loads the audio library and opens the device;
// with no library or no device it stays silent and says so in one line on stderr, and when a
// device goes away it tries again every few seconds.
std::unique_ptr<Reproductor> reproductorDelSistema();

class Sonido {
  public:
    static constexpr int fundidoMs = 500;
    static constexpr int pasoVolumen = 10;
    static constexpr int volumenInicial = 80;
    // Each step of the volume is this many decibels; 0 is silence.
    static constexpr int decibeliosPorPaso = 3;
    // S fades out and in, a volume step glides: no click either way.
    static constexpr int msSilenciar = 250;
    static constexpr int msVolumen = 60;

    // The gain of a volume from 0 to 100: 100 is 1, each step down 3 dB less, 0 nothing.
    static float ganancia(int volumen);

    explicit Sonido(std::unique_ptr<Reproductor> reproductor);
    Sonido(const Sonido&) = delete;
    Sonido& operator=(const Sonido&) = delete;

    // Call once the first window shows; before that nothing opens.
    void empezar();

    // The same theme again does nothing: walking between two scenes with one theme, full screen
    // or zoom never restart it.
    void tema(Tema tema);
    Tema tema() const { return tema_; }

    // Dropped while silent: an effect is only worth hearing when it happens.
    void efecto(Efecto efecto);

    void silenciar(bool silencio);
    bool silenciado() const { return silenciado_; }

    // 0 to 100, clamped; 0 is as silent as silenciar(true) but is not "muted".
    void volumen(int volumen);
    int volumen() const { return volumen_; }
    void masAlto() { volumen(volumen_ + pasoVolumen); }
    void masBajo() { volumen(volumen_ - pasoVolumen); }

  private:
    void aplicarGanancia(int fundidoMs);

    std::unique_ptr<Reproductor> reproductor_;
    Tema tema_ = Tema::Ninguno;
    bool silenciado_ = false;
    int volumen_ = volumenInicial;
    bool empezado_ = false;
};

} // namespace brunzo
