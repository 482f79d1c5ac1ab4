// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The sound files embedded in the game, decoded as the game decodes them: every theme as loud as
// the others (integrated loudness, ITU-R BS.1770 with its gates), no peak over -1 dBTP, loops
// that join without a click, no silence inside a track, and everything rendered from the scores
// and the tool as they are now.
#include "sonido/Adelanto.h"
#include "sonido/Archivos.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

// Every decoded file must come at this rate, and all windows are sized from it: a 0.4 s block is
// 19200 samples, 10 ms is 480.
constexpr double frecuencia = 48000;
// Themes must land within 0.5 LU of this; effects only between -28 and -14 LUFS.
constexpr double objetivoLufs = -18.0;

// Decoded samples as floats, one vector a channel; canales and hz stay 0 when the file cannot be
// opened, so the first QCOMPARE in temas fails.
struct Audio {
    std::vector<float> izq, der;
    int canales = 0;
    long hz = 0;
    size_t size() const { return izq.size(); }
};

// The read cursor the vorbis callbacks share over the embedded bytes; pos stays between 0 and
// datos.size().
struct Lector {
    QByteArray datos;
    qsizetype pos = 0;
};

// The bytes the game plays of the file `ruta` (under assets/sonido); empty if it has none.
QByteArray embebido(const QString& ruta) {
    // A linear search of the embedded list by its path, compared as a QString.
    for (const brunzo::sonido::Archivo& a : brunzo::sonido::archivos())
        if (QString::fromUtf8(a.ruta.data(), qsizetype(a.ruta.size())) == ruta)
            return QByteArray(reinterpret_cast<const char*>(a.datos.data()),
                              qsizetype(a.datos.size()));
    // No match gives empty bytes, which ov_open_callbacks then refuses.
    return {};
}

// Decodes from memory through custom callbacks, so nothing is read from disk and the test hears
// exactly the bytes the game carries.
Audio decodificar(const QString& ruta) {
    Audio a;
    Lector l{embebido(ruta)};
    ov_callbacks cb{
        [](void* d, size_t t, size_t n, void* f) -> size_t {
            auto* l = static_cast<Lector*>(f);
            // Never more than what is left; at the end b is 0, and a read returning 0 is taken as
            // end of file.
            const auto b = std::min<qsizetype>(qsizetype(t * n), l->datos.size() - l->pos);
            std::memcpy(d, l->datos.constData() + l->pos, size_t(b));
            l->pos += b;
            // Whole elements read: with t = 1, n = 4096 and 100 bytes left it returns 100.
            return size_t(b) / t;
        },
        [](void* f, ogg_int64_t o, int desde) -> int {
            auto* l = static_cast<Lector*>(f);
            // The base for SEEK_SET, SEEK_CUR or SEEK_END, as in fseek.
            const qsizetype base = desde == SEEK_SET ? 0 : desde == SEEK_CUR ? l->pos : l->datos.size();
            // A seek outside the buffer fails with -1 and leaves pos where it was.
            if (base + o < 0 || base + o > l->datos.size())
                return -1;
            l->pos = base + qsizetype(o);
            return 0;
        },
        nullptr, [](void* f) -> long { return long(static_cast<Lector*>(f)->pos); }};
    OggVorbis_File vf;
    if (ov_open_callbacks(&l, &vf, nullptr, 0, cb) != 0)
        return a;
    // Index -1 asks for the info of the current logical stream.
    a.canales = ov_info(&vf, -1)->channels;
    a.hz = ov_info(&vf, -1)->rate;
    float** pcm;
    int seccion;
    long n;
    // Up to 4096 frames each call; pcm[c] points at channel c's floats for this call only, so they
    // are copied at once.
    while ((n = ov_read_float(&vf, &pcm, 4096, &seccion)) != 0) {
        // Negative returns are errors such as a hole in the stream; the loop skips them and reads
        // on.
        if (n < 0)
            continue;
        a.izq.insert(a.izq.end(), pcm[0], pcm[0] + n);
        // The last channel: the right one in stereo, the same channel again in mono.
        a.der.insert(a.der.end(), pcm[a.canales - 1], pcm[a.canales - 1] + n);
    }
    ov_clear(&vf);
    return a;
}

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The K-weighting: a high shelf then a high pass, designed for the sample rate.
std::pair<Biquad, Biquad> filtroK(double fs) {
    // A is the shelf's linear gain and w its angular frequency at fs; a filter built for one rate
    // is wrong at any other.
    const double A = std::pow(10, 3.99984385397 / 40), w = 2 * M_PI * 1681.9744509555319 / fs;
    const double al = std::sin(w) / (2 * 0.7071752369554193), c = std::cos(w), r = std::sqrt(A);
    const double a0 = (A + 1) - (A - 1) * c + 2 * r * al;
    // Each coefficient divided by a0 so the Biquad can take a0 as 1.
    Biquad s{A * ((A + 1) + (A - 1) * c + 2 * r * al) / a0, -2 * A * ((A - 1) + (A + 1) * c) / a0,
             A * ((A + 1) + (A - 1) * c - 2 * r * al) / a0, 2 * ((A - 1) - (A + 1) * c) / a0,
             ((A + 1) - (A - 1) * c - 2 * r * al) / a0};
    const double w2 = 2 * M_PI * 38.13547087613982 / fs, al2 = std::sin(w2) / (2 * 0.5003270373253953);
    const double c2 = std::cos(w2), b0 = 1 + al2;
    // The high pass, likewise normalized, here by b0 = 1 + al2.
    Biquad p{(1 + c2) / 2 / b0, -(1 + c2) / b0, (1 + c2) / 2 / b0, -2 * c2 / b0, (1 - al2) / b0};
    return {s, p};
}

