/*
 * Picks and installs the program's translation from the user's ordered list of interface
 * languages. The program's catalogues are looked up among the resources. available lists the
 * catalogues present, choose walks the user's list, and install replaces any earlier translators
 * with the chosen program catalogue plus Qt's own qtbase catalogue when one loads. The translators
 * and the chosen code are kept in one function-local static, which install fills and which
 * language and localized read.
 */
#include "settings/Translations.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace
{

QString programCatalogue(const QString& code)
{
    return QStringLiteral(":/i18n/corvalo_%1.qm").arg(code);
}

// QPointer lets a translator that was already deleted elsewhere, for example together with its
// application parent, read as null so it is neither removed nor deleted twice.
struct Installed {
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
    QString code;
};

Installed& installed()
{
    static Installed state;
    return state;
}

void removeInstalled()
{
    Installed& state = installed();
    for (QPointer<QTranslator>* t : {&state.program, &state.qt}) {
        if (*t) {
            QCoreApplication::removeTranslator(*t);
            delete t->data();
        }
    }
    // Clearing the code makes language() report English until install succeeds again.
    state.code.clear();
}

} // namespace

namespace Translations
{

QStringList available()
{
    QStringList codes;
    for (const QString& code : {QStringLiteral("de"), QStringLiteral("fr")})
        if (QFileInfo::exists(programCatalogue(code)))
            codes << code;
    return codes;
}

QString choose(const QStringList& uiLanguages)
{
    const QStringList have = available();
    for (const QString& name : uiLanguages) {
        // "C" and "POSIX" say nothing about a language; go on to the next.
        const QLocale locale(name);
        if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage)
            continue;
        // English ends the search even when a later language has a catalogue. For ["en-GB", "de"]
        // the result is empty.
        if (locale.language() == QLocale::English)
            return QString();
        // Only the language part is compared, so "de-AT" finds the "de" catalogue.
        const QString code = QLocale::languageToCode(locale.language());
        if (have.contains(code))
            return code;
    }
    return QString();
}

QString install(const QStringList& uiLanguages)
{
    removeInstalled();
    const QString code = choose(uiLanguages);
    if (code.isEmpty())
        return code;

    Installed& state = installed();
    auto* program = new QTranslator(QCoreApplication::instance());
    // The earlier translators are already gone at this point, so a catalogue that fails to load
    // leaves the program in English and returns an empty code.
    if (!program->load(programCatalogue(code))) {
        delete program;
        return QString();
    }
    QCoreApplication::installTranslator(program);
    state.program = program;
    state.code = code;

    // Qt's own dialogs (file dialogs, the buttons of message boxes) in the same
    // language, from the distribution's translations of Qt.
    auto* qt = new QTranslator(QCoreApplication::instance());
    // A missing Qt catalogue is not an error; the program's own catalogue stays installed.
    if (qt->load(QStringLiteral("qtbase_") + code,
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        state.qt = qt;
    } else {
        delete qt;
    }
    return code;
}

QString language()
{
    return installed().code;
}

QString localized(const QString& resourcePath)
{
    const QString code = language();
    const int slash = resourcePath.lastIndexOf(QLatin1Char('/'));
    if (code.isEmpty() || slash < 0)
        return resourcePath;
    // For ":/art/banner.svg" with code "de": the last slash is at 5, left(6) gives ":/art/", and
    // mid(5) gives "/banner.svg", so the path is ":/art/de/banner.svg". If that path does not
    // exist, the original path is returned.
    const QString translated = resourcePath.left(slash + 1) + code + resourcePath.mid(slash);
    return QFileInfo::exists(translated) ? translated : resourcePath;
}

} // namespace Translations
