// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The keys that do the same in every window of the program, and in the boxes they open: Ctrl + Q
// ends the program as "Salir" does, F1 shows the list of keys in a box like the story box; S turns
// all sound off and on, '+' and '-' (without Ctrl, which zooms; on the main row or the keypad)
// make it louder and softer, and a screen reader hears the sound go off or on. And a
// window that opens takes the keys, and a box that closes gives them back to the window under
// it, also where no window manager does it for them.

#include <QObject>
#include <QPointer>

class QKeyEvent;
class QMessageBox;
class QWidget;

namespace brunzo {

class Sonido;

// One per run of the program, which owns it. It watches the whole application, as Qt allows
// only there: a shortcut of one window would not reach the others, nor a window behind a modal
// one.
class Atajos : public QObject {
  public:
    // `sonido` is the one the keys turn up, down, off and on; none leaves those keys alone.
    explicit Atajos(Sonido* sonido);
    ~Atajos() override;

    bool eventFilter(QObject* objeto, QEvent* e) override;

    // What a key does.
    enum class Hacer {
        Salir,
        Ayuda,
        Silencio,
        MasAlto,
        MasBajo,
        Acercar,
        Alejar,
        TamanoPropio,
        Completa,
        DejarCompleta
    };
    // Which windows a key works in: all (also the boxes), the program's windows, the one that
    // can fill the screen, that one while it fills the screen.
    enum class Donde { Todas, Ventanas, ConCompleta, EnCompleta };
    // One row of the table of keys.
    struct Atajo {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        bool conMayusculas; // the same with Shift held
        Donde donde;
        bool repite;
        Hacer hacer;
    };

  private:
    void hacer(Hacer h, QWidget* ventana);
    void mostrar(QWidget* ventana);

    Sonido* sonido_;
    QPointer<QMessageBox> caja_;
};

} // namespace brunzo
