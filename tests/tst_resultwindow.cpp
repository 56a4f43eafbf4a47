// The result window as a run opens it: the files it is handed, its menus, tool
// bars and controls, its documents (load, new, open, save, save as, close) and the
// questions that keep unsaved edits from being lost.
#include <QApplication>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWidgetAction>
#include <QtTest>

#include <memory>

#include "mainwidget.h"
#include "modal.h"
#include "resultwin.h"
#include "testmain.h"

namespace {

// Picks the button of a standard kind in the next question boxes.
ModalWatcher::BoxHandler pressing(QMessageBox::StandardButton which)
{
    // The handler keeps its own copy of the kind, so it stays usable after pressing returns.
    // ModalWatcher calls it once for each question box, and the returned button is the one
    // pressed.
    return [which](QMessageBox* box) -> QAbstractButton* {
        QAbstractButton* b = box->button(which);
        // If the box has no button of that kind, the first button is pressed instead. The
        // "unedited" row of closeDocument passes NoButton and relies on this. A box with no
        // buttons gives a null pointer, because QList::value returns a default value past its end.
        return b ? b : box->buttons().value(0);
    };
}

// What a menu or tool bar holds, in order: menu texts with their shortcut,
// "-" for a separator, object names in tool bars and "combo" for a combo box.
QStringList menuEntries(QMenu* menu)
{
    // Entries follow the menu's own action order and keep the "&" mnemonics. A shortcut is added
    // after one space, in QKeySequence's portable text, so "&New..." with Ctrl+N becomes "&New...
    // Ctrl+N".
    QStringList entries;
    for (QAction* a : menu->actions()) {
        // Separators are tested first, because a separator has no text and would otherwise add an
        // empty entry.
        if (a->isSeparator())
            entries << "-";
        else if (a->shortcut().isEmpty())
            entries << a->text();
        else
            entries << a->text() + " " + a->shortcut().toString();
    }
    return entries;
}

// Tool bar buttons are listed by object name, the same names actionOf looks up, and not by their
// text. Any QWidgetAction counts as "combo", whatever widget it holds.
QStringList barEntries(QToolBar* bar)
{
    QStringList entries;
    for (QAction* a : bar->actions()) {
        if (a->isSeparator())
            entries << "-";
        else if (qobject_cast<QWidgetAction*>(a))
            entries << "combo";
        else
            entries << a->objectName();
    }
    return entries;
}

// This caption is shared by closeDocument, closeJobWindow and failedSave. They use it to tell the
// question about unsaved edits from the "Save Failed" boxes.
const char* const kUnsavedCaption = "Unsaved Edits";

}  // namespace

// Every slot builds its own TextEdit windows, and the windows are destroyed when the slot returns.
// The files live in the one temporary folder, so a name that several slots write, such as "a.txt",
// must be left as initTestCase wrote it.
class TestResultWindow : public QObject {
    Q_OBJECT

private:
    // The folder exists for the whole run and is removed with the test object, so slots never
    // clean up the files they write.
    QTemporaryDir dir;
    // The name may hold a subfolder, as "gone/doc.txt" does in failedSave.
    QString path(const QString& name) const { return dir.filePath(name); }

    // A window with one loaded document whose text has been edited.
    std::unique_ptr<TextEdit> windowWithEdits(const QString& name)
    {
        // Each call overwrites the file with "saved\n" before loading it, so a second call with
        // the same name starts from the same bytes.
        writeBytes(path(name), "saved\n");
        auto w = std::make_unique<TextEdit>(nullptr, nullptr, path(name), 1);
        // Replacing the text marks the document as modified, which is what makes closing the
        // window ask about it.
        replaceText(currentOf(*w), "edited");
        // The caller owns the window. It stays alive, and can still be asked about its edits,
        // until the pointer is dropped.
        return w;
    }

private slots:
    void initTestCase();
    void fileLists_data();
    void fileLists();
    void windowShape();
    void menusAndToolBars();
    void iconImages_data();
    void iconImages();
    void alignmentGroup();
    void exitClosesOnlyItsWindow();
    void lineEndRule_data();
    void lineEndRule();
    void loadAndSave_data();
    void loadAndSave();
    void loadedDocument();
    void unreadableFile();
    void newDocumentSaves();
    void saveAsCancelled();
    void sameFileTwice();
    void openDialog();
    void noDocument();
    void closeDocument_data();
    void closeDocument();
    void closeWindow_data();
    void closeWindow();
    void closeJobWindow_data();
    void closeJobWindow();
    void failedSave();
};

void TestResultWindow::initTestCase()
{
    QVERIFY(dir.isValid());
    writeBytes(path("a.txt"), "first file\n");
    writeBytes(path("b.txt"), "second file\n");
    // "folder.txt" is a directory with a text-file name: it exists but cannot be read as a file.
    // mkdir fails if the directory already exists, so this step may run only once per folder.
    QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
}