double lufs(const Audio& a) {
    // Two pairs of filters, since left and right must not share state.
    auto [s1, p1] = filtroK(frecuencia);
    auto [s2, p2] = filtroK(frecuencia);
    // Short audio is padded with zeros to one full block so there is something to measure: a 0.1 s
    // effect of 4800 samples becomes 19200.
    const size_t n = std::max<size_t>(a.size(), size_t(0.4 * frecuencia));
    // Running sums of energy, so any block's energy is one subtraction: acumulado[i + bloque] -
    // acumulado[i].
    std::vector<double> acumulado(n + 1, 0.0);
    for (size_t i = 0; i < n; ++i) {
        const double l = p1(s1(i < a.size() ? a.izq[i] : 0.0));
        const double r = p2(s2(i < a.size() ? a.der[i] : 0.0));
        acumulado[i + 1] = acumulado[i] + l * l + r * r;
    }
    const size_t bloque = size_t(0.4 * frecuencia), paso = size_t(0.1 * frecuencia);
    std::vector<double> medias;
    // Blocks overlap by 75%: one second, 48000 samples, gives blocks starting at 0, 4800, ...,
    // 28800, seven in all.
    for (size_t i = 0; i + bloque <= n; i += paso)
        medias.push_back((acumulado[i + bloque] - acumulado[i]) / bloque);
    // 1e-20 keeps the log finite for a silent block.
    auto sonoridad = [](double m) { return -0.691 + 10 * std::log10(m + 1e-20); };
    auto media = [&](double umbral) {
        double suma = 0;
        int cuantos = 0;
        for (double m : medias)
            if (sonoridad(m) > umbral)
                suma += m, ++cuantos;
        // With no block over the threshold the mean is 0, which sonoridad turns into about -200.7.
        return cuantos ? suma / cuantos : 0.0;
    };
    // The absolute gate at -70, then a relative gate 10 LU under the loudness of the blocks that
    // passed it; the result is the loudness of the blocks that pass both.
    return sonoridad(media(sonoridad(media(-70)) - 10));
}

