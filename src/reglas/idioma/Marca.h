// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026 Brunzo Producciones
#pragma once
// The mark on a text that the player reads or hears: N_("...") is the text itself, untouched,
// and xgettext (--keyword=N_) copies it into the translators' template. It is translated where
// it is shown, through idioma::traducir.
#include <cstddef>

namespace brunzo {

// Only a literal can be marked: a text joined from pieces at run time would reach the template
// as its first piece alone, so it does not build. Adjacent literals are one literal.
template <std::size_t N> consteval const char (&N_(const char (&texto)[N]))[N] { return texto; }

} // namespace brunzo
