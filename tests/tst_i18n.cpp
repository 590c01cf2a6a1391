// The program in the user's language: German and French translations of the
// windows and boxes, Qt's own texts in the same language, English as the
// fallback, texts in files and on the clipboard always in English, and a check
// that every text a window shows went through the translator.
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "app/Translations.h"
#include "attendees/SalaryDialog.h"
#include "files/AgendaText.h"
#include "help/AboutDialog.h"
#include "help/HelpViewer.h"
#include "history/HistoryWindow.h"
#include "meter/SimpleMeterWindow.h"
#include "records/RecordGrid.h"
#include "records/RecordTable.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QTranslator>
#include <QXmlStreamReader>

#include <functional>

#ifndef CORVALO_SOURCE_DIR
#error "CORVALO_SOURCE_DIR names the source tree whose translations are checked"
#endif

namespace
{

// Marks every text it is asked for, so that a text shown without its mark
// never went through the translator.
class MarkingTranslator : public QTranslator
{
public:
    // Returns a null QString for any context starting with 'Q', so QCoreApplication::translate
    // asks the next translator and finally falls back to the source text. A class of the program
    // whose name began with 'Q' would be skipped the same way. Every other source comes back
    // wrapped, so "E&xit" becomes "[[E&xit]]". The disambiguation and plural arguments are
    // ignored.
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // Qt's own texts are Qt's business; the program's are ours.
        if (QByteArray(context).startsWith('Q'))
            return QString();
        return QStringLiteral("[[") + QString::fromUtf8(source) + QStringLiteral("]]");
    }
    // A QTranslator with no file loaded reports itself empty. Returning false makes this one count
    // as a translator with content, although it never loads a file.
    bool isEmpty() const override { return false; }
};

// Every text a person can read in a window and its children.
struct ShownText {
    // Class name, object name and kind of text, joined by spaces, so a failure message points at
    // the widget or action that showed the text.
    QString where;
    // The text exactly as the widget or action holds it, with any & mnemonic; it may be empty.
    QString text;
};

// Collects, for the window and each descendant widget, every kind of text that widget type
// carries. Tooltips and accessible names are added even when empty; speaksNoLanguage later lets
// empty texts pass, because they hold no letters.
QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> out;
    // Actions pass the QAction itself, so their own class and object name appear in the label
    // rather than the owning widget's.
    auto add = [&out](const QObject* o, const QString& kind, const QString& text) {
        out.append({o->metaObject()->className() + QStringLiteral(" ") + o->objectName() +
                        QStringLiteral(" ") + kind,
                    text});
    };
    // findChildren searches recursively, so pages nested in tabs and dialogs parented to the
    // window are included. The window is not its own child, hence the prepend, which also puts it
    // first in the list.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        // Only top-level widgets and dialogs parented inside the window have a title a person
        // sees.
        if (w->isWindow())
            add(w, QStringLiteral("title"), w->windowTitle());
        // Added for every widget, even when empty.
        add(w, QStringLiteral("hint"), w->toolTip());
        if (auto* l = qobject_cast<QLabel*>(w))
            add(w, QStringLiteral("label"), l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            add(w, QStringLiteral("button"), b->text());
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i)
                add(w, QStringLiteral("tab"), t->tabText(i));
        // A RecordGrid's header texts are read from its model directly. Any other item view is
        // read only when it has a model. Both use the horizontal header's display role, one entry
        // per column.
        if (auto* g = qobject_cast<RecordGrid*>(w))
            for (int i = 0; i < g->model()->columnCount(); ++i)
                add(w, QStringLiteral("column"),
                    g->model()->headerData(i, Qt::Horizontal).toString());
        else if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model())
            for (int i = 0; i < v->model()->columnCount(); ++i)
                add(w, QStringLiteral("column"),
                    v->model()->headerData(i, Qt::Horizontal).toString());
        // A group box shows its title in the frame, which the label and button checks above do not
        // catch.
        if (auto* g = qobject_cast<QGroupBox*>(w))
            add(w, QStringLiteral("group"), g->title());
        // The scroll buttons of a tab bar are Qt's, named in Qt's translations.
        if (!qobject_cast<QTabBar*>(w->parentWidget()))
            add(w, QStringLiteral("name"), w->accessibleName());
        // An action attached to several widgets, such as a menu and a tool button, is listed once
        // per widget.
        for (QAction* a : w->actions())
            add(a, QStringLiteral("action"), a->text());
        // A QMenu is itself a widget; its title is what the menu bar shows.
        if (auto* m = qobject_cast<QMenu*>(w))
            add(w, QStringLiteral("menu"), m->title());
    }
    return out;
}

