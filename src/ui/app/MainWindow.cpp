/*
 * Builds the main window as a fixed-size layout: a white header with two tab pages below it for
 * the attendees and the agenda. It also builds the window's menus and connects them to the objects
 * it shares with the application: the meeting, the settings, the history, the starter and the
 * meeting files. Most handlers are connected through `bind`, which runs them inside `m_env.run` so
 * that a failure is handled there. The option toggles write straight into the shared `Settings`,
 * and `showSettings` puts the loaded values back into the checks. Start finishes pending edits,
 * optionally resets the totals, opens one of the two meters and hides the window. Closing asks the
 * meeting files first and emits `closed` only when they allow it.
 */
#include "app/MainWindow.h"

#include "agenda/AgendaMeterWindow.h"
#include "agenda/AgendaPage.h"
#include "settings/DataFolder.h"
#include "app/AgendaExporter.h"
#include "app/InvitationImporter.h"
#include "app/MeetingFiles.h"
#include "app/MeetingStarter.h"
#include "settings/Settings.h"
#include "attendees/AttendeesPage.h"
#include "attendees/SalaryDialog.h"
#include "help/AboutDialog.h"
#include "help/HelpHook.h"
#include "help/HelpViewer.h"
#include "help/WebLinks.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "meeting/TotalsPanel.h"
#include "meter/SimpleMeterWindow.h"
#include "platform/Accessibility.h"
#include "platform/Colours.h"
#include "platform/CuePlayer.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/Shell.h"
#include "records/PageBuilder.h"
#include "records/RecordNavigator.h"
#include "records/RateCardDialog.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include <type_traits>

namespace
{

// A page control whose tabs are all one fixed width.
class FixedTabBar : public QTabBar
{
public:
    explicit FixedTabBar(int width, QWidget* parent = nullptr) : QTabBar(parent), m_width(width) {}

protected:
    QSize tabSizeHint(int index) const override
    {
        // Only the width is fixed; the height stays what `QTabBar` would give.
        return QSize(m_width, QTabBar::tabSizeHint(index).height());
    }

private:
    int m_width;
};

class PageTabs : public QTabWidget
{
public:
    explicit PageTabs(QWidget* parent) : QTabWidget(parent)
    {
        // Every tab is 150 pixels wide, whatever its label.
        setTabBar(new FixedTabBar(150, this));
    }
};

QIcon menuIcon(int number)
{
    // The icons are numbered SVGs in the resources, for example `:/menu/3.svg` for New.
    return QIcon(QStringLiteral(":/menu/%1.svg").arg(number));
}

} // namespace

MainWindow::MainWindow(Meeting& meeting, Settings& settings, MeetingHistory& history,
                       MeetingStarter& starter, MeetingFiles& files, const AppEnv& env,
                       QWidget* parent)
    : QMainWindow(parent), m_meeting(meeting), m_settings(settings), m_history(history),
      m_starter(starter), m_files(files), m_env(env)
{
    setWindowTitle(QStringLiteral("Corvalo"));
    // The window has no maximize button, since its size is fixed.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::sans(13));
    installAccessibility();

    auto* client = new QWidget(this);
    // 482 is the 57-pixel header plus the 425-pixel pages placed under it.
    client->setFixedSize(565, 482);
    setCentralWidget(client);
    buildHeader(client);

    pages = new PageTabs(client);
    pages->setGeometry(0, 57, 565, 425);
    // Made inside the window, so that they are built in the window's type.
    attendeesPage = new AttendeesPage(m_meeting, m_env, pages);
    agendaPage = new AgendaPage(m_meeting, m_env, pages);
    pages->addTab(attendeesPage, tr("Attendees"));
    pages->addTab(agendaPage, tr("Agenda"));
    m_agendaExporter = new AgendaExporter(m_meeting, m_env, this);
    m_invitations = new InvitationImporter(m_meeting, m_env, this);
    // `nameParts` uses the actions, header and pages made by `buildHeader` and `buildMenu`, so it
    // must come after both; `connectHandlers` needs the actions as well.
    buildMenu();
    nameParts();
    connectHandlers();
    HelpHook::install(*this, m_env);
    // The window takes its size from the fixed client; `fitToScreen` undoes this when the screen
    // is too small.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen();
    pages->setCurrentWidget(attendeesPage);
}

