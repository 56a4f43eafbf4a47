// The result window's documents: loading, new documents, saving, closing, and
// the question that keeps unsaved edits from being lost.
#include "textedit.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QTabWidget>
#include <QTextEdit>
#include <QTextStream>

namespace {

constexpr int kDocumentPointSize = 9;

// The documents' font: Monaco, or a fixed-width font where it is not installed,
// so that the columns of a report stay aligned.
QFont documentFont()
{
    QFont font("Monaco", kDocumentPointSize);
    font.setStyleHint(QFont::Monospace);
    return font;
}

}  // namespace

QString toDocumentLineEnds(const QString& raw)
{
    QString text;
    text.reserve(raw.size());
    for (qsizetype i = 0; i < raw.size(); ++i) {
        const QChar c = raw.at(i);
        if (c != '\r') {
            text += c;
            continue;
        }
        const QChar next = i + 1 < raw.size() ? raw.at(i + 1) : QChar();
        if (next == '\n') {  // CR LF
            text += '\n';
            ++i;
        } else if (next == '\r' && i + 2 < raw.size() && raw.at(i + 2) == '\n') {
            text += '\r';  // CR CR LF: the first CR goes, the line ends CR LF
            ++i;
        } else {  // a lone CR, also one that another CR without LF follows
            text += '\n';
        }
    }
    return text;
}

QTextEdit* TextEdit::currentEditor() const
{
    return qobject_cast<QTextEdit*>(editorTabs->currentWidget());
}

void TextEdit::doConnections(QTextEdit* e)
{
    // The editor reports its current character format (font and colour) and, as
    // the cursor moves, the alignment of the paragraph it is in. The controls
    // follow the current editor only: an editor being loaded before its tab is
    // current, or one in a tab behind it, changes neither them nor, through
    // them, the current document.
    connect(e, &QTextEdit::currentCharFormatChanged, this,
            [this, e](const QTextCharFormat& format) {
                if (e != currentEditor())
                    return;
                fontChanged(format.font());
                colorChanged(format.foreground().color());
            });
    connect(e, &QTextEdit::cursorPositionChanged, this, [this, e] {
        if (e == currentEditor())
            alignmentChanged(int(e->alignment()));
    });
}

void TextEdit::load(const QString& f)
{
    if (!QFileInfo::exists(f))
        return;
    auto* e = new QTextEdit(editorTabs);
    e->setAcceptRichText(false);
    e->setLineWrapMode(QTextEdit::NoWrap);
    doConnections(e);
    editorTabs->addTab(e, QFileInfo(f).fileName());

    QFile file(f);
    if (!file.open(QIODevice::ReadOnly))
        return;
    QTextStream stream(&file);
    stream.setEncoding(QStringConverter::System);
    e->setPlainText(toDocumentLineEnds(stream.readAll()));
    e->document()->setModified(false);
    e->setFont(documentFont());
    e->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    editorTabs->setCurrentWidget(e);
    e->viewport()->setFocus();
    fileNames.insert(e, f);
}

// A new, empty and unnamed document, made current.
QTextEdit* TextEdit::newDocument()
{
    auto* e = new QTextEdit(editorTabs);
    e->setFont(documentFont());
    e->setAcceptRichText(false);
    doConnections(e);
    editorTabs->addTab(e, tr("noname"));
    editorTabs->setCurrentWidget(e);
    e->viewport()->setFocus();
    return e;
}

void TextEdit::fileNew()
{
    newDocument();
}

// The library's own open or save dialog for one file; empty when cancelled.
QString TextEdit::askFileName(bool forSaving)
{
    QFileDialog dialog(this, QString(), QString(), tr("Text-Files (*.txt);;All Files (*)"));
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void TextEdit::fileOpen()
{
    const QString name = askFileName(false);
    if (!name.isEmpty())
        load(name);
}

// Writes the document to the named file. A failure is shown; the document then
// keeps its edits and stays modified.
bool TextEdit::writeDocument(QTextEdit* e, const QString& name)
{
    QFile file(name);
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    if (written) {
        QTextStream stream(&file);
        stream.setEncoding(QStringConverter::System);
        stream << e->toPlainText();
        stream.flush();
        written = stream.status() == QTextStream::Ok && file.error() == QFileDevice::NoError;
        file.close();
        written = written && file.error() == QFileDevice::NoError;
    }
    if (!written) {
        QMessageBox box(QMessageBox::Warning, tr("Save Failed"),
                        tr("Can not save the file - ") + name, QMessageBox::Ok, this);
        box.exec();
        return false;
    }
    e->document()->setModified(false);
    return true;
}

bool TextEdit::saveDocument(QTextEdit* e)
{
    const auto entry = fileNames.constFind(e);
    if (entry == fileNames.constEnd())
        return saveDocumentAs(e);
    return writeDocument(e, entry.value());
}

// The chosen name is recorded and shown on the tab whether or not the write
// succeeds.
bool TextEdit::saveDocumentAs(QTextEdit* e)
{
    const QString name = askFileName(true);
    if (name.isEmpty())
        return false;
    fileNames.insert(e, name);
    const bool saved = writeDocument(e, name);
    editorTabs->setTabText(editorTabs->indexOf(e), QFileInfo(name).fileName());
    return saved;
}

void TextEdit::fileSave()
{
    if (QTextEdit* e = currentEditor())
        saveDocument(e);
}

void TextEdit::fileSaveAs()
{
    if (QTextEdit* e = currentEditor())
        saveDocumentAs(e);
}

// For a document with unsaved edits: shows it and asks whether to save it,
// discard the edits or cancel. Returns true when the document may go.
bool TextEdit::keepEdits(QTextEdit* e)
{
    if (!e->document()->isModified())
        return true;
    editorTabs->setCurrentWidget(e);
    const QString name = fileNames.value(e, editorTabs->tabText(editorTabs->indexOf(e)));
    QMessageBox box(QMessageBox::Warning, tr("Unsaved Edits"),
                    tr("The document \"%1\" has edits that are not saved.\n"
                       "Do you want to save them?")
                        .arg(name),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return saveDocument(e);
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool TextEdit::confirmClose()
{
    for (int i = 0; i < editorTabs->count(); ++i) {
        auto* e = qobject_cast<QTextEdit*>(editorTabs->widget(i));
        if (e && !keepEdits(e))
            return false;
    }
    return true;
}

void TextEdit::closeEvent(QCloseEvent* event)
{
    if (confirmClose())
        event->accept();
    else
        event->ignore();
}

void TextEdit::fileClose()
{
    QTextEdit* e = currentEditor();
    if (e) {
        if (!keepEdits(e))
            return;
        fileNames.remove(e);
        e->disconnect(this);  // nothing it reports while going reaches the controls
        delete e;
    }
    if (QTextEdit* next = currentEditor())
        next->viewport()->setFocus();
}

void TextEdit::fileExit()
{
    QCoreApplication::quit();
}
