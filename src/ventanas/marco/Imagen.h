// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// An image control: shows a picture, either at the picture's own size (stretch off: the control
// takes the picture's size) or scaled to the control (stretch on). It takes every mouse press
// and move over its rectangle, so nothing below it gets them, and reports them in twips
// relative to itself.
#include <QPixmap>
#include <QWidget>

namespace brunzo {

class Imagen : public QWidget {
    Q_OBJECT
  public:
    explicit Imagen(QWidget* padre = nullptr);

    void setEstirar(bool estirar) { estirar_ = estirar; }
    bool estirar() const { return estirar_; }

    // Shares the pixmap (no copy of its pixels). With stretch off the control resizes to it.
    void setDibujo(const QPixmap& dibujo);
    const QPixmap& dibujo() const { return dibujo_; }

  signals:
    void movido(float x, float y);  // twips
    void pulsado(float x, float y); // twips, any button

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

  private:
    QPixmap dibujo_;
    bool estirar_ = false;
};

} // namespace brunzo
