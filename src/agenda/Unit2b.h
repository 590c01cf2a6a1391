#pragma once

#include <QWidget>

class TForm1;

// The agenda meter window (being built).
class TDispFormB : public QWidget
{
    Q_OBJECT
public:
    explicit TDispFormB(TForm1& form1);

private:
    TForm1& Form1;
};
