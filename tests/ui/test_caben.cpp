// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Every word fits its control at 100 %, in each language, with the game's own fonts: every
// caption its button, every sentence the sentence line, every name the line under the pointer,
// every item and every reply a row of its list, and the words of the title and end windows their
// labels. One table of controls, each with every text it can show.
#include "Ventanas.h"

#include "frase/Frase.h"
#include "guion/Escenas.h"
#include "guion/Guion.h"
#include "guion/Personajes.h"
#include "guion/Textos.h"
#include "idioma/Catalogo.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/Juego.h"
#include "ventanas/Primero.h"
#include "ventanas/YasTa.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyleOptionButton>

#include <memory>
#include <set>

using namespace brunzo;
using namespace prueba;
using idioma::Idioma;

namespace {

// Every table of the script: the one for all scenes, then each scene's.
template <class F> void cadaEntrada(F&& f) {
    for (const Entrada& e : guionTodas())
        f(e);
    for (const Escena& s : escenas())
        for (const Entrada& e : guionEscena(s.numero))
            f(e);
}

std::vector<std::string_view> nombresDeEscena() {
    std::vector<std::string_view> r;
    for (const Escena& s : escenas())
        for (const Zona& z : s.zonas)
            if (!z.nombre.empty())
                r.push_back(z.nombre);
    for (const FichaPersonaje& f : personajes())
        r.push_back(f.nombre);
    return r;
}

std::vector<std::string> objetos() {
    std::set<std::string> r{std::string(textos::primerObjeto)};
    cadaEntrada([&](const Entrada& e) {
        for (const Accion& a : e.acciones)
            if (a.tipo == Accion::Tipo::Agregar)
                r.insert(a.texto);
    });
    return {r.begin(), r.end()};
}

// Every sentence the line can show whole: each verb with each thing, and each "Usar ... con ..."
// that the script answers.
std::vector<Frase> frases() {
    std::set<std::string> claves;
    cadaEntrada([&](const Entrada& e) { claves.insert(e.clave); });
    std::vector<std::string> cosas = objetos();
    for (std::string_view n : nombresDeEscena())
        cosas.emplace_back(n);
    std::vector<Frase> r;
    for (int v = 0; v < 5; ++v)
        for (const std::string& c : cosas)
            r.push_back({static_cast<Verbo>(v), {c}, false});
    for (const std::string& o : objetos())
        for (const std::string& c : cosas) {
            Frase f{Verbo::Usar, {o, c}, true};
            if (claves.contains(claveDeFrase(f)))
                r.push_back(std::move(f));
        }
    return r;
}

std::vector<std::string_view> respuestas() {
    std::vector<std::string_view> r(textos::negativas.begin(), textos::negativas.end());
    r.push_back(textos::yaLoTengo);
    cadaEntrada([&](const Entrada& e) {
        for (const Accion& a : e.acciones)
            if (a.tipo == Accion::Tipo::Linea)
                r.push_back(a.texto);
    });
    return r;
}

QStringList traducidos(const auto& textos) {
    QStringList r;
    for (const auto& t : textos)
        r << controles::texto(t);
    return r;
}

// The room a control gives its text on one line.
int sitioDelTexto(QWidget* w) {
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton o;
        o.initFrom(b);
        o.text = b->text();
        return b->style()->subElementRect(QStyle::SE_PushButtonContents, &o, b).width();
    }
    if (auto* l = qobject_cast<QListWidget*>(w)) {
        // An entry's text, inside its focus frame.
        const int margen = l->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, l) + 1;
        return l->viewport()->width() - 2 * margen;
    }
    auto* l = qobject_cast<QLabel*>(w);
    return l->contentsRect().width() - std::max(0, l->indent());
}

} // namespace

class TestCaben : public QObject {
    Q_OBJECT

  private slots:
    void cleanup() { idioma::usarIdioma(Idioma::Castellano); }

    void caben_data() {
        QTest::addColumn<int>("idioma");
        QTest::newRow("castellano") << int(Idioma::Castellano);
        QTest::newRow("inglés") << int(Idioma::Ingles);
    }

