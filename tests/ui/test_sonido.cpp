// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The sound unit: what it asks of its player (with a fake one that writes it down), what the
// windows and the sound keys ask of it, and the real player through SDL, with a dummy device and
// with none at all, in a child process whose stderr is read.
#include "Ventanas.h"

#include "frase/Zonas.h"
#include "guion/Escenas.h"
#include "ventanas/marco/Escala.h"
#include "sonido/Sonido.h"
#include "ventanas/acceso/Avisos.h"
#include "ventanas/YasTa.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QTemporaryDir>
#include <QScopeGuard>
#include <QTest>
#include <QThread>

#include <cmath>
#include <functional>

using namespace brunzo;
using namespace prueba;

namespace {

const char* nombre(Tema t) {
    switch (t) {
    case Tema::Ninguno: return "ninguno";
    case Tema::Titulo: return "titulo";
    case Tema::Calles: return "calles";
    case Tema::Bar: return "bar";
    case Tema::Trastienda: return "trastienda";
    case Tema::Tienda: return "tienda";
    case Tema::Soleada: return "soleada";
    case Tema::Final: return "final";
    }
    return "?";
}

class Apuntador : public Reproductor {
  public:
    explicit Apuntador(QStringList& registro) : registro_(registro) {}
    void empezar() override { registro_ << "empezar"; }
    void tema(Tema t, int ms) override {
        registro_ << QStringLiteral("tema %1 %2").arg(nombre(t)).arg(ms);
    }
    void efecto(Efecto e) override { registro_ << QStringLiteral("efecto %1").arg(int(e)); }
    void ganancia(float g, int ms) override {
        registro_ << QStringLiteral("ganancia %1 %2").arg(double(g), 0, 'f', 2).arg(ms);
    }

  private:
    QStringList& registro_;
};

using Pasos = std::function<void(Sonido&)>;

// A sound over the fake player, handed to the windows as the program hands its own.
struct Con {
    QStringList registro;
    Sonido sonido{std::make_unique<Apuntador>(registro)};

    Ajustes ajustes() {
        Ajustes a = prueba::ajustes;
        a.sonido = &sonido;
        return a;
    }
    // A game window alone on screen, as prueba::abrirJuego opens it, with this sound.
    Juego* abrir(const std::optional<Estado>& desde = std::nullopt) {
        salida::reiniciar();
        auto* juego = new Juego(nullptr, pintados(), ajustes(), desde);
        (new Programa(ajustes()))->setParent(juego); // its keys, with this sound
        juego->show();
        if (!QTest::qWaitForWindowActive(juego))
            qWarning("the game window never came on screen");
        return juego;
    }
    // What was asked of the music, the device and the effects, without the gain.
    QStringList temas() const {
        QStringList r;
        for (const QString& l : registro)
            if (!l.startsWith("ganancia") && !l.startsWith("efecto 0") && !l.startsWith("efecto 1"))
                r << l;
        return r;
    }
};

// A press on the hotspot `nombre` of the scene on show, where no character stands over it.
void pulsarZona(Juego* juego, std::string_view nombre) {
    const auto zonas = zonasEscena(juego->partida().estado().pantalla);
    QWidget* escena = hijo(juego, "Image1");
    for (const Zona& z : zonas) {
        if (z.nombre != nombre)
            continue;
        for (float y = z.y1; y <= z.y2; y += TwipsPorPixel * 4)
            for (float x = z.x1; x <= z.x2; x += TwipsPorPixel * 4) {
                const QPoint p =
                    enVentana(escena, QPoint(int(x) / TwipsPorPixel, int(y) / TwipsPorPixel));
                if (zonaEn(zonas, x, y) == &z && juego->childAt(p) == escena) {
                    clic(juego, p);
                    return;
                }
            }
    }
    QFAIL("no such hotspot in sight");
}

// The real player in this very program started again as a child: `--hijo DRIVER`.
int reproducirEnHijo(const char* driver) {
    if (qstrcmp(driver, "alsa-sin-tarjeta") == 0) {
        // ALSA with no card at all, the same on every machine: a configuration with no devices.
        qputenv("ALSA_CONFIG_PATH", "/dev/null");
        driver = "alsa";
    }
    if (qstrcmp(driver, "predeterminado") == 0)
        qunsetenv("SDL_AUDIODRIVER");
    else
        qputenv("SDL_AUDIODRIVER", driver);
    QElapsedTimer reloj;
    reloj.start();
    {
        Sonido s(reproductorDelSistema());
        s.empezar();
        s.tema(Tema::Calles);
        for (int i = 0; i < 8; ++i) {
            s.efecto(i % 2 ? Efecto::Paso1 : Efecto::Paso2);
            QThread::msleep(40);
        }
        s.tema(Tema::Bar); // a crossfade
        s.efecto(Efecto::Caja);
        QThread::msleep(150);
        s.silenciar(true); // closes the device
        QThread::msleep(50);
        s.silenciar(false);
        s.tema(Tema::Final);
        s.masBajo();
        QThread::msleep(150);
    }
    // No call may have waited for the device: the sleeps above are the whole time.
    return reloj.elapsed() < 3000 ? 0 : 3;
}

} // namespace

