// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The sound unit: what it asks of its player (with a fake one that writes it down), and the real
// player through SDL, with a dummy device and with none at all, in a child process whose stderr
// is read.
#include "ventanas/Sonido.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>
#include <QThread>

#include <functional>

using namespace brunzo;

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

class Falso : public Reproductor {
  public:
    explicit Falso(QStringList& registro) : registro_(registro) {}
    void empezar() override { registro_ << "empezar"; }
    void tema(Tema t, int ms) override {
        registro_ << QStringLiteral("tema %1 %2").arg(nombre(t)).arg(ms);
    }
    void efecto(Efecto e) override { registro_ << QStringLiteral("efecto %1").arg(int(e)); }
    void ganancia(float g) override {
        registro_ << QStringLiteral("ganancia %1").arg(double(g), 0, 'f', 2);
    }

  private:
    QStringList& registro_;
};

using Pasos = std::function<void(Sonido&)>;

// The real player in this very program started again as a child: `--hijo DRIVER`.
int hijo(const char* driver) {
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
        const QString inicial = "ganancia 0.64";
        QTest::newRow("nada se abre antes de empezar")
            << Pasos([](Sonido& s) { s.tema(Tema::Titulo); })
            << QStringList{inicial, "tema titulo 500"};
        QTest::newRow("empezar una vez")
            << Pasos([](Sonido& s) {
                   s.empezar();
                   s.empezar();
               })
            << QStringList{inicial, "empezar"};
        QTest::newRow("el mismo tema no vuelve a empezar")
            << Pasos([](Sonido& s) {
                   s.tema(Tema::Calles);
                   s.tema(Tema::Calles);
                   s.tema(Tema::Bar);
                   s.tema(Tema::Calles);
                   s.tema(Tema::Calles);
               })
            << QStringList{inicial, "tema calles 500", "tema bar 500", "tema calles 500"};
        QTest::newRow("callar: sin efectos, el tema sigue contando")
            << Pasos([](Sonido& s) {
                   s.silenciar(true);
                   s.silenciar(true);
                   s.efecto(Efecto::Puerta);
                   s.tema(Tema::Tienda);
                   s.silenciar(false);
                   s.efecto(Efecto::Caja);
               })
            << QStringList{inicial, "ganancia 0.00", "tema tienda 500", inicial, "efecto 5"};
        QTest::newRow("volumen a pasos, sin salir de 0 a 100")
            << Pasos([](Sonido& s) {
                   s.masAlto();
                   s.masAlto();
                   s.masAlto();
                   s.volumen(10);
                   s.masBajo();
                   s.masBajo();
                   s.efecto(Efecto::Paso1);
                   s.masAlto();
                   s.efecto(Efecto::Paso1);
               })
            << QStringList{inicial,          "ganancia 0.81", "ganancia 1.00", "ganancia 0.01",
                           "ganancia 0.00",  "ganancia 0.01", "efecto 0"};
        QTest::newRow("volumen mientras calla: sigue callado")
            << Pasos([](Sonido& s) {
                   s.silenciar(true);
                   s.masAlto();
                   s.silenciar(false);
               })
            << QStringList{inicial, "ganancia 0.00", "ganancia 0.00", "ganancia 0.81"};
        QTest::newRow("el final y luego nada")
            << Pasos([](Sonido& s) {
                   s.tema(Tema::Final);
                   s.efecto(Efecto::Victoria);
                   s.tema(Tema::Ninguno);
               })
            << QStringList{inicial, "tema final 500", "efecto 6", "tema ninguno 500"};
    }
    void loQuePide() {
        QFETCH(Pasos, pasos);
        QFETCH(QStringList, esperado);
        QStringList registro;
        Sonido s(std::make_unique<Falso>(registro));
        pasos(s);
        QCOMPARE(registro, esperado);
    }

    void estado() {
        QStringList registro;
        Sonido s(std::make_unique<Falso>(registro));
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
        return hijo(argv[2]);
    }
    QCoreApplication app(argc, argv);
    TestSonido t;
    return QTest::qExec(&t, argc, argv);
}

#include "test_sonido.moc"
