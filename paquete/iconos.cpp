// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
//
// Draws the program icon into PNG files with the game's own renderer, so the icons of the menu
// are the very picture the windows show. Used by the build.
//   iconos <folder> <side>...   writes <folder>/<side>.png, <side> x <side> pixels each
#include "ventanas/arte/Dibujos.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>

namespace {

int fallar(const QString& que) {
    std::fprintf(stderr, "iconos: %s\n", qPrintable(que));
    return 1;
}

// A lost or broken source draws as a transparent square of the right size.
bool pintado(const QImage& im) {
    for (int y = 0; y < im.height(); ++y)
        for (int x = 0; x < im.width(); ++x)
            if (qAlpha(im.pixel(x, y)) > 0)
                return true;
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    const QStringList args = QGuiApplication::arguments();
    if (args.size() < 3)
        return fallar(QStringLiteral("usage: iconos <folder> <side>..."));
    const QDir carpeta(args.at(1));
    if (!carpeta.mkpath(QStringLiteral(".")))
        return fallar(QStringLiteral("cannot make %1").arg(carpeta.path()));

    // The icon is drawn as a 32 x 32 picture: a side of n pixels is n / 32 pixels per pixel.
    const int natural = brunzo::tamanoNatural(brunzo::Dibujo::Icono).width();
    for (const QString& texto : args.mid(2)) {
        bool bien = false;
        const int lado = texto.toInt(&bien);
        if (!bien || lado <= 0)
            return fallar(QStringLiteral("not a side: %1").arg(texto));
        QImage im = brunzo::hacerDibujo(brunzo::Dibujo::Icono, static_cast<qreal>(lado) / natural)
                        .toImage();
        im.setDevicePixelRatio(1);
        if (im.size() != QSize(lado, lado) || !pintado(im))
            return fallar(QStringLiteral("the icon did not draw at %1 pixels").arg(lado));
        const QString archivo = carpeta.filePath(texto + QStringLiteral(".png"));
        if (!im.save(archivo))
            return fallar(QStringLiteral("cannot write %1").arg(archivo));
    }
    return 0;
}
