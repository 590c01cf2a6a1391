// The menu items and settings of the options around the meters: budget
// warnings, the hourly cost from a salary and the meeting history.
#include "app/Unit1.h"
#include "history/MeetingHistory.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

#include <QAction>
#include <QMenu>

namespace
{

// Every key that this file reads or writes lives in this one section, so readOptionSettings and
// writeOptionSettings always agree on where a value is kept.
const QString kSection = QStringLiteral("Corvalo");

// Reals in the settings file are written the same way in every locale, so a
// settings file moved between machines reads the same.
double readReal(const IniFile& ini, const QString& key, double def, double low, double high)
{
    double value = def;
    const QString text = ini.readString(kSection, key, QString());
    // A value that fails to parse or lies outside low..high gives def; the negated range test also
    // sends NaN to def, since every comparison with NaN is false.
    if (!NumberFormat::textToFloat(text, &value, QLocale::c()) || !(value >= low && value <= high))
        return def;
    return value;
}

void writeReal(IniFile& ini, const QString& key, double value)
{
    // The C locale matches readReal's parse, so what is written here reads back unchanged.
    ini.writeString(kSection, key, NumberFormat::formatGeneral(value, QLocale::c()));
}

} // namespace

void TForm1::addOptionItems(QMenu* file, QMenu* options)
{
    MeetingHistory1 = new QAction(tr("Meeting History..."), this);
    // Under the agenda's export and copy, before the separator above Exit.
    const QList<QAction*> items = file->actions();
    // If CopyAgendatoClipboard1 is missing or is the last action, insertAction gets nullptr and
    // the item is appended at the end. Otherwise, with Copy at index 6 of nine actions, the item
    // goes in before index 7.
    const qsizetype copy = items.indexOf(CopyAgendatoClipboard1);
    file->insertAction(copy >= 0 && copy + 1 < items.size() ? items[copy + 1] : nullptr,
                       MeetingHistory1);

    options->addSeparator();
    BudgetWarnings1 = options->addAction(tr("Budget Warnings"));
    BudgetWarnings1->setCheckable(true);
    // Checked by default; readOptionSettings then sets the stored state, whose default is also
    // true.
    BudgetWarnings1->setChecked(true);
    KeepMeetingHistory1 = options->addAction(tr("Keep Meeting History"));
    KeepMeetingHistory1->setCheckable(true);
    KeepMeetingHistory1->setChecked(true);
    options->addSeparator();
    HourlyCostfromSalary1 = options->addAction(tr("Hourly Cost from Salary..."));

    // Like the other handlers, the click goes through run rather than calling the handler
    // directly.
    connect(MeetingHistory1, &QAction::triggered, this,
            [this] { run([this] { MeetingHistory1Click(); }); });
    connect(HourlyCostfromSalary1, &QAction::triggered, this,
            [this] { run([this] { HourlyCostfromSalary1Click(); }); });
}

void TForm1::readOptionSettings(const IniFile& ini)
{
    BudgetWarnings1->setChecked(ini.readBool(kSection, QStringLiteral("BudgetWarnings"), true));
    KeepMeetingHistory1->setChecked(
        ini.readBool(kSection, QStringLiteral("KeepMeetingHistory"), true));
    meeting.SalaryPerMonth = ini.readBool(kSection, QStringLiteral("SalaryPerMonth"), false);
    // A stored 0 or 200 falls back to 40; 168 is 24 × 7, the hours in a week.
    meeting.SalaryHoursPerWeek = readReal(ini, QStringLiteral("SalaryHoursPerWeek"), 40, 0.01, 168);
    meeting.SalaryWeeksPerYear = readReal(ini, QStringLiteral("SalaryWeeksPerYear"), 46, 0.01, 53);
    // On-costs may be 0 and have a missing-key default of 0.
    meeting.SalaryOnCosts = readReal(ini, QStringLiteral("SalaryOnCosts"), 0, 0, 1000);
    history().setPath(historyPath());
}

void TForm1::writeOptionSettings(IniFile& ini) const
{
    // Each key written here is one that readOptionSettings reads, with the reals going through
    // writeReal.
    ini.writeBool(kSection, QStringLiteral("BudgetWarnings"), BudgetWarnings1->isChecked());
    ini.writeBool(kSection, QStringLiteral("KeepMeetingHistory"), KeepMeetingHistory1->isChecked());
    ini.writeBool(kSection, QStringLiteral("SalaryPerMonth"), meeting.SalaryPerMonth);
    writeReal(ini, QStringLiteral("SalaryHoursPerWeek"), meeting.SalaryHoursPerWeek);
    writeReal(ini, QStringLiteral("SalaryWeeksPerYear"), meeting.SalaryWeeksPerYear);
    writeReal(ini, QStringLiteral("SalaryOnCosts"), meeting.SalaryOnCosts);
}
