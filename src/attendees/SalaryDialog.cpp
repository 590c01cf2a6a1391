#include "attendees/SalaryDialog.h"

#include "meeting/Meeting.h"
#include "platform/AppEnv.h"
#include "platform/NumberFormat.h"
#include "records/RecordTable.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace
{

// Beyond these no salary is meant; they also keep every sum finite.
constexpr double kMaxSalary = 1e12;
constexpr double kMaxOnCosts = 1000;

enum class Check { Ok, Empty, NotNumber, TooSmall, TooLarge };

Check readNumber(const QString& text, double low, bool lowIncluded, double high,
                 const QLocale& locale, double* value)
{
    if (text.trimmed().isEmpty())
        return Check::Empty;
    if (!NumberFormat::textToFloat(text, value, locale) || !std::isfinite(*value))
        return Check::NotNumber;
    if (lowIncluded ? *value < low : *value <= low)
        return Check::TooSmall;
    if (*value > high)
        return Check::TooLarge;
    return Check::Ok;
}

} // namespace

SalaryDialog::Result SalaryDialog::compute(const Inputs& in, const QLocale& locale)
{
    Result r;
    double salary = 0, hours = 0, weeks = 0, onCosts = 0;
    // Each field's range, and what it says when empty, not a number, too small
    // and too large.
    struct Field {
        const QString& text;
        double low;
        bool lowIncluded;
        double high;
        double* value;
        QString messages[4];
    };
    const Field fields[] = {
        {in.salary,
         0,
         true,
         kMaxSalary,
         &salary,
         {tr("Type the salary."), tr("The salary must be a number."),
          tr("The salary cannot be negative."), tr("The salary is too large.")}},
        {in.hoursPerWeek,
         0,
         false,
         168,
         &hours,
         {tr("The working hours per week must be a number."),
          tr("The working hours per week must be a number."),
          tr("The working hours per week must be more than zero."),
          tr("A week has no more than 168 hours.")}},
        {in.weeksPerYear,
         0,
         false,
         53,
         &weeks,
         {tr("The working weeks per year must be a number."),
          tr("The working weeks per year must be a number."),
          tr("The working weeks per year must be more than zero."),
          tr("A year has no more than 53 weeks.")}},
        {in.onCosts,
         0,
         true,
         kMaxOnCosts,
         &onCosts,
         {tr("The on-costs must be a number of per cent."),
          tr("The on-costs must be a number of per cent."), tr("The on-costs cannot be negative."),
          tr("The on-costs cannot be more than 1000 %.")}},
    };
    for (const Field& f : fields) {
        const Check check = readNumber(f.text, f.low, f.lowIncluded, f.high, locale, f.value);
        if (check != Check::Ok) {
            r.error = f.messages[int(check) - 1];
            return r;
        }
    }
    const double yearly = in.perMonth ? salary * 12 : salary;
    const double hourly = yearly * (1 + onCosts / 100) / (hours * weeks);
    if (!std::isfinite(hourly) || hourly > 1e13) {
        r.error = tr("The hourly cost would be too large.");
        return r;
    }
    r.ok = true;
    r.hourlyCost = hourly;
    return r;
}

