#include "ventanas/Juego.h"

#include "guion/Lugares.h"
#include "ventanas/Dibujos.h"
#include "ventanas/Estilo.h"
#include "ventanas/Fuentes.h"
#include "ventanas/Imagen.h"
#include "ventanas/Lista.h"
#include "ventanas/Pantalla.h"
#include "ventanas/Salida.h"
#include "ventanas/YasTa.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <thread>

namespace brunzo {

using estilo::enPixeles;

namespace {

bool relojDePrueba = false;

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

Juego::Juego(QWidget* padre, Encargo* dibujos)
    : QWidget(padre, Qt::Window), manual_(relojDePrueba) {
    fuentes::registrar();
    setObjectName(QStringLiteral("Juego"));
    setWindowTitle(QStringLiteral("El tío Brunzo"));
    setWindowIcon(iconoDelJuego());
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(enPixeles(disposicion::juego).size());
    centrarEnPantalla(this);

    cargarDibujos(dibujos);
    construir();

    bomba_.setSingleShot(true);
    bomba_.setTimerType(Qt::PreciseTimer);
    connect(&bomba_, &QTimer::timeout, this, &Juego::latido);
    cronometro_.start();

    partida_.cargar();
    mostrar();
    rearmar();
}

Juego::~Juego() = default;

std::vector<PedidoDibujo> Juego::dibujosQueUsa() {
    // The cloth and the scenes first: they are the slowest, and share out best that way.
    std::vector<PedidoDibujo> pedidos{{Dibujo::Tela, {}}};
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
    // Above 1x a picture must leave room for the window's own drawing surface, or there would be
    // nothing to show it in.
    const QSize marco = enPixeles(disposicion::juego).size() * dpr;
    return std::make_unique<Encargo>(dibujosQueUsa(), dpr, ayudante, marco);
}

void Juego::cargarDibujos(Encargo* hechos) {
    // Pictures painted for another pixel ratio would show blurred or oversized: paint afresh.
    const qreal dpr = devicePixelRatioF();
    std::unique_ptr<Encargo> propios;
    if (!hechos || hechos->dpr() != dpr) {
        propios = encargarDibujos(dpr, std::thread::hardware_concurrency() > 1);
        hechos = propios.get();
    }
    std::vector<QPixmap> pixmaps = hechos->tomar();
    const std::vector<PedidoDibujo>& pedidos = hechos->pedidos();
    for (std::size_t i = 0; i < pedidos.size() && i < pixmaps.size(); ++i)
        dibujos_[static_cast<std::size_t>(pedidos[i].dibujo)] = std::move(pixmaps[i]);
    tela_ = pixmap(Dibujo::Tela);
}

void Juego::construir() {
    QPalette fondo = palette();
    fondo.setColor(QPalette::Window, estilo::textoBoton);
    setPalette(fondo);

    auto colocar = [](QWidget* w, const char* nombre) {
        w->setObjectName(QString::fromLatin1(nombre));
        w->setGeometry(enPixeles(disposicion::sitio(disposicion::controlesJuego, nombre)));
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
    personaje(Personaje::Morgaz);
    personaje(Personaje::Negro);
    personaje(Personaje::Tendero);
    personaje(Personaje::Vendedor);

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
    objetos_->setFocus();
}

template <class F> void Juego::atender(F&& llamada) {
    if (salida::terminado())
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
    image3_->move(static_cast<int>(std::lround(partida_.prota.left / 15.0f)),
                  static_cast<int>(std::lround(partida_.prota.top / 15.0f)));
    personajes_[static_cast<std::size_t>(Personaje::Perro)]->setDibujo(pixmap(partida_.perro));
    for (std::size_t i = 0; i < personajes_.size(); ++i)
        personajes_[i]->setVisible(partida_.visible[i]);
    acciones_->setText(QString::fromStdString(partida_.acciones));
    muestra_->setText(QString::fromStdString(partida_.muestra));
    if (objetosMostrados_ != partida_.objetos) {
        objetosMostrados_ = partida_.objetos;
        objetos_->setFilas(aTextos(objetosMostrados_));
    }
    if (resultadoMostrado_ != partida_.resultado) {
        resultadoMostrado_ = partida_.resultado;
        resultado_->setFilas(aTextos(resultadoMostrado_));
    }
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
    p.drawPixmap(0, 0, tela_);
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
