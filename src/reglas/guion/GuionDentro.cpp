// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
// Inside the bar (Don Morgaz, Negro, both sales) and its back room.
#include "guion/Guion.h"
#include "guion/Nombres.h"

namespace brunzo {

// clang-format off
// Tables stay one reply line per row, long lines whole, so they read like the script they are.

const Tabla& guionCinco() {
    using namespace guion;
    static const Tabla tabla{
        {"MIRAR DON MORGAZ", siempre(), {
            limpiar(),
            linea("Fué mi profesor de matemáticas en el colegio."),
        }},
        {"HABLAR CON DON MORGAZ", siempre(), {
            limpiar(),
            linea("TÍO BRUNZO: ¡Don Morgaz! ¿Qué hace usted aquí? ¿Ya no da clases de matemáticas?"),
            linea("DON MORGAZ: ¡Hombre, Brunzo! Cómo olvidarte... Dejé la enseñanza hace años para dedicarme a esto."),
            linea("TÍO BRUNZO: ¿A un BAR? ¿Dejó las clases para ponerse de camarero en un BAR?"),
            linea("DON MORGAZ: Sí, era mi gran pasión de chaval. Y no soy el camarero: soy el dueño del bar."),
            linea("DON MORGAZ: De pequeño soñaba con tener mi propio negocio y ponerme los cubatas que me diera la gana."),
            linea("DON MORGAZ: Es algo que me llena el alma."),
            linea("TÍO BRUNZO: Vale, vale, muy bonito todo. ¿Me pone algo de beber de una vez?"),
            linea("DON MORGAZ: No. ¿Te acuerdas de cuando te eché de clase y me soltaste: 'viejo chocho, calvo seboso,"),
            linea("DON MORGAZ: cara de acelga pocha, mamarracho con más caspa que el felpudo de una pensión,"),
            linea("DON MORGAZ: métete la regla por donde amargan los pepinos'?"),
            linea("TÍO BRUNZO: ¿De verdad le dije eso? Cada día me sorprendo más a mí mismo."),
            linea("DON MORGAZ: Ya te dije que algún día lo pagarías caro. Pues ese día es hoy: a palo seco te quedas."),
            linea("TÍO BRUNZO: ¡Me cago en la mar! Total, tampoco tengo ni un puto duro."),
            linea("TÍO BRUNZO: En fin, que sepa que yo siempre le he tenido en muy alta estima."),
            linea("DON MORGAZ: Deja de hacerme la pelota, sinvergüenza de los cojones. ¡Ja, ja, ja!"),
        }},
        {"MIRAR NEGRO", siempre(), {
            limpiar(),
            linea("¡Madre mía, qué pelos lleva este tío! Parece un pollo recién salido de la lavadora."),
        }},
        {"USAR MUESTRA CON DON MORGAZ", siempre(), {
            limpiar(),
            linea("TÍO BRUNZO: Don Morgaz, le ofrezco este magnífico y eficaz producto por solo 10 €."),
            linea("DON MORGAZ: ¿Qué coño es eso?"),
            linea("TÍO BRUNZO: Es '" + nombres::producto + "', lo que vende el tío de la calle de atrás."),
            linea("DON MORGAZ: Bueno, daño no me hará... Le echaré un vistazo, aunque no creo que me haga falta."),
            linea("TÍO BRUNZO: Pues todo suyo. Gracias por los 10 €. Je, je, je..."),
            marcar(Bandera::MuestraVendida),
            agregar("10 Euros"),
            quitar("Muestra"),
            venta(),
        }},
        {"USAR ENTRADA CON NEGRO", siempre(), {
            limpiar(),
            linea("TÍO BRUNZO: ¡Eh, Negro! Mira lo que tengo: una entrada para el concierto de " + nombres::banda + "."),
            linea("NEGRO: ¿En serio? ¡No me jodas! ¿Me la das?"),
            linea("TÍO BRUNZO: ¿Dártela? Y una mierda. Te la vendo por 20 €."),
            linea("NEGRO: Bueno, vale, aquí tienes los 20 €. ¡Y AHORA DAME LA ENTRADA!"),
            linea("TÍO BRUNZO: Ese es el espíritu, chaval. Y ahora a tomar viento, adiós."),
            agregar("20 Euros"),
            quitar("Entrada"),
            venta(),
        }},
        {"HABLAR CON NEGRO", siempre(), {
            limpiar(),
            linea("TÍO BRUNZO: ¡Hombre, Negro! ¿Qué tal te va?"),
            linea("NEGRO: Hola, pues aquí, pasando la mañana."),
            linea("TÍO BRUNZO: Oye, necesito algo de pasta. ¿Me prestarías un poco, por nuestra amistad?"),
            linea("NEGRO: No, estoy hasta los cojones de prestarte dinero y no recibir nada a cambio."),
            linea("TÍO BRUNZO: ¿Cómo que algo a cambio? ¡Oye, guarro, que yo no soy de esos!"),
            linea("NEGRO: Que no, hombre, algo bonito: un juguete, algo nuevo y chocolate."),
            linea("TÍO BRUNZO: Eso son tres deseos, chaval."),
            linea("NEGRO: Mira, si me traes una entrada para el concierto de " + nombres::banda + ", te presto algo."),
            linea("TÍO BRUNZO: ¿Tú eres gilipollas? Si pudiera comprar una entrada no estaría aquí mendigando."),
            linea("NEGRO: Es que yo también voy justo de pasta, no llego ni a fin de mes."),
            linea("TÍO BRUNZO: Si consigo una entrada, te la vendo a un precio razonable, ¿vale?"),
            linea("NEGRO: Vale, ¡pero a un precio razonable!"),
            linea("TÍO BRUNZO: Que sí, que sí... Venga, y no me des más la brasa."),
            marcar(Bandera::NegroQuiereEntrada),
        }},
        {"IR A PUERTA", siempre(), {
            limpiar(),
            cambiar(3, 7560, 2040, Dibujo::Prota3),
        }},
    };
    return tabla;
}

const Tabla& guionSeis() {
    using namespace guion;
    static const Tabla tabla{
        {"IR A VENTANA", siempre(), {
            limpiar(),
            linea("¡Me cago en todo! Se ha vuelto a romper al salir. Ya no puedo volver a entrar, lo sabía."),
            cambiar(4, 120, 2040, Dibujo::Prota1),
        }},
        {"IR A PUERTA", siempre(), {
            limpiar(),
            linea("No, si salgo por la puerta me verán los del bar. ¿No te acuerdas de que esto es la parte"),
            linea("trasera del bar?. Tengo que volver a salir por la ventana."),
        }},
        {"MIRAR PUERTA", siempre(), {
            limpiar(),
            linea("Muy bonita"),
        }},
        {"MIRAR ROPA", siempre(), {
            limpiar(),
            linea("¡Bag!, está muy sudada, supongo que será la ropa del portero..."),
        }},
        {"MIRAR PANTALONES", siempre(), {
            limpiar(),
            linea("¡Hostia! Aquí hay una entrada para el concierto de " + nombres::banda + ". Me la quedo."),
            agregar("Entrada"),
        }},
        {"MIRAR ESCRITO", siempre(), {
            limpiar(),
            linea("Aquí hay escrito algo:"),
            linea("'Aspiradoras " + nombres::aspiradoras + "'."),
            linea("Supongo que será una marca de aspiradoras, ¿no?."),
            marcar(Bandera::MarcaLeida),
        }},
        {"MIRAR VENTANA", siempre(), {
            limpiar(),
            linea("En cuanto salga se vuelve a romper, seguro..."),
        }},
    };
    return tabla;
}

// clang-format on

} // namespace brunzo
