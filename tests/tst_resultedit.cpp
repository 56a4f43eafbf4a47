// Editing and formatting in the result window: the edit actions, "Copy to a New
// File", the format controls acting on the current editor, and the controls
// following the current editor and tab.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextList>
#include <QtTest>

#include "modal.h"
#include "resultwin.h"
#include "testmain.h"

namespace {

QColor iconColor(TextEdit& w)
{
    return actionOf(w, "textColor")->icon().pixmap(16, 16).toImage().pixelColor(8, 8);
}

QStringList checkedAlignments(TextEdit& w)
{
    QStringList on;
    for (const char* name : {"textLeft", "textCenter", "textRight", "textjustify"})
        if (actionOf(w, name)->isChecked())
            on << name;
    return on;
}

// Types a text into an editable combo box's field and confirms it with Return.
void enterInCombo(QComboBox* combo, const QString& text)
{
    combo->lineEdit()->clear();
    QTest::keyClicks(combo->lineEdit(), text);
    QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
}

void moveCursor(QTextEdit* e, int position)
{
    QTextCursor c = e->textCursor();
    c.setPosition(position);
    e->setTextCursor(c);
}

void select(QTextEdit* e, int from, int to)
{
    QTextCursor c = e->textCursor();
    c.setPosition(from);
    c.setPosition(to, QTextCursor::KeepAnchor);
    e->setTextCursor(c);
}

// One document as the scenarios see it: the alignment of each paragraph (L, C,
// R or J), the Undo presses that take it back to its first state, whether Redo
// is available, and its modified flag. The presses are made, so this comes last.
// Presses, not availableUndoSteps: Qt 6.4 counts one step per paragraph of a
// format change that one press undoes, and no redo steps after an Undo.
QString stateOf(QTextEdit* e)
{
    QString aligned;
    for (QTextBlock b = e->document()->begin(); b.isValid(); b = b.next()) {
        switch (b.blockFormat().alignment() & Qt::AlignHorizontal_Mask) {
        case Qt::AlignLeft: aligned += 'L'; break;
        case Qt::AlignHCenter: aligned += 'C'; break;
        case Qt::AlignRight: aligned += 'R'; break;
        case Qt::AlignJustify: aligned += 'J'; break;
        default: aligned += '?';
        }
    }
    QTextDocument* d = e->document();
    const bool redo = d->isRedoAvailable();
    const bool modified = d->isModified();
    int presses = 0;
    for (; d->isUndoAvailable() && presses < 20; ++presses)
        e->undo();
    return QString("%1 undo %2 redo %3 %4")
        .arg(aligned)
        .arg(presses)
        .arg(redo ? "yes" : "no")
        .arg(modified ? "modified" : "unmodified");
}

}  // namespace

class TestResultEdit : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir;
    QString text1, text2;  // two loaded files

private slots:
    void initTestCase();
    void withoutDocument_data();
    void withoutDocument();
    void editOperations();
    void copyToNewFile_data();
    void copyToNewFile();
    void toggles_data();
    void toggles();
    void familyAndSize();
    void paragraphStyles_data();
    void paragraphStyles();
    void color();
    void alignment_data();
    void alignment();
    void alignmentFollowsCursor();
    void tabSwitching();
    void untouchedDocuments_data();
    void untouchedDocuments();
};

void TestResultEdit::initTestCase()
{
    QVERIFY(dir.isValid());
    text1 = dir.filePath("one.txt");
    text2 = dir.filePath("two.txt");
    writeBytes(text1, "hello world\nsecond line\n");
    writeBytes(text2, "other file\n");
}

void TestResultEdit::withoutDocument_data()
{
    QTest::addColumn<QString>("action");
    for (const char* name : {"editUndo", "editRedo", "editCut", "editCopy", "editCopyF",
                             "editPaste", "editSelectAll", "textBold", "textItalic",
                             "textUnderline", "textColor", "textLeft", "textjustify"})
        QTest::newRow(name) << name;
}

