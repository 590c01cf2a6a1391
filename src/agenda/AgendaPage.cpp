// The agenda table and the Agenda page's handlers: the total budget under the
// grid, Clear Agenda and the page's Start.
#include "app/Unit1.h"
#include "platform/BatchWalk.h"
#include "platform/Prompts.h"
#include "platform/Table.h"

#include <QCheckBox>
#include <QLabel>

QString TForm1::hoursAndMinutes(qint64 totalMinutes)
{
    const qint64 hours = totalMinutes / 60;
    const qint64 minutes = totalMinutes - 60 * hours;
    return QString::number(hours) + (minutes <= 9 ? QStringLiteral(":0") : QStringLiteral(":")) +
           QString::number(minutes);
}

void TForm1::DS2BeforePost()
{
    // A stored row always carries numbers in its actual figures.
    if (DS2->isNull(QStringLiteral("BaseCost")))
        DS2->setValue(QStringLiteral("BaseCost"), 0.0);
    if (DS2->isNull(QStringLiteral("BaseTime")))
        DS2->setValue(QStringLiteral("BaseTime"), 0);
}

void TForm1::DS2AfterPost()
{
    if (AgendaBatchUpdate)
        return;

    // The budgets are read where they stand, without moving the cursor: the
    // refresh runs after every post the grid makes, and the grid's own move to
    // the next row must find the cursor where it left it.
    // Summed in 64 bits: items of a file may add up to more minutes than a
    // count of 32 bits holds.
    qint64 total = 0;
    const int time = DS2->fieldIndex(QStringLiteral("Time"));
    for (int p = 0; p < DS2->viewRowCount(); ++p) {
        if (DS2->isInsertRow(p))
            continue;
        const QVariant minutes = DS2->valueAt(p, time);
        if (minutes.isValid())
            total += minutes.toInt();
    }
    if (DBGrid2->dataSource() != DS2)
        DBGrid2->setDataSource(DS2);

    LabelTotTime->setText(tr("Total: %1  (%2)").arg(total).arg(hoursAndMinutes(total)));

    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
    for (int column : {0, 2})
        if (DBGrid2->dbColumn(column).alignment != left)
            DBGrid2->setColumnAlignment(column, left);
    DBGrid2->setDbColumnWidth(2, DS2->recordCount() >= 2 ? 58 : 72);

    if (DS2->recordCount() >= 1)
        CBAgenda->setChecked(true);
}

void TForm1::BtnClearAgendaClick()
{
    if (!prompts().confirm(tr("Delete all agenda items?")))
        return;
    {
        // The refresh after each deletion stays silent; one refresh at the end.
        BatchWalk walk(*DS2, nullptr, &AgendaBatchUpdate);
        DS2->first();
        while (!DS2->eof())
            DS2->deleteRecord();
    }
    DS2AfterPost();
}

void TForm1::BtnStart2Click()
{
    CBAgenda->setChecked(true);
    BtnStartClick();
}
