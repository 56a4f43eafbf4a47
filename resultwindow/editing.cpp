// The edit operations on the current document, and "Copy to a New File".
#include "textedit.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTextEdit>

void showMsg(QString text)
{
    QMessageBox box(QMessageBox::Information, "Information!", text, QMessageBox::NoButton,
                    nullptr);
    QPushButton* ok = box.addButton("OK", QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.exec();
}

void TextEdit::editUndo()
{
    if (QTextEdit* e = currentEditor())
        e->undo();
}

void TextEdit::editRedo()
{
    if (QTextEdit* e = currentEditor())
        e->redo();
}

void TextEdit::editCut()
{
    if (QTextEdit* e = currentEditor())
        e->cut();
}

void TextEdit::editCopy()
{
    if (QTextEdit* e = currentEditor())
        e->copy();
}

void TextEdit::editPaste()
{
    if (QTextEdit* e = currentEditor())
        e->paste();
}

void TextEdit::editSelectAll()
{
    if (QTextEdit* e = currentEditor())
        e->selectAll();
}

// Copies the selection into a new, unnamed document and tells the user how to
// name it; the paste follows once the box is closed.
void TextEdit::editCopyF()
{
    QTextEdit* source = currentEditor();
    if (!source)
        return;
    source->copy();
    QTextEdit* copy = newDocument();
    copy->setFocus();
    showMsg("The default name for the new file is noname. \n"
            "Please save it to the name you want before closing the window.");
    copy->paste();
}
