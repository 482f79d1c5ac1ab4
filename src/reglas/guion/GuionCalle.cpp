// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The lines valid everywhere, the street and the alley.
#include "guion/Guion.h"
#include "guion/Nombres.h"

namespace brunzo {

// clang-format off
// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionTodas() {
    using namespace guion;
    static const Tabla tabla{
        {"MIRAR 5 CENTIMOS", siempre(), {
            limpiar(),
            linea("Es todo el dinero que tengo para pasar el mes..."),
        }},
        {"MIRAR ENTRADA", siempre(), {
            limpiar(),
            linea("¡Hostia, una entrada para el concierto de " + nombres::banda + "!"),
        }},
        {"MIRAR MUESTRA", siempre(), {
            limpiar(),
            linea("Es una muestra de '" + nombres::producto + "'. Dicen que hace milagros ahí abajo..."),
        }},
        {"MIRAR 20 EUROS", siempre(), {
            limpiar(),
            linea("¡Son 20 Euros!."),
        }},
        {"MIRAR 10 EUROS", siempre(), {
            limpiar(),
            linea("¡Son 10 Euros!."),
        }},
        {"MIRAR DESTORNILLADOR", siempre(), {
            limpiar(),
            linea("Lo encontré en el contenedor. Es increíble la de cosas que tira la gente a la basura."),
        }},
        {"MIRAR VASO", siempre(), {
            limpiar(),
            linea("Me lo encontré en el contenedor de basura."),
        }},
        {"MIRAR TORNILLO", siempre(), {
            limpiar(),
            linea("Menudo pedazo de tornillo. Los que sujetan las farolas al suelo son de los gordos."),
        }},
        {"MIRAR VASO MEAO", siempre(), {
            limpiar(),
            linea("¡BAG!, que mal debe saber esto..."),
        }},
    };
    return tabla;
}

const Tabla& guionUno() {
    using namespace guion;
    static const Tabla tabla{
        {"MIRAR FAROLA", siempre(), {
            limpiar(),
            linea("Esta farola está muy doblada..."),
        }},
        {"USAR DESTORNILLADOR CON FAROLA", si(Bandera::TornilloSacado), {
            limpiar(),
            linea("Si saco otro tornillo, se cae la farola, ¡seguro!."),
        }},
        {"USAR DESTORNILLADOR CON FAROLA", siempre(), {
            limpiar(),
            linea("He sacado uno de los tornillos que sujetan la farola. Me lo guardo de recuerdo."),
            agregar("Tornillo"),
            marcar(Bandera::TornilloSacado),
        }},
        {"MIRAR CALLEJON", siempre(), {
            limpiar(),
            linea("Muy bonito."),
        }},
        {"IR A CALLEJON", siempre(), {
            limpiar(),
            cambiar(2, 840, 2020, Dibujo::Prota1),
        }},
    };
    return tabla;
}

const Tabla& guionDos() {
    using namespace guion;
    static const Tabla tabla{
        {"MIRAR CIUDAD", siempre(), {
            limpiar(),
            linea("Muy bonito."),
        }},
        {"IR A CIUDAD", siempre(), {
            limpiar(),
            cambiar(1, 6080, 1820, Dibujo::Prota3),
        }},
        {"HABLAR CON CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea("Hola, chucho sarnoso. ¿Tienes hambre? Pues te jodes y te aguantas, como yo."),
            linea("Anda, mira, este bicho no para de mear..."),
        }},
        {"MIRAR CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea("Tine pinta de estar muerto de hambre."),
            linea("Mejor no lo acaricio, no vaya a ser que me arranque la mano de un bocado."),
        }},
        {"MIRAR CONTENEDOR", siempre(), {
            limpiar(),
            linea("Cuánta mierda... ¡Anda, un destornillador medio roto! Igual me sirve, me lo llevo."),
            agregar("Destornillador"),
        }},
        {"USAR VASO CON CHUCHO ASQUEROSO", siPerroMeando(), {
            limpiar(),
            linea("¡Bien! Ya tengo el vaso lleno de meados de chucho."),
            quitar("Vaso"),
            agregar("Vaso Meao"),
        }},
        {"USAR VASO CON CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea("Ahora no está meando..."),
        }},
        {"COGER CONTENEDOR", si(Bandera::VasoCogido), {
            limpiar(),
            linea("No necesito más vasos."),
        }},
        {"COGER CONTENEDOR", siempre(), {
            limpiar(),
            linea("A ver qué pasa si meto la mano... Puaj, solo un vaso de plástico. Vaya mierda."),
            linea("Bien, más vale algo que nada."),
            agregar("Vaso"),
            marcar(Bandera::VasoCogido),
        }},
        {"IR A EDIFICIOS", siempre(), {
            limpiar(),
            cambiar(3, 120, 2040, Dibujo::Prota1),
        }},
        {"MIRAR EDIFICIOS", siempre(), {
            limpiar(),
            linea("Muy bonito."),
        }},
    };
    return tabla;
}

// clang-format on

} // namespace brunzo
