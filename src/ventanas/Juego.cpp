// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Juego.h"

#include "guion/Lugares.h"
#include "guion/Textos.h"
#include "ventanas/Accesible.h"
#include "ventanas/Cosas.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Escala.h"
#include "ventanas/Estilo.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Imagen.h"
#include "ventanas/Lista.h"
#include "ventanas/Marcas.h"
#include "ventanas/Pantalla.h"
#include "ventanas/Salida.h"
#include "ventanas/Teclado.h"
#include "ventanas/YasTa.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace brunzo {

using estilo::enPixeles;

namespace {

bool relojDePrueba = false;
bool completaAlEmpezar = false;

// The scene area shows the 601 x 273 scenes stretched to its own 605 x 277 pixels.
constexpr QSize TamanoEscena{605, 277};

bool esEscena(Dibujo d) { return fondoDeEscena(1) <= d && d <= fondoDeEscena(8); }

std::vector<QString> aTextos(const std::vector<std::string>& v) {
    std::vector<QString> r;
    r.reserve(v.size());
    for (const std::string& s : v)
        r.push_back(QString::fromStdString(s));
    return r;
}

} // namespace

void Juego::usarRelojDePrueba(bool manual) { relojDePrueba = manual; }

void Juego::empezarEnPantallaCompleta(bool completa) { completaAlEmpezar = completa; }

Juego::Juego(QWidget* padre, Encargo* dibujos)
    : QWidget(padre, Qt::Window), manual_(relojDePrueba) {
    fuentes::registrar();
    accesible::instalar();
    setObjectName(QStringLiteral("Juego"));
    setWindowTitle(QStringLiteral("El tío Brunzo"));
    setWindowIcon(iconoDelJuego());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(enPixeles(disposicion::juego).size());
    centrarEnPantalla(this);
    // Opening in full screen: the pictures are made once, at the screen's factor.
    if (completaAlEmpezar && screen())
        escala::ponerPantallaCompleta(escala::ajuste(screen()->geometry().size()));

    cargarDibujos(dibujos);
    construir();

    bomba_.setSingleShot(true);
    bomba_.setTimerType(Qt::PreciseTimer);
    connect(&bomba_, &QTimer::timeout, this, &Juego::latido);
    cronometro_.start();

    partida_.cargar();
    mostrar();
    rearmar();

    connect(&escala::aviso(), &escala::Aviso::cambiada, this, &Juego::cambiarEscala);
    escala::teclas(this);
    auto* alternar = new QShortcut(this);
    alternar->setKeys({QKeySequence(Qt::Key_F11), QKeySequence(Qt::ALT | Qt::Key_Return),
                       QKeySequence(Qt::ALT | Qt::Key_Enter)});
    connect(alternar, &QShortcut::activated, this,
            [this] { setPantallaCompleta(!isFullScreen()); });
    salirConEscape_ = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    salirConEscape_->setEnabled(false);
    connect(salirConEscape_, &QShortcut::activated, this, [this] { setPantallaCompleta(false); });
    if (completaAlEmpezar)
        setWindowState(windowState() | Qt::WindowFullScreen);
}

Juego::~Juego() = default;

std::vector<PedidoDibujo> Juego::dibujosQueUsa(bool conTela) {
    // The cloth and the scenes first: they are the slowest, and share out best that way.
    std::vector<PedidoDibujo> pedidos;
    if (conTela)
        pedidos.push_back({Dibujo::Tela, {}});
    for (int i = 1; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        if (esEscena(d))
            pedidos.push_back({d, TamanoEscena});
    }
    for (int i = 1; i < NumeroDeDibujos; ++i) {
        const auto d = static_cast<Dibujo>(i);
        switch (d) {
        case Dibujo::Portada:
        case Dibujo::Despedida:
        case Dibujo::Icono:
        case Dibujo::Tela:
            continue; // the cloth is already asked for; the rest belong to the other windows
        default:
            if (!esEscena(d))
                pedidos.push_back({d, {}});
        }
    }
    return pedidos;
}

