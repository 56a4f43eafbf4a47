// The result window's actions, tool bars, menus and format controls.
//
// Every action is added first to the tool bar of its set (where it has a button)
// and then to the popup menu of its set; separators go into the menus only.
#include "textedit.h"
#include "icons.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QToolBar>

#include <cstddef>

namespace {

using Slot = void (TextEdit::*)();

// One action of a set, as its table lists it. A null slot connects the action to
// the window's close(); a key of 0 gives no accelerator.
struct ActionRow {
    // The short text set as the action's icon text, which tool bar buttons show; menuText, with
    // its & mnemonic, becomes the action's own text and is what the menu shows.
    const char* text;
    const char* menuText;
    Qt::Key key;
    // An XPM array from icons.h; null gives the action an empty icon, as with every menu-only row.
    const char* const* image;
    // Becomes the action's object name.
    const char* name;
    bool onToolBar;
    // Puts a separator into the menu just before this action; the tool bar never gets one.
    bool separatorBefore;
    Slot slot;
};

// The action belongs to parent, so it is destroyed with it. A key becomes a Ctrl shortcut, e.g.
// Qt::Key_N gives Ctrl+N.
QAction* makeAction(QObject* parent, const QString& text, const QString& menuText, Qt::Key key,
                    const QIcon& icon, const char* name)
{
    auto* action = new QAction(icon, menuText, parent);
    action->setIconText(text);
    if (key != Qt::Key(0))
        action->setShortcut(QKeySequence(Qt::CTRL | key));
    action->setObjectName(name);
    return action;
}

QIcon iconOf(const char* const* image)
{
    return image ? QIcon(QPixmap(image)) : QIcon();
}

// Makes the actions of one set, connects them and places them.
template <std::size_t N>
void placeActions(TextEdit* window, QToolBar* bar, QMenu* menu, const ActionRow (&rows)[N])
{
    // Rows are placed in table order, so the table fixes the order of both the buttons and the
    // menu entries.
    for (const ActionRow& row : rows) {
        QAction* a = makeAction(window, TextEdit::tr(row.text), TextEdit::tr(row.menuText),
                                row.key, iconOf(row.image), row.name);
        if (row.slot)
            QObject::connect(a, &QAction::triggered, window, row.slot);
        else  // "Exit" closes this window only; the slot fileExit stays unconnected
            QObject::connect(a, &QAction::triggered, window, &QWidget::close);
        if (row.onToolBar)
            bar->addAction(a);
        if (row.separatorBefore)
            menu->addSeparator();
        menu->addAction(a);
    }
}

}  // namespace

void TextEdit::setupFileActions()
{
    QToolBar* bar = addToolBar("File Actions");
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    // Save and Print open new menu sections; Save As, Close and Exit appear only in the menu and
    // have no shortcut.
    const ActionRow rows[] = {
        {"New", "&New...", Qt::Key_N, filenew, "fileNew", true, false, &TextEdit::fileNew},
        {"Open", "&Open...", Qt::Key_O, fileopen, "fileOpen", true, false, &TextEdit::fileOpen},
        {"Save", "&Save...", Qt::Key_S, filesave, "fileSave", true, true, &TextEdit::fileSave},
        {"Save As", "Save &As...", Qt::Key(0), nullptr, "fileSaveAs", false, false,
         &TextEdit::fileSaveAs},
        {"Print", "&Print...", Qt::Key_P, fileprint, "filePrint", true, true,
         &TextEdit::filePrint},
        {"Close", "&Close", Qt::Key(0), nullptr, "fileClose", false, false, &TextEdit::fileClose},
        {"Exit", "E&xit", Qt::Key(0), nullptr, "fileExit", false, false, nullptr},
    };
    placeActions(this, bar, menu, rows);
}

void TextEdit::setupEditActions()
{
    QToolBar* bar = addToolBar("Edit Actions");
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    // Copy and Select All open new menu sections; "Copy to a New File" has the shortcut Ctrl+F but
    // no button.
    const ActionRow rows[] = {
        {"Undo", "&Undo", Qt::Key_Z, editundo, "editUndo", true, false, &TextEdit::editUndo},
        {"Redo", "&Redo", Qt::Key_Y, editredo, "editRedo", true, false, &TextEdit::editRedo},
        {"Copy", "&Copy", Qt::Key_C, editcopy, "editCopy", true, true, &TextEdit::editCopy},
        {"Copy to a New File", "&Copy to a New File", Qt::Key_F, nullptr, "editCopyF", false,
         false, &TextEdit::editCopyF},
        {"Cut", "Cu&t", Qt::Key_X, editcut, "editCut", true, false, &TextEdit::editCut},
        {"Paste", "&Paste", Qt::Key_V, editpaste, "editPaste", true, false,
         &TextEdit::editPaste},
        {"Select All", "Select All", Qt::Key_A, nullptr, "editSelectAll", false, true,
         &TextEdit::editSelectAll},
    };
    placeActions(this, bar, menu, rows);
}

