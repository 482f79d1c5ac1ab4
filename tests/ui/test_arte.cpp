// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The pictures: sizes, transparent sprite borders, named things inside their hotspots, and
// sources that QtSvg draws without complaint.
#include "estado/Dibujo.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Personajes.h"
#include "ventanas/arte/Cuadros.h"
#include "ventanas/arte/Dibujos.h"
#include "ventanas/arte/Luces.h"
#include "ventanas/marco/Disposicion.h"
#include "ventanas/marco/Estilo.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QSvgRenderer>
#include <QtTest>

#include <cmath>
#include <vector>

using namespace brunzo;

namespace {

QStringList avisos;

void guardarAviso(QtMsgType, const QMessageLogContext&, const QString& texto) { avisos << texto; }

// Collects every Qt message printed while it lives.
struct OidoAvisos {
    QtMessageHandler anterior;
    OidoAvisos() : anterior(qInstallMessageHandler(guardarAviso)) { avisos.clear(); }
    ~OidoAvisos() { qInstallMessageHandler(anterior); }
};

QString rutaEscena(int pantalla) {
    const std::string_view f = fichaDibujo(fondoDeEscena(pantalla)).fuente;
    return QStringLiteral(":/assets/") + QLatin1String(f.data(), static_cast<qsizetype>(f.size()));
}

QImage pintar(const QByteArray& svg, qreal dpr) {
    QSvgRenderer r(svg);
    QImage im(QSize(601, 273) * dpr, QImage::Format_ARGB32);
    im.fill(Qt::transparent);
    QPainter g(&im);
    r.render(&g);
    return im;
}

// The box of pixels that differ between two pictures of the same size; empty when none does.
QRect cambios(const QImage& a, const QImage& b) {
    int x1 = a.width(), y1 = a.height(), x2 = -1, y2 = -1;
    for (int y = 0; y < a.height(); ++y) {
        const auto* fa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* fb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (fa[x] != fb[x]) {
                x1 = std::min(x1, x);
                x2 = std::max(x2, x);
                y1 = std::min(y1, y);
                y2 = std::max(y2, y);
            }
        }
    }
    return x2 < 0 ? QRect() : QRect(QPoint(x1, y1), QPoint(x2, y2));
}

// The hotspot's rectangle in device pixels of the 601 x 273 picture: twips / 15, scaled from
// the 605 x 277 scene area, widened to whole pixels.
QRect rectanguloEnDibujo(const Zona& z, qreal dpr) {
    const qreal sx = dpr * 601.0 / 605.0 / TwipsPorPixel;
    const qreal sy = dpr * 273.0 / 277.0 / TwipsPorPixel;
    const int x1 = static_cast<int>(std::floor(z.x1 * sx));
    const int y1 = static_cast<int>(std::floor(z.y1 * sy));
    const int x2 = static_cast<int>(std::ceil(z.x2 * sx)) - 1;
    const int y2 = static_cast<int>(std::ceil(z.y2 * sy)) - 1;
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

QString idDe(std::string_view nombre) {
    QString id = QString::fromLatin1(nombre.data(), static_cast<qsizetype>(nombre.size()));
    return id.remove(QLatin1Char(' ')).toLower();
}

QDomElement buscarId(const QDomElement& raiz, const QString& id) {
    if (raiz.attribute(QStringLiteral("id")) == id)
        return raiz;
    for (QDomElement e = raiz.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        const QDomElement hallado = buscarId(e, id);
        if (!hallado.isNull())
            return hallado;
    }
    return {};
}

// Every picture but "none".
std::vector<Dibujo> todos() {
    std::vector<Dibujo> r;
    for (const FichaDibujo& f : fichasDeDibujos)
        if (f.dibujo != Dibujo::Ninguno)
            r.push_back(f.dibujo);
    return r;
}

bool esSprite(Dibujo d) { return fichaDibujo(d).sprite; }

// The mean of a picture's opaque pixels, channel by channel (premultiplied: opaque pixels only).
struct Media {
    double r = 0, g = 0, b = 0;
    double luz() const { return (r + g + b) / 3; }
};
Media media(const QImage& im, QRect donde = {}) {
    if (donde.isNull())
        donde = im.rect();
    Media m;
    int n = 0;
    for (int y = donde.top(); y <= donde.bottom(); ++y)
        for (int x = donde.left(); x <= donde.right(); ++x) {
            const QRgb c = im.pixel(x, y);
            if (qAlpha(c) < 255)
                continue;
            m.r += qRed(c);
            m.g += qGreen(c);
            m.b += qBlue(c);
            ++n;
        }
    if (n) {
        m.r /= n;
        m.g /= n;
        m.b /= n;
    }
    return m;
}

QImage enArgb(const QPixmap& p) { return p.toImage().convertToFormat(QImage::Format_ARGB32); }

} // namespace