class TestSonido : public QObject {
    Q_OBJECT

  private slots:
    void loQuePide_data() {
        QTest::addColumn<Pasos>("pasos");
        QTest::addColumn<QStringList>("esperado");
        const QString inicial = "ganancia 0.50 0";
        QTest::newRow("nada se abre antes de empezar")
            << Pasos([](Sonido& s) { s.tema(Tema::Titulo); })
            << QStringList{inicial, "tema titulo 500"};
        QTest::newRow("empezar una vez") << Pasos([](Sonido& s) {
            s.empezar();
            s.empezar();
        }) << QStringList{inicial, "empezar"};
        QTest::newRow("el mismo tema no vuelve a empezar") << Pasos([](Sonido& s) {
            s.tema(Tema::Calles);
            s.tema(Tema::Calles);
            s.tema(Tema::Bar);
            s.tema(Tema::Calles);
            s.tema(Tema::Calles);
        }) << QStringList{inicial, "tema calles 500", "tema bar 500", "tema calles 500"};
        QTest::newRow("callar: sin efectos, el tema sigue contando") << Pasos([](Sonido& s) {
            s.silenciar(true);
            s.silenciar(true);
            s.efecto(Efecto::Puerta);
            s.tema(Tema::Tienda);
            s.silenciar(false);
            s.efecto(Efecto::Caja);
        }) << QStringList{inicial, "ganancia 0.00 250", "tema tienda 500", "ganancia 0.50 250",
                          "efecto 5"};
        QTest::newRow("volumen a pasos, sin salir de 0 a 100") << Pasos([](Sonido& s) {
            s.masAlto();
            s.masAlto();
            s.masAlto();
            s.volumen(10);
            s.masBajo();
            s.masBajo();
            s.efecto(Efecto::Paso1);
            s.masAlto();
            s.efecto(Efecto::Paso1);
        }) << QStringList{inicial,           "ganancia 0.71 60", "ganancia 1.00 60",
                          "ganancia 0.04 60", "ganancia 0.00 60", "ganancia 0.04 60",
                          "efecto 0"};
        QTest::newRow("volumen mientras calla: sigue callado") << Pasos([](Sonido& s) {
            s.silenciar(true);
            s.masAlto();
            s.silenciar(false);
        }) << QStringList{inicial, "ganancia 0.00 250", "ganancia 0.00 60", "ganancia 0.71 250"};
        QTest::newRow("el final y luego nada") << Pasos([](Sonido& s) {
            s.tema(Tema::Final);
            s.efecto(Efecto::Victoria);
            s.tema(Tema::Ninguno);
        }) << QStringList{inicial, "tema final 500", "efecto 6", "tema ninguno 500"};
    }
    void loQuePide() {
        QFETCH(Pasos, pasos);
        QFETCH(QStringList, esperado);
        QStringList registro;
        Sonido s(std::make_unique<Apuntador>(registro));
        pasos(s);
        QCOMPARE(registro, esperado);
    }

    // Every step of the volume is as big as the others, in decibels; 0 is silence, 100 full.
    void volumenEnDecibelios_data() {
        QTest::addColumn<int>("volumen");
        for (int v = 10; v < 100; v += Sonido::pasoVolumen)
            QTest::newRow(qPrintable(QString::number(v))) << v;
    }
    void volumenEnDecibelios() {
        QFETCH(int, volumen);
        const double paso = 20 * std::log10(double(Sonido::ganancia(volumen + Sonido::pasoVolumen)) /
                                            double(Sonido::ganancia(volumen)));
        QVERIFY2(std::abs(paso - Sonido::decibeliosPorPaso) < 0.01, qPrintable(QString::number(paso)));
        QCOMPARE(Sonido::ganancia(0), 0.0f);
        QCOMPARE(Sonido::ganancia(100), 1.0f);
    }

    void estado() {
        QStringList registro;
        Sonido s(std::make_unique<Apuntador>(registro));
        QCOMPARE(s.volumen(), Sonido::volumenInicial);
        s.volumen(250);
        QCOMPARE(s.volumen(), 100);
        s.volumen(-3);
        QCOMPARE(s.volumen(), 0);
        QVERIFY(!s.silenciado());
        s.silenciar(true);
        QVERIFY(s.silenciado());
        s.tema(Tema::Soleada);
        QCOMPARE(s.tema(), Tema::Soleada);
    }

