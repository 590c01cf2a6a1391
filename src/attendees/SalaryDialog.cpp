/*
 * Works out an hourly cost from a salary form and writes it into the meeting's current attendee
 * record. Each edit re-runs the static compute(), which checks the four text fields in order and
 * returns either a figure or the first field's error message. updateResult() shows that figure,
 * keeps Apply enabled only while it exists, and stores the rounded value in m_shown. apply()
 * computes again before it writes m_shown into the Rate field. Only after the write succeeds are
 * the period, hours, weeks and on-costs copied into the shared SalaryChoices, so they prefill the
 * next dialog.
 */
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

// The checks run in a fixed order, and the first failure is returned: blank text, then unparsable
// or non-finite text, then the low bound, then the high bound. lowIncluded decides whether the
// bound value itself passes. With low 0, "0" is Ok when lowIncluded is true and TooSmall when it
// is false.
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

// Fields are checked in the order salary, hours, weeks, on-costs, and only the first error is
// reported. Because hours and weeks must be above zero, the division below never divides by zero.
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
        // The messages are indexed by Check minus one, so they must stay in the order Empty,
        // NotNumber, TooSmall, TooLarge.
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
            // Ok is 0 and is never used as an index here. NotNumber (2) picks messages[1], and
            // TooLarge (4) picks messages[3].
            r.error = f.messages[int(check) - 1];
            return r;
        }
    }
    const double yearly = in.perMonth ? salary * 12 : salary;
    // For example, 5000 per month becomes 60000 a year. With 30 % on-costs that is 78000, and over
    // 40 hours times 46 weeks (1840 hours) it gives about 42.39.
    const double hourly = yearly * (1 + onCosts / 100) / (hours * weeks);
    // Tiny but positive hours or weeks can still push the quotient to infinity or to a huge value.
    // Such results are refused here rather than shown.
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

    salaryEdit = new QLineEdit(this);
    // Hidden hourly costs hide the salary they come from as well.
    if (meeting.costsHidden())
        salaryEdit->setEchoMode(QLineEdit::Password);
    periodBox = new QComboBox(this);
    periodBox->addItem(tr("per year"));
    periodBox->addItem(tr("per month"));
    // Index 1 means per month. inputs() reads the combo box back with the same rule.
    periodBox->setCurrentIndex(m_choices.perMonth ? 1 : 0);
    hoursEdit = new QLineEdit(number(m_choices.hoursPerWeek), this);
    weeksEdit = new QLineEdit(number(m_choices.weeksPerYear), this);
    onCostsEdit = new QLineEdit(number(m_choices.onCosts), this);
    hourlyCostLabel = new QLabel(this);
    hourlyCostLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont bold = hourlyCostLabel->font();
    bold.setBold(true);
    hourlyCostLabel->setFont(bold);
    errorLabel = new QLabel(this);
    errorLabel->setWordWrap(true);
    applyButton = new QPushButton(tr("Apply"), this);
    applyButton->setDefault(true);
    cancelButton = new QPushButton(tr("Cancel"), this);

    auto* salaryRow = new QHBoxLayout;
    salaryRow->addWidget(salaryEdit, 1);
    salaryRow->addWidget(periodBox);
    auto* form = new QFormLayout;
    // The accessible name is the caption without its shortcut mark and colon, so "&Salary:"
    // becomes "Salary". When a row layout is given, the label is placed beside the whole row,
    // while its buddy stays the field.
    auto addRow = [form, this](const QString& text, QWidget* field, QLayout* row = nullptr) {
        auto* label = new QLabel(text, this);
        label->setBuddy(field);
        field->setAccessibleName(QString(text).remove(QLatin1Char('&')).remove(QLatin1Char(':')));
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, field);
    };
    addRow(tr("&Salary:"), salaryEdit, salaryRow);
    periodBox->setAccessibleName(tr("Salary period"));
    addRow(tr("Working &hours per week:"), hoursEdit);
    addRow(tr("Working &weeks per year:"), weeksEdit);
    addRow(tr("&On-costs (%):"), onCostsEdit);
    // The figure reads as itself, named by its caption, and a screen reader
    // hears each new figure as the main window's totals are heard.
    hourlyCostCaption = new QLabel(tr("Hourly cost:"), this);
    hourlyCostCaption->setBuddy(hourlyCostLabel);
    form->addRow(hourlyCostCaption, hourlyCostLabel);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(applyButton);
    buttons->addWidget(cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(errorLabel);
    layout->addLayout(buttons);

    for (QLineEdit* e : {salaryEdit, hoursEdit, weeksEdit, onCostsEdit})
        connect(e, &QLineEdit::textChanged, this, &SalaryDialog::updateResult);
    connect(periodBox, &QComboBox::currentIndexChanged, this, &SalaryDialog::updateResult);
    connect(applyButton, &QPushButton::clicked, this, &SalaryDialog::apply);
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // Runs once so the first view matches the prefilled fields. With the salary still empty, Apply
    // starts disabled and no error is shown.
    updateResult();
}

