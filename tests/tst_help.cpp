// Help, web links, the About box and the program's pictures.
#include "platform/QtPrompts.h"
#include "support/TestSupport.h"

#include "agenda/AgendaMeterWindow.h"
#include "settings/Translations.h"
#include "help/AboutDialog.h"
#include "help/HelpHook.h"
#include "help/HelpViewer.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Colours.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace
{

const QString kStartPage = QStringLiteral("https://www.quellmar.example/corvalo/");
const QString kTellAFriendPage =
    QStringLiteral("https://www.quellmar.example/corvalo/tell-a-friend.asp");

// Builds the address the help viewer reports for a bundled page, for example "agenda.html" gives
// qrc:/help/agenda.html. Tests compare the viewer's current page with this exactly, so the viewer
// must report resolved qrc addresses, not the relative names used inside the pages.
QUrl helpPage(const QString& file)
{
    return QUrl(QStringLiteral("qrc:/help/") + file);
}

// Presses the control behind a help request the way the user does.
void askForHelp(MainWindow& w, const QString& control)
{
    // Each control name matches one data row. The page buttons sit on tabs, so the tab is switched
    // first, as a user would have to, and only then does the click reach a button that is shown.
    if (control == QLatin1String("HelpFile1")) {
        Find::action(w, "helpAction")->trigger();
    } else if (control == QLatin1String("BtnHelp")) {
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AttendeesPage>(w, "attendeesPage"));
        QTest::mouseClick(Find::widget<QPushButton>(w, "attendeesPage/helpButton"), Qt::LeftButton);
    } else if (control == QLatin1String("BtnHelp2")) {
        Find::widget<QTabWidget>(w, "pages")->setCurrentWidget(Find::widget<AgendaPage>(w, "agendaPage"));
        QTest::mouseClick(Find::widget<QPushButton>(w, "agendaPage/helpButton"), Qt::LeftButton);
    } else {
        // An unknown control name fails the running test at once, so a misspelt data row cannot
        // pass silently.
        QFAIL(qPrintable(QStringLiteral("no help control ") + control));
    }
}

// Gives an empty string when the resource cannot be opened. references() then finds no targets,
// and the "links nowhere" check reports the missing page.
QString resourceText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The targets of a page's links and pictures, resolved against the page.
QList<QUrl> references(const QUrl& page)
{
    // Parsing the HTML into a document turns links and pictures into character formats on text
    // fragments, which is what the loops below inspect.
    QTextDocument doc;
    doc.setHtml(resourceText(QLatin1Char(':') + page.path()));
    QList<QUrl> found;
    // Every fragment of every block is visited, so a link or picture anywhere on the page is
    // found, not just the first one.
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // Anchors with an empty href, such as name-only targets, are skipped. A relative href
            // like "export.html" on qrc:/help/index.html resolves to qrc:/help/export.html.
            if (format.isAnchor() && !format.anchorHref().isEmpty())
                found << page.resolved(QUrl(format.anchorHref()));
            // For an image fragment the format's name holds the picture's source, resolved against
            // the page in the same way as links.
            if (format.isImageFormat())
                found << page.resolved(QUrl(format.toImageFormat().name()));
        }
    }
    return found;
}

} // namespace

// QtTest runs these private slots in declaration order. Each slot ending in _data supplies the
// rows that its partner of the same name runs once per row.
class HelpTest : public QObject
{
    Q_OBJECT
private slots:
    void helpRequestShowsTopicInMainWindowsViewer_data();
    void helpRequestShowsTopicInMainWindowsViewer();
    void oneViewerServesEveryRequest();
    void unknownContextShowsContents();
    void viewerFollowsHelpLinksAndHandsWebLinksToShell();
    void everyHelpPageIsListedAndReachable();
    void everyLinkAndPictureOfTheHelpExists();
    void historyWarningsAndOptionsHaveTopics_data();
    void historyWarningsAndOptionsHaveTopics();