void TestResultEdit::withoutDocument()
{
    // No tab: the actions do nothing, and neither a box nor a dialog opens.
    QFETCH(QString, action);
    TextEdit w(nullptr, nullptr, QString(), 0);
    QApplication::clipboard()->setText("kept");
    ModalWatcher watcher;
    actionOf(w, action.toLatin1().constData())->trigger();
    emit comboOf(w, 0)->activated(3);
    emit comboOf(w, 1)->textActivated("Serif");
    emit comboOf(w, 2)->textActivated("20");
    QCOMPARE(tabsOf(w)->count(), 0);
    QVERIFY(watcher.boxes().empty());
    QCOMPARE(watcher.dialogsHandled(), 0);
    QCOMPARE(QApplication::clipboard()->text(), QString("kept"));
}

void TestResultEdit::editOperations()
{
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    const QString all = "hello world\nsecond line\n";
    QApplication::clipboard()->clear();

    actionOf(w, "editSelectAll")->trigger();
    QCOMPARE(e->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n'), all);
    actionOf(w, "editCopy")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), all);
    actionOf(w, "editCut")->trigger();
    QVERIFY(e->toPlainText().isEmpty());
    actionOf(w, "editUndo")->trigger();
    QCOMPARE(e->toPlainText(), all);
    actionOf(w, "editRedo")->trigger();
    QVERIFY(e->toPlainText().isEmpty());
    actionOf(w, "editPaste")->trigger();
    actionOf(w, "editPaste")->trigger();
    QCOMPARE(e->toPlainText(), all + all);
}

void TestResultEdit::copyToNewFile_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("copied");
    QTest::newRow("a selection") << true << "before" << "world";
    QTest::newRow("no selection") << false << "before" << "before";
    QTest::newRow("no selection, empty clipboard") << false << "" << "";
}

void TestResultEdit::copyToNewFile()
{
    QFETCH(bool, selection);
    QFETCH(QString, clipboard);
    QFETCH(QString, copied);
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* source = currentOf(w);
    if (clipboard.isEmpty())
        QApplication::clipboard()->clear();
    else
        QApplication::clipboard()->setText(clipboard);
    if (selection)
        select(source, 6, 11);  // "world"

    QString textWhileAsking = "<not asked>";
    ModalWatcher watcher;
    watcher.setBoxHandler([&](QMessageBox* box) {
        textWhileAsking = currentOf(w)->toPlainText();
        return box->buttons().value(0);
    });
    actionOf(w, "editCopyF")->trigger();

    QCOMPARE(int(watcher.boxes().size()), 1);
    const SeenBox& box = watcher.boxes()[0];
    QCOMPARE(box.caption, QString("Information!"));
    QCOMPARE(box.text, QString("The default name for the new file is noname. \n"
                               "Please save it to the name you want before closing the "
                               "window."));
    QCOMPARE(box.icon, QMessageBox::Information);
    QVERIFY(!box.parent);
    QCOMPARE(box.buttons, QStringList{"OK"});

    QCOMPARE(tabLabels(w), QStringList({"one.txt", "noname"}));
    QTextEdit* copy = currentOf(w);
    QVERIFY(copy != source);
    QVERIFY(textWhileAsking.isEmpty());  // the paste follows the box
    QCOMPARE(copy->toPlainText(), copied);
    QCOMPARE(copy->font().family(), QString("Monaco"));
    QCOMPARE(copy->font().pointSize(), 9);
    QCOMPARE(w.focusWidget(), copy);
    QCOMPARE(source->toPlainText(), QString("hello world\nsecond line\n"));
}

void TestResultEdit::toggles_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("property");
    QTest::newRow("bold") << "textBold" << int(QTextFormat::FontWeight);
    QTest::newRow("italic") << "textItalic" << int(QTextFormat::FontItalic);
    QTest::newRow("underline") << "textUnderline" << int(QTextFormat::TextUnderlineStyle);
}

