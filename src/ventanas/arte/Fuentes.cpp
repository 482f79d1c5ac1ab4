// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/arte/Fuentes.h"

#include "guion/Textos.h"
#include "ventanas/marco/Controles.h"
#include "ventanas/marco/Escala.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>
#include <QWidget>

namespace brunzo::fuentes {

namespace {

// The build embeds the faces under these families, which no system has: the system's copy of
// the same font, of whatever version, can never be drawn instead of the embedded one.
const QString sans = QStringLiteral("Brunzo Sans");
const QString tituloFamilia = QStringLiteral("Brunzo Titulo");

void cargar(const char* recurso, const QString& familia) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(recurso));
    if (!QFontDatabase::applicationFontFamilies(id).contains(familia))
        qWarning("brunzo: %s (%s, %s)", qPrintable(controles::texto(textos::letraSinCargar)),
                 recurso, qPrintable(familia));
}

QFont hacer(const QString& familia, int px, QFont::Weight peso, bool cursiva = false) {
    QFont f(familia);
    f.setPixelSize(escala::aPixeles(px));
    f.setWeight(peso);
    f.setItalic(cursiva);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

void registrar() {
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    cargar(":/fonts/sans.ttf", sans);
    cargar(":/fonts/sans-bold.ttf", sans);
    cargar(":/fonts/title.otf", tituloFamilia);
    QApplication::setFont(dialogo());
    // Buttons and lists take their window's font, the application's: it grows with the zoom
    // before the windows lay themselves out again. A new application font reaches only windows
    // made after it, so the open ones are told too.
    QObject::connect(&escala::aviso(), &escala::Aviso::cambiada, qApp, [] {
        QApplication::setFont(dialogo());
        const auto ventanas = QApplication::topLevelWidgets();
        for (QWidget* w : ventanas)
            w->setFont(dialogo());
    });
}

QFont dialogo() { return hacer(sans, 11, QFont::Normal); }
QFont negrita13() { return hacer(sans, 13, QFont::Bold); }
QFont negrita16() { return hacer(sans, 16, QFont::Bold); }
QFont titulo() { return hacer(tituloFamilia, 16, QFont::Black, true); }

} // namespace brunzo::fuentes
