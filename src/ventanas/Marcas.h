#pragma once
// A see-through layer over the scene area, above every character: the keyboard cursor's frame
// and, while the player asks for them, the names of all the things of the scene at their places.
// It never takes the mouse or the focus, so the scene and the characters below work as before.
#include "ventanas/Cosas.h"

#include <QWidget>

#include <vector>

namespace brunzo {

class Marcas : public QWidget {
    Q_OBJECT
  public:
    explicit Marcas(QWidget* padre = nullptr);

    void setCosas(const std::vector<Cosa>& cosas);
    void setCursor(int cursor); // -1: no thing under the cursor
    void setFoco(bool foco);    // the scene has the keyboard focus: the cursor shows
    void setRevelar(bool revelar);
    bool revelando() const { return revelar_; }

    // Where the cursor's frame and each name tag are drawn, in this widget's pixels; empty when
    // not drawn. For the tests, which check that tags stay inside and apart.
    QRect marco() const;
    std::vector<QRect> rotulos() const;

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QRect enPixeles(const QRect& twips) const;
    QRect rotuloDe(const Cosa& c, const std::vector<QRect>& puestos) const;

    std::vector<Cosa> cosas_;
    int cursor_ = -1;
    bool foco_ = false;
    bool revelar_ = false;
};

} // namespace brunzo
