// Printing the current document: plain lines in the document's own font, through
// the print dialog, with an optional page range.
#include "textedit.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

namespace {

constexpr int kMargin = 10;  // printer units, left and top, and the bottom limit

}  // namespace

// One line is drawn per paragraph, so a document whose editor wraps prints each
// paragraph unwrapped on a line of its own. Pages before the chosen range are laid
// out without being drawn; printing stops at the first page break after it.
void TextEdit::filePrint()
{
    QTextEdit* e = currentEditor();
    if (!e)
        return;
    QPrinter printer(QPrinter::ScreenResolution);
    QPrintDialog dialog(&printer, this);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange);
    if (dialog.exec() != QDialog::Accepted)
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(e->font());
    const int lineSpacing = painter.fontMetrics().lineSpacing();
    const int width = printer.width();
    const int height = printer.height();
    const bool inRange = printer.printRange() == QPrinter::PageRange;
    const int first = printer.fromPage();
    const int last = printer.toPage();
    auto drawn = [&](int page) { return !inRange || (page >= first && page <= last); };

    int y = 0;
    int page = 1;
    const QTextDocument* document = e->document();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (kMargin + y > height - kMargin) {  // the next line would start below the margin
            if (inRange && last <= page)
                break;
            ++page;
            if (!(inRange && page <= first))
                printer.newPage();
            y = 0;
        }
        if (drawn(page))
            painter.drawText(QRect(kMargin, kMargin + y, width, lineSpacing),
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs | Qt::TextDontClip,
                             block.text());
        y += lineSpacing;
    }
    painter.end();
}
