#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
"""The opening of the game played by keys with the real screen reader listening: what Orca says.

The real program runs on a private X server (Xvfb) with a session bus and an accessibility bus
of its own; Debian's Orca runs against it, its speech going to a speech-dispatcher of its own
whose sound goes nowhere (an ALSA device of type null), and its debug file tells every line it
speaks ("SPEECH OUTPUT"). The keys are real X key presses, as a player's would be: they pass
through Orca on their way to the game.

    /usr/bin/python3 orca.py path/to/brunzo

The keys go step by step, from a table: each step's keys, then every line Orca must say for them
and nothing else. After each step D is pressed: the game tells its three lines after everything
the step made it tell, so once Orca has said them the step has been said whole; the test waits on
what Orca has said, never on the clock, and a busy machine only makes it slower.

It runs on a desktop of its own (escritorio.py): every wait is bounded, and whatever happens
every process started on the way is ended and reaped. Orca runs in a PID namespace of its own, so that it neither sees nor replaces a screen
reader the user may be running.
"""
import os
import re
import shutil
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import Fallo, correr  # noqa: E402

PLAZO_TOTAL = 360  # seconds, start to end: about 25 on a quiet machine, 110 at load 12
PLAZO = 45  # seconds for one thing to be said (a walk across the street included); only a
            # failure waits that long

# X key codes of the server's default keyboard map.
TECLAS = {"Return": 36, "Tab": 23, "Home": 110, "End": 115, "Right": 114, "Left": 113,
          "Down": 116, "BackSpace": 22, "m": 58, "i": 31, "c": 54, "q": 24, "r": 27, "d": 40,
          "F1": 67, "Escape": 9, "Shift": 50, "Control": 37}


def preparar(dir_):
    """The configuration of speech-dispatcher and Orca, and a home whose sound card is null."""
    with open(os.path.join(dir_, ".asoundrc"), "w") as f:
        f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")
    conf = os.path.join(dir_, "speechd")
    os.makedirs(conf)
    os.symlink("/etc/speech-dispatcher/modules", os.path.join(conf, "modules"))
    with open(os.path.join(conf, "speechd.conf"), "w") as f:
        f.write('AudioOutputMethod "alsa"\n'
                'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                'DefaultModule espeak-ng\n'
                'DefaultLanguage "es"\n')
    prefs = os.path.join(dir_, "orca")
    os.makedirs(prefs)
    # Orca's debug file is block-buffered: line by line, what it says can be read as it says it.
    with open(os.path.join(prefs, "orca-customizations.py"), "w") as f:
        f.write("import orca.debug\n"
                "if orca.debug.debugFile:\n"
                "    orca.debug.debugFile.reconfigure(line_buffering=True)\n")
    return conf, prefs


class Oido:
    """What Orca has said, read from its debug file."""

    def __init__(self, archivo, escritorio):
        self.archivo = archivo
        self.escritorio = escritorio
        self.leido = 0

    def dicho(self):
        try:
            with open(self.archivo, encoding="utf-8", errors="replace") as f:
                texto = f.read()
        except OSError:
            return []
        # "12:00:00.000000 - SPEECH OUTPUT: 'what it said'" and its voice after; a text of several
        # lines goes on in indented lines, up to the next line with a time.
        dicho = []
        entrada = None
        for linea in texto.split("\n") + ["00:00:00.000000 - FIN"]:
            if entrada is not None and linea[:1].isspace():
                entrada += "\n" + linea.lstrip()
                continue
            if entrada is not None:
                m = re.fullmatch(r"'(.*)'(?:\{.*\}| .*)?", entrada, re.DOTALL)
                dicho.append(m.group(1) if m else entrada)
                entrada = None
            _, marca, resto = linea.partition(" - SPEECH OUTPUT: ")
            if marca:
                entrada = resto
        return dicho

    def esperar(self, que, condicion, plazo=PLAZO):
        fin = time.monotonic() + plazo
        while True:
            r = condicion()
            if r:
                return r
            self.escritorio.comprobar_vivos(que)
            if time.monotonic() > fin:
                raise Fallo(f"timed out waiting for {que}; Orca said since the last key: "
                            f"{self.dicho()[self.leido:]}")
            time.sleep(0.05)

    def oir(self, *lineas):
        """Waits until Orca has said `lineas`, in this order, since the last call; every line is
        a notice's text (said as it is, its end marked with a full stop), or a compiled pattern
        that the whole line matches."""
        def encaja(dicha, esperada):
            if hasattr(esperada, "fullmatch"):
                return esperada.fullmatch(dicha)
            return dicha in (esperada, esperada + ".")

        def buscar():
            dichas = self.dicho()
            i = self.leido
            for esperada in lineas:
                while i < len(dichas) and not encaja(dichas[i], esperada):
                    i += 1
                if i == len(dichas):
                    return None
                i += 1
            return i
        fin = self.esperar(f"Orca to say {lineas}", buscar)
        nuevas = self.dicho()[self.leido:fin]
        self.leido = fin
        print(f"  Orca: {nuevas}", flush=True)
        return nuevas


