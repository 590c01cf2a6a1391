/*
 * Defines the help viewer as a separate top-level window owned by its owner.
 */
#include "help/HelpViewer.h"

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {}
