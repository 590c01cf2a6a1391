#include "agenda/Unit2b.h"

#include "app/Unit1.h"

TDispFormB::TDispFormB(TForm1& form1) : QWidget(nullptr, Qt::Window), Form1(form1) {}
