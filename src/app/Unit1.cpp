#include "app/Unit1.h"

#include "agenda/Unit2b.h"
#include "app/DataFolder.h"
#include "app/Settings.h"
#include "attendees/SalaryDialog.h"
#include "help/AboutBox.h"
#include "help/HelpHook.h"
#include "help/HelpViewer.h"
#include "help/WebLinks.h"
#include "history/HistoryWindow.h"
#include "history/MeetingHistory.h"
#include "meeting/Meeting.h"
#include "meeting/RunResult.h"
#include "meeting/TotalsPanel.h"
#include "meter/Unit2.h"
#include "platform/Accessibility.h"
#include "platform/Colours.h"
#include "platform/DBNavigator.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "platform/Shell.h"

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
        return QSize(m_width, QTabBar::tabSizeHint(index).height());
    }

private:
    int m_width;
};

class PageControl : public QTabWidget
{
public:
    explicit PageControl(QWidget* parent) : QTabWidget(parent)
    {
        setTabBar(new FixedTabBar(150, this));
    }
};

QLabel* label(QWidget* parent, const QString& text, int x, int y)
{
    auto* l = new QLabel(text, parent);
    l->move(x, y);
    l->adjustSize();
    return l;
}

QPushButton* button(QWidget* parent, const QString& text, int x, int y, int w, int h)
{
    auto* b = new QPushButton(text, parent);
    b->setGeometry(x, y, w, h);
    return b;
}

// A fixed text colour, kept readable on the window behind the label when that
// is dark (a dark desktop); on a light one the colour is the design's own.
void colour(QLabel* l, const QColor& c)
{
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Colours::readableOn(c, p.color(QPalette::Window)));
    l->setPalette(p);
}

// Tab goes through the widgets in this order; a navigator's place is taken
// by its buttons.
void focusChain(const QList<QWidget*>& widgets)
{
    QList<QWidget*> chain;
    for (QWidget* w : widgets) {
        if (auto* nav = qobject_cast<DBNavigator*>(w)) {
            for (auto b :
                 {DBNavigator::Insert, DBNavigator::Delete, DBNavigator::Post, DBNavigator::Cancel})
                chain << nav->button(b);
        } else {
            chain << w;
        }
    }
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain[i - 1], chain[i]);
}

QIcon menuIcon(int number)
{
    return QIcon(QStringLiteral(":/menu/%1.svg").arg(number));
}

// Both pages' navigators: insert, delete, post and cancel, under the grid.
DBNavigator* navigator(Prompts& prompts, QWidget* page, Table* table)
{
    auto* nav = new DBNavigator(prompts, page);
    nav->setGeometry(16, 344, 168, 25);
    nav->setDataSource(table);
    return nav;
}

DBGrid::Column column(const QString& field, const QString& title, int width, bool boldTitle = false,
                      Qt::Alignment titleAlignment = Qt::AlignLeft | Qt::AlignVCenter)
{
    DBGrid::Column c;
    c.fieldName = field;
    c.title = title;
    c.width = width;
    c.titleFont = Fonts::sans(13, boldTitle);
    c.titleAlignment = titleAlignment;
    return c;
}

} // namespace