// Texts that are the same in every language: the program's name, the mark,
// figures, currency symbols, the web address.
bool speaksNoLanguage(const QString& text)
{
    // Two ASCII letters in a row count as words. Texts like "12:30", "€", "-" or "" have none, so
    // they are the same in every language. The expression is static, so it is compiled once.
    static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
    if (!text.contains(letters))
        return true;
    // Only whole-text matches count: "Corvalo" passes, "Corvalo Help" does not.
    static const QStringList fixed{QStringLiteral("Corvalo"), QStringLiteral("TM")};
    if (fixed.contains(text))
        return true;
    // Any text starting with these four letters passes, such as a web address.
    return text.startsWith(QLatin1String("http"));
}

QString menuTitle(MainWindow& w, int index)
{
    // The menu bar's top-level actions come in menu order. Index 0 is the first menu, and its text
    // includes the & mnemonic.
    return w.menuBar()->actions().value(index)->text();
}

// One visible text of the program, by a short name.
QString textOf(MainWindow& w, const QString& what)
{
    // The table is rebuilt on each call. Each lambda captures the window by reference and runs
    // only when its name is looked up, so only the asked-for widget has to exist. Names such as
    // "attendeesPage/startButton" are handed to Find as they stand. "rate column" reads header
    // section 1 of the grid's model.
    const QHash<QString, std::function<QString()>> texts{
        {QStringLiteral("first tab"), [&] { return Find::widget<QTabWidget>(w, "pages")->tabText(0); }},
        {QStringLiteral("second tab"), [&] { return Find::widget<QTabWidget>(w, "pages")->tabText(1); }},
        {QStringLiteral("file menu"), [&] { return menuTitle(w, 0); }},
        {QStringLiteral("save as"), [&] { return Find::action(w, "saveAsAction")->text(); }},
        {QStringLiteral("start"), [&] { return Find::widget<QPushButton>(w, "attendeesPage/startButton")->text(); }},
        {QStringLiteral("exit"), [&] { return Find::widget<QPushButton>(w, "attendeesPage/exitButton")->text(); }},
        {QStringLiteral("history option"), [&] { return Find::action(w, "keepHistoryAction")->text(); }},
        {QStringLiteral("hint"), [&] { return Find::widget<QPushButton>(w, "attendeesPage/resetButton")->toolTip(); }},
        {QStringLiteral("rate column"),
         [&] { return Find::widget<RecordGrid>(w, "attendeesPage/grid")->model()->headerData(1, Qt::Horizontal).toString(); }},
        {QStringLiteral("meter cost"), [&] { return w.simpleMeter()->costCaption->text(); }},
        {QStringLiteral("meter stop"), [&] { return w.simpleMeter()->stopButton->text(); }},
        {QStringLiteral("agenda meter budget"),
         [&] { return w.agendaMeter()->budgetTimeHeading->text(); }},
        {QStringLiteral("agenda meter pause"),
         [&] { return w.agendaMeter()->pauseButton->text(); }},
        {QStringLiteral("about title"), [&] { return w.aboutDialog()->windowTitle(); }},
    };
    // An unknown name gets the default lambda, which returns "?". A misspelt row then fails its
    // comparison instead of calling an empty std::function.
    return texts.value(what, [] { return QStringLiteral("?"); })();
}

// The .ts files lupdate would write from the sources as they are now.
QString lupdateProgram()
{
    // lupdate is looked for in Qt's own binaries directory, with no file extension added.
    // translationsAreComplete checks that this path is executable before using it.
    return QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
}

} // namespace

