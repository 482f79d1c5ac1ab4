// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/marco/Lista.h"

#include "ventanas/marco/Controles.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

namespace brunzo {

Lista::Lista(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(
        selectionModel(), &QItemSelectionModel::selectionChanged, this,
        [this](const QItemSelection& elegidas, const QItemSelection&) { alSeleccionar(elegidas); });
}

void Lista::setFilas(const std::vector<QString>& filas) {
    bool iguales = static_cast<int>(filas.size()) == count();
    for (int i = 0; iguales && i < count(); ++i)
        iguales = item(i)->text() == filas[static_cast<std::size_t>(i)];
    if (iguales)
        return;
    // The highlighted entry follows its text; when it is gone nothing is highlighted. Put back
    // quietly: the view tells assistive tools of every change of its current entry, and a reader
    // takes that for the focus coming to the list, wherever it is.
    const QString elegidaAntes = currentItem() ? currentItem()->text() : QString();
    propia_ = true;
    selectionModel()->blockSignals(true);
    clear();
    for (const QString& f : filas) {
        auto* fila = new QListWidgetItem(f, this);
        // Said with the accents the written names lack.
        fila->setData(Qt::AccessibleTextRole,
                      controles::oir(f));
    }
    if (!elegidaAntes.isNull()) {
        const auto encontradas = findItems(elegidaAntes, Qt::MatchExactly);
        if (!encontradas.isEmpty())
            setCurrentItem(encontradas.first());
    }
    selectionModel()->blockSignals(false);
    propia_ = false;
    if (currentIndex().isValid())
        scrollTo(currentIndex());
    viewport()->update();
}

// A press that moves the highlight is told at once; a press on the highlighted entry when the
// button comes up on it again, as a click.
void Lista::pulsar(QMouseEvent* e, bool doble) {
    const int antes = currentRow();
    const QModelIndex bajo = indexAt(e->position().toPoint());
    const unsigned vez = ++pulsaciones_;
    propia_ = true;
    if (doble)
        QListWidget::mouseDoubleClickEvent(e);
    else
        QListWidget::mousePressEvent(e);
    propia_ = false;
    // Qt makes a double click away from the pressed entry a press of its own: told there.
    if (pulsaciones_ != vez)
        return;
    pulsada_ = bajo.isValid() ? bajo.row() : -1;
    if (pulsada_ >= 0 && currentRow() != antes && currentRow() == pulsada_) {
        pulsada_ = -1;
        emit elegida(currentRow());
    }
}

void Lista::mousePressEvent(QMouseEvent* e) { pulsar(e, false); }

void Lista::mouseDoubleClickEvent(QMouseEvent* e) { pulsar(e, true); }

void Lista::mouseReleaseEvent(QMouseEvent* e) {
    const QModelIndex bajo = indexAt(e->position().toPoint());
    propia_ = true;
    QListWidget::mouseReleaseEvent(e);
    propia_ = false;
    const int fila = pulsada_;
    pulsada_ = -1;
    if (fila >= 0 && bajo.isValid() && bajo.row() == fila)
        emit elegida(fila);
}

void Lista::keyPressEvent(QKeyEvent* e) {
    const bool elegir =
        (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !(e->modifiers() & ~Qt::KeypadModifier);
    if (elegir) {
        e->accept();
        if (!e->isAutoRepeat() && currentRow() >= 0)
            emit elegida(currentRow());
        return;
    }
    if (moverConTecla(e))
        return;
    // Any other move (Page Up, Page Down) only highlights, as the arrows do.
    propia_ = true;
    QListWidget::keyPressEvent(e);
    propia_ = false;
}

int Lista::mostrada() const {
    if (currentRow() >= 0)
        return currentRow();
    const QModelIndexList elegidas = selectionModel()->selectedIndexes();
    return elegidas.isEmpty() ? -1 : elegidas.first().row();
}

// The keys only highlight: Enter or Space chooses, so browsing the items runs no command.
// Qt's list starts every move from the first entry when none is current, as right after the
// program refilled it: End and Up would land there too. Here Home and End go to the ends, and
// the arrows step from the entry shown as chosen; with none they start from the end, where the
// newest item is.
bool Lista::moverConTecla(QKeyEvent* e) {
    const int tecla = e->key();
    if (e->modifiers() & ~Qt::KeypadModifier)
        return false;
    if (tecla != Qt::Key_Home && tecla != Qt::Key_End && tecla != Qt::Key_Up &&
        tecla != Qt::Key_Down)
        return false;
    e->accept();
    const int ultima = count() - 1;
    if (ultima < 0)
        return true;
    const int antes = mostrada();
    int fila = antes;
    switch (tecla) {
    case Qt::Key_Home: fila = 0; break;
    case Qt::Key_End: fila = ultima; break;
    case Qt::Key_Up: fila = antes < 0 ? ultima : std::max(antes - 1, 0); break;
    default: fila = antes < 0 ? ultima : std::min(antes + 1, ultima); break;
    }
    propia_ = true;
    setCurrentRow(fila);
    propia_ = false;
    return true;
}

// A change of the selection that neither the program, the mouse nor the keys made is an
// assistive tool's toggle on an entry.
void Lista::alSeleccionar(const QItemSelection& elegidas) {
    if (propia_ || elegidas.indexes().isEmpty())
        return;
    const int fila = elegidas.indexes().first().row();
    // The entry becomes current, as after a click, but not selected: a tool can only toggle an
    // unselected entry on, and the same entry may well be chosen twice in a row. Told once
    // Qt's selection code is over, so the handler may refill the list.
    propia_ = true;
    setCurrentRow(fila, QItemSelectionModel::NoUpdate);
    selectionModel()->clearSelection();
    propia_ = false;
    QMetaObject::invokeMethod(
        this, [this, fila] { emit elegida(fila); }, Qt::QueuedConnection);
}

void Lista::focusInEvent(QFocusEvent* e) {
    const bool habia = currentIndex().isValid();
    propia_ = true;
    QListWidget::focusInEvent(e);
    const bool porTab = e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason;
    if (porTab && currentIndex().isValid()) {
        // Come in by Tab, an entry is highlighted, so that a reader names it with the list: the
        // one that was, or the first. Highlighting chooses nothing.
        if (!selectionModel()->isSelected(currentIndex()))
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    } else if (!habia && currentIndex().isValid()) {
        // Otherwise getting the focus marks the first entry as current with nothing shown: no
        // highlight then, or the first arrow key would skip it.
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
    propia_ = false;
    // Qt tells a reader of the list's focus only after this handler, and never of the entry
    // highlighted in it: told once that is done.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const QModelIndex i = currentIndex();
            if (!hasFocus() || !i.isValid() || !selectionModel()->isSelected(i) ||
                !QAccessible::isActive())
                return;
            QAccessibleEvent entrada(this, QAccessible::Focus);
            entrada.setChild(i.row());
            QAccessible::updateAccessibility(&entrada);
        },
        Qt::QueuedConnection);
}

} // namespace brunzo