TForm1::TForm1(Meeting& meeting, Settings& settings, MeetingHistory& history, const AppEnv& env,
               QWidget* parent)
    : QMainWindow(parent), m_meeting(meeting), m_settings(settings), m_history(history), m_env(env)
{
    setWindowTitle(QStringLiteral("Corvalo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::sans(13));
    installAccessibility();

    auto* client = new QWidget(this);
    client->setFixedSize(565, 482);
    setCentralWidget(client);
    buildHeader(client);

    PageControl1 = new PageControl(client);
    PageControl1->setGeometry(0, 57, 565, 425);
    Attendees = new QWidget;
    Attendees->setObjectName(QStringLiteral("Attendees"));
    Agenda = new QWidget;
    Agenda->setObjectName(QStringLiteral("Agenda"));
    PageControl1->addTab(Attendees, tr("Attendees"));
    PageControl1->addTab(Agenda, tr("Agenda"));
    buildAttendeesPage();
    buildAgendaPage();
    buildMenu();
    connectHandlers();
    HelpHook::install(*this, m_env);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    fitToScreen();

    FormCreate();
}

// The window keeps its design size wherever that fits. On a screen too small
// for it (a laptop at 150 %, 200 % on 1600 x 1000) the pages scroll inside a
// window as large as the screen allows, so no control is ever out of reach.
void TForm1::fitToScreen()
{
    const QScreen* s = screen();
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

TForm1::~TForm1()
{
    HelpHook::remove(*this);
    // The meter windows are top-level windows of their own.
    delete m_simpleMeter;
    delete m_agendaMeter;
}

void TForm1::buildHeader(QWidget* client)
{
    Panel1 = new QFrame(client);
    Panel1->setGeometry(0, 0, 565, 57);
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setAutoFillBackground(true);
    QPalette p = Panel1->palette();
    p.setColor(QPalette::Window, Qt::white);
    Panel1->setPalette(p);

    Image1 = new QLabel(Panel1);
    Image1->setGeometry(16, 13, 30, 31);
    Image1->setPixmap(
        QIcon(QStringLiteral(":/art/logo.svg")).pixmap(QSize(30, 31), devicePixelRatioF()));
    Image1->setCursor(Qt::PointingHandCursor);
    Image1->installEventFilter(this);
    // Read as a link to the web site it opens.
    Image1->setProperty("corvaloLink", true);
    Image1->setAccessibleName(tr("Corvalo web site"));

    Label1 = label(Panel1, tr("Professor Quellmar's Corvalo"), 59, 18);
    Label1->setFont(Fonts::sans(19));
    Label1->adjustSize();
    colour(Label1, Colours::navy);
    Label5 = label(Panel1, QStringLiteral("TM"), 368, 18);
    Label5->setFont(Fonts::sans(11));
    Label5->adjustSize();
    colour(Label5, Colours::navy);
    // Set just after the end of the title, whatever the title measures here.
    Label5->move(Label1->x() + Label1->width(), 18);
}

void TForm1::buildAttendeesPage()
{
    QWidget* page = Attendees;
    DBGrid1 = new DBGrid(*m_env.prompts, page);
    DBGrid1->setGeometry(16, 24, 377, 318);
    DBGrid1->addColumns(
        {column(QStringLiteral("Name"), tr("Attendee"), 215, true),
         column(QStringLiteral("Rate"), tr("Hourly Cost"), 82),
         column(QStringLiteral("Checked"), tr("Present"), 56, false, Qt::AlignCenter)});
    DBGrid1->setDataSource(&m_meeting.attendees());
    DBGrid1->setAccessibleName(tr("Attendees"));

    totals1 = new TotalsPanel(m_meeting, page);
    Label4 = label(page, tr("Currenc&y symbol"), 424, 116);
    CBCurrency = new QComboBox(page);
    CBCurrency->setEditable(true);
    CBCurrency->setInsertPolicy(QComboBox::NoInsert);
    CBCurrency->setFont(Fonts::serif(13));
    CBCurrency->addItems({QStringLiteral("$"), QStringLiteral("\u20AC"), QStringLiteral("\u00A3"),
                          QStringLiteral("\u00A5")});
    CBCurrency->setGeometry(424, 136, 57, CBCurrency->sizeHint().height());
    Label4->setBuddy(CBCurrency);
    // The mnemonics (Alt+letter) leave the words of every caption as they are.
    BtnHelp = button(page, tr("He&lp"), 424, 224, 75, 25);
    BtnClose = button(page, tr("E&xit"), 424, 264, 75, 25);
    CBAgenda = new QCheckBox(tr("&Use Agenda"), page);
    CBAgenda->setGeometry(424, 320, 97, 17);
    BtnStart = button(page, tr("&Start"), 424, 344, 75, 25);
    BtnStart->setFont(Fonts::sans(13, true));
    BtnStart->setDefault(true);
    BtnSelect = button(page, tr("Select &All"), 240, 344, 75, 25);
    BtnClear = button(page, tr("&Clear All"), 320, 344, 75, 25);

    DBNavigator1 = navigator(*m_env.prompts, page, &m_meeting.attendees());

    // As the eye reads the page: the grid and what is under it, then the
    // right-hand column from top to bottom.
    focusChain({DBGrid1, DBNavigator1, BtnSelect, BtnClear, totals1->resetButton, CBCurrency,
                BtnHelp, BtnClose, CBAgenda, BtnStart});
    page->installEventFilter(this);
}

void TForm1::buildAgendaPage()
{
    QWidget* page = Agenda;
    DBGrid2 = new DBGrid(*m_env.prompts, page);
    DBGrid2->setGeometry(16, 24, 377, 321);
    DBGrid2->addColumns({column(QStringLiteral("No"), tr("No"), 46),
                         column(QStringLiteral("Item"), tr("Item"), 250),
                         column(QStringLiteral("Time"), tr("Minutes"), 60)});
    DBGrid2->setDataSource(&m_meeting.agenda());
    DBGrid2->setAccessibleName(tr("Agenda"));

    DBNavigator2 = navigator(*m_env.prompts, page, &m_meeting.agenda());

    LabelTotTime = new QLabel(page);
    LabelTotTime->setGeometry(193, 352, 200, 16); // right edge in line with the grid's
    LabelTotTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelTotTime->setFont(Fonts::sans(13, true));

    totals2 = new TotalsPanel(m_meeting, page);
    BtnHelp2 = button(page, tr("He&lp"), 424, 224, 75, 25);
    BtnClearAgenda = button(page, tr("&Clear Agenda"), 424, 264, 107, 25);
    BtnStart2 = button(page, tr("&Start"), 424, 344, 75, 25);
    BtnStart2->setFont(Fonts::sans(13, true));
    BtnStart2->setDefault(true);

    focusChain({DBGrid2, DBNavigator2, totals2->resetButton, BtnHelp2, BtnClearAgenda, BtnStart2});
    page->installEventFilter(this);
}

void TForm1::buildMenu()
{
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(tr("&File"));
    New1 = file->addAction(menuIcon(3), tr("New"));
    New1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    Open1 = file->addAction(menuIcon(0), tr("Open..."));
    Open1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    Save1 = file->addAction(menuIcon(1), tr("Save"));
    Save1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveAs1 = file->addAction(menuIcon(2), tr("Save As..."));
    // Ctrl+Shift+S as well, where Linux programs keep Save As.
    SaveAs1->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)});
    file->addSeparator();
    ExportAgendaTimes1 = file->addAction(tr("Export Agenda..."));
    CopyAgendatoClipboard1 = file->addAction(tr("Copy Agenda to Clipboard..."));
    file->addSeparator();
    Exit1 = file->addAction(tr("Exit"));
    Exit1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    QMenu* options = bar->addMenu(tr("&Options"));
    ShowFileName1 = options->addAction(tr("Show File Name"));
    ShowFileName1->setCheckable(true);
    Automaticallyreset1 = options->addAction(tr("Automatically reset"));
    Automaticallyreset1->setCheckable(true);
    Decimalstodisplay1 = options->addMenu(tr("Decimals to display"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    QAction** items[] = {&N01, &N11, &N21, &N31, &N41};
    for (int i = 0; i <= Meeting::MaxDecimals; ++i) {
        QAction* a = Decimalstodisplay1->addAction(QString::number(i));
        a->setCheckable(true);
        group->addAction(a);
        *items[i] = a;
    }
    N21->setChecked(true);

    QMenu* tell = bar->addMenu(tr("&Tell A Friend"));
    ellaFriend1 = tell->addAction(menuIcon(10), tr("Go to Tell a Friend web page..."));

    // Ctrl+Tab leaves a grid as in every item view, so the pages are switched
    // from anywhere with Ctrl+PageDown and Ctrl+PageUp.
    auto* nextPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageDown), this);
    connect(nextPage, &QShortcut::activated, this, [this] {
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + 1) % PageControl1->count());
    });
    auto* priorPage = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_PageUp), this);
    connect(priorPage, &QShortcut::activated, this, [this] {
        PageControl1->setCurrentIndex((PageControl1->currentIndex() + PageControl1->count() - 1) %
                                      PageControl1->count());
    });

    QMenu* help = bar->addMenu(tr("&Help"));
    HelpFile1 = help->addAction(menuIcon(4), tr("Help File"));
    HelpFile1->setShortcut(QKeySequence(Qt::Key_F1));
    help->addSeparator();
    GotoWebsite1 = help->addAction(menuIcon(8), tr("Go to Website..."));
    help->addSeparator();
    About1 = help->addAction(menuIcon(7), tr("About..."));

    // The options around the meters: the history under the agenda's export and
    // copy, before the separator above Exit.
    MeetingHistory1 = new QAction(tr("Meeting History..."), this);
    const QList<QAction*> fileItems = file->actions();
    const qsizetype copy = fileItems.indexOf(CopyAgendatoClipboard1);
    file->insertAction(copy >= 0 && copy + 1 < fileItems.size() ? fileItems[copy + 1] : nullptr,
                       MeetingHistory1);
    options->addSeparator();
    BudgetWarnings1 = options->addAction(tr("Budget Warnings"));
    BudgetWarnings1->setCheckable(true);
    BudgetWarnings1->setChecked(true);
    KeepMeetingHistory1 = options->addAction(tr("Keep Meeting History"));
    KeepMeetingHistory1->setCheckable(true);
    KeepMeetingHistory1->setChecked(true);
    options->addSeparator();
    HourlyCostfromSalary1 = options->addAction(tr("Hourly Cost from Salary..."));
}