void TestResultWindow::fileLists_data()
{
    // <a> and <b> exist, <m> is missing, <d> is a folder (exists, cannot be read).
    QTest::addColumn<QString>("list");
    // The count is handed to TextEdit together with the list of names, which are separated by
    // newlines.
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<int>("current");
    const QStringList ab = {"a.txt", "b.txt"};
    QTest::newRow("the run's two files") << "<a>\n<b>" << 2 << ab << 1;
    // The rows expect count 1 to load only the first name, and 9 with two names to load both.
    // Counts 0, -1 and 10 load no tab at all.
    QTest::newRow("count 1") << "<a>\n<b>" << 1 << QStringList{"a.txt"} << 0;
    QTest::newRow("count 0") << "<a>\n<b>" << 0 << QStringList{} << -1;
    QTest::newRow("negative count") << "<a>\n<b>" << -1 << QStringList{} << -1;
    QTest::newRow("count 10") << "<a>\n<b>" << 10 << QStringList{} << -1;
    QTest::newRow("count 9, two names") << "<a>\n<b>" << 9 << ab << 1;
    // A missing file gets no tab, so b.txt moves to index 0 and is current.
    QTest::newRow("first file missing") << "<m>\n<b>" << 2 << QStringList{"b.txt"} << 0;
    // The empty line between the names counts toward the 3, but it adds no tab.
    QTest::newRow("empty field") << "<a>\n\n<b>" << 3 << ab << 1;
    // The folder does get a tab, yet tab 0 stays current. unreadableFile shows what that tab
    // holds.
    QTest::newRow("unreadable last")
        << "<a>\n<d>" << 2 << QStringList{"a.txt", "folder.txt"} << 0;
}

void TestResultWindow::fileLists()
{
    QFETCH(QString, list);
    QFETCH(int, count);
    QFETCH(QStringList, labels);
    QFETCH(int, current);
    // The placeholders become absolute paths inside dir. QString::replace returns the string
    // itself, so the calls can be chained.
    list.replace("<a>", path("a.txt")).replace("<b>", path("b.txt"));
    list.replace("<m>", path("missing.txt")).replace("<d>", path("folder.txt"));
    TextEdit w(nullptr, nullptr, list, count);
    QCOMPARE(tabLabels(w), labels);
    QCOMPARE(tabsOf(w)->currentIndex(), current);
    // Title and size are the same whatever number of tabs was loaded.
    QCOMPARE(w.windowTitle(), QString("Result Window"));
    QCOMPARE(w.size(), QSize(600, 400));
}

void TestResultWindow::windowShape()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    // With WA_QuitOnClose off, closing this window never counts toward the application quitting
    // when its last window closes. exitClosesOnlyItsWindow depends on this.
    QVERIFY(!w.testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(!w.parentWidget());
    // The central widget is the tab widget that tabsOf returns. Each tab holds one document.
    QCOMPARE(w.centralWidget(), tabsOf(w));

    // The combo boxes are found by position: 0 is the paragraph style, 1 the font family and 2 the
    // size. This is also their order in the Format tool bar.
    QComboBox* style = comboOf(w, 0);
    QComboBox* family = comboOf(w, 1);
    QComboBox* size = comboOf(w, 2);
    QVERIFY(!style->isEditable());
    QStringList styles;
    for (int i = 0; i < style->count(); ++i)
        styles << style->itemText(i);
    // The positions in this list are the indexes that paragraphStyles sends through the activated
    // signal.
    QCOMPARE(styles, QStringList({"Standard", "Bullet List (Disc)", "Bullet List (Circle)",
                                  "Bullet List (Square)", "Ordered List (Decimal)",
                                  "Ordered List (Alpha lower)", "Ordered List (Alpha upper)"}));
    QCOMPARE(style->currentIndex(), 0);

    QVERIFY(family->isEditable());
    // The family box holds every family known to the font database. Before any document exists, it
    // shows the application font.
    QCOMPARE(family->count(), int(QFontDatabase::families().size()));
    QCOMPARE(family->currentText(), QApplication::font().family());

    QVERIFY(size->isEditable());
    const QList<int> sizes = QFontDatabase::standardSizes();
    // Sizes are listed as decimal strings, one for each standard size and in the same order.
    QCOMPARE(size->count(), int(sizes.size()));
    for (int i = 0; i < sizes.size(); ++i)
        QCOMPARE(size->itemText(i), QString::number(sizes[i]));
    QCOMPARE(size->currentText(), QString::number(QApplication::font().pointSize()));

    // The Color icon starts as a black square of 16 x 16.
    const QImage color = actionOf(w, "textColor")->icon().pixmap(16, 16).toImage();
    // The centre pixel (8, 8) of the 16 x 16 pixmap is used to read the icon's colour.
    QCOMPARE(color.size(), QSize(16, 16));
    QCOMPARE(color.pixelColor(8, 8), QColor(Qt::black));
    for (const char* toggle : {"textBold", "textItalic", "textUnderline", "textLeft",
                               "textCenter", "textRight", "textjustify"}) {
        QVERIFY2(actionOf(w, toggle)->isCheckable(), toggle);
        QVERIFY2(!actionOf(w, toggle)->isChecked(), toggle);
    }
    // Color opens a dialog, so it is not checkable, unlike the seven toggles checked above.
    QVERIFY(!actionOf(w, "textColor")->isCheckable());
}

