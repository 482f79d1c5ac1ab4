// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// In front of the bar (the doorman) and behind it (the broken window).
#include "guion/Guion.h"
#include "idioma/Marca.h"

namespace brunzo {

// clang-format off
// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionTres() {
    using namespace guion;
    // Built once, on the first call, as a function-local static, so every call returns the same
    // table and the reference stays valid until the program ends. The interpreter takes the first
    // entry whose key equals the phrase key and whose condition holds, so rows sharing a key go
    // from most to least demanding. The guarded "IR A BAR" must come before the plain one, or the
    // doorman's refusal would answer even after he lets Brunzo in.
    static const Tabla tabla{
        {"MIRAR CALLEJON", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
        }},
        {"IR A CALLEJON", siempre(), {
            limpiar(),
            cambiar(2, 7560, 2020, Dibujo::Prota3),
        }},
        {"MIRAR LETRERO", siempre(), {
            limpiar(),
            linea(N_("'Los Mojones Atómicos' in concert... ¡La mejor banda de la historia, joder!")),
            linea(N_("Lo único que me impide ir es que NECESITO UNOS CALZONCILLOS NUEVOS.")),
        }},
        {"MIRAR BAR", siempre(), {
            limpiar(),
            linea(N_("Pues un simple bar...")),
        }},
        {"IR A BAR", si(Bandera::PorteroDejaPasar), {
            limpiar(),
            cambiar(5, 120, 2040, Dibujo::Prota1),
        }},
        {"IR A BAR", siempre(), {
            limpiar(),
            linea(N_("Entraría pero hay un portero ahí... Y me mira con mala cara.")),
        }},
        {"MIRAR ATRAS", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
        }},
        {"MIRAR PORTERO", siempre(), {
            limpiar(),
            linea(N_("Odio a los porteros. Nunca me dejan entrar en ningún sitio.")),
        }},
        {"USAR VASO MEAO CON PORTERO", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: Toma, échate un trago de esto y vas a tener más cojones que un toro.")),
            linea(N_("PORTERO: Eh... no sé yo... No puedo aceptarlo, que estoy trabajando.")),
            linea(N_("TÍO BRUNZO: Tú bebe y calla. Pero solo te lo doy si me dejas entrar, ¿trato hecho?")),
            linea(N_("PORTERO: La verdad es que me pica la curiosidad... Vale, trae, ya me lo beberé luego.")),
            linea(N_("TÍO BRUNZO: Entonces, ¿a partir de ahora puedo entrar?")),
            linea(N_("PORTERO: Que sí, coño. Y ahora déjame en paz de una puta vez.")),
            quitar("Vaso Meao"),
            marcar(Bandera::PorteroDejaPasar),
        }},
        {"HABLAR CON PORTERO", si(Bandera::PorteroDejaPasar, Bandera::NegroQuiereEntrada), {
            limpiar(),
            linea(N_("TÍO BRUNZO: Oye, ¿tú vas a ir a ver a Los Mojones Atómicos?")),
            linea(N_("PORTERO: Pues claro, ya tengo mi entrada.")),
            linea(N_("TÍO BRUNZO: ¿Que la tienes? ¿Me la enseñas? La entrada, digo, no te vayas a pensar...")),
            linea(N_("PORTERO: Ahora no, la tengo en los otros pantalones, para no perderla.")),
            linea(N_("TÍO BRUNZO: Y... esto... ¿no me la darías?")),
            linea(N_("PORTERO: Ni de coña. No la cambio por nada del mundo: el concierto es mañana por la noche y voy.")),
            linea(N_("TÍO BRUNZO: Te entiendo. Si yo tuviera la entrada, haría lo mismo.")),
            linea(N_("PORTERO: Me tendría que pasar algo gordísimo para darle mi entrada a nadie y perderme el concierto.")),
            linea(N_("PORTERO: Y si pasara, que lo dudo, la vendería, no la regalaría, ¿estamos?")),
            linea(N_("TÍO BRUNZO: Sí, sí, estamos. Bueno, hasta luego.")),
        }},
        {"HABLAR CON PORTERO", si(Bandera::PorteroDejaPasar), {
            limpiar(),
            linea(N_("Paso...")),
        }},
        {"HABLAR CON PORTERO", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: Hola, soy el Tío Brunzo. ¿Me dejas pasar al bar?")),
            linea(N_("PORTERO: No.")),
            linea(N_("TÍO BRUNZO: ¿Cómo que no? ¿Por qué?")),
            linea(N_("PORTERO: Porque eres más feo que pegarle a un padre, y punto,")),
            linea(N_("TÍO BRUNZO: Mira, armario empotrado, como me toques los huevos te parto la cara.")),
            linea(N_("PORTERO: Quítate de mi vista, insecto asqueroso.")),
            linea(N_("TÍO BRUNZO: Disfruta mientras puedas, cabrón, que tarde o temprano entraré. (Pensando)")),
        }},
        {"IR A ATRAS", siempre(), {
            limpiar(),
            cambiar(4, 120, 2040, Dibujo::Prota1),
        }},
    };
    // The three "HABLAR CON PORTERO" rows form a ladder. With both PorteroDejaPasar and
    // NegroQuiereEntrada set, he talks about his ticket. With only PorteroDejaPasar, he answers
    // "Paso...". With neither, the insult exchange plays. In this table only "USAR VASO MEAO CON
    // PORTERO" sets PorteroDejaPasar, as its last action after the lines and the removal of the
    // cup, so the next lookup already sees the flag.
    return tabla;
}

