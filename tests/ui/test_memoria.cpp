// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Pictures without memory: one that does not fit at the asked pixel ratio is made at a lower
// one, down to 1x; one that does not fit at all leaves its place plain, says so in one line,
// and the windows open and the game goes on.
#include "Ventanas.h"

#include "ventanas/arte/Cuadros.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/marco/Estilo.h"
#include "ventanas/Primero.h"
#include "ventanas/marco/Salida.h"

#include <QLabel>
#include <QListWidget>

#include <atomic>
#include <mutex>

using namespace brunzo;
using namespace prueba;

namespace {

// The biggest picture, in device pixels, that the machine can still give; 0 refuses every one.
std::atomic<qint64> limite{0};

QImage conLimite(QSize fisico, QImage::Format formato) {
    if (qint64(fisico.width()) * fisico.height() > limite)
        return {};
    return QImage(fisico, formato);
}

// What the process may still take, as the pretended limit says.
std::atomic<qint64> queda{0};
std::int64_t conQueda() { return queda; }

std::mutex mutexAvisos;
QStringList avisos;

void guardarAviso(QtMsgType, const QMessageLogContext&, const QString& texto) {
    std::lock_guard<std::mutex> l(mutexAvisos);
    avisos << texto;
}

// The lines about pictures printed while it lives; pictures are painted on any thread.
struct OidoAvisos {
    QtMessageHandler anterior;
    OidoAvisos() : anterior(qInstallMessageHandler(guardarAviso)) {
        std::lock_guard<std::mutex> l(mutexAvisos);
        avisos.clear();
    }
    ~OidoAvisos() { qInstallMessageHandler(anterior); }
    int sobreDibujos() {
        std::lock_guard<std::mutex> l(mutexAvisos);
        return static_cast<int>(avisos.filter(QStringLiteral("no cabe en la memoria")).size());
    }
};

qint64 pixeles(QSize s, qreal dpr) {
    return qint64(std::ceil(s.width() * dpr)) * qint64(std::ceil(s.height() * dpr));
}

} // namespace