std::unique_ptr<Encargo> Juego::encargarDibujos(qreal dpr, bool ayudante) {
    return std::make_unique<Encargo>(dibujosQueUsa(), dpr, ayudante, marcoEnMemoria(dpr),
                                     escala::factor());
}

QSize Juego::marcoEnMemoria(qreal dpr) {
    // Above 1x a picture must leave room for the window's own drawing surface, or there would be
    // nothing to show it in.
    return enPixeles(disposicion::juego).size() * dpr;
}

void Juego::cargarDibujos(Encargo* hechos, bool conTela) {
    // Pictures painted for another pixel ratio or zoom would show blurred or oversized: paint
    // afresh.
    const qreal dpr = devicePixelRatioF();
    std::unique_ptr<Encargo> propios;
    if (!hechos || hechos->dpr() != dpr || hechos->zoom() != escala::factor()) {
        propios = std::make_unique<Encargo>(dibujosQueUsa(conTela), dpr,
                                            std::thread::hardware_concurrency() > 1,
                                            marcoEnMemoria(dpr), escala::factor());
        hechos = propios.get();
    }
    guardar(*hechos);
    if (conTela)
        tela_ = pixmap(Dibujo::Tela);
}

const QPixmap& Juego::pixmap(Dibujo d) const {
    const auto i = static_cast<std::size_t>(d);
    if (pendientes_ && esEscena(d) && dibujos_[i].isNull())
        recogerPendientes();
    return dibujos_[i];
}

void Juego::recogerPendientes() const {
    const std::unique_ptr<Encargo> encargo = std::move(pendientes_);
    guardar(*encargo);
}

void Juego::guardar(Encargo& hechos) const {
    std::vector<QPixmap> pixmaps = hechos.tomar();
    const std::vector<PedidoDibujo>& pedidos = hechos.pedidos();
    for (std::size_t i = 0; i < pedidos.size() && i < pixmaps.size(); ++i)
        dibujos_[static_cast<std::size_t>(pedidos[i].dibujo)] = std::move(pixmaps[i]);
}

void Juego::cambiarEscala() {
    if (salida::terminado())
        return;
    // The controls go on showing the old pictures until they are handed the new ones, and with
    // updates off nothing is drawn half way. The holders let theirs go first, so only the shown
    // ones are kept twice meanwhile.
    pendientes_.reset(); // a new step before the last one's scenes were done
    for (QPixmap& d : dibujos_)
        if (d.cacheKey() != tela_.cacheKey())
            d = QPixmap();
    // What shows now is painted at once; the other seven scenes, the slowest pictures, are
    // painted on in the background and taken when first asked for.
    std::vector<PedidoDibujo> ahora, luego;
    for (const PedidoDibujo& p : dibujosQueUsa(false))
        (esEscena(p.dibujo) && p.dibujo != partida_.escena ? luego : ahora).push_back(p);
    const qreal dpr = devicePixelRatioF();
    Encargo ya(std::move(ahora), dpr, std::thread::hardware_concurrency() > 1, marcoEnMemoria(dpr),
               escala::factor());
    guardar(ya);
    pendientes_ = std::make_unique<Encargo>(std::move(luego), dpr, true, marcoEnMemoria(dpr),
                                            escala::factor());
    setUpdatesEnabled(false);
    if (!escala::enPantallaCompleta())
        escala::conservarCentro(this, enPixeles(disposicion::juego).size());
    disponer();
    setUpdatesEnabled(true);
}

