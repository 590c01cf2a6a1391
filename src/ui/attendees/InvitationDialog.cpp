/*
 * Builds the review dialog for an imported invitation over its own copy of the invitation. It
 * shows an event chooser only when there are several events, labels for the chosen event and its
 * notes, and a table over the review model with role combo editors and a check-only Present
 * column. It also shows the plan's cost text and a rate-card prompt. Choosing an event refills the
 * review model and redraws the plan, and so does any change to the choices or to the meeting's
 * rate card. Add Attendees runs apply and then accepts; apply appends every reviewed row, stores
 * address and role pairs on the card and sets the meeting's plan.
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
#include <QTableView>
#include <QVBoxLayout>

namespace
{

// The role cells are chosen from the card's roles.
class RoleDelegate : public QStyledItemDelegate
{
public:
    // The delegate keeps a reference to the card and reads its roles each time an editor is made,
    // so roles added later appear in the next editor.
    RoleDelegate(const RateCard& card, QObject* parent) : QStyledItemDelegate(parent), m_card(card)
    {
    }
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override
    {
        auto* box = new QComboBox(parent);
        // The empty first item lets a row have no role.
        box->addItem(QString());
        for (const RateCard::Role& r : m_card.roles())
            box->addItem(r.name);
        return box;
    }
    void setEditorData(QWidget* editor, const QModelIndex& index) const override
    {
        auto* box = static_cast<QComboBox*>(editor);
        // findText gives -1 for a text that is not among the roles, and max with 0 falls back to
        // the empty item. For example, a role missing from the card opens as empty.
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
        // This draws on a copy with the focus flag cleared, so the base paint draws no focus
        // marking of its own.
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, plain, index);
        if (option.state & QStyle::State_HasFocus) {
            // save and restore keep this pen and brush from reaching the cells painted later.
            painter->save();
            painter->setPen(QPen(option.palette.color(QPalette::Highlight), 1));
            painter->setBrush(Qt::NoBrush);
            // Shrinking by one pixel keeps the 1-pixel frame inside the cell. For example, a rect
            // 100 wide is framed on x 0 to 99.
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
    // Each event is listed by its summary, or "untitled" when the summary is empty, and its local
    // start time.
    for (const Invitation::Event& e : m_invitation.events)
        eventBox->addItem(
            tr("%1 (%2)").arg(e.summary.isEmpty() ? tr("untitled") : e.summary,
                              QLocale().toString(e.start.toLocalTime(), QLocale::ShortFormat)));
    // With one event or none, the chooser and its caption stay hidden.
    const bool several = m_invitation.events.size() > 1;
    eventCaption->setVisible(several);
    eventBox->setVisible(several);
    eventLabel = new QLabel(this);
    eventLabel->setWordWrap(true);
    notesLabel = new QLabel(this);
    notesLabel->setWordWrap(true);
    // The notes are plain text, so the file's wording is not read as markup.
    notesLabel->setTextFormat(Qt::PlainText);

    table = new QTableView(this);
    table->setModel(&m_review);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table->setAccessibleName(tr("Invited attendees"));
    // Both delegates are parented to the table and are deleted with it.
    table->setItemDelegateForColumn(RoleColumn, new RoleDelegate(meeting.rateCard(), table));
    // With every trigger on, a click or a typed key opens the role editor.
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
    connect(&m_review, &InvitationReviewModel::choicesChanged, this,
            [this] { m_env.run([this] { updatePlan(); }); });
    // apply runs before accept inside the same env.run.
    connect(addButton, &QPushButton::clicked, this, [this] {
        m_env.run([this] {
            apply();
            accept();
        });
    });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(rateCardButton, &QPushButton::clicked, this, &InvitationDialog::rateCardRequested);
    connect(&meeting.rateCard(), &RateCard::changed, this,
            [this] { m_env.run([this] { takeCardRoles(); }); });
    // This fills the labels and the table before the dialog shows. With no events, chooseEvent
    // returns at once.
    chooseEvent(0);
}

void InvitationDialog::chooseEvent(int index)
{
    // currentIndexChanged can give -1, and that index, like any out-of-range one, is ignored.
    if (index < 0 || index >= m_invitation.events.size())
        return;
    m_event = index;
    const Invitation::Event& e = event();
    const QString start = QLocale().toString(e.start.toLocalTime(), QLocale::ShortFormat);
    // The singular sentence is used for exactly one minute.
    eventLabel->setText(
        e.minutes == 1
            ? tr("First meeting %1, 1 minute.").arg(start)
            : tr("First meeting %1, %2 minutes.").arg(start, QLocale().toString(e.minutes)));
    notesLabel->setText(e.notes.join(QLatin1Char('\n')));
    notesLabel->setAccessibleName(notesLabel->text());
    notesLabel->setVisible(!e.notes.isEmpty());
    // The review model is refilled for this event's attendees, with the card for their roles.
    m_review.setAttendees(e.attendees, m_meeting.rateCard());
    table->resizeColumnToContents(PresentColumn);
    updatePlan();
}

void InvitationDialog::takeCardRoles()
{
    // After a card change, the model takes the card's roles again and the plan is recomputed from
    // them.
    m_review.takeCardRoles(m_meeting.rateCard());
    updatePlan();
}

void InvitationDialog::setRole(int row, const QString& role)
{
    // Rows outside the review are ignored.
    if (row >= 0 && row < m_review.rowCount())
        m_review.setRole(row, role);
}

MeetingPlan InvitationDialog::plan() const
{
    const Invitation::Event& e = event();
    MeetingPlan p;
    p.title = e.summary;
    p.minutes = e.minutes;
    p.recurring = e.recurring;
    // The number of meetings in the year is the count of the event's yearStarts.
    p.yearMeetings = int(e.yearStarts.size());
    return p;
}

void InvitationDialog::updatePlan()
{
    // The costs come from the current choices priced by the card. The plan uses their per-hour
    // figure, the present count and the agenda's total minutes.
    const InvitationReviewModel::Costs costs = m_review.costs(m_meeting.rateCard());
    const MeetingPlan p = plan();
    planLabel->setText(PlanPanel::textOf(
        PlanFigures::of(p, costs.perHour, costs.present, m_meeting.agenda().totalMinutes()),
        p.recurring, m_meeting.costFormat()));
    // A screen reader reads the figures themselves, not only what they are.
    planLabel->setAccessibleName(planLabel->text());
    // The prompt shows only when someone is present but nobody is priced. For example, 3 present
    // and 0 priced shows it, while 0 present hides it.
    const bool noCosts = costs.present > 0 && costs.priced == 0;
    noCostsLabel->setVisible(noCosts);
    rateCardButton->setVisible(noCosts);
}

void InvitationDialog::apply()
{
    AttendeeList& attendees = m_meeting.attendees();
    RateCard& card = m_meeting.rateCard();
    // A row still being edited in the list is settled before the new rows are appended.
    attendees.submitOrRevert();
    QList<QPair<QString, QString>> chosen;
    {
        // The walk and the hold last only for the loop: their scope closes before the card and the
        // plan are touched.
        BatchWalk walk(attendees);
        RecordTable::OrderHold hold(attendees);
        for (int row = 0; row < m_review.rowCount(); ++row) {
            const Invitation::Attendee& a = m_review.attendee(row);
            // The role is stored in the card's spelling.
            const QString role = card.spelling(m_review.role(row));
            attendees.appendAttendee(a.name, m_review.isPresent(row), role);
            // A pair is kept only when both the address and the role are non-empty.
            if (!a.email.isEmpty() && !role.isEmpty())
                chosen.append({a.email, role});
        }
    }
    card.rememberAddresses(chosen);
    // The plan given to the meeting is the one for the event shown.
    m_meeting.setPlan(plan());
}
