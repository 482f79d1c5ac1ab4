// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The audio library, loaded when the sound starts rather than linked: linked, it would bring its
// two dozen libraries (X11, Wayland, PulseAudio, ALSA...) into every start of the game, before
// the title window; and a machine without it simply plays in silence. Only the device's code
// includes this.
#include <SDL.h>

#include <string_view>

namespace brunzo::sonido {

struct Sdl {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_Quit) Quit = nullptr;
    decltype(&SDL_GetError) GetError = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;

    // Loads the library (kept loaded for the life of the process: its threads and handlers live
    // as long); false when it is not there.
    bool cargar();
};

// ALSA's library writes its own lines to stderr when it finds no card; the game's one line says
// it all. The audio library loads it itself, so it is reached the same way.
void callarAlsa();

// On the thread that makes the player, before any other starts using the environment (the
// program makes it before Qt starts its threads): PulseAudio's
// client is told to keep its memory pools small and off shared memory, unless the user chose a
// client configuration of their own; to hold a tenth of a second, unless told a latency; and to
// log to the system's log unless told where. Only variables: cheap.
void prepararSistema();
// On the worker, before the library first loads: the client configuration named above.
void escribirConfiguracion();

// The one line on stderr of a game that plays on without sound, said once per run whatever
// happens after. `porque` is the device's own reason; empty: there is no device.
void avisar(std::string_view porque);

} // namespace brunzo::sonido
