// Closing the job window ends the program, and with it every result window; a
// result window that still holds unsaved edits asks about them first.
#include "mainwidget.h"

#include "textedit.h"

#include <QApplication>
#include <QCloseEvent>

void mainWidget::closeEvent(QCloseEvent* event)
{
    // Result windows already closed by the user have been asked when they closed.
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* results = qobject_cast<TextEdit*>(window);
        if (results && results->isVisible() && !results->confirmClose()) {
            event->ignore();
            return;
        }
    }
    event->accept();
}