void Juego::disponer() {
    const QSize juego = enPixeles(disposicion::juego).size();
    origen_ = escala::enPantallaCompleta()
                  ? QPoint((width() - juego.width()) / 2, (height() - juego.height()) / 2)
                  : QPoint();
    image2_->setDibujo(pixmap(Dibujo::Rotulo));
    for (const FichaPersonaje& f : personajes())
        if (f.personaje != Personaje::Perro)
            personajes_[static_cast<std::size_t>(f.personaje)]->setDibujo(pixmap(f.dibujo));
    for (const disposicion::Sitio& s : disposicion::controlesJuego) {
        auto* w = findChild<QWidget*>(
            QString::fromLatin1(s.nombre.data(), static_cast<qsizetype>(s.nombre.size())),
            Qt::FindDirectChildrenOnly);
        QRect r = enPixeles(s).translated(origen_);
        // Images without stretch keep the size of their picture.
        if (auto* i = qobject_cast<Imagen*>(w); i && !i->estirar() && !i->dibujo().isNull())
            r.setSize(i->dibujo().deviceIndependentSize().toSize());
        w->setGeometry(r);
    }
    for (QLabel* l : {muestra_, acciones_, label2_, label3_})
        l->setFont(fuentes::negrita13());
    for (QLabel* l : {muestra_, acciones_}) {
        l->setLineWidth(std::max(1, escala::aPixeles(1)));
        l->setIndent(escala::aPixeles(2));
    }
    mostrar(); // the scene, the sprite and the dog on their new pictures; the sprite in its place
}

void Juego::setPantallaCompleta(bool completa) {
    if (salida::terminado() || completa == isFullScreen())
        return;
    if (completa)
        showFullScreen();
    else
        showNormal();
}

void Juego::ajustarPantallaCompleta() {
    // The window as the system made it: normally the whole screen.
    escala::ponerPantallaCompleta(escala::ajuste(size()));
    disponer(); // the layout's corner follows the window's size, whether the factor changed or not
}