// The true peak: the samples and the signal between them, four times oversampled.
double picoVerdadero(const Audio& a, bool bucle) {
    // 24 taps for each of the three in-between phases.
    constexpr int medio = 12;
    double h[3][2 * medio];
    // Phases k/4 for k = 1..3 estimate the signal a quarter, half and three quarters past each
    // sample; x is then never a whole number, so sin(πx)/(πx) never divides by zero.
    for (int k = 1; k <= 3; ++k)
        for (int j = 0; j < 2 * medio; ++j) {
            const double x = (j - medio + 1) - k / 4.0;
            const double ventana = 0.5 + 0.5 * std::cos(M_PI * x / (medio + 1));
            h[k - 1][j] = std::sin(M_PI * x) / (M_PI * x) * ventana;
        }
    double pico = 0;
    const long n = long(a.size());
    for (const auto* c : {&a.izq, &a.der}) {
        // Looping tracks wrap around, so the interpolation at the seam sees the track's start;
        // others read zeros outside.
        auto muestra = [&](long i) {
            if (bucle)
                return double((*c)[size_t(((i % n) + n) % n)]);
            return i < 0 || i >= n ? 0.0 : double((*c)[size_t(i)]);
        };
        for (long i = 0; i < n; ++i) {
            pico = std::max(pico, std::abs(double((*c)[size_t(i)])));
            for (int k = 0; k < 3; ++k) {
                double s = 0;
                for (int j = 0; j < 2 * medio; ++j)
                    s += h[k][j] * muestra(i + j - medio + 1);
                pico = std::max(pico, std::abs(s));
            }
        }
    }
    return 20 * std::log10(pico);
}

// The offset keeps the log finite: db(0) is -240.
double db(double x) { return 20 * std::log10(x + 1e-12); }

// The mean power of both channels; callers keep desde + largo within the audio and largo above 0.
double rms(const Audio& a, size_t desde, size_t largo) {
    double s = 0;
    for (size_t i = desde; i < desde + largo; ++i)
        s += (a.izq[i] * a.izq[i] + a.der[i] * a.der[i]) / 2;
    return std::sqrt(s / largo);
}

// The longest run of 50 ms windows quieter than -60 dBFS between the first and the last sound.
double silencioMasLargo(const Audio& a) {
    // Quiet at the head and tail is trimmed with a -50 dB peak test, so fades at the ends never
    // count as silence.
    size_t primero = 0, ultimo = a.size();
    auto fuerte = [&](size_t i) { return db(std::max(std::abs(a.izq[i]), std::abs(a.der[i]))) > -50; };
    while (primero < a.size() && !fuerte(primero))
        ++primero;
    while (ultimo > primero && !fuerte(ultimo - 1))
        --ultimo;
    const size_t ventana = size_t(0.05 * frecuencia), paso = size_t(0.01 * frecuencia);
    double mas = 0, ahora = 0;
    for (size_t i = primero; i + ventana <= ultimo; i += paso) {
        if (db(rms(a, i, ventana)) < -60)
            ahora += 0.01, mas = std::max(mas, ahora + 0.04);
        else
            ahora = 0;
    }
    return mas;
}

// The step from the last sample to the first, against the biggest steps next to the seam.
double saltoDeCostura(const Audio& a) {
    // cerca is 480 samples, the 10 ms on each side of the seam.
    const size_t n = a.size(), cerca = size_t(0.01 * frecuencia);
    double vecinos = 0;
    for (const auto* c : {&a.izq, &a.der})
        for (size_t i = 1; i < cerca; ++i)
            vecinos = std::max({vecinos, double(std::abs((*c)[i] - (*c)[i - 1])),
                                double(std::abs((*c)[n - i] - (*c)[n - i - 1]))});
    // The jump the loop makes from its last sample back to its first.
    const double salto = std::max(std::abs(a.izq[0] - a.izq[n - 1]), std::abs(a.der[0] - a.der[n - 1]));
    // A ratio, with a floor of 1e-4 so near-silent edges do not inflate it: neighbours stepping
    // 0.02 and a seam step of 0.03 give 1.5.
    return salto / std::max(vecinos, 1e-4);
}

// Hex text, so it compares straight with the manifest's fields.
QByteArray huella(const QByteArray& datos) {
    return QCryptographicHash::hash(datos, QCryptographicHash::Sha256).toHex();
}

