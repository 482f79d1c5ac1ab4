// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "sonido/Sdl.h"

#include "guion/Ayuda.h"
#include "idioma/Catalogo.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <type_traits>
#include <vector>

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

std::string variable(const char* nombre) {
    const char* v = std::getenv(nombre);
    return v ? v : "";
}

// The client configuration PulseAudio would read, and the folder of pieces that goes with it.
std::filesystem::path configuracionDePulse() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> sitios;
    const std::string xdg = variable("XDG_CONFIG_HOME"), casa = variable("HOME");
    if (!xdg.empty())
        sitios.push_back(fs::path(xdg) / "pulse/client.conf");
    else if (!casa.empty())
        sitios.push_back(fs::path(casa) / ".config/pulse/client.conf");
    if (!casa.empty())
        sitios.push_back(fs::path(casa) / ".pulse/client.conf");
    sitios.emplace_back("/etc/pulse/client.conf");
    for (const fs::path& p : sitios)
        if (fs::is_regular_file(p, ec))
            return p;
    return {};
}

} // namespace

namespace {

// Where the game's own client configuration goes; empty when it does not write one.
std::string& configuracionPropia() {
    static std::string ruta;
    return ruta;
}

} // namespace

void prepararSistema() {
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    // Its own lines on a failure (a memory limit, a server gone) go to the system's log: the
    // player's terminal gets the game's one line.
    if (variable("PULSE_LOG").empty() && variable("PULSE_LOG_SYSLOG").empty() &&
        variable("PULSE_LOG_JOURNAL").empty())
        setenv("PULSE_LOG_SYSLOG", "1", 0);
    // A tenth of a second held by the server instead of one block of 43 ms: a busy machine that
    // keeps the callback waiting a little no longer drops out. The effects still keep their
    // distances in time, only a little later.
    if (variable("PULSE_LATENCY_MSEC").empty())
        setenv("PULSE_LATENCY_MSEC", "100", 0);
    // Eight pools of 64 MiB each, the server's included, mapped into the game: more than half a
    // gigabyte of address space for a stream of 384 kB a second, which a memory limit turns into
    // pictures left plain. Through the socket instead, and a small pool of its own; the file
    // itself is written by escribirConfiguracion(), off this thread.
    const std::string dir = variable("XDG_RUNTIME_DIR");
    if (!variable("PULSE_CLIENTCONFIG").empty() || dir.empty() || access(dir.c_str(), W_OK) != 0)
        return;
    configuracionPropia() = dir + "/brunzo-pulse-client.conf";
    setenv("PULSE_CLIENTCONFIG", configuracionPropia().c_str(), 0);
}

void escribirConfiguracion() {
    namespace fs = std::filesystem;
    const std::string& ruta = configuracionPropia();
    if (ruta.empty())
        return;
    std::error_code ec;
    std::string texto = "disable-shm = yes\nshm-size-bytes = 1048576\n";
    // Then what the user's own configuration says, which wins where it says otherwise.
    if (const fs::path propia = configuracionDePulse(); !propia.empty()) {
        texto += ".include " + propia.string() + "\n";
        std::vector<fs::path> piezas;
        for (const auto& f : fs::directory_iterator(propia.string() + ".d", ec))
            if (f.path().extension() == ".conf" && fs::is_regular_file(f.path(), ec))
                piezas.push_back(f.path());
        std::sort(piezas.begin(), piezas.end());
        for (const fs::path& p : piezas)
            texto += ".include " + p.string() + "\n";
    }
    // Written whole and then put in place: another game starting at once reads one or the other.
    const std::string nueva = ruta + "." + std::to_string(getpid());
    {
        std::ofstream f(nueva, std::ios::trunc);
        f << texto;
        if (!f)
            return;
    }
    fs::rename(nueva, ruta, ec);
    if (ec)
        fs::remove(nueva, ec);
}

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