    void webLinksOpenFullAddress_data();
    void webLinksOpenFullAddress();
    void addressBoxOffersTheAddressToCopy();
    void headerLogoIsAHandCursorLink();

    void aboutBoxControls_data();
    void aboutBoxControls();
    void aboutBoxWindow();
    void aboutShowsModallyAndCloses_data();
    void aboutShowsModallyAndCloses();

    void pictures_data();
    void pictures();
    void mainWindowShowsItsPictures();
    void metersShowTheirPictures();
};

void HelpTest::helpRequestShowsTopicInMainWindowsViewer_data()
{
    // Each row gives the control the user presses, the page the viewer must land on, and the
    // heading that page must show.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QUrl>("page");
    QTest::addColumn<QString>("heading");
    QTest::newRow("Help File (F1): contents")
        << "HelpFile1" << helpPage("index.html") << "Corvalo Help";
    QTest::newRow("Attendees page: topic 40")
        << "BtnHelp" << helpPage("attendees.html") << "The Attendees page";
    QTest::newRow("Agenda page: topic 80")
        << "BtnHelp2" << helpPage("agenda.html") << "The Agenda page";
}

void HelpTest::helpRequestShowsTopicInMainWindowsViewer()
{
    QFETCH(QString, control);
    QFETCH(QUrl, page);
    QFETCH(QString, heading);
    // Every row gets a fresh fixture and main window, so viewer state never carries from one row
    // to the next.
    AppFixture f;
    MainWindow& w = f.start();

    askForHelp(w, control);

    HelpViewer* viewer = w.helpViewer();
    QVERIFY(viewer);
    // The viewer is a child of the main window but is still its own top-level window, so it closes
    // with the main window and yet shows separately.
    QCOMPARE(viewer->parentWidget(), &w); // owned by the main window
    QVERIFY(viewer->isWindow());
    QVERIFY(viewer->isVisible());
    QCOMPARE(viewer->currentPage(), page);
    // The page really loaded: its own heading is on screen and its topic is marked.
    QCOMPARE(viewer->browser()->documentTitle(), heading);
    QVERIFY(viewer->browser()->toPlainText().contains(heading));
    QVERIFY(viewer->topics()->currentItem());
    // Topic list items carry their page address in Qt::UserRole, and the marked item must be the
    // page on show.
    QCOMPARE(viewer->topics()->currentItem()->data(Qt::UserRole).toUrl(), page);
    // The request went through the hook that serves this window.
    QVERIFY(HelpHook::of(w));
    QCOMPARE(HelpHook::of(w)->viewer(), viewer);
    // A help request must not raise any prompt.
    QVERIFY(f.prompts.asked.isEmpty());
}

void HelpTest::oneViewerServesEveryRequest()
{
    AppFixture f;
    MainWindow& w = f.start();

    // The order of these three requests fixes the history: Attendees, then contents, then Agenda.
    // The two Back clicks below walk it in reverse.
    askForHelp(w, QStringLiteral("BtnHelp"));
    askForHelp(w, QStringLiteral("HelpFile1"));
    askForHelp(w, QStringLiteral("BtnHelp2"));

    QCOMPARE(w.findChildren<HelpViewer*>().size(), 1);
    QCOMPARE(w.findChildren<HelpHook*>().size(), 1);
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("agenda.html"));
    // The viewer keeps its history: Back returns to the contents, then the Attendees topic.
    QToolButton* back = nullptr;
    // The Back button is found by its text. If several buttons matched, the last one found would
    // be used.
    for (QToolButton* button : w.helpViewer()->findChildren<QToolButton*>())
        if (button->text() == QLatin1String("Back"))
            back = button;
    QVERIFY(back);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("index.html"));
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("attendees.html"));
    // After two steps back the history is at its start, so Back is disabled.
    QVERIFY(!back->isEnabled());

    // A closed viewer opens again on the next request, at the topic asked for.
    w.helpViewer()->close();
    askForHelp(w, QStringLiteral("BtnHelp2"));
    QVERIFY(w.helpViewer()->isVisible());
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("agenda.html"));
}