void Juego::construir() {
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, estilo::textoBoton);
    setPalette(fondo);

    auto colocar = [](QWidget* w, const char* nombre) {
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(enPixeles(disposicion::controlesJuego, nombre));
    };
    auto imagen = [this, colocar](const char* nombre, bool estirar) {
        auto* i = new Imagen(this);
        colocar(i, nombre);
        i->setEstirar(estirar);
        return i;
    };
    auto etiqueta = [this, colocar](const char* nombre) {
        auto* l = new QLabel(this);
        colocar(l, nombre);
        return l;
    };
    auto renglonInferior = [](QLabel* l, const QString& texto) {
        l->setFont(fuentes::negrita13());
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, estilo::menu);
        l->setPalette(p);
        l->setAutoFillBackground(false);
        l->setText(texto);
    };
    auto renglonFrase = [](QLabel* l, const QString& accesible) {
        l->setFont(fuentes::negrita13());
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
        l->setLineWidth(1);
        l->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        l->setIndent(2);
        QPalette p = l->palette();
        p.setColor(QPalette::Window, estilo::textoTituloInactivo);
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
        l->setAutoFillBackground(true);
        l->setAccessibleName(accesible);
    };

    // Created from the bottom of the stack up, so each new control covers the earlier ones.
    image1_ = imagen("Image1", true);
    image1_->setAccessibleName(QStringLiteral("Escena"));
    image1_->setFocusPolicy(Qt::TabFocus); // the keyboard's way in; a click leaves the focus be
    muestra_ = etiqueta("muestra");
    renglonFrase(muestra_, QStringLiteral("Lo que hay bajo el ratón"));
    acciones_ = etiqueta("acciones");
    renglonFrase(acciones_, QStringLiteral("Frase"));
    label2_ = etiqueta("Label2");
    renglonInferior(
        label2_,
        QStringLiteral("Guion, dibujos y pedos: Brunzo Producciones, con muy poca higiene."));
    image2_ = imagen("Image2", false);
    image2_->setDibujo(pixmap(Dibujo::Rotulo));
    image2_->setAccessibleName(QStringLiteral("El tío Brunzo"));

    auto personaje = [&](Personaje p) {
        Imagen* i =
            imagen(disposicion::imagenesDePersonajes[static_cast<std::size_t>(p)].data(), false);
        const FichaPersonaje& ficha = fichaPersonaje(p);
        i->setAccessibleName(
            QString::fromUtf8(ficha.nombre.data(), static_cast<qsizetype>(ficha.nombre.size())));
        if (p != Personaje::Perro)
            i->setDibujo(pixmap(ficha.dibujo));
        i->hide();
        connect(i, &Imagen::movido, this, [this, p](float, float) {
            atender([this, p] { partida_.moverSobrePersonaje(p); });
        });
        connect(i, &Imagen::pulsado, this,
                [this, p](float, float) { atender([this, p] { partida_.pulsarPersonaje(p); }); });
        personajes_[static_cast<std::size_t>(p)] = i;
    };
    personaje(Personaje::Perro);
    label3_ = etiqueta("Label3");
    renglonInferior(label3_, QStringLiteral("www.tiobrunzo.example"));
    personaje(Personaje::OtroTio);
    // The protagonist has no handlers, but takes the mouse so the scene below does not.
    image3_ = imagen("Image3", false);
    image3_->setAccessibleName(QStringLiteral("Tío Brunzo"));
    personaje(Personaje::Morgaz);
    personaje(Personaje::Negro);
    personaje(Personaje::Tendero);
    personaje(Personaje::Vendedor);
    // Above every character, so the cursor and the names are never hidden behind one; over the
    // whole window, so it can ring the control that has the focus.
    marcas_ = new Marcas(this);
    colocar(marcas_, "Marcas");

    connect(image1_, &Imagen::movido, this, [this](float x, float y) {
        atender([this, x, y] { partida_.moverSobreEscena(x, y); });
    });
    connect(image1_, &Imagen::pulsado, this,
            [this](float x, float y) { atender([this, x, y] { partida_.pulsarEscena(x, y); }); });

    // Buttons and lists lie above every label and image.
    objetos_ = new Lista(this);
    colocar(objetos_, "objetos");
    objetos_->setAccessibleName(QStringLiteral("Inventario"));
    connect(objetos_, &Lista::elegida, this,
            [this](int fila) { atender([this, fila] { partida_.pulsarObjeto(fila); }); });

    auto boton = [this, colocar](const char* nombre, const QString& texto) {
        auto* b = new QPushButton(texto, this);
        colocar(b, nombre);
        b->setAccessibleName(texto);
        b->setAutoDefault(false);
        return b;
    };
    auto verbo = [&](const char* nombre, const QString& texto, Verbo v) {
        QPushButton* b = boton(nombre, texto);
        connect(b, &QPushButton::clicked, this,
                [this, v] { atender([this, v] { partida_.pulsarVerbo(v); }); });
        return b;
    };
    QPushButton* mirar = verbo("Mirar", QStringLiteral("Mirar"), Verbo::Mirar);
    QPushButton* coger = verbo("coger", QStringLiteral("Coger"), Verbo::Coger);
    QPushButton* usar = verbo("usar", QStringLiteral("Usar"), Verbo::Usar);
    QPushButton* abrir = verbo("abrir", QStringLiteral("Ir a"), Verbo::IrA);
    QPushButton* hablar = verbo("hablar", QStringLiteral("Hablar"), Verbo::Hablar);
    hablar->setAccessibleName(QStringLiteral("Hablar con"));
    QPushButton* limpiar = boton("Command1", QStringLiteral("Limpiar"));
    connect(limpiar, &QPushButton::clicked, this,
            [this] { atender([this] { partida_.limpiar(); }); });
    QPushButton* menuBoton = boton("Command6", QStringLiteral("Menú"));
    connect(menuBoton, &QPushButton::clicked, this, [this] {
        atender([] {});
        if (salida::terminado() || partida_.terminado)
            return;
        hide();
        emit menu();
    });
    resultado_ = new Lista(this);
    colocar(resultado_, "resultado");
    resultado_->setAccessibleName(QStringLiteral("Respuestas"));
    QPushButton* salir = boton("Command2", QStringLiteral("Salir"));
    connect(salir, &QPushButton::clicked, this, [] { salida::terminar(); });

    setTabOrder(objetos_, mirar);
    setTabOrder(mirar, coger);
    setTabOrder(coger, usar);
    setTabOrder(usar, abrir);
    setTabOrder(abrir, hablar);
    setTabOrder(hablar, limpiar);
    setTabOrder(limpiar, menuBoton);
    setTabOrder(menuBoton, resultado_);
    setTabOrder(resultado_, salir);
    setTabOrder(salir, image1_);
    objetos_->setFocus();
    teclas({mirar, coger, usar, abrir, hablar}, limpiar);
}