class TestArte : public QObject {
    Q_OBJECT

  private slots:
    void tamanos_data() {
        QTest::addColumn<int>("dibujo");
        QTest::addColumn<qreal>("dpr");
        for (Dibujo d : todos())
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%d@%gx", static_cast<int>(d), dpr) << static_cast<int>(d) << dpr;
    }
    void tamanos() {
        QFETCH(int, dibujo);
        QFETCH(qreal, dpr);
        const auto d = static_cast<Dibujo>(dibujo);
        OidoAvisos oido;
        const QPixmap p = hacerDibujo(d, dpr);
        QCOMPARE(avisos, QStringList());
        QCOMPARE(p.devicePixelRatio(), dpr);
        QCOMPARE(p.size(), tamanoNatural(d) * dpr);
        QCOMPARE(p.deviceIndependentSize().toSize(), tamanoNatural(d));
    }

    // At a zoom the picture is as many logical pixels larger, rounded as the windows round their
    // controls, at the same pixel ratio; the cloth stays 1000 x 1000 (the window scales it).
    void tamanosConZoom_data() {
        QTest::addColumn<int>("dibujo");
        QTest::addColumn<qreal>("zoom");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("Prota1 125 %") << int(Dibujo::Prota1) << 1.25 << QSize(75, 163);
        QTest::newRow("Negro 125 %") << int(Dibujo::Negro) << 1.25 << QSize(99, 148);
        QTest::newRow("Negro 250 %") << int(Dibujo::Negro) << 2.5 << QSize(198, 295);
        QTest::newRow("Tendero 300 %") << int(Dibujo::Tendero) << 3.0 << QSize(300, 354);
        QTest::newRow("Rotulo 150 %") << int(Dibujo::Rotulo) << 1.5 << QSize(255, 213);
        QTest::newRow("Uno 150 %") << int(Dibujo::Uno) << 1.5 << QSize(902, 410);
        QTest::newRow("Tela 200 %") << int(Dibujo::Tela) << 2.0 << QSize(1000, 1000);
    }
    void tamanosConZoom() {
        QFETCH(int, dibujo);
        QFETCH(qreal, zoom);
        QFETCH(QSize, tamano);
        const QPixmap p = hacerDibujo(static_cast<Dibujo>(dibujo), 1, {}, zoom);
        QCOMPARE(p.devicePixelRatio(), 1.0);
        QCOMPARE(p.size(), tamano);
    }

    // A picture at 200 % is painted afresh, not enlarged: the same pixels, grain included, as
    // on a screen of twice the pixel ratio.
    void alDobleComoEnPantallaDoble_data() {
        QTest::addColumn<int>("dibujo");
        QTest::addColumn<QSize>("tamano");
        QTest::newRow("Tres") << int(Dibujo::Tres) << QSize(605, 277);
        QTest::newRow("Prota4") << int(Dibujo::Prota4) << QSize();
        QTest::newRow("Portada") << int(Dibujo::Portada) << QSize(304, 228);
    }
    void alDobleComoEnPantallaDoble() {
        QFETCH(int, dibujo);
        QFETCH(QSize, tamano);
        const auto d = static_cast<Dibujo>(dibujo);
        QImage conZoom = hacerDibujo(d, 1, tamano, 2).toImage();
        const QImage doble = hacerDibujo(d, 2, tamano).toImage();
        conZoom.setDevicePixelRatio(2);
        QCOMPARE(conZoom, doble);
    }