void HelpTest::unknownContextShowsContents()
{
    AppFixture f;
    MainWindow& w = f.start();
    // A second install on the same window returns the existing hook, so one window never ends up
    // with two hooks.
    HelpHook* hook = HelpHook::install(w, w.env());
    QCOMPARE(HelpHook::install(w, w.env()), hook); // installed once

    // A context number with no topic of its own is still accepted, and the request falls back to
    // the contents page.
    QVERIFY(hook->request(HelpCommand::Context, 12345));
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("index.html"));

    // After removal, HelpHook::of finds nothing for the window.
    HelpHook::remove(w);
    QVERIFY(!HelpHook::of(w));
}

void HelpTest::viewerFollowsHelpLinksAndHandsWebLinksToShell()
{
    AppFixture f;
    MainWindow& w = f.start();
    Find::action(w, "helpAction")->trigger();
    QTextBrowser* browser = w.helpViewer()->browser();

    // Emitting anchorClicked directly stands in for a click. The relative link resolves against
    // the page on show, the contents, and stays inside the help.
    emit browser->anchorClicked(QUrl(QStringLiteral("export.html")));
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("export.html"));
    QCOMPARE(w.helpViewer()->topics()->currentItem()->data(Qt::UserRole).toUrl(),
             helpPage("export.html"));
    QVERIFY(f.shell.urls.isEmpty());

    // An absolute web address goes to the shell instead, and the viewer keeps its current page.
    emit browser->anchorClicked(QUrl(kStartPage));
    QCOMPARE(f.shell.urls, QStringList{kStartPage});
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("export.html")); // the help stays where it was

    // A topic chosen from the list shows in the page pane.
    QListWidget* topics = w.helpViewer()->topics();
    // Only the item whose stored address is meter.html gets a click, which mirrors choosing that
    // one topic from the list.
    for (int i = 0; i < topics->count(); ++i) {
        if (topics->item(i)->data(Qt::UserRole).toUrl() == helpPage("meter.html"))
            emit topics->itemClicked(topics->item(i));
    }
    QCOMPARE(w.helpViewer()->currentPage(), helpPage("meter.html"));
}

void HelpTest::everyHelpPageIsListedAndReachable()
{
    AppFixture f;
    MainWindow& w = f.start();
    Find::action(w, "helpAction")->trigger();

    const QList<QUrl> pages = HelpViewer::pages();
    QListWidget* topics = w.helpViewer()->topics();
    // HelpViewer::pages() and the topic list must match one-for-one and in the same order, and
    // every item needs a visible title.
    QCOMPARE(topics->count(), pages.size());
    const QList<QUrl> fromContents = references(HelpViewer::contentsPage());
    for (int i = 0; i < pages.size(); ++i) {
        QCOMPARE(topics->item(i)->data(Qt::UserRole).toUrl(), pages[i]);
        QVERIFY2(!topics->item(i)->text().isEmpty(), qPrintable(pages[i].toString()));
        // Every page other than the contents must be linked from the contents, so no topic can be
        // reached only through the list.
        if (pages[i] != HelpViewer::contentsPage())
            QVERIFY2(fromContents.contains(pages[i]),
                     qPrintable(pages[i].toString() + " is not linked from the contents"));
    }
    // Both page-button topics must be among the listed pages.
    QVERIFY(pages.contains(HelpViewer::contextPage(HelpViewer::AttendeesTopic)));
    QVERIFY(pages.contains(HelpViewer::contextPage(HelpViewer::AgendaTopic)));
}

void HelpTest::everyLinkAndPictureOfTheHelpExists()
{
    // Every listed page must exist in the resources and link or show something. Every target must
    // be a qrc address that exists, so a help page carrying a web link would fail this test.
    for (const QUrl& page : HelpViewer::pages()) {
        QVERIFY2(QFile::exists(QLatin1Char(':') + page.path()), qPrintable(page.toString()));
        const QList<QUrl> targets = references(page);
        QVERIFY2(!targets.isEmpty(), qPrintable(page.toString() + " links nowhere"));
        for (const QUrl& target : targets) {
            const QString where = page.fileName() + " -> " + target.toString();
            QCOMPARE(target.scheme(), QStringLiteral("qrc"));
            QVERIFY2(QFile::exists(QLatin1Char(':') + target.path()), qPrintable(where));
        }
    }
}

