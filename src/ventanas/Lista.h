// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// A list box whose click notification comes once per mouse click on an entry (also on the entry
// already selected) and once per change of the selection by the keyboard. QListWidget alone
// reports a mouse click twice (currentRowChanged on the press, itemClicked on the release) and
// a click on the selected entry only once; this folds both into elegida(). Space or Enter
// chooses the highlighted entry again, and an assistive tool that selects or unselects an entry
// (its toggle action) chooses it too. Typing letters does not jump to an entry.
//
// A handler of elegida() may refill the list: the new entries are put in once the event that
// told it is over, never under the feet of the list's own code.
#include <QListWidget>

#include <optional>
#include <vector>

namespace brunzo {

class Lista : public QListWidget {
    Q_OBJECT
  public:
    explicit Lista(QWidget* padre = nullptr);

    // Changes made by the program (filling the list, keeping the selection) notify nothing.
    void setFilas(const std::vector<QString>& filas);

    void keyboardSearch(const QString&) override {}

  signals:
    void elegida(int fila);

  protected:
    bool event(QEvent* e) override;
    bool viewportEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

  private:
    void alCambiarFila(int fila);
    void alPulsarEntrada(QListWidgetItem* item);
    void alSeleccionar(const QItemSelection& elegidas, const QItemSelection& dejadas);
    void avisar(int fila);
    void ponerFilas(const std::vector<QString>& filas);
    void ponerPendientes();
    template <class F> bool ocupada(F&& f);

    bool callada_ = false;        // inside a change of our own
    bool ratonAbajo_ = false;     // between a press and its release
    bool cambioAlPulsar_ = false; // the current press already changed the selection
    bool tecla_ = false;          // inside a key press of our own handling
    int filaVista_ = -1;          // the current row as its last change told it
    int dentro_ = 0;              // depth of the list's own events and notifications
    std::optional<std::vector<QString>> pendientes_; // entries waiting for that to end
};

} // namespace brunzo
