// The meeting file set. (Being built.)
#include "app/Unit1.h"

void TForm1::SaveMeeting() {}
void TForm1::LoadMeeting(const QString&) {}
void TForm1::New1Click() {}
void TForm1::Open1Click() {}
void TForm1::Save1Click() {}
void TForm1::SaveAs1Click() {}
void TForm1::ShowFileName1Click() {}
void TForm1::FormCloseQuery() {}
