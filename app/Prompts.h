#pragma once

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace nubi {

// Every modal question, message and file dialog the editor shows goes
// through this seam, so tests can answer them from a script.
class Prompts {
public:
    enum class Kind { Warning, Confirmation, Information, Error };
    enum class Buttons { Ok, YesNo, YesNoCancel };
    enum class Answer { Ok, Yes, No, Cancel };

    struct FileDialog {
        QString title;
        QString filter;         // Qt form: "Pavox nubi File (*.nubi)"
        QString defaultSuffix;  // "nubi"
        QString fileName;       // shown when the dialog opens; kept from one use to the next
        bool confirmOverwrite = false;
    };

    virtual ~Prompts() = default;

    // Caption and icon follow the kind; the title is the application's for
    // Error. `informative`, when given, is a smaller second text below `text`.
    virtual Answer Message(QWidget* parent, Kind kind, const QString& caption, const QString& text, Buttons buttons,
                           const QString& informative = {}) = 0;

    // Empty result: cancelled. Otherwise the chosen file's full path.
    virtual QString OpenFile(QWidget* parent, const FileDialog& dialog) = 0;
    virtual QString SaveFile(QWidget* parent, const FileDialog& dialog) = 0;

    // One of `items`, starting at `current`: its position, or -1 when cancelled.
    // Answers "cancelled" unless a seam gives it a way to ask.
    virtual int Choose(QWidget* parent, const QString& caption, const QString& label, const QStringList& items,
                       int current) {
        (void)parent, (void)caption, (void)label, (void)items, (void)current;
        return -1;
    }

    // A message with buttons of its own, left to right; the position of the
    // one pressed, or -1 when the box was closed otherwise. The last button
    // is the one Escape presses. Closed unless a seam gives it a way to ask.
    virtual int Ask(QWidget* parent, Kind kind, const QString& caption, const QString& text, const QString& informative,
                    const QStringList& buttons) {
        (void)parent, (void)kind, (void)caption, (void)text, (void)informative, (void)buttons;
        return -1;
    }

    // A folder, starting at `start`; empty: cancelled. Cancelled unless a seam gives it a way to ask.
    virtual QString ChooseFolder(QWidget* parent, const QString& caption, const QString& start) {
        (void)parent, (void)caption, (void)start;
        return {};
    }

    // A colour, starting at `current`; an invalid colour when cancelled.
    // Answers "cancelled" unless a seam gives it a way to ask.
    virtual QColor ChooseColour(QWidget* parent, const QString& caption, const QColor& current) {
        (void)parent, (void)caption, (void)current;
        return {};
    }
};

// The real dialogs (QMessageBox, QFileDialog).
Prompts& WidgetPrompts();

}  // namespace nubi