SalaryDialog::Inputs SalaryDialog::inputs() const
{
    Inputs in;
    in.salary = salaryEdit->text();
    in.perMonth = periodBox->currentIndex() == 1;
    in.hoursPerWeek = hoursEdit->text();
    in.weeksPerYear = weeksEdit->text();
    in.onCosts = onCostsEdit->text();
    return in;
}

int SalaryDialog::decimals() const
{
    // Uses the meeting's own decimal count only while its cost format is shown. Otherwise the
    // figure uses two decimals.
    return m_meeting.costFormat().shown() ? m_meeting.decimals() : 2;
}

void SalaryDialog::updateResult()
{
    const Result r = compute(inputs());
    applyButton->setEnabled(r.ok);
    if (!r.ok) {
        showFigure(QStringLiteral("-"), tr("no figure"));
        // An empty salary is where every use begins: no reproach for it.
        errorLabel->setText(salaryEdit->text().trimmed().isEmpty() ? QString() : r.error);
        // A zero here never reaches a record, because apply() returns before writing when
        // compute() fails.
        m_shown = 0;
        return;
    }
    errorLabel->clear();
    // What the attendee gets is what the dialog shows.
    const QString pattern = CostFormat::pattern(decimals());
    // The figure is rounded by the same pattern the program uses for costs. m_shown is read back
    // from this text below, so Apply stores exactly the digits the user could see.
    const QString shown = NumberFormat::formatFloat(pattern, r.hourlyCost);
    // On a shared screen the figure stays hidden; Apply still gives it.
    if (m_meeting.costsHidden())
        showFigure(tr("hidden"));
    else
        showFigure(shown + QLatin1Char(' ') + m_meeting.currency());
    const QLocale locale;
    QString plain = shown;
    // Group separators are removed before parsing, so a shown "1,234.50" is read back as 1234.5.
    // value starts as the unrounded cost.
    plain.remove(locale.groupSeparator());
    double value = r.hourlyCost;
    NumberFormat::textToFloat(plain, &value, locale);
    m_shown = value;
}

void SalaryDialog::showFigure(const QString& text, const QString& spoken)
{
    // The label tells a screen reader of a new text while no name of its own
    // covers it, and of a new name of its own. The order says only the words
    // meant: the spoken words before the text, the text before they go.
    if (spoken.isEmpty()) {
        hourlyCostLabel->setText(text);
        hourlyCostLabel->setAccessibleName(QString());
    } else {
        hourlyCostLabel->setAccessibleName(spoken);
        hourlyCostLabel->setText(text);
    }
}

// Computes again rather than trusting the button state, and does nothing when the inputs fail.
void SalaryDialog::apply()
{
    const Result r = compute(inputs());
    if (!r.ok)
        return;
    // The record is changed inside m_env.run. When that reports failure, the choices are left
    // unchanged and the dialog stays open.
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
        // Only an edited record is submitted. An inserted one is left open, as the comment above
        // says.
        if (t.state() == RecordTable::State::Edit)
            t.submit();
    });
    if (!applied)
        return;
    // Only values that parse are kept in the choices. The salary itself is never kept.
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