void MainWindow::nameParts()
{
    // Names that find the parts (tools, tests); never shown.
    newAction->setObjectName(QStringLiteral("newAction"));
    openAction->setObjectName(QStringLiteral("openAction"));
    saveAction->setObjectName(QStringLiteral("saveAction"));
    saveAsAction->setObjectName(QStringLiteral("saveAsAction"));
    exportAgendaAction->setObjectName(QStringLiteral("exportAgendaAction"));
    copyAgendaAction->setObjectName(QStringLiteral("copyAgendaAction"));
    historyAction->setObjectName(QStringLiteral("historyAction"));
    importInvitationAction->setObjectName(QStringLiteral("importInvitationAction"));
    exitAction->setObjectName(QStringLiteral("exitAction"));
    showFileNameAction->setObjectName(QStringLiteral("showFileNameAction"));
    autoResetAction->setObjectName(QStringLiteral("autoResetAction"));
    budgetWarningsAction->setObjectName(QStringLiteral("budgetWarningsAction"));
    projectedEndAction->setObjectName(QStringLiteral("projectedEndAction"));
    speakingTimeAction->setObjectName(QStringLiteral("speakingTimeAction"));
    keepHistoryAction->setObjectName(QStringLiteral("keepHistoryAction"));
    soundCuesAction->setObjectName(QStringLiteral("soundCuesAction"));
    salaryAction->setObjectName(QStringLiteral("salaryAction"));
    rateCardAction->setObjectName(QStringLiteral("rateCardAction"));
    hideCostsAction->setObjectName(QStringLiteral("hideCostsAction"));
    liveViewAction->setObjectName(QStringLiteral("liveViewAction"));
    tellAFriendAction->setObjectName(QStringLiteral("tellAFriendAction"));
    helpAction->setObjectName(QStringLiteral("helpAction"));
    websiteAction->setObjectName(QStringLiteral("websiteAction"));
    aboutAction->setObjectName(QStringLiteral("aboutAction"));
    decimalsMenu->setObjectName(QStringLiteral("decimalsMenu"));
    header->setObjectName(QStringLiteral("header"));
    logo->setObjectName(QStringLiteral("logo"));
    title->setObjectName(QStringLiteral("title"));
    trademark->setObjectName(QStringLiteral("trademark"));
    pages->setObjectName(QStringLiteral("pages"));
    // The decimal actions are named "decimals0" up to the highest count.
    for (int i = 0; i <= Meeting::MaxDecimals; ++i)
        decimalActions[i]->setObjectName(QStringLiteral("decimals%1").arg(i));
}

// Keeps the design size when it fits the screen's available area. Only half of `kFrame` is counted
// across, since the caption bar adds height only. Otherwise the client goes into a scroll area and
// the window is capped at the screen. For example, with a 22-pixel menu the design needs 482 + 22
// + 40 = 544 pixels of height; a 500-pixel screen gives a window min(504 + bar, 460) high.
void MainWindow::fitToScreen()
{
    const QScreen* s = screen();
    // With no screen known, the window keeps its design size.
    if (!s)
        return;
    const QSize avail = s->availableGeometry().size();
    constexpr int kFrame = 40; // caption bar and borders, about
    const int menu = menuBar()->sizeHint().height();
    const QSize design = centralWidget()->size();
    if (design.width() + kFrame / 2 <= avail.width() &&
        design.height() + menu + kFrame <= avail.height())
        return;
    QWidget* client = takeCentralWidget();
    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(client);
    setCentralWidget(scroll);
    layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    setFixedSize(std::min(design.width() + bar, avail.width() - kFrame / 2),
                 std::min(design.height() + menu + bar, avail.height() - kFrame));
}

