// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The underwear shop and the vendor's street; the winning conversation.
#include "guion/Guion.h"
#include "guion/Nombres.h"

#include <initializer_list>

namespace brunzo {

namespace {

// Several runs of actions, one after the other.
std::vector<Accion> juntar(std::initializer_list<std::vector<Accion>> partes) {
    std::vector<Accion> todo;
    for (const auto& parte : partes)
        todo.insert(todo.end(), parte.begin(), parte.end());
    return todo;
}

// clang-format off

// The vendor's question: asked the same way whether or not Brunzo knows the answer.
const std::vector<Accion>& preguntaDelVendedor() {
    using namespace guion;
    static const std::vector<Accion> lineas{
        linea("TÍO BRUNZO: ¿Me das una muestra?"),
        linea("VENDEDOR: Te doy una si me aciertas una pregunta, ¿vale?"),
        linea("TÍO BRUNZO: Ok, empieza..."),
        linea("VENDEDOR: ¿Qué gran marca de aspiradoras se unió a mí para crear '" + nombres::producto + "'?"),
    };
    return lineas;
}

} // namespace

// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionSiete() {
    using namespace guion;
    static const Tabla tabla{
        {"IR A PUERTA", siempre(), {
            limpiar(),
            cambiar(4, 7560, 2040, Dibujo::Prota3),
        }},
        {"MIRAR ROPA INTERIOR", siempre(), {
            limpiar(),
            linea("¡¡CALZONCILLOS LIMPIOS!!, y más cosas, claro..."),
        }},
        {"MIRAR TENDERO", siempre(), {
            limpiar(),
            linea("¡Qué feo es el jodío! Es uno de los luchadores del '" + nombres::videojuego + "', ese juego cutre."),
        }},
        {"HABLAR CON TENDERO", siVentas(2), {
            limpiar(),
            fin(),
        }},
        {"HABLAR CON TENDERO", siempre(), {
            limpiar(),
            linea("TÍO BRUNZO: Hola, soy el Tío Brunzo."),
            linea("TENDERO: ¿Querías algo?"),
            linea("TÍO BRUNZO: Unos calzoncillos nuevos, que los que llevo están más cagados que el palo de un gallinero."),
            linea("TENDERO: ¿Qué clase de calzoncillos?"),
            linea("TÍO BRUNZO: Pues unos calzoncillos normales, de los que tiene todo el mundo."),
            linea("TENDERO: Tenemos tres marcas: '" + nombres::calzoncillosFinos + "', '" + nombres::calzoncillosBastos + "' y los de peluche de '" + nombres::calzoncillosPeluche + "'."),
            linea("TÍO BRUNZO: ¿cual es más barato?"),
            linea("TENDERO: Los de peluche de '" + nombres::calzoncillosPeluche + "', y cuestan 30 €."),
            linea("TÍO BRUNZO: ¿¡30 € por unos calzoncillos!? Eso es un pastón."),
            linea("TENDERO: Pues ven cuando tengas 30 €."),
            linea("TÍO BRUNZO: ¡Mierda!"),
        }},
        {"COGER ROPA INTERIOR", siempre(), {
            limpiar(),
            linea("Tendría que pagarlo antes, ¿no crees?."),
        }},
        {"MIRAR ROPA", siempre(), {
            limpiar(),
            linea("Esa tipo de ropa no me vale ahora..."),
        }},
        {"MIRAR PUERTA", siempre(), {
            limpiar(),
            linea("Mmm... Una puerta..."),
        }},
    };
    return tabla;
}

const Tabla& guionOcho() {
    using namespace guion;
    static const Tabla tabla{
        {"IR A ATRAS", siempre(), {
            limpiar(),
            cambiar(4, 7560, 2040, Dibujo::Prota3),
        }},
        {"MIRAR VENDEDOR", siempre(), {
            limpiar(),
            linea("¡Coño! ¡Pero si este tío va por la calle enseñando la chorra!"),
        }},
        {"HABLAR CON VENDEDOR", si(Bandera::MuestraVendida), {
            limpiar(),
            linea("Mejor no."),
        }},
        {"HABLAR CON VENDEDOR", si(Bandera::MarcaLeida), juntar({
            {limpiar()},
            preguntaDelVendedor(),
            {
                linea("TÍO BRUNZO: Mmm... Las aspiradoras '" + nombres::aspiradoras + "', ¿no?"),
                linea("VENDEDOR: ¡Enhorabuena! Has ganado una muestra de '" + nombres::producto + "'."),
                linea("TÍO BRUNZO: Je, je... Ha sido demasiado fácil."),
                agregar("Muestra"),
            },
        })},
        {"HABLAR CON VENDEDOR", siempre(), juntar({
            {
                limpiar(),
                linea("TÍO BRUNZO: Soy el Tío Brunzo. ¿Se puede saber por qué vas enseñando el pito, guarro?"),
                linea("VENDEDOR: Regalo muestras de '" + nombres::producto + "', y mi paquete es la prueba de que funciona."),
                linea("TÍO BRUNZO: ¿Tú no eras el luchador ese del '" + nombres::videojuego + " 2'?"),
                linea("VENDEDOR: No sé de qué hablas. Soy vendedor de toda la vida y ahora vendo el fabuloso '" + nombres::producto + "'."),
            },
            preguntaDelVendedor(),
            {
                linea("TÍO BRUNZO: Vaya, pues... ni idea."),
                linea("VENDEDOR: Pues entonces no hay '" + nombres::producto + "' para ti."),
                linea("TÍO BRUNZO: ¡Me cago en la leche! Ya volveré cuando lo sepa."),
            },
        })},
        {"MIRAR MUESTRAS", siempre(), {
            limpiar(),
            linea("Son muestras de un producto: '" + nombres::producto + "'."),
        }},
        {"COGER MUESTRAS", siempre(), {
            limpiar(),
            linea("No creo que el vendedor me las de por las buenas..."),
        }},
    };
    return tabla;
}

// clang-format on

} // namespace brunzo