void TestResultEdit::toggles()
{
    // Each toggle sets its property of the selection from its checked state; the
    // editor's report keeps the toggle in line with the format at the cursor.
    QFETCH(QString, action);
    QFETCH(int, property);
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    QAction* toggle = actionOf(w, action.toLatin1().constData());
    auto isOn = [&](const QTextCharFormat& f) {
        switch (property) {
        case QTextFormat::FontWeight: return f.fontWeight() > QFont::Normal;
        case QTextFormat::FontItalic: return f.fontItalic();
        default: return f.fontUnderline();
        }
    };
    select(e, 0, 5);  // "hello"
    toggle->trigger();
    QVERIFY(toggle->isChecked());
    QVERIFY(isOn(e->currentCharFormat()));
    moveCursor(e, 9);  // into "world", which the toggle did not touch
    QVERIFY(!toggle->isChecked());
    moveCursor(e, 3);  // back into "hello"
    QVERIFY(toggle->isChecked());

    select(e, 0, 5);
    toggle->trigger();
    QVERIFY(!toggle->isChecked());
    QVERIFY(!isOn(e->currentCharFormat()));
}

void TestResultEdit::familyAndSize()
{
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    QComboBox* family = comboOf(w, 1);
    QComboBox* size = comboOf(w, 2);
    actionOf(w, "editSelectAll")->trigger();

    enterInCombo(family, "Serif");
    QCOMPARE(e->currentCharFormat().fontFamilies().toStringList(), QStringList{"Serif"});
    QCOMPARE(family->currentText(), QString("Serif"));
    QCOMPARE(w.focusWidget(), e);

    enterInCombo(size, "14");
    QCOMPARE(e->currentCharFormat().fontPointSize(), 14.0);
    QCOMPARE(w.focusWidget(), e);

    // A size that is no number becomes 0 and is handed on; the editor survives it.
    // (Typed into the box, the box then shows the size the editor kept and, as
    // the library's editable combo box does, activates that item once more.)
    emit size->textActivated("abc");
    QCOMPARE(e->currentCharFormat().fontPointSize(), 0.0);
    e->insertPlainText("typed after");
    QVERIFY(!w.grab().isNull());
    QVERIFY(e->toPlainText().startsWith("typed after"));
}

void TestResultEdit::paragraphStyles_data()
{
    // The current paragraph starts as an item of a decimal list; 0 takes it out.
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("listStyle");  // 0: not in a list
    QTest::newRow("Standard") << 0 << 0;
    QTest::newRow("Bullet List (Disc)") << 1 << int(QTextListFormat::ListDisc);
    QTest::newRow("Bullet List (Circle)") << 2 << int(QTextListFormat::ListCircle);
    QTest::newRow("Bullet List (Square)") << 3 << int(QTextListFormat::ListSquare);
    QTest::newRow("Ordered List (Decimal)") << 4 << int(QTextListFormat::ListDecimal);
    QTest::newRow("Ordered List (Alpha lower)") << 5 << int(QTextListFormat::ListLowerAlpha);
    QTest::newRow("Ordered List (Alpha upper)") << 6 << int(QTextListFormat::ListUpperAlpha);
    QTest::newRow("index past the table") << 7 << int(QTextListFormat::ListDecimal);
    QTest::newRow("negative index") << -1 << int(QTextListFormat::ListDecimal);
}

void TestResultEdit::paragraphStyles()
{
    QFETCH(int, index);
    QFETCH(int, listStyle);
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    QComboBox* style = comboOf(w, 0);
    moveCursor(e, 14);  // in "second line"
    emit style->activated(4);
    QCOMPARE(int(e->textCursor().currentList()->format().style()),
             int(QTextListFormat::ListDecimal));
    w.setFocus();
    emit style->activated(index);
    QTextList* list = e->textCursor().currentList();
    if (listStyle == 0)
        QVERIFY(!list);
    else
        QCOMPARE(int(list->format().style()), listStyle);
    QCOMPARE(e->document()->firstBlock().textList(), nullptr);  // the other paragraph
    QCOMPARE(w.focusWidget(), e);
}

