#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
"""The whole game played the way a screen reader plays it, from "Jugar" to the end window.

The real program runs on a private X server (Xvfb) with Qt's bridge to the desktop's
accessibility bus (AT-SPI) switched on; this script is the assistive tool. It sees nothing but
what AT-SPI offers: it finds controls by role and name, invokes their actions, reads names,
descriptions and list rows, and listens to the bus's events.

    /usr/bin/python3 partida.py path/to/brunzo [catalogue.mo]

With a compiled catalogue the game runs under an English locale and is played in English: every
name and text looked for is the catalogue's English for the game's own Spanish one, so a text
shown untranslated is not found. Without one it runs under a Spanish locale.

It runs on a desktop of its own (escritorio.py): every wait is bounded, and whatever happens
every process started on the way is ended and reaped.
"""
import gettext
import os
import re
import subprocess
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from escritorio import Fallo, correr  # noqa: E402

PLAZO_TOTAL = 150  # seconds for the whole game, start to end
PLAZO = 10  # seconds for one thing to happen
PLAZO_PERRO = 30  # the dog lifts its leg every ten seconds

VERBOS = {"Mirar": "Mirar ", "Coger": "Coger ", "Usar": "Usar ", "Ir a": "Ir a ",
          "Hablar con": "Hablar con "}

# The game's text for one of its Spanish ones: the catalogue's, when the game plays in English.
T = gettext.NullTranslations().gettext

# What a screen reader is given carries the accents some written names lack.
ACENTOS = {"Callejon": "Callejón", "Atras": "Atrás", "Centimos": "Céntimos"}


def O(texto):
    """`texto` as it is said rather than shown."""
    return re.sub(r"\b(" + "|".join(ACENTOS) + r")\b", lambda m: ACENTOS[m.group(1)], texto)


def H(texto):
    """The game's text for a Spanish one, as a screen reader is given it."""
    return O(T(texto))


class Jugador:
    """The assistive tool: everything it does goes through AT-SPI."""

    def __init__(self, pyatspi, GLib, programa):
        self.pyatspi = pyatspi
        self.GLib = GLib
        self.programa = programa
        self.eventos = []
        for tipo in ("object:property-change:accessible-description",
                     "object:property-change:accessible-name",
                     "object:state-changed:showing"):
            pyatspi.Registry.registerEventListener(self.oir, tipo)

    def oir(self, ev):
        try:
            self.eventos.append((ev.type, ev.source.getRoleName(), ev.source.name,
                                 ev.source.description))
        except Exception:  # the source may be gone already
            pass

    def avisos(self):
        """The notices told since the events were last cleared: what a screen reader says at
        once, wherever the focus is."""
        return [e[2] for e in self.eventos
                if e[0].startswith("object:state-changed:showing") and e[1] == "notification"]

    def avisado(self, lineas):
        """`lineas` were told, one after the other, in this order."""
        a = self.avisos()
        n = len(lineas)
        return any(a[i:i + n] == lineas for i in range(len(a) - n + 1))

    def bombear(self):
        contexto = self.GLib.MainContext.default()
        while contexto.pending():
            contexto.iteration(False)

    def esperar(self, que, condicion, plazo=PLAZO):
        fin = time.monotonic() + plazo
        while True:
            self.bombear()
            try:
                r = condicion()
            except Exception:  # an object that went away between two looks
                r = None
            if r:
                return r
            if self.programa.poll() is not None:
                raise Fallo(f"the game ended while waiting for {que}")
            if time.monotonic() > fin:
                raise Fallo(f"timed out waiting for {que}")
            time.sleep(0.05)

    def buscar(self, raiz, rol, nombre):
        return self.pyatspi.findDescendant(
            raiz, lambda o: o is not None and o.getRoleName() == rol and o.name == nombre)

    def accion(self, obj, nombre):
        a = obj.queryAction()
        for i in range(a.nActions):
            if a.getName(i) == nombre:
                if not a.doAction(i):
                    raise Fallo(f"{nombre} on {obj.name} was refused")
                return
        raise Fallo(f"{obj.getRoleName()} {obj.name} has no action {nombre}")


