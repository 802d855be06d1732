#pragma once

#include "app/Prompts.h"
#include "app/sheet/Sheet.h"

#include <QDialog>
#include <QObject>

#include <functional>

class QAction;
class QComboBox;
class QMainWindow;
class QMenu;
class QPrinter;

namespace nubi {

// The device picture of the window, for a sheet.
QImage SheetPicture();

// The paper of the user's country: US Letter where the locale measures in
// inches, A4 elsewhere.
QPageSize LocalPaper();

// Paints every page of the sheet onto `printer`, in the printer's paper and
// orientation.
void PrintSheet(QPrinter& printer, const SheetSource& source, const SheetOptions& options);

// What a sheet shows: a scene or all four (on one page or a page each), the
// display mode and, for an export, the paper.
class SheetDialog : public QDialog {
    Q_OBJECT
public:
    SheetDialog(const SceneBank& bank, const SheetOptions& initial, bool choosePaper, QWidget* parent = nullptr);
    SheetOptions Options() const;

private:
    void UpdateLayoutChoice();

    QComboBox* scenes_ = nullptr;
    QComboBox* layout_ = nullptr;
    QComboBox* mode_ = nullptr;
    QComboBox* paper_ = nullptr;
    QPageSize paperOfPrinter_;
};

// File -> Export Sheet... and File -> Print...: made here, put into the
// window's File menu and answered here; the window only says what it holds.
class SheetCommands : public QObject {
    Q_OBJECT
public:
    struct WindowState {
        const SceneBank* bank;
        const NoteNames* notes;
        int currentScene;
        int mode;
        QString fileName;  // full path; empty while untitled
    };

    // The two items go into `fileMenu` before `before`.
    SheetCommands(QMainWindow* window, QMenu* fileMenu, QAction* before, Prompts& prompts,
                  std::function<WindowState()> state);

    QAction* ExportSheet1 = nullptr;
    QAction* Print1 = nullptr;

private:
    void ExportSheet1Click();
    void Print1Click();
    // What the window holds now, with the picture, the file's name and today's date.
    SheetSource Source(const WindowState& state) const;
    // The choices of the dialog; nullopt when it was cancelled.
    std::optional<SheetOptions> AskOptions(const WindowState& state, bool choosePaper);

    QMainWindow* window_;
    Prompts& prompts_;
    std::function<WindowState()> state_;
    Prompts::FileDialog exportDialog_;
    QPageSize paper_ = LocalPaper();
};

}  // namespace nubi
