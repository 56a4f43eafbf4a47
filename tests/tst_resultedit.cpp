// Editing and formatting in the result window: the edit actions, "Copy to a New
// File", the format controls acting on the current editor, and the controls
// following the current editor and tab.
#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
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

RUVA_TEST_MAIN(TestResultEdit)
#include "tst_resultedit.moc"
