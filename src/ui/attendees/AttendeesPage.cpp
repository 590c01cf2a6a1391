/*
 * Lays out the Attendees page at fixed positions and binds a record grid and its navigator to the
 * meeting's attendee list. The page's own actions (currency, Select All, Clear All, mark clicks,
 * title clicks) each run inside env.run. Help, Exit, Start, Reset and Use Agenda are passed to the
 * window as signals. The page follows the list's row events to size the Present column, and the
 * meeting's displayChanged and loaded signals to redraw. Sorting looks up kSortRules by the
 * translated title of the clicked column and flips between that rule's two index names.
 */
#include "attendees/AttendeesPage.h"

#include "meeting/Meeting.h"
#include "meeting/TotalsPanel.h"
#include "platform/AppEnv.h"
#include "platform/Fonts.h"
#include "records/PageBuilder.h"
#include "records/RecordNavigator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{

// Pairs a column title with the index names for its ascending and descending order.
struct SortRule {
    const char* title; // the column's title before translation
    QString ascending;
    QString descending;
};

// The order matches the grid's columns: entries 0 to 2 also give the titles of columns 0 to 2 in
// the constructor.
const SortRule kSortRules[] = {
    {QT_TRANSLATE_NOOP("AttendeesPage", "Attendee"), QStringLiteral("DS1Name"),
     QStringLiteral("DS1NameDesc")},
    {QT_TRANSLATE_NOOP("AttendeesPage", "Hourly Cost"), QStringLiteral("DS1Rate"),
     QStringLiteral("DS1RateDesc")},
    {QT_TRANSLATE_NOOP("AttendeesPage", "Present"), QStringLiteral("DS1Checked"),
     QStringLiteral("DS1CheckedDesc")},
};

} // namespace

AttendeesPage::AttendeesPage(Meeting& meeting, const AppEnv& env, QWidget* parent)
    : QWidget(parent), m_meeting(meeting)
{
    using namespace PageBuilder;
    setObjectName(QStringLiteral("attendeesPage"));
    AttendeeList& attendees = meeting.attendees();
    grid = new RecordGrid(*env.prompts, this);
    grid->setGeometry(16, 24, 377, 318);
    // The titles come from kSortRules, so sortAttendeesBy finds a rule by the same translated
    // text. The widths 215 + 82 + 56 = 353 fit inside the grid's 377.
    grid->addColumns(
        {column(QStringLiteral("Name"), tr(kSortRules[0].title), 215, true),
         column(QStringLiteral("Rate"), tr(kSortRules[1].title), 82),
         column(QStringLiteral("Checked"), tr(kSortRules[2].title), 56, false, Qt::AlignCenter)});
    grid->setTable(&attendees);
    grid->setAccessibleName(tr("Attendees"));

    totals = new TotalsPanel(meeting, this);
    currencyCaption = label(this, tr("Currenc&y symbol"), 424, 116);
    currencyBox = new QComboBox(this);
    // Editable with NoInsert, so a typed symbol becomes the currency without being added to the
    // list.
    currencyBox->setEditable(true);
    currencyBox->setInsertPolicy(QComboBox::NoInsert);
    currencyBox->setFont(Fonts::serif(13));
    currencyBox->addItems({QStringLiteral("$"), QStringLiteral("\u20AC"), QStringLiteral("\u00A3"),
                           QStringLiteral("\u00A5")});
    currencyBox->setGeometry(424, 136, 57, currencyBox->sizeHint().height());
    // The buddy lets Alt+Y move the focus to the box.
    currencyCaption->setBuddy(currencyBox);
    // The mnemonics (Alt+letter) leave the words of every caption as they are.
    helpButton = button(this, tr("He&lp"), 424, 224, 75, 25);
    exitButton = button(this, tr("E&xit"), 424, 264, 75, 25);
    useAgendaBox = new QCheckBox(tr("&Use Agenda"), this);
    useAgendaBox->setGeometry(424, 320, 97, 17);
    startButton = button(this, tr("&Start"), 424, 344, 75, 25);
    startButton->setFont(Fonts::sans(13, true));
    startButton->setDefault(true);
    selectAllButton = button(this, tr("Select &All"), 240, 344, 75, 25);
    clearAllButton = button(this, tr("&Clear All"), 320, 344, 75, 25);
    // The navigator is bound to the same list, so it moves the same current row the grid shows.
    navigator = PageBuilder::navigator(*env.prompts, this, &attendees);

    // Names that find the parts (tools, tests); never shown.
    grid->setObjectName(QStringLiteral("grid"));
    navigator->setObjectName(QStringLiteral("navigator"));
    currencyCaption->setObjectName(QStringLiteral("currencyCaption"));
    currencyBox->setObjectName(QStringLiteral("currencyBox"));
    helpButton->setObjectName(QStringLiteral("helpButton"));
    exitButton->setObjectName(QStringLiteral("exitButton"));
    useAgendaBox->setObjectName(QStringLiteral("useAgendaBox"));
    startButton->setObjectName(QStringLiteral("startButton"));
    selectAllButton->setObjectName(QStringLiteral("selectAllButton"));
    clearAllButton->setObjectName(QStringLiteral("clearAllButton"));

    // As the eye reads the page: the grid and what is under it, then the
    // right-hand column from top to bottom.
    setTabChain({grid, navigator, selectAllButton, clearAllButton, totals->resetButton(),
                 currencyBox, helpButton, exitButton, useAgendaBox, startButton});

    // currentTextChanged also fires on typing, so each keystroke sets the meeting's currency.
    connect(currencyBox, &QComboBox::currentTextChanged, this,
            [this, env](const QString& text) { env.run([&] { m_meeting.setCurrency(text); }); });
    connect(selectAllButton, &QPushButton::clicked, this,
            [this, env] { env.run([this] { m_meeting.attendees().setAllPresent(true); }); });
    connect(clearAllButton, &QPushButton::clicked, this,
            [this, env] { env.run([this] { m_meeting.attendees().setAllPresent(false); }); });
    // Any cell click comes here. togglePresent ignores every field that is not Boolean.
    connect(grid, &RecordGrid::cellClicked, this,
            [this, env] { env.run([this] { togglePresent(); }); });
    connect(grid, &RecordGrid::columnTitleClicked, this,
            [this, env](int column) { env.run([this, column] { sortAttendeesBy(column); }); });

    // A new attendee is typed in the grid; a refused row keeps the user there.
    connect(&attendees, &RecordTable::rowStarted, grid, [this] { grid->setFocus(); });
    connect(&attendees, &RecordTable::submitFailed, grid, [this] { grid->setFocus(); });
    // The Present column's width depends on the row count, so it is fitted again after each
    // submit, insert and remove.
    for (auto event :
         {&RecordTable::rowSubmitted, &RecordTable::rowInserted, &RecordTable::rowRemoved})
        connect(&attendees, event, this, &AttendeesPage::fitPresentColumn);
    // A display change redraws the grid and shows the currency again.
    connect(&meeting, &Meeting::displayChanged, grid, &RecordGrid::refresh);
    connect(&meeting, &Meeting::displayChanged, this, &AttendeesPage::showCurrency);
    connect(&meeting, &Meeting::loaded, this, &AttendeesPage::showLoaded);

    // What the page's buttons ask of the window.
    connect(totals->resetButton(), &QPushButton::clicked, this, &AttendeesPage::resetRequested);
    connect(helpButton, &QPushButton::clicked, this, &AttendeesPage::helpRequested);
    connect(exitButton, &QPushButton::clicked, this, &AttendeesPage::exitRequested);
    connect(startButton, &QPushButton::clicked, this, &AttendeesPage::startRequested);
    connect(useAgendaBox, &QCheckBox::toggled, this, &AttendeesPage::useAgendaToggled);
}