template <class F> void TForm1::bind(QObject* sender, F handler)
{
    auto guardedHandler = [this, handler] { m_env.run([this, handler] { (this->*handler)(); }); };
    if (auto* action = qobject_cast<QAction*>(sender))
        connect(action, &QAction::triggered, this, guardedHandler);
    else if (auto* button = qobject_cast<QPushButton*>(sender))
        connect(button, &QPushButton::clicked, this, guardedHandler);
}

void TForm1::connectHandlers()
{
    bind(totals1->resetButton, &TForm1::BtnResetClick);
    bind(totals2->resetButton, &TForm1::BtnResetClick);
    bind(BtnHelp, &TForm1::BtnHelpClick);
    bind(BtnHelp2, &TForm1::BtnHelp2Click);
    bind(BtnClose, &TForm1::BtnCloseClick);
    bind(BtnStart, &TForm1::BtnStartClick);
    bind(BtnStart2, &TForm1::BtnStart2Click);
    bind(BtnSelect, &TForm1::BtnSelectClick);
    bind(BtnClear, &TForm1::BtnClearClick);
    bind(BtnClearAgenda, &TForm1::BtnClearAgendaClick);
    connect(CBCurrency, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { m_env.run([&] { m_meeting.setCurrency(text); }); });

    bind(New1, &TForm1::New1Click);
    bind(Open1, &TForm1::Open1Click);
    bind(Save1, &TForm1::Save1Click);
    bind(SaveAs1, &TForm1::SaveAs1Click);
    bind(ExportAgendaTimes1, &TForm1::ExportAgendaTimes1Click);
    bind(CopyAgendatoClipboard1, &TForm1::CopyAgendatoClipboard1Click);
    bind(MeetingHistory1, &TForm1::MeetingHistory1Click);
    bind(Exit1, &TForm1::BtnCloseClick);
    bind(ShowFileName1, &TForm1::ShowFileName1Click);
    QAction* decimalItems[] = {N01, N11, N21, N31, N41};
    for (int d = 0; d <= Meeting::MaxDecimals; ++d)
        connect(decimalItems[d], &QAction::triggered, this,
                [this, d] { m_env.run([this, d] { applyDecimals(d); }); });
    bind(ellaFriend1, &TForm1::ellaFriend1Click);
    bind(HelpFile1, &TForm1::HelpFile1Click);
    bind(GotoWebsite1, &TForm1::GotoWebsite1Click);
    bind(About1, &TForm1::About1Click);
    bind(HourlyCostfromSalary1, &TForm1::HourlyCostfromSalary1Click);

    // The options are the settings' values; the menu shows them.
    connect(ShowFileName1, &QAction::toggled, this,
            [this](bool on) { m_settings.showFileName = on; });
    connect(Automaticallyreset1, &QAction::toggled, this,
            [this](bool on) { m_settings.autoReset = on; });
    connect(CBAgenda, &QCheckBox::toggled, this, [this](bool on) { m_settings.useAgenda = on; });
    connect(BudgetWarnings1, &QAction::toggled, this,
            [this](bool on) { m_settings.budgetWarnings = on; });
    connect(KeepMeetingHistory1, &QAction::toggled, this,
            [this](bool on) { m_settings.keepMeetingHistory = on; });

    AttendeeList& attendees = m_meeting.attendees();
    // The failure goes on to whoever posted (the grid, the navigator or a
    // handler's guard), which reports it once; the row keeps the user's input.
    connect(&attendees, &Table::recordStarted, DBGrid1, [this] { DBGrid1->setFocus(); });
    connect(&attendees, &Table::postFailed, DBGrid1, [this] { DBGrid1->setFocus(); });
    for (auto event : {&Table::recordPosted, &Table::recordInserted, &Table::recordDeleted})
        connect(&attendees, event, this, &TForm1::attendeesChanged);
    for (auto event : {&Table::recordPosted, &Table::recordDeleted})
        connect(&m_meeting.agenda(), event, this, &TForm1::DS2AfterPost);
    connect(&m_meeting, &Meeting::displayChanged, DBGrid1, &DBGrid::refresh);

    connect(DBGrid1, &DBGrid::cellClicked, this,
            [this] { m_env.run([this] { DBGrid1CellClick(); }); });
    connect(DBGrid1, &DBGrid::columnTitleClicked, this,
            [this](int col) { m_env.run([this, col] { DBGrid1TitleClick(col); }); });
}

