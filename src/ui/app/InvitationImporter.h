#pragma once

#include "platform/AppEnv.h"

#include <QObject>
#include <QString>

#include <memory>

class Meeting;
class QProgressDialog;
class QThreadPool;
class QWidget;

// File > Import Invitation: an .ics file's attendees, reviewed first. The
// file is read on a thread of its own, one read at a time; the window answers
// meanwhile, and a read that takes longer than a moment shows its progress
// and can be cancelled.
class InvitationImporter : public QObject
{
    Q_OBJECT
public:
    // `window` holds the dialogs and the progress.
    InvitationImporter(Meeting& meeting, const AppEnv& env, QWidget* window);
    ~InvitationImporter() override;

    // Asks for the file, starting in `folder`, and reads it.
    void importInvitation(const QString& folder);
    bool readingInvitation() const { return m_invitationRead != nullptr; }
    // Cancels a read still running and waits for it.
    void endInvitationRead();

signals:
    // The review was accepted: the attendees are in the meeting.
    void imported();
    // The review asks for the rate card.
    void rateCardRequested();

private:
    // The read of an invitation file has ended: its review, its refusal, or
    // nothing when it was cancelled.
    struct InvitationRead;
    void invitationRead(const std::shared_ptr<InvitationRead>& read);

    Meeting& m_meeting;
    AppEnv m_env;
    QWidget* m_window;
    QThreadPool* m_invitationReader = nullptr;
    std::shared_ptr<InvitationRead> m_invitationRead;
    // Shown while an invitation is read for longer than a moment; Cancel ends the read.
    QProgressDialog* m_progress = nullptr;
};