bool AttendeesPage::useAgenda() const
{
    return useAgendaBox->isChecked();
}

void AttendeesPage::setUseAgenda(bool on)
{
    useAgendaBox->setChecked(on);
}

void AttendeesPage::showLoaded()
{
    fitPresentColumn();
    // Column 1 is Hourly Cost (kSortRules order). After a load it is set back to left alignment,
    // and the grid is redrawn.
    grid->setColumnAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    grid->refresh();
}

void AttendeesPage::showCurrency()
{
    // Only a differing text is written, so a currency that already matches leaves the box's text,
    // and an edit in progress, untouched.
    if (currencyBox->currentText() != m_meeting.currency())
        currencyBox->setEditText(m_meeting.currency());
}

void AttendeesPage::fitPresentColumn()
{
    // With one row or none the column is 72 wide, otherwise 56. For example, 0 rows gives 72 and 3
    // rows gives 56.
    grid->setBoundColumnWidth(2, m_meeting.attendees().rowCount() <= 1 ? 72 : 56);
}

void AttendeesPage::togglePresent()
{
    RecordTable* table = grid->table();
    const int field = grid->currentField();
    // No table, a field out of range or a field that is not Boolean means the click was not on a
    // present mark.
    if (!table || field < 0 || field >= table->fieldCount() ||
        table->field(field).type != RecordTable::FieldType::Boolean)
        return;
    table->edit(); // a row being inserted or edited stays as it is
    // An empty mark counts as absent.
    const QVariant mark = table->value(field);
    // For example, an empty mark becomes true, true becomes false, and false becomes true.
    table->setValue(field, !(mark.isValid() && mark.toBool()));
    // Submitting at once means one click commits the row.
    table->submit();
}

void AttendeesPage::sortAttendeesBy(int column)
{
    // Negative or past-the-end columns are ignored.
    if (column < 0 || column >= grid->boundColumnCount())
        return;
    AttendeeList& attendees = m_meeting.attendees();
    const QString title = grid->boundColumn(column).title;
    for (const SortRule& rule : kSortRules) {
        // The grid's titles were set through tr, so the comparison is made in the translated text.
        if (tr(rule.title) != title)
            continue;
        // A row still being edited is settled before the order changes.
        attendees.submitOrRevert();
        // The index for this column's ascending order switches to descending. Any other index,
        // including this column's descending one or another column's, switches to ascending. For
        // example, DS1Rate becomes DS1RateDesc, and DS1NameDesc followed by a click on Hourly Cost
        // becomes DS1Rate.
        attendees.setIndexName(attendees.indexName() == rule.ascending ? rule.descending
                                                                       : rule.ascending);
        // The bold title is the only sign of the sorted column.
        for (int i = 0; i < grid->boundColumnCount(); ++i) {
            // Each title keeps its own font, and only its weight changes.
            QFont font = grid->boundColumn(i).titleFont;
            font.setBold(grid->boundColumn(i).title == title);
            grid->setTitleFont(i, font);
        }
        // When no rule matches the title, nothing is sorted and the fonts are left as they are.
        return;
    }
}

void AttendeesPage::keyPressEvent(QKeyEvent* event)
{
    // Both the main Return key and the keypad Enter key act as Start.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        startButton->click();
        return;
    }
    // All other keys go to the base handler.
    QWidget::keyPressEvent(event);
}
