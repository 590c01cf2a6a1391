// Help, web links and the About box. (Being built.)
#include "app/Unit1.h"

void TForm1::HelpFile1Click() {}
void TForm1::BtnHelpClick() {}
void TForm1::BtnHelp2Click() {}
void TForm1::GotoWebsite1Click() {}
void TForm1::Image1Click() {}
void TForm1::ellaFriend1Click() {}
void TForm1::About1Click() {}