SalaryDialog::SalaryDialog(Meeting& meeting, const AppEnv& env, SalaryChoices& choices,
                           QWidget* parent)
    : QDialog(parent), m_meeting(meeting), m_env(env), m_choices(choices)
{
    setWindowTitle(tr("Hourly Cost from Salary"));
    const QLocale locale;
    auto number = [&locale](double v) { return NumberFormat::formatGeneral(v, locale); };

    EditSalary = new QLineEdit(this);
    CBPeriod = new QComboBox(this);
    CBPeriod->addItem(tr("per year"));
    CBPeriod->addItem(tr("per month"));
    CBPeriod->setCurrentIndex(m_choices.perMonth ? 1 : 0);
    EditHours = new QLineEdit(number(m_choices.hoursPerWeek), this);
    EditWeeks = new QLineEdit(number(m_choices.weeksPerYear), this);
    EditOnCosts = new QLineEdit(number(m_choices.onCosts), this);
    LabelResult = new QLabel(this);
    LabelResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = LabelResult->font();
    bold.setBold(true);
    LabelResult->setFont(bold);
    LabelError = new QLabel(this);
    LabelError->setWordWrap(true);
    BtnApply = new QPushButton(tr("Apply"), this);
    BtnApply->setDefault(true);
    BtnCancel = new QPushButton(tr("Cancel"), this);

    auto* salaryRow = new QHBoxLayout;
    salaryRow->addWidget(EditSalary, 1);
    salaryRow->addWidget(CBPeriod);
    auto* form = new QFormLayout;
    auto addRow = [form, this](const QString& text, QWidget* field, QLayout* row = nullptr) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        field->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, field);
    };
    addRow(tr("&Salary:"), EditSalary, salaryRow);
    CBPeriod->setAccessibleName(tr("Salary period"));
    addRow(tr("Working &hours per week:"), EditHours);
    addRow(tr("Working &weeks per year:"), EditWeeks);
    addRow(tr("&On-costs (%):"), EditOnCosts);
    auto* resultCaption = new QLabel(tr("Hourly cost:"), this);
    form->addRow(resultCaption, LabelResult);
    LabelResult->setAccessibleName(tr("Hourly cost"));

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(BtnApply);
    buttons->addWidget(BtnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(LabelError);
    layout->addLayout(buttons);

    for (QLineEdit* e : {EditSalary, EditHours, EditWeeks, EditOnCosts})
        connect(e, &QLineEdit::textChanged, this, &SalaryDialog::updateResult);
    connect(CBPeriod, &QComboBox::currentIndexChanged, this, &SalaryDialog::updateResult);
    connect(BtnApply, &QPushButton::clicked, this, &SalaryDialog::BtnApplyClick);
    connect(BtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    updateResult();
}

SalaryDialog::Inputs SalaryDialog::inputs() const
{
    Inputs in;
    in.salary = EditSalary->text();
    in.perMonth = CBPeriod->currentIndex() == 1;
    in.hoursPerWeek = EditHours->text();
    in.weeksPerYear = EditWeeks->text();
    in.onCosts = EditOnCosts->text();
    return in;
}

int SalaryDialog::decimals() const
{
    return m_meeting.costFormat().shown() ? m_meeting.decimals() : 2;
}

void SalaryDialog::updateResult()
{
    const Result r = compute(inputs());
    BtnApply->setEnabled(r.ok);
    if (!r.ok) {
        LabelResult->setText(QStringLiteral("-"));
        // An empty salary is where every use begins: no reproach for it.
        LabelError->setText(EditSalary->text().trimmed().isEmpty() ? QString() : r.error);
        m_shown = 0;
        return;
    }
    LabelError->clear();
    // What the attendee gets is what the dialog shows.
    const QString pattern = CostFormat::pattern(decimals());
    const QString shown = NumberFormat::formatFloat(pattern, r.hourlyCost);
    LabelResult->setText(shown + QLatin1Char(' ') + m_meeting.currency());
    const QLocale locale;
    QString plain = shown;
    plain.remove(locale.groupSeparator());
    double value = r.hourlyCost;
    NumberFormat::textToFloat(plain, &value, locale);
    m_shown = value;
}

void SalaryDialog::BtnApplyClick()
{
    const Result r = compute(inputs());
    if (!r.ok)
        return;
    const bool applied = m_env.run([this] {
        RecordTable& t = m_meeting.attendees();
        // A new attendee stays new: the user may still be typing the name. A
        // shown attendee's change is saved at once.
        if (!t.editing()) {
            if (t.isEmpty())
                t.append();
            else
                t.edit();
        }
        t.setValue(QStringLiteral("Rate"), m_shown);
        if (t.state() == RecordTable::State::Edit)
            t.post();
    });
    if (!applied)
        return;
    const Inputs in = inputs();
    m_choices.perMonth = in.perMonth;
    double v = 0;
    if (NumberFormat::textToFloat(in.hoursPerWeek, &v))
        m_choices.hoursPerWeek = v;
    if (NumberFormat::textToFloat(in.weeksPerYear, &v))
        m_choices.weeksPerYear = v;
    if (NumberFormat::textToFloat(in.onCosts, &v))
        m_choices.onCosts = v;
    accept();
}
