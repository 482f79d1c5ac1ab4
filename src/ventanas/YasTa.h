// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The end window: shown modally over the game window when the game is won. Its button, its close
// box or anything else that would close it ends the program.
#include <QDialog>

class QLabel;
class QPushButton;

namespace brunzo {

class YasTa : public QDialog {
    Q_OBJECT
  public:
    explicit YasTa(QWidget* padre = nullptr);

    // The closing text, also used to check that it fits its label.
    static QString textoFinal();

    void reject() override; // Escape would close the window without ending the program

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

  private:
    void ponerFuentes();
    void cambiarEscala();
};

} // namespace brunzo