// QtTest runs each private slot as a test function. A slot ending in _data fills a table, and its
// test runs once per row, reading the columns with QFETCH.
class TestI18n : public QObject
{
    Q_OBJECT
private slots:
    // QtTest calls this after every test function and after each of its rows.
    void cleanup();
    void choosesLanguage_data();
    void choosesLanguage();
    void followsTheEnvironment_data();
    void followsTheEnvironment();
    void windowsSpeakTheLanguage_data();
    void windowsSpeakTheLanguage();
    void meterCaptionsStayInTheWindow_data();
    void meterCaptionsStayInTheWindow();
    void agendaCompactCaptionsFit_data();
    void agendaCompactCaptionsFit();
    void messageBoxesSpeakTheLanguage_data();
    void messageBoxesSpeakTheLanguage();
    void ourBoxesSpeakTheLanguage_data();
    void ourBoxesSpeakTheLanguage();
    void qtDialogsSpeakTheLanguage_data();
    void qtDialogsSpeakTheLanguage();
    void helpPagesInTheLanguage_data();
    void helpPagesInTheLanguage();
    void filesAndClipboardStayEnglish_data();
    void filesAndClipboardStayEnglish();
    void everyShownTextIsTranslatable();
    void translationsAreComplete_data();
    void translationsAreComplete();
};

void TestI18n::cleanup()
{
    // Goes back to English, so a language installed by one row does not carry over into the next.
    // The choosesLanguage rows show that "en" selects no translation.
    Translations::install({QStringLiteral("en")});
}

void TestI18n::choosesLanguage_data()
{
    // The preferred languages in order, in the form QLocale::uiLanguages gives them. "chosen" is
    // the expected language code; an empty string means English, with no translation loaded.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("chosen");
    // A region is dropped: "de-DE" gives "de" and "fr-CH" gives "fr". English listed first wins
    // even when German follows. Untranslated Spanish is passed over for French. Only untranslated
    // languages, the C locale or an empty list give "".
    QTest::newRow("German") << QStringList{"de-DE"} << "de";
    QTest::newRow("Swiss French") << QStringList{"fr-CH"} << "fr";
    QTest::newRow("English") << QStringList{"en-US", "de-DE"} << "";
    QTest::newRow("English first wins") << QStringList{"en", "fr-FR"} << "";
    QTest::newRow("untranslated, then French") << QStringList{"es-ES", "fr-FR"} << "fr";
    QTest::newRow("untranslated only") << QStringList{"es-ES", "it-IT"} << "";
    QTest::newRow("C locale") << QStringList{"C"} << "";
    QTest::newRow("nothing") << QStringList{} << "";
}

void TestI18n::choosesLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, chosen);
    // choose only computes the result. install must return the same choice, and language must
    // report it afterwards.
    QCOMPARE(Translations::choose(uiLanguages), chosen);
    QCOMPARE(Translations::install(uiLanguages), chosen);
    QCOMPARE(Translations::language(), chosen);
}

