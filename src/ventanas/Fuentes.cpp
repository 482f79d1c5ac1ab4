/*
 * Registers the embedded fonts once, keeps the family names they load as, and builds each UI font
 * from them at a fixed pixel size. registrar must run before the getters, since until then the
 * names are empty; it also makes the dialogue font the application's default.
 */
#include "ventanas/Fuentes.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStringList>

namespace brunzo::fuentes {

namespace {

QString sans;
QString tituloFamilia;

// A file that fails to load yields no families, so the fallback name is used instead.
QString cargar(const char* recurso, const char* porDefecto) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(recurso));
    const QStringList familias = QFontDatabase::applicationFontFamilies(id);
    return familias.isEmpty() ? QString::fromLatin1(porDefecto) : familias.first();
}

QFont hacer(const QString& familia, int px, QFont::Weight peso, bool cursiva = false) {
    QFont f(familia);
    f.setPixelSize(px);
    f.setWeight(peso);
    f.setItalic(cursiva);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

void registrar() {
    // Later calls return at once, so the fonts are added only once.
    static bool hecho = false;
    if (hecho)
        return;
    hecho = true;
    sans = cargar(":/fonts/sans.ttf", "Liberation Sans");
    // The bold face is registered, but its family name is not kept.
    cargar(":/fonts/sans-bold.ttf", "Liberation Sans");
    tituloFamilia = cargar(":/fonts/title.otf", "Inter");
    QApplication::setFont(dialogo());
}

QFont dialogo() { return hacer(sans, 11, QFont::Normal); }
QFont negrita13() { return hacer(sans, 13, QFont::Bold); }
QFont negrita16() { return hacer(sans, 16, QFont::Bold); }
QFont titulo() { return hacer(tituloFamilia, 16, QFont::Black, true); }

} // namespace brunzo::fuentes
