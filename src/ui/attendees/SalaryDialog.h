#pragma once

#include "settings/Settings.h"

#include <QDialog>
#include <QLocale>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Meeting;
struct AppEnv;

// Options > Hourly Cost from Salary: works out an hourly cost from a yearly or
// monthly salary, the working hours per week, the working weeks per year and
// the on-costs, shows it as it is typed, and Apply puts it into the current
// attendee's hourly cost. Bad input shows why beside the figures and keeps
// Apply disabled.
class SalaryDialog : public QDialog
{
    Q_OBJECT
public:
    struct Inputs {
        QString salary;
        bool perMonth = false;
        QString hoursPerWeek;
        QString weeksPerYear;
        QString onCosts;
    };
    struct Result {
        bool ok = false;
        double hourlyCost = 0;
        QString error; // why there is no figure
    };
    // The hourly cost of the inputs, read in the locale's number form.
    static Result compute(const Inputs& inputs, const QLocale& locale = QLocale());

    // Apply works on the meeting's current attendee and keeps the choices.
    SalaryDialog(Meeting& meeting, const AppEnv& env, SalaryChoices& choices, QWidget* parent);

    QLineEdit* salaryEdit = nullptr;
    QComboBox* periodBox = nullptr; // per year, per month
    QLineEdit* hoursEdit = nullptr;
    QLineEdit* weeksEdit = nullptr;
    QLineEdit* onCostsEdit = nullptr;
    QLabel* hourlyCostCaption = nullptr;
    QLabel* hourlyCostLabel = nullptr;
    QLabel* errorLabel = nullptr;
    QPushButton* applyButton = nullptr;
    QPushButton* cancelButton = nullptr;

    Inputs inputs() const;
    void apply();

private:
    void updateResult();
    // The figure, and the words a screen reader says for it where the text
    // itself would not read ("-" when there is no figure).
    void showFigure(const QString& text, const QString& spoken = QString());
    int decimals() const;

    Meeting& m_meeting;
    const AppEnv& m_env;
    SalaryChoices& m_choices;
    // The figure as shown: rounded to the decimals the program displays.
    double m_shown = 0;
};
