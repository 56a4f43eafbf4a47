// The format controls: what they do to the current document, and how they follow
// the current document's font, colour and alignment.
#include "textedit.h"
#include "icons.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>

void TextEdit::textBold()
{
    if (QTextEdit* e = currentEditor())
        e->setFontWeight(boldAction->isChecked() ? QFont::Bold : QFont::Normal);
}

void TextEdit::textUnderline()
{
    if (QTextEdit* e = currentEditor())
        e->setFontUnderline(underlineAction->isChecked());
}

void TextEdit::textItalic()
{
    if (QTextEdit* e = currentEditor())
        e->setFontItalic(italicAction->isChecked());
}

void TextEdit::textFamily(const QString& f)
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    e->setFontFamily(f);
    e->viewport()->setFocus();
}

// A text that is no decimal integer gives the size 0, handed on as it is.
void TextEdit::textSize(const QString& p)
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    e->setFontPointSize(p.toInt());
    e->viewport()->setFocus();
}

// The paragraph styles of styleCombo, by index: "Standard" takes the paragraph
// out of any list, the others make it an item of a list of that style.
void TextEdit::textStyle(int s)
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    static const QTextListFormat::Style listStyles[] = {
        QTextListFormat::ListDisc,       QTextListFormat::ListDisc,
        QTextListFormat::ListCircle,     QTextListFormat::ListSquare,
        QTextListFormat::ListDecimal,    QTextListFormat::ListLowerAlpha,
        QTextListFormat::ListUpperAlpha,
    };
    constexpr int kStyles = int(sizeof listStyles / sizeof listStyles[0]);
    QTextCursor cursor = e->textCursor();
    if (s == 0) {
        if (QTextList* list = cursor.currentList()) {
            list->remove(cursor.block());
            QTextBlockFormat block = cursor.blockFormat();
            block.setIndent(0);
            cursor.setBlockFormat(block);
        }
    } else if (s > 0 && s < kStyles) {
        cursor.createList(listStyles[s]);
    }
    e->viewport()->setFocus();
}

void TextEdit::textColor()
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    const QColor chosen = QColorDialog::getColor(e->textColor(), this);
    if (!chosen.isValid())
        return;
    e->setTextColor(chosen);
    // The icon goes back to black; the editor's next colour report paints it.
    colorAction->setIcon(colorIcon(Qt::black));
}

// QTextEdit::setAlignment is an undoable edit that marks the document modified
// even when it changes nothing. An alignment that the current paragraph has
// already is therefore not applied again: the alignment toggles follow that
// paragraph, so bringing them in line with it never edits the document, also
// when a selection reaches into paragraphs aligned otherwise.
void TextEdit::textAlign(QAction* a)
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    Qt::Alignment alignment;
    if (a == alignLeftAction)
        alignment = Qt::AlignLeft;
    else if (a == alignCenterAction)
        alignment = Qt::AlignHCenter;
    else if (a == alignRightAction)
        alignment = Qt::AlignRight;
    else if (a == alignJustifyAction)
        alignment = Qt::AlignJustify;
    else
        return;
    if ((e->alignment() & Qt::AlignHorizontal_Mask) != alignment)
        e->setAlignment(alignment);
}

void TextEdit::fontChanged(const QFont& f)
{
    familyCombo->setEditText(f.family());
    sizeCombo->setEditText(QString::number(f.pointSize()));
    boldAction->setChecked(f.weight() > QFont::Normal);
    italicAction->setChecked(f.italic());
    underlineAction->setChecked(f.underline());
}

void TextEdit::colorChanged(const QColor& c)
{
    colorAction->setIcon(colorIcon(c));
}

void TextEdit::alignmentChanged(int a)
{
    QAction* chosen = nullptr;
    if (a == 0 || (a & Qt::AlignLeft))
        chosen = alignLeftAction;
    else if (a & Qt::AlignHCenter)
        chosen = alignCenterAction;
    else if (a & Qt::AlignRight)
        chosen = alignRightAction;
    else if (a & Qt::AlignJustify)
        chosen = alignJustifyAction;
    if (!chosen || chosen->isChecked())
        return;
    // A new selection in the exclusive group switches the others off, and the
    // group reports it as it reports a selection made by the user: textAlign
    // applies that alignment once more, which changes nothing in a paragraph
    // that has it already.
    chosen->setChecked(true);
}

void TextEdit::editorChanged(QWidget*)
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    fontChanged(e->font());
    colorChanged(e->textColor());
    alignmentChanged(int(e->alignment()));
}