MainWindow::~MainWindow()
{
    HelpHook::remove(*this);
    // Waits for any invitation read before the window's children, the importer among them, are
    // deleted.
    m_invitations->endInvitationRead();
}

void MainWindow::buildHeader(QWidget* client)
{
    header = new QFrame(client);
    header->setGeometry(0, 0, 565, 57);
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    header->setAutoFillBackground(true);
    QPalette p = header->palette();
    p.setColor(QPalette::Window, Qt::white);
    header->setPalette(p);

    logo = new QLabel(header);
    logo->setGeometry(16, 13, 30, 31);
    logo->setPixmap(
        QIcon(QStringLiteral(":/art/logo.svg")).pixmap(QSize(30, 31), devicePixelRatioF()));
    logo->setCursor(Qt::PointingHandCursor);
    // The filter opens the web site when the mouse is released on the logo; see `eventFilter`.
    logo->installEventFilter(this);
    // Read as a link to the web site it opens.
    logo->setProperty("corvaloLink", true);
    logo->setAccessibleName(tr("Corvalo web site"));

    title = PageBuilder::label(header, tr("Professor Quellmar's Corvalo"), 59, 18);
    title->setFont(Fonts::sans(19));
    title->adjustSize();
    PageBuilder::setTextColour(title, Colours::navy);
    trademark = PageBuilder::label(header, QStringLiteral("TM"), 368, 18);
    trademark->setFont(Fonts::sans(11));
    trademark->adjustSize();
    PageBuilder::setTextColour(trademark, Colours::navy);
    // Set just after the end of the title, whatever the title measures here.
    trademark->move(title->x() + title->width(), 18);
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    newAction = file->addAction(menuIcon(3), tr("New"));
    newAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    openAction = file->addAction(menuIcon(0), tr("Open..."));
    openAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    saveAction = file->addAction(menuIcon(1), tr("Save"));
    saveAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    saveAsAction = file->addAction(menuIcon(2), tr("Save As..."));
    // Ctrl+Shift+S as well, where Linux programs keep Save As.
    saveAsAction->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    exportAgendaAction = file->addAction(tr("Export Agenda..."));
    copyAgendaAction = file->addAction(tr("Copy Agenda to Clipboard..."));
    file->addSeparator();
    exitAction = file->addAction(tr("Exit"));
    exitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* options = bar->addMenu(tr("&Options"));
    showFileNameAction = options->addAction(tr("Show File Name"));
    showFileNameAction->setCheckable(true);
    autoResetAction = options->addAction(tr("Automatically reset"));
    autoResetAction->setCheckable(true);
    decimalsMenu = options->addMenu(tr("Decimals to display"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    // One checkable action for each number of decimals, from 0 to `Meeting::MaxDecimals`; the
    // exclusive group keeps exactly one checked.
    for (int i = 0; i <= Meeting::MaxDecimals; ++i) {
        QAction* a = decimalsMenu->addAction(QString::number(i));
        a->setCheckable(true);
        group->addAction(a);
        decimalActions[i] = a;
    }
    // Two decimals are checked until the settings or the meeting say otherwise.
    decimalActions[2]->setChecked(true);

    QMenu* tell = bar->addMenu(tr("&Tell A Friend"));
    tellAFriendAction = tell->addAction(menuIcon(10), tr("Go to Tell a Friend web page..."));

    // Ctrl+Tab leaves a grid as in every item view, so the pages are switched
    // from anywhere with Ctrl+PageDown and Ctrl+PageUp.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(nextPage, &QShortcut::activated, this,
            [this] { pages->setCurrentIndex((pages->currentIndex() + 1) % pages->count()); });
    auto* priorPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(priorPage, &QShortcut::activated, this, [this] {
        pages->setCurrentIndex((pages->currentIndex() + pages->count() - 1) % pages->count());
    });

    QMenu* help = bar->addMenu(tr("&Help"));
    helpAction = help->addAction(menuIcon(4), tr("Help File"));
    helpAction->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    websiteAction = help->addAction(menuIcon(8), tr("Go to Website..."));
    help->addSeparator();
    aboutAction = help->addAction(menuIcon(7), tr("About..."));

    // The options around the meters: the history under the agenda's export and
    // copy, before the separator above Exit.
    historyAction = new QAction(tr("Meeting History..."), this);
    const QList<QAction*> fileItems = file->actions();
    const qsizetype copy = fileItems.indexOf(copyAgendaAction);
    // `actions()` includes the separators. The File items are New, Open, Save, Save As, separator,
    // Export, Copy, separator, Exit, so Copy is at index 6 and the history goes before the
    // separator at index 7. When Copy is not found, a null position adds the history at the end.
    file->insertAction(copy >= 0 && copy + 1 < fileItems.size() ? fileItems[copy + 1] : nullptr,
                       historyAction);
    options->addSeparator();
    budgetWarningsAction = options->addAction(tr("Budget Warnings"));
    budgetWarningsAction->setCheckable(true);
    budgetWarningsAction->setChecked(true);
    projectedEndAction = options->addAction(tr("Projected End"));
    projectedEndAction->setCheckable(true);
    speakingTimeAction = options->addAction(tr("Speaking Time"));
    speakingTimeAction->setCheckable(true);
    keepHistoryAction = options->addAction(tr("Keep Meeting History"));
    keepHistoryAction->setCheckable(true);
    keepHistoryAction->setChecked(true);
    soundCuesAction = options->addAction(tr("Sound Cues"));
    soundCuesAction->setCheckable(true);
    summaryAction = options->addAction(tr("Summary at the End"));
    summaryAction->setObjectName(QStringLiteral("summaryAction"));
    summaryAction->setCheckable(true);
    options->addSeparator();
    salaryAction = options->addAction(tr("Hourly Cost from Salary..."));
    buildPlanningMenu(file, options);
    options->addSeparator();
    liveViewAction = options->addAction(tr("Live View..."));
}

void MainWindow::buildPlanningMenu(QMenu* file, QMenu* options)
{
    // Import under Save As, where the ways a meeting comes in are.
    importInvitationAction = new QAction(tr("Import Invitation..."), this);
    const QList<QAction*> fileItems = file->actions();
    const qsizetype saveAs = fileItems.indexOf(saveAsAction);
    // The same scheme puts the import before the separator that follows Save As.
    file->insertAction(saveAs >= 0 && saveAs + 1 < fileItems.size() ? fileItems[saveAs + 1]
                                                                    : nullptr,
                       importInvitationAction);
    // The card and the shared-screen option under the salary's hourly cost.
    rateCardAction = options->addAction(tr("Rate Card..."));
    hideCostsAction = options->addAction(tr("Hide Hourly Costs"));
    hideCostsAction->setCheckable(true);
}

template <class Sender, class Signal, class Handler>
void MainWindow::bind(Sender* sender, Signal signal, Handler handler)
{
    connect(sender, signal, this, [this, handler] {
        m_env.run([this, handler] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (this->*handler)();
            else
                handler();
        });
    });
}