class Partida:
    def __init__(self, jugador, app):
        self.j = jugador
        self.app = app
        self.juego = jugador.esperar(
            "the game window",
            # In English both windows are titled alike: the game's is the one with a sentence.
            lambda: next((w for w in app if w.getRoleName() == "frame"
                          and w.name == T("El tío Brunzo")
                          and jugador.buscar(w, "label", T("Frase")) is not None), None))
        self.frase_ = self.control("label", T("Frase"))
        self.respuestas_ = self.control("list", T("Respuestas"))
        self.inventario_ = self.control("list", T("Inventario"))

    def control(self, rol, nombre):
        obj = self.j.buscar(self.juego, rol, nombre)
        if obj is None:
            raise Fallo(f"no {rol} named {nombre}")
        return obj

    def escena(self):
        return next(o for o in self.juego if o.getRoleName() == "panel")

    def respuestas(self):
        return [c.name for c in self.respuestas_]

    def inventario(self):
        return [c.name for c in self.inventario_]  # as they are said

    def frase(self):
        return self.frase_.description  # as it is said

    def lugar(self):
        return self.escena().name

    def cosas(self):
        return [x.name for x in self.escena()]

    def cosa(self, nombre):
        nombre = H(nombre)
        return self.j.esperar(f"{nombre} in the scene",
                              lambda: next((c for c in self.escena() if c.name == nombre), None))

    def verbo(self, nombre):
        self.j.accion(self.control("push button", T(nombre)), "Press")
        self.j.esperar(f"the verb {T(nombre)}", lambda: self.frase() == T(VERBOS[nombre]))

    def decir(self, verbo, *objetos):
        """A verb, then its objects: ('escena', name) in the scene, ('inventario', name)."""
        self.j.eventos.clear()
        antes = self.escena().name
        self.verbo(verbo)
        frase = T(VERBOS[verbo])
        for i, (donde, nombre) in enumerate(objetos):
            if donde == "escena":
                self.j.accion(self.cosa(nombre), "Press")
            else:
                entrada = next((c for c in self.inventario_ if c.name == H(nombre)), None)
                if entrada is None:
                    raise Fallo(f"{H(nombre)} is not in the inventory {self.inventario()}")
                self.j.accion(entrada, "Toggle")
            frase += T(nombre)
            if verbo == "Usar" and len(objetos) == 2 and i == 0:
                frase += T(" con ")
            self.j.esperar(f"the sentence '{frase}'", lambda f=O(frase): self.frase() == f)
        # The sentence and then every reply line are told, in order, as notices.
        filas = self.respuestas()
        self.j.esperar(f"'{frase}' and its replies to be told",
                       lambda: self.j.avisado([O(frase.strip())]) and self.j.avisado(filas))
        print(f"  {frase} -> {len(filas)} line(s): {filas[:1]}", flush=True)
        return filas, antes

    def ir(self, sitio, lugar):
        """'Ir a' a way out; the scene's name tells when he is there, and it is told."""
        _, antes = self.decir("Ir a", ("escena", sitio))
        lugar = T(lugar)
        self.j.esperar(f"the place {lugar}", lambda: self.escena().name == lugar)
        # The place is told with its things: "El callejón del chucho: Ciudad; ...".
        self.j.esperar(f"{lugar} to be told", lambda: any(
            a.startswith(lugar + ": ") for a in self.j.avisos()))
        if antes == lugar:
            raise Fallo(f"'Ir a {sitio}' did not leave {lugar}")

    def lleva(self, *cosas):
        if self.inventario() != [H(c) for c in cosas]:
            raise Fallo(f"carries {self.inventario()}, not {[H(c) for c in cosas]}")

    def nuevo(self, cosa):
        dicho = O(T("Nuevo en el inventario: %1").replace("%1", T(cosa)))
        self.j.esperar(f"{T(cosa)} to be told", lambda: self.j.avisado([dicho]))

    def comprobar(self, que, bien):
        if not bien:
            raise Fallo(que)