def tecla(pyatspi, nombre, con=None):
    """One press and release of a key, as the X server's own keyboard would send it."""
    r = pyatspi.Registry
    if con:
        r.generateKeyboardEvent(TECLAS[con], None, pyatspi.KEY_PRESS)
    r.generateKeyboardEvent(TECLAS[nombre], None, pyatspi.KEY_PRESSRELEASE)
    if con:
        r.generateKeyboardEvent(TECLAS[con], None, pyatspi.KEY_RELEASE)


def activa(pyatspi, app, nombre):
    """The window of `app` named `nombre` is the one with the keys."""
    return any(w is not None and w.name == nombre
               and w.getState().contains(pyatspi.STATE_ACTIVE) for w in app)


def encaja(dicha, esperada):
    """A line Orca said against one expected: a notice's text (Orca may end it with a full stop),
    or a compiled pattern the whole line matches."""
    if hasattr(esperada, "fullmatch"):
        return esperada.fullmatch(dicha) is not None
    return dicha in (esperada, esperada + ".")


# D, pressed after each step, says three things the game tells only then: the place with its
# things, what he carries and the sentence. Its notices come after everything the step made the
# game tell, and Orca takes what the game tells in order; so once Orca has said them, the step
# has been said whole, whatever the machine's load.
CENTINELA = [re.compile(r"[^:]+: .+"), re.compile(r"Lleva: .+"),
             re.compile(r"(Frase: .+|Sin frase)\.?")]

# The steps, from the game window's opening: the keys, then every line Orca says for them (key
# echoes aside), in order, and nothing else.
PASOS = [
    ("Jugar", [("Return",)],
     ["El tío Brunzo frame.", "Inventario.", "List with 1 item.",
      "La calle de la farola: Farola; salida Callejón"]),
    ("an item highlighted, not chosen", [("Down",)], [re.compile(r"5 Céntimos.*")]),
    ("into the scene, on its last thing", [("Tab", "Shift")],
     ["La calle de la farola panel.", re.compile(r"Callejón push button.*"), re.compile(r"2 de 2.*")]),
    ("past the right end", [("Right",)], ["No hay nada más a la derecha"]),
    ("Home", [("Home",)], [re.compile(r"Farola push button.*"), re.compile(r"1 de 2.*")]),
    ("a sentence", [("m",), ("Return",)],
     ["Mirar", "Mirar Farola", re.compile(r"Esta farola está muy doblada.*")]),
    ("R", [("r",)], [re.compile(r"Esta farola está muy doblada.*")]),
    ("Limpiar", [("BackSpace",)], ["Frase borrada"]),
    ("Enter with no verb", [("Return",)], ["El Tío Brunzo va hacia Farola"]),
    ("Ir a", [("i",)], ["Ir a"]),
    ("End", [("End",)], [re.compile(r"Callejón push button.*"), re.compile(r"2 de 2.*")]),
    ("somewhere else: the lines, then the place, then the cursor on its first thing",
     [("Return",)],
     ["Ir a Callejón",
      "El callejón del chucho: salida Ciudad; Contenedor; personaje Chucho Asqueroso; "
      "salida Edificios",
      re.compile(r"Ciudad push button.*"), re.compile(r"1 de 4.*")]),
    ("Mirar", [("m",)], ["Mirar"]),
    ("the next thing", [("Right",)],
     [re.compile(r"Contenedor push button.*"), re.compile(r"2 de 4.*")]),
    # The highlighted "5 Céntimos" stays highlighted as the inventory grows: no false focus.
    ("an item in", [("Return",)],
     ["Mirar Contenedor", re.compile(r"Cuánta mierda.*destornillador.*"),
      "Nuevo en el inventario: Destornillador"]),
]

# After the dog: back to the inventory by Tab, which names the item highlighted there.
PASOS_FIN = [
    ("End", [("End",)], [re.compile(r"Edificios push button.*"), re.compile(r"4 de 4.*")]),
    ("Tab out of the scene, into the inventory", [("Tab",)],
     ["Inventario.", "List with 2 items.", re.compile(r"5 Céntimos.*")]),
]


class Paso:
    def __init__(self, oido, pyatspi, app):
        self.oido = oido
        self.pyatspi = pyatspi
        self.app = app

    def lineas(self, desde):
        """What Orca said since line `desde`, its echoes of the keys aside."""
        return [l for l in self.oido.dicho()[desde:] if not l.endswith(" ")]

    def dar(self, pyatspi, que, teclas, esperadas):
        desde = len(self.oido.dicho())
        for t in teclas:
            tecla(pyatspi, *t)
        # D goes to the game window: after "Jugar", once it is there to take it.
        self.oido.esperar("the game window to have the keys",
                          lambda: activa(pyatspi, self.app, "El tío Brunzo"))
        tecla(pyatspi, "d")

        def dicho_entero():
            l = self.lineas(desde)
            if len(l) < 3 or not all(encaja(a, b) for a, b in zip(l[-3:], CENTINELA)):
                return None
            return l
        lineas = self.oido.esperar(f"D after '{que}'", dicho_entero)
        lineas = lineas[:-3]
        print(f"  {que}: {lineas}", flush=True)
        if len(lineas) != len(esperadas) or not all(map(encaja, lineas, esperadas)):
            raise Fallo(f"'{que}': Orca said {lineas}, not {esperadas}")
        self.oido.leido = len(self.oido.dicho())


