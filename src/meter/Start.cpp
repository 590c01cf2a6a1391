// Start: begins or continues a meeting. (Being built.)
#include "app/Unit1.h"

void TForm1::BtnStartClick() {}
void TForm1::startSimpleMeter() {}