void MainWindow::connectHandlers()
{
    bind(attendeesPage, &AttendeesPage::resetRequested, &MainWindow::resetTotals);
    bind(agendaPage, &AgendaPage::resetRequested, &MainWindow::resetTotals);
    bind(attendeesPage, &AttendeesPage::helpRequested, &MainWindow::showAttendeesHelp);
    bind(agendaPage, &AgendaPage::helpRequested, &MainWindow::showAgendaHelp);
    // Close goes through `QWidget::close`, so the meeting files are asked first in `closeEvent`.
    bind(attendeesPage, &AttendeesPage::exitRequested, &MainWindow::close);
    bind(attendeesPage, &AttendeesPage::startRequested, &MainWindow::start);
    bind(agendaPage, &AgendaPage::startRequested, &MainWindow::startAgenda);
    // Once the agenda has items, the attendees page switches Use Agenda on.
    connect(agendaPage, &AgendaPage::itemsPresent, attendeesPage,
            [this] { attendeesPage->setUseAgenda(true); });

    // The meeting's files are the application's; the window shows their title.
    bind(newAction, &QAction::triggered, [this] { m_files.newMeeting(); });
    bind(openAction, &QAction::triggered, [this] { m_files.openMeeting(); });
    bind(saveAction, &QAction::triggered, [this] { m_files.saveMeeting(); });
    bind(saveAsAction, &QAction::triggered, [this] { m_files.saveMeetingAs(); });
    bind(showFileNameAction, &QAction::triggered, [this] { m_files.showFileName(); });
    // The files decide the title, for example when Show File Name changes.
    connect(&m_files, &MeetingFiles::titleChanged, this, &QWidget::setWindowTitle);
    bind(exportAgendaAction, &QAction::triggered,
         [this] { m_agendaExporter->exportAgenda(this, m_files.dialogFolder()); });
    bind(copyAgendaAction, &QAction::triggered, [this] { m_agendaExporter->copyAgenda(); });
    bind(historyAction, &QAction::triggered, &MainWindow::showHistory);
    bind(exitAction, &QAction::triggered, &MainWindow::close);
    // These use their own lambdas, because each one carries its number of decimals.
    for (int d = 0; d <= Meeting::MaxDecimals; ++d)
        connect(decimalActions[d], &QAction::triggered, this,
                [this, d] { m_env.run([this, d] { setDecimals(d); }); });
    // When the meeting's display changes, for example after a load, the menu's check follows its
    // decimals.
    connect(&m_meeting, &Meeting::displayChanged, this, &MainWindow::showDecimals);
    bind(tellAFriendAction, &QAction::triggered, &MainWindow::openTellAFriendPage);
    bind(helpAction, &QAction::triggered, &MainWindow::showHelp);
    bind(websiteAction, &QAction::triggered, &MainWindow::openWebsite);
    bind(aboutAction, &QAction::triggered, &MainWindow::showAbout);
    bind(salaryAction, &QAction::triggered, &MainWindow::showSalaryDialog);
    bind(importInvitationAction, &QAction::triggered, &MainWindow::importInvitation);
    bind(rateCardAction, &QAction::triggered, &MainWindow::showRateCard);
    connect(m_invitations, &InvitationImporter::imported, this,
            [this] { pages->setCurrentWidget(attendeesPage); });
    connect(m_invitations, &InvitationImporter::rateCardRequested, this,
            [this] { m_env.run([this] { showRateCard(); }); });
    // `toggled` also fires when `showSettings` sets the check, so the meeting hides its costs from
    // the start as well.
    connect(hideCostsAction, &QAction::toggled, this, [this](bool on) {
        m_settings.hideHourlyCosts = on;
        m_meeting.setCostsHidden(on);
    });
    connect(liveViewAction, &QAction::triggered, this, &MainWindow::liveViewRequested);

    // The options are the settings' values; the menu shows them.
    connect(showFileNameAction, &QAction::toggled, this,
            [this](bool on) { m_settings.showFileName = on; });
    connect(autoResetAction, &QAction::toggled, this,
            [this](bool on) { m_settings.autoReset = on; });
    connect(attendeesPage, &AttendeesPage::useAgendaToggled, this,
            [this](bool on) { m_settings.useAgenda = on; });
    connect(budgetWarningsAction, &QAction::toggled, this,
            [this](bool on) { m_settings.budgetWarnings = on; });
    connect(keepHistoryAction, &QAction::toggled, this,
            [this](bool on) { m_settings.keepMeetingHistory = on; });
    connect(soundCuesAction, &QAction::toggled, this,
            [this](bool on) { m_settings.soundCues = on; });
    // Turned on by the user: the sounds are made ready now, and where they
    // cannot be, the user is told why and the option stays off.
    connect(soundCuesAction, &QAction::triggered, this, [this](bool on) {
        if (on && m_env.cues && !m_env.run([this] { m_env.cues->prepare(); }))
            soundCuesAction->setChecked(false);
    });
    connect(projectedEndAction, &QAction::toggled, this, [this](bool on) {
        m_settings.projectedEnd = on;
        m_starter.setProjectedEnd(on);
    });
    connect(speakingTimeAction, &QAction::toggled, this, [this](bool on) {
        m_settings.speakingTime = on;
        m_starter.setSpeakingTime(on);
    });
    // One option for each meter: the menu shows the one Start would open.
    connect(summaryAction, &QAction::toggled, this, [this](bool on) {
        (m_settings.useAgenda ? m_settings.summaryAgenda : m_settings.summarySimple) = on;
    });
    // Connected after the `useAgendaToggled` handler above, so `m_settings.useAgenda` is already
    // updated when the check is refreshed.
    connect(attendeesPage, &AttendeesPage::useAgendaToggled, this, &MainWindow::showSummaryOption);
}

