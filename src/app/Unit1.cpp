#include "app/Unit1.h"
#include "agenda/AgendaTable.h"
#include "attendees/AttendeeTable.h"

#include "agenda/Unit2b.h"
#include "app/DataFolder.h"
#include "help/AboutBox.h"
#include "help/HelpHook.h"
#include "help/HelpViewer.h"
#include "meter/Unit2.h"
#include "platform/Accessibility.h"
#include "platform/Colours.h"
#include "platform/DBNavigator.h"
#include "platform/ErrorGuard.h"
#include "platform/Fonts.h"
#include "platform/IniFile.h"
#include "platform/Table.h"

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
#include <QPlainTextEdit>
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

const QString kSection = QStringLiteral("Corvalo");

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

// A caption longer in translation than in English moves left, so that it
// stays clear of the figure that starts at x.
void keepLeftOf(QLabel* l, int x)
{
    const int gap = 4;
    if (l->x() + l->width() > x - gap)
        l->move(x - gap - l->width(), l->y());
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

// Time and Cost with their figures, and Reset under them: the top of the
// right-hand column, the same on both pages.
void totals(QWidget* page, QLabel*& timeCaption, QLabel*& time, QLabel*& costCaption, QLabel*& cost,
            QPushButton*& reset)
{
    timeCaption = label(page, TForm1::tr("Time:"), 424, 24);
    keepLeftOf(timeCaption, 472);
    time = label(page, QStringLiteral("LabelTime"), 472, 24);
    time->setFont(Fonts::sans(13));
    colour(time, Colours::navy);
    costCaption = label(page, TForm1::tr("Cost:"), 428, 48);
    keepLeftOf(costCaption, 472);
    cost = label(page, QStringLiteral("LabelCost"), 472, 48);
    cost->setFont(Fonts::sans(13));
    colour(cost, Qt::red);
    timeCaption->setBuddy(time);
    costCaption->setBuddy(cost);
    reset = button(page, TForm1::tr("&Reset"), 424, 72, 73, 25);
    reset->setToolTip(TForm1::tr("Reset Time and Cost to zero"));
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

TForm1::TForm1(const AppEnv& env, QWidget* parent) : QMainWindow(parent), m_env(env)
{
    setWindowTitle(QStringLiteral("Corvalo"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFont(Fonts::sans(13));
    installAccessibility();

    DS1 = new Table(QStringLiteral("DS1"), this);
    defineAttendeeTable(*DS1);
    DS1->open();
    DS2 = new Table(QStringLiteral("DS2"), this);
    defineAgendaTable(*DS2);
    DS2->open();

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
    HelpHook::install(*this);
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
    // The meter windows and the About box are top-level windows of their own.
    delete DispForm;
    delete DispFormB;
    delete AboutForm;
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
    DBGrid1 = new DBGrid(prompts(), page);
    DBGrid1->setGeometry(16, 24, 377, 318);
    DBGrid1->addColumns(
        {column(QStringLiteral("Name"), tr("Attendee"), 215, true),
         column(QStringLiteral("Rate"), tr("Hourly Cost"), 82),
         column(QStringLiteral("Checked"), tr("Present"), 56, false, Qt::AlignCenter)});
    DBGrid1->setDataSource(DS1);
    DBGrid1->setAccessibleName(tr("Attendees"));

    totals(page, Label2, LabelTime, Label3, LabelCost, BtnReset);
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

    DBNavigator1 = navigator(prompts(), page, DS1);

    // The hidden text box the clipboard copy goes through.
    Memo1 = new QPlainTextEdit(page);
    Memo1->setGeometry(224, 240, 185, 89);
    Memo1->setVisible(false);

    // As the eye reads the page: the grid and what is under it, then the
    // right-hand column from top to bottom.
    focusChain({DBGrid1, DBNavigator1, BtnSelect, BtnClear, BtnReset, CBCurrency, BtnHelp, BtnClose,
                CBAgenda, BtnStart});
    page->installEventFilter(this);
}

void TForm1::buildAgendaPage()
{
    QWidget* page = Agenda;
    DBGrid2 = new DBGrid(prompts(), page);
    DBGrid2->setGeometry(16, 24, 377, 321);
    DBGrid2->addColumns({column(QStringLiteral("No"), tr("No"), 46),
                         column(QStringLiteral("Item"), tr("Item"), 250),
                         column(QStringLiteral("Time"), tr("Minutes"), 60)});
    DBGrid2->setDataSource(DS2);
    DBGrid2->setAccessibleName(tr("Agenda"));

    DBNavigator2 = navigator(prompts(), page, DS2);

    LabelTotTime = new QLabel(page);
    LabelTotTime->setGeometry(193, 352, 200, 16); // right edge in line with the grid's
    LabelTotTime->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    LabelTotTime->setFont(Fonts::sans(13, true));

    totals(page, Label6, LabelTime2, Label8, LabelCost2, BtnReset2);
    BtnHelp2 = button(page, tr("He&lp"), 424, 224, 75, 25);
    BtnClearAgenda = button(page, tr("&Clear Agenda"), 424, 264, 107, 25);
    BtnStart2 = button(page, tr("&Start"), 424, 344, 75, 25);
    BtnStart2->setFont(Fonts::sans(13, true));
    BtnStart2->setDefault(true);

    focusChain({DBGrid2, DBNavigator2, BtnReset2, BtnHelp2, BtnClearAgenda, BtnStart2});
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

    addOptionItems(file, options);
}

void TForm1::connectHandlers()
{
    auto bind = [this](auto* sender, auto signal, void (TForm1::*handler)()) {
        connect(sender, signal, this,
                [this, handler] { run([this, handler] { (this->*handler)(); }); });
    };
    bind(BtnReset, &QPushButton::clicked, &TForm1::BtnResetClick);
    bind(BtnReset2, &QPushButton::clicked, &TForm1::BtnResetClick);
    bind(BtnHelp, &QPushButton::clicked, &TForm1::BtnHelpClick);
    bind(BtnHelp2, &QPushButton::clicked, &TForm1::BtnHelp2Click);
    bind(BtnClose, &QPushButton::clicked, &TForm1::BtnCloseClick);
    bind(BtnStart, &QPushButton::clicked, &TForm1::BtnStartClick);
    bind(BtnStart2, &QPushButton::clicked, &TForm1::BtnStart2Click);
    bind(BtnSelect, &QPushButton::clicked, &TForm1::BtnSelectClick);
    bind(BtnClear, &QPushButton::clicked, &TForm1::BtnClearClick);
    bind(BtnClearAgenda, &QPushButton::clicked, &TForm1::BtnClearAgendaClick);
    bind(CBCurrency, &QComboBox::currentTextChanged, &TForm1::CBCurrencyChange);

    bind(New1, &QAction::triggered, &TForm1::New1Click);
    bind(Open1, &QAction::triggered, &TForm1::Open1Click);
    bind(Save1, &QAction::triggered, &TForm1::Save1Click);
    bind(SaveAs1, &QAction::triggered, &TForm1::SaveAs1Click);
    bind(ExportAgendaTimes1, &QAction::triggered, &TForm1::ExportAgendaTimes1Click);
    bind(CopyAgendatoClipboard1, &QAction::triggered, &TForm1::CopyAgendatoClipboard1Click);
    bind(Exit1, &QAction::triggered, &TForm1::BtnCloseClick);
    bind(ShowFileName1, &QAction::triggered, &TForm1::ShowFileName1Click);
    bind(N01, &QAction::triggered, &TForm1::N01Click);
    bind(N11, &QAction::triggered, &TForm1::N11Click);
    bind(N21, &QAction::triggered, &TForm1::N21Click);
    bind(N31, &QAction::triggered, &TForm1::N31Click);
    bind(N41, &QAction::triggered, &TForm1::N41Click);
    bind(ellaFriend1, &QAction::triggered, &TForm1::ellaFriend1Click);
    bind(HelpFile1, &QAction::triggered, &TForm1::HelpFile1Click);
    bind(GotoWebsite1, &QAction::triggered, &TForm1::GotoWebsite1Click);
    bind(About1, &QAction::triggered, &TForm1::About1Click);

    DS1->onNewRecord = [this](Table&) { DS1NewRecord(); };
    DS1->afterPost = [this](Table&) { DS1AfterPost(); };
    DS1->afterInsert = [this](Table&) { DS1AfterPost(); };
    DS1->afterDelete = [this](Table&) { DS1AfterPost(); };
    DS1->onPostError = [this](Table&, const CorvaloError& e) { DS1PostError(e); };
    DS2->beforePost = [this](Table&) { DS2BeforePost(); };
    DS2->afterPost = [this](Table&) { DS2AfterPost(); };
    DS2->afterDelete = [this](Table&) { DS2AfterPost(); };

    DBGrid1->onCellClick = [this] { run([this] { DBGrid1CellClick(); }); };
    DBGrid1->onTitleClick = [this](int col) { run([this, col] { DBGrid1TitleClick(col); }); };
}

bool TForm1::run(const std::function<void()>& handler)
{
    return guarded(prompts(), handler);
}

TForm1* TForm1::create(const AppEnv& env)
{
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Corvalo"));
    auto* form = new TForm1(env);
    form->DispForm = new TDispForm(*form);
    form->AboutForm = new TAboutForm(*form, form);
    form->DispFormB = new TDispFormB(*form);
    return form;
}

QString TForm1::settingsPath() const
{
    return QDir(m_dataDir).filePath(QStringLiteral("Corvalo.ini"));
}

void TForm1::FormCreate()
{
    PageControl1->setCurrentWidget(Attendees);
    AgendaBatchUpdate = false;

    // Settings and the default meeting live in the program's folder, or in the
    // user's configuration folder when the program's folder is not writable.
    m_dataDir = dataFolder(m_env.programDir);
    const QDir data(m_dataDir);

    const IniFile ini(settingsPath());
    meeting.CurrentFile = ini.readString(kSection, QStringLiteral("CurrentFile"),
                                         data.filePath(QStringLiteral("default.kq")));
    CBCurrency->setEditText(
        ini.readString(kSection, QStringLiteral("Currency"), QStringLiteral("$")));
    ShowFileName1->setChecked(ini.readBool(kSection, QStringLiteral("ShowFileName"), false));
    Automaticallyreset1->setChecked(ini.readBool(kSection, QStringLiteral("AutoReset"), false));
    meeting.Decimals = ini.readInteger(kSection, QStringLiteral("Decimals"), 2);
    meeting.DispMode = ini.readInteger(kSection, QStringLiteral("DispMode"), 0);
    CBAgenda->setChecked(ini.readBool(kSection, QStringLiteral("UseAgenda"), false));
    readOptionSettings(ini);

    QAction* decimalItems[] = {N01, N11, N21, N31, N41};
    if (meeting.decimalsShown())
        decimalItems[meeting.Decimals]->setChecked(true);

    // The first argument names the meeting when it is an existing file; a
    // relative path means what it meant in the shell the program started from.
    if (!m_env.arguments.isEmpty() && !m_env.arguments.first().isEmpty()) {
        const QFileInfo arg(QDir(m_env.startDir).absoluteFilePath(m_env.arguments.first()));
        if (arg.exists() && arg.isFile())
            meeting.CurrentFile = arg.absoluteFilePath();
    }
    // A bare name (the "Default.kq" written after New) means the default meeting
    // in the data folder; the two spellings name one file.
    if (!meeting.CurrentFile.isEmpty() && QFileInfo(meeting.CurrentFile).isRelative()) {
        if (meeting.CurrentFile.compare(QStringLiteral("default.kq"), Qt::CaseInsensitive) == 0)
            meeting.CurrentFile = data.filePath(QStringLiteral("default.kq"));
        else
            meeting.CurrentFile = data.absoluteFilePath(meeting.CurrentFile);
    }

    try {
        LoadMeeting(meeting.CurrentFile);
    } catch (const CorvaloError& e) {
        // An empty meeting without a name: no later save may write over the
        // file that failed to load.
        meeting.CurrentFile.clear();
        prompts().error(e.message());
    }
    UpdateTimeLabels();
    UpdateCostLabels();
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
    if (!run([this, &close] { close = closeMeeting(); }) || !close) {
        event->ignore();
        return;
    }
    run([this] { FormClose(); });
    m_meetingLock.release();
    if (DispForm)
        DispForm->hide();
    if (DispFormB)
        DispFormB->hide();
    event->accept();
}

void TForm1::FormClose()
{
    IniFile ini(settingsPath());
    ini.writeString(kSection, QStringLiteral("CurrentFile"),
                    meeting.CurrentFile.isEmpty() ? QStringLiteral("Default.kq")
                                                  : meeting.CurrentFile);
    ini.writeString(kSection, QStringLiteral("Currency"), CBCurrency->currentText());
    ini.writeBool(kSection, QStringLiteral("ShowFileName"), ShowFileName1->isChecked());
    ini.writeBool(kSection, QStringLiteral("AutoReset"), Automaticallyreset1->isChecked());
    ini.writeInteger(kSection, QStringLiteral("Decimals"), meeting.Decimals);
    ini.writeInteger(kSection, QStringLiteral("DispMode"), meeting.DispMode);
    ini.writeBool(kSection, QStringLiteral("UseAgenda"), CBAgenda->isChecked());
    writeOptionSettings(ini);
    // The folder may have gone away while the program ran (a removed USB stick,
    // a deleted configuration folder): make it again rather than lose the settings.
    QDir().mkpath(m_dataDir);
    ini.save();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Image1 && event->type() == QEvent::MouseButtonRelease) {
        run([this] { GotoWebsite1Click(); });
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
