/*
 * Shows the editor's questions as modal Qt dialogs and reduces each outcome to a plain value. A
 * call blocks until the user has answered, and no state passes from one call to the next. Both
 * kinds of message box get their texts and icon from one helper and add their own buttons; opening
 * and saving share one file dialog routine that differs only in its mode.
 */
#include "app/Prompts.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>

namespace nubi {
namespace {

void Describe(QMessageBox& box, Prompts::Kind kind, const QString& caption, const QString& text,
              const QString& informative) {
    using Kind = Prompts::Kind;
    box.setWindowTitle(kind == Kind::Error ? QApplication::applicationDisplayName() : caption);
    // Paths and scene names are data: a folder named "<b>x</b>" shows as typed.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setInformativeText(informative);
    // A kind without a case here would leave the box with no icon.
    switch (kind) {
    case Kind::Warning: box.setIcon(QMessageBox::Warning); break;
    case Kind::Confirmation: box.setIcon(QMessageBox::Question); break;
    case Kind::Information: box.setIcon(QMessageBox::Information); break;
    case Kind::Error: box.setIcon(QMessageBox::Critical); break;
    }
}

class RealPrompts final : public Prompts {
public:
    Answer Message(QWidget* parent, Kind kind, const QString& caption, const QString& text, Buttons buttons,
                   const QString& informative) override {
        QMessageBox box(parent);
        Describe(box, kind, caption, text, informative);
        if (buttons == Buttons::YesNoCancel) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            box.setDefaultButton(QMessageBox::Yes);
            box.setEscapeButton(QMessageBox::Cancel);
        } else if (buttons == Buttons::YesNo) {
            box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
            box.setDefaultButton(QMessageBox::Yes);
            // Without a Cancel button, Escape and the title bar's close count as No, so callers of
            // a YesNo box must treat No as the harmless answer.
            box.setEscapeButton(QMessageBox::No);
        } else {
            box.setStandardButtons(QMessageBox::Ok);
        }
        switch (box.exec()) {
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Ok: return Answer::Ok;
        default: return Answer::Cancel;  // also a dialog closed from its title bar
        }
    }

    int Ask(QWidget* parent, Kind kind, const QString& caption, const QString& text, const QString& informative,
            const QStringList& buttons) override {
        QMessageBox box(parent);
        Describe(box, kind, caption, text, informative);
        // Kept in the order of the labels, because the result is a position in this list and not
        // the value exec() returns.
        QList<QAbstractButton*> made;
        for (const QString& label : buttons) made << box.addButton(label, QMessageBox::ActionRole);
        // front() and back() need a non-empty list. Without labels Qt supplies a button of its
        // own, which is not in the list, so the answer is -1.
        if (!made.isEmpty()) {
            box.setDefaultButton(qobject_cast<QPushButton*>(made.front()));
            box.setEscapeButton(made.back());
        }
        box.exec();
        // With three labels, pressing the first gives 0, and Escape gives 2 because it presses the
        // last.
        return static_cast<int>(made.indexOf(box.clickedButton()));
    }

    QString OpenFile(QWidget* parent, const FileDialog& dialog) override {
        return Run(parent, dialog, QFileDialog::AcceptOpen);
    }

    QString SaveFile(QWidget* parent, const FileDialog& dialog) override {
        return Run(parent, dialog, QFileDialog::AcceptSave);
    }

    int Choose(QWidget* parent, const QString& caption, const QString& label, const QStringList& items,
               int current) override {
        bool ok = false;
        // The false makes the list non-editable, so the returned text is one of the items.
        const QString item = QInputDialog::getItem(parent, caption, label, items, current, false, &ok);
        // The position is looked up by text, so the items should differ: picking the third of "A",
        // "B", "B" gives 1.
        return ok ? static_cast<int>(items.indexOf(item)) : -1;
    }

    QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) override {
        return QFileDialog::getExistingDirectory(parent, caption, start);
    }

    QColor ChooseColour(QWidget* parent, const QString& caption, const QColor& current) override {
        return QColorDialog::getColor(current, parent, caption);
    }

private:
    // Returns an empty string both for a cancelled dialog and for one that ends with no file
    // selected.
    static QString Run(QWidget* parent, const FileDialog& dialog, QFileDialog::AcceptMode mode) {
        QFileDialog fileDialog(parent, dialog.title);
        fileDialog.setAcceptMode(mode);
        fileDialog.setNameFilter(dialog.filter);
        // Completes a name typed without an extension: with "nubi", "song" becomes "song.nubi".
        fileDialog.setDefaultSuffix(dialog.defaultSuffix);
        fileDialog.setOption(QFileDialog::ReadOnly, false);
        // Qt's option is the negative of the field, hence the inversion: with confirmOverwrite
        // false, an existing file is accepted without a question.
        fileDialog.setOption(QFileDialog::DontConfirmOverwrite, !dialog.confirmOverwrite);
        // A typed name of a missing file is accepted for Open; opening it then fails with a message.
        fileDialog.setFileMode(QFileDialog::AnyFile);
        if (!dialog.fileName.isEmpty()) fileDialog.selectFile(dialog.fileName);
        if (fileDialog.exec() != QDialog::Accepted || fileDialog.selectedFiles().isEmpty()) return {};
        return fileDialog.selectedFiles().constFirst();
    }
};

}  // namespace

Prompts& WidgetPrompts() {
    // Made at the first call and kept until the program ends, so a window may hold the reference
    // for its whole life.
    static RealPrompts prompts;
    return prompts;
}

}  // namespace nubi
