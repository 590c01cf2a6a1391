// The hourly cost from a salary: the figures and the errors of the dialog,
// and Apply into the attendee grid's current row.
#include "support/TestSupport.h"

#include "attendees/SalaryDialog.h"
#include "records/RecordGrid.h"
#include "records/RecordTable.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace
{

// Triggers the salary action, then takes the first SalaryDialog found among the window's children.
// Q_ASSERT checks for it only in debug builds; callers rely on the dialog being a child of w.
SalaryDialog& openDialog(MainWindow& w)
{
    Find::action(w, "salaryAction")->trigger();
    auto* d = w.findChild<SalaryDialog*>();
    Q_ASSERT(d);
    return *d;
}

// Selecting all first makes the typed text replace what the edit holds, such as the default 40
// hours. An empty string would make keyClicks send nothing and leave the old text in place, so
// Delete is used to clear the selection instead.
void type(QLineEdit* edit, const QString& text)
{
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
}

// Reads the Rate field of the given row as the table lists it, whatever row is current.
QVariant rateOf(RecordTable& t, int row)
{
    return t.valueAt(row, t.fieldIndex(QStringLiteral("Rate")));
}

} // namespace

// Most slots build their own AppFixture and window. figures() instead calls the static compute
// directly, with no window at all.
class TestSalary : public QObject
{
    Q_OBJECT

private slots:
    // Set once for the whole run. The slots that switch to German set en_US again at their end.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void figures_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("salary");
        QTest::addColumn<bool>("perMonth");
        QTest::addColumn<QString>("hours");
        QTest::addColumn<QString>("weeks");
        QTest::addColumn<QString>("onCosts");
        // A negative figure marks a row that must fail; error then holds the exact message. Rows
        // that succeed expect an empty error.
        QTest::addColumn<double>("hourly"); // < 0: an error
        QTest::addColumn<QString>("error");