void Juego::teclas(const std::array<QPushButton*, 5>& verbos, QPushButton* limpiar) {
    Teclado::Mandos mandos;
    mandos.apuntar = [this](const Cosa& c) {
        atender([this, &c] {
            if (c.personaje)
                partida_.moverSobrePersonaje(*c.personaje);
            else
                partida_.moverSobreEscena(static_cast<float>(c.punto.x()),
                                          static_cast<float>(c.punto.y()));
        });
    };
    mandos.pulsar = [this](const Cosa& c) {
        atender([this, &c] {
            if (c.personaje)
                partida_.pulsarPersonaje(*c.personaje);
            else
                partida_.pulsarEscena(static_cast<float>(c.punto.x()),
                                      static_cast<float>(c.punto.y()));
        });
    };
    teclado_ = new Teclado(this, image1_, marcas_, std::move(mandos));
    // The verbs by their first letters ("I" for "Ir a"); the captions stay as they are.
    const int letras[] = {Qt::Key_M, Qt::Key_C, Qt::Key_U, Qt::Key_I, Qt::Key_H};
    for (std::size_t i = 0; i < verbos.size(); ++i) {
        teclado_->asignar(letras[i], verbos[i]);
        verbos[i]->setAccessibleDescription(
            QStringLiteral("Tecla %1").arg(QKeySequence(letras[i]).toString()));
    }
    teclado_->asignar(Qt::Key_Backspace, limpiar);
    teclado_->asignar(Qt::Key_Delete, limpiar);
    limpiar->setAccessibleDescription(QStringLiteral("Tecla Retroceso o Supr"));
    connect(teclado_, &Teclado::cosasPorCambiar, this,
            [this] { accesible::cosasPorCambiar(image1_); });
    connect(teclado_, &Teclado::cosasCambiadas, this,
            [this] { accesible::cosasCambiadas(image1_); });
    connect(teclado_, &Teclado::cursorMovido, this,
            [this](int i) { accesible::cursorMovido(image1_, i); });
    connect(teclado_, &Teclado::descripcionCambiada, this,
            [this](int i) { accesible::descripcionCambiada(image1_, i); });
}

template <class F> void Juego::atender(F&& llamada) {
    // Once the game is won only the end window answers.
    if (salida::terminado() || partida_.terminado)
        return;
    // Everything that runs the rules runs inside this: the core's own sums and the clock's ticks.
    try {
        sincronizar();
        llamada();
    } catch (const std::overflow_error&) {
        // A sum beyond 16 bits ends the handler; what it had already done stays done.
    }
    if (salida::terminado())
        return;
    if (partida_.terminado) {
        mostrarFin();
        return;
    }
    mostrar();
    rearmar();
}

void Juego::sincronizar() {
    if (manual_)
        return;
    const std::int64_t ahora = cronometro_.elapsed();
    if (ahora > alimentado_) {
        partida_.avanzar(ahora - alimentado_);
        alimentado_ = ahora;
    }
}

void Juego::rearmar() {
    const auto proximo = partida_.reloj.proximo();
    if (manual_ || salida::terminado() || !proximo) {
        bomba_.stop();
        return;
    }
    const std::int64_t espera =
        *proximo - partida_.reloj.ahora() - (cronometro_.elapsed() - alimentado_);
    bomba_.start(static_cast<int>(std::clamp<std::int64_t>(espera, 0, 1 << 30)));
}

void Juego::latido() {
    atender([] {});
}

void Juego::avanzarReloj(std::int64_t ms) {
    atender([this, ms] { partida_.avanzar(ms); });
}