void TestResultWindow::menusAndToolBars()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    QStringList titles;
    QList<QMenu*> menus;
    // Each menu bar action carries its menu, in menu bar order. menus[0], [1] and [2] are File,
    // Edit and Format.
    for (QAction* a : w.menuBar()->actions()) {
        titles << a->text();
        menus << a->menu();
    }
    QCOMPARE(titles, QStringList({"&File", "&Edit", "F&ormat"}));
    QCOMPARE(menuEntries(menus[0]),
             QStringList({"&New... Ctrl+N", "&Open... Ctrl+O", "-", "&Save... Ctrl+S",
                          "Save &As...", "-", "&Print... Ctrl+P", "&Close", "E&xit"}));
    QCOMPARE(menuEntries(menus[1]),
             QStringList({"&Undo Ctrl+Z", "&Redo Ctrl+Y", "-", "&Copy Ctrl+C",
                          "&Copy to a New File Ctrl+F", "Cu&t Ctrl+X", "&Paste Ctrl+V", "-",
                          "Select All Ctrl+A"}));
    QCOMPARE(menuEntries(menus[2]),
             QStringList({"&Bold Ctrl+B", "&Italic Ctrl+I", "&Underline Ctrl+U", "-",
                          "&Left Ctrl+L", "C&enter Ctrl+E", "&Right Ctrl+R", "&Justify Ctrl+J",
                          "-", "&Color..."}));

    // The check relies on findChildren returning the tool bars in the order they were added as
    // children of the window.
    QStringList bars;
    QList<QToolBar*> toolBars = w.findChildren<QToolBar*>();
    for (QToolBar* bar : toolBars)
        bars << bar->windowTitle();
    QCOMPARE(bars, QStringList({"File Actions", "Edit Actions", "Format Actions"}));
    QCOMPARE(barEntries(toolBars[0]),
             QStringList({"fileNew", "fileOpen", "fileSave", "filePrint"}));
    QCOMPARE(barEntries(toolBars[1]),
             QStringList({"editUndo", "editRedo", "editCopy", "editCut", "editPaste"}));
    QCOMPARE(barEntries(toolBars[2]),
             QStringList({"combo", "combo", "combo", "textBold", "textItalic", "textUnderline",
                          "textLeft", "textCenter", "textRight", "textjustify", "textColor"}));

    // The short texts, which the tool bar buttons show.
    const QStringList names = {"fileNew", "fileSaveAs", "fileExit", "editCopyF", "textjustify",
                               "textColor"};
    const QStringList texts = {"New", "Save As", "Exit", "Copy to a New File", "Justify",
                               "Color"};
    // When no icon text is set, QAction::iconText derives it from the text without mnemonics or a
    // trailing "...". "Save &As..." thus shows "Save As".
    for (int i = 0; i < names.size(); ++i)
        QCOMPARE(actionOf(w, names[i].toLatin1().constData())->iconText(), texts[i]);
}

// "size" is the first size the icon offers, that is, the image's own pixel size. "colours" is an
// upper limit on the distinct colours, transparency included.
void TestResultWindow::iconImages_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::newRow("filenew") << "fileNew" << QSize(22, 22) << 8;
    QTest::newRow("fileopen") << "fileOpen" << QSize(16, 13) << 5;
    QTest::newRow("filesave") << "fileSave" << QSize(14, 14) << 4;
    QTest::newRow("fileprint") << "filePrint" << QSize(16, 14) << 6;
    QTest::newRow("editundo") << "editUndo" << QSize(22, 22) << 8;
    QTest::newRow("editredo") << "editRedo" << QSize(22, 22) << 8;
    QTest::newRow("editcopy") << "editCopy" << QSize(22, 22) << 8;
    QTest::newRow("editcut") << "editCut" << QSize(22, 22) << 4;
    QTest::newRow("editpaste") << "editPaste" << QSize(22, 22) << 8;
    QTest::newRow("textbold") << "textBold" << QSize(22, 22) << 2;
    QTest::newRow("textitalic") << "textItalic" << QSize(22, 22) << 2;
    QTest::newRow("textunder") << "textUnderline" << QSize(22, 22) << 2;
    QTest::newRow("textleft") << "textLeft" << QSize(22, 22) << 2;
    QTest::newRow("textcenter") << "textCenter" << QSize(22, 22) << 2;
    QTest::newRow("textright") << "textRight" << QSize(22, 22) << 2;
    QTest::newRow("textjustify") << "textjustify" << QSize(22, 22) << 2;
}