def jugar(pyatspi, oido, programa):
    escritorio = pyatspi.Registry.getDesktop(0)
    app = oido.esperar("the game on the accessibility bus", lambda: next(
        (a for a in escritorio if a is not None and a.name == "brunzo"), None))
    # The title window, a window, and its focused button.
    oido.oir(re.compile(r"El Tío Brunzo frame.*"), re.compile(r"Jugar push button.*"))

    paso = Paso(oido, pyatspi, app)
    for que, teclas, esperadas in PASOS:
        paso.dar(pyatspi, que, teclas, esperadas)

    # The dog, with the cursor resting on it: its change is heard, though it has the focus.
    tecla(pyatspi, "Right")
    oido.oir(re.compile(r"Chucho Asqueroso push button.*"))
    oido.oir(re.compile(r"Chucho Asqueroso, (está meando|ya no mea)\.?"))
    tecla(pyatspi, "Left")
    oido.oir(re.compile(r"Contenedor push button.*"))
    for que, teclas, esperadas in PASOS_FIN:
        paso.dar(pyatspi, que, teclas, esperadas)

    # F1: the box of keys comes up and is read; closed, the game has the keys again.
    tecla(pyatspi, "F1")
    oido.oir(re.compile(r"alert Teclas.*"),
             re.compile(r"Con el ratón:\s+Pincha un verbo.*\s+Teclas:\s+M, C, H, U, I\s+eligen el verbo"
                        r".*\s+R\s+repite la última respuesta.*\s+Ctrl \+ Q\s+sale del juego.*", re.S))
    tecla(pyatspi, "Escape")
    # Nothing is said then: a key pressed before the game window has the keys again would go
    # to the box as it closes.
    oido.esperar("the game window to have the keys again",
                 lambda: activa(pyatspi, app, "El tío Brunzo"))
    tecla(pyatspi, "c")
    oido.oir("Coger")

    tecla(pyatspi, "q", con="Control")
    try:
        codigo = programa.wait(timeout=PLAZO)
    except subprocess.TimeoutExpired:
        raise Fallo("Ctrl + Q did not end the program")
    if codigo != 0:
        raise Fallo(f"the program ended with exit code {codigo}")


def main():
    if len(sys.argv) != 2:
        print("uso: orca.py BRUNZO", file=sys.stderr)
        return 2
    for programa in ("orca", "speech-dispatcher", "unshare", "Xvfb", "dbus-daemon"):
        if not shutil.which(programa):
            print(f"FAILED: {programa} is not installed (tools/deps.sh --pruebas)",
                  file=sys.stderr)
            return 1

    def prueba(escritorio):
        casa = escritorio.casa
        if os.environ.get("BRUNZO_ORCA_LOG"):
            def guardar():
                if os.path.exists(os.path.join(casa, "orca.log")):
                    shutil.copy(os.path.join(casa, "orca.log"), os.environ["BRUNZO_ORCA_LOG"])
            escritorio.al_cerrar.append(guardar)
        conf, prefs = preparar(casa)
        os.environ.update(HOME=casa, XDG_CONFIG_HOME=os.path.join(casa, "config"),
                          XDG_DATA_HOME=os.path.join(casa, "data"),
                          XDG_CACHE_HOME=os.path.join(casa, "cache"),
                          LANG="C.UTF-8", LC_ALL="C.UTF-8")
        escritorio.abrir()
        import pyatspi  # after DISPLAY: it finds the accessibility bus through the session
        pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before Orca and the game

        enchufe = os.path.join(escritorio.runtime, "speechd.sock")
        escritorio.lanzar(
            "speech-dispatcher",
            ["speech-dispatcher", "-s", "-t", "0", "-C", conf, "-c", "unix_socket",
             "-S", enchufe, "-L", casa], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        oido = Oido(os.path.join(casa, "orca.log"), escritorio)
        oido.esperar("speech-dispatcher", lambda: os.path.exists(enchufe))

        os.environ["SPEECHD_ADDRESS"] = "unix_socket:" + enchufe
        # Its own PID namespace: without root, inside a user namespace of the same user, so the
        # buses still know it.
        aparte = ["unshare", "--pid", "--kill-child", "--mount-proc"]
        if os.geteuid() != 0:
            aparte.append("--map-current-user")
        escritorio.lanzar("Orca", aparte + ["orca", "-u", prefs, "--debug-file", oido.archivo],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        oido.esperar("Orca to start speaking", lambda: oido.dicho(), plazo=60)
        oido.leido = len(oido.dicho())

        # A sound device that keeps time, as a real card does: one that never waits would have
        # the game's sound spin a core, and Orca would starve.
        entorno = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", SDL_AUDIODRIVER="dummy")
        jugar(pyatspi, oido, escritorio.lanzar("the game", [sys.argv[1]], env=entorno))

    return correr(prueba, "brunzo-orca-", PLAZO_TOTAL)


if __name__ == "__main__":
    sys.exit(main())