// The desktop's variables as Qt reads them at start-up: each row runs this
// suite again in a process of its own with those variables set.
void TestI18n::followsTheEnvironment_data()
{
    // "variables" are NAME=value strings for the child's environment. "exitText" is the expected
    // translation of the source "Exit" in the MainWindow context, which is a different source from
    // the menu's "E&xit".
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QString>("exitText");
    // LANGUAGE=en wins over a German LANG. LC_MESSAGES wins over LANG. In the list es:fr:de,
    // Spanish has no translation, so French wins. LC_ALL wins over LANG.
    QTest::newRow("LANG German") << QStringList{"LANG=de_DE.UTF-8"} << "Beenden";
    QTest::newRow("LANGUAGE=en on a German machine")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en"} << "Exit";
    QTest::newRow("LC_MESSAGES French, LANG German")
        << QStringList{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << "Quitter";
    QTest::newRow("LANGUAGE list")
        << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=es:fr:de"} << "Quitter";
    QTest::newRow("LC_ALL over LANG")
        << QStringList{"LANG=fr_FR.UTF-8", "LC_ALL=de_DE.UTF-8"} << "Beenden";
}

void TestI18n::followsTheEnvironment()
{
    QFETCH(QStringList, variables);
    QFETCH(QString, exitText);
    // The marker variable is set only by the parent, so its presence means this is the child. Here
    // Qt has already read the locale from the environment at start-up. Returning at once keeps the
    // child from starting further children.
    if (qEnvironmentVariableIsSet("CORVALO_I18N_CHILD")) {
        Translations::install(QLocale::system().uiLanguages());
        QCOMPARE(QCoreApplication::translate("MainWindow", "Exit"), exitText);
        return;
    }
    // Starts from this process's environment and removes all four locale variables first, so the
    // caller's own settings cannot decide the outcome. Only the row's variables remain.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        env.remove(QString::fromLatin1(name));
    for (const QString& v : variables)
        env.insert(v.section(QLatin1Char('='), 0, 0), v.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("CORVALO_I18N_CHILD"), QStringLiteral("1"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // QtTest's "function:tag" argument, e.g. "followsTheEnvironment:LANG German", makes the child
    // run just this function for just this row.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("followsTheEnvironment:") + QTest::currentDataTag()});
    // Waits up to 60 seconds. A failed comparison makes the child exit non-zero; its merged stdout
    // and stderr then become the failure message.
    QVERIFY(child.waitForFinished(60000));
    QVERIFY2(child.exitCode() == 0, child.readAll().constData());
}

void TestI18n::windowsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("expected");
    // Each entry holds the textOf name, then the English, German and French texts, with &
    // mnemonics as shown. The French colon is preceded by a no-break space, U+00A0. Each entry
    // becomes three rows, e.g. "de exit" expecting "&Beenden".
    const QList<std::array<const char*, 4>> rows{
        {"first tab", "Attendees", "Teilnehmer", "Participants"},
        {"second tab", "Agenda", "Agenda", "Ordre du jour"},
        {"file menu", "&File", "&Datei", "&Fichier"},
        {"save as", "Save As...", "Speichern unter...", "Enregistrer sous..."},
        {"start", "&Start", "&Start", "&Démarrer"},
        {"exit", "E&xit", "&Beenden", "&Quitter"},
        {"history option", "Keep Meeting History", "Besprechungsverlauf führen",
         "Tenir l'historique des réunions"},
        {"hint", "Reset Time and Cost to zero", "Zeit und Kosten auf null setzen",
         "Remettre la durée et le coût à zéro"},
        {"rate column", "Hourly Cost", "Stundensatz", "Coût horaire"},
        {"meter cost", "Cost:", "Kosten:", "Coût\u00a0:"},
        {"meter stop", "Stop", "Stopp", "Arrêt"},
        {"agenda meter budget", "Budget", "Soll", "Prévu"},
        {"agenda meter pause", "Pause", "Pause", "Pause"},
        {"about title", "About", "Über Corvalo", "À propos de Corvalo"},
    };
    for (const auto& r : rows) {
        // addRow formats the row name printf-style. fromUtf8 is needed because the literals carry
        // accented letters in UTF-8.
        QTest::addRow("en %s", r[0]) << "en" << r[0] << QString::fromUtf8(r[1]);
        QTest::addRow("de %s", r[0]) << "de" << r[0] << QString::fromUtf8(r[2]);
        QTest::addRow("fr %s", r[0]) << "fr" << r[0] << QString::fromUtf8(r[3]);
    }
}

void TestI18n::windowsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, expected);
    // English is asked for first, on a machine whose other languages are translated.
    Translations::install({language, QStringLiteral("de")});
    // The fixture and its main window are created only after the language is installed.
    AppFixture f;
    MainWindow& w = f.start();
    QCOMPARE(textOf(w, what), expected);
}

// "Kosten:" is longer than "Zeit:": the captions end together, and neither
// leaves the window, in the full and in the compact display.
void TestI18n::meterCaptionsStayInTheWindow_data()
{
    // Mode 0 is the full display and 1 the compact one, giving six rows in all.
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("dispMode");
    for (const char* language : {"en", "de", "fr"})
        for (int mode : {0, 1})
            QTest::addRow("%s %s", language, mode == 0 ? "full" : "compact") << language << mode;
}