void TestResultWindow::iconImages()
{
    QFETCH(QString, action);
    QFETCH(QSize, size);
    QFETCH(int, colours);
    TextEdit w(nullptr, nullptr, QString(), 0);
    const QIcon icon = actionOf(w, action.toLatin1().constData())->icon();
    QVERIFY(!icon.isNull());
    // An icon without sizes yields an invalid QSize here, so the comparison fails instead of
    // crashing.
    QCOMPARE(icon.availableSizes().value(0), size);

    // The image's colours as drawn: transparency plus colours - 1 others, and the
    // two-colour images black on transparent.
    const QImage image = icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
    // The image is converted to ARGB32 first, so that pixel() returns comparable ARGB values
    // whatever format the image was stored in.
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            seen.insert(qAlpha(image.pixel(x, y)) == 0 ? 0u : image.pixel(x, y));
    QVERIFY(seen.contains(0u));
    // For example, fileOpen may use transparency and at most four other values.
    QVERIFY(seen.size() <= colours);
    // qRgb(0, 0, 0) is opaque black, so these images hold only transparent and fully opaque black
    // pixels.
    if (colours == 2)
        QCOMPARE(seen, QSet<QRgb>({0u, qRgb(0, 0, 0)}));
}

void TestResultWindow::alignmentGroup()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    QAction* left = actionOf(w, "textLeft");
    QAction* center = actionOf(w, "textCenter");
    QAction* right = actionOf(w, "textRight");
    QAction* justify = actionOf(w, "textjustify");
    const QList<QAction*> all = {left, center, right, justify};
    // The four actions act as one exclusive group, even with no document. Left is triggered twice
    // so that triggering the action that is already on is checked to leave it on.
    for (QAction* chosen : {center, right, justify, left, left}) {
        chosen->trigger();
        for (QAction* a : all)
            QCOMPARE(a->isChecked(), a == chosen);
    }
}

void TestResultWindow::exitClosesOnlyItsWindow()
{
    // With only result windows on screen, closing one ends no event loop.
    auto first = std::make_unique<TextEdit>(nullptr, nullptr, path("a.txt"), 1);
    auto second = std::make_unique<TextEdit>(nullptr, nullptr, path("b.txt"), 1);
    first->show();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(first.get()));
    TextEdit* closing = first.get();
    // Exit is triggered once the event loop runs. The window is the timer's context, so the timer
    // is dropped if that window is destroyed first.
    QTimer::singleShot(0, closing, [closing] { actionOf(*closing, "fileExit")->trigger(); });
    // exec returns 7 only if the loop was still running when this timer fired. If Exit ended the
    // loop with another code, the comparison fails.
    QTimer::singleShot(300, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QCoreApplication::exec(), 7);
    QVERIFY(!first->isVisible());
    QVERIFY(second->isVisible());
    // Exit only hides the window: its document stays loaded.
    QCOMPARE(tabLabels(*first), QStringList{"a.txt"});
}

void TestResultWindow::lineEndRule_data()
{
    QTest::addColumn<QString>("raw");
    QTest::addColumn<QString>("text");
    QTest::newRow("LF") << "a\nb\n" << "a\nb\n";
    QTest::newRow("CR LF") << "a\r\nb\r\n" << "a\nb\n";
    QTest::newRow("lone CR") << "a\rb" << "a\nb";
    QTest::newRow("CR at the end") << "a\r" << "a\n";
    // CR CR LF comes out as CR LF and not as two line ends. The "report header" row of loadAndSave
    // shows the editor then displaying it as one line end.
    QTest::newRow("CR CR LF") << "a\r\r\nb" << "a\r\nb";
    // Two CRs with no LF are two line ends, which leaves an empty line between "first" and
    // "third".
    QTest::newRow("CR CR without LF") << "first\r\rthird\r" << "first\n\nthird\n";
    // LF followed by CR is two line ends as well, not a single pair.
    QTest::newRow("LF CR") << "a\n\rb" << "a\n\nb";
}

void TestResultWindow::lineEndRule()
{
    QFETCH(QString, raw);
    QFETCH(QString, text);
    // The rule is tested on its own, without a window.
    QCOMPARE(toDocumentLineEnds(raw), text);
}

void TestResultWindow::loadAndSave_data()
{
    // A file loaded and saved unchanged: what the editor shows, what is written.
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("LF") << QByteArray("x  1\ny  2\n") << "x  1\ny  2\n"
                        << QByteArray("x  1\ny  2\n");
    // No line end is added at the end, and CRs are never written back: "x\r\ny" is saved as
    // "x\ny".
    QTest::newRow("CR LF") << QByteArray("x\r\ny") << "x\ny" << QByteArray("x\ny");
    QTest::newRow("lone CR") << QByteArray("x\ry\r") << "x\ny\n" << QByteArray("x\ny\n");
    // An old Mac file with an empty line: three lines.
    QTest::newRow("CR CR without LF") << QByteArray("first\r\rthird\r") << "first\n\nthird\n"
                                      << QByteArray("first\n\nthird\n");
    // The report's header lines end CR CR LF, followed by a lone LF: each header
    // line stays one line, and the blank line after them stays one blank line.
    QTest::newRow("report header")
        << QByteArray("\r\n\r\n\r\n\nTitle\r\r\nN1 = 3\r\r\n\n  X   Y\r\n  1   2")
        << "\n\n\n\nTitle\nN1 = 3\n\n  X   Y\n  1   2"
        << QByteArray("\n\n\n\nTitle\nN1 = 3\n\n  X   Y\n  1   2");
    // The non-ASCII bytes must come back byte for byte after loading and saving.
    QTest::newRow("UTF-8") << QByteArray("K\xc3\xa4se\n") << QString::fromUtf8("K\xc3\xa4se\n")
                           << QByteArray("K\xc3\xa4se\n");
    // An empty file gives an empty document, and saving it writes zero bytes.
    QTest::newRow("empty") << QByteArray() << "" << QByteArray();
}