    // The windows ask for the music of what shows: the title's, the streets' for scenes 1 to 4
    // without starting again between them, the end's; zoom and full screen ask nothing. The
    // device opens only once the title window is on screen.
    void temasDeLasVentanas() {
        Con c;
        salida::reiniciar();
        Programa programa(c.ajustes(), pintados());
        Primero* primero = programa.arrancar();
        QVERIFY(!c.registro.contains("empezar"));
        QVERIFY(QTest::qWaitForWindowExposed(primero));
        QTRY_VERIFY(c.registro.contains("empezar"));
        QCOMPARE(c.temas(), (QStringList{"tema titulo 500", "empezar"}));

        Juego* juego = jugar(programa);
        QVERIFY(juego);
        // Into the alley and back: the same theme, not started again.
        for (const char* donde : {"Callejon", "Ciudad"}) {
            clic(hijo(juego, "abrir"));
            pulsarZona(juego, donde);
        }
        QCOMPARE(juego->partida().estado().pantalla, 1);
        // Zoom in and out, full screen on and off.
        QTest::keyClick(juego->windowHandle(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(escala::factor(), 1.25);
        QTest::keyClick(juego->windowHandle(), Qt::Key_0, Qt::ControlModifier);
        juego->setPantallaCompleta(true);
        QTRY_VERIFY(juego->isFullScreen());
        juego->setPantallaCompleta(false);
        QTRY_VERIFY(!juego->isFullScreen());
        // Back to the title, and to the game again.
        clic(hijo(juego, "Command6"));
        QTRY_VERIFY(primero->isVisible());
        QVERIFY(jugar(programa));
        QCOMPARE(c.temas(), (QStringList{"tema titulo 500", "empezar", "tema calles 500",
                                         "tema titulo 500", "tema calles 500"}));
        QVERIFY(!c.registro.join(' ').contains("efecto 3")); // no door on the streets
    }

    // Each scene's music as the game reaches it, with the door on the way in and out.
    void temasDeLasEscenas_data() {
        QTest::addColumn<int>("desde");
        QTest::addColumn<QString>("zona");
        QTest::addColumn<QStringList>("esperado");
        QTest::newRow("into the bar")
            << 3 << "Bar" << QStringList{"tema calles 500", "efecto 3", "tema bar 500"};
        QTest::newRow("out of the bar")
            << 5 << "Puerta" << QStringList{"tema bar 500", "efecto 3", "tema calles 500"};
        QTest::newRow("into the shop")
            << 4 << "Tienda" << QStringList{"tema calles 500", "efecto 3", "tema tienda 500"};
        QTest::newRow("out of the back room's window: no door")
            << 6 << "Ventana" << QStringList{"tema trastienda 500", "tema calles 500"};
        QTest::newRow("to the sunny street")
            << 4 << "Calle" << QStringList{"tema calles 500", "tema soleada 500"};
    }
    void temasDeLasEscenas() {
        QFETCH(int, desde);
        QFETCH(QString, zona);
        QFETCH(QStringList, esperado);
        Con c;
        Estado e = enEscena(desde);
        e.porteroDejaPasar = Verdadero;
        std::unique_ptr<Juego> juego(c.abrir(e));
        clic(hijo(juego.get(), "abrir"));
        pulsarZona(juego.get(), zona.toStdString());
        QCOMPARE(c.temas(), esperado);
    }

    // A walk played with the mouse: a foot on each new frame, none once he stands.
    void pasosDeUnPaseo() {
        Con c;
        std::unique_ptr<Juego> juego(c.abrir());
        c.registro.clear();
        clic(juego.get(), enVentana(hijo(juego.get(), "Image1"),
                                    QPoint(7000 / TwipsPorPixel, 3000 / TwipsPorPixel)));
        juego->avanzarReloj(2000);
        QCOMPARE(c.registro, (QStringList{"efecto 1", "efecto 0", "efecto 1"}));
        juego->avanzarReloj(5000);
        QCOMPARE(c.registro.size(), 3);
    }

    // The win: its sting, and the end window's music.
    void elFinal() {
        Con c;
        Estado e = enEscena(7, {"5 Centimos", "20 Euros", "10 Euros"});
        e.ventas = 2;
        std::unique_ptr<Juego> juego(c.abrir(e));
        clic(hijo(juego.get(), "hablar"));
        clic(hijo(juego.get(), "Tendero"));
        QVERIFY(juego->yasta() && juego->yasta()->isVisible());
        QCOMPARE(c.temas(), (QStringList{"tema tienda 500", "efecto 6", "tema final 500"}));
    }

    // S, '+' and '-' in each of the three windows, on the main row and the keypad; Ctrl with them
    // is the zoom's. A screen reader hears the sound go off and on.
    void teclas() {
        Con c;
        auto probar = [&c](QWidget* ventana) {
            QVERIFY(QTest::qWaitForWindowActive(ventana));
            if (auto* juego = qobject_cast<Juego*>(ventana))
                QVERIFY(haLlegado(juego)); // its own first notice, before the keys' ones
            const QByteArray nombre = ventana->objectName().toLatin1();
            QWindow* w = ventana->windowHandle();
            c.sonido.volumen(50);
            QTest::keyClick(w, Qt::Key_S);
            QVERIFY2(c.sonido.silenciado(), nombre);
            QCOMPARE(Avisos::de(ventana)->dichos().last(), QStringLiteral("Sonido apagado"));
            QTest::keyClick(w, Qt::Key_S, Qt::ShiftModifier);
            QVERIFY2(!c.sonido.silenciado(), nombre);
            QCOMPARE(Avisos::de(ventana)->dichos().last(), QStringLiteral("Sonido encendido"));
            QTest::keyClick(w, Qt::Key_Plus);
            QCOMPARE(c.sonido.volumen(), 60);
            // The level shows for a moment over the window, and is told.
            const auto* nivel = ventana->findChild<QLabel*>(QStringLiteral("nivel"));
            QVERIFY2(nivel && nivel->isVisible(), nombre);
            QCOMPARE(nivel->text(), QStringLiteral("Volumen: 60"));
            QCOMPARE(Avisos::de(ventana)->dichos().last(), QStringLiteral("Volumen: 60"));
            QTest::keyClick(w, Qt::Key_Plus, Qt::KeypadModifier);
            QCOMPARE(c.sonido.volumen(), 70);
            QTest::keyClick(w, Qt::Key_Minus);
            QTest::keyClick(w, Qt::Key_Minus, Qt::KeypadModifier);
            QTest::keyClick(w, Qt::Key_Minus, Qt::KeypadModifier);
            QCOMPARE(c.sonido.volumen(), 40);
            // Ctrl is the zoom's, and leaves the sound alone.
            QTest::keyClick(w, Qt::Key_Plus, Qt::ControlModifier);
            QTest::keyClick(w, Qt::Key_S, Qt::ControlModifier);
            QCOMPARE(c.sonido.volumen(), 40);
            QVERIFY(!c.sonido.silenciado());
            QTest::keyClick(w, Qt::Key_0, Qt::ControlModifier);
            QCOMPARE(escala::factor(), 1.0);
        };

        const std::unique_ptr<Programa> programa = arrancar(c.ajustes());
        probar(programa->primero());
        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        probar(juego);
        // The letters of the game stay its own: M still chooses "Mirar".
        QTest::keyClick(juego->windowHandle(), Qt::Key_M);
        QCOMPARE(QString::fromStdString(juego->partida().acciones()), QStringLiteral("Mirar "));

        Estado e = enEscena(7, {"5 Centimos", "20 Euros", "10 Euros"});
        e.ventas = 2;
        std::unique_ptr<Juego> fin(c.abrir(e));
        clic(hijo(fin.get(), "hablar"));
        clic(hijo(fin.get(), "Tendero"));
        QVERIFY(fin->yasta());
        probar(fin->yasta());
    }

    // The real library. A dummy device plays (and hears) everything in silence; a driver that is
    // not there is a machine with no sound at all: silent, one line on stderr, no wait.
    void reproductorReal_data() {
        QTest::addColumn<QString>("driver");
        QTest::addColumn<int>("lineas");
        QTest::newRow("dispositivo de mentira") << "dummy" << 0;
        QTest::newRow("sin controlador") << "ninguno" << 1;
        QTest::newRow("alsa sin tarjeta") << "alsa-sin-tarjeta" << 1;
    }
    void reproductorReal() {
        QFETCH(QString, driver);
        QFETCH(int, lineas);
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {"--hijo", driver});
        QVERIFY(p.waitForFinished(60000));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QCOMPARE(p.exitStatus(), QProcess::NormalExit);
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(err.count('\n'), lineas);
        if (lineas)
            QVERIFY2(err.startsWith("brunzo: sin sonido"), qPrintable(err));
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], "--hijo") == 0) {
        QCoreApplication app(argc, argv);
        return reproducirEnHijo(argv[2]);
    }
    // Room for a zoom step of the game window.
    QTemporaryDir dir;
    const QString config = dir.filePath(QStringLiteral("pantalla.json"));
    QFile f(config);
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    f.write(R"({"screens": [{"name": "grande", "x": 0, "y": 0, "width": 1920, "height": 1200}]})");
    f.close();
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toLocal8Bit());
    QApplication app(argc, argv);
    TestSonido t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_sonido.moc"