QString TForm1::settingsPath() const
{
    return QDir(m_dataDir).filePath(QStringLiteral("Corvalo.ini"));
}

TDispForm* TForm1::simpleMeter()
{
    if (!m_simpleMeter) {
        m_simpleMeter = new TDispForm(m_meeting, m_env);
        connectMeter(m_simpleMeter);
    }
    return m_simpleMeter;
}

TDispFormB* TForm1::agendaMeter()
{
    if (!m_agendaMeter) {
        m_agendaMeter = new TDispFormB(m_meeting, m_env);
        connectMeter(m_agendaMeter);
    }
    return m_agendaMeter;
}

void TForm1::connectMeter(MeterWindow* meter)
{
    connect(meter, &MeterWindow::finished, this, &TForm1::takeRun);
}

TAboutForm* TForm1::aboutDialog()
{
    if (!m_aboutDialog)
        m_aboutDialog = new TAboutForm(m_env, this);
    return m_aboutDialog;
}

HelpViewer* TForm1::helpViewer()
{
    return HelpHook::install(*this, m_env)->viewer();
}

void TForm1::FormCreate()
{
    PageControl1->setCurrentWidget(Attendees);

    // Settings and the default meeting live in the program's folder, or in the
    // user's configuration folder when the program's folder is not writable.
    m_dataDir = dataFolder(m_env.programDir);
    const QDir data(m_dataDir);

    m_settings =
        Settings::read(IniFile(settingsPath()), data.filePath(QStringLiteral("default.kq")));
    QString currentFile = m_settings.currentFile;
    CBCurrency->setEditText(m_settings.currency);
    ShowFileName1->setChecked(m_settings.showFileName);
    Automaticallyreset1->setChecked(m_settings.autoReset);
    CBAgenda->setChecked(m_settings.useAgenda);
    BudgetWarnings1->setChecked(m_settings.budgetWarnings);
    KeepMeetingHistory1->setChecked(m_settings.keepMeetingHistory);
    m_meeting.setDisplayMode(m_settings.displayMode);
    // The decimals take effect on the grid once the meeting has loaded.
    const int decimals = m_settings.decimals;
    QAction* decimalItems[] = {N01, N11, N21, N31, N41};
    if (decimals >= 0 && decimals <= Meeting::MaxDecimals)
        decimalItems[decimals]->setChecked(true);
    m_history.setPath(MeetingHistory::defaultPath(m_dataDir, m_env.programDir));

    // The first argument names the meeting when it is an existing file; a
    // relative path means what it meant in the shell the program started from.
    if (!m_env.arguments.isEmpty() && !m_env.arguments.first().isEmpty()) {
        const QFileInfo arg(QDir(m_env.startDir).absoluteFilePath(m_env.arguments.first()));
        if (arg.exists() && arg.isFile())
            currentFile = arg.absoluteFilePath();
    }
    // A bare name (the "Default.kq" written after New) means the default meeting
    // in the data folder; the two spellings name one file.
    if (!currentFile.isEmpty() && QFileInfo(currentFile).isRelative()) {
        if (currentFile.compare(QStringLiteral("default.kq"), Qt::CaseInsensitive) == 0)
            currentFile = data.filePath(QStringLiteral("default.kq"));
        else
            currentFile = data.absoluteFilePath(currentFile);
    }
    m_meeting.setFileName(currentFile);
    m_meeting.setDecimals(decimals);

    try {
        LoadMeeting(currentFile);
    } catch (const CorvaloError& e) {
        // An empty meeting without a name: no later save may write over the
        // file that failed to load.
        m_meeting.setFileName(QString());
        m_env.prompts->error(e.message());
    }
}