    void caben() {
        QFETCH(int, idioma);
        idioma::usarIdioma(static_cast<Idioma>(idioma));
        const std::unique_ptr<Programa> programa = arrancar();
        Primero* primero = programa->primero();
        const std::unique_ptr<Juego> juego(abrirJuego());
        auto yasta = std::make_unique<YasTa>();

        QStringList frasesVistas;
        for (const Frase& f : frases())
            frasesVistas << controles::frase(f);
        QStringList botonesJuego;
        for (std::size_t i = 0; i < 5; ++i)
            botonesJuego << controles::texto(textos::botonesDeVerbo[i]);

        // Each control with every text it can show.
        const struct {
            QWidget* ventana;
            const char* control;
            QStringList textos;
        } tabla[] = {
            {primero, "Command1", {controles::texto(textos::jugar)}},
            {primero, "Command2", {controles::texto(textos::historia)}},
            {primero, "Command3", {controles::texto(textos::salir)}},
            {primero, "Label1", {controles::texto(textos::rotuloPrimero)}},
            {juego.get(), "Mirar", {botonesJuego[0]}},
            {juego.get(), "coger", {botonesJuego[1]}},
            {juego.get(), "usar", {botonesJuego[2]}},
            {juego.get(), "abrir", {botonesJuego[3]}},
            {juego.get(), "hablar", {botonesJuego[4]}},
            {juego.get(), "Command1", {controles::texto(textos::limpiarBoton)}},
            {juego.get(), "Command6", {controles::texto(textos::menu)}},
            {juego.get(), "Command2", {controles::texto(textos::salir)}},
            {juego.get(), "Label2", {controles::texto(textos::creditos)}},
            {juego.get(), "Label3", {controles::texto(textos::web)}},
            {juego.get(), "muestra", traducidos(nombresDeEscena())},
            {juego.get(), "acciones", frasesVistas},
            {juego.get(), "objetos", traducidos(objetos())},
            {juego.get(), "resultado", traducidos(respuestas())},
            {yasta.get(), "Label1", {controles::texto(textos::enhorabuena)}},
            {yasta.get(), "Label3", {controles::texto(textos::rotuloFin)}},
            {yasta.get(), "Command1", {controles::texto(textos::fin)}},
        };
        QStringList noCaben;
        for (const auto& fila : tabla) {
            QWidget* w = hijo(fila.ventana, fila.control);
            QVERIFY2(w, fila.control);
            const int sitio = sitioDelTexto(w);
            QVERIFY2(sitio > 0, fila.control);
            QVERIFY2(!fila.textos.isEmpty(), fila.control);
            for (const QString& t : fila.textos) {
                QVERIFY2(!t.isEmpty(), fila.control);
                const int ancho = w->fontMetrics().horizontalAdvance(t);
                if (ancho > sitio)
                    noCaben << QStringLiteral("%1/%2: \"%3\" %4 > %5 px")
                                   .arg(fila.ventana->objectName(), QLatin1String(fila.control), t)
                                   .arg(ancho)
                                   .arg(sitio);
            }
        }
        // A caption shown is a caption measured: the windows show the table's texts.
        QCOMPARE(hijo<QPushButton>(juego.get(), "Mirar")->text(), botonesJuego[0]);
        QCOMPARE(hijo<QPushButton>(primero, "Command2")->text(),
                 controles::texto(textos::historia));

        // The ending wraps inside its label.
        auto* cierre = hijo<QLabel>(yasta.get(), "Label2");
        QCOMPARE(cierre->text(), controles::textoFinal());
        const QRect ocupa = cierre->fontMetrics().boundingRect(QRect(0, 0, cierre->width(), 10000),
                                                               Qt::TextWordWrap, cierre->text());
        if (ocupa.height() > cierre->height() || ocupa.width() > cierre->width())
            noCaben << QStringLiteral("YasTa/Label2: %1 x %2 px")
                           .arg(ocupa.width())
                           .arg(ocupa.height());

        QVERIFY2(noCaben.isEmpty(), qPrintable(noCaben.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TestCaben)
#include "test_caben.moc"