class TestMemoria : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() {
        usarMemoria(nullptr);
        usarQueda(nullptr);
    }

    // Qt is never asked for a picture the process may not take: under a limit close to the
    // process's size the picture comes at the ratio whose painting fits, or plain with one line,
    // and memory is never tried and found missing.
    void antesDePedir_data() {
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qint64>("mib");
        QTest::addColumn<qreal>("sale"); // 0: plain
        QTest::newRow("de sobra") << 2.0 << qint64(4096) << 2.0;
        QTest::newRow("cabe a 1x") << 2.0 << qint64(50) << 1.0;
        QTest::newRow("cabe a 2x de 4x") << 4.0 << qint64(62) << 2.0;
        QTest::newRow("no cabe") << 2.0 << qint64(20) << 0.0;
    }
    void antesDePedir() {
        QFETCH(qreal, dpr);
        QFETCH(qint64, mib);
        QFETCH(qreal, sale);
        queda = mib << 20;
        usarQueda(conQueda);
        limite = 0; // any picture actually asked for would fail
        usarMemoria([](QSize fisico, QImage::Format formato) {
            // What the check let through must fit in what was said to be left.
            if (qint64(fisico.width()) * fisico.height() * 4 > queda)
                return QImage();
            return QImage(fisico, formato);
        });
        OidoAvisos oido;
        const QImage im = pintarDibujo(Dibujo::Uno, dpr, QSize(605, 277));
        if (sale == 0) {
            QVERIFY(im.isNull());
            QCOMPARE(oido.sobreDibujos(), 1);
        } else {
            QVERIFY(!im.isNull());
            QCOMPARE(im.devicePixelRatio(), sale);
            QCOMPARE(oido.sobreDibujos(), 0);
        }
    }

    // The memory allows pictures up to `cabe` x the logical size: the picture comes at the
    // highest pixel ratio on the way down that fits, and is the very picture made at that ratio.
    void menorEscala_data() {
        QTest::addColumn<int>("dibujo");
        QTest::addColumn<QSize>("tamano");
        QTest::addColumn<qreal>("dpr");
        QTest::addColumn<qreal>("cabe");
        QTest::addColumn<qreal>("sale");
        const QSize escena(605, 277);
        QTest::newRow("escena a 4x, cabe 3x") << int(Dibujo::Uno) << escena << 4.0 << 3.0 << 2.0;
        QTest::newRow("escena a 2x, cabe 1x") << int(Dibujo::Cinco) << escena << 2.0 << 1.0 << 1.0;
        QTest::newRow("escena a 30x, cabe 8x") << int(Dibujo::Ocho) << escena << 30.0 << 8.0 << 7.0;
        QTest::newRow("escena a 1.5x, cabe 1.2x")
            << int(Dibujo::Dos) << escena << 1.5 << 1.2 << 1.0;
        QTest::newRow("tela a 3x, cabe 1x") << int(Dibujo::Tela) << QSize() << 3.0 << 1.0 << 1.0;
        QTest::newRow("figura espejada a 2x, cabe 1.5x")
            << int(Dibujo::Prota3) << QSize() << 2.0 << 1.5 << 1.0;
        QTest::newRow("figura a 2x, cabe") << int(Dibujo::Negro) << QSize() << 2.0 << 2.0 << 2.0;
    }
    void menorEscala() {
        QFETCH(int, dibujo);
        QFETCH(QSize, tamano);
        QFETCH(qreal, dpr);
        QFETCH(qreal, cabe);
        QFETCH(qreal, sale);
        const auto d = static_cast<Dibujo>(dibujo);
        const QSize logico = tamano.isEmpty() ? tamanoNatural(d) : tamano;
        limite = pixeles(logico, cabe);
        usarMemoria(conLimite);
        OidoAvisos oido;
        const QImage im = pintarDibujo(d, dpr, tamano);
        usarMemoria(nullptr);
        QVERIFY(!im.isNull());
        QCOMPARE(im.devicePixelRatio(), sale);
        QCOMPARE(im.deviceIndependentSize().toSize(), logico);
        QCOMPARE(im, pintarDibujo(d, sale, tamano));
        QCOMPARE(oido.sobreDibujos(), 0);
    }

    // Above 1x a picture must leave room for the frame of the window that shows it.
    void dejaSitioParaLaVentana() {
        const QSize marco(767 * 2, 509 * 2);
        limite = pixeles(marco, 1.2);
        usarMemoria(conLimite);
        QCOMPARE(pintarDibujo(Dibujo::Uno, 2, QSize(605, 277)).devicePixelRatio(), 2.0);
        limite = pixeles(marco, 1.0);
        QCOMPARE(pintarDibujo(Dibujo::Uno, 2, QSize(605, 277), 1, marco).devicePixelRatio(), 1.0);
    }

    // Not even 1x fits: nothing, and one line for each picture.
    void nada_data() {
        QTest::addColumn<int>("dibujo");
        QTest::newRow("escena") << int(Dibujo::Siete);
        QTest::newRow("tela") << int(Dibujo::Tela);
        QTest::newRow("figura espejada") << int(Dibujo::Prota4);
        QTest::newRow("sin fuente") << int(Dibujo::Ninguno);
    }
    void nada() {
        QFETCH(int, dibujo);
        const auto d = static_cast<Dibujo>(dibujo);
        limite = 0;
        usarMemoria(conLimite);
        OidoAvisos oido;
        QVERIFY(pintarDibujo(d, 2).isNull());
        QVERIFY(hacerDibujo(d, 1).isNull());
        QCOMPARE(oido.sobreDibujos(), d == Dibujo::Ninguno ? 0 : 2);
    }

    // No picture at all can be had: the windows open on their plain colours and the game goes
    // on, with one line for each picture that is missing.
    void ventanasSinDibujos() {
        limite = 0;
        usarMemoria(conLimite);
        OidoAvisos oido;
        // The program's own way, painting ahead here: the shared pictures were painted with
        // memory to spare.
        const std::unique_ptr<Programa> programa = arrancar(ajustes, nullptr);
        Primero* primero = programa->primero();
        QVERIFY(QTest::qWaitForWindowExposed(primero));
        const QImage titulo = primero->grab().toImage();
        QWidget* portada = hijo(primero, "Image1");
        QCOMPARE(QColor(titulo.pixel(portada->geometry().center())), estilo::caraBoton);

        Juego* juego = jugar(*programa);
        QVERIFY(juego);
        for (const PedidoDibujo& p : Cuadros::pedidos())
            QVERIFY(juego->pixmap(p.dibujo).isNull());
        QVERIFY(oido.sobreDibujos() >= int(Cuadros::pedidos().size()));
        const QImage vista = juego->grab().toImage();
        QCOMPARE(QColor(vista.pixel(3, 3)), estilo::textoBoton);
        QCOMPARE(QColor(vista.pixel(hijo(juego, "Image1")->geometry().center())),
                 estilo::textoBoton);

        clic(hijo(juego, "Mirar"));
        clic(juego, entrada(hijo<QListWidget>(juego, "objetos"), 0));
        QCOMPARE(hijo<QLabel>(juego, "acciones")->text(), QStringLiteral("Mirar 5 Centimos"));
        clic(juego, enVentana(hijo(juego, "Image1"), {300, 60}));
        juego->avanzarReloj(2000);
        QVERIFY(juego->partida().estado().prota.left < 6080);
        clic(hijo(juego, "Command6"));
        QCOMPARE(jugar(*programa), juego);
    }
};

QTEST_MAIN(TestMemoria)
#include "test_memoria.moc"
