# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
"""What the screen-reader tests share: a desktop of their own and the end of what they start.

Each test runs the real program on a private X server (Xvfb) with a D-Bus session bus of its
own, which starts the accessibility bus and its registry when first asked, in a folder of its
own (home and runtime folder). Every start is bounded, and whatever happens every process
started on the way is ended and reaped: the test adopts the orphans of the buses it started.
"""
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

PLAZO = 10  # seconds for a server to start


class Fallo(Exception):
    pass


def arrancar(orden, que):
    """Starts `orden`, handing it a pipe's end by the placeholder {fd}, and returns the process
    and the first line it writes there (a display number, a bus address)."""
    leer, escribir = os.pipe()
    proceso = subprocess.Popen([a.replace("{fd}", str(escribir)) for a in orden],
                               pass_fds=[escribir], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    os.close(escribir)
    linea = b""
    fin = time.monotonic() + PLAZO
    try:
        while not linea.endswith(b"\n"):
            listo, _, _ = select.select([leer], [], [], max(0.0, fin - time.monotonic()))
            trozo = os.read(leer, 256) if listo else b""
            if not trozo:
                proceso.kill()
                proceso.wait()
                raise Fallo(f"{que} did not start")
            linea += trozo
    finally:
        os.close(leer)
    return proceso, linea.decode().strip()


def adoptar_huerfanos():
    """Processes whose parent dies come to this one, so they can be ended and reaped here."""
    PR_SET_CHILD_SUBREAPER = 36
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)


def hijos():
    r = []
    for entrada in os.listdir("/proc"):
        if entrada.isdigit():
            try:
                with open(f"/proc/{entrada}/stat") as f:
                    campos = f.read().rsplit(")", 1)[1].split()
            except OSError:
                continue
            if int(campos[1]) == os.getpid():
                r.append(int(entrada))
    return r


def recoger(plazo):
    """Reaps every child; after `plazo` seconds the ones still running are killed."""
    fin = time.monotonic() + plazo
    senal = signal.SIGTERM
    while True:
        try:
            while os.waitpid(-1, os.WNOHANG)[0] > 0:
                pass
        except ChildProcessError:
            return
        vivos = hijos()
        if not vivos:
            return
        if time.monotonic() > fin:
            for pid in vivos:
                try:
                    os.kill(pid, senal)
                except ProcessLookupError:
                    pass
            senal = signal.SIGKILL
            fin = time.monotonic() + 2
        time.sleep(0.05)


def parar(procesos):
    """Ends each process still running, in this order, then reaps what they left behind."""
    for p in procesos:
        if p is not None and p.poll() is None:
            p.terminate()
            try:
                p.wait(timeout=5)
            except subprocess.TimeoutExpired:
                p.kill()
                p.wait()
    recoger(5)


class Escritorio:
    """The private desktop of one test, and every process the test starts on it."""

    def __init__(self, prefijo):
        self.casa = tempfile.mkdtemp(prefix=prefijo)
        # The accessibility bus is found through the runtime folder: another test running at
        # the same time must not answer for this one's game.
        self.runtime = os.path.join(self.casa, "run")
        os.makedirs(self.runtime, mode=0o700)
        os.environ["XDG_RUNTIME_DIR"] = self.runtime
        self.x = self.bus = None
        self.procesos = {}  # by name, in the order they started
        self.al_cerrar = []  # called once every process has ended, before the folder goes

    def abrir(self):
        """The X server, then the session bus, both named in this process's environment: the
        accessibility registry, which the bus starts, makes key presses on the display."""
        self.x, pantalla = arrancar(["Xvfb", "-displayfd", "{fd}", "-screen", "0",
                                     "1024x768x24", "-nolisten", "tcp"], "Xvfb")
        os.environ["DISPLAY"] = ":" + pantalla
        self.bus, direccion = arrancar(["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                        "--print-address={fd}"], "the session bus")
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = direccion
        os.environ.pop("AT_SPI_BUS_ADDRESS", None)

    def lanzar(self, nombre, orden, **opciones):
        """Starts `orden` as the process called `nombre`; it is ended with the desktop."""
        p = self.procesos[nombre] = subprocess.Popen(orden, **opciones)
        return p

    def comprobar_vivos(self, que):
        """Fails if any process of the desktop has ended while waiting for `que`."""
        todos = dict(self.procesos, Xvfb=self.x)
        todos["the session bus"] = self.bus
        for nombre, p in todos.items():
            if p is not None and p.poll() is not None:
                raise Fallo(f"{nombre} ended while waiting for {que}")

    def cerrar(self):
        # What the test started, last first; the X server; the session bus last, which takes
        # the accessibility bus and its registry with it.
        parar(list(reversed(self.procesos.values())) + [self.x, self.bus])
        for hacer in self.al_cerrar:
            hacer()
        shutil.rmtree(self.casa, ignore_errors=True)


def correr(prueba, prefijo, plazo_total):
    """Runs prueba(escritorio) within `plazo_total` seconds, prints its summary and returns the
    exit code: 0 when it passed, 1 when it raised Fallo."""
    def vencido(*_):
        raise Fallo(f"the test took more than {plazo_total} s")

    signal.signal(signal.SIGALRM, vencido)
    signal.alarm(plazo_total)
    adoptar_huerfanos()
    escritorio = Escritorio(prefijo)
    try:
        prueba(escritorio)
        print("1 passed, 0 failed", flush=True)
        return 0
    except Fallo as f:
        print(f"FAILED: {f}", file=sys.stderr, flush=True)
        print("0 passed, 1 failed", flush=True)
        return 1
    finally:
        signal.alarm(0)
        escritorio.cerrar()