void TForm1::BtnCloseClick()
{
    close();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // A failing save keeps the window open unless the user chooses otherwise,
    // so the meeting is not lost.
    bool close = false;
    if (!m_env.run([this, &close] { close = closeMeeting(); }) || !close) {
        event->ignore();
        return;
    }
    m_env.run([this] { FormClose(); });
    m_meetingLock.release();
    if (m_simpleMeter)
        m_simpleMeter->hide();
    if (m_agendaMeter)
        m_agendaMeter->hide();
    event->accept();
}

void TForm1::FormClose()
{
    IniFile ini(settingsPath());
    m_settings.currentFile = m_meeting.fileName();
    m_settings.currency = m_meeting.currency();
    m_settings.decimals = m_meeting.decimals();
    m_settings.displayMode = m_meeting.displayMode();
    m_settings.write(ini);
    // The folder may have gone away while the program ran (a removed USB stick,
    // a deleted configuration folder): make it again rather than lose the settings.
    QDir().mkpath(m_dataDir);
    ini.save();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        m_env.run([this] { GotoWebsite1Click(); });
        return true;
    }
    // Enter that no control took answers the page's default button.
    if ((watched == Attendees || watched == Agenda) && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            (watched == Attendees ? BtnStart : BtnStart2)->click();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- Totals and display ---------------------------------------------------------

void TForm1::applyDecimals(int decimals)
{
    m_meeting.setDecimals(decimals);
    QAction* items[] = {N01, N11, N21, N31, N41};
    items[decimals]->setChecked(true);
}

void TForm1::BtnResetClick()
{
    if (!m_env.prompts->confirm(tr("Reset times and cost to zero?")))
        return;
    m_meeting.agenda().resetActuals();
    m_meeting.resetElapsed();
}

// ---- Attendees ------------------------------------------------------------------
// New attendees start present; the "Present" column is a check box toggled by a
// click (or Space, which the grid turns into a click on a check box), never typed
// into; a title click sorts by its column, and Select All / Clear All mark everyone.

namespace
{

struct SortRule {
    const char* title; // the column's title before translation
    QString ascending;
    QString descending;
};

const SortRule kSortRules[] = {
    {QT_TRANSLATE_NOOP("TForm1", "Attendee"), QStringLiteral("DS1Name"),
     QStringLiteral("DS1NameDesc")},
    {QT_TRANSLATE_NOOP("TForm1", "Hourly Cost"), QStringLiteral("DS1Rate"),
     QStringLiteral("DS1RateDesc")},
    {QT_TRANSLATE_NOOP("TForm1", "Present"), QStringLiteral("DS1Checked"),
     QStringLiteral("DS1CheckedDesc")},
};

} // namespace

void TForm1::attendeesChanged()
{
    DBGrid1->setDbColumnWidth(2, m_meeting.attendees().recordCount() <= 1 ? 72 : 56);
}

void TForm1::DBGrid1CellClick()
{
    // A click on a present mark flips it.
    Table* table = DBGrid1->dataSource();
    const int field = DBGrid1->selectedFieldIndex();
    if (!table || field < 0 || field >= table->fieldCount() ||
        table->field(field).type != Table::FieldType::Boolean)
        return;
    table->edit(); // a row being inserted or edited stays as it is
    const QVariant mark = table->value(field);
    table->setValue(field, !(mark.isValid() && mark.toBool()));
    table->post();
}

void TForm1::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= DBGrid1->columnCountDb())
        return;
    AttendeeList& attendees = m_meeting.attendees();
    const QString title = DBGrid1->dbColumn(column).title;
    for (const SortRule& rule : kSortRules) {
        if (tr(rule.title) != title)
            continue;
        attendees.settle();
        attendees.setIndexName(attendees.indexName() == rule.ascending ? rule.descending
                                                                       : rule.ascending);
        // The bold title is the only sign of the sorted column.
        for (int i = 0; i < DBGrid1->columnCountDb(); ++i) {
            QFont font = DBGrid1->dbColumn(i).titleFont;
            font.setBold(DBGrid1->dbColumn(i).title == title);
            DBGrid1->setTitleFont(i, font);
        }
        return;
    }
}