void TestResultWindow::loadAndSave()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    // Every row overwrites the same file before the window loads it.
    writeBytes(path("round.txt"), file);
    TextEdit w(nullptr, nullptr, path("round.txt"), 1);
    QCOMPARE(currentOf(w)->toPlainText(), shown);
    ModalWatcher watcher;
    // The document already has a name, so Save writes at once and opens neither a dialog nor a
    // box.
    actionOf(w, "fileSave")->trigger();
    QCOMPARE(watcher.dialogsHandled(), 0);
    QVERIFY(watcher.boxes().empty());
    QCOMPARE(readBytes(path("round.txt")), saved);
}

void TestResultWindow::loadedDocument()
{
    // Only the 400-character line of wide.txt exceeds the view. wide.txt is the last name and is
    // expected current, so the checks below read its editor.
    writeBytes(path("wide.txt"), QByteArray(400, 'w') + "\n");
    TextEdit w(nullptr, nullptr, path("a.txt") + "\n" + path("wide.txt"), 2);
    QTextEdit* e = currentOf(w);
    QCOMPARE(e->font().family(), QString("Monaco"));
    QCOMPARE(e->font().pointSize(), 9);
    QVERIFY(!e->font().bold() && !e->font().italic());
    QVERIFY(QFontInfo(e->font()).fixedPitch());  // Monaco or a fixed-width stand-in
    // Loaded documents do not wrap. New documents wrap at the widget width instead, as
    // newDocumentSaves checks.
    QCOMPARE(e->lineWrapMode(), QTextEdit::NoWrap);
    QCOMPARE(e->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    QVERIFY(!e->acceptRichText());
    // Loading a file leaves the document unmodified, so closing it asks nothing.
    QVERIFY(!e->document()->isModified());
    QCOMPARE(w.focusWidget(), e);  // the viewport hands its focus to the editor

    // Markup in a file is text.
    writeBytes(path("markup.txt"), "<b>bold</b>\n");
    TextEdit m(nullptr, nullptr, path("markup.txt"), 1);
    QCOMPARE(currentOf(m)->toPlainText(), QString("<b>bold</b>\n"));
}

void TestResultWindow::unreadableFile()
{
    // A folder exists but cannot be opened as a file: an empty tab, not current, with
    // the library's font and no name, so that Save asks for one.
    TextEdit w(nullptr, nullptr, path("a.txt") + "\n" + path("folder.txt"), 2);
    // Tab 1 is the folder's tab. It is not current, which is why editorAt is used instead of
    // currentOf.
    QTextEdit* empty = editorAt(w, 1);
    QVERIFY(empty->toPlainText().isEmpty());
    QVERIFY(empty->font().family() != "Monaco");
    tabsOf(w)->setCurrentIndex(1);
    ModalWatcher watcher;  // the save dialog is cancelled
    actionOf(w, "fileSave")->trigger();
    // Exactly one dialog shows that Save asked for a name instead of writing to the folder's path.
    QCOMPARE(watcher.dialogsHandled(), 1);
}

void TestResultWindow::newDocumentSaves()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    actionOf(w, "fileNew")->trigger();
    QCOMPARE(tabLabels(w), QStringList{"noname"});
    QTextEdit* e = currentOf(w);
    QCOMPARE(e->font().family(), QString("Monaco"));
    QCOMPARE(e->font().pointSize(), 9);
    QCOMPARE(e->lineWrapMode(), QTextEdit::WidgetWidth);
    QVERIFY(!e->acceptRichText());

    replaceText(e, "one\ntwo");
    QString chosen = path("new.txt");
    // The handler takes "chosen" by reference, so changing it later points the next save dialog at
    // another file.
    ModalWatcher watcher([&](QDialog* d) {
        auto* files = qobject_cast<QFileDialog*>(d);
        QVERIFY(files);
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(files->nameFilters(), QStringList({"Text-Files (*.txt)", "All Files (*)"}));
        QCOMPARE(files->parentWidget(), &w);
        acceptFileDialog(d, chosen);
    });
    actionOf(w, "fileSave")->trigger();  // no name yet: Save behaves as Save As
    QCOMPARE(watcher.dialogsHandled(), 1);
    // The text is written as typed, without a trailing line end.
    QCOMPARE(readBytes(chosen), QByteArray("one\ntwo"));
    QCOMPARE(tabLabels(w), QStringList{"new.txt"});
    // A successful save clears the modified flag, and the tab takes the file's name.
    QVERIFY(!e->document()->isModified());

    replaceText(e, "three");
    actionOf(w, "fileSave")->trigger();  // named now: no dialog
    // The count stays at 1: once the document is named, Save writes without a dialog.
    QCOMPARE(watcher.dialogsHandled(), 1);
    QCOMPARE(readBytes(chosen), QByteArray("three"));

    // Closed, and a new document made at once: it has no name of its own.
    actionOf(w, "fileClose")->trigger();
    // After the close, the new document must not take over "new.txt". The second dialog and the
    // unchanged "three" on disk show this.
    actionOf(w, "fileNew")->trigger();
    replaceText(currentOf(w), "other");
    chosen = path("other.txt");
    actionOf(w, "fileSave")->trigger();
    QCOMPARE(watcher.dialogsHandled(), 2);
    QCOMPARE(readBytes(path("new.txt")), QByteArray("three"));
    QCOMPARE(readBytes(chosen), QByteArray("other"));
}

