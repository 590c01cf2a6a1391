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

    QLabel* timeCaption = nullptr;
    QLabel* timeValue = nullptr;
    QLabel* costCaption = nullptr;
    QLabel* costValue = nullptr;
    QPushButton* resetButton = nullptr;

private:
    void showTotals();

    Meeting& m_meeting;
};