void HelpTest::historyWarningsAndOptionsHaveTopics_data()
{
    // Row names are display names; the column holds the language code passed to Translations.
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("German") << "de";
    QTest::newRow("French") << "fr";
}

// The meeting history, the budget warnings and the options have topics of
// their own in every language, reached from the contents, and each names
// its controls as the program shows them in that language.
void HelpTest::historyWarningsAndOptionsHaveTopics()
{
    QFETCH(QString, language);
    // The scope guard puts English back even when a check below returns early, so later tests
    // never run in another language.
    Translations::install({language});
    const auto english = qScopeGuard([] { Translations::install({QStringLiteral("en")}); });
    AppFixture f;
    MainWindow& w = f.start();
    // Looks up a history window text in the current language, under the HistoryWindow context.
    auto history = [](const char* text) {
        return QCoreApplication::translate("HistoryWindow", text);
    };
    // Each topic file is paired with the control texts it must mention. The texts are read after
    // the language is installed, so they match what the program shows in that language.
    const QList<QPair<QString, QList<QString>>> topics = {
        {QStringLiteral("history.html"),
         {Find::action(w, "historyAction")->text(), Find::action(w, "keepHistoryAction")->text(), history("All meetings"),
          history("Per &Week"), history("Per Mo&nth"), history("&Export..."),
          history("&Delete Run...")}},
        {QStringLiteral("warnings.html"), {Find::action(w, "budgetWarningsAction")->text()}},
        {QStringLiteral("speaking.html"), {Find::action(w, "speakingTimeAction")->text()}},
        {QStringLiteral("summary.html"),
         {Find::action(w, "summaryAction")->text(), Find::action(w, "projectedEndAction")->text(),
          QCoreApplication::translate("SummaryWindow", "Meeting Summary"),
          QCoreApplication::translate("SummaryWindow", "Copy as &Text"),
          QCoreApplication::translate("SummaryWindow", "Copy as &Markdown"),
          QCoreApplication::translate("SummaryWindow", "Save as &PDF..."),
          QCoreApplication::translate("SummaryWindow", "Send by M&ail...")}},
        {QStringLiteral("options.html"),
         {Find::action(w, "showFileNameAction")->text(), Find::action(w, "autoResetAction")->text(), Find::widget<QMenu>(w, "decimalsMenu")->title(),
          Find::action(w, "budgetWarningsAction")->text(), Find::action(w, "projectedEndAction")->text(),
          Find::action(w, "keepHistoryAction")->text(), Find::action(w, "salaryAction")->text()}}};
    // English pages sit directly under qrc:/help/; other languages have a subfolder, for example
    // "de" gives qrc:/help/de/history.html.
    const QString folder = language == QLatin1String("en")
                               ? QStringLiteral("qrc:/help/")
                               : QStringLiteral("qrc:/help/%1/").arg(language);
    const QList<QUrl> fromContents = references(HelpViewer::contentsPage());
    for (const auto& [file, words] : topics) {
        const QUrl page(folder + file);
        QVERIFY2(HelpViewer::pages().contains(page), qPrintable(page.toString()));
        QVERIFY2(fromContents.contains(page), qPrintable(page.toString()));
        QTextDocument doc;
        doc.setHtml(resourceText(QLatin1Char(':') + page.path()));
        const QString text = doc.toPlainText();
        // Each word is copied so its mnemonic marker can be dropped: "Per &Week" becomes "Per
        // Week", which is how the help text spells it.
        for (QString word : words) {
            word.remove(QLatin1Char('&'));
            QVERIFY2(text.contains(word), qPrintable(file + QStringLiteral(": ") + word));
        }
    }
}

