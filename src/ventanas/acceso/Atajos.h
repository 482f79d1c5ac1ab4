// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// Every key of the program, in one table and one filter: those that do the same in every window
// and in the boxes they open (Ctrl + Q ends the program as "Salir" does, F1 shows the list of keys
// in a box like the story box; S turns all sound off and on, '+' and '-' without Ctrl make it
// louder and softer, and a screen reader hears it), the zoom and full screen, and the game
// window's own (the verbs, "Limpiar", the hint, hearing again, the names revealed, the scene's
// cursor). And a window that opens takes the keys, and a box that closes gives them back to the
// window under it, also where no window manager does it for them.

#include <QObject>
#include <QPointer>

#include <array>
#include <cstddef>
#include <span>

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

    // What a key does. From Verbo on, the game window's own: its keyboard unit (Teclado) does
    // them as the window told it.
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
        DejarCompleta,
        Verbo,     // the verb button of `dato` (a Verbo)
        Limpiar,   // "Limpiar"
        Pista,     // a hint
        Repetir,   // the last reply said again
        Situacion, // where he is, what he carries, the sentence, said
        Revelar,   // held down: every name over the scene
        Cursor,    // the scene's keyboard cursor: move it, or press its thing
    };
    // Which windows a key works in: all (also the boxes), the program's windows, the one that
    // can fill the screen, that one while it fills the screen, the game window wherever its
    // focus is, the game window while its scene area has the focus.
    enum class Donde { Todas, Ventanas, ConCompleta, EnCompleta, Juego, Escena };
    // The language a row is for: the verbs' letters are their initials in the language in use.
    enum class Lengua { Cualquiera, Castellano, Ingles };
    // One row of the table of keys.
    struct Atajo {
        int tecla;
        Qt::KeyboardModifiers modificadores;
        bool conMayusculas; // the same with Shift held
        Donde donde;
        bool repite;
        Hacer hacer;
        int dato = 0;
        Lengua lengua = Lengua::Cualquiera;
    };

    // The letters of the verbs in the language in use, in the order of Verbo.
    static std::array<int, 5> letrasDeVerbos();

    // The table itself, and the row of the keys' list (F1's box, --help) that tells of a row of
    // it: each key bound is told, and each told key is bound.
    static std::span<const Atajo> tabla();
    static std::size_t filaDeLaLista(const Atajo& a);

  private:
    void hacer(Hacer h, QWidget* ventana);
    void mostrar(QWidget* ventana);

    Sonido* sonido_;
    QPointer<QMessageBox> caja_;
};

} // namespace brunzo
