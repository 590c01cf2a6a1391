#pragma once

#include "platform/AppEnv.h"

#include <QObject>
#include <QString>

class Meeting;
class QWidget;

// The agenda's results (budget and actual figures of every item) as an
// export file, comma-separated or tab-delimited, and as a table on the
// clipboard.
class AgendaExporter : public QObject
{
    Q_OBJECT
public:
    AgendaExporter(Meeting& meeting, const AppEnv& env, QObject* parent = nullptr);

    // File > Export Agenda: asks for the file, starting in `folder`.
    void exportAgenda(QWidget* window, const QString& folder);
    // File > Copy Agenda to Clipboard.
    void copyAgenda();

private:
    Meeting& m_meeting;
    AppEnv m_env;
};
