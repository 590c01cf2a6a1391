/*
 * Builds each agenda item's results from the meeting and hands them out as a file or as clipboard
 * text. agendaResults turns every item into five texts: title, budget minutes, actual duration,
 * budget cost at the present attendees' hourly cost, and actual cost. exportAgenda writes these
 * rows under headings, with a separator taken from the file name. copyAgenda formats the same rows
 * as a clipboard table. Each ends with an information prompt.
 */
#include "app/AgendaExporter.h"

#include "files/AgendaText.h"
#include "meeting/Meeting.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"
#include "platform/WholeFile.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace
{

// The five values of every item row of the agenda, in the agenda's order.
QList<QStringList> agendaResults(Meeting& meeting, long double costPerHour)
{
    QList<QStringList> rows;
    const CostFormat format = meeting.costFormat();
    for (const ::Agenda::Item& item : meeting.agenda().items()) {
        // An item without valid minutes counts as 0 minutes, so its budget cost is 0.
        const int minutes = item.minutes.isValid() ? item.minutes.toInt() : 0;
        // Rounded in floating point: a large rate gives a large figure, never
        // a wrapped one.
        const QString budgetCost =
            NumberFormat::formatWhole(static_cast<long double>(minutes) * costPerHour / 60);
        // An empty figure is one that could not be shown as a number. The exception leaves
        // agendaResults, so exportAgenda never reaches its commit and copyAgenda sets no clipboard
        // text.
        if (budgetCost.isEmpty())
            throw CorvaloError(Meeting::uncountableMessage());
        rows.append({item.title.isValid() ? item.title.toString() : QString(),
                     QString::number(minutes), CostFormat::durationText(item.actualSeconds),
                     budgetCost, format.number(item.actualCost)});
    }
    return rows;
}

} // namespace

AgendaExporter::AgendaExporter(Meeting& meeting, const AppEnv& env, QObject* parent)
    : QObject(parent), m_meeting(meeting), m_env(env)
{
}

void AgendaExporter::exportAgenda(QWidget* window, const QString& folder)
{
    Prompts::FileDialog dialog;
    dialog.filter = tr("Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt");
    dialog.defaultExt = QStringLiteral("csv");
    dialog.overwritePrompt = true;
    dialog.directory = folder;
    const QString fileName = m_env.prompts->saveFileName(window, dialog);
    if (fileName.isEmpty())
        return;

    // Only the final name decides, as written: "report.CSV" gets tabs.
    const QString name = QFileInfo(fileName).fileName();
    // For example, "notes.csv" gives a comma, while "notes.txt", "notes" (no dot) and
    // "notes.csv.bak" give a tab, since only the text from the last dot is compared.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QChar separator =
        dot >= 0 && name.mid(dot) == QLatin1String(".csv") ? QLatin1Char(',') : QLatin1Char('\t');

    WholeFile file(fileName);
    QString text = AgendaText::line(AgendaText::headings(), separator);
    const long double costPerHour = m_meeting.attendees().presentCostPerHour();
    // The row is taken by value, so its title can be replaced in place.
    for (QStringList row : agendaResults(m_meeting, costPerHour)) {
        // A title a spreadsheet would take for a formula is written as text.
        row[0] = AgendaText::inertText(row[0]);
        text += AgendaText::line(row, separator);
    }
    file.commit(text.toUtf8());

    m_env.prompts->information(tr("The Agenda data has been exported"));
}

void AgendaExporter::copyAgenda()
{
    const long double costPerHour = m_meeting.attendees().presentCostPerHour();
    const QString table = AgendaText::clipboardTable(agendaResults(m_meeting, costPerHour));
    QGuiApplication::clipboard()->setText(AgendaText::clipboardText(table));
    m_env.prompts->information(tr("The Agenda data has been copied to the Clipboard"));
}
