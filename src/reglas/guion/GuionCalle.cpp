// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// The lines valid everywhere, the street and the alley.
#include "guion/Guion.h"
#include "idioma/Marca.h"

namespace brunzo {

// clang-format off
// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionTodas() {
    using namespace guion;
    // This table is searched before the current screen's table, and every entry in it is
    // unconditional. Any key listed here is therefore answered the same way on every screen, and
    // it hides a scene entry with the same key.
    static const Tabla tabla{
        {"MIRAR 5 CENTIMOS", siempre(), {
            limpiar(),
            linea(N_("Es todo el dinero que tengo para pasar el mes...")),
        }},
        {"MIRAR ENTRADA", siempre(), {
            limpiar(),
            linea(N_("¡Hostia, una entrada para el concierto de Los Mojones Atómicos!")),
        }},
        {"MIRAR MUESTRA", siempre(), {
            limpiar(),
            linea(N_("Es una muestra de 'Chupamax 3000'. Dicen que hace milagros ahí abajo...")),
        }},
        {"MIRAR 20 EUROS", siempre(), {
            limpiar(),
            linea(N_("¡Son 20 Euros!.")),
        }},
        {"MIRAR 10 EUROS", siempre(), {
            limpiar(),
            linea(N_("¡Son 10 Euros!.")),
        }},
        {"MIRAR DESTORNILLADOR", siempre(), {
            limpiar(),
            linea(N_("Lo encontré en el contenedor. Es increíble la de cosas que tira la gente a la basura.")),
        }},
        {"MIRAR VASO", siempre(), {
            limpiar(),
            linea(N_("Me lo encontré en el contenedor de basura.")),
        }},
        {"MIRAR TORNILLO", siempre(), {
            limpiar(),
            linea(N_("Menudo pedazo de tornillo. Los que sujetan las farolas al suelo son de los gordos.")),
        }},
        {"MIRAR VASO MEAO", siempre(), {
            limpiar(),
            linea(N_("¡BAG!, que mal debe saber esto...")),
        }},
    };
    return tabla;
}

const Tabla& guionUno() {
    using namespace guion;
    // On the first "USAR DESTORNILLADOR CON FAROLA", TornilloSacado is clear, so the guarded row
    // fails and the plain one gives the screw and sets the flag. Every later use stops at the
    // guarded refusal. If "Tornillo" is already carried, agregarObjeto replaces the whole reply
    // with textos::yaLoTengo, but the flag is still set.
    static const Tabla tabla{
        {"MIRAR FAROLA", siempre(), {
            limpiar(),
            linea(N_("Esta farola está muy doblada...")),
        }},
        {"USAR DESTORNILLADOR CON FAROLA", si(Bandera::TornilloSacado), {
            limpiar(),
            linea(N_("Si saco otro tornillo, se cae la farola, ¡seguro!.")),
        }},
        {"USAR DESTORNILLADOR CON FAROLA", siempre(), {
            limpiar(),
            linea(N_("He sacado uno de los tornillos que sujetan la farola. Me lo guardo de recuerdo.")),
            agregar(N_("Tornillo")),
            marcar(Bandera::TornilloSacado),
        }},
        {"MIRAR CALLEJON", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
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
    // siPerroMeando passes only while perro is Dibujo::Chucho2. cambiarPantalla sets perro to
    // Chucho1 on entering a screen with the dog, so right after arriving the plain row answers
    // "Ahora no está meando...". "MIRAR CONTENEDOR" has no flag: the first look adds the
    // screwdriver. Any look while it is still held ends with agregarObjeto swapping the
    // description for textos::yaLoTengo. VasoCogido, set only by the plain "COGER CONTENEDOR" row,
    // makes the cup a one-time find.
    static const Tabla tabla{
        {"MIRAR CIUDAD", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
        }},
        {"IR A CIUDAD", siempre(), {
            limpiar(),
            cambiar(1, 6080, 1820, Dibujo::Prota3),
        }},
        {"HABLAR CON CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea(N_("Hola, chucho sarnoso. ¿Tienes hambre? Pues te jodes y te aguantas, como yo.")),
            linea(N_("Anda, mira, este bicho no para de mear...")),
        }},
        {"MIRAR CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea(N_("Tine pinta de estar muerto de hambre.")),
            linea(N_("Mejor no lo acaricio, no vaya a ser que me arranque la mano de un bocado.")),
        }},
        {"MIRAR CONTENEDOR", siempre(), {
            limpiar(),
            linea(N_("Cuánta mierda... ¡Anda, un destornillador medio roto! Igual me sirve, me lo llevo.")),
            agregar(N_("Destornillador")),
        }},
        {"USAR VASO CON CHUCHO ASQUEROSO", siPerroMeando(), {
            limpiar(),
            linea(N_("¡Bien! Ya tengo el vaso lleno de meados de chucho.")),
            quitar("Vaso"),
            agregar(N_("Vaso Meao")),
        }},
        {"USAR VASO CON CHUCHO ASQUEROSO", siempre(), {
            limpiar(),
            linea(N_("Ahora no está meando...")),
        }},
        {"COGER CONTENEDOR", si(Bandera::VasoCogido), {
            limpiar(),
            linea(N_("No necesito más vasos.")),
        }},
        {"COGER CONTENEDOR", siempre(), {
            limpiar(),
            linea(N_("A ver qué pasa si meto la mano... Puaj, solo un vaso de plástico. Vaya mierda.")),
            linea(N_("Bien, más vale algo que nada.")),
            agregar(N_("Vaso")),
            marcar(Bandera::VasoCogido),
        }},
        {"IR A EDIFICIOS", siempre(), {
            limpiar(),
            cambiar(3, 120, 2040, Dibujo::Prota1),
        }},
        {"MIRAR EDIFICIOS", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
        }},
    };
    // cambiar here sends Brunzo to screen 1 or 3 with the left and top values given.
    return tabla;
}

// clang-format on

} // namespace brunzo
