// The run started by "OK": one whole job from the form to both output files.
#include "mainwidget.h"

void mainWidget::show_outputWindow_slot()
{
    if (readDataFromInterface(&jobData) != 0)
        return;
}
