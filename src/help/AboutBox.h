#pragma once

#include <QDialog>

class TForm1;

// The About box: product name, version and web address.
class TAboutForm : public QDialog
{
    Q_OBJECT
public:
    explicit TAboutForm(TForm1& form1, QWidget* parent = nullptr);

private:
    TForm1& Form1;
};