def jugar(pyatspi, GLib, programa):
    j = Jugador(pyatspi, GLib, programa)
    escritorio = pyatspi.Registry.getDesktop(0)
    app = j.esperar("the game on the accessibility bus", lambda: next(
        (a for a in escritorio if a is not None and a.name == "brunzo"), None), plazo=30)
    portada = j.esperar("the title window", lambda: next(
        (w for w in app if w.name == T("El Tío Brunzo")), None))
    j.accion(j.esperar("Jugar", lambda: j.buscar(portada, "push button", T("Jugar"))), "Press")
    p = Partida(j, app)
    c = p.comprobar

    c("the game starts in the street", p.lugar() == T("La calle de la farola"))
    c("the street's things, left to right", p.cosas() == [H("Farola"), H("Callejon")])
    c("a thing has a place on screen", all(
        x.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width > 0 for x in p.escena()))
    p.lleva("5 Centimos")

    p.decir("Mirar", ("inventario", "5 Centimos"))
    p.ir("Callejon", "El callejón del chucho")
    entrada_al_callejon = time.monotonic()
    c("the alley's things", p.cosas() ==
      [T(x) for x in ["Ciudad", "Contenedor", "Chucho Asqueroso", "Edificios"]])
    p.decir("Mirar", ("escena", "Contenedor"))
    p.nuevo("Destornillador")
    p.decir("Coger", ("escena", "Contenedor"))
    p.nuevo("Vaso")
    p.lleva("5 Centimos", "Destornillador", "Vaso")

    # The dog pees for five seconds in every ten; its description says when.
    for intento in range(3):
        perro = p.cosa("Chucho Asqueroso")
        j.esperar("the dog to pee", lambda: perro.description.startswith(T("Está meando") + ", "),
                  plazo=PLAZO_PERRO)
        filas, _ = p.decir("Usar", ("inventario", "Vaso"), ("escena", "Chucho Asqueroso"))
        if T("Vaso Meao") in p.inventario():
            break
        print(f"  the dog stopped first ({filas}), again", flush=True)
    print(f"  (the dog took {time.monotonic() - entrada_al_callejon:.1f} s)", flush=True)
    p.nuevo("Vaso Meao")
    p.lleva("5 Centimos", "Destornillador", "Vaso Meao")

    p.ir("Ciudad", "La calle de la farola")
    p.decir("Usar", ("inventario", "Destornillador"), ("escena", "Farola"))
    p.nuevo("Tornillo")
    p.ir("Callejon", "El callejón del chucho")
    p.ir("Edificios", "La entrada del bar")
    filas, _ = p.decir("Usar", ("inventario", "Vaso Meao"), ("escena", "Portero"))
    c("the doorman talks", any(f.startswith(T("PORTERO: ")) for f in filas))
    p.lleva("5 Centimos", "Destornillador", "Tornillo")

    p.ir("Atras", "Detrás del bar")
    _, antes = p.decir("Usar", ("inventario", "Tornillo"), ("escena", "Ventana"))
    j.esperar("the back room", lambda: p.lugar() == T("El cuarto de atrás del bar"))
    p.decir("Mirar", ("escena", "Pantalones"))
    p.nuevo("Entrada")
    filas, _ = p.decir("Mirar", ("escena", "Escrito"))
    c("the writing is read", filas and filas[0] == T("Aquí hay escrito algo:"))
    p.ir("Ventana", "Detrás del bar")

    p.ir("Calle", "La calle del vendedor")
    filas, _ = p.decir("Hablar con", ("escena", "Vendedor"))
    c("the vendor's talk", len(filas) == 7)
    p.nuevo("Muestra")
    p.ir("Atras", "Detrás del bar")
    p.ir("Edificios", "La entrada del bar")
    p.ir("Bar", "Dentro del bar")
    p.decir("Usar", ("inventario", "Entrada"), ("escena", "Negro"))
    p.nuevo("20 Euros")
    p.decir("Usar", ("inventario", "Muestra"), ("escena", "Don Morgaz"))
    p.nuevo("10 Euros")
    p.lleva("5 Centimos", "Destornillador", "20 Euros", "10 Euros")

    p.ir("Puerta", "La entrada del bar")
    p.ir("Atras", "Detrás del bar")
    p.ir("Tienda", "La tienda de calzoncillos")
    p.verbo("Hablar con")
    j.accion(p.cosa("Tendero"), "Press")

    fin = j.esperar("the end window", lambda: next(
        (w for w in app if w.name == T("Fin del Juego")), None))
    leido = [o.name for o in fin]
    print(f"  end window: {leido}", flush=True)
    c("the end window congratulates", T("¡Enhorabuena!. Te has pasado el juego") in leido)
    final = T("Has reunido los 30 euros y te has comprado unos calzoncillos de peluche marca %1. "
              "Ahora el Tío Brunzo puede tirarse pedos en paz sin que su culo sufra con los viejos "
              "calzoncillos cagados (vaya chorrada de final, ¿no?).")
    c("the end window tells the ending",
      final.replace("%1", T("Peluchín")) in leido)
    c("no replies under the end window", p.respuestas() == [])
    j.accion(j.buscar(fin, "push button", T("Fin del juego")), "Press")
    try:
        codigo = programa.wait(timeout=PLAZO)
    except subprocess.TimeoutExpired:
        raise Fallo("'Fin del juego' did not end the program")
    c(f"the program ended cleanly (exit code {codigo})", codigo == 0)


def main():
    global T
    if len(sys.argv) not in (2, 3):
        print("uso: partida.py BRUNZO [CATALOGO.mo]", file=sys.stderr)
        return 2
    if len(sys.argv) == 3:
        with open(sys.argv[2], "rb") as mo:
            T = gettext.GNUTranslations(mo).gettext

    def prueba(escritorio):
        escritorio.abrir()
        import pyatspi  # after DISPLAY: it finds the accessibility bus through the session
        from gi.repository import GLib
        pyatspi.Registry.getDesktop(0)  # starts the accessibility bus before the game looks
        # The game speaks the desktop's language: only LANG tells it here.
        entorno = {k: v for k, v in os.environ.items()
                   if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
        entorno.update(QT_QPA_PLATFORM="xcb", QT_ACCESSIBILITY="1",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                       LANG="en_US.UTF-8" if len(sys.argv) == 3 else "es_ES.UTF-8")
        jugar(pyatspi, GLib, escritorio.lanzar("the game", [sys.argv[1]], env=entorno))

    return correr(prueba, "brunzo-atspi-", PLAZO_TOTAL)


if __name__ == "__main__":
    sys.exit(main())