void HelpTest::webLinksOpenFullAddress_data()
{
    // Rows pair a control name with the address it must open, and the flag says whether the fake
    // shell manages to open a browser.
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("browser");
    const QList<QPair<const char*, QPair<QString, QString>>> links = {
        {"Help > Go to Website...", {"GotoWebsite1", kStartPage}},
        {"header logo", {"Image1", kStartPage}},
        {"Tell A Friend", {"ellaFriend1", kTellAFriendPage}},
        {"About box address", {"Label2", kStartPage}},
        {"web link on a help page", {"HelpLink", kStartPage}}};
    // Every link appears twice, for example "Tell A Friend" and "Tell A Friend, no browser", so
    // both outcomes are covered for each control.
    for (const auto& [name, link] : links) {
        QTest::addRow("%s", name) << link.first << link.second << true;
        QTest::addRow("%s, no browser", name) << link.first << link.second << false;
    }
}

// Every web link hands its full address to the browser; where no browser
// opens, a box shows the address for the user to copy.
void HelpTest::webLinksOpenFullAddress()
{
    QFETCH(QString, control);
    QFETCH(QString, address);
    QFETCH(bool, browser);
    AppFixture f;
    // Whether the fake shell reports success decides which path the program takes after handing
    // over the address.
    f.shell.opens = browser;
    MainWindow& w = f.start();

    if (control == QLatin1String("GotoWebsite1")) {
        Find::action(w, "websiteAction")->trigger();
    } else if (control == QLatin1String("Image1")) {
        // The click lands at (15, 15), inside the 30 by 31 logo.
        QTest::mouseClick(Find::widget<QLabel>(w, "logo"), Qt::LeftButton, {}, QPoint(15, 15));
    } else if (control == QLatin1String("ellaFriend1")) {
        Find::action(w, "tellAFriendAction")->trigger();
    } else if (control == QLatin1String("Label2")) {
        // The About box's link is clicked without the box being shown.
        QTest::mouseClick(w.aboutDialog()->websiteLink, Qt::LeftButton);
    } else if (control == QLatin1String("HelpLink")) {
        Find::action(w, "helpAction")->trigger();
        emit w.helpViewer()->browser()->anchorClicked(QUrl(address));
    }

    // The shell receives the full address in both cases. Only when no browser opens must exactly
    // one Information prompt appear, carrying that same address.
    QCOMPARE(f.shell.urls, QStringList{address});
    if (browser) {
        QVERIFY(f.prompts.asked.isEmpty());
        return;
    }
    QCOMPARE(f.prompts.asked.size(), 1);
    QCOMPARE(f.prompts.asked[0].kind, Prompts::Kind::Information);
    QCOMPARE(f.prompts.asked[0].address, address);
    QVERIFY(f.prompts.asked[0].text.contains(QLatin1String("could not open a web browser")));
}

// The real box: the address whole in a read-only field, selected and ready
// for Ctrl+C; Copy Address puts it on the clipboard; Enter closes the box.
void HelpTest::addressBoxOffersTheAddressToCopy()
{
    // The real prompts run a modal box, and showAddress blocks until it closes. The checks are
    // therefore queued with a zero timer and run once the box's own event loop is going.
    QtPrompts prompts;
    QString field, selected, copied;
    bool readOnly = false, focused = false, stuck = false;
    QTimer::singleShot(0, [&] {
        QWidget* box = QApplication::activeModalWidget();
        // If no modal box is up, every flag keeps its initial value and the checks below fail.
        if (!box)
            return;
        auto* edit = box->findChild<QLineEdit*>();
        if (edit) {
            field = edit->text();
            selected = edit->selectedText();
            readOnly = edit->isReadOnly();
            focused = box->focusWidget() == edit;
        }
        // The clipboard is cleared first, so any text found afterwards can only have come from the
        // Copy Address button.
        QApplication::clipboard()->clear();
        for (QPushButton* b : box->findChildren<QPushButton*>())
            if (b->text().remove(QLatin1Char('&')) == QLatin1String("Copy Address"))
                b->click();
        copied = QApplication::clipboard()->text();
        // Return goes to the focused widget, as a real key press would, so the box's default
        // handling decides whether it closes.
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
        if (box->isVisible()) { // never leave the test waiting on a box
            stuck = true;
            // Rejecting the box forces showAddress to return, and the flag records that Return did
            // not close it.
            static_cast<QDialog*>(box)->reject();
        }
    });
    prompts.showAddress(QStringLiteral("Web Page"), QStringLiteral("Copy it:"), kTellAFriendPage);
    QCOMPARE(field, kTellAFriendPage);
    QCOMPARE(selected, kTellAFriendPage);
    QVERIFY(readOnly);
    QVERIFY(focused);
    QCOMPARE(copied, kTellAFriendPage);
    QVERIFY(!stuck);
}