void TextEdit::setupTextActions()
{
    QToolBar* bar = addToolBar("Format Actions");
    QMenu* menu = menuBar()->addMenu(tr("F&ormat"));

    // The item order must match the index table in textStyle: index 0 "Standard" leaves a list,
    // indices 1 to 6 pick a list style.
    styleCombo = new QComboBox(bar);
    bar->addWidget(styleCombo);
    styleCombo->addItems({"Standard", "Bullet List (Disc)", "Bullet List (Circle)",
                          "Bullet List (Square)", "Ordered List (Decimal)",
                          "Ordered List (Alpha lower)", "Ordered List (Alpha upper)"});
    styleCombo->setCurrentIndex(0);
    // activated is emitted also when the user picks the item already shown, so the style is
    // applied again.
    connect(styleCombo, &QComboBox::activated, this, &TextEdit::textStyle);

    familyCombo = new QComboBox(bar);
    familyCombo->setEditable(true);
    bar->addWidget(familyCombo);
    // The family list is filled before the connection is made, and the starting text is the
    // application font's family.
    familyCombo->addItems(QFontDatabase::families());
    connect(familyCombo, &QComboBox::textActivated, this, &TextEdit::textFamily);
    familyCombo->setEditText(QApplication::font().family());

    sizeCombo = new QComboBox(bar);
    sizeCombo->setEditable(true);
    bar->addWidget(sizeCombo);
    // The standard point sizes, listed as integers; textSize reads the chosen text back with
    // toInt.
    for (int size : QFontDatabase::standardSizes())
        sizeCombo->addItem(QString::number(size));
    connect(sizeCombo, &QComboBox::textActivated, this, &TextEdit::textSize);
    sizeCombo->setEditText(QString::number(QApplication::font().pointSize()));

    // The toggles, each made checkable once it stands in the tool bar and the menu.
    struct ToggleRow {
        const char* text;
        const char* menuText;
        Qt::Key key;
        const char* const* image;
        const char* name;
        // A pointer to the TextEdit field that receives the action, so that textBold, fontChanged
        // and the others can find it later.
        QAction* TextEdit::*member;
        bool inAlignGroup;
        bool separatorBefore;
        Slot slot;
    };
    const ToggleRow toggles[] = {
        {"Bold", "&Bold", Qt::Key_B, textbold, "textBold", &TextEdit::boldAction, false, false,
         &TextEdit::textBold},
        {"Italic", "&Italic", Qt::Key_I, textitalic, "textItalic", &TextEdit::italicAction,
         false, false, &TextEdit::textItalic},
        {"Underline", "&Underline", Qt::Key_U, textunder, "textUnderline",
         &TextEdit::underlineAction, false, false, &TextEdit::textUnderline},
        {"Left", "&Left", Qt::Key_L, textleft, "textLeft", &TextEdit::alignLeftAction, true,
         true, nullptr},
        {"Center", "C&enter", Qt::Key_E, textcenter, "textCenter", &TextEdit::alignCenterAction,
         true, false, nullptr},
        {"Right", "&Right", Qt::Key_R, textright, "textRight", &TextEdit::alignRightAction, true,
         false, nullptr},
        {"Justify", "&Justify", Qt::Key_J, textjustify, "textjustify",
         &TextEdit::alignJustifyAction, true, false, nullptr},
    };
    // The four alignment toggles exclude each other. Their group reports a change
    // of selection only, made by the user or by alignmentChanged; choosing the
    // alignment that is on already is none.
    alignGroup = new QActionGroup(this);
    alignGroup->setExclusive(true);
    for (const ToggleRow& row : toggles) {
        // Alignment actions are owned by the group, the others by the window.
        QObject* parent = row.inAlignGroup ? static_cast<QObject*>(alignGroup) : this;
        QAction* a = makeAction(parent, tr(row.text), tr(row.menuText), row.key,
                                iconOf(row.image), row.name);
        if (row.inAlignGroup) {
            alignGroup->addAction(a);
            // The alignment rows have no slot. toggled fires on both the action switched on and
            // the one switched off, so only the one turned on reaches textAlign, once per change.
            connect(a, &QAction::toggled, this, [this, a](bool on) {
                if (on)
                    textAlign(a);
            });
        } else {
            // The slot reads the action's checked state, which triggered has already flipped by
            // the time it runs.
            connect(a, &QAction::triggered, this, row.slot);
        }
        bar->addAction(a);
        if (row.separatorBefore)
            menu->addSeparator();
        menu->addAction(a);
        // Once an action is checkable, a click flips its checked state; fontChanged and
        // alignmentChanged also set that state from the current document.
        a->setCheckable(true);
        this->*row.member = a;
    }

    // The colour action is not checkable, and it starts with a black square; colorChanged repaints
    // the square with each colour the current editor reports.
    colorAction = makeAction(this, tr("Color"), tr("&Color..."), Qt::Key(0), colorIcon(Qt::black),
                             "textColor");
    connect(colorAction, &QAction::triggered, this, &TextEdit::textColor);
    bar->addAction(colorAction);
    // The separator goes into the menu only, so on the tool bar the colour button directly follows
    // the alignment toggles.
    menu->addSeparator();
    menu->addAction(colorAction);
}