void TestResultEdit::color()
{
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    select(e, 6, 11);  // "world"

    QColor initial;
    QColor pick = Qt::red;
    ModalWatcher watcher([&](QDialog* d) {
        auto* dialog = qobject_cast<QColorDialog*>(d);
        QVERIFY(dialog);
        QCOMPARE(dialog->parentWidget(), &w);
        initial = dialog->currentColor();
        if (pick.isValid()) {
            dialog->setCurrentColor(pick);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    actionOf(w, "textColor")->trigger();
    QCOMPARE(initial, QColor(Qt::black));
    QCOMPARE(e->textColor(), QColor(Qt::red));
    QCOMPARE(iconColor(w), QColor(Qt::black));  // black after a chosen colour

    moveCursor(e, 2);   // "hello": black
    moveCursor(e, 9);   // "world": the editor reports red
    QCOMPARE(iconColor(w), QColor(Qt::red));

    pick = QColor();  // cancelled: nothing changes
    actionOf(w, "textColor")->trigger();
    QCOMPARE(watcher.dialogsHandled(), 2);
    QCOMPARE(initial, QColor(Qt::red));
    QCOMPARE(e->textColor(), QColor(Qt::red));
    QCOMPARE(iconColor(w), QColor(Qt::red));
    moveCursor(e, 2);
    QCOMPARE(e->textColor(), QColor(Qt::black));
}

void TestResultEdit::alignment_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("alignment");
    QTest::newRow("Left") << "textLeft" << int(Qt::AlignLeft);
    QTest::newRow("Center") << "textCenter" << int(Qt::AlignHCenter);
    QTest::newRow("Right") << "textRight" << int(Qt::AlignRight);
    QTest::newRow("Justify") << "textjustify" << int(Qt::AlignJustify);
}

void TestResultEdit::alignment()
{
    QFETCH(QString, action);
    QFETCH(int, alignment);
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    moveCursor(e, 14);
    if (action == "textLeft")
        actionOf(w, "textRight")->trigger();
    actionOf(w, action.toLatin1().constData())->trigger();
    QCOMPARE(int(e->alignment() & Qt::AlignHorizontal_Mask), alignment);
    QCOMPARE(checkedAlignments(w), QStringList{action});
    QCOMPARE(e->document()->firstBlock().blockFormat().alignment(), Qt::AlignLeft);
}

void TestResultEdit::alignmentFollowsCursor()
{
    TextEdit w(nullptr, nullptr, text1, 1);
    QTextEdit* e = currentOf(w);
    moveCursor(e, 14);
    actionOf(w, "textRight")->trigger();
    moveCursor(e, 2);
    QCOMPARE(checkedAlignments(w), QStringList{"textLeft"});
    moveCursor(e, 14);
    QCOMPARE(checkedAlignments(w), QStringList{"textRight"});

    // A report of alignment 0 switches Left on, which applies left alignment.
    QVERIFY(QMetaObject::invokeMethod(&w, "alignmentChanged", Q_ARG(int, 0)));
    QCOMPARE(checkedAlignments(w), QStringList{"textLeft"});
    QCOMPARE(int(e->alignment() & Qt::AlignHorizontal_Mask), int(Qt::AlignLeft));

    // Flags the group knows nothing of switch nothing.
    QVERIFY(QMetaObject::invokeMethod(&w, "alignmentChanged", Q_ARG(int, int(Qt::AlignTop))));
    QCOMPARE(checkedAlignments(w), QStringList{"textLeft"});
}

void TestResultEdit::tabSwitching()
{
    // The first document gets bold, red and centred at its cursor; switching tabs
    // shows each editor's own font (Monaco 9, not bold) and the colour and
    // alignment at its cursor.
    TextEdit w(nullptr, nullptr, text1 + "\n" + text2, 2);
    QTextEdit* first = editorAt(w, 0);
    tabsOf(w)->setCurrentIndex(0);
    moveCursor(first, 14);
    actionOf(w, "textBold")->trigger();
    first->setTextColor(Qt::red);
    actionOf(w, "textCenter")->trigger();
    QVERIFY(actionOf(w, "textBold")->isChecked());
    QCOMPARE(iconColor(w), QColor(Qt::red));
    comboOf(w, 1)->setEditText("Serif");
    const int families = comboOf(w, 1)->count();
    const int sizes = comboOf(w, 2)->count();

    struct Expected {
        int tab;
        QColor color;
        const char* alignment;
    };
    const Expected steps[] = {{1, Qt::black, "textLeft"}, {0, Qt::red, "textCenter"}};
    for (const Expected& step : steps) {
        tabsOf(w)->setCurrentIndex(step.tab);
        QCOMPARE(comboOf(w, 1)->currentText(), QString("Monaco"));
        QCOMPARE(comboOf(w, 2)->currentText(), QString("9"));
        for (const char* toggle : {"textBold", "textItalic", "textUnderline"})
            QVERIFY2(!actionOf(w, toggle)->isChecked(), toggle);
        QCOMPARE(iconColor(w), step.color);
        QCOMPARE(checkedAlignments(w), QStringList{step.alignment});
    }
    // The combo boxes' lists stay as they were.
    QCOMPARE(comboOf(w, 1)->count(), families);
    QCOMPARE(comboOf(w, 2)->count(), sizes);
}

void TestResultEdit::untouchedDocuments_data()
{
    // Two loaded files, "alpha\nbeta\ngamma\n" (paragraphs from 0, 6, 11 and the
    // empty one at 17) in tab 0 and "other\n" in tab 1, which is current. Steps:
    // "tab T"; "cursor P" in the current document; "move T P" in the document of
    // tab T, current or not; "select A B"; "open" (File > Open of "opened\n");
    // any other step triggers the action of that name.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("documents");  // stateOf, tab by tab
    QTest::addColumn<int>("cursor");             // in the current document; -1: not checked
    QTest::addColumn<QString>("controls");       // the alignment on, and "bold" when Bold is
    const QString other = "LL undo 0 redo no unmodified";
    const QString centred = "LCLL undo 1 redo no modified";
    const QString centredSaved = "LCLL undo 1 redo no unmodified";
    const QStringList centre = {"tab 0", "cursor 7", "textCenter"};

    QTest::newRow("click onto another paragraph after a save")
        << centre + QStringList{"fileSave", "cursor 1"} << QStringList{centredSaved, other} << 1
        << "textLeft";
    QTest::newRow("tab switch from a centred paragraph")
        << centre + QStringList{"tab 1", "cursor 3", "tab 0"} << QStringList{centred, other}
        << 7 << "textCenter";
    QTest::newRow("File > New from a centred paragraph")
        << centre + QStringList{"fileNew"}
        << QStringList{centred, other, "L undo 0 redo no unmodified"} << 0 << "textLeft";
    QTest::newRow("Left on a fresh document")
        << QStringList{"textLeft", "cursor 2", "textLeft"}
        << QStringList{"LLLL undo 0 redo no unmodified", other} << 2 << "textLeft";
    QTest::newRow("selecting from a left into a centred paragraph")
        << centre + QStringList{"fileSave", "cursor 1", "select 1 8"}
        << QStringList{centredSaved, other} << 8 << "textCenter";
    QTest::newRow("Right on a selection of a left and a centred paragraph")
        << centre + QStringList{"select 1 8", "textRight"}
        << QStringList{"RRLL undo 2 redo no modified", other} << 8 << "textRight";
    QTest::newRow("File > Open while a centred document is current")
        << centre + QStringList{"fileSave", "open"}
        << QStringList{centredSaved, other, "LL undo 0 redo no unmodified"} << 0 << "textLeft";
    QTest::newRow("reports of a tab that is not current")
        << QStringList{"tab 0", "select 6 10", "textBold", "textCenter", "fileSave",
                       "cursor 1", "tab 1", "move 0 8"}
        << QStringList{"LCLL undo 2 redo no unmodified", other} << 0 << "textLeft";
    // Where the cursor lands after an Undo is the editor's own choice.
    QTest::newRow("one centring, one Undo")
        << centre + QStringList{"editUndo"}
        << QStringList{"LLLL undo 0 redo yes unmodified", other} << -1 << "textLeft";
    QTest::newRow("one centring, Undo, Redo")
        << centre + QStringList{"editUndo", "editRedo", "cursor 7"}
        << QStringList{centred, other} << 7 << "textCenter";
    QTest::newRow("two real changes, two steps")
        << centre + QStringList{"textRight", "cursor 1"}
        << QStringList{"LRLL undo 2 redo no modified", other} << 1 << "textLeft";
}

void TestResultEdit::untouchedDocuments()
{
    // The format controls follow the current document without editing any: an
    // alignment that a paragraph already has is not applied again, and what a
    // document that is not current reports reaches neither the controls nor
    // another document. A real change of alignment is one undo step.
    QFETCH(QStringList, steps);
    QFETCH(QStringList, documents);
    QFETCH(int, cursor);
    QFETCH(QString, controls);
    QTemporaryDir files;
    const QString first = files.filePath("first.txt");
    const QString second = files.filePath("second.txt");
    const QString opened = files.filePath("opened.txt");
    writeBytes(first, "alpha\nbeta\ngamma\n");
    writeBytes(second, "other\n");
    writeBytes(opened, "opened\n");
    TextEdit w(nullptr, nullptr, first + "\n" + second, 2);

    for (const QString& step : steps) {
        const QStringList words = step.split(' ');
        const int n1 = words.value(1).toInt();
        const int n2 = words.value(2).toInt();
        if (words[0] == "tab") {
            tabsOf(w)->setCurrentIndex(n1);
        } else if (words[0] == "cursor") {
            moveCursor(currentOf(w), n1);
        } else if (words[0] == "move") {
            moveCursor(editorAt(w, n1), n2);
        } else if (words[0] == "select") {
            select(currentOf(w), n1, n2);
        } else if (words[0] == "open") {
            ModalWatcher watcher([&](QDialog* d) { acceptFileDialog(d, opened); });
            actionOf(w, "fileOpen")->trigger();
            QCOMPARE(watcher.dialogsHandled(), 1);
        } else {
            QAction* action = actionOf(w, step.toLatin1().constData());
            QVERIFY2(action, qPrintable(step));
            action->trigger();
        }
    }

    if (cursor >= 0)
        QCOMPARE(currentOf(w)->textCursor().position(), cursor);
    QStringList on = checkedAlignments(w);
    if (actionOf(w, "textBold")->isChecked())
        on << "bold";
    QCOMPARE(on.join(' '), controls);

    // Closing asks only about the documents that hold edits.
    {
        ModalWatcher watcher;
        watcher.setBoxHandler(
            [](QMessageBox* box) { return box->button(QMessageBox::Discard); });
        QVERIFY(w.close());
        QCOMPARE(int(watcher.boxes().size()), int(documents.filter(" modified").size()));
    }
    QStringList seen;
    for (int i = 0; i < tabsOf(w)->count(); ++i)
        seen << stateOf(editorAt(w, i));
    QCOMPARE(seen, documents);
}

RUVA_TEST_MAIN(TestResultEdit)
#include "tst_resultedit.moc"
