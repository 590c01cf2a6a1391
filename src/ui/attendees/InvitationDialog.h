#pragma once

#include "attendees/InvitationReviewModel.h"
#include "files/InvitationImport.h"
#include "meeting/MeetingPlan.h"

#include <QDialog>

class Meeting;
class QComboBox;
class QLabel;
class QPushButton;
class QTableView;
struct AppEnv;

// The review of an imported invitation before its attendees are added: the
// meeting to take when the file holds several, who is invited, whether they
// come, and the role of each (chosen before for the address, else the card's
// default role); under the list what the meeting is planned to cost. Add
// Attendees adds the rows to the attendee list, keeps the roles chosen for
// the addresses and gives the meeting its plan and name. Where no present
// attendee has an hourly cost yet, it says so and opens the rate card.
class InvitationDialog : public QDialog
{
    Q_OBJECT
public:
    enum Column {
        PresentColumn = InvitationReviewModel::PresentColumn,
        NameColumn = InvitationReviewModel::NameColumn,
        EmailColumn = InvitationReviewModel::EmailColumn,
        InvitedColumn = InvitationReviewModel::InvitedColumn,
        ReplyColumn = InvitationReviewModel::ReplyColumn,
        RoleColumn = InvitationReviewModel::RoleColumn
    };

    InvitationDialog(Meeting& meeting, const AppEnv& env, const Invitation& invitation,
                     QWidget* parent);

    QComboBox* eventBox = nullptr;
    QLabel* eventLabel = nullptr;
    QLabel* notesLabel = nullptr; // how the file was read: zones assumed, groups, empty rules
    QTableView* table = nullptr;  // a view of review()
    QLabel* planLabel = nullptr;
    QLabel* noCostsLabel = nullptr; // the roles have no hourly costs yet
    QPushButton* rateCardButton = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* cancelButton = nullptr;

    // The event shown (when the file holds several, the one chosen).
    void chooseEvent(int index);
    const Invitation::Event& event() const { return m_invitation.events[m_event]; }
    // The plan of the event shown.
    MeetingPlan plan() const;
    // Sets a row's role (the table's text, checked against the card).
    void setRole(int row, const QString& role);
    // The attendees and what the user chose for each.
    const InvitationReviewModel& review() const { return m_review; }
    // Adds the attendees and gives the meeting its plan.
    void apply();

signals:
    // The user asks for the rate card to give the roles their hourly costs.
    void rateCardRequested();

private:
    void updatePlan();
    void takeCardRoles();

    Meeting& m_meeting;
    const AppEnv& m_env;
    Invitation m_invitation;
    InvitationReviewModel m_review;
    int m_event = 0;
};
