// Watching and closing the modal boxes and dialogs that the code under test opens.
//
// A ModalWatcher polls QApplication::activeModalWidget() while the code under
// test runs its own modal loop. Each message box it finds is recorded (caption,
// text, icon, parent) and closed with its first button; any other modal dialog
// goes to the handler the test gave, which must close it.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QAbstractButton>
#include <QTimer>

#include <functional>
#include <vector>

// Accepts an open or save file dialog with the given path typed into its name field.
inline void acceptFileDialog(QDialog* dialog, const QString& path)
{
    if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
        name->setText(path);
    dialog->accept();
}

struct SeenBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QWidget* parent = nullptr;
    QMessageBox* box = nullptr;
    QStringList buttons;
};

class ModalWatcher : public QObject {
public:
    using DialogHandler = std::function<void(QDialog*)>;
    using BoxHandler = std::function<QAbstractButton*(QMessageBox*)>;

    explicit ModalWatcher(DialogHandler dialogHandler = nullptr)
        : dialogHandler_(std::move(dialogHandler))
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { poll(); });
        timer_.start();
    }

    // Chooses the button with which the next message boxes are closed; by default
    // the first button of the box.
    void setBoxHandler(BoxHandler handler) { boxHandler_ = std::move(handler); }

    const std::vector<SeenBox>& boxes() const { return boxes_; }
    int dialogsHandled() const { return dialogs_; }

private:
    void poll()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || modal == last_)
            return;
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            if (!box->isVisible())
                return;
            last_ = box;
            SeenBox seen;
            seen.caption = box->windowTitle();
            seen.text = box->text();
            seen.icon = box->icon();
            seen.parent = box->parentWidget();
            seen.box = box;
            for (QAbstractButton* b : box->buttons())
                seen.buttons << b->text();
            boxes_.push_back(seen);
            QAbstractButton* button = boxHandler_ ? boxHandler_(box) : nullptr;
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            QTimer::singleShot(0, box, [this, button, box] {
                if (button)
                    button->click();
                else
                    box->reject();
                last_ = nullptr;  // the same box may be shown again (a reused box)
            });
            return;
        }
        if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            if (!dialog->isVisible())
                return;
            last_ = dialog;
            ++dialogs_;
            QPointer<QDialog> guard(dialog);
            DialogHandler handler = dialogHandler_;
            QTimer::singleShot(0, dialog, [this, guard, handler] {
                if (guard) {
                    if (handler)
                        handler(guard.data());
                    else
                        guard->reject();
                }
                last_ = nullptr;
            });
        }
    }

    QTimer timer_;
    QPointer<QWidget> last_;
    DialogHandler dialogHandler_;
    BoxHandler boxHandler_;
    std::vector<SeenBox> boxes_;
    int dialogs_ = 0;
};
