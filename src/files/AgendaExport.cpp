// Agenda export and clipboard copy. (Being built.)
#include "app/Unit1.h"

void TForm1::ExportAgendaTimes1Click() {}
void TForm1::CopyAgendatoClipboard1Click() {}
