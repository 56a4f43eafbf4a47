// The result window: a small tabbed text editor for the output files of a run.
//
// Each tab holds one plain-text document. The window's construction and its
// actions live in textedit.cpp and actions.cpp, the documents in documents.cpp,
// the edit operations in editing.cpp, the format controls in formatting.cpp and
// printing in printing.cpp.
#pragma once

#include <QMainWindow>
#include <QMap>
#include <QString>

class QAction;
class QActionGroup;
class QCloseEvent;
class QColor;
class QComboBox;
class QFont;
class QTabWidget;
class QTextEdit;

class TextEdit : public QMainWindow {
    Q_OBJECT

public:
    TextEdit(QWidget* parent, const char* name, QString fileList, int fileCount);
    ~TextEdit() override;

    // Asks, for every document of this window that holds unsaved edits, whether
    // to save it, discard the edits or cancel. Returns false when the user
    // cancelled or a save did not succeed; the window may close otherwise.
    bool confirmClose();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupFileActions();
    void setupEditActions();
    void setupTextActions();
    void load(const QString& f);
    QTextEdit* currentEditor() const;
    void doConnections(QTextEdit* e);

    QTextEdit* newDocument();
    QString askFileName(bool forSaving);
    bool saveDocument(QTextEdit* e);
    bool saveDocumentAs(QTextEdit* e);
    bool writeDocument(QTextEdit* e, const QString& name);
    bool keepEdits(QTextEdit* e);

private slots:
    void fileNew();
    void fileOpen();
    void fileSave();
    void fileSaveAs();
    void filePrint();
    void fileClose();
    void fileExit();
    void editUndo();
    void editRedo();
    void editCut();
    void editCopy();
    void editCopyF();
    void editPaste();
    void editSelectAll();
    void textBold();
    void textUnderline();
    void textItalic();
    void textFamily(const QString& f);
    void textSize(const QString& p);
    void textStyle(int s);
    void textColor();
    void textAlign(QAction* a);
    void fontChanged(const QFont& f);
    void colorChanged(const QColor& c);
    void alignmentChanged(int a);
    void editorChanged(QWidget*);

private:
    QAction* boldAction;
    QAction* underlineAction;
    QAction* italicAction;
    QAction* colorAction;
    QAction* alignLeftAction;
    QAction* alignCenterAction;
    QAction* alignRightAction;
    QAction* alignJustifyAction;
    QComboBox* styleCombo;
    QComboBox* familyCombo;
    QComboBox* sizeCombo;
    QTabWidget* editorTabs;
    QMap<QTextEdit*, QString> fileNames;
    QActionGroup* alignGroup;
};

// The message box of "Copy to a New File".
void showMsg(QString text);

// The text of a file as the documents receive it: every CR LF pair and every
// lone CR become one LF, except that a line ending CR CR LF keeps its second CR
// and ends CR LF. Two CRs without an LF after them are two lone CRs: the empty
// line between them stays.
QString toDocumentLineEnds(const QString& raw);
