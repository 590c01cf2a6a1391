// The agenda results as an export file and as a table on the clipboard.
#include "agenda/AgendaTable.h"
#include "app/Unit1.h"
#include "files/AgendaText.h"
#include "platform/BatchWalk.h"
#include "platform/NumberFormat.h"
#include "platform/Prompts.h"
#include "platform/Table.h"
#include "platform/WholeFile.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocumentFragment>

namespace
{

// The five values of every item row of the agenda, in the agenda's order. The
// walk leaves the agenda on its last row.
QList<QStringList> agendaResults(TForm1& w, long double rateSum)
{
    QList<QStringList> rows;
    Table& agenda = *w.DS2;
    BatchWalk walk(agenda, w.DBGrid2);
    agenda.first();
    while (!agenda.eof()) {
        if (isItemRow(agenda)) {
            const QVariant item = agenda.value(QStringLiteral("Item"));
            const QVariant time = agenda.value(QStringLiteral("Time"));
            const int minutes = time.isValid() ? time.toInt() : 0;
            // Rounded in floating point: a large rate gives a large figure, never
            // a wrapped one.
            const QString budgetCost =
                NumberFormat::formatWhole(static_cast<long double>(minutes) * rateSum / 60);
            if (budgetCost.isEmpty())
                throw CorvaloError(TForm1::uncountableMessage());
            rows.append({item.isValid() ? item.toString() : QString(), QString::number(minutes),
                         TForm1::TimeText(agenda.value(QStringLiteral("BaseTime")).toInt()),
                         budgetCost,
                         w.CostNumber(agenda.value(QStringLiteral("BaseCost")).toDouble())});
        }
        agenda.next();
    }
    return rows;
}

} // namespace

void TForm1::ExportAgendaTimes1Click()
{
    Prompts::FileDialog dialog;
    dialog.filter = tr("Comma-separated (*.csv)|*.csv|Tab-delimited text (*.txt)|*.txt");
    dialog.defaultExt = QStringLiteral("csv");
    dialog.overwritePrompt = true;
    dialog.directory = dialogFolder();
    const QString fileName = prompts().saveFileName(this, dialog);
    if (fileName.isEmpty())
        return;

    // Only the final name decides, as written: "report.CSV" gets tabs.
    const QString name = QFileInfo(fileName).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QChar separator =
        dot >= 0 && name.mid(dot) == QLatin1String(".csv") ? QLatin1Char(',') : QLatin1Char('\t');

    WholeFile file(fileName);
    QString text = AgendaText::line(AgendaText::headings(), separator);
    const long double rateSum = presentRateSum();
    for (QStringList row : agendaResults(*this, rateSum)) {
        // A title a spreadsheet would take for a formula is written as text.
        row[0] = AgendaText::inertText(row[0]);
        text += AgendaText::line(row, separator);
    }
    file.commit(text.toUtf8());

    prompts().information(tr("The Agenda data has been exported"));
}

void TForm1::CopyAgendatoClipboard1Click()
{
    const long double rateSum = presentRateSum();
    const QString table = AgendaText::clipboardTable(agendaResults(*this, rateSum));

    QPlainTextEdit* memo = Memo1;
    memo->clear();
    memo->setPlainText(table);
    memo->selectAll();
    // The text box hands out its lines with LF alone; the clipboard gets them
    // with CR LF, as the table was made.
    QString copied = memo->textCursor().selection().toPlainText();
    copied.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QGuiApplication::clipboard()->setText(copied);

    prompts().information(tr("The Agenda data has been copied to the Clipboard"));
}