void Juego::mostrar() {
    image1_->setDibujo(pixmap(partida_.escena));
    image3_->setDibujo(pixmap(partida_.prota.dibujo));
    image3_->move(origen_ + QPoint(escala::aPixeles(partida_.prota.left / 15.0f),
                                   escala::aPixeles(partida_.prota.top / 15.0f)));
    personajes_[static_cast<std::size_t>(Personaje::Perro)]->setDibujo(pixmap(partida_.perro));
    for (std::size_t i = 0; i < personajes_.size(); ++i)
        personajes_[i]->setVisible(partida_.visible[i]);
    acciones_->setText(QString::fromStdString(partida_.acciones));
    muestra_->setText(QString::fromStdString(partida_.muestra));
    QStringList nuevos;
    if (objetosMostrados_ != partida_.objetos) {
        for (const std::string& o : partida_.objetos)
            if (std::find(objetosMostrados_.begin(), objetosMostrados_.end(), o) ==
                objetosMostrados_.end())
                nuevos << QString::fromStdString(o);
        objetosMostrados_ = partida_.objetos;
        objetos_->setFilas(aTextos(objetosMostrados_));
    }
    const bool otraRespuesta = resultadoMostrado_ != partida_.resultado;
    if (otraRespuesta) {
        resultadoMostrado_ = partida_.resultado;
        resultado_->setFilas(aTextos(resultadoMostrado_));
    }
    // The things change only with the scene, a character shown or hidden, or the dog's pose:
    // not on every step of a walk.
    const std::tuple claveCosas{partida_.pantalla, partida_.visible, partida_.perro};
    if (claveCosas != cosasMostradas_) {
        cosasMostradas_ = claveCosas;
        teclado_->setCosas(cosasDeEscena(partida_));
    }
    contarALasHerramientas(nuevos, otraRespuesta);
}

// Labels say what they show, the scene where it is; new replies and new items are told.
void Juego::contarALasHerramientas(const QStringList& nuevos, bool otraRespuesta) {
    accesible::decir(acciones_, acciones_->text());
    accesible::decir(muestra_, muestra_->text());
    if (pantallaMostrada_ != partida_.pantalla) {
        pantallaMostrada_ = partida_.pantalla;
        const std::string_view lugar = textos::lugar(partida_.pantalla);
        image1_->setAccessibleName(
            lugar.empty() ? QStringLiteral("Escena")
                          : QString::fromUtf8(lugar.data(), static_cast<qsizetype>(lugar.size())));
    }
    if (otraRespuesta) {
        QStringList lineas;
        for (const std::string& l : resultadoMostrado_)
            lineas << QString::fromStdString(l);
        accesible::decir(resultado_, lineas.join(QLatin1Char('\n')));
    }
    if (!nuevos.isEmpty())
        accesible::decir(objetos_,
                         QStringLiteral("Nuevo en el inventario: %1").arg(nuevos.join(u", ")));
}

void Juego::mostrarFin() {
    mostrar();
    bomba_.stop();
    if (!yasta_)
        yasta_ = new YasTa(this);
    yasta_->exec();
}

void Juego::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), estilo::textoBoton);
    // The cloth's streaks are cells of one colour each: scaled pixel by pixel they stay sharp.
    p.scale(escala::factor(), escala::factor());
    p.drawPixmap(0, 0, tela_);
}

void Juego::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    // Only full screen follows the window's size; a window resized by hand keeps its layout.
    if (isFullScreen())
        ajustarPantallaCompleta();
}

void Juego::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !salirConEscape_)
        return;
    const bool antes = static_cast<QWindowStateChangeEvent*>(e)->oldState() & Qt::WindowFullScreen;
    const bool ahora = isFullScreen();
    if (antes == ahora)
        return;
    salirConEscape_->setEnabled(ahora);
    if (ahora) {
        normal_ = normalGeometry();
        // The system resizes the window after this; only a window that already fills the screen
        // gets no resize to follow.
        if (screen() && size() == screen()->geometry().size())
            ajustarPantallaCompleta();
        return;
    }
    // Back to the chosen size, in the place the window had before.
    escala::quitarPantallaCompleta();
    QRect r(QPoint(), enPixeles(disposicion::juego).size());
    r.moveCenter(normal_.center());
    setGeometry(r);
    disponer();
}

void Juego::hideEvent(QHideEvent* e) {
    // Hidden by "Menú" the game goes on; hidden because the program ends, nothing ticks again.
    if (salida::terminado())
        bomba_.stop();
    QWidget::hideEvent(e);
}

void Juego::closeEvent(QCloseEvent* e) {
    e->accept();
    salida::terminar();
}

} // namespace brunzo
