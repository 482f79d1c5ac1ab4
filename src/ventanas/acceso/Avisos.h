// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// What a screen reader says without the player moving the focus: each notice is a small object
// of its own that comes into view inside a status bar of the window, which is what screen readers
// present at once however the focus stands (they speak a change of a name or a description only
// for the object that has the focus). Nothing of it is drawn, and it takes neither the mouse nor
// the focus.
#include <QStringList>
#include <QWidget>

namespace brunzo {

class Avisos : public QWidget {
    Q_OBJECT
  public:
    explicit Avisos(QWidget* ventana);

    // The notices of `ventana`, made the first time a window without any has one to tell.
    static Avisos* de(QWidget* ventana);

    // One notice, told now if the window is on screen (otherwise nobody would hear it).
    void decir(const QString& texto);

    // The notices told so far, oldest first; only the last ones are kept.
    QStringList dichos() const;

    static constexpr int Guardados = 16;

  signals:
    void dicho(const QString& texto);

  protected:
    void hideEvent(QHideEvent* e) override;
};

} // namespace brunzo