void MainWindow::showSummaryOption()
{
    // Blocked, so that showing the value does not run the `toggled` handler.
    const QSignalBlocker quiet(summaryAction);
    summaryAction->setChecked(m_settings.useAgenda ? m_settings.summaryAgenda
                                                   : m_settings.summarySimple);
}

void MainWindow::showSettings()
{
    showFileNameAction->setChecked(m_settings.showFileName);
    autoResetAction->setChecked(m_settings.autoReset);
    attendeesPage->setUseAgenda(m_settings.useAgenda);
    budgetWarningsAction->setChecked(m_settings.budgetWarnings);
    keepHistoryAction->setChecked(m_settings.keepMeetingHistory);
    soundCuesAction->setChecked(m_settings.soundCues);
    projectedEndAction->setChecked(m_settings.projectedEnd);
    m_starter.setProjectedEnd(m_settings.projectedEnd);
    speakingTimeAction->setChecked(m_settings.speakingTime);
    m_starter.setSpeakingTime(m_settings.speakingTime);
    showSummaryOption();
    hideCostsAction->setChecked(m_settings.hideHourlyCosts);
    const int decimals = m_settings.decimals;
    // A stored value outside the menu's range leaves the current check as it is.
    if (decimals >= 0 && decimals <= Meeting::MaxDecimals)
        decimalActions[decimals]->setChecked(true);
}

