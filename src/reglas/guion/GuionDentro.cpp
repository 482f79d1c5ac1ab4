// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Inside the bar (Don Morgaz, Negro, both sales) and its back room.
#include "guion/Guion.h"
#include "idioma/Marca.h"

namespace brunzo {

// clang-format off
// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionCinco() {
    using namespace guion;
    // Each sale row ends with venta(), which adds one to ventas. The shopkeeper's ending is
    // guarded by siVentas(2), which tests equality, so only after both sales (0, then 1, then 2)
    // does talking to him finish the game. Selling the sample also sets MuestraVendida. The
    // vendor's table checks that flag before anything else, so he stops offering samples. All four
    // closing actions of that row take effect before the next lookup.
    static const Tabla tabla{
        {"MIRAR DON MORGAZ", siempre(), {
            limpiar(),
            linea(N_("Fué mi profesor de matemáticas en el colegio.")),
        }},
        {"HABLAR CON DON MORGAZ", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: ¡Don Morgaz! ¿Qué hace usted aquí? ¿Ya no da clases de matemáticas?")),
            linea(N_("DON MORGAZ: ¡Hombre, Brunzo! Cómo olvidarte... Dejé la enseñanza hace años para dedicarme a esto.")),
            linea(N_("TÍO BRUNZO: ¿A un BAR? ¿Dejó las clases para ponerse de camarero en un BAR?")),
            linea(N_("DON MORGAZ: Sí, era mi gran pasión de chaval. Y no soy el camarero: soy el dueño del bar.")),
            linea(N_("DON MORGAZ: De pequeño soñaba con tener mi propio negocio y ponerme los cubatas que me diera la gana.")),
            linea(N_("DON MORGAZ: Es algo que me llena el alma.")),
            linea(N_("TÍO BRUNZO: Vale, vale, muy bonito todo. ¿Me pone algo de beber de una vez?")),
            linea(N_("DON MORGAZ: No. ¿Te acuerdas de cuando te eché de clase y me soltaste: 'viejo chocho, calvo seboso,")),
            linea(N_("DON MORGAZ: cara de acelga pocha, mamarracho con más caspa que el felpudo de una pensión,")),
            linea(N_("DON MORGAZ: métete la regla por donde amargan los pepinos'?")),
            linea(N_("TÍO BRUNZO: ¿De verdad le dije eso? Cada día me sorprendo más a mí mismo.")),
            linea(N_("DON MORGAZ: Ya te dije que algún día lo pagarías caro. Pues ese día es hoy: a palo seco te quedas.")),
            linea(N_("TÍO BRUNZO: ¡Me cago en la mar! Total, tampoco tengo ni un puto duro.")),
            linea(N_("TÍO BRUNZO: En fin, que sepa que yo siempre le he tenido en muy alta estima.")),
            linea(N_("DON MORGAZ: Deja de hacerme la pelota, sinvergüenza de los cojones. ¡Ja, ja, ja!")),
        }},
        {"MIRAR NEGRO", siempre(), {
            limpiar(),
            linea(N_("¡Madre mía, qué pelos lleva este tío! Parece un pollo recién salido de la lavadora.")),
        }},
        {"USAR MUESTRA CON DON MORGAZ", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: Don Morgaz, le ofrezco este magnífico y eficaz producto por solo 10 €.")),
            linea(N_("DON MORGAZ: ¿Qué coño es eso?")),
            linea(N_("TÍO BRUNZO: Es 'Chupamax 3000', lo que vende el tío de la calle de atrás.")),
            linea(N_("DON MORGAZ: Bueno, daño no me hará... Le echaré un vistazo, aunque no creo que me haga falta.")),
            linea(N_("TÍO BRUNZO: Pues todo suyo. Gracias por los 10 €. Je, je, je...")),
            marcar(Bandera::MuestraVendida),
            agregar(N_("10 Euros")),
            quitar("Muestra"),
            venta(),
        }},
        {"USAR ENTRADA CON NEGRO", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: ¡Eh, Negro! Mira lo que tengo: una entrada para el concierto de Los Mojones Atómicos.")),
            linea(N_("NEGRO: ¿En serio? ¡No me jodas! ¿Me la das?")),
            linea(N_("TÍO BRUNZO: ¿Dártela? Y una mierda. Te la vendo por 20 €.")),
            linea(N_("NEGRO: Bueno, vale, aquí tienes los 20 €. ¡Y AHORA DAME LA ENTRADA!")),
            linea(N_("TÍO BRUNZO: Ese es el espíritu, chaval. Y ahora a tomar viento, adiós.")),
            agregar(N_("20 Euros")),
            quitar("Entrada"),
            venta(),
        }},
        {"HABLAR CON NEGRO", siempre(), {
            limpiar(),
            linea(N_("TÍO BRUNZO: ¡Hombre, Negro! ¿Qué tal te va?")),
            linea(N_("NEGRO: Hola, pues aquí, pasando la mañana.")),
            linea(N_("TÍO BRUNZO: Oye, necesito algo de pasta. ¿Me prestarías un poco, por nuestra amistad?")),
            linea(N_("NEGRO: No, estoy hasta los cojones de prestarte dinero y no recibir nada a cambio.")),
            linea(N_("TÍO BRUNZO: ¿Cómo que algo a cambio? ¡Oye, guarro, que yo no soy de esos!")),
            linea(N_("NEGRO: Que no, hombre, algo bonito: un juguete, algo nuevo y chocolate.")),
            linea(N_("TÍO BRUNZO: Eso son tres deseos, chaval.")),
            linea(N_("NEGRO: Mira, si me traes una entrada para el concierto de Los Mojones Atómicos, te presto algo.")),
            linea(N_("TÍO BRUNZO: ¿Tú eres gilipollas? Si pudiera comprar una entrada no estaría aquí mendigando.")),
            linea(N_("NEGRO: Es que yo también voy justo de pasta, no llego ni a fin de mes.")),
            linea(N_("TÍO BRUNZO: Si consigo una entrada, te la vendo a un precio razonable, ¿vale?")),
            linea(N_("NEGRO: Vale, ¡pero a un precio razonable!")),
            linea(N_("TÍO BRUNZO: Que sí, que sí... Venga, y no me des más la brasa.")),
            marcar(Bandera::NegroQuiereEntrada),
        }},
        {"IR A PUERTA", siempre(), {
            limpiar(),
            cambiar(3, 7560, 2040, Dibujo::Prota3),
        }},
    };
    // "HABLAR CON NEGRO" sets NegroQuiereEntrada after its lines. Together with PorteroDejaPasar,
    // this flag unlocks the doorman's ticket conversation, which runs through the first "HABLAR
    // CON PORTERO" row.
    return tabla;
}