void TestI18n::meterCaptionsStayInTheWindow()
{
    QFETCH(QString, language);
    QFETCH(int, dispMode);
    Translations::install({language});
    AppFixture f;
    MainWindow& w = f.start();
    // The meter is started with one attendee in the meeting.
    addRow(w.meeting().attendees(), {QStringLiteral("Ada"), 250000.0, true});
    w.meeting().setDisplayMode(dispMode);
    w.start();
    // The positions read below are compared only after the meter window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(w.simpleMeter()));
    SimpleMeterWindow& m = *w.simpleMeter();
    // Neither caption may start left of its parent's edge. Their right edges must be equal, so the
    // captions end together whatever their lengths, and the cost figure's right edge must not pass
    // the meter's width.
    QVERIFY(m.timeCaption->x() >= 0);
    QVERIFY(m.costCaption->x() >= 0);
    QCOMPARE(m.timeCaption->x() + m.timeCaption->width(),
             m.costCaption->x() + m.costCaption->width());
    QVERIFY(m.costValue->x() + m.costValue->width() <= m.width());
    // Stops the running meter before the fixture is destroyed.
    m.stopButton->click();
}

// The agenda meter's compact display: "Kosten:" is longer than "Zeit:", and
// both captions end where the figures begin, whole, inside the window.
void TestI18n::agendaCompactCaptionsFit_data()
{
    QTest::addColumn<QString>("language");
    for (const char* language : {"en", "de", "fr"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestI18n::agendaCompactCaptionsFit()
{
    QFETCH(QString, language);
    Translations::install({language});
    AppFixture f;
    MainWindow& w = f.start();
    addRow(w.meeting().attendees(), {QStringLiteral("Ada"), 250000.0, true});
    // One agenda item, so the agenda meter has an item to show.
    addRow(w.meeting().agenda(), {1, QStringLiteral("Roadmap"), 10, 0, 0.0});
    // The agenda option is checked before startAgendaMeter is called.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.startAgendaMeter();
    AgendaMeterWindow& b = *w.agendaMeter();
    QVERIFY(QTest::qWaitForWindowExposed(&b));
    // Switches to the compact display. processEvents lets the layout settle before geometry is
    // read, and displayMode 1 confirms the switch.
    b.toggleDisplay();
    QApplication::processEvents();
    QCOMPARE(b.displayMode, quint8(1));
    // Both captions are measured against the time figure's x, so they end at the same column. Each
    // caption must be exactly as wide as its size hint, so its text is not cut. For example, a
    // caption at x 10 that is 48 wide needs the figure at 10 + 48 + 5 = 63.
    for (QLabel* caption : {b.compactTimeCaption, b.compactCostCaption}) {
        QVERIFY2(caption->x() >= 0, qPrintable(caption->text()));
        QCOMPARE(caption->width(), caption->sizeHint().width());
        QCOMPARE(caption->x() + caption->width() + 5, b.compactTimeValue->x());
    }
    // The cost figure's right edge must lie within the window's width.
    QVERIFY(b.compactCostValue->x() + b.compactCostValue->width() <= b.width());
    b.stopButton->click();
}

void TestI18n::messageBoxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    // Title and text are compared exactly as the prompt records them; the French question mark is
    // preceded by a no-break space.
    QTest::newRow("en") << "en"
                        << "Confirm"
                        << "Reset times and cost to zero?";
    QTest::newRow("de") << "de"
                        << "Bestätigen"
                        << "Zeiten und Kosten auf null setzen?";
    QTest::newRow("fr") << "fr"
                        << "Confirmation"
                        << QString::fromUtf8("Remettre les durées et le coût à zéro\u00a0?");
}

void TestI18n::messageBoxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    QFETCH(QString, text);
    Translations::install({language});
    AppFixture f;
    MainWindow& w = f.start();
    // The fixture's prompts answer from this list, so the single question the reset button asks is
    // answered Cancel.
    f.prompts.answers = {Prompts::Cancel};
    Find::widget<QPushButton>(w, "attendeesPage/resetButton")->click();
    // Exactly one prompt is expected for one click.
    QCOMPARE(f.prompts.asked.size(), 1);
    QCOMPARE(f.prompts.asked.first().title, title);
    QCOMPARE(f.prompts.asked.first().text, text);
}

void TestI18n::ourBoxesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("dontSave");
    QTest::addColumn<QString>("copyAddress");
    // Captions are compared exactly, including the & mnemonic.
    QTest::newRow("en") << "en"
                        << "Do&n't Save"
                        << "&Copy Address";
    QTest::newRow("de") << "de"
                        << "&Nicht speichern"
                        << "Adresse &kopieren";
    QTest::newRow("fr") << "fr"
                        << "&Ne pas enregistrer"
                        << "&Copier l'adresse";
}

