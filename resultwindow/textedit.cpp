// The result window's construction: its actions, its tab widget and the documents
// it is handed.
#include "textedit.h"

#include <QStringList>
#include <QTabWidget>
#include <QTextEdit>

namespace {

constexpr int kMaxListedFiles = 9;  // the largest count of names a window loads
constexpr int kWidth = 600;
constexpr int kHeight = 400;

}  // namespace

TextEdit::TextEdit(QWidget* parent, const char* name, QString fileList, int fileCount)
    : QMainWindow(parent)
{
    if (name)
        setObjectName(QString::fromLatin1(name));
    // A result window never ends the program; closing the job window does.
    setAttribute(Qt::WA_QuitOnClose, false);

    setupFileActions();
    setupEditActions();
    setupTextActions();

    editorTabs = new QTabWidget(this);
    connect(editorTabs, &QTabWidget::currentChanged, this,
            [this](int) { editorChanged(editorTabs->currentWidget()); });
    setCentralWidget(editorTabs);

    setWindowTitle("Result Window");

    if (fileCount >= 1 && fileCount <= kMaxListedFiles) {
        // Empty fields count, and a field past the last one is empty.
        const QStringList names = fileList.split('\n');
        for (int i = 0; i < fileCount; ++i)
            load(names.value(i));
    }

    resize(kWidth, kHeight);
}

TextEdit::~TextEdit()
{
    // The actions are destroyed before the tab widget and its editors: nothing
    // they report on the way out may reach the controls any more.
    editorTabs->disconnect(this);
    for (QTextEdit* e : editorTabs->findChildren<QTextEdit*>())
        e->disconnect(this);
}