    void escenaEstirada() {
        const QPixmap p = hacerDibujo(Dibujo::Tres, 2, QSize(605, 277));
        QCOMPARE(p.size(), QSize(1210, 554));
        QCOMPARE(p.devicePixelRatio(), 2.0);
        // At 125 % on a 2x screen: the scene area's 756 x 346 pixels, twice over.
        QCOMPARE(hacerDibujo(Dibujo::Cinco, 2, QSize(605, 277), 1.25).size(), QSize(1512, 692));
        QCOMPARE(hacerDibujo(Dibujo::Ninguno, 1).isNull(), true);
    }

    void bordeTransparente_data() {
        QTest::addColumn<int>("dibujo");
        QTest::addColumn<qreal>("dpr");
        for (Dibujo d : todos())
            if (esSprite(d))
                for (qreal dpr : {1.0, 2.0})
                    QTest::addRow("%d@%gx", static_cast<int>(d), dpr) << static_cast<int>(d) << dpr;
    }
    void bordeTransparente() {
        QFETCH(int, dibujo);
        QFETCH(qreal, dpr);
        const QImage im = hacerDibujo(static_cast<Dibujo>(dibujo), dpr)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
        const int borde = static_cast<int>(dpr);
        int opacos = 0;
        for (int y = 0; y < im.height(); ++y)
            for (int x = 0; x < im.width(); ++x) {
                const bool enBorde =
                    x < borde || y < borde || x >= im.width() - borde || y >= im.height() - borde;
                if (enBorde)
                    QVERIFY2(qAlpha(im.pixel(x, y)) == 0,
                             qPrintable(QStringLiteral("opaque border at %1,%2").arg(x).arg(y)));
                else if (qAlpha(im.pixel(x, y)) > 0)
                    ++opacos;
            }
        QVERIFY2(opacos > im.width() * im.height() / 10, "the figure is missing");
    }

