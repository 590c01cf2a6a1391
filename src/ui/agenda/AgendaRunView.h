#pragma once

class AgendaRunModel;
class QTableView;

// The agenda meter's table set up over the run: no headings, navy grid lines, a
// row selected at a time and drawn tinted and framed in the highlight colour, a
// vertical scroll bar of ScrollBarWidth pixels where the rows do not fit, and
// never the keyboard focus (any key closes the meter). Row heights, column
// widths and the font are the meter's.
namespace AgendaRunView
{
constexpr int ScrollBarWidth = 17;
void setUp(QTableView& view, AgendaRunModel& model);
} // namespace AgendaRunView
