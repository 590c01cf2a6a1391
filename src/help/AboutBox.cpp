#include "help/AboutBox.h"

#include "app/Unit1.h"

TAboutForm::TAboutForm(TForm1& form1, QWidget* parent) : QDialog(parent), Form1(form1)
{
    setWindowTitle(QStringLiteral("About"));
}
