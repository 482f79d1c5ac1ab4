// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The underwear shop and the vendor's street; the winning conversation.
#include "guion/Guion.h"
#include "idioma/Marca.h"

#include <initializer_list>

namespace brunzo {

namespace {

// Several runs of actions, one after the other.
std::vector<Accion> juntar(std::initializer_list<std::vector<Accion>> partes) {
    // Appends each run in the order given. Elements of an initializer_list are const, so every
    // action is copied, not moved. An empty list yields an empty vector.
    std::vector<Accion> todo;
    for (const auto& parte : partes)
        todo.insert(todo.end(), parte.begin(), parte.end());
    return todo;
}

// clang-format off

// The vendor's question: asked the same way whether or not Brunzo knows the answer.
const std::vector<Accion>& preguntaDelVendedor() {
    using namespace guion;
    // Built once and shared. juntar copies these four lines into both vendor conversations, so the
    // question reads identically whether the answer follows or not.
    static const std::vector<Accion> lineas{
        linea(N_("TÍO BRUNZO: ¿Me das una muestra?")),
        linea(N_("VENDEDOR: Te doy una si me aciertas una pregunta, ¿vale?")),
        linea(N_("TÍO BRUNZO: Ok, empieza...")),
        linea(N_("VENDEDOR: ¿Qué gran marca de aspiradoras se unió a mí para crear 'Chupamax 3000'?")),
    };
    return lineas;
}

} // namespace

// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionSiete() {
    using namespace guion;
    // siVentas(2) requires exactly two sales; with zero or one, the plain row plays the price talk
    // instead. fin() ends the run of actions, and terminarJuego empties the reply, so nothing of
    // this row stays shown.
    static const Tabla tabla{
        {"IR A PUERTA", siempre(), {
            limpiar(),
            cambiar(4, 7560, 2040, Dibujo::Prota3),
        }},
        {"MIRAR ROPA INTERIOR", siempre(), {
            limpiar(),
            linea(N_("¡¡CALZONCILLOS LIMPIOS!!, y más cosas, claro...")),
        }},
        {"MIRAR TENDERO", siempre(), {
            limpiar(),
            linea(N_("¡Qué feo es el jodío! Es uno de los luchadores del 'Strit Fáiter', ese juego cutre.")),
        }},
        {"HABLAR CON TENDERO", siVentas(2), {
            limpiar(),
            fin(),
        }},
        {"HABLAR CON TENDERO", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: Hola, soy el Tío Brunzo.")),
            linea(N_("TENDERO: ¿Querías algo?")),
            linea(N_("TÍO BRUNZO: Unos calzoncillos nuevos, que los que llevo están más cagados que el palo de un gallinero.")),
            linea(N_("TENDERO: ¿Qué clase de calzoncillos?")),
            linea(N_("TÍO BRUNZO: Pues unos calzoncillos normales, de los que tiene todo el mundo.")),
            linea(N_("TENDERO: Tenemos tres marcas: 'Calvin Clon', 'Cagarrín' y los de peluche de 'Peluchín'.")),
            linea(N_("TÍO BRUNZO: ¿cual es más barato?")),
            linea(N_("TENDERO: Los de peluche de 'Peluchín', y cuestan 30 €.")),
            linea(N_("TÍO BRUNZO: ¿¡30 € por unos calzoncillos!? Eso es un pastón.")),
            linea(N_("TENDERO: Pues ven cuando tengas 30 €.")),
            linea(N_("TÍO BRUNZO: ¡Mierda!")),
        }},
        {"COGER ROPA INTERIOR", siempre(), {
            limpiar(),
            linea(N_("Tendría que pagarlo antes, ¿no crees?.")),
        }},
        {"MIRAR ROPA", siempre(), {
            limpiar(),
            linea(N_("Esa tipo de ropa no me vale ahora...")),
        }},
        {"MIRAR PUERTA", siempre(), {
            limpiar(),
            linea(N_("Mmm... Una puerta...")),
        }},
    };
    return tabla;
}

const Tabla& guionOcho() {
    using namespace guion;
    // The vendor rows are checked in order: MuestraVendida, then MarcaLeida, then the plain row.
    // With MarcaLeida set and no sale, Brunzo wins a sample. With both flags set, the reply is
    // "Mejor no.". With neither, the introduction and question play with no answer. The winning
    // row adds "Muestra" without a flag, so if one is still held, agregarObjeto replaces the whole
    // reply, question included, with textos::yaLoTengo.
    static const Tabla tabla{
        {"IR A ATRAS", siempre(), {
            limpiar(),
            cambiar(4, 7560, 2040, Dibujo::Prota3),
        }},
        {"MIRAR VENDEDOR", siempre(), {
            limpiar(),
            linea(N_("¡Coño! ¡Pero si este tío va por la calle enseñando la chorra!")),
        }},
        {"HABLAR CON VENDEDOR", si(Bandera::MuestraVendida), {
            limpiar(),
            linea(N_("Mejor no.")),
        }},
        {"HABLAR CON VENDEDOR", si(Bandera::MarcaLeida), juntar({
            {limpiar()},
            preguntaDelVendedor(),
            {
                linea(N_("TÍO BRUNZO: Mmm... Las aspiradoras 'Succionator', ¿no?")),
                linea(N_("VENDEDOR: ¡Enhorabuena! Has ganado una muestra de 'Chupamax 3000'.")),
                linea(N_("TÍO BRUNZO: Je, je... Ha sido demasiado fácil.")),
                agregar(N_("Muestra")),
            },
        })},
        {"HABLAR CON VENDEDOR", siempre(), juntar({
            {
                limpiar(),
                linea(N_("TÍO BRUNZO: Soy el Tío Brunzo. ¿Se puede saber por qué vas enseñando el pito, guarro?")),
                linea(N_("VENDEDOR: Regalo muestras de 'Chupamax 3000', y mi paquete es la prueba de que funciona.")),
                linea(N_("TÍO BRUNZO: ¿Tú no eras el luchador ese del 'Strit Fáiter 2'?")),
                linea(N_("VENDEDOR: No sé de qué hablas. Soy vendedor de toda la vida y ahora vendo el fabuloso 'Chupamax 3000'.")),
            },
            preguntaDelVendedor(),
            {
                linea(N_("TÍO BRUNZO: Vaya, pues... ni idea.")),
                linea(N_("VENDEDOR: Pues entonces no hay 'Chupamax 3000' para ti.")),
                linea(N_("TÍO BRUNZO: ¡Me cago en la leche! Ya volveré cuando lo sepa.")),
            },
        })},
        {"MIRAR MUESTRAS", siempre(), {
            limpiar(),
            linea(N_("Son muestras de un producto: 'Chupamax 3000'.")),
        }},
        {"COGER MUESTRAS", siempre(), {
            limpiar(),
            linea(N_("No creo que el vendedor me las de por las buenas...")),
        }},
    };
    return tabla;
}

// clang-format on

} // namespace brunzo
