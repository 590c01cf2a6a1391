// The attendee table and the attendee page's handlers: new attendees start
// present, the "Present" column is a check box toggled by a click (or Space,
// which the grid turns into a click on a check box), never typed into; a title
// click sorts by its column, and Select All / Clear All mark everyone.
#include "app/Unit1.h"
#include "platform/BatchWalk.h"
#include "platform/DBGrid.h"
#include "platform/Table.h"

namespace
{

const QString kRate = QStringLiteral("Rate");
const QString kChecked = QStringLiteral("Checked");

bool isBooleanField(const Table* table, int field)
{
    return table && field >= 0 && field < table->fieldCount() &&
           table->field(field).type == Table::FieldType::Boolean;
}

// An empty mark counts as absent.
bool isTrue(const QVariant& v)
{
    return v.isValid() && v.toBool();
}

struct SortRule {
    const char* title; // the column's title before translation
    QString ascending;
    QString descending;
};

const SortRule kSortRules[] = {
    {QT_TRANSLATE_NOOP("TForm1", "Attendee"), QStringLiteral("DS1Name"),
     QStringLiteral("DS1NameDesc")},
    {QT_TRANSLATE_NOOP("TForm1", "Hourly Cost"), QStringLiteral("DS1Rate"),
     QStringLiteral("DS1RateDesc")},
    {QT_TRANSLATE_NOOP("TForm1", "Present"), QStringLiteral("DS1Checked"),
     QStringLiteral("DS1CheckedDesc")},
};

} // namespace

void TForm1::DS1NewRecord()
{
    // Whoever is added is in the meeting unless unmarked.
    DS1->setValue(kChecked, true);
    DBGrid1->setFocus();
}

void TForm1::DS1AfterPost()
{
    DBGrid1->setDbColumnWidth(2, DS1->recordCount() <= 1 ? 72 : 56);
}

void TForm1::DS1PostError(const CorvaloError&)
{
    // The failure goes on to whoever posted (the grid, the navigator or a
    // handler's guard), which reports it once; the row keeps the user's input.
    DBGrid1->setFocus();
}

void TForm1::DBGrid1CellClick()
{
    // A click on a present mark flips it.
    Table* table = DBGrid1->dataSource();
    const int field = DBGrid1->selectedFieldIndex();
    if (!isBooleanField(table, field))
        return;
    table->edit(); // a row being inserted or edited stays as it is
    table->setValue(field, !isTrue(table->value(field)));
    table->post();
}

void TForm1::DBGrid1TitleClick(int column)
{
    if (column < 0 || column >= DBGrid1->columnCountDb())
        return;
    const QString title = DBGrid1->dbColumn(column).title;
    for (const SortRule& rule : kSortRules) {
        if (tr(rule.title) != title)
            continue;
        DS1->settle();
        DS1->setIndexName(DS1->indexName() == rule.ascending ? rule.descending : rule.ascending);
        // The bold title is the only sign of the sorted column.
        for (int i = 0; i < DBGrid1->columnCountDb(); ++i) {
            QFont font = DBGrid1->dbColumn(i).titleFont;
            font.setBold(DBGrid1->dbColumn(i).title == title);
            DBGrid1->setTitleFont(i, font);
        }
        return;
    }
}

void TForm1::BtnSelectClick()
{
    markAll(true);
}

void TForm1::BtnClearClick()
{
    markAll(false);
}

void TForm1::markAll(bool present)
{
    DS1->settle();
    BatchWalk walk(*DS1, DBGrid1);
    {
        // In an order by the mark each post would move its row: the rows stay
        // where they are until every mark is set, then sort once.
        Table::OrderHold hold(*DS1);
        const QList<Table::Bookmark> rows = DS1->bookmarks();
        for (const Table::Bookmark b : rows) {
            if (!DS1->gotoBookmark(b))
                continue;
            DS1->edit();
            DS1->setValue(kChecked, present);
            DS1->post();
        }
    }
    DS1->last();
}

long double TForm1::presentRateSum()
{
    DS1->settle();
    double sum = 0;
    meeting.PresentCount = 0;
    BatchWalk walk(*DS1, DBGrid1);
    DS1->first();
    while (!DS1->eof()) {
        const QVariant rate = DS1->value(kRate);
        const bool present = isTrue(DS1->value(kChecked));
        meeting.PresentCount += present ? 1 : 0;
        if (present && rate.isValid())
            sum += rate.toDouble();
        DS1->next();
    }
    return sum;
}
