#pragma once

#include <QDialog>
#include <QLocale>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TForm1;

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

    explicit SalaryDialog(TForm1& form1);

    QLineEdit* EditSalary = nullptr;
    QComboBox* CBPeriod = nullptr; // per year, per month
    QLineEdit* EditHours = nullptr;
    QLineEdit* EditWeeks = nullptr;
    QLineEdit* EditOnCosts = nullptr;
    QLabel* LabelResult = nullptr;
    QLabel* LabelError = nullptr;
    QPushButton* BtnApply = nullptr;
    QPushButton* BtnCancel = nullptr;

    Inputs inputs() const;
    void BtnApplyClick();

private:
    void updateResult();
    int decimals() const;

    TForm1& Form1;
    // The figure as shown: rounded to the decimals the program displays.
    double m_shown = 0;
};
