#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026 Brunzo Producciones
"""Renders the game's music and effects from their sources in assets/sonido/.

    /usr/bin/python3 tools/sonido.py            renders what changed, writes the manifest
    /usr/bin/python3 tools/sonido.py --todo     renders everything again
    /usr/bin/python3 tools/sonido.py --midi DIR only writes the scores as MIDI files, to listen elsewhere

Only needed to re-render: the encoded files are committed, and the game and its tests never need
FluidSynth or the SoundFont. Needs fluidsynth, fluid-soundfont-gm, vorbis-tools, python3-numpy
and python3-scipy from Debian (bash tools/deps.sh --sonido), hence /usr/bin/python3.

The score format (assets/sonido/musica/*.txt), one statement a line, '#' starts a comment:
    tempo 112            quarter notes a minute
    compas 4             beats a bar
    swing 0.62           share of the beat the first eighth takes (0.5 is straight)
    bucle si|no          a loop (seamless) or a piece played once
    reverb 0.5           the SoundFont synthesizer's reverb level
    anchura 1.2          the stereo width, side against middle (1 leaves it as played): every
                         piece spread alike, so a crossfade does not narrow or widen the room
    voz NOMBRE programa P [canal C] [vol V] [pan X] [patron TIPO] [grave N] [agudo N]
    acordes | Dm7 . G7 . | C6 |   chord symbols, one token a beat or spread over the bar; '.' holds
    NOMBRE | c5:2 e5 g5:4 | ...   the notes of a voice; more lines add more bars
    bateria INSTRUMENTO | x.x.x.x. | ...  drum hits on an eighth (or finer) grid: 'X' accented,
                         'x' plain, 'o' a ghost; each instrument cycles on its own
    dinamica [NOMBRE] | 90 | 60>100 . |   expression (0-127) through the bars, for every voice or
                         one; a token 'A>B' swells or fades across its share of the bar
A bar that is only '*N' repeats the bar before it: that bar sounds N times in all. Every line
cycles: the piece lasts as many bars as its longest line.
A note is PITCH[:LENGTH], the pitch a letter, '#' or 'b', an octave (c4 is middle C), several
joined by '+' sound together; 'r' is a rest; LENGTH is in eighths (fractions allowed) and stays
until changed; a leading '>' accents the note, a leading '_' plays it softly, a trailing '~' lets
it ring into the next bar line (ties are just longer lengths). A voice with a pattern plays the
chords: bajo (root and fifth), caminante (walking bass), tuba (root on one, fifth on three; in
three time one a bar), stride, charleston, contra (off-beat chords), arpegio, sostenido (held
chords), vals (chords on the beats after the first), corcheas (chords on every eighth). Such a
voice may also have written bars: there a bar '%' plays its pattern, '%TIPO' another one, and
anything else is notes.
"""
import hashlib
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

RAIZ = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
SONIDO = os.path.join(RAIZ, "assets", "sonido")
MUSICA = os.path.join(SONIDO, "musica")
EFECTOS = os.path.join(SONIDO, "efectos")
MANIFIESTO = os.path.join(SONIDO, "manifiesto.txt")
SOUNDFONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
FRECUENCIA = 48000
OBJETIVO_LUFS = -18.0
TECHO_DBTP = -1.5          # a little under -1 dBTP: the encoder moves peaks by a few tenths
CALIDAD_OGG = "2"
PPQ = 480

NOTAS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
BATERIA = {"bombo": 36, "caja": 38, "aro": 37, "charles": 42, "charlesabierto": 46, "pedal": 44,
           "ride": 51, "crash": 49, "escobilla": 40, "palmas": 39, "pandereta": 54, "bloque": 76,
           "bloquegrave": 77, "cencerro": 56, "triangulo": 81, "tomgrave": 45, "tomagudo": 50,
           "guiro": 73, "maracas": 70, "claves": 75, "bongo": 60, "bongograve": 61, "conga": 63,
           "congagrave": 64}
ACORDES = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
           "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "dim": (0, 3, 6),
           "dim7": (0, 3, 6, 9), "m7b5": (0, 3, 6, 10), "aug": (0, 4, 8), "9": (0, 4, 7, 10, 14),
           "sus4": (0, 5, 7), "7b9": (0, 4, 7, 10, 13), "m9": (0, 3, 7, 10, 14), "7sus4": (0, 5, 7, 10),
           "maj9": (0, 4, 7, 11, 14), "add9": (0, 4, 7, 14), "7#9": (0, 4, 10, 15), "69": (0, 4, 9, 14),
           "mmaj7": (0, 3, 7, 11), "13": (0, 4, 10, 21), "7#5": (0, 4, 8, 10), "m11": (0, 3, 10, 17)}