void TestResultWindow::saveAsCancelled()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    actionOf(w, "fileNew")->trigger();
    replaceText(currentOf(w), "kept");
    ModalWatcher watcher;  // every dialog cancelled
    actionOf(w, "fileSaveAs")->trigger();
    // Save still asks, because a cancelled Save As gives no name.
    actionOf(w, "fileSave")->trigger();  // still unnamed: asks again
    QCOMPARE(watcher.dialogsHandled(), 2);
    QCOMPARE(tabLabels(w), QStringList{"noname"});
    QVERIFY(currentOf(w)->document()->isModified());
    // Cancelling a save dialog raises no box, and the edits stay unsaved.
    QVERIFY(watcher.boxes().empty());
}

void TestResultWindow::sameFileTwice()
{
    writeBytes(path("twice.txt"), "original\n");
    // The same path is loaded twice. The two tabs are separate documents that share one file.
    TextEdit w(nullptr, nullptr, path("twice.txt") + "\n" + path("twice.txt"), 2);
    QCOMPARE(tabLabels(w), QStringList({"twice.txt", "twice.txt"}));
    {
        ModalWatcher watcher;
        for (int tab = 0; tab < 2; ++tab) {
            tabsOf(w)->setCurrentIndex(tab);
            const QString text = QString("tab %1").arg(tab);
            replaceText(currentOf(w), text);
            actionOf(w, "fileSave")->trigger();
            // Each save writes only its own tab's text, so the file holds whichever tab saved
            // last.
            QCOMPARE(readBytes(path("twice.txt")), text.toUtf8());
        }
        // Saving tab 1 does not reload tab 0 from the file it overwrote.
        QCOMPARE(editorAt(w, 0)->toPlainText(), QString("tab 0"));
        QCOMPARE(watcher.dialogsHandled(), 0);
    }

    // Save As moves one tab to a new name; the other keeps the old one.
    tabsOf(w)->setCurrentIndex(0);
    // Only the current tab, 0, takes the new name and file. Tab 1 still writes to twice.txt.
    ModalWatcher saveAs([&](QDialog* d) { acceptFileDialog(d, path("moved.txt")); });
    actionOf(w, "fileSaveAs")->trigger();
    QCOMPARE(tabLabels(w), QStringList({"moved.txt", "twice.txt"}));
    QCOMPARE(readBytes(path("moved.txt")), QByteArray("tab 0"));
    QCOMPARE(readBytes(path("twice.txt")), QByteArray("tab 1"));
}

void TestResultWindow::openDialog()
{
    TextEdit w(nullptr, nullptr, QString(), 0);
    {
        // The watcher has no handler, so the dialog is cancelled, and a cancelled Open adds no
        // tab.
        ModalWatcher cancelled;
        actionOf(w, "fileOpen")->trigger();
        QCOMPARE(cancelled.dialogsHandled(), 1);
        QCOMPARE(tabsOf(w)->count(), 0);
    }
    ModalWatcher watcher([&](QDialog* d) {
        auto* files = qobject_cast<QFileDialog*>(d);
        QVERIFY(files);
        QCOMPARE(files->acceptMode(), QFileDialog::AcceptOpen);
        // ExistingFile mode lets the dialog return only a file that already exists.
        QCOMPARE(files->fileMode(), QFileDialog::ExistingFile);
        QCOMPARE(files->nameFilters(), QStringList({"Text-Files (*.txt)", "All Files (*)"}));
        QCOMPARE(files->parentWidget(), &w);
        acceptFileDialog(d, path("b.txt"));
    });
    actionOf(w, "fileOpen")->trigger();
    QCOMPARE(tabLabels(w), QStringList{"b.txt"});
    QCOMPARE(currentOf(w)->toPlainText(), QString("second file\n"));
}

void TestResultWindow::noDocument()
{
    // The last document closed: Save, Save As, Close and Print do nothing.
    TextEdit w(nullptr, nullptr, path("a.txt"), 1);
    // Closing the only tab of the unedited a.txt asks nothing and leaves the window with no tabs.
    actionOf(w, "fileClose")->trigger();
    QCOMPARE(tabsOf(w)->count(), 0);
    ModalWatcher watcher;
    // fileClose is in this list on purpose: closing with no tab open must also do nothing.
    for (const char* name : {"fileSave", "fileSaveAs", "fileClose", "filePrint"})
        actionOf(w, name)->trigger();
    QCOMPARE(watcher.dialogsHandled(), 0);
    QVERIFY(watcher.boxes().empty());
    QCOMPARE(readBytes(path("a.txt")), QByteArray("first file\n"));
}