// Keys are compared with the phrase key by exact string equality, so a row is reached only when
// its key is spelled exactly as the phrase key comes out. Every entry here is unconditional, so
// each key has a single reply.
const Tabla& guionCuatro() {
    using namespace guion;
    // The "IR A" rows only move Brunzo: cambiar sets the screen, his position and his drawing, and
    // leaves the reply alone, which limpiar has already emptied. In "USAR TORNILLO CON VENTANA"
    // the two lines come before cambiar, so they are still shown on the new screen. quitarObjeto
    // never writes the reply, so removing the screw before limpiar gives the same visible result
    // as removing it after.
    static const Tabla tabla{
        {"IR A EDIFICIOS", siempre(), {
            limpiar(),
            cambiar(3, 7560, 2040, Dibujo::Prota3),
        }},
        {"MIRAR EDIFICIOS", siempre(), {
            limpiar(),
            linea(N_("Muy bonito.")),
        }},
        {"MIRAR VENTANA", siempre(), {
            limpiar(),
            linea(N_("Da a la parte trasea del bar. Y tiene los cristales rotos.")),
        }},
        {"IR A VENTANA", siempre(), {
            limpiar(),
            linea(N_("Entraría por ahí si la ventana no estuviera medio colgando. Necesita un apaño.")),
        }},
        {"MIRAR TIENDA", siempre(), {
            limpiar(),
            linea(N_("Ahí dentro están mis queridos calzoncillos. Solo me falta sacar pasta de algún sitio.")),
        }},
        {"IR A CALLE", siempre(), {
            limpiar(),
            cambiar(8, 120, 1940, Dibujo::Prota1),
        }},
        {"IR A TIENDA", siempre(), {
            limpiar(),
            cambiar(7, 120, 1340, Dibujo::Prota1),
        }},
        // The screw goes before the reply is cleared: this entry alone starts that way.
        {"USAR TORNILLO CON VENTANA", siempre(), {
            quitar("Tornillo"),
            limpiar(),
            linea(N_("Con el tornillo de la farola he apañado más o menos la bisagra de la ventana.")),
            linea(N_("Pero en cuanto vuelva a salir por ella se soltará y ya no podré volver a entrar.")),
            cambiar(6, 7560, 1840, Dibujo::Prota3),
        }},
    };
    return tabla;
}

// clang-format on

} // namespace brunzo