def altura(texto):
    m = re.fullmatch(r"([a-g])([#b]?)(-?\d)", texto)
    if not m:
        raise ValueError("nota mal escrita: " + texto)
    n = NOTAS[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    return 12 * (int(m.group(3)) + 1) + n


def acorde(texto):
    m = re.fullmatch(r"([A-G])([#b]?)([a-z0-9#]*)(?:/([A-G][#b]?))?", texto)
    if not m or m.group(3) not in ACORDES:
        raise ValueError("acorde desconocido: " + texto)
    raiz = NOTAS[m.group(1).lower()] + {"": 0, "#": 1, "b": -1}[m.group(2)]
    bajo = raiz
    if m.group(4):
        b = m.group(4)
        bajo = NOTAS[b[0].lower()] + {"": 0, "#": 1, "b": -1}[b[1:]]
    return raiz % 12, ACORDES[m.group(3)], bajo % 12


class Partitura:
    def __init__(self, ruta):
        self.nombre = os.path.splitext(os.path.basename(ruta))[0]
        self.tempo, self.compas, self.swing, self.bucle, self.reverb = 110.0, 4, 0.5, True, 0.4
        self.anchura = 1.0
        self.voces = {}       # nombre -> dict de ajustes
        self.orden = []
        self.notas = {}       # nombre -> lista de compases (lista de tokens)
        self.acordes = []     # un compás: lista de (tiempo inicial en corcheas, acorde)
        self.bateria = []     # (instrumento, lista de compases)
        self.dinamica = {}    # None (todas las voces) o una voz -> lista de compases
        with open(ruta, encoding="utf-8") as f:
            for numero, linea in enumerate(f, 1):
                linea = re.sub(r"(^|\s)#.*", "", linea).strip()   # a '#' after a letter is a sharp
                if not linea:
                    continue
                try:
                    self._linea(linea)
                except ValueError as e:
                    raise SystemExit(f"{ruta}:{numero}: {e}")

    def _compases(self, resto):
        compases = []
        for c in resto.strip().strip("|").split("|"):
            tokens = c.split()
            if len(tokens) == 1 and re.fullmatch(r"\*\d+", tokens[0]):
                if not compases:
                    raise ValueError("'*' sin compás que repetir")
                compases.extend([compases[-1]] * (int(tokens[0][1:]) - 1))
            else:
                compases.append(tokens)
        return compases

    def _linea(self, linea):
        clave, _, resto = linea.partition(" ")
        if clave == "tempo":
            self.tempo = float(resto)
        elif clave == "compas":
            self.compas = int(resto)
        elif clave == "swing":
            self.swing = float(resto)
        elif clave == "bucle":
            self.bucle = resto.strip() == "si"
        elif clave == "reverb":
            self.reverb = float(resto)
        elif clave == "anchura":
            self.anchura = float(resto)
        elif clave == "voz":
            partes = resto.split()
            nombre, ajustes = partes[0], dict(zip(partes[1::2], partes[2::2]))
            self.voces[nombre] = ajustes
            self.orden.append(nombre)
            self.notas[nombre] = []
        elif clave == "acordes":
            for compas in self._compases(resto):
                paso = self.compas * 2 / len(compas)
                self.acordes.append([(i * paso, c) for i, c in enumerate(compas)])
        elif clave == "dinamica":
            voz, _, barras = resto.partition(" ")
            if voz.startswith("|"):
                voz, barras = None, resto
            elif voz not in self.voces:
                raise ValueError("dinámica de una voz desconocida: " + voz)
            self.dinamica[voz] = self._compases(barras)
        elif clave == "bateria":
            instrumento, _, barras = resto.partition(" ")
            if instrumento not in BATERIA:
                raise ValueError("instrumento de batería desconocido: " + instrumento)
            self.bateria.append((instrumento, [c[0] for c in self._compases(barras)]))
        elif clave in self.voces:
            self.notas[clave].extend(self._compases(resto))
        else:
            raise ValueError("no entiendo: " + clave)

    def compases(self):
        return max([len(self.acordes)] + [len(v) for v in self.notas.values()]
                   + [len(b) for _, b in self.bateria] + [len(d) for d in self.dinamica.values()])

    def acorde_en(self, compas, corchea):
        """The chord sounding at an eighth of a bar, holding through '.'."""
        actual = None
        for c in range(0, compas + 1):
            for inicio, simbolo in self.acordes[c % len(self.acordes)]:
                if c < compas or inicio <= corchea:
                    if simbolo != ".":
                        actual = simbolo
        return acorde(actual) if actual else None


def patron(p, voz, nombre, compas):
    """The notes a pattern voice plays in one bar: (start, length, pitch, velocity) in eighths."""
    tipo = voz["patron"]
    grave, agudo = int(voz.get("grave", 40)), int(voz.get("agudo", 72))
    ocho = p.compas * 2
    notas = []

    def cerca(clase, desde):
        n = desde + ((clase - desde) % 12)
        return n

    def voicing(raiz, intervalos, abajo):
        tonos = sorted(cerca((raiz + i) % 12, abajo) for i in intervalos[:4])
        return tonos

    for t in range(0, ocho, 2):
        a = p.acorde_en(compas, t)
        if a is None:
            continue
        raiz, intervalos, bajo = a
        siguiente = p.acorde_en(compas + (1 if t + 2 >= ocho else 0), (t + 2) % ocho)
        pulso = t // 2
        fuerte = pulso % 2 == 0
        if tipo in ("bajo", "caminante", "tuba"):
            base = cerca(bajo, grave)
            quinta = cerca((raiz + 7) % 12, grave)
            if tipo == "tuba":
                if p.compas == 3:
                    if pulso == 0:
                        notas.append((t, 1.8, base if compas % 2 == 0 else quinta, 100))
                elif pulso % 2 == 0:
                    notas.append((t, 3.6, base if pulso == 0 else quinta, 100))
            elif tipo == "bajo":
                notas.append((t, 1.7, base if fuerte else quinta, 100 if pulso == 0 else 88))
            else:
                if pulso == 0:
                    n = base
                elif pulso == p.compas - 1 and siguiente:
                    objetivo = cerca(siguiente[2], grave)
                    n = objetivo + (1 if (compas + pulso) % 2 else -1)
                else:
                    tonos = [cerca((raiz + i) % 12, grave) for i in intervalos[1:3]]
                    n = tonos[(pulso + compas) % len(tonos)]
                notas.append((t, 1.8, n, 96 if pulso % 2 == 0 else 84))
        elif tipo == "stride":
            if fuerte:
                notas.append((t, 1.6, cerca(bajo, grave) - (0 if pulso == 0 else 0), 92))
            else:
                for n in voicing(raiz, intervalos, grave + 14):
                    notas.append((t, 1.4, n, 72))
        elif tipo == "contra":
            for n in voicing(raiz, intervalos, grave):
                notas.append((t + 1, 0.8, n, 66))
        elif tipo == "charleston":
            if pulso % 2 == 0:
                for n in voicing(raiz, intervalos, grave):
                    notas.append((t, 1.5, n, 70))
                    notas.append((t + 3, 0.9, n, 62))
        elif tipo == "vals":
            if pulso > 0:
                for n in voicing(raiz, intervalos, grave):
                    notas.append((t, 1.3, n, 70 if pulso == 1 else 62))
        elif tipo == "corcheas":
            for i in range(2):
                for n in voicing(raiz, intervalos, grave):
                    notas.append((t + i, 0.8, n, (74 if pulso % 2 == 0 else 66) if i == 0 else 56))
        elif tipo == "arpegio":
            tonos = voicing(raiz, intervalos, grave) + [cerca(raiz, grave) + 12]
            for i in range(2):
                notas.append((t + i, 1.2, tonos[(pulso * 2 + i) % len(tonos)], 64 + 8 * (i == 0)))
        elif tipo == "sostenido":
            anterior = p.acorde_en(compas, t - 2) if t > 0 else None
            if t == 0 or anterior != a:
                final = t + 2
                while final < ocho and p.acorde_en(compas, final) == a:
                    final += 2
                for n in voicing(raiz, intervalos, grave):
                    notas.append((t, final - t - 0.1, n, 58))
        else:
            raise SystemExit(f"{p.nombre}: patrón desconocido {tipo}")
    return [(s, d, min(max(n, grave - 12), agudo + 12), v) for s, d, n, v in notas]


def escritas(p, nombre, compas):
    """The notes written for a voice in one bar."""
    fila = p.notas[nombre]
    if not fila:
        return []
    tokens = fila[compas % len(fila)]
    t, largo, notas = 0.0, 2.0, []
    for token in tokens:
        fuerza = {">": 112, "_": 70}.get(token[:1], 92)
        token = token.lstrip(">_")
        ligada = token.endswith("~")
        token = token.rstrip("~")
        tono, _, duracion = token.partition(":")
        if duracion:
            largo = float(duracion)
        if tono != "r":
            for a in tono.split("+"):
                notas.append((t, largo * (1.0 if ligada else 0.92), altura(a), fuerza))
        t += largo
    if abs(t - p.compas * 2) > 1e-6:
        raise SystemExit(f"{p.nombre}: la voz {nombre}, compás {compas + 1}, dura {t} corcheas")
    return notas


def notas_de(p, nombre, compas):
    """What a voice plays in one bar: its pattern, or what is written for it."""
    voz, fila = p.voces[nombre], p.notas[nombre]
    tokens = fila[compas % len(fila)] if fila else ["%"]
    if tokens and tokens[0].startswith("%"):
        tipo = tokens[0][1:] or voz.get("patron")
        if not tipo:
            raise SystemExit(f"{p.nombre}: la voz {nombre} no tiene patrón, compás {compas + 1}")
        return patron(p, dict(voz, patron=tipo), nombre, compas)
    return escritas(p, nombre, compas)


def expresion(p, canales, compas):
    """The expression of each channel through a bar, a value a sixteenth: (start, value) pairs,
    the whole piece's level times the voice's own."""
    ocho = p.compas * 2

    def nivel(linea, s):
        barra = linea[compas % len(linea)]
        paso = ocho / len(barra)
        i = min(int(s // paso), len(barra) - 1)
        while i > 0 and barra[i] == ".":
            i -= 1
        desde, _, hasta = barra[i].partition(">")
        a = float(desde)
        b = float(hasta) if hasta else a
        return a + (b - a) * (s - i * paso) / paso

    if not p.dinamica:
        return {}
    todos = dict(canales)
    todos["bateria"] = 9
    salida = {}
    for nombre, canal in todos.items():
        lineas = [d for v, d in p.dinamica.items() if v is None or v == nombre]
        if not lineas:
            continue
        valores = []
        for k in range(ocho * 2):
            v = 127.0
            for linea in lineas:
                v *= nivel(linea, k / 2) / 127
            valores.append((k / 2, int(max(0, min(127, round(v))))))
        salida[canal] = valores
    return salida


def golpes(p, compas):
    notas = []
    for instrumento, barras in p.bateria:
        barra = barras[compas % len(barras)]
        for i, c in enumerate(barra):
            if c in "xXo":
                notas.append((i * p.compas * 2 / len(barra), 0.5, BATERIA[instrumento],
                              {"X": 100, "x": 64, "o": 40}[c]))
    return notas


def con_swing(p, corcheas):
    pulso, fraccion = divmod(corcheas / 2.0, 1.0)
    if fraccion < 0.5:
        f = fraccion * 2 * p.swing
    else:
        f = p.swing + (fraccion - 0.5) * 2 * (1 - p.swing)
    return (pulso + f) * PPQ


def humano(*claves):
    """A small deterministic variation, the same on every render."""
    h = hashlib.sha256(repr(claves).encode()).digest()
    return (h[0] / 255.0) * 2 - 1


def eventos(p, vueltas):
    """Every MIDI event as (tick, order, bytes); the piece played `vueltas` times."""
    ev = []
    canales = {}
    libre = [c for c in range(16) if c != 9]
    for nombre in p.orden:
        voz = p.voces[nombre]
        canal = int(voz["canal"]) if "canal" in voz else libre.pop(0)
        canales[nombre] = canal
        ev.append((0, 0, bytes([0xC0 | canal, int(voz.get("programa", 0))])))
        ev.append((0, 0, bytes([0xB0 | canal, 7, int(voz.get("vol", 100))])))
        ev.append((0, 0, bytes([0xB0 | canal, 10, int(voz.get("pan", 64))])))
        ev.append((0, 0, bytes([0xB0 | canal, 91, int(voz.get("reverb", 40))])))
        ev.append((0, 0, bytes([0xB0 | canal, 93, 0])))
    ev.append((0, 0, bytes([0xB9, 7, 100])))
    ev.append((0, 0, bytes([0xB9, 91, 30])))
    total = p.compases()
    for vuelta in range(vueltas):
        for compas in range(total):
            base = (vuelta * total + compas) * p.compas * 2
            por_voz = []
            for nombre in p.orden:
                por_voz.append((canales[nombre], nombre, notas_de(p, nombre, compas)))
            for canal, valores in expresion(p, canales, compas).items():
                for s, v in valores:
                    ev.append((round(con_swing(p, base + s)), 0, bytes([0xB0 | canal, 11, v])))
            por_voz.append((9, "bateria", golpes(p, compas)))
            for canal, nombre, notas in por_voz:
                for s, d, n, v in notas:
                    inicio = con_swing(p, base + s)
                    fin = con_swing(p, base + s + d)
                    v = int(max(1, min(127, v + 6 * humano(nombre, compas, s, n))))
                    ev.append((round(inicio), 2, bytes([0x90 | canal, n, v])))
                    ev.append((round(fin), 1, bytes([0x80 | canal, n, 0])))
    return sorted(ev, key=lambda e: (e[0], e[1]))


def midi(p, vueltas, ruta):
    ev = eventos(p, vueltas)
    pista = bytearray()
    microsegundos = round(60_000_000 / p.tempo)
    pista += b"\x00\xff\x51\x03" + microsegundos.to_bytes(3, "big")
    antes = 0
    for tick, _, datos in ev:
        pista += varlen(tick - antes) + datos
        antes = tick
    pista += varlen(PPQ * 8) + b"\xff\x2f\x00"   # a tail for the last notes to ring out
    with open(ruta, "wb") as f:
        f.write(b"MThd" + struct.pack(">IHHH", 6, 0, 1, PPQ))
        f.write(b"MTrk" + struct.pack(">I", len(pista)) + pista)


def varlen(n):
    partes = [n & 0x7F]
    n >>= 7
    while n:
        partes.append(0x80 | (n & 0x7F))
        n >>= 7
    return bytes(reversed(partes))


# --- Audio --------------------------------------------------------------------------------------

def leer_wav(ruta):
    import numpy as np
    with wave.open(ruta) as w:
        assert w.getframerate() == FRECUENCIA and w.getsampwidth() == 2
        datos = np.frombuffer(w.readframes(w.getnframes()), dtype="<i2").astype(np.float64) / 32768
        return datos.reshape(-1, w.getnchannels())


def escribir_wav(ruta, audio):
    import numpy as np
    enteros = np.clip(np.round(audio * 32767), -32768, 32767).astype("<i2")
    with wave.open(ruta, "wb") as w:
        w.setnchannels(audio.shape[1])
        w.setsampwidth(2)
        w.setframerate(FRECUENCIA)
        w.writeframes(enteros.tobytes())


def filtro_k(fs):
    """The two biquads of the K-weighting (ITU-R BS.1770), designed for any sample rate."""
    A = 10 ** (3.99984385397 / 40)
    w0 = 2 * math.pi * 1681.9744509555319 / fs
    alfa = math.sin(w0) / (2 * 0.7071752369554193)
    c, r = math.cos(w0), math.sqrt(A)
    b1 = [A * ((A + 1) + (A - 1) * c + 2 * r * alfa), -2 * A * ((A - 1) + (A + 1) * c),
          A * ((A + 1) + (A - 1) * c - 2 * r * alfa)]
    a1 = [(A + 1) - (A - 1) * c + 2 * r * alfa, 2 * ((A - 1) - (A + 1) * c),
          (A + 1) - (A - 1) * c - 2 * r * alfa]
    w0 = 2 * math.pi * 38.13547087613982 / fs
    alfa = math.sin(w0) / (2 * 0.5003270373253953)
    c = math.cos(w0)
    b2 = [(1 + c) / 2, -(1 + c), (1 + c) / 2]
    a2 = [1 + alfa, -2 * c, 1 - alfa]
    return (b1, a1), (b2, a2)


def lufs(audio):
    import numpy as np
    from scipy.signal import lfilter
    (b1, a1), (b2, a2) = filtro_k(FRECUENCIA)
    k = lfilter(b2, a2, lfilter(b1, a1, audio, axis=0), axis=0)
    bloque, paso = int(0.4 * FRECUENCIA), int(0.1 * FRECUENCIA)
    cuadrados = (k ** 2).sum(axis=1)
    acumulado = np.concatenate([[0], np.cumsum(cuadrados)])
    inicios = np.arange(0, len(k) - bloque + 1, paso)
    medias = (acumulado[inicios + bloque] - acumulado[inicios]) / bloque
    sonoros = medias[-0.691 + 10 * np.log10(medias + 1e-20) > -70]
    umbral = -0.691 + 10 * np.log10(sonoros.mean()) - 10
    sonoros = sonoros[-0.691 + 10 * np.log10(sonoros) > umbral]
    return -0.691 + 10 * np.log10(sonoros.mean())


def pico_verdadero(audio, bucle):
    import numpy as np
    from scipy.signal import resample_poly
    x = np.concatenate([audio[-64:], audio, audio[:64]]) if bucle else audio
    return 20 * np.log10(np.abs(resample_poly(x, 4, 1, axis=0)).max() + 1e-12)


def limitar(audio, techo_db):
    """A gentle look-ahead limiter: only the rare peak over the ceiling is turned down."""
    import numpy as np
    from scipy.signal import resample_poly
    techo = 10 ** (techo_db / 20)
    nivel = np.abs(resample_poly(audio, 4, 1, axis=0)).max(axis=1)
    nivel = nivel.reshape(-1, 4).max(axis=1)[: len(audio)]
    ganancia = np.minimum(1.0, techo / np.maximum(nivel, 1e-9))
    ventana = int(0.005 * FRECUENCIA)
    from scipy.ndimage import minimum_filter1d, uniform_filter1d
    ganancia = minimum_filter1d(ganancia, 2 * ventana + 1, mode="wrap")
    ganancia = uniform_filter1d(ganancia, 2 * ventana + 1, mode="wrap")
    return audio * ganancia[:, None]


def normalizar(audio, bucle):
    for _ in range(4):
        audio = audio * 10 ** ((OBJETIVO_LUFS - lufs(audio)) / 20)
        if pico_verdadero(audio, bucle) <= TECHO_DBTP:
            break
        audio = limitar(audio, TECHO_DBTP - 0.3)
    return audio


def fluidsynth(midi_ruta, wav_ruta, reverb):
    subprocess.run(["fluidsynth", "-ni", "-q", "-C", "0", "-R", "1", "-g", "0.4",
                    "-o", "player.timing-source=sample",
                    "-o", f"synth.reverb.level={reverb}", "-o", "synth.reverb.room-size=0.5",
                    "-r", str(FRECUENCIA), "-F", wav_ruta, SOUNDFONT, midi_ruta],
                   check=True, stdout=subprocess.DEVNULL)
    # Played with sample timing, every pass of a loop lands on the same 64-sample blocks when the
    # loop lasts a whole number of blocks and of milliseconds; the reverb's own slow modulation
    # comes round to the same point only after whole seconds. Tempos and lengths are chosen for both.


def render_musica(fuente, destino, tmp):
    import numpy as np
    p = Partitura(fuente)
    vueltas = 3 if p.bucle else 1
    m = os.path.join(tmp, p.nombre + ".mid")
    w = os.path.join(tmp, p.nombre + ".wav")
    midi(p, vueltas, m)
    fluidsynth(m, w, p.reverb)
    audio = leer_wav(w)
    if p.bucle:
        # The second pass, which begins with the tails of the first: played in a loop it joins
        # the end to the start exactly as the music joined them while it was rendered.
        segundos = p.compases() * p.compas * round(60_000_000 / p.tempo) / 1e6
        largo = round(segundos * FRECUENCIA)
        if largo % 64 or abs(segundos - round(segundos)) > 1e-9:
            raise SystemExit(f"{p.nombre}: a loop of {segundos} s is not a whole number of seconds")
        # The third pass must begin as the second did, or the join would not be the music's own.
        distinto = np.abs(audio[largo: largo + FRECUENCIA] - audio[2 * largo: 2 * largo + FRECUENCIA]).max()
        if distinto > 2 / 32768:
            raise SystemExit(f"{p.nombre}: two passes of the loop differ by {distinto:.5f}")
        audio = audio[largo: 2 * largo]
    else:
        nivel = np.abs(audio).max(axis=1)
        sonoro = np.nonzero(nivel > 10 ** (-60 / 20))[0]
        audio = audio[sonoro[0]: sonoro[-1] + 1]
        cola = min(len(audio), int(0.05 * FRECUENCIA))
        audio[-cola:] *= np.linspace(1, 0, cola)[:, None]
    medio, lado = (audio[:, 0] + audio[:, 1]) / 2, (audio[:, 0] - audio[:, 1]) / 2 * p.anchura
    audio = np.stack([medio + lado, medio - lado], axis=1)
    audio = normalizar(audio, p.bucle)
    codificar(audio, destino, tmp)


def codificar(audio, destino, tmp):
    w = os.path.join(tmp, "codificar.wav")
    escribir_wav(w, audio)
    # A fixed stream serial number: the same render gives the same bytes.
    subprocess.run(["oggenc", "-Q", "-q", CALIDAD_OGG, "--resample", str(FRECUENCIA), "-s", "20",
                    "-o", destino, w], check=True)


# --- Effects ------------------------------------------------------------------------------------

def efectos(tmp):
    """Every effect, synthesised here: (name, audio)."""
    import numpy as np
    from scipy.signal import butter, lfilter
    fs = FRECUENCIA
    azar = np.random.default_rng(20)

    def t(seg):
        return np.arange(int(seg * fs)) / fs

    def env(x, ataque, caida):
        tt = np.arange(len(x)) / fs
        return x * np.minimum(1, tt / ataque) * np.exp(-tt / caida)

    def paso_banda(x, bajo, alto, orden=2):
        b, a = butter(orden, [bajo / (fs / 2), alto / (fs / 2)], btype="band")
        return lfilter(b, a, x)

    def paso_bajo(x, corte, orden=2):
        b, a = butter(orden, corte / (fs / 2))
        return lfilter(b, a, x)

    def estereo(x, pan=0.0):
        return np.stack([x * (1 - max(0, pan)), x * (1 + min(0, pan))], axis=1)

    def pisada(tono, brillo):
        # A soft heel and a softer toe on a pavement: a low thump, a knock and a little grit,
        # each left to die away by itself.
        largo = 0.3
        golpe = env(paso_banda(azar.standard_normal(int(largo * fs)), 90 * tono, 700 * brillo), 0.003, 0.016)
        cuerpo = env(np.sin(2 * np.pi * 72 * tono * t(largo)), 0.003, 0.022) * 0.8
        roce = env(paso_banda(azar.standard_normal(int(largo * fs)), 1500, 4000), 0.006, 0.010) * 0.12
        talon = golpe + cuerpo + roce
        punta = np.concatenate([np.zeros(int(0.06 * fs)), 0.45 * paso_bajo(talon, 1500)])
        return np.concatenate([talon, np.zeros(len(punta) - len(talon))]) + punta

    def pis():
        # A trickle: noise through a narrow band that wanders, in small splashy bursts.
        largo = 1.6
        ruido = azar.standard_normal(int(largo * fs))
        salida = np.zeros_like(ruido)
        for i, f in enumerate(np.linspace(1200, 1900, 16)):
            trozo = slice(int(i * len(ruido) / 16), int((i + 1) * len(ruido) / 16) + 2000)
            banda = paso_banda(ruido[trozo], f * 0.8, f * 1.35)
            salida[trozo][: len(banda)] += banda * np.hanning(len(banda))
        gotas = (azar.random(len(ruido)) < 0.004).astype(float)
        gotas = lfilter([1], [1, -0.995], gotas) * 0.02
        salida = salida * (0.7 + 0.3 * np.sin(2 * np.pi * 7 * t(largo))) + paso_banda(gotas, 2500, 6000)
        bordes = np.minimum(1, t(largo) / 0.08) * np.clip((largo - t(largo)) / 0.3, 0, 1) ** 3
        return salida * bordes

    def puerta():
        # Hinges that creak, then the door knocks shut on its frame and the frame rings a moment.
        largo = 0.55
        tt = t(largo)
        f0 = 230 + 90 * np.sin(2 * np.pi * 1.3 * tt) + 40 * azar.standard_normal(len(tt)).cumsum() / fs * 20
        fase = 2 * np.pi * np.cumsum(f0) / fs
        chirrido = np.sign(np.sin(fase)) * (0.5 + 0.5 * np.sin(2 * np.pi * 31 * tt) ** 8)
        # The creak stops as the door meets the frame: it fades under the knock, not cut.
        chirrido = paso_banda(chirrido, 400, 3500) * np.minimum(1, tt / 0.05) \
            * np.clip((largo - tt) / 0.04, 0, 1) * 0.3
        cola = 1.0
        golpe = env(paso_bajo(azar.standard_normal(int(cola * fs)), 400), 0.001, 0.06) * 2
        golpe += env(np.sin(2 * np.pi * 95 * t(cola)), 0.001, 0.08)
        golpe += env(np.sin(2 * np.pi * 211 * t(cola)), 0.001, 0.05) * 0.3
        golpe += env(paso_banda(azar.standard_normal(int(cola * fs)), 1200, 3000), 0.001, 0.01) * 0.5
        s = np.zeros(int((largo - 0.02 + cola) * fs))
        s[: len(chirrido)] += chirrido
        s[int((largo - 0.02) * fs):][: len(golpe)] += golpe
        return s

    def campana(f, largo, caida, parciales=((1, 1), (2.76, 0.4), (5.4, 0.2), (8.93, 0.1))):
        tt = t(largo)
        return sum(a * np.sin(2 * np.pi * f * r * tt) * np.exp(-tt * r / caida) for r, a in parciales) \
            * np.minimum(1, tt / 0.002)

    def cosa():
        # A little rustle, then two bright notes upwards: something has gone into the pocket.
        roce = env(paso_banda(azar.standard_normal(int(0.4 * fs)), 2000, 6000), 0.01, 0.03) * 0.15
        a = campana(1318.5, 2.0, 0.25)
        b = campana(1975.5, 2.4, 0.3)
        s = np.zeros(int(2.6 * fs))
        s[: len(roce)] += roce
        s[int(0.05 * fs): int(0.05 * fs) + len(a)] += a
        s[int(0.14 * fs): int(0.14 * fs) + len(b)] += b * 0.9
        return s

    def caja():
        # The till: a drawer that rattles open, a thud as it stops, and the bell, struck twice.
        cajon = env(paso_banda(azar.standard_normal(int(0.5 * fs)), 300, 2500), 0.002, 0.05)
        cajon *= 0.6 + 0.4 * (np.sin(2 * np.pi * 60 * t(0.5)) > 0)
        tope = env(paso_bajo(azar.standard_normal(int(0.5 * fs)), 300), 0.001, 0.03) * 1.2
        parciales = ((1, 1), (2.0, 0.5), (3.01, 0.3), (4.2, 0.15))
        tin = campana(2637, 3.0, 0.42, parciales)
        s = np.zeros(int(3.4 * fs))
        s[: len(cajon)] += cajon * 0.8
        s[int(0.16 * fs):][: len(tope)] += tope
        s[int(0.12 * fs):][: len(tin)] += tin * 0.8
        s[int(0.24 * fs):][: len(tin)] += tin * 0.5
        return s

    sonidos = [("paso1", estereo(pisada(1.0, 1.0))), ("paso2", estereo(pisada(0.9, 0.85))),
               ("pis", estereo(pis(), 0.1)), ("puerta", estereo(puerta())),
               ("cosa", estereo(cosa())), ("caja", estereo(caja()))]
    return sonidos


# Effects sit a little over the music: louder for the cues, the steps well under it.
NIVEL_EFECTO = {"paso1": -24, "paso2": -24, "pis": -22, "puerta": -18, "cosa": -17, "caja": -17,
                "victoria": -15}


def render_efecto(nombre, audio, destino, tmp):
    import numpy as np
    # Every effect dies away by itself: what it ends with is already far under its peak.
    nivel = np.abs(audio).max(axis=1)
    final = nivel[-int(0.01 * FRECUENCIA):].max() / max(nivel.max(), 1e-12)
    if final > 10 ** (-55 / 20):
        raise SystemExit(f"{nombre}: cut while it still sounds ({20 * math.log10(final):.1f} dB)")
    audio = np.concatenate([audio, np.zeros((int(0.05 * FRECUENCIA), audio.shape[1]))])
    audio = audio * 10 ** ((NIVEL_EFECTO[nombre] - lufs_corto(audio)) / 20)
    if pico_verdadero(audio, False) > TECHO_DBTP:
        audio = audio * 10 ** ((TECHO_DBTP - 0.2 - pico_verdadero(audio, False)) / 20)
    codificar(audio, destino, tmp)


def lufs_corto(audio):
    """The loudness of a short sound: at least one gating block long."""
    import numpy as np
    minimo = int(0.4 * FRECUENCIA)
    if len(audio) < minimo:
        audio = np.concatenate([audio, np.zeros((minimo - len(audio), audio.shape[1]))])
    return lufs(audio)


# --- The manifest -------------------------------------------------------------------------------

def huella(*rutas):
    h = hashlib.sha256()
    for r in rutas:
        with open(r, "rb") as f:
            h.update(f.read())
    return h.hexdigest()


def salidas():
    """Every encoded file with the sources it comes from, relative to assets/sonido."""
    yo = os.path.relpath(os.path.abspath(__file__), SONIDO)
    lista = []
    for f in sorted(os.listdir(MUSICA)):
        if f.endswith(".txt"):
            n = f[:-4]
            lista.append((f"musica/{n}.ogg", [f"musica/{f}", yo]))
    for n in NIVEL_EFECTO:
        fuente = [f"efectos/{n}.txt"] if os.path.exists(os.path.join(EFECTOS, n + ".txt")) else []
        lista.append((f"efectos/{n}.ogg", fuente + [yo]))
    return lista


def main():
    args = sys.argv[1:]
    if args[:1] == ["--midi"]:
        os.makedirs(args[1], exist_ok=True)
        for f in sorted(os.listdir(MUSICA)):
            if f.endswith(".txt"):
                p = Partitura(os.path.join(MUSICA, f))
                midi(p, 2 if p.bucle else 1, os.path.join(args[1], p.nombre + ".mid"))
        return
    todo = "--todo" in args
    viejo = {}
    if os.path.exists(MANIFIESTO):
        for linea in open(MANIFIESTO, encoding="utf-8"):
            if linea.strip() and not linea.startswith("#"):
                fuente, salida, ruta = linea.split()[:3]
                viejo[ruta] = fuente
    lineas = []
    sinteticos = None
    with tempfile.TemporaryDirectory() as tmp:
        for ruta, fuentes in salidas():
            h = huella(*(os.path.join(SONIDO, f) for f in fuentes))
            destino = os.path.join(SONIDO, ruta)
            if todo or viejo.get(ruta) != h or not os.path.exists(destino):
                print("render", ruta, flush=True)
                nombre = os.path.splitext(os.path.basename(ruta))[0]
                if ruta.startswith("musica/"):
                    render_musica(os.path.join(SONIDO, fuentes[0]), destino, tmp)
                elif fuentes[0].endswith(".txt"):
                    render_efecto_partitura(nombre, os.path.join(SONIDO, fuentes[0]), destino, tmp)
                else:
                    if sinteticos is None:
                        sinteticos = dict(efectos(tmp))
                    render_efecto(nombre, sinteticos[nombre], destino, tmp)
            lineas.append(f"{h} {huella(destino)} {ruta} {' '.join(fuentes)}")
    with open(MANIFIESTO, "w", encoding="utf-8") as f:
        f.write("# Written by tools/sonido.py. Each line: the SHA-256 of the sources one after the other,\n"
                "# that of the encoded file, its path and its sources, relative to assets/sonido. A source\n"
                "# changed without a re-render fails the test test_sonido_archivos.\n")
        f.write("\n".join(lineas) + "\n")


def render_efecto_partitura(nombre, fuente, destino, tmp):
    """A short effect written as a score (the win's sting): rendered once, then levelled."""
    import numpy as np
    p = Partitura(fuente)
    m = os.path.join(tmp, nombre + ".mid")
    w = os.path.join(tmp, nombre + ".wav")
    midi(p, 1, m)
    fluidsynth(m, w, p.reverb)
    audio = leer_wav(w)
    nivel = np.abs(audio).max(axis=1)
    sonoro = np.nonzero(nivel > 10 ** (-60 / 20))[0]
    audio = audio[sonoro[0]: sonoro[-1] + 1]
    cola = min(len(audio), int(0.03 * FRECUENCIA))
    audio[-cola:] *= np.linspace(1, 0, cola)[:, None]
    render_efecto(nombre, audio, destino, tmp)


if __name__ == "__main__":
    main()