void HelpTest::headerLogoIsAHandCursorLink()
{
    AppFixture f;
    MainWindow& w = f.start();
    QCOMPARE(Find::widget<QLabel>(w, "logo")->cursor().shape(), Qt::PointingHandCursor);
    // A press alone opens nothing: the link follows the completed click.
    QTest::mousePress(Find::widget<QLabel>(w, "logo"), Qt::LeftButton, {}, QPoint(15, 15));
    QVERIFY(f.shell.urls.isEmpty());
    QTest::mouseRelease(Find::widget<QLabel>(w, "logo"), Qt::LeftButton, {}, QPoint(15, 15));
    QCOMPARE(f.shell.urls, QStringList{kStartPage});
}

void HelpTest::aboutBoxControls_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("place");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("pixels");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("centred");
    // Rows give each label's geometry within the dialog, its font pixel size, weight, text colour
    // and horizontal centring.
    const QColor navy(0, 0, 128);
    QTest::newRow("Label4") << "Label4" << QRect(105, 16, 170, 20) << "Professor Quellmar's" << 16
                            << true << navy << true;
    QTest::newRow("Label3") << "Label3" << QRect(105, 32, 116, 20) << "Corvalo" << 16 << true
                            << navy << true;
    QTest::newRow("Label5") << "Label5" << QRect(225, 34, 16, 13) << "TM" << 11 << false << navy
                            << false;
    QTest::newRow("Label1") << "Label1" << QRect(0, 76, 337, 16) << "Version 1.0" << 13 << true
                            << QColor(Qt::red) << true;
    QTest::newRow("Label2") << "Label2" << QRect(0, 120, 345, 20) << kStartPage << 13 << false
                            << QColor(Qt::blue) << true;
}

void HelpTest::aboutBoxControls()
{
    QFETCH(QString, control);
    QFETCH(QRect, place);
    QFETCH(QString, text);
    QFETCH(int, pixels);
    QFETCH(bool, bold);
    QFETCH(QColor, colour);
    QFETCH(bool, centred);
    AppFixture f;
    MainWindow& w = f.start();
    AboutDialog* about = w.aboutDialog();
    QVERIFY(about);
    // Maps the data rows' control names to the dialog's label members. An unknown name yields null
    // and fails the test.
    const QHash<QString, QLabel*> labels{{"Label1", about->version},
                                         {"Label2", about->websiteLink},
                                         {"Label3", about->productName},
                                         {"Label4", about->professor},
                                         {"Label5", about->trademark}};
    QLabel* label = labels.value(control);
    QVERIFY(label);

    QCOMPARE(label->geometry(), place);
    QCOMPARE(label->text(), text);
    QCOMPARE(label->font().pixelSize(), pixels);
    QCOMPARE(label->font().bold(), bold);
    QCOMPARE(label->palette().color(QPalette::WindowText), colour);
    QCOMPARE(bool(label->alignment() & Qt::AlignHCenter), centred);
    // The text fits its place: nothing of it is cut off.
    QVERIFY2(label->fontMetrics().horizontalAdvance(text) <= place.width(),
             qPrintable(QString::number(label->fontMetrics().horizontalAdvance(text))));
}

