// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/acceso/Avisos.h"

#include "guion/Textos.h"
#include "ventanas/marco/Controles.h"

namespace brunzo {

Avisos::Avisos(QWidget* ventana) : QWidget(ventana) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
}

void Avisos::hideEvent(QHideEvent* e) {
    // The window goes (behind the title window, say): what was told stays told. Hidden on
    // purpose, the notices do not come into view again with the window, which a screen reader
    // would take for new ones and say again.
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->hide();
    QWidget::hideEvent(e);
}

Avisos* Avisos::de(QWidget* ventana) {
    if (auto* a = ventana->findChild<Avisos*>(QString(), Qt::FindDirectChildrenOnly))
        return a;
    auto* a = new Avisos(ventana);
    a->setAccessibleName(controles::texto(textos::avisos));
    a->setGeometry(0, 0, 1, 1);
    a->show();
    return a;
}

void Avisos::decir(const QString& texto) {
    if (texto.isEmpty() || !isVisible())
        return;
    // A new object each time: the reader asks for its name after the event, by which time an
    // object used again could already say the next notice. The older ones stay for a while, as
    // a short history to read back.
    const QList<QWidget*> viejos = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (qsizetype i = 0; i + Guardados <= viejos.size(); ++i)
        delete viejos[i];
    auto* aviso = new QWidget(this);
    aviso->setObjectName(QStringLiteral("Aviso"));
    aviso->setAttribute(Qt::WA_TransparentForMouseEvents);
    aviso->setFocusPolicy(Qt::NoFocus);
    aviso->setGeometry(0, 0, 1, 1);
    const QString dicho = controles::oir(texto);
    aviso->setAccessibleName(dicho);
    aviso->show();
    emit this->dicho(dicho);
}

QStringList Avisos::dichos() const {
    QStringList r;
    for (const QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        r << w->accessibleName();
    return r;
}

} // namespace brunzo