void MainWindow::showDecimals()
{
    const int decimals = m_meeting.decimals();
    if (decimals >= 0 && decimals <= Meeting::MaxDecimals)
        decimalActions[decimals]->setChecked(true);
}

SimpleMeterWindow* MainWindow::simpleMeter()
{
    return m_starter.simpleMeter();
}

AgendaMeterWindow* MainWindow::agendaMeter()
{
    return m_starter.agendaMeter();
}

AboutDialog* MainWindow::aboutDialog()
{
    if (!m_aboutDialog)
        m_aboutDialog = new AboutDialog(m_env, this);
    return m_aboutDialog;
}

HelpViewer* MainWindow::helpViewer()
{
    return HelpHook::install(*this, m_env)->viewer();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A failing save keeps the window open unless the user chooses otherwise,
    // so the meeting is not lost.
    bool close = false;
    // `close` starts false, so the window also stays open when `closeMeeting` throws and
    // `m_env.run` returns false.
    if (!m_env.run([this, &close] { close = m_files.closeMeeting(); }) || !close) {
        event->ignore();
        return;
    }
    // The application saves the settings and lets the meeting go.
    emit closed();
    event->accept();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == logo && event->type() == QEvent::MouseButtonRelease) {
        m_env.run([this] { openWebsite(); });
        // Returning true consumes the release, so the logo gets it no further.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Totals and display ---------------------------------------------------------

void MainWindow::setDecimals(int decimals)
{
    m_meeting.setDecimals(decimals);
    decimalActions[decimals]->setChecked(true);
}

void MainWindow::resetTotals()
{
    // When Automatically reset is on, `start` calls this too, so the user is asked before every
    // start; No leaves the totals and the start goes on.
    if (!m_env.prompts->confirm(tr("Reset times and cost to zero?")))
        return;
    // Both the agenda's actual times and the meeting's elapsed time go back to zero.
    m_meeting.agenda().resetActuals();
    m_meeting.resetElapsed();
}

// ---- Start ----------------------------------------------------------------------

namespace
{

// Finishes the row the user is typing in. Start goes on whatever happens: a
// row that cannot be posted (a new attendee without a name) is given up, so
// that the walks that follow do not stop on it again.
void postPending(RecordTable& table)
{
    if (!table.editing())
        return;
    try {
        table.submitOrRevert();
    } catch (const CorvaloError&) {
        table.revert();
    }
}

} // namespace

void MainWindow::start()
{
    // Both tables are posted before the reset and the start, so the meter sees the values just
    // typed.
    postPending(m_meeting.attendees());
    postPending(m_meeting.agenda());
    if (m_settings.autoReset)
        resetTotals();
    if (m_settings.useAgenda) {
        // When the agenda meter refuses to start, the window stays shown on the agenda page.
        if (!startAgendaMeter())
            return;
    } else {
        m_starter.startSimpleMeter();
    }
    // The meter is the program's only window until it closes; it has a
    // taskbar entry of its own.
    hide();
}

void MainWindow::startAgenda()
{
    // Switches the attendees page to the agenda before starting.
    attendeesPage->setUseAgenda(true);
    start();
}

bool MainWindow::startAgendaMeter()
{
    // The meter gets the current Sound Cues option before it starts.
    m_starter.agendaMeter()->setSoundCues(m_settings.soundCues);
    if (m_starter.startAgendaMeter(m_settings.budgetWarnings))
        return true;
    pages->setCurrentWidget(agendaPage);
    return false;
}

// ---- Help, links and options ----------------------------------------------------

// The pictures and help pages are compiled into the core library. A static
// library leaves out an object file that nothing refers to, so the resources
// are registered from here: this file is always linked, since the program
// makes its main window.
static int registerResources()
{
    // `Q_INIT_RESOURCE` takes the resource file's base name.
    Q_INIT_RESOURCE(corvalo);
    return 0;
}
// Runs once, during static initialisation, before `main`.
[[maybe_unused]] static const int resourcesRegistered = registerResources();

void MainWindow::showHelp()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Contents);
}