QByteArray leer(const QString& ruta) {
    QFile f(ruta);
    // A missing file reads as empty, which manifiesto treats as a failure.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QStringList listaTemas{"titulo", "calles", "bar", "trastienda", "tienda", "soleada", "final"};
// colas turns a name's position here into a brunzo::sonido::Efecto, so this order pairs each name
// with its enum value.
const QStringList listaEfectos{"paso1", "paso2", "pis", "puerta", "cosa", "caja", "victoria"};

} // namespace

class TestSonidoArchivos : public QObject {
    Q_OBJECT

  private slots:
    void temas_data() {
        QTest::addColumn<QString>("tema");
        for (const auto& t : listaTemas)
            QTest::newRow(qPrintable(t)) << t;
    }
    void temas() {
        QFETCH(QString, tema);
        const Audio a = decodificar("musica/" + tema + ".ogg");
        QCOMPARE(a.canales, 2);
        QCOMPARE(a.hz, long(frecuencia));
        QVERIFY(a.size() > frecuencia * 10);
        // Only "final" is not looped, so it gets no wrap-around peak and no seam check.
        const bool bucle = tema != "final";
        const double l = lufs(a), p = picoVerdadero(a, bucle);
        qInfo("%s: %.1f s, %.2f LUFS, %.2f dBTP", qPrintable(tema), a.size() / frecuencia, l, p);
        QVERIFY2(std::abs(l - objetivoLufs) <= 0.5, qPrintable(QString::number(l)));
        QVERIFY2(p <= -1.0, qPrintable(QString::number(p)));
        QVERIFY2(silencioMasLargo(a) <= 0.05, qPrintable(QString::number(silencioMasLargo(a))));
        if (bucle) {
            const double costura = saltoDeCostura(a);
            qInfo("  seam: the step is %.2f of the biggest one next to it", costura);
            QVERIFY2(costura <= 1.5, qPrintable(QString::number(costura)));
        }
    }

    // Effects sit over the music: heard, never much louder than it, never clipped.
    void efectos_data() {
        QTest::addColumn<QString>("efecto");
        for (const auto& e : listaEfectos)
            QTest::newRow(qPrintable(e)) << e;
    }
    void efectos() {
        QFETCH(QString, efecto);
        const Audio a = decodificar("efectos/" + efecto + ".ogg");
        QCOMPARE(a.hz, long(frecuencia));
        // Between 2400 and 240000 samples, 0.05 s to 5 s.
        QVERIFY(a.size() > frecuencia * 0.05 && a.size() < frecuencia * 5);
        const double l = lufs(a), p = picoVerdadero(a, false);
        qInfo("%s: %.2f s, %.2f LUFS, %.2f dBTP", qPrintable(efecto), a.size() / frecuencia, l, p);
        QVERIFY2(l >= objetivoLufs - 10 && l <= objetivoLufs + 4, qPrintable(QString::number(l)));
        QVERIFY2(p <= -1.0, qPrintable(QString::number(p)));
    }