void HelpTest::aboutBoxWindow()
{
    AppFixture f;
    MainWindow& w = f.start();
    AboutDialog* about = w.aboutDialog();
    QVERIFY(about);
    // The dialog exists from start-up but stays hidden until asked for.
    QVERIFY(!about->isVisible()); // created hidden at start-up

    QCOMPARE(about->windowTitle(), QStringLiteral("About"));
    // Equal minimum and maximum sizes fix the box at 341 by 214.
    QCOMPARE(about->minimumSize(), QSize(341, 214));
    QCOMPARE(about->maximumSize(), QSize(341, 214));
    QVERIFY(!(about->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(about->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(about->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(about->autoFillBackground());
    QCOMPARE(about->palette().color(QPalette::Window), QColor(Qt::white));

    QCOMPARE(about->logo->geometry(), QRect(66, 20, 30, 31));
    QVERIFY(!about->logo->pixmap().isNull());
    QVERIFY(about->websiteLink->font().underline());
    QCOMPARE(about->websiteLink->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(about->okButton->geometry(), QRect(133, 168, 75, 25));
    QCOMPARE(about->okButton->text(), QStringLiteral("OK"));
}

void HelpTest::aboutShowsModallyAndCloses_data()
{
    QTest::addColumn<bool>("byOk");
    QTest::newRow("OK") << true;
    QTest::newRow("close box") << false;
}

void HelpTest::aboutShowsModallyAndCloses()
{
    QFETCH(bool, byOk);
    AppFixture f;
    MainWindow& w = f.start();
    AboutDialog* about = w.aboutDialog();
    QVERIFY(about);

    bool shown = false;
    bool modal = false;
    QPoint offCentre;
    bool stuck = false;
    // Runs inside the box's own event loop, once the box is up.
    QTimer::singleShot(0, about, [&] {
        shown = about->isVisible();
        modal = QApplication::activeModalWidget() == about;
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The frame's centre is compared with the centre of the available screen area, allowing
        // one pixel either way for odd sizes.
        offCentre = about->frameGeometry().center() - screen.center();
        if (byOk)
            QTest::mouseClick(about->okButton, Qt::LeftButton);
        else
            about->close();
        if (about->isVisible()) { // never leave the test waiting on a box
            stuck = true;
            // done() forces the modal loop to end, so a box that fails to close cannot hang the
            // test run.
            about->done(QDialog::Rejected);
        }
    });
    Find::action(w, "aboutAction")->trigger();

    QVERIFY(shown);
    QVERIFY(modal);
    QVERIFY2(qAbs(offCentre.x()) <= 1 && qAbs(offCentre.y()) <= 1,
             qPrintable(QStringLiteral("%1,%2").arg(offCentre.x()).arg(offCentre.y())));
    QVERIFY(!stuck);
    QVERIFY(!about->isVisible());
    QVERIFY(w.isVisible());
    // Closing keeps the same dialog object, and the next About request reuses it.
    QCOMPARE(w.aboutDialog(), about); // the one box is reused
    QVERIFY(f.shell.urls.isEmpty());
}

void HelpTest::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    // Each picture's natural size as reported by the image reader.
    QTest::newRow("simple meter banner") << ":/art/banner.svg" << QSize(732, 154);
    QTest::newRow("agenda meter banner") << ":/art/banner-agenda.svg" << QSize(586, 123);
    QTest::newRow("navy clock") << ":/art/clock-navy.svg" << QSize(32, 32);
    QTest::newRow("red clock") << ":/art/clock-red.svg" << QSize(32, 32);
    QTest::newRow("program icon") << ":/art/corvalo.svg" << QSize(128, 128);
    // Only these menu icon numbers are checked.
    for (int number : {0, 1, 2, 3, 4, 7, 8, 10})
        QTest::addRow("menu icon %d", number)
            << QStringLiteral(":/menu/%1.svg").arg(number) << QSize(16, 16);
}

void HelpTest::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    // Drawn, not empty: some pixel is opaque, and the picture is sharp at twice the size.
    reader.setScaledSize(size * 2);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    QCOMPARE(image.size(), size * 2);
    QVERIFY(hasInk(image, 255));
}

void HelpTest::mainWindowShowsItsPictures()
{
    AppFixture f;
    MainWindow& w = f.start();
    // The mark: navy case and hub, white face, red sector, clear corners. The
    // About box shows the same picture.
    const QImage logo = Find::widget<QLabel>(w, "logo")->pixmap().toImage();
    // Fixed sample points check the colours of the mark and that a corner is fully transparent.
    QCOMPARE(logo.size(), QSize(30, 31));
    QCOMPARE(logo.pixelColor(15, 18), Colours::navy);
    QCOMPARE(logo.pixelColor(15, 7), Colours::navy);
    QCOMPARE(logo.pixelColor(19, 15), QColor(0xd7, 0x19, 0x20));
    QCOMPARE(logo.pixelColor(10, 22), QColor(Qt::white));
    QCOMPARE(qAlpha(logo.pixel(1, 1)), 0);
    // The About box's logo must match the header logo pixel for pixel.
    QCOMPARE(w.aboutDialog()->logo->pixmap().toImage(), logo);
    // The menu icons draw.
    for (QAction* item : {Find::action(w, "openAction"), Find::action(w, "saveAction"), Find::action(w, "saveAsAction"), Find::action(w, "newAction"), Find::action(w, "helpAction"),
                          Find::action(w, "aboutAction"), Find::action(w, "websiteAction"), Find::action(w, "tellAFriendAction")}) {
        // Each icon is rendered at 16 by 16, and the action's text names the failing item.
        const QImage icon = item->icon().pixmap(16, 16).toImage();
        QVERIFY2(icon.size() == QSize(16, 16), qPrintable(item->text()));
        QVERIFY2(hasInk(icon, 255), qPrintable(item->text()));
    }
}

void HelpTest::metersShowTheirPictures()
{
    AppFixture f;
    MainWindow& w = f.start();
    // The meeting gets an attendee before either meter is started.
    addRow(w.meeting().attendees(), {QStringLiteral("Ada"), 60.0, true});

    w.start(); // the simple meter
    const QLabel* banner = meterPart<QLabel>(w.simpleMeter(), "banner");
    QVERIFY(w.simpleMeter()->isVisible());
    QVERIFY(!banner->pixmap().isNull());
    // The device-independent size divides out the screen's pixel ratio, so the check holds on
    // high-density screens too.
    QCOMPARE(banner->pixmap().deviceIndependentSize().toSize(), QSize(732, 154));
    QCOMPARE(banner->size(), QSize(732, 154));
    // The simple meter is stopped before the agenda meter is started.
    w.simpleMeter()->stop();

    addRow(w.meeting().agenda(), {1, QStringLiteral("Opening"), 10});
    // With the agenda box checked, the same start call opens the agenda meter instead of the
    // simple one.
    Find::widget<QCheckBox>(w, "attendeesPage/useAgendaBox")->setChecked(true);
    w.start(); // the agenda meter
    AgendaMeterWindow& b = *w.agendaMeter();
    QVERIFY(b.isVisible());
    // Each agenda meter picture is paired with its expected size and checked in the same way.
    for (const auto& [picture, size] :
         {std::pair{meterPart<QLabel>(b, "banner"), QSize(586, 123)},
          std::pair{meterPart<QLabel>(b, "budgetClock"), QSize(32, 32)},
          std::pair{meterPart<QLabel>(b, "actualClock"), QSize(32, 32)}}) {
        QVERIFY(!picture->pixmap().isNull());
        QCOMPARE(picture->pixmap().deviceIndependentSize().toSize(), size);
        QCOMPARE(picture->size(), size);
    }
    b.stop();
}

// QTEST_MAIN builds the application and runs the test slots. Including the moc output is needed
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(HelpTest)
#include "tst_help.moc"