// The buttons the real boxes name themselves.
void TestI18n::ourBoxesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, dontSave);
    QFETCH(QString, copyAddress);
    Translations::install({language});
    // takeButtons is queued with a zero timer before each call. It runs once the call's modal loop
    // is spinning, collects the push-button texts of the active modal widget, and rejects it so
    // the call returns.
    QtPrompts prompts;
    QStringList shown;
    auto takeButtons = [&shown] {
        QWidget* box = QApplication::activeModalWidget();
        // If no modal widget is up, nothing is collected. The check below then fails and prints an
        // empty list.
        if (!box)
            return;
        for (QPushButton* b : box->findChildren<QPushButton*>())
            shown << b->text();
        static_cast<QDialog*>(box)->reject();
    };
    QTimer::singleShot(0, takeButtons);
    prompts.confirmSave(QStringLiteral("?"));
    // The failure message lists every caption seen, joined by '|'.
    QVERIFY2(shown.contains(dontSave), qPrintable(shown.join(QLatin1Char('|'))));
    shown.clear();
    QTimer::singleShot(0, takeButtons);
    // Only the buttons of the address box are looked at; its arguments just fill the box.
    prompts.showAddress(QStringLiteral("-"), QStringLiteral("-"),
                        QStringLiteral("https://a.example/"));
    QVERIFY2(shown.contains(copyAddress), qPrintable(shown.join(QLatin1Char('|'))));
}

void TestI18n::qtDialogsSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << "de"
                        << "&Abbrechen";
    QTest::newRow("fr") << "fr"
                        << "&Annuler";
}

void TestI18n::qtDialogsSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    // Qt's own catalogue for the language, e.g. qtbase_de.qm in Qt's translations directory.
    // Without it, QMessageBox stays in English, so the test is skipped.
    const QString qtCatalogue = QLibraryInfo::path(QLibraryInfo::TranslationsPath) +
                                QStringLiteral("/qtbase_") + language + QStringLiteral(".qm");
    if (!QFile::exists(qtCatalogue))
        QSKIP("Qt's translations are not installed");
    Translations::install({language});
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    // & marks are removed on both sides, so only the letters must match: "&Abbrechen" and
    // "Abbrechen" both reduce to "Abbrechen".
    QCOMPARE(box.button(QMessageBox::Cancel)->text().remove(QLatin1Char('&')),
             cancel.remove(QLatin1Char('&')));
}

void TestI18n::helpPagesInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("title");
    QTest::newRow("en") << "en"
                        << "Corvalo Help";
    QTest::newRow("de") << "de"
                        << "Corvalo-Hilfe";
    QTest::newRow("fr") << "fr"
                        << "Aide de Corvalo";
}

void TestI18n::helpPagesInTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, title);
    Translations::install({language});
    // Each language has the whole set of pages, and each page names itself.
    for (const QUrl& page : HelpViewer::pages()) {
        QFile file(QLatin1Char(':') + page.path());
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(page.toString()));
        // Only translated languages must keep their pages under /help/<language>/; English pages
        // are not tied to a folder.
        if (language != QLatin1String("en"))
            QVERIFY2(page.path().startsWith(QStringLiteral("/help/") + language + QLatin1Char('/')),
                     qPrintable(page.toString()));
        // Every page must carry a <title> element.
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<title>")));
    }
    // The contents page must carry the expected title in full. The HelpViewer context must
    // translate "Corvalo Help" to the same title, so the window and the page agree.
    QFile contents(QLatin1Char(':') + HelpViewer::contentsPage().path());
    QVERIFY(contents.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(contents.readAll())
                .contains(QStringLiteral("<title>") + title + QStringLiteral("</title>")));
    QCOMPARE(QCoreApplication::translate("HelpViewer", "Corvalo Help"), title);
}