        // 40 hours × 46 weeks = 1840 working hours a year; 73600 / 1840 = 40 an hour.
        QTest::newRow("yearly") << "en_US"
                                << "73600" << false << "40"
                                << "46"
                                << "0" << 40.0 << "";
        // Per month counts twelve months: 5000 × 12 = 60000 a year, / 1840 ≈ 32.61 an hour.
        QTest::newRow("monthly") << "en_US"
                                 << "5000" << true << "40"
                                 << "46"
                                 << "0" << 5000.0 * 12 / 1840 << "";
        // On-costs are a percentage on top: 40 × 1.25 = 50.
        QTest::newRow("on-costs") << "en_US"
                                  << "73600" << false << "40"
                                  << "46"
                                  << "25" << 50.0 << "";
        // Part time: 20 × 46 = 920 hours, so 36800.5 / 920 ≈ 40.0005, which keeps the decimals.
        QTest::newRow("part time, decimals") << "en_US"
                                             << "36800.5" << false << "20"
                                             << "46"
                                             << "0" << 36800.5 / 920 << "";
        // German input uses the decimal comma in every field: 37.5 × 46 = 1725 hours, and 73600 ×
        // 1.125 = 82800, / 1725 = 48.
        QTest::newRow("decimal comma") << "de_DE"
                                       << "73600,0" << false << "37,5"
                                       << "46"
                                       << "12,5" << 73600 * 1.125 / (37.5 * 46) << "";
        // Spaces before or after a figure are ignored.
        QTest::newRow("blanks around") << "en_US"
                                       << " 73600 " << false << " 40"
                                       << "46 "
                                       << "0" << 40.0 << "";
        QTest::newRow("zero salary") << "en_US"
                                     << "0" << false << "40"
                                     << "46"
                                     << "0" << 0.0 << "";
        // An empty salary gets its own message, unlike an empty hours field, which is reported as
        // not a number.
        QTest::newRow("empty salary") << "en_US"
                                      << "" << false << "40"
                                      << "46"
                                      << "0" << -1.0 << "Type the salary.";
        QTest::newRow("letters") << "en_US"
                                 << "lots" << false << "40"
                                 << "46"
                                 << "0" << -1.0 << "The salary must be a number.";
        // In en_US a grouped "73,600" reads as 73600.
        QTest::newRow("thousands separator") << "en_US"
                                             << "73,600" << false << "40"
                                             << "46"
                                             << "0" << 40.0 << "";
        // In de_DE the point is not taken as a decimal mark, so "73600.5" is refused as not a
        // number.
        QTest::newRow("point in a comma locale") << "de_DE"
                                                 << "73600.5" << false << "40"
                                                 << "46"
                                                 << "0" << -1.0 << "The salary must be a number.";
        QTest::newRow("negative salary") << "en_US"
                                         << "-1" << false << "40"
                                         << "46"
                                         << "0" << -1.0 << "The salary cannot be negative.";
        // 1e300 parses as a number but is refused by size. The nan and inf rows below are refused
        // as not numbers instead.
        QTest::newRow("absurd salary") << "en_US"
                                       << "1e300" << false << "40"
                                       << "46"
                                       << "0" << -1.0 << "The salary is too large.";
        // Zero hours and negative hours share one message.
        QTest::newRow("zero hours")
            << "en_US"
            << "73600" << false << "0"
            << "46"
            << "0" << -1.0 << "The working hours per week must be more than zero.";
        QTest::newRow("negative hours")
            << "en_US"
            << "73600" << false << "-40"
            << "46"
            << "0" << -1.0 << "The working hours per week must be more than zero.";
        QTest::newRow("empty hours")
            << "en_US"
            << "73600" << false << ""
            << "46"
            << "0" << -1.0 << "The working hours per week must be a number.";
        // 168 = 24 × 7, so 169 hours is refused.
        QTest::newRow("more hours than a week")
            << "en_US"
            << "73600" << false << "169"
            << "46"
            << "0" << -1.0 << "A week has no more than 168 hours.";
        // 1e12 a month is 1.2e13 a year; divided by 1e-300 × 46 hours that gives about 2.6e311,
        // beyond the largest double, so the hourly result is refused.
        QTest::newRow("tiny hours") << "en_US"
                                    << "1000000000000" << true << "1e-300"
                                    << "46"
                                    << "0" << -1.0 << "The hourly cost would be too large.";
        QTest::newRow("zero weeks")
            << "en_US"
            << "73600" << false << "40"
            << "0"
            << "0" << -1.0 << "The working weeks per year must be more than zero.";
        QTest::newRow("letters for weeks")
            << "en_US"
            << "73600" << false << "40"
            << "x"
            << "0" << -1.0 << "The working weeks per year must be a number.";
        // 60 weeks is above the limit of 53.
        QTest::newRow("too many weeks") << "en_US"
                                        << "73600" << false << "40"
                                        << "60"
                                        << "0" << -1.0 << "A year has no more than 53 weeks.";
        QTest::newRow("negative on-costs") << "en_US"
                                           << "73600" << false << "40"
                                           << "46"
                                           << "-5" << -1.0 << "The on-costs cannot be negative.";
        // 5000 % is above the 1000 % ceiling.
        QTest::newRow("absurd on-costs")
            << "en_US"
            << "73600" << false << "40"
            << "46"
            << "5000" << -1.0 << "The on-costs cannot be more than 1000 %.";
        // The strings nan and inf are refused like letters, not read as special floating-point
        // values.
        QTest::newRow("not a number") << "en_US"
                                      << "nan" << false << "40"
                                      << "46"
                                      << "0" << -1.0 << "The salary must be a number.";
        QTest::newRow("infinite") << "en_US"
                                  << "inf" << false << "40"
                                  << "46"
                                  << "0" << -1.0 << "The salary must be a number.";
    }
    // ok must be true exactly when the row expects a figure. The tolerance is relative, 1e-9 ×
    // max(1, hourly): for 40 that allows 4e-8. On failure the figure is printed to 17 significant
    // digits. error is compared on every row, so rows that succeed must report an empty message.
    void figures()
    {
        QFETCH(QString, locale);
        QFETCH(QString, salary);
        QFETCH(bool, perMonth);
        QFETCH(QString, hours);
        QFETCH(QString, weeks);
        QFETCH(QString, onCosts);
        QFETCH(double, hourly);
        QFETCH(QString, error);
        // Aggregate initialisation is positional: salary, per month, hours, weeks, on-costs.
        SalaryDialog::Inputs in{salary, perMonth, hours, weeks, onCosts};
        const SalaryDialog::Result r = SalaryDialog::compute(in, QLocale(locale));
        QCOMPARE(r.ok, hourly >= 0);
        if (hourly >= 0)
            QVERIFY2(qAbs(r.hourlyCost - hourly) < 1e-9 * qMax(1.0, hourly),
                     qPrintable(QString::number(r.hourlyCost, 'g', 17)));
        QCOMPARE(r.error, error);
    }

    // What is typed shows at once, in the locale and decimals chosen; bad
    // input says why and keeps Apply disabled.
    void dialogShowsAsTyped()
    {
        // Set before the fixture starts, so the window and the dialog format and read figures with
        // the German decimal comma.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        AppFixture f;
        MainWindow& w = f.start();
        // Three decimals, with the currency box's text placed after the figure and a space.
        w.setDecimals(3);
        Find::widget<QComboBox>(w, "attendeesPage/currencyBox")->setEditText(QStringLiteral("€"));
        SalaryDialog& d = openDialog(w);
        QVERIFY(!d.applyButton->isEnabled());
        QVERIFY(d.errorLabel->text().isEmpty()); // nothing typed yet: no reproach
        QCOMPARE(d.hoursEdit->text(), QStringLiteral("40"));
        QCOMPARE(d.weeksEdit->text(), QStringLiteral("46"));
        QCOMPARE(d.onCostsEdit->text(), QStringLiteral("0"));
        type(d.salaryEdit, QStringLiteral("100000"));
        // 100000 / 1840 = 54.3478…, rounded to three places: 54,348.
        QCOMPARE(d.hourlyCostLabel->text(), QStringLiteral("54,348 €")); // 100000 / 1840
        QVERIFY(d.applyButton->isEnabled());
        // Index 1 is per month: 100000 × 12 / 1840 = 652.1739…, shown as 652,174.
        d.periodBox->setCurrentIndex(1);
        QCOMPARE(d.hourlyCostLabel->text(), QStringLiteral("652,174 €"));
        // An invalid field replaces the figure with "-" and shows the reason, and Apply goes
        // disabled.
        type(d.hoursEdit, QStringLiteral("0"));
        QVERIFY(!d.applyButton->isEnabled());
        QCOMPARE(d.errorLabel->text(),
                 QStringLiteral("The working hours per week must be more than zero."));
        QCOMPARE(d.hourlyCostLabel->text(), QStringLiteral("-"));
        // The comma decimal is valid here, and a valid entry clears the error again.
        type(d.hoursEdit, QStringLiteral("37,5"));
        QVERIFY(d.applyButton->isEnabled());
        QVERIFY(d.errorLabel->text().isEmpty());
        d.reject();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Apply into a row of each state: a stored row and a row being edited
    // post; a row being inserted stays inserting; an empty grid gets a new row.
    void applyIntoRows_data()
    {
        QTest::addColumn<QString>("state");
        QTest::newRow("stored row") << "browse";
        QTest::newRow("row being edited") << "edit";
        QTest::newRow("row being inserted") << "insert";
        QTest::newRow("no attendee yet") << "empty";
    }
    void applyIntoRows()
    {
        QFETCH(QString, state);
        AppFixture f;
        MainWindow& w = f.start();
        RecordTable& t = w.meeting().attendees();
        // The empty case leaves the attendee table with no rows at all.
        if (state != QLatin1String("empty")) {
            addRow(t, {QStringLiteral("Ann"), 10.0, true});
            addRow(t, {QStringLiteral("Bob"), 20.0, true});
        }
        if (state == QLatin1String("edit")) {
            t.first();
            t.edit();
            t.setValue(QStringLiteral("Name"), QStringLiteral("Anne"));
        } else if (state == QLatin1String("insert")) {
            t.append();
            t.setValue(QStringLiteral("Name"), QStringLiteral("Cat"));
        } else if (state == QLatin1String("browse")) {
            t.first();
        }
        // 73600 / 1840 = 40 an hour, plus 10 % on-costs = 44.
        SalaryDialog& d = openDialog(w);
        type(d.salaryEdit, QStringLiteral("73600"));
        type(d.onCostsEdit, QStringLiteral("10"));
        QTest::mouseClick(d.applyButton, Qt::LeftButton);
        // Lets the dialog finish closing; the check accepts it either deleted or merely hidden.
        QApplication::processEvents();
        QVERIFY(w.findChild<SalaryDialog*>() == nullptr ||
                !w.findChild<SalaryDialog*>()->isVisible());
        QVERIFY(f.prompts.errors().isEmpty());

        // A pending insert gets the rate without being posted. Submitting it afterwards gives
        // three rows: Ann, Bob and Cat.
        if (state == QLatin1String("insert")) {
            QCOMPARE(t.state(), RecordTable::State::Insert);
            QCOMPARE(t.value(QStringLiteral("Rate")).toDouble(), 44.0);
            t.submit();
            QCOMPARE(t.rowCount(), 3);
        } else if (state == QLatin1String("empty")) {
            QCOMPARE(t.state(), RecordTable::State::Insert);
            QCOMPARE(t.value(QStringLiteral("Rate")).toDouble(), 44.0);
        } else {
            QCOMPARE(t.state(), RecordTable::State::Browse);
            QCOMPARE(rateOf(t, 0).toDouble(), 44.0);
            QCOMPARE(rateOf(t, 1).toDouble(), 20.0);
            if (state == QLatin1String("edit"))
                QCOMPARE(t.valueAt(0, t.fieldIndex(QStringLiteral("Name"))).toString(),
                         QStringLiteral("Anne"));
        }
    }

    // The figure given is the figure shown, rounded to the decimals.
    void appliesTheShownFigure()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 10.0, true});
        w.meeting().attendees().first();
        // With zero decimals 54.348 shows as 54, and 54 is also what the row gets.
        w.setDecimals(0);
        SalaryDialog& d = openDialog(w);
        type(d.salaryEdit, QStringLiteral("100000"));
        QCOMPARE(d.hourlyCostLabel->text(), QStringLiteral("54 $"));
        QTest::mouseClick(d.applyButton, Qt::LeftButton);
        QCOMPARE(rateOf(w.meeting().attendees(), 0).toDouble(), 54.0);
    }

    // The last choices come back in the next session; the salary itself is
    // not kept.
    void choicesAreKept()
    {
        AppFixture f;
        {
            MainWindow& w = f.start();
            addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 10.0, true});
            SalaryDialog& d = openDialog(w);
            type(d.salaryEdit, QStringLiteral("5000"));
            d.periodBox->setCurrentIndex(1);
            type(d.hoursEdit, QStringLiteral("37.5"));
            type(d.weeksEdit, QStringLiteral("45"));
            type(d.onCostsEdit, QStringLiteral("20"));
            // Apply, then exit, which writes the choices to Corvalo.ini.
            QTest::mouseClick(d.applyButton, Qt::LeftButton);
            f.exit();
        }
        const QString ini = QString::fromUtf8(f.readFile(QStringLiteral("Corvalo.ini")));
        // Hours are stored with a point and lines end in CRLF; per month is stored as 1.
        QVERIFY2(ini.contains(QStringLiteral("SalaryPerMonth=1\r\nSalaryHoursPerWeek=37.5\r\n"
                                             "SalaryWeeksPerYear=45\r\nSalaryOnCosts=20\r\n")),
                 qPrintable(ini));
        QVERIFY(!ini.contains(QStringLiteral("5000")));
        // The next session runs in German, so the stored 37.5 must come back shown as 37,5.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        MainWindow& w = f.start();
        SalaryDialog& d = openDialog(w);
        QCOMPARE(d.periodBox->currentIndex(), 1);
        QCOMPARE(d.hoursEdit->text(), QStringLiteral("37,5"));
        QCOMPARE(d.weeksEdit->text(), QStringLiteral("45"));
        QCOMPARE(d.onCostsEdit->text(), QStringLiteral("20"));
        QVERIFY(d.salaryEdit->text().isEmpty());
        d.reject();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Cancel changes nothing.
    void cancelChangesNothing()
    {
        AppFixture f;
        MainWindow& w = f.start();
        addRow(w.meeting().attendees(), {QStringLiteral("Ann"), 10.0, true});
        SalaryDialog& d = openDialog(w);
        type(d.salaryEdit, QStringLiteral("73600"));
        type(d.hoursEdit, QStringLiteral("20"));
        // Cancel must leave both the row's rate and the stored hours setting untouched, though 20
        // hours was typed.
        QTest::mouseClick(d.cancelButton, Qt::LeftButton);
        QCOMPARE(rateOf(w.meeting().attendees(), 0).toDouble(), 10.0);
        QCOMPARE(f.app->settings().salary.hoursPerWeek, 40.0);
    }
};

QTEST_MAIN(TestSalary)
#include "tst_salary.moc"