void TForm1::BtnSelectClick()
{
    m_meeting.attendees().setAllPresent(true);
}

void TForm1::BtnClearClick()
{
    m_meeting.attendees().setAllPresent(false);
}

// ---- Agenda ---------------------------------------------------------------------

void TForm1::DS2AfterPost()
{
    ::Agenda& agenda = m_meeting.agenda();
    // A rewrite of every row refreshes once, at its end.
    if (agenda.controlsDisabled())
        return;
    const qint64 total = agenda.totalMinutes();
    LabelTotTime->setText(tr("Total: %1  (%2)").arg(total).arg(CostFormat::budgetText(total)));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int column : {0, 2})
        if (DBGrid2->dbColumn(column).alignment != left)
            DBGrid2->setColumnAlignment(column, left);
    DBGrid2->setDbColumnWidth(2, agenda.recordCount() >= 2 ? 58 : 72);

    if (agenda.recordCount() >= 1)
        CBAgenda->setChecked(true);
}

void TForm1::BtnClearAgendaClick()
{
    if (!m_env.prompts->confirm(tr("Delete all agenda items?")))
        return;
    m_meeting.agenda().deleteAll();
    DS2AfterPost();
}

// ---- Start ----------------------------------------------------------------------

namespace
{

// Finishes the row the user is typing in. Start goes on whatever happens: a
// row that cannot be posted (a new attendee without a name) is given up, so
// that the walks that follow do not stop on it again.
void postPending(Table& table)
{
    if (!table.editing())
        return;
    try {
        table.settle();
    } catch (const CorvaloError&) {
        table.cancel();
    }
}

} // namespace