void TestResultWindow::closeDocument_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("tabsLeft");
    QTest::addColumn<QByteArray>("onDisk");
    // "answer" is the standard button to press in the box. The "unedited" row expects no box, and
    // NoButton would fall back to the first button if one appeared.
    QTest::newRow("unedited") << false << int(QMessageBox::NoButton) << 1 << QByteArray("saved\n");
    QTest::newRow("save") << true << int(QMessageBox::Save) << 1 << QByteArray("edited");
    QTest::newRow("discard") << true << int(QMessageBox::Discard) << 1 << QByteArray("saved\n");
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << 2 << QByteArray("saved\n");
}

void TestResultWindow::closeDocument()
{
    QFETCH(bool, edited);
    QFETCH(int, answer);
    QFETCH(int, tabsLeft);
    QFETCH(QByteArray, onDisk);
    writeBytes(path("doc.txt"), "saved\n");
    // doc.txt is the last name and therefore current, so Close acts on it while a.txt stays.
    TextEdit w(nullptr, nullptr, path("a.txt") + "\n" + path("doc.txt"), 2);
    QTextEdit* e = currentOf(w);
    if (edited)
        replaceText(e, "edited");
    ModalWatcher watcher;
    watcher.setBoxHandler(pressing(QMessageBox::StandardButton(answer)));
    actionOf(w, "fileClose")->trigger();
    QCOMPARE(tabsOf(w)->count(), tabsLeft);
    QCOMPARE(readBytes(path("doc.txt")), onDisk);
    QCOMPARE(int(watcher.boxes().size()), edited ? 1 : 0);
    if (edited) {
        const SeenBox& box = watcher.boxes()[0];
        QCOMPARE(box.caption, QString(kUnsavedCaption));
        // The box names the full path and not the tab's label.
        QCOMPARE(box.text, QString("The document \"%1\" has edits that are not saved.\n"
                                   "Do you want to save them?")
                               .arg(path("doc.txt")));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.parent, &w);
        // It has three buttons, which the rows press as Save, Discard and Cancel.
        QCOMPARE(box.buttons.size(), 3);
    }
    // After a Cancel, the edited document is still open and still holds its edits.
    if (tabsLeft == 2)
        QCOMPARE(currentOf(w)->toPlainText(), QString("edited"));
}

void TestResultWindow::closeWindow_data()
{
    // Closing a window of two loaded files, one of which was edited, or of those
    // two unedited and a new document with edits.
    QTest::addColumn<bool>("viaExit");
    // When "unnamed" is set, a new document is added as tab 2 and edited instead of win.txt.
    // Saving it needs a name, and the cancelled dialog keeps the window open.
    QTest::addColumn<bool>("unnamed");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QByteArray>("onDisk");
    const QByteArray saved("saved\n");
    QTest::newRow("close box, cancel") << false << false << int(QMessageBox::Cancel) << false
                                       << saved;
    QTest::newRow("close box, discard") << false << false << int(QMessageBox::Discard) << true
                                        << saved;
    QTest::newRow("Exit, save") << true << false << int(QMessageBox::Save) << true
                                << QByteArray("edited");
    QTest::newRow("Exit, cancel") << true << false << int(QMessageBox::Cancel) << false << saved;
    // Save asks for a name; cancelling that dialog cancels the close.
    QTest::newRow("save unnamed, no name") << false << true << int(QMessageBox::Save) << false
                                           << saved;
}

void TestResultWindow::closeWindow()
{
    QFETCH(bool, viaExit);
    QFETCH(bool, unnamed);
    QFETCH(int, answer);
    QFETCH(bool, closed);
    QFETCH(QByteArray, onDisk);
    writeBytes(path("win.txt"), "saved\n");
    TextEdit w(nullptr, nullptr, path("win.txt") + "\n" + path("b.txt"), 2);
    if (unnamed)
        actionOf(w, "fileNew")->trigger();
    // Index of the single edited tab: 0 for win.txt, or 2 for the new document.
    const int edited = unnamed ? 2 : 0;
    replaceText(editorAt(w, edited), "edited");
    // An unedited tab is made current, so that the check at the end can show the window switching
    // to the document it asks about.
    tabsOf(w)->setCurrentIndex(1);
    // The window is shown so that isVisible can tell whether the close went through.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    // No dialog handler is set, so any save dialog is cancelled.
    ModalWatcher watcher;  // a save dialog is cancelled
    watcher.setBoxHandler(pressing(QMessageBox::StandardButton(answer)));
    if (viaExit)
        actionOf(w, "fileExit")->trigger();
    else
        w.close();
    QCOMPARE(w.isVisible(), !closed);
    // Only the edited tab leads to a box. b.txt, and win.txt when it is unedited, ask nothing.
    QCOMPARE(int(watcher.boxes().size()), 1);  // only the edited document asks
    QCOMPARE(watcher.dialogsHandled(), unnamed ? 1 : 0);
    QCOMPARE(readBytes(path("win.txt")), onDisk);
    QCOMPARE(tabsOf(w)->currentIndex(), edited);  // the document asked about is shown
}

