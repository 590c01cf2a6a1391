#pragma once

#include <QObject>

class Meeting;
class QLabel;
class QPushButton;
class QWidget;

// Time and Cost with their figures, and Reset under them: the top of the
// right-hand column of both pages of the main window. The figures follow the
// meeting's totals and its display settings.
class TotalsPanel : public QObject
{
    Q_OBJECT
public:
    TotalsPanel(Meeting& meeting, QWidget* page);

    // Reset, which the page asks the window to do.
    QPushButton* resetButton() const { return m_resetButton; }

private:
    void showTotals();

    QLabel* timeCaption = nullptr;
    QLabel* timeValue = nullptr;
    QLabel* costCaption = nullptr;
    QLabel* costValue = nullptr;
    QPushButton* m_resetButton = nullptr;

    Meeting& m_meeting;
};
