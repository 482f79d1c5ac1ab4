// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "guion/Consejos.h"

#include "frase/Texto.h"
#include "idioma/Marca.h"

#include <algorithm>
#include <string>

namespace brunzo {

namespace {

// clang-format off
// One row per step, one line per level, each whole: they read like the script they are. The
// answer writes the sentence exactly as the sentence line shows it.
constexpr std::array<Consejo, 14> tabla{{
    {Pendiente::Destornillador, {
        N_("El callejón apesta a basura. Y en la basura la gente tira cosas que a uno le vienen de perlas."),
        N_("Ese contenedor del callejón hay que mirarlo bien, aunque huela a rata muerta."),
        N_("Llévame al callejón y dale a «Mirar Contenedor»: dentro hay un destornillador medio roto."),
    }},
    {Pendiente::Vaso, {
        N_("Mirar la basura está muy bien, pero a veces hay que meter la mano hasta el codo."),
        N_("En el contenedor del callejón queda algo más, pero solo sale si intento coger el contenedor entero."),
        N_("En el callejón, «Coger Contenedor». Sale un vaso de plástico. Sí, el contenedor, no me mires así."),
    }},
    {Pendiente::Tornillo, {
        N_("Esa farola de la calle está tan torcida que digo yo que no echará de menos un tornillo."),
        N_("Con el destornillador del contenedor podría sacarle algo a la farola doblada de la calle."),
        N_("En la calle de la farola, «Usar Destornillador con Farola». Me llevo un tornillo de los gordos."),
    }},
    {Pendiente::Llenar, {
        N_("Ese chucho del callejón mea más que un borracho en fiestas. Y yo con un vaso vacío, qué casualidad..."),
        N_("El vaso se llena con el pis del chucho, pero solo mientras está meando, y mea a ratos: paciencia."),
        N_("En el callejón, cuando el chucho esté meando, «Usar Vaso con Chucho Asqueroso». Si no mea, espera."),
    }},
    {Pendiente::Portero, {
        N_("Ese portero está muy seco. Igual con un trago se vuelve simpático, y yo llevo uno muy especial."),
        N_("Si le ofrezco al portero mi vaso, que ya no está vacío, igual me deja pasar. Je, je..."),
        N_("En la puerta del bar, «Usar Vaso Meao con Portero». Que se lo beba a mi salud, el muy cabrón."),
    }},
    {Pendiente::Ventana, {
        N_("Detrás del bar hay una ventana medio colgando. Con un apaño, me colaba por ahí y ni se enteran."),
        N_("La ventana de detrás del bar se apaña con el tornillo de la farola. Ojo, que solo se entra una vez."),
        N_("Detrás del bar, «Usar Tornillo con Ventana». Y dentro no salgas sin mirar los pantalones y la pared."),
    }},
    {Pendiente::Pantalones, {
        N_("¡Quieto! Por esa ventana no se vuelve a entrar, así que de aquí no me largo con las manos vacías."),
        N_("Esta ropa sudada es del portero. A ver qué guarda en los pantalones, aparte de mugre."),
        N_("Aquí mismo, «Mirar Pantalones». Hay una entrada para el concierto, y sin ella no hay calzoncillos."),
    }},
    {Pendiente::Escrito, {
        N_("¡Todavía no! En este cuarto queda algo que leer. Y mira que a mí leer no me gusta nada."),
        N_("Lo que está escrito en la pared es la respuesta a una pregunta que me harán en otra calle."),
        N_("Aquí mismo, «Mirar Escrito». Es la marca de aspiradoras por la que me va a preguntar el vendedor."),
    }},
    {Pendiente::SalirDelCuarto, {
        N_("Ya he rebuscado todo lo que había que rebuscar. Hora de largarse antes de que vuelva el portero."),
        N_("Por la puerta me ve todo el bar: tengo que salir por donde entré."),
        N_("«Ir a Ventana». Se romperá otra vez, pero aquí ya no se me ha perdido nada."),
    }},
    {Pendiente::Muestra, {
        N_("En la calle de detrás hay un tío que regala muestras. Va enseñando la chorra, pero regala muestras."),
        N_("El vendedor da una muestra si aciertas su pregunta, y la respuesta la leí en el cuarto de atrás."),
        N_("En la calle del vendedor, «Hablar con Vendedor». Yo contesto solito y me llevo la muestra."),
    }},
    {Pendiente::VenderEntrada, {
        N_("Tengo una entrada que no pienso usar, y en el bar hay alguien que mataría por ir al concierto."),
        N_("Negro, el de los pelos del bar, quiere una entrada para el concierto y dice que pagaría por ella."),
        N_("Dentro del bar, «Usar Entrada con Negro». Veinte euracos, y que le den."),
    }},
    {Pendiente::VenderMuestra, {
        N_("Esta muestra dice que hace milagros ahí abajo. Yo no la necesito, pero conozco a un viejo que sí..."),
        N_("Don Morgaz, mi antiguo profe de mates, tiene un bar y cara de necesitar milagros ahí abajo."),
        N_("Dentro del bar, «Usar Muestra con Don Morgaz». Diez euros por una muestra gratis: negocio redondo."),
    }},
    {Pendiente::Tendero, {
        N_("¡Treinta euros! Ya huelo los calzoncillos nuevos... Bueno, de momento solo me huelo a mí."),
        N_("Con la pasta en el bolsillo, a la tienda de detrás del bar, que el tendero no fía."),
        N_("En la tienda, «Hablar con Tendero», y adiós al picor de culo."),
    }},
    {Pendiente::SinSalida, {
        N_("Malas noticias: la he cagado y ya no hay forma de ganar. Toca empezar de nuevo."),
        N_("Salí del cuarto de atrás sin la entrada o sin leer la pared, y ya no se entra. Empieza otra vez."),
        N_("Así no se gana: «Salir» y a jugar otra vez. Y en el cuarto de atrás, mira los pantalones y la pared."),
    }},
}};
// clang-format on

constexpr bool enOrden() {
    // Row i must hold step i, so consejo() can index the table by the enum's value. The last row
    // must be SinSalida, the enum's last member. Reordering either the table or Pendiente without
    // the other fails the build through the static_assert below.
    for (std::size_t i = 0; i < tabla.size(); ++i)
        if (static_cast<std::size_t>(tabla[i].paso) != i)
            return false;
    return tabla.back().paso == Pendiente::SinSalida;
}
static_assert(enOrden(), "one row per step, in the order of Pendiente");

// Held, by the inventory's own rule: letter case does not count.
bool lleva(const Estado& e, std::string_view item) {
    // Both sides go through the ASCII-only mayusculas, so "vaso" matches "Vaso". The whole name
    // must match, so "Vaso Meao" is not "Vaso".
    const std::string buscado = mayusculas(item);
    return std::any_of(e.objetos.begin(), e.objetos.end(),
                       [&](const std::string& o) { return mayusculas(o) == buscado; });
}

} // namespace

std::span<const Consejo> consejos() { return tabla; }

// There is no bounds check. `paso` must be one of Pendiente's members, each of which has its row
// by the check above.
const Consejo& consejo(Pendiente paso) { return tabla[static_cast<std::size_t>(paso)]; }

// Once the game is finished there is nothing to hint. Otherwise the first test that holds names
// the step, so the order of the tests is the priority among open steps.
std::optional<Pendiente> pasoPendiente(const Estado& e) {
    if (e.terminado)
        return std::nullopt;
    const bool tornilloSacado = e.tornilloSacado != 0;
    // Carrying either item counts as having the ticket, so this test still holds after the ticket
    // has been traded for the money.
    const bool conEntrada = lleva(e, "Entrada") || lleva(e, "20 Euros");
    // Scene 6 is the back room. Its three steps are tested before SinSalida, because while he is
    // still inside the game can yet be won. The order is trousers, then the wall, then out.
    if (e.pantalla == 6) {
        if (!conEntrada)
            return Pendiente::Pantalones;
        if (e.marcaLeida == 0)
            return Pendiente::Escrito;
        return Pendiente::SalirDelCuarto;
    }
    // The only screw is spent on the window, and that window lets him in once.
    const bool cuartoVisto = tornilloSacado && !lleva(e, "Tornillo");
    // Once the room has been seen, a missing ticket or an unread brand can never be put right, so
    // SinSalida outranks every later step.
    if (cuartoVisto && (!conEntrada || e.marcaLeida == 0))
        return Pendiente::SinSalida;
    // The screwdriver matters only until the screw is out. After that, losing or not holding it
    // asks for nothing.
    if (!tornilloSacado && !lleva(e, "Destornillador"))
        return Pendiente::Destornillador;
    if (e.vasoCogido == 0)
        return Pendiente::Vaso;
    if (!tornilloSacado)
        return Pendiente::Tornillo;
    // Only the empty cup is named "Vaso". A cup still held by that exact name still needs filling,
    // which comes before the doorman.
    if (lleva(e, "Vaso"))
        return Pendiente::Llenar;
    if (e.porteroDejaPasar == 0)
        return Pendiente::Portero;
    if (!cuartoVisto)
        return Pendiente::Ventana;
    // The sample is needed unless it is carried or already sold. For example, just out of the back
    // room with the ticket and the brand read and no sample yet, this gives Muestra before
    // VenderEntrada.
    if (!lleva(e, "Muestra") && e.muestraVendida == 0)
        return Pendiente::Muestra;
    if (lleva(e, "Entrada"))
        return Pendiente::VenderEntrada;
    if (lleva(e, "Muestra"))
        return Pendiente::VenderMuestra;
    // This is the fallback once nothing above holds. It does not check the money.
    return Pendiente::Tendero;
}

} // namespace brunzo
