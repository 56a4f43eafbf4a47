// "Read From File": the job form filled from a control file.
#include "mainwidget.h"

void mainWidget::readFromFile_slot()
{
}