    // Every effect as the game plays it ends in a release: its last 10 ms before silence at
    // least 50 dB under its peak, never a tail cut while it still sounds.
    void colas_data() { efectos_data(); }
    void colas() {
        QFETCH(QString, efecto);
        const int i = int(listaEfectos.indexOf(efecto));
        std::vector<std::int16_t> s = brunzo::sonido::efectoParaTocar(brunzo::sonido::Efecto(i));
        // Exact zeros at the end are the silence after the sound, not its tail.
        while (!s.empty() && s.back() == 0)
            s.pop_back(); // the silence after it
        // 2 * 480 values make the final stretch the test calls the last 10 ms; it needs more than
        // that to measure.
        QVERIFY(s.size() > 2 * 480);
        int pico = 0, cola = 0;
        for (std::int16_t x : s)
            pico = std::max(pico, std::abs(int(x)));
        for (std::size_t k = s.size() - 2 * 480; k < s.size(); ++k)
            cola = std::max(cola, std::abs(int(s[k])));
        // A peak of 16000 and a tail of 40 give about 52 dB, which passes.
        const double bajo = db(pico) - db(cola);
        qInfo("%s: the last 10 ms %.1f dB under its peak", qPrintable(efecto), bajo);
        QVERIFY2(bajo >= 50, qPrintable(QString::number(bajo)));

        // And the file itself dies away: the release the game adds only hides a cut tail.
        const Audio a = decodificar("efectos/" + efecto + ".ogg");
        auto nivel = [&](size_t i) { return std::max(std::abs(a.izq[i]), std::abs(a.der[i])); };
        size_t fin = a.size();
        // Trims everything under one 16-bit step, 1/32768, as the decoder's silence.
        while (fin > 0 && nivel(fin - 1) < 1.0f / 32768)
            --fin; // the silence after it, as the codec gives it back
        QVERIFY(fin > 480);
        float picoArchivo = 0, colaArchivo = 0;
        for (size_t i = 0; i < fin; ++i)
            picoArchivo = std::max(picoArchivo, nivel(i));
        // fin > 480 holds here, so fin - 480 never wraps.
        for (size_t i = fin - 480; i < fin; ++i)
            colaArchivo = std::max(colaArchivo, nivel(i));
        const double bajoArchivo = db(picoArchivo) - db(colaArchivo);
        qInfo("%s: the file's last 10 ms %.1f dB under its peak", qPrintable(efecto), bajoArchivo);
        QVERIFY2(bajoArchivo >= 50, qPrintable(QString::number(bajoArchivo)));
    }

    // What the game embeds is what tools/sonido.py rendered from the sources as they are.
    void manifiesto() {
        // The sources' root, a path fixed by the build.
        const QString raiz = BRUNZO_SONIDO_FUENTES;
        // Each line that is not blank or a # comment holds, split on spaces: the hash of the
        // sources, the hash of the output, the output's path, then one or more source paths.
        const auto lineas = leer(raiz + "/manifiesto.txt").split('\n');
        QStringList enManifiesto;
        qint64 total = 0;
        for (const QByteArray& linea : lineas) {
            if (linea.isEmpty() || linea.startsWith('#'))
                continue;
            const auto campos = linea.split(' ');
            QVERIFY(campos.size() >= 4);
            const QString salida = QString::fromUtf8(campos[2]);
            QByteArray fuentes;
            // Sources are joined in the listed order before hashing, so reordering them changes
            // the hash.
            for (qsizetype i = 3; i < campos.size(); ++i) {
                const QByteArray f = leer(raiz + "/" + QString::fromUtf8(campos[i]));
                QVERIFY2(!f.isEmpty(), campos[i].constData());
                fuentes += f;
            }
            QVERIFY2(huella(fuentes) == campos[0],
                     qPrintable(salida + ": a source changed; render again with "
                                         "/usr/bin/python3 tools/sonido.py"));
            // A path the game does not embed gives empty bytes and so a wrong hash.
            const QByteArray datos = embebido(salida);
            QVERIFY2(huella(datos) == campos[1],
                     qPrintable(salida + ": not the file the tool rendered"));
            total += datos.size();
            enManifiesto << salida;
        }
        QStringList embebidos;
        for (const brunzo::sonido::Archivo& a : brunzo::sonido::archivos())
            embebidos << QString::fromUtf8(a.ruta.data(), qsizetype(a.ruta.size()));
        // And every file rendered is one the game builds in.
        QStringList enDisco;
        QDirIterator it(raiz, {"*.ogg"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            enDisco << it.next().mid(raiz.size() + 1);
        // Sorted so only the set matters; a duplicate still makes the lists differ.
        enManifiesto.sort();
        embebidos.sort();
        enDisco.sort();
        QCOMPARE(embebidos, enManifiesto);
        QCOMPARE(enDisco, enManifiesto);
        qInfo("all sound together: %.2f MB", total / 1e6);
        // All embedded sound together must stay within 8,000,000 bytes.
        QVERIFY(total <= 8'000'000);
    }
};

// A test main without a GUI application, as no window is needed.
QTEST_GUILESS_MAIN(TestSonidoArchivos)
#include "test_sonido_archivos.moc"
