#pragma once

#include <QString>
#include <QStringList>

// The program speaks the first of the user's interface languages that it has
// a translation for; English, the language of its own texts, needs none.
namespace Translations
{

// The languages the program has been translated into ("de", "fr").
QStringList available();

// Picks the language for a list of interface languages in the order the user
// prefers them (as QLocale::uiLanguages() gives them): the first one that is
// English or translated wins. Returns the translation's code, or an empty
// text for English.
QString choose(const QStringList& uiLanguages);

// Installs the program's and Qt's own translators for that choice, in place
// of any installed before. Returns the code of the language now spoken.
QString install(const QStringList& uiLanguages);

// The code of the installed translation, or an empty text for English.
QString language();

// A resource in the language spoken (":/art/de/banner.svg" for ":/art/banner.svg"),
// or the path itself when there is none.
QString localized(const QString& resourcePath);

} // namespace Translations
