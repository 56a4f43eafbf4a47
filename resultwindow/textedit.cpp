#include "textedit.h"

TextEdit::TextEdit(QWidget* parent, const char* name, QString fileList, int fileCount)
    : QMainWindow(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowTitle("Result Window");
    resize(600, 400);
    Q_UNUSED(fileList);
    Q_UNUSED(fileCount);
}
