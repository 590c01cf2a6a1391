/*
 * Turns an invitation into attendees for the meeting. When the invitation holds more than one
 * event, the user picks one. Its invitees fill a table with a present check, name, e-mail, how
 * they were invited, their reply, and a role taken from the meeting's rate card. Each change of a
 * mark or a role reprices the present rows through updatePlan and shows the plan figures, with a
 * hint to open the rate card when no present role has a cost. Add Attendees appends one attendee
 * per invitee, has the card remember each e-mail's role, and gives the meeting the event's plan.
 */
#include "attendees/InvitationDialog.h"

#include "meeting/Meeting.h"
#include "meeting/PlanPanel.h"
#include "platform/AppEnv.h"
#include "records/BatchWalk.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

namespace
{

// An attendee's reply in the user's language; a reply this program does not
// know stays as the file wrote it.
QString replyText(const QString& status)
{
    // Matches are exact, so a status in any other spelling or case is shown as written.
    if (status == QLatin1String("ACCEPTED"))
        return InvitationDialog::tr("Accepted");
    if (status == QLatin1String("DECLINED"))
        return InvitationDialog::tr("Declined");
    if (status == QLatin1String("TENTATIVE"))
        return InvitationDialog::tr("Tentative");
    if (status == QLatin1String("DELEGATED"))
        return InvitationDialog::tr("Delegated");
    if (status.isEmpty() || status == QLatin1String("NEEDS-ACTION"))
        return InvitationDialog::tr("No reply yet");
    return status;
}

// The role cells are chosen from the card's roles.
class RoleDelegate : public QStyledItemDelegate
{
public:
    RoleDelegate(const RateCard& card, QObject* parent) : QStyledItemDelegate(parent), m_card(card)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        // The empty first entry lets the user clear a role.
        box->addItem(QString());
        for (const RateCard::Role& r : m_card.roles())
            box->addItem(r.name);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // A cell whose text is not one of the card's roles has findText return -1, which clamps to
        // 0, so the editor opens on the empty entry.
        box->setCurrentIndex(std::max(box->findText(index.data().toString()), 0));
    }
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override
    {
        model->setData(index, static_cast<QComboBox*>(editor)->currentText());
    }

private:
    const RateCard& m_card;
};

// The Present cells hold a check box alone (and are not selected): the
// focus is not drawn on the empty text beside the box, where it looked like an
// empty editor; a frame round the whole cell shows the focus.
class PresentDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem plain(option);
        // The base paint runs without the focus state, so it draws no focus rectangle beside the
        // check box.
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (option.state & QStyle::State_HasFocus) {
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1));
            painter->setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the 1-pixel frame inside the cell.
            painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
            painter->restore();
        }
    }
};

} // namespace

