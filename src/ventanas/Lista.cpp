// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#include "ventanas/Lista.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace brunzo {

Lista::Lista(QWidget* padre) : QListWidget(padre) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSortingEnabled(false);
    connect(this, &QListWidget::currentRowChanged, this, &Lista::alCambiarFila);
    connect(this, &QListWidget::itemClicked, this, &Lista::alPulsarEntrada);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &Lista::alSeleccionar);
}

void Lista::setFilas(const std::vector<QString>& filas) {
    if (dentro_ > 0) {
        // Qt's code that told us still holds on to the current items.
        pendientes_ = filas;
        return;
    }
    pendientes_.reset();
    ponerFilas(filas);
}

void Lista::ponerPendientes() {
    if (dentro_ > 0 || !pendientes_)
        return;
    const std::vector<QString> filas = std::move(*pendientes_);
    pendientes_.reset();
    ponerFilas(filas);
}

template <class F> bool Lista::ocupada(F&& f) {
    ponerPendientes();
    ++dentro_;
    const bool r = f();
    --dentro_;
    ponerPendientes();
    return r;
}

bool Lista::event(QEvent* e) {
    return ocupada([&] { return QListWidget::event(e); });
}

// Mouse events reach the entries' viewport, not the list itself.
bool Lista::viewportEvent(QEvent* e) {
    return ocupada([&] { return QListWidget::viewportEvent(e); });
}

void Lista::avisar(int fila) {
    ++dentro_;
    emit elegida(fila);
    --dentro_;
    // Told outside any event of the list (the program or an accessibility tool moved the
    // selection), we are still inside Qt's signal: the entries go in right after it.
    if (dentro_ == 0 && pendientes_)
        QMetaObject::invokeMethod(this, &Lista::ponerPendientes, Qt::QueuedConnection);
}

void Lista::ponerFilas(const std::vector<QString>& filas) {
    bool iguales = static_cast<int>(filas.size()) == count();
    for (int i = 0; iguales && i < count(); ++i)
        iguales = item(i)->text() == filas[static_cast<std::size_t>(i)];
    if (iguales)
        return;
    // The highlighted entry follows its text; when it is gone nothing is highlighted.
    const QString elegidaAntes = currentItem() ? currentItem()->text() : QString();
    callada_ = true;
    clear();
    for (const QString& f : filas)
        addItem(f);
    if (!elegidaAntes.isNull()) {
        const auto encontradas = findItems(elegidaAntes, Qt::MatchExactly);
        if (!encontradas.isEmpty())
            setCurrentItem(encontradas.first());
    }
    callada_ = false;
}

void Lista::alCambiarFila(int fila) {
    filaVista_ = fila;
    if (callada_ || fila < 0)
        return;
    if (ratonAbajo_)
        cambioAlPulsar_ = true;
    avisar(fila);
}

void Lista::alPulsarEntrada(QListWidgetItem* item) {
    // The press on an entry that was not selected has already been told.
    if (cambioAlPulsar_ || !item)
        return;
    avisar(row(item));
}

// The mouse and the keys change the selection too, and are told through the current row; a
// change of the selection alone comes from an assistive tool's toggle on an entry.
void Lista::alSeleccionar(const QItemSelection& elegidas, const QItemSelection&) {
    // A tool selecting an entry first clears the selection: that half tells nothing. A new
    // current row selects its entry before it is told itself (the program, or a tool moving the
    // current entry): that change is told once, as a change of row.
    if (callada_ || ratonAbajo_ || tecla_ || elegidas.indexes().isEmpty() ||
        currentRow() != filaVista_)
        return;
    const int fila = elegidas.indexes().first().row();
    // The entry becomes current, as after a click, but not selected: a tool can only toggle an
    // unselected entry on (a single selection is never toggled off), and the same entry may
    // well be chosen twice in a row.
    callada_ = true;
    setCurrentRow(fila, QItemSelectionModel::NoUpdate);
    selectionModel()->clearSelection();
    callada_ = false;
    avisar(fila);
}

void Lista::mousePressEvent(QMouseEvent* e) {
    ratonAbajo_ = true;
    cambioAlPulsar_ = false;
    QListWidget::mousePressEvent(e);
}

void Lista::mouseDoubleClickEvent(QMouseEvent* e) {
    ratonAbajo_ = true;
    cambioAlPulsar_ = false;
    QListWidget::mouseDoubleClickEvent(e);
}

void Lista::mouseReleaseEvent(QMouseEvent* e) {
    QListWidget::mouseReleaseEvent(e); // itemClicked comes from here
    ratonAbajo_ = false;
    cambioAlPulsar_ = false;
}

void Lista::keyPressEvent(QKeyEvent* e) {
    const bool elegir =
        (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        !(e->modifiers() & ~Qt::KeypadModifier);
    if (elegir) {
        e->accept();
        if (!e->isAutoRepeat() && currentRow() >= 0)
            avisar(currentRow());
        return;
    }
    tecla_ = true;
    QListWidget::keyPressEvent(e);
    tecla_ = false;
}

void Lista::focusInEvent(QFocusEvent* e) {
    // Getting the focus marks the first entry as current; that is no click, and leaving it
    // current would make the first arrow key skip it.
    const bool habia = currentIndex().isValid();
    callada_ = true;
    QListWidget::focusInEvent(e);
    if (!habia && currentIndex().isValid())
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    callada_ = false;
}

} // namespace brunzo