void TestI18n::filesAndClipboardStayEnglish_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("de") << "de";
    QTest::newRow("fr") << "fr";
}

void TestI18n::filesAndClipboardStayEnglish()
{
    QFETCH(QString, language);
    Translations::install({language});
    AppFixture f;
    MainWindow& w = f.start();
    // One agenda item, so the export and the copy have a row under the header.
    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 10});

    // The save dialog is answered with a file in the fixture's directory. The exported header
    // line, cut at the first CRLF, must be the English one whatever language is installed.
    f.prompts.fileNames = {f.path(QStringLiteral("out.csv"))};
    Find::action(w, "exportAgendaAction")->trigger();
    const QByteArray exported = f.readFile(QStringLiteral("out.csv"));
    QCOMPARE(exported.left(exported.indexOf("\r\n")),
             QByteArray("Item,Budget Time,Actual Time,Budget Cost,Actual Cost"));

    // The clipboard's first line, cut at the first CRLF, must start with "Item" and name all four
    // English headings.
    Find::action(w, "copyAgendaAction")->trigger();
    const QString copied = QGuiApplication::clipboard()->text();
    QVERIFY2(copied.startsWith(QLatin1String("Item")), qPrintable(copied));
    for (const char* heading : {"Budget Time", "Actual Time", "Budget Cost", "Actual Cost"})
        QVERIFY2(copied.section(QStringLiteral("\r\n"), 0, 0).contains(QLatin1String(heading)),
                 qPrintable(copied));

    // The settings keep their keys.
    f.exit();
    // The settings file is read after the fixture exits. Each key, including the [Corvalo]
    // section, only has to occur somewhere in it.
    const QByteArray ini = f.readFile(QStringLiteral("Corvalo.ini"));
    for (const char* key : {"[Corvalo]", "CurrentFile=", "Currency=", "ShowFileName=", "AutoReset=",
                            "Decimals=", "DispMode=", "UseAgenda="})
        QVERIFY2(ini.contains(key), key);
    // The meeting's data packet keeps its field names.
    const QByteArray agenda = f.readFile(QStringLiteral("default.k1"));
    // Field names are searched with their JSON quotes, so a value that merely contains "Item" does
    // not count.
    for (const char* field : {"\"No\"", "\"Item\"", "\"Time\"", "\"BaseTime\"", "\"BaseCost\""})
        QVERIFY2(agenda.contains(field), field);
}

// Every text the windows and the boxes show goes through the translator: with
// one that marks what it translates, no text is left unmarked, and no
// translated text is empty.
void TestI18n::everyShownTextIsTranslatable()
{
    // Installed before the fixture starts, so every window and box is created while marking is on.
    // Translators are asked newest first, so this one answers before any other, except for the 'Q'
    // contexts it passes on.
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    AppFixture f;
    MainWindow& w = f.start();
    // Opens the salary and history windows so they exist to be searched; the salary dialog is
    // looked up as a child of the main window.
    Find::action(w, "salaryAction")->trigger();
    Find::action(w, "historyAction")->trigger();
    auto* salary = w.findChild<SalaryDialog*>();
    QVERIFY(salary);
    QVERIFY(w.historyWindow());

    QStringList unmarked;
    // The six windows checked are the main window, both meters, the about dialog, the salary
    // dialog and the history window. The casts give the braced list a single element type.
    for (QWidget* window :
         {static_cast<QWidget*>(&w), static_cast<QWidget*>(w.simpleMeter()),
          static_cast<QWidget*>(w.agendaMeter()), static_cast<QWidget*>(w.aboutDialog()),
          static_cast<QWidget*>(salary), static_cast<QWidget*>(w.historyWindow())}) {
        for (const ShownText& t : shownTexts(window)) {
            // A mark anywhere in the text is enough, so a composed text such as "[[Cost:]] 12.00"
            // passes.
            if (speaksNoLanguage(t.text) || t.text.contains(QLatin1String("[[")))
                continue;
            unmarked << t.where + QStringLiteral(": ") + t.text;
        }
    }
    // The boxes a few everyday commands show.
    f.prompts.defaultAnswer = Prompts::Cancel;
    Find::widget<QPushButton>(w, "attendeesPage/resetButton")->click();
    Find::widget<QPushButton>(w, "agendaPage/clearAgendaButton")->click();
    Find::widget<QPushButton>(w, "agendaPage/startButton")->click();
    Find::action(w, "newAction")->trigger();
    Find::action(w, "newAction")->trigger();
    for (const auto& asked : f.prompts.asked) {
        for (const QString& text : {asked.title, asked.text})
            if (!speaksNoLanguage(text) && !text.contains(QLatin1String("[[")))
                unmarked << QStringLiteral("message box: ") + text;
    }
    QVERIFY(f.prompts.asked.size() >= 4);
    // The marking translator is removed before the last check, so it no longer marks anything when
    // the list of unmarked texts is reported.
    QCoreApplication::removeTranslator(&marking);
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
}

