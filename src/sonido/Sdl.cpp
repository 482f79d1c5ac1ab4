// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Sdl.h"

#include "guion/Ayuda.h"
#include "idioma/Catalogo.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>
#include <string>
#include <type_traits>

namespace brunzo::sonido {

bool Sdl::cargar() {
    void* h = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!h)
        return false;
    auto f = [h](auto& funcion, const char* nombre) {
        funcion = reinterpret_cast<std::remove_reference_t<decltype(funcion)>>(dlsym(h, nombre));
        return funcion != nullptr;
    };
    return f(SetHint, "SDL_SetHint") && f(InitSubSystem, "SDL_InitSubSystem") &&
           f(QuitSubSystem, "SDL_QuitSubSystem") && f(Quit, "SDL_Quit") &&
           f(GetError, "SDL_GetError") && f(OpenAudioDevice, "SDL_OpenAudioDevice") &&
           f(PauseAudioDevice, "SDL_PauseAudioDevice") &&
           f(CloseAudioDevice, "SDL_CloseAudioDevice") &&
           f(GetAudioDeviceStatus, "SDL_GetAudioDeviceStatus");
}

namespace {

void nadaQueDecir(const char*, int, const char*, int, const char*, ...) {}

} // namespace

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

void avisar(std::string_view porque) {
    static std::atomic<bool> dicho{false};
    if (dicho.exchange(true))
        return;
    const std::string que(idioma::traducir(textos::ayuda::sinSonido));
    const std::string razon(porque.empty() ? idioma::traducir(textos::ayuda::sinDispositivo)
                                           : porque);
    std::fprintf(stderr, "brunzo: %s (%s)\n", que.c_str(), razon.c_str());
}

} // namespace brunzo::sonido