void TForm1::BtnStartClick()
{
    postPending(m_meeting.attendees());
    postPending(m_meeting.agenda());
    if (Automaticallyreset1->isChecked())
        BtnResetClick();
    if (CBAgenda->isChecked()) {
        if (!startAgendaMeter())
            return;
    } else {
        startSimpleMeter();
    }
    // The meter is the program's only window until it closes; it has a
    // taskbar entry of its own.
    hide();
}

void TForm1::BtnStart2Click()
{
    CBAgenda->setChecked(true);
    BtnStartClick();
}

void TForm1::startSimpleMeter()
{
    simpleMeter()->startRun(m_meeting.attendees().presentCostPerHour());
}

bool TForm1::startAgendaMeter()
{
    TDispFormB* meter = agendaMeter();
    meter->setBudgetWarnings(BudgetWarnings1->isChecked());
    if (meter->startRun(m_meeting.attendees().presentCostPerHour()))
        return true;
    PageControl1->setCurrentWidget(Agenda);
    return false;
}

void TForm1::takeRun(const RunResult& result)
{
    m_env.run([&] { m_meeting.applyRun(result); });
    show();
    emit runFinished(result);
}

// ---- Help, links and options ----------------------------------------------------

// The pictures and help pages are compiled into the core library. A static
// library leaves out an object file that nothing refers to, so the resources
// are registered from here: this file is always linked, since the program
// makes its main window.
static int registerResources()
{
    Q_INIT_RESOURCE(corvalo);
    return 0;
}
[[maybe_unused]] static const int resourcesRegistered = registerResources();

void TForm1::HelpFile1Click()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Contents);
}

void TForm1::BtnHelpClick()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Context, HelpViewer::AttendeesTopic);
}

void TForm1::BtnHelp2Click()
{
    HelpHook::install(*this, m_env)->request(HelpCommand::Context, HelpViewer::AgendaTopic);
}

void TForm1::GotoWebsite1Click()
{
    m_env.shell->openUrl(WebLinks::startPage());
}

void TForm1::ellaFriend1Click()
{
    m_env.shell->openUrl(WebLinks::tellAFriendPage());
}

void TForm1::About1Click()
{
    aboutDialog()->exec();
}

void TForm1::HourlyCostfromSalary1Click()
{
    // One dialog at a time; it works on the attendee that is current when
    // Apply is pressed.
    if (auto* open = findChild<SalaryDialog*>()) {
        open->raise();
        open->activateWindow();
        return;
    }
    auto* dialog = new SalaryDialog(m_meeting, m_env, m_settings.salary, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->open();
}

void TForm1::MeetingHistory1Click()
{
    if (!m_historyWindow)
        m_historyWindow = new HistoryWindow(m_meeting, m_history, m_env, this);
    m_historyWindow->showHistory();
}