    // Lit by any scene, a figure keeps its shape: the same alpha everywhere (so its transparent
    // border and its hit area), its ink still ink; and the light shows.
    void luzSinTocarLaForma_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<qreal>("dpr");
        for (int pantalla = 1; pantalla <= 8; ++pantalla)
            for (qreal dpr : {1.0, 2.0})
                QTest::addRow("%d@%gx", pantalla, dpr) << pantalla << dpr;
    }
    void luzSinTocarLaForma() {
        QFETCH(int, pantalla);
        QFETCH(qreal, dpr);
        const QPixmap plano = hacerDibujo(Dibujo::Prota2, dpr);
        const QPixmap lit = conLuz(plano, pantalla, QPointF(100, 140));
        QCOMPARE(lit.devicePixelRatio(), dpr);
        const QImage a = enArgb(plano), b = enArgb(lit);
        QCOMPARE(b.size(), a.size());
        int cambiados = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb ca = a.pixel(x, y), cb = b.pixel(x, y);
                QCOMPARE(qAlpha(cb), qAlpha(ca));
                if (qAlpha(ca) == 255 && qRed(ca) + qGreen(ca) + qBlue(ca) < 120)
                    QVERIFY2(qRed(cb) + qGreen(cb) + qBlue(cb) < 120,
                             qPrintable(QStringLiteral("ink lit at %1,%2").arg(x).arg(y)));
                cambiados += ca != cb;
            }
        QVERIFY2(cambiados > a.width() * a.height() / 10, "the light changes next to nothing");
        QCOMPARE(conLuz(plano, 0, QPointF(100, 140)).cacheKey(), plano.cacheKey());
    }

    // The rim and the shade follow the light: standing right of it, his left half is the lighter
    // one, and the other way round.
    void bordeHaciaLaLuz_data() {
        QTest::addColumn<int>("pantalla");
        for (int pantalla = 1; pantalla <= 8; ++pantalla)
            QTest::addRow("%d", pantalla) << pantalla;
    }
    void bordeHaciaLaLuz() {
        QFETCH(int, pantalla);
        const QPixmap plano = hacerDibujo(Dibujo::Prota1, 2);
        const double fuente = luzDeEscena(pantalla)->fuente.x();
        auto izquierdaMenosDerecha = [&](double x) {
            const QImage im = enArgb(conLuz(plano, pantalla, QPointF(x, 140)));
            const int mitad = im.width() / 2;
            return media(im, QRect(0, 0, mitad, im.height())).luz() -
                   media(im, QRect(mitad, 0, mitad, im.height())).luz();
        };
        const double luzAIzquierda = izquierdaMenosDerecha(fuente + 120);
        const double luzADerecha = izquierdaMenosDerecha(fuente - 180);
        QVERIFY2(
            luzAIzquierda > luzADerecha + 3,
            qPrintable(QStringLiteral("left minus right: %1 lit from the left, %2 from the right")
                           .arg(luzAIzquierda)
                           .arg(luzADerecha)));
    }

    // Each scene's light has its own colour: the moonlit back room and the dark bar door are
    // darker than the sunny street, the moon bluer than the lamps, the lamps warmer than the moon.
    void colorDeCadaLuz() {
        const QPixmap plano = hacerDibujo(Dibujo::Prota1, 1);
        auto en = [&](int pantalla) {
            return media(enArgb(conLuz(plano, pantalla, QPointF(300, 140))));
        };
        const Media calle = en(1), puerta = en(3), luna = en(6), sol = en(8);
        // (the outlines' ink, the same in every light, weighs in every mean)
        QVERIFY(luna.luz() < 0.85 * sol.luz());
        QVERIFY(puerta.luz() < 0.85 * sol.luz());
        QVERIFY(luna.b / luna.r > calle.b / calle.r + 0.1);
        QVERIFY(calle.r / calle.b >
                sol.r / sol.b - 0.05); // the lamp-lit street is no colder than day
    }

    // Every character stands in one scene and is painted with its light: exactly its plain
    // drawing lit from where it stands.
    void personajesConLuzDeSuEscena() {
        for (const FichaPersonaje& f : personajes()) {
            const SitioDeFigura s = sitioDeFigura(f.dibujo);
            QVERIFY(s.pantalla >= 1 && s.pantalla <= 8);
            QVERIFY(escena(s.pantalla)->muestra(f.personaje));
            const std::string_view fuente = fichaDibujo(f.dibujo).fuente;
            QSvgRenderer r(QStringLiteral(":/assets/") +
                           QLatin1String(fuente.data(), static_cast<qsizetype>(fuente.size())));
            QImage plano(tamanoNatural(f.dibujo) * 2, QImage::Format_ARGB32_Premultiplied);
            plano.fill(Qt::transparent);
            QPainter g(&plano);
            g.setRenderHint(QPainter::Antialiasing);
            g.setRenderHint(QPainter::SmoothPixmapTransform);
            r.render(&g, QRectF(plano.rect()));
            g.end();
            QImage lit = plano;
            iluminar(lit, *luzDeEscena(s.pantalla), QRectF(s.en, QSizeF(tamanoNatural(f.dibujo))));
            QVERIFY(lit != plano);
            lit.setDevicePixelRatio(2);
            QCOMPARE(hacerDibujo(f.dibujo, 2).toImage(), lit);
        }
        QCOMPARE(sitioDeFigura(Dibujo::Chucho2).pantalla, sitioDeFigura(Dibujo::Chucho1).pantalla);
        for (Dibujo d : {Dibujo::Prota1, Dibujo::Prota4, Dibujo::Despedida, Dibujo::Uno})
            QCOMPARE(sitioDeFigura(d).pantalla, 0);
    }

    // The game window's protagonist: his frame lit for the scene and the side of its light he
    // stands on, lit again only when one of them changes.
    void protaDeLaVentana() {
        Cuadros cuadros(1, nullptr);
        const disposicion::Sitio& area = disposicion::sitio(disposicion::controlesJuego, "Image1");
        Estado e;
        e.pantalla = 1;
        e.prota.dibujo = Dibujo::Prota2;
        auto enVentana = [&](double x) { return float(area.left + (x - 30) * TwipsPorPixel); };
        const double fuente = luzDeEscena(1)->fuente.x();
        e.prota.left = enVentana(fuente + 100);
        const QPixmap primero = cuadros.enEscena(Dibujo::Prota2, e);
        QCOMPARE(primero.toImage(),
                 conLuz(cuadros.pixmap(Dibujo::Prota2), 1,
                        QPointF(fuente + 70, (e.prota.top - area.top) / TwipsPorPixel))
                     .toImage());
        e.prota.left = enVentana(fuente + 140); // a few steps on, the same side
        QCOMPARE(cuadros.enEscena(Dibujo::Prota2, e).cacheKey(), primero.cacheKey());
        e.prota.left = enVentana(fuente - 60); // past the light
        QVERIFY(cuadros.enEscena(Dibujo::Prota2, e).cacheKey() != primero.cacheKey());
        e.pantalla = 6;
        QVERIFY(cuadros.enEscena(Dibujo::Prota2, e).toImage() != primero.toImage());
        // Anything else is the picture as painted.
        QCOMPARE(cuadros.enEscena(Dibujo::Negro, e).cacheKey(),
                 cuadros.pixmap(Dibujo::Negro).cacheKey());
        e.pantalla = 0;
        QCOMPARE(cuadros.enEscena(Dibujo::Prota2, e).cacheKey(),
                 cuadros.pixmap(Dibujo::Prota2).cacheKey());
    }

    // Hiding the element named after a hotspot may only change pixels inside the hotspot.
    void cosasEnSuSitio_data() {
        QTest::addColumn<int>("pantalla");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qreal>("dpr");
        for (int pantalla = 1; pantalla <= 8; ++pantalla)
            for (const Zona& z : zonasEscena(pantalla))
                for (qreal dpr : {1.0, 2.0})
                    QTest::addRow("%d-%s@%gx", pantalla, qPrintable(idDe(z.nombre)), dpr)
                        << pantalla << idDe(z.nombre) << dpr;
    }
    void cosasEnSuSitio() {
        QFETCH(int, pantalla);
        QFETCH(QString, id);
        QFETCH(qreal, dpr);
        QFile f(rutaEscena(pantalla));
        if (!f.exists())
            QSKIP(qPrintable(QStringLiteral("%1 is not drawn yet").arg(f.fileName())));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray fuente = f.readAll();
        QDomDocument doc;
        QVERIFY(doc.setContent(fuente));
        QDomElement e = buscarId(doc.documentElement(), id);
        QVERIFY2(!e.isNull(), qPrintable(QStringLiteral("no element with id \"%1\"").arg(id)));

        const Zona* zona = nullptr;
        for (const Zona& z : zonasEscena(pantalla))
            if (idDe(z.nombre) == id)
                zona = &z;
        QVERIFY(zona);

        const QImage con = pintar(fuente, dpr);
        e.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        const QImage sin = pintar(doc.toByteArray(), dpr);
        const QRect cambio = cambios(con, sin);
        const QRect permitido = rectanguloEnDibujo(*zona, dpr);
        QVERIFY2(!cambio.isEmpty(), "the element draws nothing");
        QVERIFY2(permitido.contains(cambio),
                 qPrintable(QStringLiteral("drawn at %1,%2..%3,%4, hotspot %5,%6..%7,%8")
                                .arg(cambio.left())
                                .arg(cambio.top())
                                .arg(cambio.right())
                                .arg(cambio.bottom())
                                .arg(permitido.left())
                                .arg(permitido.top())
                                .arg(permitido.right())
                                .arg(permitido.bottom())));
    }

    // Wherever the protagonist arrives in the back room, his shoes stand on the floor in front of
    // the near table's top, not on its back edge: in each column of his feet, the lowest inked
    // pixel of the sprite lies above the first pixel of the table top.
    void zapatosDelanteDeLaMesa() {
        QFile f(rutaEscena(6));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray fuente = f.readAll();
        QDomDocument doc;
        QVERIFY(doc.setContent(fuente));
        QDomElement tablero = buscarId(doc.documentElement(), QStringLiteral("tableroCerca"));
        QVERIFY(!tablero.isNull());
        const QImage con = pintar(fuente, 1);
        tablero.setAttribute(QStringLiteral("display"), QStringLiteral("none"));
        const QImage sin = pintar(doc.toByteArray(), 1);
        const disposicion::Sitio& area = disposicion::sitio(disposicion::controlesJuego, "Image1");
        int llegadas = 0;
        for (int escena = 1; escena <= 8; ++escena)
            for (const Entrada& e : guionEscena(escena))
                for (const Accion& a : e.acciones) {
                    if (a.tipo != Accion::Tipo::Cambiar || a.cambio.escena != 6)
                        continue;
                    ++llegadas;
                    const QImage prota = hacerDibujo(a.cambio.marco, 1).toImage();
                    // the sprite's corner in the 601 x 273 picture
                    const double x0 = (a.cambio.left - area.left) / TwipsPorPixel * 601.0 / 605.0;
                    const double y0 = (a.cambio.top - area.top) / TwipsPorPixel * 273.0 / 277.0;
                    for (int sx = 0; sx < prota.width(); ++sx) {
                        int pie = -1;
                        for (int sy = 0; sy < prota.height(); ++sy)
                            if (qAlpha(prota.pixel(sx, sy)) > 128)
                                pie = sy;
                        const int x = static_cast<int>(std::lround(x0 + sx * 601.0 / 605.0));
                        if (pie < 0 || x < 0 || x >= con.width())
                            continue;
                        const double suela = y0 + pie * 273.0 / 277.0;
                        for (int y = 0; y < con.height(); ++y)
                            if (con.pixel(x, y) != sin.pixel(x, y)) {
                                QVERIFY2(suela < y,
                                         qPrintable(
                                             QStringLiteral("a shoe at %1,%2, the table top at %3")
                                                 .arg(x)
                                                 .arg(suela)
                                                 .arg(y)));
                                break;
                            }
                    }
                }
        QVERIFY(llegadas > 0);
    }

    // Bare wall or floor: the 8 x 8 blocks of a scene as the game shows it (605 x 277 at 1x,
    // grain and all) that hold nothing the grain alone does not, whether smooth lit paint or
    // murky dark. A scene with more than a third of them reads as an empty stage.
    void pocaParedVacia_data() {
        QTest::addColumn<int>("pantalla");
        for (int pantalla = 1; pantalla <= 8; ++pantalla)
            QTest::addRow("%d", pantalla) << pantalla;
    }
    void pocaParedVacia() {
        QFETCH(int, pantalla);
        const QImage im = hacerDibujo(fondoDeEscena(pantalla), 1, QSize(605, 277)).toImage();
        const double parte = parteLisa(im);
        QVERIFY2(parte <= 100.0 / 3,
                 qPrintable(QStringLiteral("%1 % of the scene is bare").arg(parte)));
    }

    // QtSvg 6.4 silently drops or miscolours these; none may appear in a source.
    void fuentesSoportadas() {
        const QRegularExpression prohibido(QStringLiteral(
            "<\\s*(pattern|filter|clipPath|mask|symbol|marker)\\b|rgba\\(|hsla?\\(|clip-path|"
            "filter\\s*=|mask\\s*=|#[0-9a-fA-F]{8}\\b|#[0-9a-fA-F]{4}\\b"));
        const QRegularExpression opacidadEnGrupo(
            QStringLiteral("<g\\b[^>]*[\\s\"';]opacity\\s*[=:]"));
        int fuentes = 0;
        QDirIterator it(QStringLiteral(":/assets"), {QStringLiteral("*.svg")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile f(it.next());
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString texto = QString::fromUtf8(f.readAll());
            ++fuentes;
            const auto m = prohibido.match(texto);
            QVERIFY2(!m.hasMatch(), qPrintable(f.fileName() + QStringLiteral(": ") + m.captured()));
            QVERIFY2(!opacidadEnGrupo.match(texto).hasMatch(),
                     qPrintable(f.fileName() + QStringLiteral(": opacity on a group")));

            OidoAvisos oido;
            QSvgRenderer r(f.fileName());
            QVERIFY2(r.isValid(), qPrintable(f.fileName()));
            QImage im(r.defaultSize() * 2, QImage::Format_ARGB32);
            QPainter g(&im);
            r.render(&g);
            QVERIFY2(avisos.isEmpty(), qPrintable(f.fileName() + QStringLiteral(": ") +
                                                  avisos.join(QStringLiteral("; "))));
        }
        QVERIFY(fuentes > 0);
    }

    // The sources declare their own pixel size, so every coordinate is a 1x pixel.
    void fuentesEnPixeles_data() {
        QTest::addColumn<QString>("ruta");
        QTest::addColumn<QSize>("tamano");
        QSet<QString> vistas;
        for (const FichaDibujo& f : fichasDeDibujos) {
            const QString ruta =
                QLatin1String(f.fuente.data(), static_cast<qsizetype>(f.fuente.size()));
            if (ruta.isEmpty() || vistas.contains(ruta))
                continue; // made in code, or a mirror image of a source already listed
            vistas.insert(ruta);
            QTest::newRow(qPrintable(ruta))
                << QStringLiteral(":/assets/") + ruta << QSize(f.ancho, f.alto);
        }
    }
    void fuentesEnPixeles() {
        QFETCH(QString, ruta);
        QFETCH(QSize, tamano);
        if (!QFile::exists(ruta))
            QSKIP(qPrintable(ruta + QStringLiteral(" is not drawn yet")));
        QSvgRenderer r(ruta);
        QVERIFY(r.isValid());
        QCOMPARE(r.defaultSize(), tamano);
        QCOMPARE(r.viewBoxF(), QRectF(QPointF(0, 0), QSizeF(tamano)));
    }

    void espejo() {
        const QImage derecha = hacerDibujo(Dibujo::Prota1, 1).toImage();
        const QImage izquierda = hacerDibujo(Dibujo::Prota3, 1).toImage();
        QCOMPARE(izquierda, derecha.mirrored(true, false));
        QVERIFY(derecha != izquierda);
    }

    // The cloth's row of houses shows in the free strip under the lettering beside the scene,
    // and never behind the lettering or the lists.
    void telaConSuPuebloALaVista() {
        const QImage im = hacerDibujo(Dibujo::Tela, 1).toImage();
        // A house is bluer than the bare cloth, or a lit window in it.
        auto casas = [&](const QRect& r) {
            int n = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x) {
                    const QRgb c = im.pixel(x, y);
                    n += qBlue(c) - qRed(c) >= 6 || qRed(c) - qBlue(c) >= 20;
                }
            return double(n) / (r.width() * r.height());
        };
        const QRect rotulo = estilo::enPixeles(disposicion::controlesJuego, "Image2");
        const QRect libre(rotulo.left(), rotulo.bottom() + 10, rotulo.width(),
                          estilo::enPixeles(disposicion::controlesJuego, "Mirar").top() -
                              rotulo.bottom() - 12);
        QVERIFY2(casas(libre) > 0.25, qPrintable(QString::number(casas(libre))));
        for (const char* tapa : {"Image2", "objetos", "resultado"})
            QCOMPARE(casas(estilo::enPixeles(disposicion::controlesJuego, tapa)), 0.0);
    }

    void telaOscuraYMasClaraAbajo() {
        const QImage im = hacerDibujo(Dibujo::Tela, 1).toImage();
        auto media = [&](int x0, int y0) {
            qint64 s = 0;
            for (int y = y0; y < y0 + 100; ++y)
                for (int x = x0; x < x0 + 100; ++x)
                    s += qGray(im.pixel(x, y));
            return s / 10000.0;
        };
        const double arriba = media(0, 0), abajo = media(900, 900);
        QVERIFY(arriba > 3 && arriba < 40);
        QVERIFY(abajo > arriba + 4 && abajo < 50);
        QCOMPARE(hacerDibujo(Dibujo::Tela, 1).toImage(), im); // seeded: the same every run
    }

    // The scene glows warm onto the cloth round its edge, so it reads as a lit window in the dark
    // town and not as a picture stuck on: beside each side of the scene the cloth is lighter and
    // warmer than a little further out, at 1x and 2x alike.
    void telaConLaEscenaQueAlumbra() {
        const QRect escena = estilo::enPixeles(disposicion::controlesJuego, "Image1");
        for (const qreal dpr : {1.0, 2.0}) {
            const QImage im = hacerDibujo(Dibujo::Tela, dpr).toImage();
            const int c = int(dpr);
            auto media = [&](QRect r) {
                qint64 rojo = 0, azul = 0;
                for (int y = r.top() * c; y < (r.bottom() + 1) * c; ++y)
                    for (int x = r.left() * c; x < (r.right() + 1) * c; ++x) {
                        rojo += qRed(im.pixel(x, y));
                        azul += qBlue(im.pixel(x, y));
                    }
                const double n = double(r.width()) * r.height() * c * c;
                return std::pair{rojo / n, azul / n};
            };
            // strips along the right and the bottom edges, right beside the scene and 25 px out
            const QRect derecha(escena.right() + 4, escena.top() + 20, 3, 150);
            const QRect abajo(escena.left() + 20, escena.bottom() + 4, 300, 3);
            for (const auto& [cerca, lejos] : {std::pair{derecha, derecha.translated(25, 0)},
                                               {abajo, abajo.translated(0, 25)}}) {
                const auto [rojoCerca, azulCerca] = media(cerca);
                const auto [rojoLejos, azulLejos] = media(lejos);
                QVERIFY2(rojoCerca > rojoLejos + 8,
                         qPrintable(QString::number(rojoCerca - rojoLejos)));
                QVERIFY(rojoCerca - azulCerca > rojoLejos - azulLejos + 3);
            }
        }
    }

    // Painted on two threads at once, every picture still lands in its own request's place.
    void variosALaVez() {
        const std::vector<PedidoDibujo> pedidos{{Dibujo::Tela, {}},
                                                {Dibujo::Dos, QSize(605, 277)},
                                                {Dibujo::Prota3, {}},
                                                {Dibujo::Uno, QSize(605, 277)},
                                                {Dibujo::Chucho2, {}}};
        for (const auto& [dpr, zoom] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {1.0, 1.5}}) {
            const std::vector<QPixmap> hechos = hacerDibujos(pedidos, dpr, zoom);
            QCOMPARE(hechos.size(), pedidos.size());
            for (std::size_t i = 0; i < pedidos.size(); ++i) {
                QCOMPARE(hechos[i].devicePixelRatio(), dpr);
                QCOMPARE(hechos[i].toImage(),
                         hacerDibujo(pedidos[i].dibujo, dpr, pedidos[i].tamano, zoom).toImage());
            }
        }
    }

    void icono() {
        const QIcon i = iconoDelJuego();
        QVERIFY(!i.isNull());
        for (const int lado : {16, 32, 48, 64})
            QVERIFY(i.availableSizes().contains(QSize(lado, lado)));
        // The 32 x 32 is the drawing itself, pixel for pixel.
        QCOMPARE(i.pixmap(QSize(32, 32), 1).toImage().convertToFormat(QImage::Format_ARGB32),
                 hacerDibujo(Dibujo::Icono, 1).toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestArte)
#include "test_arte.moc"
