// The agenda branch of Start. (Being built.)
#include "app/Unit1.h"

bool TForm1::startAgendaMeter() { return false; }