InvitationDialog::InvitationDialog(Meeting& meeting, const AppEnv& env,
                                   const Invitation& invitation, QWidget* parent)
    : QDialog(parent), m_meeting(meeting), m_env(env), m_invitation(invitation)
{
    setWindowTitle(tr("Import Invitation"));
    auto* eventCaption = new QLabel(tr("&Meeting:"), this);
    eventBox = new QComboBox(this);
    eventCaption->setBuddy(eventBox);
    for (const Invitation::Event& e : m_invitation.events)
        eventBox->addItem(
            tr("%1 (%2)").arg(e.summary.isEmpty() ? tr("untitled") : e.summary,
                              QLocale().toString(e.start.toLocalTime(), QLocale::ShortFormat)));
    // With a single event there is nothing to choose, so the caption and the box stay hidden.
    const bool several = m_invitation.events.size() > 1;
    eventCaption->setVisible(several);
    eventBox->setVisible(several);
    eventLabel = new QLabel(this);
    eventLabel->setWordWrap(true);
    notesLabel = new QLabel(this);
    notesLabel->setWordWrap(true);
    notesLabel->setTextFormat(Qt::PlainText);

    table = new QTableWidget(0, 6, this);
    table->setHorizontalHeaderLabels(
        {tr("Present"), tr("Attendee"), tr("E-mail"), tr("Invited as"), tr("Reply"), tr("Role")});
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table->setAccessibleName(tr("Invited attendees"));
    // The delegate holds the card by reference and reads its roles each time an editor opens, so
    // roles added to the card later appear in the list.
    table->setItemDelegateForColumn(RoleColumn, new RoleDelegate(meeting.rateCard(), table));
    // Every trigger opens an editor, but only the role cells are created without clearing
    // ItemIsEditable. Present and the text columns set their flags explicitly, so only the roles
    // can be edited.
    table->setEditTriggers(QAbstractItemView::AllEditTriggers);
    table->setItemDelegateForColumn(PresentColumn, new PresentDelegate(table));

    planLabel = new QLabel(this);
    planLabel->setWordWrap(true);
    planLabel->setTextFormat(Qt::PlainText);
    noCostsLabel = new QLabel(
        tr("The roles have no hourly costs yet: give them their costs on the rate card."), this);
    noCostsLabel->setWordWrap(true);
    rateCardButton = new QPushButton(tr("&Rate Card..."), this);
    auto* noCosts = new QHBoxLayout;
    noCosts->addWidget(noCostsLabel, 1);
    noCosts->addWidget(rateCardButton);

    auto* buttons = new QDialogButtonBox(this);
    addButton = buttons->addButton(tr("&Add Attendees"), QDialogButtonBox::AcceptRole);
    cancelButton = buttons->addButton(QDialogButtonBox::Cancel);
    addButton->setDefault(true);

    auto* choose = new QHBoxLayout;
    choose->addWidget(eventCaption);
    choose->addWidget(eventBox, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(choose);
    layout->addWidget(eventLabel);
    layout->addWidget(notesLabel);
    layout->addWidget(table, 1);
    layout->addWidget(planLabel);
    layout->addLayout(noCosts);
    layout->addWidget(buttons);
    resize(640, 420);

    connect(eventBox, &QComboBox::currentIndexChanged, this,
            [this](int i) { m_env.run([this, i] { chooseEvent(i); }); });
    // Only a role or present change alters the price. chooseEvent and takeCardRoles block these
    // signals while they fill cells, then reprice once.
    connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == RoleColumn || item->column() == PresentColumn)
            m_env.run([this] { updatePlan(); });
    });
    connect(addButton, &QPushButton::clicked, this, [this] {
        m_env.run([this] {
            apply();
            // The dialog closes only after apply has returned.
            accept();
        });
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(rateCardButton, &QPushButton::clicked, this, &InvitationDialog::rateCardRequested);
    // When the card changes, for example after the Rate Card button, rows that lack a role known
    // to the card are given a role again.
    connect(&meeting.rateCard(), &RateCard::changed, this,
            [this] { m_env.run([this] { takeCardRoles(); }); });
    // With no events, chooseEvent returns at once and the table stays empty.
    chooseEvent(0);
}

void InvitationDialog::chooseEvent(int index)
{
    // An index out of range, such as -1 from an emptied box, leaves the current event as it is.
    if (index < 0 || index >= m_invitation.events.size())
        return;
    m_event = index;
    const Invitation::Event& e = event();
    const QString start = QLocale().toString(e.start.toLocalTime(), QLocale::ShortFormat);
    // One minute takes the singular sentence; any other count, zero included, takes the plural.
    eventLabel->setText(
        e.minutes == 1
            ? tr("First meeting %1, 1 minute.").arg(start)
            : tr("First meeting %1, %2 minutes.").arg(start, QLocale().toString(e.minutes)));
    notesLabel->setText(e.notes.join(QLatin1Char('\n')));
    notesLabel->setAccessibleName(notesLabel->text());
    notesLabel->setVisible(!e.notes.isEmpty());
    const RateCard& card = m_meeting.rateCard();
    const QSignalBlocker block(table);
    // Clearing to zero rows first drops the previous event's items, so no cell carries over.
    table->setRowCount(0);
    table->setRowCount(int(e.attendees.size()));
    for (int row = 0; row < e.attendees.size(); ++row) {
        const Invitation::Attendee& a = e.attendees[row];
        auto* present = new QTableWidgetItem;
        present->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        present->setCheckState(a.present ? Qt::Checked : Qt::Unchecked);
        table->setItem(row, PresentColumn, present);
        for (const auto& [column, text] :
             {std::pair{NameColumn, a.name}, std::pair{EmailColumn, a.email},
              std::pair{InvitedColumn,
                        a.organizer ? tr("Organizer") : Invitation::roleText(a.role)},
              std::pair{ReplyColumn, replyText(a.status)}}) {
            auto* item = new QTableWidgetItem(text);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            table->setItem(row, column, item);
        }
        // Uses the card's spelling of the role remembered for this e-mail address. When the card
        // gives none, the row takes the card's default role.
        QString role = card.spelling(card.roleForAddress(a.email));
        if (role.isEmpty())
            role = card.defaultRole();
        table->setItem(row, RoleColumn, new QTableWidgetItem(role));
    }
    table->resizeColumnToContents(PresentColumn);
    updatePlan();
}

void InvitationDialog::takeCardRoles()
{
    // Rows without a role of the card take the one the card now gives them.
    const RateCard& card = m_meeting.rateCard();
    {
        const QSignalBlocker block(table);
        for (int row = 0; row < table->rowCount(); ++row) {
            QTableWidgetItem* item = table->item(row, RoleColumn);
            // A row whose text the card recognises keeps it. Blank or unknown roles are replaced
            // from the address or with the default.
            if (!card.spelling(item->text()).isEmpty())
                continue;
            QString role = card.spelling(card.roleForAddress(event().attendees[row].email));
            item->setText(role.isEmpty() ? card.defaultRole() : role);
        }
    }
    updatePlan();
}

void InvitationDialog::setRole(int row, const QString& role)
{
    if (QTableWidgetItem* item = table->item(row, RoleColumn))
        item->setText(role);
}

MeetingPlan InvitationDialog::plan() const
{
    const Invitation::Event& e = event();
    MeetingPlan p;
    p.title = e.summary;
    p.minutes = e.minutes;
    p.recurring = e.recurring;
    // The number of start times listed for the year is taken as the year's meeting count.
    p.yearMeetings = int(e.yearStarts.size());
    return p;
}

void InvitationDialog::updatePlan()
{
    const RateCard& card = m_meeting.rateCard();
    double perHour = 0;
    int present = 0;
    int priced = 0;
    for (int row = 0; row < table->rowCount(); ++row) {
        // Unchecked rows neither count nor cost.
        if (table->item(row, PresentColumn)->checkState() != Qt::Checked)
            continue;
        ++present;
        const std::optional<double> rate = card.rateOf(table->item(row, RoleColumn)->text());
        // A role with no rate adds 0 but still counts as present. For example, present roles at
        // 60, 40 and an unpriced one give 100 per hour, 3 present and 2 priced.
        perHour += rate.value_or(0);
        priced += rate ? 1 : 0;
    }
    const MeetingPlan p = plan();
    planLabel->setText(
        PlanPanel::textOf(PlanFigures::of(p, perHour, present, m_meeting.agenda().totalMinutes()),
                          p.recurring, m_meeting.costFormat()));
    // A screen reader reads the figures themselves, not only what they are.
    planLabel->setAccessibleName(planLabel->text());
    // The hint shows only when someone is present and none of the present roles has a cost. An
    // empty table shows no hint.
    const bool noCosts = present > 0 && priced == 0;
    noCostsLabel->setVisible(noCosts);
    rateCardButton->setVisible(noCosts);
}

void InvitationDialog::apply()
{
    AttendeeList& attendees = m_meeting.attendees();
    RateCard& card = m_meeting.rateCard();
    // Settles the attendee row left in progress before new rows are appended.
    attendees.submitOrRevert();
    QList<QPair<QString, QString>> chosen;
    {
        BatchWalk walk(attendees);
        // The hold keeps rows from moving while they are appended and sorts once when the block
        // ends.
        RecordTable::OrderHold hold(attendees);
        for (int row = 0; row < table->rowCount(); ++row) {
            const Invitation::Attendee& a = event().attendees[row];
            // A role the card does not recognise spells as empty, so the attendee gets no role and
            // the address is not remembered.
            const QString role = card.spelling(table->item(row, RoleColumn)->text());
            attendees.append();
            attendees.setValue(QStringLiteral("Name"), a.name);
            attendees.setValue(QStringLiteral("Checked"),
                               table->item(row, PresentColumn)->checkState() == Qt::Checked);
            attendees.setRole(role);
            attendees.submit();
            // Only invitees with both an e-mail address and a known role are remembered for later
            // imports.
            if (!a.email.isEmpty() && !role.isEmpty())
                chosen.append({a.email, role});
        }
    }
    // The card learns all the pairs in one call after every row is in.
    card.rememberAddresses(chosen);
    // The plan comes from the chosen event: its title, length, recurrence and yearly count.
    m_meeting.setPlan(plan());
}