void TestI18n::translationsAreComplete_data()
{
    QTest::addColumn<QString>("tsFile");
    // One row for each corvalo_*.ts file in the source tree's translations folder, named by its
    // file name.
    QDirIterator it(QStringLiteral(CORVALO_SOURCE_DIR "/translations"), {"corvalo_*.ts"});
    while (it.hasNext()) {
        const QString path = it.next();
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    }
}

// The translation as lupdate sees it from today's sources: every text the
// code marks has a finished, non-empty translation.
void TestI18n::translationsAreComplete()
{
    QFETCH(QString, tsFile);
    // The test is skipped when lupdate is not present as an executable file.
    if (!QFileInfo(lupdateProgram()).isExecutable())
        QSKIP("lupdate is not installed");
    QTemporaryDir work;
    QVERIFY(work.isValid());
    // lupdate works on a copy in a temporary folder, so the source tree's file is never rewritten.
    // QFile::copy keeps the original's permissions, so the copy is made owner-writable for
    // lupdate.
    const QString copy = work.filePath(QFileInfo(tsFile).fileName());
    QVERIFY(QFile::copy(tsFile, copy));
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    // lupdate scans the source tree's src folder for .cpp and .h files, writes no source
    // locations, and drops entries whose texts are gone from the code, so only texts the code
    // marks now are left.
    lupdate.start(lupdateProgram(),
                  {QStringLiteral(CORVALO_SOURCE_DIR "/src"), QStringLiteral("-extensions"),
                   QStringLiteral("cpp,h"), QStringLiteral("-locations"), QStringLiteral("none"),
                   QStringLiteral("-no-obsolete"), QStringLiteral("-ts"), copy});
    // lupdate may take up to two minutes. Its merged output becomes the failure message when it
    // exits non-zero.
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitCode() == 0, lupdate.readAll().constData());

    QFile file(copy);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The .ts file is read as a stream. The latest context <name> and <source> are remembered, and
    // each <translation> that follows is judged against them, which relies on lupdate writing a
    // context's name before its messages and each source before its translation.
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QStringList unfinished;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation")) {
            const bool open =
                xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
            const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Marked unfinished, or finished but empty: both count as missing, listed as "context:
            // source".
            if (open || text.isEmpty())
                unfinished << context + QStringLiteral(": ") + source;
        }
    }
    // The stream must reach the end of the file without a parse error.
    QVERIFY(!xml.hasError());
    QVERIFY2(unfinished.isEmpty(),
             qPrintable(QStringLiteral("Untranslated in %1 (refresh with the target "
                                       "update_translations, then translate):\n")
                            .arg(QFileInfo(tsFile).fileName()) +
                        unfinished.join(QLatin1Char('\n'))));
}

// Generates main, which creates the application object and runs the test slots. The child
// processes of followsTheEnvironment enter here too, with their "function:tag" argument.
QTEST_MAIN(TestI18n)
#include "tst_i18n.moc"