void TestResultWindow::closeJobWindow_data()
{
    // A job window and two result windows: one with edits in an unnamed document
    // and one with edits in a file, each asking once (in either order).
    QTest::addColumn<QList<int>>("answers");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<int>("questions");
    // The answers are used in the order the boxes appear. After a Cancel no further box comes, so
    // "cancel the first" sees only one question.
    QTest::newRow("discard both") << QList<int>{QMessageBox::Discard, QMessageBox::Discard}
                                  << true << 2;
    QTest::newRow("cancel the first") << QList<int>{QMessageBox::Cancel} << false << 1;
    QTest::newRow("discard, then cancel")
        << QList<int>{QMessageBox::Discard, QMessageBox::Cancel} << false << 2;
}

void TestResultWindow::closeJobWindow()
{
    QFETCH(QList<int>, answers);
    QFETCH(bool, closed);
    QFETCH(int, questions);
    auto job = std::make_unique<mainWidget>(nullptr, nullptr, "/a/b/c/d");
    auto unnamed = std::make_unique<TextEdit>(nullptr, nullptr, QString(), 0);
    actionOf(*unnamed, "fileNew")->trigger();
    replaceText(currentOf(*unnamed), "typed");
    auto named = windowWithEdits("job.txt");
    // A result window closed before (its edits discarded then) asks nothing now.
    auto hidden = windowWithEdits("hidden.txt");
    // The list holds plain QWidget pointers, so windows owned by unique_ptrs of different types
    // can be shown in one loop. "hidden" is never shown, and the expected counts leave no question
    // for it.
    for (QWidget* w : std::initializer_list<QWidget*>{job.get(), unnamed.get(), named.get()})
        w->show();
    QVERIFY(QTest::qWaitForWindowExposed(job.get()));

    int asked = 0;
    ModalWatcher watcher;
    watcher.setBoxHandler([&](QMessageBox* box) {
        // Once the answers run out, Cancel is pressed.
        const int a = answers.value(asked++, QMessageBox::Cancel);
        return box->button(QMessageBox::StandardButton(a));
    });
    // close returns whether the job window closed. One Cancel in either result window keeps it
    // open and visible.
    QCOMPARE(job->close(), closed);
    QCOMPARE(job->isVisible(), !closed);
    QCOMPARE(int(watcher.boxes().size()), questions);
    for (const SeenBox& box : watcher.boxes())
        QCOMPARE(box.caption, QString(kUnsavedCaption));
    // No row answers Save, so job.txt keeps its first bytes.
    QCOMPARE(readBytes(path("job.txt")), QByteArray("saved\n"));
}

void TestResultWindow::failedSave()
{
    // A file whose folder has gone, and a name chosen in a folder that does not
    // exist: the box names the file, the edits stay and the document stays modified.
    QVERIFY(QDir(dir.path()).mkpath("gone"));
    // The file is loaded while its folder exists, and the folder is removed afterwards, so the
    // name is valid when loading and fails when saving.
    const QString inGone = path("gone/doc.txt");
    writeBytes(inGone, "saved\n");
    TextEdit w(nullptr, nullptr, inGone, 1);
    QVERIFY(QDir(path("gone")).removeRecursively());
    QTextEdit* e = currentOf(w);
    replaceText(e, "edited");

    const QString nowhere = path("nowhere/new.txt");
    ModalWatcher watcher([&](QDialog* d) { acceptFileDialog(d, nowhere); });
    // Save fails and raises the first box. Save As then picks a name in a folder that does not
    // exist and raises the second.
    actionOf(w, "fileSave")->trigger();
    actionOf(w, "fileSaveAs")->trigger();
    QCOMPARE(int(watcher.boxes().size()), 2);
    const QStringList named = {inGone, nowhere};
    for (int i = 0; i < 2; ++i) {
        const SeenBox& box = watcher.boxes()[i];
        QCOMPARE(box.caption, QString("Save Failed"));
        // Each box names the path that was tried: first the old file, then the new one.
        QCOMPARE(box.text, "Can not save the file - " + named[i]);
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.parent, &w);
    }
    QCOMPARE(e->toPlainText(), QString("edited"));
    QVERIFY(e->document()->isModified());
    QCOMPARE(tabLabels(w), QStringList{"new.txt"});  // the name is kept all the same
    QVERIFY(!QFile::exists(nowhere));

    // Closing the document then asks; a Save that fails again keeps it open.
    watcher.setBoxHandler(pressing(QMessageBox::Save));
    // The Save answer to the question tries "nowhere/new.txt" again. The fourth box is that
    // failure, and the tab stays open.
    actionOf(w, "fileClose")->trigger();
    QCOMPARE(tabsOf(w)->count(), 1);
    QCOMPARE(int(watcher.boxes().size()), 4);
    QCOMPARE(watcher.boxes()[2].caption, QString(kUnsavedCaption));
    QCOMPARE(watcher.boxes()[3].caption, QString("Save Failed"));
}

RUVA_TEST_MAIN(TestResultWindow)
#include "tst_resultwindow.moc"