const Tabla& guionSeis() {
    using namespace guion;
    // "IR A VENTANA" writes its line and then changes screen. cambiarPantalla does not touch the
    // reply, so that line is what shows on arrival. The two lines of "IR A PUERTA" are one
    // sentence split across rows. "MIRAR PANTALONES" adds the ticket with no flag, so while it is
    // still held a second look ends with textos::yaLoTengo. "MIRAR ESCRITO" sets MarcaLeida, which
    // the vendor's table checks before it gives the winning answer.
    static const Tabla tabla{
        {"IR A VENTANA", siempre(), {
            limpiar(),
            linea(N_("¡Me cago en todo! Se ha vuelto a romper al salir. Ya no puedo volver a entrar, lo sabía.")),
            cambiar(4, 120, 2040, Dibujo::Prota1),
        }},
        {"IR A PUERTA", siempre(), {
            limpiar(),
            linea(N_("No, si salgo por la puerta me verán los del bar. ¿No te acuerdas de que esto es la parte")),
            linea(N_("trasera del bar?. Tengo que volver a salir por la ventana.")),
        }},
        {"MIRAR PUERTA", siempre(), {
            limpiar(),
            linea(N_("Muy bonita")),
        }},
        {"MIRAR ROPA", siempre(), {
            limpiar(),
            linea(N_("¡Bag!, está muy sudada, supongo que será la ropa del portero...")),
        }},
        {"MIRAR PANTALONES", siempre(), {
            limpiar(),
            linea(N_("¡Hostia! Aquí hay una entrada para el concierto de Los Mojones Atómicos. Me la quedo.")),
            agregar(N_("Entrada")),
        }},
        {"MIRAR ESCRITO", siempre(), {
            limpiar(),
            linea(N_("Aquí hay escrito algo:")),
            linea(N_("'Aspiradoras Succionator'.")),
            linea(N_("Supongo que será una marca de aspiradoras, ¿no?.")),
            marcar(Bandera::MarcaLeida),
        }},
        {"MIRAR VENTANA", siempre(), {
            limpiar(),
            linea(N_("En cuanto salga se vuelve a romper, seguro...")),
        }},
    };
    // Every entry here is unconditional, so each key gets its one reply whatever the flags are.
    return tabla;
}

// clang-format on

} // namespace brunzo