void MainWindow::showAttendeesHelp()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Context, HelpViewer::AttendeesTopic);
}

void MainWindow::showAgendaHelp()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Context, HelpViewer::AgendaTopic);
}

void MainWindow::openWebsite()
{
    openWebAddress(m_env, WebLinks::startPage());
}

void MainWindow::openTellAFriendPage()
{
    openWebAddress(m_env, WebLinks::tellAFriendPage());
}

void MainWindow::showAbout()
{
    aboutDialog()->exec();
}

void MainWindow::showSalaryDialog()
{
    // One dialog at a time; it works on the attendee that is current when
    // Apply is pressed.
    if (auto* open = findChild<SalaryDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The dialog starts from the salary kept in the settings and deletes itself when closed.
    auto* dialog = new SalaryDialog(m_meeting, m_env, m_settings.salary, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void MainWindow::showHistory()
{
    // Made at first use and kept; later calls show the same window again.
    if (!m_historyWindow)
        m_historyWindow = new HistoryWindow(m_meeting, m_history, m_env, this);
    m_historyWindow->showHistory();
}

void MainWindow::importInvitation()
{
    m_invitations->importInvitation(m_files.dialogFolder());
}

bool MainWindow::readingInvitation() const
{
    return m_invitations->readingInvitation();
}

void MainWindow::showRateCard()
{
    // An open Rate Card dialog is brought forward instead of a second one opening; this also
    // answers the review's request for the card.
    if (auto* open = findChild<RateCardDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    // The dialog takes the hide-costs option as it is when the dialog opens.
    auto* dialog = new RateCardDialog(m_meeting.rateCard(), m_env, m_meeting.costsHidden(), this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}
